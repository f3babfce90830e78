/*
 * Builds and runs a menu page. init() loads the landscape, hooks up the buttons by tag and starts
 * the music, animations and timers; after that update() moves everything once a frame. Touch
 * handlers mostly record state, such as drag points, raised speeds and flags, and update() acts on
 * it, so a swipe turns the page from the frame step. Buttons take their own path through
 * onButtonTouch() and buttonEnded(), which open a game, the other page or the settings popup.
 * While popupOpen_ is set, icons, arrow, flyers and tap feedback do nothing.
 */
#include "menus/MenuPage.hpp"

#include "games/frame/Ripple.hpp"

#include "core/CommonLayer.hpp"
#include "core/GameData.hpp"
#include "core/SettingLayer.hpp"
#include "core/SoundLists.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Content.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Layout.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/Transition.hpp"
#include "engine/ui/Button.hpp"
#include "menus/MainScene.hpp"
#include "menus/MainScene2.hpp"
#include "games/assets/Shared.hpp"

#include <cstdio>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

// The tags tie the code to the layout's widgets: init() finds the buttons by them and
// buttonEnded() chooses the action by them, so a changed number must change in the layout too.
constexpr int kArrowTag = 30;
constexpr int kSettingsTag = 102;
constexpr int kSunTag = 103;
constexpr long kVibration = 30;

// A flyer crossing the sky.
struct FlyerKind {
    const char* firstPicture;
    // Fractions below 0 or above 1 start the flyer outside the picture: 1.3 at a width of 768 is x
    // = 998.4, to the right of the screen.
    float x, y;  // start, as fractions of the visible size
    int tag;
    // -1 flies left and +1 flies right. It multiplies the speed and picks the exit test in
    // update(), which knows just these two values.
    int direction;
    // Distance moved per frame, not per second. Each flyer gets its own copy in flyerSpeeds_, so a
    // tap hurries that one alone.
    float speed;
    const char* frames;      // frames 1-9
    const char* framesFrom10;
    const char* sound;
};

// CreateAnimation() reads entry type - 1, and a tap finds the sound again from the tag (1 is the
// first entry, otherwise the second). Order, tags and the range check there have to change
// together.
constexpr FlyerKind kFlyers[] = {
    {"res/B_Menu_page/Animations/A/A0001.png", 1.3f, 0.93f, 1, -1, 5.0f, "res/B_Menu_page/Animations/A/A000%d.png",
     "res/B_Menu_page/Animations/A/A00%d.png", "res/sounds/Transport/Plane1.mp3"},
    {"res/B_Menu_page/Animations/sparrow/sparrow0001.png", -0.1f, 0.71f, 2, +1, 3.0f,
     "res/B_Menu_page/Animations/sparrow/sparrow000%d.png", "res/B_Menu_page/Animations/sparrow/sparrow00%d.png",
     "res/sounds/bird.mp3"},
};

// A frame animation of whole pictures with one rectangle, `delay` a frame, endless.
RefPtr<engine::Animation> endlessAnimation(const char* frames, const char* framesFrom10, std::initializer_list<int> numbers,
                                           engine::Size size, float delay) {
    // Both format strings must hold exactly one %d, because snprintf gets one int. The split at 10
    // keeps the file numbers four digits wide: 5 gives A0005 and 10 gives A0010.
    RefPtr<engine::Animation> animation = engine::Animation::create();
    const engine::Rect rect{0, 0, size.width, size.height};
    char path[160];
    for (int i : numbers) {
        std::snprintf(path, sizeof path, i < 10 ? frames : framesFrom10, i);
        // A picture that yields no frame is left out, so the animation runs on with the remaining
        // ones.
        if (RefPtr<engine::SpriteFrame> frame = engine::SpriteFrame::create(path, rect)) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delay);
    animation->setLoops(engine::Animation::kLoopForever);
    return animation;
}

// The opener lives in a function's static, made at the first call, so it can be set at any point
// of the start-up, before a page exists. Both pages share it.
MenuPage::GameOpener& gameOpener() {
    static MenuPage::GameOpener opener;
    return opener;
}

} // namespace

