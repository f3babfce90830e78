/*
 * Builds every node of the gate up front, then moves in one direction through three steps: hold,
 * question, closed. Touch handlers record which finger holds the dots, and the frame update adds
 * up its time and switches to the question when the time is reached. From then on a tap is judged
 * by where it started and where it ended. Two touch ids carry the state between handlers and
 * update: the finger now holding, and the finger that has finished holding. Both ways out, passed
 * or not, run through one closing method that acts once.
 */
#include "core/ParentGate.hpp"

#include "games/assets/ParentGate.hpp"

#include "engine/Clock.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"

#include <algorithm>
#include <cstdlib>
#include <random>

using engine::RefPtr;

namespace {

// Design units, from the centre of the visible area.
constexpr engine::Vec2 kTitleAt{0, 265};
constexpr engine::Vec2 kPromptAt{0, 150};
constexpr engine::Vec2 kDotsAt{0, 10};
constexpr engine::Vec2 kBarAt{0, -110};
constexpr float kKeyStep = 135;                   // between key centres, both ways
constexpr engine::Vec2 kKeysCentre{0, -110};       // the middle key of the 3 x 3 grid
constexpr engine::Color4B kInk{77, 46, 38, 255};  // the outline brown of the pictures
// Below every other fixed priority: the gate is asked before anything else on screen.
constexpr int kTouchPriority = -1000;

constexpr std::array<std::string_view, 9> kWords{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

RefPtr<engine::ui::Text> label(const std::string& text, float size, engine::Color4B colour) {
    RefPtr<engine::ui::Text> t = engine::ui::Text::create(text, ParentGate::kFont, size);
    t->setAnchorPoint({0.5f, 0.5f});
    t->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    t->setTextColor(colour);
    return t;
}

} // namespace

std::string ParentGate::keyName(int digit) { return "gate_key_" + std::to_string(digit); }
// The range check keeps the index inside the table: 7 reads entry 6, "seven", while 0 or 10 never
// reaches it.
std::string_view ParentGate::numberWord(int n) { return n >= 1 && n <= 9 ? kWords[static_cast<std::size_t>(n - 1)] : ""; }

RefPtr<ParentGate> ParentGate::create(std::function<void()> onPassed) {
    RefPtr<ParentGate> gate = engine::make<ParentGate>(std::move(onPassed));
    if (!gate->init()) return nullptr;
    return gate;
}

ParentGate::ParentGate(std::function<void()> onPassed) : onPassed_(std::move(onPassed)) {}

bool ParentGate::init() {
    if (!initWithColor({0, 0, 0, 110})) return false;
    auto* director = engine::Director::getInstance();
    const engine::Vec2 centre = director->getVisibleOrigin() + engine::Vec2{director->getVisibleSize().width / 2,
                                                                             director->getVisibleSize().height / 2};
    // The remainder is 0 to 8, so adding 1 gives a digit that has both a word and a key.
    asked_ = static_cast<int>(lrand48() % 9) + 1;

    RefPtr<engine::Sprite> card = engine::Sprite::create(assets::parent_gate::kCard);
    card->setPosition(centre);
    card->setName(kCardName);
    card_ = card.get();
    addChild(card, 0);

    RefPtr<engine::ui::Text> title = label("For grown-ups", 44, {255, 255, 255, 255});
    title->setPosition(centre + kTitleAt);
    addChild(title, 1);

    RefPtr<engine::ui::Text> prompt = label("Hold the three dots\nfor two seconds", 40, kInk);
    prompt->setPosition(centre + kPromptAt);
    prompt_ = prompt.get();
    addChild(prompt, 1);

    RefPtr<engine::Sprite> dots = engine::Sprite::create(assets::parent_gate::kDots);
    dots->setPosition(centre + kDotsAt);
    dots->setName(kDotsName);
    dots_ = dots.get();
    addChild(dots, 1);

    RefPtr<engine::ui::LoadingBar> bar = engine::ui::LoadingBar::create(assets::parent_gate::kBar, 0);
    bar->setPosition(centre + kBarAt);
    bar_ = bar.get();
    addChild(bar, 1);

    // The digits' places: a shuffle of the nine grid cells.
    std::array<int, 9> cells{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The seed must lie between 1 and 2147483646, the states this generator can take. The
    // remainder is taken before the absolute value, so llabs never meets the one value it cannot
    // negate; adding 1 then rules out zero.
    std::minstd_rand0 shuffler(static_cast<std::uint_fast32_t>(std::llabs(engine::clock::realtimeNs() % 2147483646)) + 1);
    std::shuffle(cells.begin(), cells.end(), shuffler);
    for (int digit = 1; digit <= 9; ++digit) {
        const int cell = cells[static_cast<std::size_t>(digit - 1)];
        RefPtr<engine::Sprite> key = engine::Sprite::create(assets::parent_gate::kKeys[static_cast<std::size_t>(digit - 1)]);
        // Column is cell % 3 and row is cell / 3, with row 0 on top because y grows upwards. Cell
        // 5 is column 2, row 1, so its offset is (135, 0); cell 0 gives (-135, 135).
        key->setPosition(centre + kKeysCentre +
                         engine::Vec2{static_cast<float>(cell % 3 - 1) * kKeyStep, static_cast<float>(1 - cell / 3) * kKeyStep});
        key->setName(keyName(digit));
        // Hidden keys are skipped by keyAt, so no digit can be chosen before ask() shows them.
        key->setVisible(false);
        keys_[static_cast<std::size_t>(digit - 1)] = key.get();
        addChild(key, 1);
    }

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return touchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { touchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touchEnded(t, false); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { touchEnded(t, true); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, kTouchPriority, this);
    scheduleUpdate();
    return true;
}

// Bounding boxes are in the space of the parent, which is this layer, so callers convert a touch
// to the layer's space first.
bool ParentGate::onCard(engine::Vec2 p) const { return card_->getBoundingBox().containsPoint(p); }
bool ParentGate::onDots(engine::Vec2 p) const { return dots_->isVisible() && dots_->getBoundingBox().containsPoint(p); }

// Returns 0 when no visible key lies under the point, which cannot be mistaken for a digit since
// those start at 1.
int ParentGate::keyAt(engine::Vec2 p) const {
    for (int digit = 1; digit <= 9; ++digit) {
        const engine::Sprite* key = keys_[static_cast<std::size_t>(digit - 1)];
        if (key->isVisible() && key->getBoundingBox().containsPoint(p)) return digit;
    }
    return 0;
}

bool ParentGate::touchBegan(engine::Touch* touch) {
    if (step_ == Step::Closed) return false;
    // Only the first finger on the dots counts. A second one is still claimed below, but it
    // neither restarts nor extends the hold.
    if (step_ == Step::Hold && holdTouch_ < 0 && onDots(convertTouchToNodeSpace(touch))) {
        holdTouch_ = touch->getID();
        held_ = 0;
        dots_->setScale(0.95f);
    }
    return true;  // every touch is the gate's while it is shown
}

void ParentGate::touchMoved(engine::Touch* touch) {
    // Sliding off the dots ends the hold for good: sliding back does not resume it, because only a
    // new touch can start one.
    if (touch->getID() == holdTouch_ && !onDots(convertTouchToNodeSpace(touch))) releaseHold();
}

void ParentGate::touchEnded(engine::Touch* touch, bool cancelled) {
    const int id = touch->getID();
    if (id == holdTouch_) {
        releaseHold();
        return;
    }
    // This finger went down on the dots, which sit at (0, 10), close to the top middle key at (0,
    // 25). Without this check its lifting could count as a tap on the key that has just appeared
    // there.
    if (id == spentTouch_) {
        spentTouch_ = -1;
        return;
    }
    if (cancelled || step_ == Step::Closed) return;
    const engine::Vec2 start = convertToNodeSpace(touch->getStartLocation());
    const engine::Vec2 end = convertTouchToNodeSpace(touch);
    // Both ends must be outside, so a drag that crosses the card's edge leaves the gate open. This
    // applies during the hold step too.
    if (!onCard(start) && !onCard(end)) {
        close(false);  // a tap outside: the parent changed their mind
        return;
    }
    if (step_ != Step::Question) return;
    const int digit = keyAt(end);
    if (digit == 0 || digit != keyAt(start)) return;  // between the keys, or slid from one to another
    // The gate closes on any digit; only the asked one lets the callback run, so a second guess
    // needs a new gate.
    close(digit == asked_);
}

void ParentGate::update(float dt) {
    // Time counts only while a finger is on the dots.
    if (step_ != Step::Hold || holdTouch_ < 0) return;
    held_ += dt;
    // After 0.5 of the 2 seconds the bar stands at 25 percent. The clamp keeps a long last frame
    // from pushing it past 100.
    bar_->setPercent(100.0f * std::min(held_ / kHoldSeconds, 1.0f));
    if (held_ >= kHoldSeconds) ask();
}

// Puts the hold back to its start, so the next attempt needs the full time again rather than what
// was left.
void ParentGate::releaseHold() {
    holdTouch_ = -1;
    held_ = 0;
    dots_->setScale(1.0f);
    bar_->setPercent(0);
}

void ParentGate::ask() {
    step_ = Step::Question;
    // The id moves over before it is cleared: later moves of this finger no longer match the hold,
    // and its end is still recognised in touchEnded.
    spentTouch_ = holdTouch_;
    holdTouch_ = -1;
    dots_->setVisible(false);
    bar_->setVisible(false);
    prompt_->setString("Now tap the number " + std::string(numberWord(asked_)));
    prompt_->setPosition(prompt_->getPosition() + engine::Vec2{0, 20});
    for (engine::Sprite* key : keys_) key->setVisible(true);
}

void ParentGate::close(bool passed) {
    if (step_ == Step::Closed) return;
    // Set before anything else, so a second call made during the removal or from the callback
    // returns at once.
    step_ = Step::Closed;
    // The callback is moved into a local and runs last, once the gate is out of its parent. When
    // the gate was not passed the local stays empty and nothing is called.
    std::function<void()> then = passed ? std::move(onPassed_) : nullptr;
    RefPtr<ParentGate> keep(this);  // the way out may be taken after the gate has left
    removeFromParentAndCleanup(true);
    if (then) then();
}
