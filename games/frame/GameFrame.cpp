/*
 * Builds a game's scene in a fixed sequence from its profile, then turns touches, keys and passing
 * time into calls on virtual methods a game can override. init() measures the screen before the
 * background, home button and boat are placed from that size, and loads the layout before later
 * steps look up buttons, and perhaps the boat, through layoutRoot_. A key mapped to a button goes
 * through onButtonTouch() as a finger does, so scaling, holding and release are handled in one
 * place. Leaving depends on createMenuPage(), whose maker has to be set beforehand, while
 * playAgain() swaps in a fresh scene of the game.
 */
#include "games/frame/GameFrame.hpp"

#include "core/CommonLayer.hpp"
#include "core/GameData.hpp"
#include "core/KZAdsHelper.hpp"
#include "core/ParticleCollection.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Layout.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SimpleAudio.hpp"
#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Transition.hpp"
#include "games/frame/Ripple.hpp"
#include "games/kit/Hit.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

using engine::RefPtr;
using engine::Vec2;

namespace {

// Holds the one maker that setMenuPageMaker() writes and createMenuPage() reads. As a
// function-local static it is constructed on first use, so it does not depend on the order in
// which other statics are initialised.
GameFrame::MenuPageMaker& menuPageMaker() {
    static GameFrame::MenuPageMaker make;
    return make;
}

} // namespace

void GameFrame::setMenuPageMaker(MenuPageMaker make) { menuPageMaker() = std::move(make); }

// Gives null while no maker is set; keyBackPressed() takes a null page as a reason to stay in the
// current scene.
RefPtr<engine::Scene> GameFrame::createMenuPage(int page) {
    const MenuPageMaker& make = menuPageMaker();
    return make ? make(page) : nullptr;
}

// The boat's speed is read from profile_, not from the parameter, which has just been moved from.
// This relies on profile_ being declared before boat_ in the class, because members are
// initialised in declaration order.
GameFrame::GameFrame(SceneProfile profile) : profile_(std::move(profile)), boat_{nullptr, {}, profile_.boat.speed} {}

bool GameFrame::init() {
    if (profile_.layout.empty() && profile_.background.empty()) {
        const std::string_view cls = className();
        // A string_view need not end in a zero byte, so the name is printed with an explicit
        // length.
        engine::log("GameFrame: %.*s has an empty scene profile (no layout, no background); build it with a "
                    "function of the game's own, e.g. GameFrame(shapeProfile())",
                    static_cast<int>(cls.size()), cls.data());
        return false;
    }
    if (!Layer::init()) return false;
    // This has to come before prepare(), which may use measured_ and origin_, and before the steps
    // that place things by them.
    takeMeasuredSize();
    if (!prepare()) return false;
    chooseMusic();
    addBackground();
    // Needs the layout root from addBackground(), and runs before initGame(), so buttons a game
    // adds itself in that hook get no listener here.
    wireLayoutButtons();
    if (!initGame()) return false;
    registerTouch();
    addHomeButton();
    if (!initAfterHome()) return false;
    setUpBoat();
    TouchRipples::addTo(this);
    return true;
}

// --- creation steps ------------------------------------------------------------------------

void GameFrame::chooseMusic() {
    // The draw belongs here, among the creation's other random draws.
    if (!profile_.tracks.empty()) music_ = randomEntry(profile_.tracks);
}

void GameFrame::onEnterTransitionDidFinish() {
    // Not at creation: the scene being left may still run then, and its track with it.
    if (music_) {
        SoundManager* sound = SoundManager::getInstance();
        sound->playMusic(*music_, true);
        if (profile_.musicVolume) sound->SetBGVolume(*profile_.musicVolume);
        // Emptying the optional makes this a one-time start: if the method runs again for the same
        // scene, the track is neither restarted nor its volume reset.
        music_.reset();
    }
    Layer::onEnterTransitionDidFinish();
}

void GameFrame::takeMeasuredSize() {
    auto* director = engine::Director::getInstance();
    // The profile chooses which size is measured, but the origin below is the visible one in both
    // cases.
    measured_ = profile_.measure == SceneProfile::Measure::Window ? director->getWinSize() : director->getVisibleSize();
    origin_ = director->getVisibleOrigin();
}