MenuPage::GameGroups& gameGroups() {
    static MenuPage::GameGroups groups;
    return groups;
}

void MenuPage::setGameOpener(GameOpener opener) { gameOpener() = std::move(opener); }
void MenuPage::setGameGroups(GameGroups groups) { gameGroups() = std::move(groups); }

RefPtr<engine::Scene> createMenuPage(int page) {
    if (page == 1) return MainScene::createScene();
    if (page == 2) return MainScene2::createScene();
    return nullptr;
}

// Page holds a bare pointer to the layout's name, which has to outlive the page; the two pages
// pass string literals.
MenuPage::MenuPage(Page page)
    : page_(page),
      effects_{assets::shared::kDing,    assets::shared::kFunnySounds[0],
               assets::shared::kFunnySounds[1], assets::shared::kFunnySounds[2],
               assets::shared::kFunnySounds[3], assets::shared::kFunnySounds[4],
               assets::shared::kSqueakyShoe},
      tracks_(sounds::backgroundTracks()),
      boatSounds_(sounds::boatSounds()) {
    feedback_.form = TapFeedback::Form::Common;
    feedback_.effects = effects_;
    feedback_.vibration = kVibration;
    feedback_.order = {FeedbackStep::Vibrate, FeedbackStep::Particle, FeedbackStep::Sound};
}

bool MenuPage::init() {
    // Looked up with the page's own files, so the web page fetches it before the menus show.
    (void)engine::Resources::instance().exists(GameLoading::kDotPicture);
    // Nothing below may run on a layer that failed to initialise; the caller gets false.
    if (!Layer::init()) return false;
    registerTouch();
    TouchRipples::addTo(this);

    SoundManager* sound = SoundManager::getInstance();
    // Silences whatever the scene before left playing, ahead of the page's own randomly chosen
    // track.
    sound->stopMusic();
    sound->StopAllSoundEffects();
    sound->playMusic(randomEntry(tracks_), true);
    sound->SetBGVolume(0.3f);

    auto* director = engine::Director::getInstance();
    // Needed before the layout is loaded, since plainPage() places its icons by visibleSize_.
    visibleSize_ = director->getVisibleSize();
    origin_ = director->getVisibleOrigin();
    RefPtr<engine::Node> root = engine::layout::load(page_.layout);
    if (!root) {
        // A broken resource set (the loader has said why): a plain page with the icons
        // and the arrow, so that the child can still play and the back key still ends the app.
        engine::log("%s: showing a plain page instead", page_.layout);
        root = plainPage();
    }
    // Just a plain pointer: addChild() makes the page the owner, and the root then lives as long
    // as it stays a child. The landscape is at depth 1, flyers at 2, hints at 3, fireflies and the
    // popup at 5.
    layoutRoot_ = root.get();
    addChild(root, 1);

    auto listen = [this](engine::Ref* sender, TouchType type) { onButtonTouch(sender, type); };
    // A tag the layout lacks is skipped, as with the settings button on the plain page. The widget
    // with kSunTag only shrinks when pressed, as buttonEnded() has no case for it.
    for (int tag : {21, 22, 23, 24, 25, 26, 27, 28, 29, kSettingsTag, kSunTag, kArrowTag})
        if (auto* widget = layoutRoot_->getChildByTag<engine::ui::Widget>(tag)) widget->addTouchEventListener(listen);

    settingsFired_ = false;
    settingsArmed_ = true;
    popupOpen_ = false;

    // This event is what clears popupOpen_; without it the icons and the arrow would stay dead
    // after the popup's first use.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(
        engine::EventListenerCustom::create(SettingLayer::kClosedEvent, [this](engine::EventCustom*) { popupOpen_ = false; }),
        1, this);

    boat_.node = layoutRoot_->getChildByName(BoatProfile::kLayoutName);
    if (boat_.node) {
        // Half the width plus 20 puts a boat anchored at its centre 20 inside the left edge: a
        // boat 200 wide gets x = origin + 120.
        boat_.node->setPositionX(origin_.x + 0.5f * boat_.node->getContentSize().width + 20);
        BoatAnimation();
    }
    // Just one of the two scheduleUpdate() calls runs, here for page one and after the flyer timer
    // for page two.
    if (page_.updateAfterBoat) scheduleUpdate();

    turtle_ = layoutRoot_->getChildByName("T0001");
    if (turtle_) TurtleAnimation();

    // A flyer every 7 s, endlessly, with a delay of 1 s at the start so the sky does not stay
    // empty for long.
    schedule([this](float dt) { CreateAnimal(dt); }, 7.0f, kRepeatForever, 1.0f, "CreateAnimal");
    boat_.speed = 2.0f;
    turtleSpeed_ = 0.3f;
    if (!page_.updateAfterBoat) scheduleUpdate();

    RefPtr<engine::ParticleSystem> fireflies = engine::ParticleSystem::create("res/Particles/particle_firefly.plist");
    fireflies->setAutoRemoveOnFinish(true);
    addChild(fireflies, 5);

    dragStart_ = dragPoint_ = {0, 0};
    dragging_ = false;
    return true;
}

