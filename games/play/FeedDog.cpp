/*
 * Runs a small feeding cycle on the layout's nodes: a tapped food flies to the mouth, and
 * animationDone then makes the rabbit chew and sends the food home. A tap on the rabbit enters the
 * same method with the layer as its node, which skips the food part. One index links a food's
 * table row, node, home and two sounds, so these lists must keep the same order. The rabbit's own
 * running animation is the busy state that holds back new flights.
 */
#include "games/play/FeedDog.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/assets/FeedDog.hpp"
#include "games/layouts/FeedRabbitLayout.hpp"
#include "games/play/PlayCommon.hpp"

#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

struct Food {
    int tag;
    const char* name;    // said on the tap
    const char* eating;  // on arrival at the mouth
};

namespace garden = assets::feedrabbit;
constexpr Food food(int tag, const garden::Food& f) { return {tag, f.name, f.eating}; }
// The tags are those of the layout's food nodes; initGame looks each one up and leaves a null slot
// where none is found.
constexpr Food kFoodTable[FeedDog::kFoods] = {
    food(51, garden::kFoods[0]), food(52, garden::kFoods[1]), food(53, garden::kFoods[2]),
    food(54, garden::kFoods[3]), food(55, garden::kFoods[4]), food(56, garden::kFoods[5]),
};

// onTouchBegan picks one with lrand48() % 3, so at least three giggles are needed here.
constexpr const auto& kRabbitSounds = garden::kGiggles;

constexpr float kChewFrameTime = 0.1f;
constexpr float kFadeDelay = 1.0f;
constexpr float kFadeSeconds = 2.0f;
constexpr long kVibration = 30;

SceneProfile feedProfile() {
    SceneProfile p;
    p.layout = layout::feedrabbit::kFile;
    p.hiddenTag = layout::feedrabbit::kHidden;
    p.homeTag = 1001;
    p.returnPage = 2;
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Particle, FeedbackStep::Sound};
    p.transitionOnBack = true;
    return p;
}

} // namespace

FeedDog::FeedDog() : GameFrame(feedProfile()) {
    for (const Food& f : kFoodTable) {
        nameSounds_.emplace_back(f.name);
        eatingSounds_.emplace_back(f.eating);
    }
    for (const char* s : kRabbitSounds) rabbitSounds_.emplace_back(s);
}

bool FeedDog::initGame() {
    mouth_ = {0.5f * measured_.width, 0.5f * measured_.height};
    if (!layoutRoot_) return true;  // nothing to feed: every touch is the feedback
    animal_ = layoutRoot_->getChildByName(layout::feedrabbit::kRabbit);
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        foods_[i] = layoutRoot_->getChildByTag(kFoodTable[i].tag);
        // Taken before any flight moves the food; it is in the parent's space, as setPosition in
        // animationDone expects.
        if (foods_[i]) homes_[i] = foods_[i]->getPosition();
    }
    // Frame 0009 is not part of the chewing.
    chewing_ = kit::makeAnimation(kit::frameSeries(garden::kChewing, {9}), kChewFrameTime, 1);
    return true;
}

bool FeedDog::chewing() const { return kit::isBusy(animal_); }

int FeedDog::foodIndex(const engine::Node* n) const {
    for (std::size_t i = 0; i < foods_.size(); ++i)
        if (n && foods_[i] == n) return static_cast<int>(i);
    return -1;
}

bool FeedDog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        engine::Node* food = foods_[i];
        if (!kit::hits(food, touch)) continue;
        // Tested after the hit, so a chewing rabbit blocks the foods but not the giggle or the
        // burst. The touch is still claimed, and the feedback does not run for it.
        if (chewing()) return true;  // no sound, no vibration, no flight
        // The food flies in the layout root's space, where its home is.
        const Vec2 mouth = kit::inParentSpace(food, convertToWorldSpace(mouth_));
        // The callback is the last step of the sequence, so it runs on arrival and receives the
        // food itself as its node.
        food->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, mouth),
                                                 engine::CallFuncN::create([this](engine::Node* n) { animationDone(n); })));
        SoundManager::getInstance()->playEffect(nameSounds_[i]);
        vibrateIfOn(kVibration);
        return true;
    }
    if (kit::hits(animal_, touch)) {
        const std::string& giggle = rabbitSounds_[static_cast<std::size_t>(lrand48() % 3)];
        SoundManager* sound = SoundManager::getInstance();
        sound->StopAllSoundEffects();
        sound->playEffect(giggle);
        // The layer is no food: its arrival step only starts the chewing, when the rabbit is idle.
        runAction(engine::Sequence::create(engine::CallFuncN::create([this](engine::Node* n) { animationDone(n); })));
        vibrateIfOn(kVibration);
        return true;
    }
    tapFeedback(point);
    return true;
}

void FeedDog::animationDone(engine::Node* n) {
    const int k = foodIndex(n);
    // Hidden before the move home below, so the jump back is not seen.
    if (k >= 0) n->setOpacity(0);  // it vanishes at the mouth
    if (animal_ && chewing_) play::runIfIdle(animal_, engine::Animate::create(chewing_));
    if (k < 0) return;
    const auto i = static_cast<std::size_t>(k);
    n->setPosition(homes_[i]);
    // The food stays invisible for 1 s and is fully back 3 s after its arrival. The ease has a
    // rate of 1, and t to the power 1 is t, so the fade runs evenly.
    n->runAction(engine::EaseIn::create(
        engine::Sequence::create(engine::DelayTime::create(kFadeDelay), engine::FadeIn::create(kFadeSeconds)), 1.0f));
    SoundManager* sound = SoundManager::getInstance();
    sound->StopAllSoundEffects();
    sound->playEffect(eatingSounds_[i]);
}

void FeedDog::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::feedrabbit::kHidden) keyBackPressed();
}