void GameFrame::addBackground() {
    if (!profile_.layout.empty()) {
        RefPtr<engine::Node> root = engine::layout::load(profile_.layout);
        // A failed load does not end the creation by itself: layoutRoot_ stays null, which the
        // later steps here check for. The background picture is no fallback, since it is
        // considered only when the layout path is empty.
        if (!root) return;  // the loader has said why
        layoutRoot_ = root.get();
        addChild(root, 0);
    } else if (!profile_.background.empty()) {
        RefPtr<engine::Sprite> picture = engine::Sprite::create(profile_.background);
        // The centre is the origin plus half the size: with origin (0, 40) and a measured size of
        // 800 x 400 the picture sits at (400, 240).
        picture->setPosition(origin_.x + measured_.width / 2, origin_.y + measured_.height / 2);
        addChild(picture, 0);
    }
}

void GameFrame::wireLayoutButtons() {
    if (!layoutRoot_) return;
    for (const RefPtr<engine::Node>& child : layoutRoot_->getChildren()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "btnA" passes, "mybtn" does not.
        if (child->getName().rfind("btn", 0) != 0) continue;
        auto* widget = dynamic_cast<engine::ui::Widget*>(child.get());
        if (!widget) continue;
        // The hidden button also gets no listener, and pressableButton() refuses it because it is
        // not visible, so a key cannot press it either.
        if (widget->getTag() == profile_.hiddenTag) {
            widget->setVisible(false);
            continue;
        }
        // The call is virtual, so a game's override, such as LearningBoard's, sees the event first
        // and decides when to pass it on to the frame.
        widget->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }
}

void GameFrame::registerTouch() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // In this mode onTouchBegan() is not connected, so its boat tap and tap feedback do not happen
    // by default; a game calls them from onTouchesBegan() if it wants them. The profile's
    // touchMoved, touchEnded and swallowTouches have no effect here. Keys work the same in both
    // modes.
    if (profile_.allAtOnce) {
        auto touch = engine::EventListenerTouchAllAtOnce::create();
        touch->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesBegan(t, e); };
        touch->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesMoved(t, e); };
        touch->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
        listenToKeys(this, [this](engine::KeyCode key) { onKeyPressed(key); },
                     [this](engine::KeyCode key) { onKeyReleased(key); });
        return;
    }
    LayerInput input;
    input.began = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    if (profile_.touchMoved) input.moved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    if (profile_.touchEnded) input.ended = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    input.swallowTouches = profile_.swallowTouches;
    input.keyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
    input.keyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    listen(this, std::move(input));
}

void GameFrame::addHomeButton() {
    if (!profile_.homeButton) return;
    RefPtr<CommonLayer> home = CommonLayer::create();
    if (!home) return;
    home->setPosition(0, 0);
    // The profile gives fractions of the measured size: (0.9, 0.91) on 1000 x 600 becomes (900,
    // 546). The return page is copied into the callback, which therefore needs no pointer to this
    // layer.
    home->SetHomeButton({profile_.homePosition.x * measured_.width, profile_.homePosition.y * measured_.height},
                        kHomePicture, kHomePicture, profile_.homeTag,
                        [page = profile_.returnPage] { return createMenuPage(page); });
    home->setBackKeyAction([this] { keyBackPressed(); });
    // Stays null when the profile wants no home button or the overlay could not be made; the key
    // and button handlers then treat Parent Mode as having no hold.
    home_ = home.get();
    addChild(home, kHomeZ);
}

void GameFrame::setUpBoat() {
    const BoatProfile& b = profile_.boat;
    switch (b.source) {
    case BoatProfile::Source::None: return;
    case BoatProfile::Source::Layout:
        // A layout without the named boat is accepted: the method returns before any animation or
        // step is started, and boatTap() then answers false.
        boat_.node = layoutRoot_ ? layoutRoot_->getChildByName(BoatProfile::kLayoutName) : nullptr;
        if (!boat_.node) return;
        boat_.size = boat_.node->getContentSize();
        break;
    case BoatProfile::Source::Sprite: {
        RefPtr<engine::Sprite> sprite = engine::Sprite::create(BoatProfile::kPicture);
        boat_.size = sprite->getContentSize();
        // Without a position of its own the boat is centred with its lower edge on the visible
        // origin: for a width of 1000, a boat 80 high and origin y 0, that is (500, 40).
        sprite->setPosition(b.position.value_or(Vec2{0.5f * measured_.width, origin_.y + 0.5f * boat_.size.height}));
        boat_.node = sprite.get();
        addChild(sprite, b.z);
        break;
    }
    }
    // Comes after the size is known, because the animation cuts its frames to boat_.size and the
    // wrap test uses the width.
    BoatAnimation();
    // With an interval the timer calls stepBoat() directly and update() is not scheduled here.
    // Otherwise update() runs each frame, so a game that puts its own motion in an update()
    // override needs a boat and an interval of 0, or must schedule it itself.
    if (b.stepInterval > 0) schedule([this](float) { stepBoat(); }, b.stepInterval, "boat");
    else scheduleUpdate();
}