// Stands in for the layout, so it has to give its widgets the same tags. It has no boat, turtle or
// settings button, and init() copes with their absence.
RefPtr<engine::Node> MenuPage::plainPage() const {
    RefPtr<engine::Node> root = engine::LayerColor::create({150, 210, 240, 255}, visibleSize_.width, visibleSize_.height);
    root->setName(page_.number == 1 ? "MainScene" : "MainScene2");
    const float xs[3] = {0.19f, 0.5f, 0.81f}, ys[3] = {0.75f, 0.58f, 0.41f};  // of the visible size
    for (int i = 0; i < 9; ++i) {
        char picture[64];
        // Page one uses icons 01 to 09 and page two 10 to 18, while the tags are 21 to 29 on both.
        // With i = 4 page two shows icon_14 at tag 25, in the middle column and middle row. That
        // is why the opener is given the page number as well as the tag.
        std::snprintf(picture, sizeof picture, "res/B_Menu_page/icon_%02d.png", (page_.number == 1 ? 1 : 10) + i);
        RefPtr<engine::ui::Button> icon = engine::ui::Button::create(picture);
        icon->setTag(21 + i);
        icon->setPosition(xs[i % 3] * visibleSize_.width, ys[i / 3] * visibleSize_.height);
        root->addChild(icon);
    }
    RefPtr<engine::ui::Button> arrow = engine::ui::Button::create("res/B_Menu_page/Back_arrow.png");
    arrow->setTag(kArrowTag);
    arrow->setPosition((page_.number == 1 ? 0.85f : 0.15f) * visibleSize_.width, 0.29f * visibleSize_.height);
    if (page_.number != 1) arrow->setRotation(180);
    root->addChild(arrow);
    return root;
}

void MenuPage::registerTouch() {
    listen(this, {.began = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
                  .moved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
                  .ended = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
                  .keyPressed = [this](engine::KeyCode key) { onKeyPressed(key); },
                  .keyReleased = [this](engine::KeyCode key) { onKeyReleased(key); }});
}

// --- animations ------------------------------------------------------------------------------

void MenuPage::BoatAnimation() {
    boat_.size = boat_.node->getContentSize();
    boat_.node->runAction(engine::Animate::create(endlessAnimation(
        "res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat000%d.png", "res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat00%d.png",
        {1, 2, 3, 4, 5, 6, 7, 8, 10}, boat_.size, 0.15f)));  // frame 0009 is not shown
}

void MenuPage::TurtleAnimation() {
    // Kept in a member, unlike the boat's, so that a tap can change its pace later. The numbers
    // stop at 9, so the second format is never used.
    turtleAnimation_ = endlessAnimation("res/B_Menu_page/TurtleAnimation/T000%d.png", "",
                                        {1, 2, 3, 4, 5, 6, 7, 8, 9}, turtle_->getContentSize(), 0.3f);
    turtle_->runAction(engine::Animate::create(turtleAnimation_));
}

// lrand48() is never negative, so the remainder is 0 or 1 and the type 1 or 2.
void MenuPage::CreateAnimal(float /*dt*/) { CreateAnimation(static_cast<int>(lrand48() % 2) + 1); }

void MenuPage::CreateAnimation(int type) {
    // Keeps the index into kFlyers within its two entries.
    if (type < 1 || type > 2) return;
    const FlyerKind& kind = kFlyers[type - 1];
    RefPtr<engine::Sprite> flyer = engine::Sprite::create(kind.firstPicture);
    flyer->setScale(0.4f);
    flyer->setPosition(kind.x * visibleSize_.width, kind.y * visibleSize_.height);
    flyer->setTag(kind.tag);
    flyer->runAction(engine::Animate::create(
        endlessAnimation(kind.frames, kind.framesFrom10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, flyer->getContentSize(), 0.1f)));
    addChild(flyer, 2);
    // The three lists run in parallel: index i means the same flyer in each, so they are filled
    // here and emptied in dropFlyer() together.
    flyers_.push_back(flyer.get());
    flyerDirections_.push_back(kind.direction);
    flyerSpeeds_.push_back(kind.speed);
}

void MenuPage::RestoreTurtleSpeed() {
    // Two different 0.3 values: seconds per picture here, distance per frame below. They repeat
    // the values set in TurtleAnimation() and init().
    if (turtleAnimation_) turtleAnimation_->setDelayPerUnit(0.3f);
    turtleSpeed_ = 0.3f;
}

void MenuPage::dropFlyer(std::size_t index) {
    // The pointer is taken before the erase, and the node removed last: the layer owns the flyer,
    // so removal may free it, and by then no list refers to it.
    engine::Sprite* flyer = flyers_[index];
    flyers_.erase(flyers_.begin() + static_cast<std::ptrdiff_t>(index));
    flyerSpeeds_.erase(flyerSpeeds_.begin() + static_cast<std::ptrdiff_t>(index));
    flyerDirections_.erase(flyerDirections_.begin() + static_cast<std::ptrdiff_t>(index));
    // Off screen by now: it goes, with its endless animation.
    flyer->removeFromParent();
}

void MenuPage::update(float /*dt*/) {
    // The wait is stepped in every frame, under an open popup too; the popup only keeps the game
    // from opening.
    if (const int ready = loading_.step(); ready && !popupOpen_) openGame(ready);
    const float width = visibleSize_.width;
    boat_.step(width, origin_.x);

    if (turtle_) {
        float half = 0.5f * turtle_->getContentSize().width;
        // Once wholly past the left edge the turtle starts again just beyond the right one. A
        // turtle 100 wide on a screen 768 wide jumps from below -50 to 818.
        if (turtle_->getPositionX() < origin_.x - half) turtle_->setPositionX(width + half);
        else turtle_->setPositionX(turtle_->getPositionX() - turtleSpeed_);
    }

    for (std::size_t i = 0; i < flyers_.size(); ++i) {
        engine::Sprite* flyer = flyers_[i];
        int direction = flyerDirections_[i];
        // The limits lie outside the screen. At width 768 the sparrow goes from -76.8 to 998.4,
        // about 359 frames at speed 3; a tap shortens that.
        if ((direction == 1 && flyer->getPositionX() >= 1.3f * width) ||
            (direction == -1 && flyer->getPositionX() <= -1.5f * width)) {
            dropFlyer(i);
            return;  // at most one a frame, and no swipe in that frame
        }
        flyer->setPositionX(flyer->getPositionX() + flyerSpeeds_[i] * static_cast<float>(direction));
    }

    const float travelled = dragStart_.x - dragPoint_.x;  // positive: leftwards
    // At width 768 the threshold is 38.4. A drag from x = 400 to 360 travels 40 and turns page
    // one; page two needs the same distance the other way, giving -40.
    const bool turns = page_.swipeDirection < 0 ? travelled > 0.05f * width : travelled < -0.05f * width;
    if (dragging_ && turns) {
        dragging_ = false;
        // The old page stands still during the slide, and with dragging_ cleared the same drag
        // cannot turn it twice.
        unscheduleUpdate();
        openOtherPage(true);
    }
}