// --- the boat -------------------------------------------------------------------------------

void GameFrame::BoatAnimation() {
    engine::Node* boat = boat_.node;
    if (!boat) return;
    // The wrap test only; the step's move waits for the first frame.
    if (boat->getPositionX() > measured_.width + 0.5f * boat_.size.width)
        boat->setPositionX(origin_.x - 0.5f * boat_.size.width);

    RefPtr<engine::Animation> animation = engine::Animation::create();
    const engine::Rect rect{0, 0, boat_.size.width, boat_.size.height};
    char path[128];
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {  // frame 0009 is not shown
        // The format changes at 10 to keep the number four digits long: 8 gives
        // kids_in_boat0008.png and 10 gives kids_in_boat0010.png.
        std::snprintf(path, sizeof path,
                      i < 10 ? "res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat000%d.png"
                             : "res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat00%d.png",
                      i);
        // A frame that cannot be made is left out and the pass gets shorter; with all nine it
        // lasts 9 x 0.2 = 1.8 seconds.
        if (RefPtr<engine::SpriteFrame> frame = engine::SpriteFrame::create(path, rect)) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(0.2f);
    animation->setLoops(engine::Animation::kLoopForever);
    boat->runAction(engine::Animate::create(animation));
}

void GameFrame::update(float /*dt*/) { stepBoat(); }

bool GameFrame::boatTap(Vec2 point) {
    // The layout's boat lives in the layout root's space.
    if (!boat_.node || !boat_.node->getParent()) return false;
    // The point goes from layer space to world space and then into the space of the boat's parent,
    // so the test holds whether the boat hangs from the layout root or from this layer.
    if (!boat_.tap(kit::inParentSpace(boat_.node, convertToWorldSpace(point)), profile_.boat.sounds)) return false;
    if (profile_.boat.vibrates) vibrateIfOn(30);
    return true;
}

// --- input ----------------------------------------------------------------------------------

bool GameFrame::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (!boatTap(point)) tapFeedback(point);
    return true;
}

void GameFrame::onKeyPressed(engine::KeyCode key) {
    using engine::KeyCode;
    if (key == KeyCode::KEY_BACK) {
        // Without the overlay there is no hold to show: the key acts on release as always.
        if (home_ && GameData::instance()->isParentMode()) {
            // The release checks this flag before Parent Mode, so a hold begun here is ended even
            // if the mode was switched off while the key was down.
            backHeld_ = true;
            home_->holdBackKey(true);
        }
        return;
    }
    if (!engine::isPrintable(key)) return;
    // The key is recorded before the rate limit is asked, so a key dropped by the limit still
    // counts as down and has to be released before it can act.
    if (!keysDown_.insert(key).second) return;  // held down: a key does not repeat
    // Four a second at most, buttons and feedback alike; the rest are dropped, not queued.
    if (!keyLimit_.allow(engine::Director::getInstance()->getTotalTime())) return;
    const int tag = buttonForKey(key);
    if (engine::ui::Widget* button = tag == SceneProfile::kNoTag ? nullptr : pressableButton(tag)) {
        // The tag is kept so that the release reaches the button that was pressed, even if
        // buttonForKey() would answer differently by then.
        keyButtons_[key] = tag;
        onButtonTouch(button, engine::ui::Widget::TouchEventType::BEGAN);
        return;
    }
    if (profile_.keyFeedback) onKeyTap(kit::freePoint(this, {origin_, measured_}));
}