void MenuPage::openGame(int tag) {
    // Opening one game ends the wait for another: with icon 21 still loading, a tap on a ready 22
    // opens 22 and 21 will not open later.
    loading_.cancel();
    // Made first: a game that cannot be made leaves the page as it is.
    if (RefPtr<engine::Scene> game = gameOpener()(page_.number, tag)) {
        SoundManager::getInstance()->stopMusic();
        engine::Director::getInstance()->replaceScene(game);
    }
}

void MenuPage::openOtherPage(bool slide) {
    auto* director = engine::Director::getInstance();
    RefPtr<engine::Scene> other = page_.number == 1 ? MainScene2::createScene() : MainScene::createScene();
    if (!other) return;  // the page has said why; this one stays
    if (!slide) director->replaceScene(other);
    else if (page_.number == 1) director->replaceScene(engine::TransitionMoveInR::create(1.0f, other));
    else director->replaceScene(engine::TransitionMoveInL::create(1.0f, other));
}

// --- touches ---------------------------------------------------------------------------------

bool MenuPage::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Flyers are children of the page and are tested in its space, the boat and turtle in the
    // layout root's.
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The boat and the turtle are children of the layout root.
    const Vec2 inRoot = layoutRoot_->convertToNodeSpace(touch->getLocation());

    // The first hit wins, in the order boat, turtle, flyer. Those taps return before dragging_ is
    // set, so a drag that begins on one of them turns no page.
    if (boat_.tap(inRoot, boatSounds_)) {
        vibrateIfOn(kVibration);
        return true;
    }
    if (turtle_ && turtle_->getBoundingBox().containsPoint(inRoot)) {
        SoundManager::getInstance()->playEffect("res/sounds/AnimalSound/T-turtle.mp3");
        turtleSpeed_ = 2.0f;
        if (turtleAnimation_) turtleAnimation_->setDelayPerUnit(0.05f);
        // The turtle hurries for 2 s. The timer runs on the page itself, whose member function it
        // calls.
        runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                           engine::CallFunc::create([this] { RestoreTurtleSpeed(); })));
        vibrateIfOn(kVibration);
        return true;
    }
    if (!popupOpen_) {
        for (std::size_t i = 0; i < flyers_.size(); ++i) {
            engine::Sprite* flyer = flyers_[i];
            if (!flyer->getBoundingBox().containsPoint(point)) continue;
            // Repeated taps multiply: an aeroplane at 5 goes to 15, then 45.
            flyerSpeeds_[i] *= 3;
            SoundManager::getInstance()->playEffect(kFlyers[flyer->getTag() == 1 ? 0 : 1].sound);
            if (page_.flyerVibrates) vibrateIfOn(kVibration);
            return true;
        }
        playTapFeedback(this, point, feedback_);
    }
    // Both points start equal, so the distance travelled is 0 until the finger moves.
    dragStart_ = dragPoint_ = point;
    dragging_ = true;
    return true;
}

void MenuPage::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) { dragPoint_ = convertTouchToNodeSpace(touch); }

void MenuPage::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) { dragging_ = false; }

void MenuPage::onKeyPressed(engine::KeyCode key) {
    if (key == engine::KeyCode::KEY_BACK) {
        // Outside Parent Mode the press does nothing and onKeyReleased() ends the app. Under it
        // the press starts a timed hold, and backHeld_ tells the release which of the two it
        // belongs to.
        if (!GameData::instance()->isParentMode()) return;  // it acts on release
        backHeld_ = true;
        // One hint a hold, as on the home button: pressed again while it shows, the key
        // counts for the hold that is running.
        if (backHintShown_) return;
        backHintShown_ = true;
        RefPtr<engine::Sprite> hint = engine::Sprite::create(CommonLayer::kHintPicture);
        hint->setPosition(0.5f * visibleSize_.width, visibleSize_.height - 0.5f * hint->getContentSize().height);
        addChild(hint, 3);
        hint->runAction(engine::Sequence::create(engine::DelayTime::create(CommonLayer::kHoldSeconds),
                                                 engine::CallFunc::create([this] { backKeyHeld(); }),
                                                 engine::RemoveSelf::create()));
        return;
    }
    if (!engine::isPrintable(key) || popupOpen_) return;
    // Held back by keyLimit_, so fast typing cannot flood the page with sounds and particles.
    if (keyLimit_.allow(engine::Director::getInstance()->getTotalTime()))
        playTapFeedback(this, kit::freePoint(this, {origin_, visibleSize_}), feedback_);
}

void MenuPage::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::KEY_BACK) return;
    if (backHeld_) backHeld_ = false;  // a hold: it acts when its time is up, if still down
    else if (!GameData::instance()->isParentMode()) engine::Director::getInstance()->end();
}

void MenuPage::backKeyHeld() {
    // Cleared even when the key was let go early, so that the next press can show the hint and
    // start a new timer.
    backHintShown_ = false;
    if (!backHeld_) return;
    backHeld_ = false;
    engine::Director::getInstance()->end();
}

// --- buttons ---------------------------------------------------------------------------------

void MenuPage::onButtonTouch(engine::Ref* sender, TouchType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    switch (type) {
    case TouchType::BEGAN:
        // Buttons are shown at 0.7 while pressed and at 0.8 once released or cancelled.
        widget->setScale(0.7f);
        if (widget->getTag() == kSettingsTag && settingsArmed_) {
            // settingsArmed_ false means a press is being timed. It also keeps another press from
            // starting a second timer while this one counts.
            settingsArmed_ = false;
            RefPtr<engine::Sprite> hint = engine::Sprite::create(kHintPicture);
            hint->setPosition(0.5f * visibleSize_.width, visibleSize_.height - 0.5f * hint->getContentSize().height);
            addChild(hint, 3);
            hint->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::RemoveSelf::create()));
            // The timer runs on the widget it captures. The hint stays 2.5 s, half a second longer
            // than the hold needs.
            widget->runAction(engine::Sequence::create(
                engine::DelayTime::create(kSettingsHoldSeconds),
                engine::CallFunc::create([this, widget] { ButtonPressedFor3Seconds(widget, TouchType::ENDED); })));
        }
        break;
    case TouchType::MOVED: break;
    case TouchType::CANCELED: widget->setScale(0.8f); break;
    case TouchType::ENDED:
        widget->setScale(0.8f);
        buttonEnded(widget);
        break;
    }
}

void MenuPage::buttonEnded(engine::ui::Widget* widget) {
    const int tag = widget->getTag();
    if (tag >= 21 && tag <= 29) {
        // Without an opener the icons do nothing, not even start a wait.
        if (popupOpen_ || !gameOpener()) return;
        // No function or an empty name means there is nothing to wait for, and the game opens at
        // once.
        const std::string group = gameGroups() ? gameGroups()(page_.number, tag) : std::string();
        if (!group.empty() && !engine::Content::isReady(group)) {
            loading_.wait(this, widget, group, tag);
            return;
        }
        openGame(tag);
    } else if (tag == kArrowTag) {
        if (!popupOpen_) openOtherPage(false);
    } else if (tag == kSettingsTag) {
        // One popup at a time: a second hold while it is open opens nothing more.
        if (settingsArmed_ && settingsFired_ && !popupOpen_) {
            settingsFired_ = false;
            if (RefPtr<SettingLayer> popup = SettingLayer::create()) {
                addChild(popup, 5);
                popupOpen_ = true;
            }
        } else {
            settingsArmed_ = true;
            settingsFired_ = false;
        }
    }
}

void MenuPage::ButtonPressedFor3Seconds(engine::Ref* sender, TouchType /*type*/) {
    // Released after 1 s, the button was armed again by buttonEnded(), so the timer finds true at
    // 2 s and stops here. Still held, it finds false and goes on.
    if (settingsArmed_) {
        // Released in time: the press opened nothing.
        settingsFired_ = false;
        return;
    }
    settingsFired_ = true;
    // Has to be set before the call below, since buttonEnded() opens the popup only with both
    // flags true. The real release that follows finds settingsFired_ false again and merely resets
    // the flags.
    settingsArmed_ = true;
    onButtonTouch(sender, TouchType::ENDED);  // opens the popup while the finger is still down
}