void GameFrame::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::KEY_BACK) {
        if (backHeld_) {
            // The hold is over; what it did (or not) was done when it ended.
            backHeld_ = false;
            if (home_) home_->holdBackKey(false);
        } else if (!home_ || !GameData::instance()->isParentMode()) {
            keyBackPressed();
        }
        return;
    }
    keysDown_.erase(key);
    auto it = keyButtons_.find(key);
    if (it == keyButtons_.end()) return;  // it pressed no button here (or went down elsewhere)
    const int tag = it->second;
    // The entry goes before the button is told, so the handler runs with the key already
    // forgotten; the tag was copied because the iterator is invalid after this.
    keyButtons_.erase(it);
    using Type = engine::ui::Widget::TouchEventType;
    // A button disabled meanwhile lets go as a finger lifted elsewhere would.
    if (engine::ui::Widget* button = pressableButton(tag)) onButtonTouch(button, Type::ENDED);
    else if (auto* widget = layoutRoot_ ? layoutRoot_->getChildByTag<engine::ui::Widget>(tag) : nullptr)
        onButtonTouch(widget, Type::CANCELED);
}

engine::ui::Widget* GameFrame::pressableButton(int tag) const {
    auto* widget = layoutRoot_ ? layoutRoot_->getChildByTag<engine::ui::Widget>(tag) : nullptr;
    // Checked afresh on both press and release: a button that fails on press leaves the key to the
    // tap feedback, and one that fails on release gets CANCELED instead of ENDED.
    if (!widget || !widget->isEnabled() || !widget->isTouchEnabled() || !widget->isVisibleInTree()) return nullptr;
    return widget;
}


void GameFrame::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    using Type = engine::ui::Widget::TouchEventType;
    // Under Parent Mode a button that leaves the game is held as the home button is: the
    // same hint, and it leaves only if still held 2.5 s later (CommonLayer's hold).
    const bool held = home_ && leavesGame(widget->getTag()) && GameData::instance()->isParentMode();
    switch (type) {
    case Type::BEGAN:
        widget->setScale(profile_.pressedScale);
        if (held) home_->holdBackKey(true);
        break;
    case Type::MOVED: break;
    case Type::CANCELED:
        widget->setScale(profile_.restScale);
        if (held) home_->holdBackKey(false);
        break;
    case Type::ENDED:
        // The scale is restored before onButtonReleased(), so the game's handler finds the button
        // at its rest size.
        widget->setScale(profile_.restScale);
        if (held) {
            home_->holdBackKey(false);  // what the hold did (or not) was done when it ended
            break;
        }
        onButtonReleased(widget, widget->getTag());
        break;
    }
}

void GameFrame::keyBackPressed() {
    if (profile_.adOnBack) KZAdsHelper::getAdsHelper()->showFullPageAds();
    SoundManager* sound = SoundManager::getInstance();
    switch (profile_.stopOnBack) {
    case SceneProfile::StopOnBack::None: break;
    case SceneProfile::StopOnBack::SimpleAudio:
        engine::SimpleAudio::stopAllEffects();
        engine::SimpleAudio::stopBackgroundMusic();
        break;
    case SceneProfile::StopOnBack::AllSound: sound->StopAllSoundEffects(); break;
    case SceneProfile::StopOnBack::AllSoundThenMusic:
        sound->StopAllSoundEffects();
        sound->stopMusic();
        break;
    }
    RefPtr<engine::Scene> page = createMenuPage(profile_.returnPage);
    if (!page) return;
    auto* director = engine::Director::getInstance();
    if (profile_.transitionOnBack) director->replaceScene(engine::TransitionProgressOutIn::create(1.0f, page));
    else director->replaceScene(page);
}

void GameFrame::playAgain(RefPtr<engine::Scene> (*createFresh)()) {
    if (!createFresh) return;
    RefPtr<engine::Scene> fresh = createFresh();
    // The fresh scene is made before the music is stopped, so a failed creation leaves this game
    // running with its track. Creation only draws the new track, so the stop below cannot cut it
    // off.
    if (!fresh) return;
    // The fresh scene starts its own track once it is on stage; the sound manager keeps
    // only the last track's id, so this one would be lost, playing on.
    SoundManager::getInstance()->stopMusic();
    engine::Director::getInstance()->replaceScene(fresh);
}

// --- tap feedback ---------------------------------------------------------------------------

void GameFrame::tapFeedback(Vec2 point) { playTapFeedback(this, point, profile_.feedback); }
