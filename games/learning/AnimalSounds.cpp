#include "games/learning/AnimalSounds.hpp"

#include "core/SoundManager.hpp"
#include "engine/TextureCache.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "games/kit/SoundStep.hpp"
#include "games/layouts/AnimalSoundLayout.hpp"

#include <array>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per animal, in the order taps are tested; the tag is the layout's.
struct Animal {
    int tag;
    kit::TapRow frames;  // 0001-0008 and 0010 at 0.15 s; the sound is the cycle's
    const std::array<const char*, 3>& sounds;
};

constexpr float kFrameTime = 0.15f;

using assets::animals::kFrames;
using assets::animals::kSounds;
constexpr std::array<Animal, AnimalSounds::kAnimalCount> kAnimals{{
    {87, {kFrames[0], 9, kFrameTime, 2, nullptr}, kSounds[0]},  // the monkey
    {88, {kFrames[1], 9, kFrameTime, 1, nullptr}, kSounds[1]},  // the frog
    {89, {kFrames[2], 9, kFrameTime, 2, nullptr}, kSounds[2]},  // the rabbit
    {90, {kFrames[3], 9, kFrameTime, 2, nullptr}, kSounds[3]},  // the lion
    {91, {kFrames[4], 9, kFrameTime, 1, nullptr}, kSounds[4]},  // the cow
    {92, {kFrames[5], 9, kFrameTime, 1, nullptr}, kSounds[5]},  // the dog
    {93, {kFrames[6], 9, kFrameTime, 1, nullptr}, kSounds[6]},  // the goat
    {94, {kFrames[7], 9, kFrameTime, 1, nullptr}, kSounds[7]},  // the pig
}};

static_assert([] {
    for (std::size_t i = 0; i < kAnimals.size(); ++i)
        if (kAnimals[i].tag != layout::animalsound::kAnimals[i]) return false;
    return true;
}(), "the table's tags are the layout's");

SceneProfile animalProfile() {
    SceneProfile p;
    p.layout = layout::animalsound::kFile;
    p.hiddenTag = layout::animalsound::kSpare;
    p.homePosition = {0.5f, 0.08f};
    p.homeTag = layout::animalsound::kSpare;
    p.returnPage = 2;
    p.swallowTouches = false;
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Particle, FeedbackStep::Sound};
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 1.0f;
    p.boat.vibrates = true;  // 30
    p.stopOnBack = SceneProfile::StopOnBack::AllSound;
    return p;
}

} // namespace

AnimalSounds::AnimalSounds() : GameFrame(animalProfile()) {}

bool AnimalSounds::initGame() {
    for (std::size_t i = 0; i < kAnimals.size(); ++i) {
        const Animal& a = kAnimals[i];
        auto* sprite = layoutRoot_ ? layoutRoot_->getChildByTag<engine::Sprite>(a.tag) : nullptr;
        animals_.add(sprite, a.frames);
        if (RefPtr<engine::Texture> first = engine::TextureCache::instance().addImage(a.frames.frames.first()))
            frameSizes_[i] = first->contentSize();
    }
    soundCursor_ = 0;
    // The boat's size (found after the home button is added) is its wrap width until an
    // animal tap replaces it.
    return true;
}

void AnimalSounds::onEnter() {
    GameFrame::onEnter();
    // At the scheduler's next tick; the timer is the layer's own and ends with it.
    scheduleOnce([this](float) { PreloadSounds(); }, 0, "PreloadSounds");
}

void AnimalSounds::tapAnimal(int i) {
    const Animal& a = kAnimals[static_cast<std::size_t>(i)];
    // The boat's wrap test goes by the size of the picture tapped last.
    boat_.size = frameSizes_[static_cast<std::size_t>(i)];
    // An animal still animating goes on as it is: no restart, no queue.
    animals_.play(i);
    // The next sound of the cycle, whatever plays already; no particle, no vibration.
    SoundManager::getInstance()->playEffect(a.sounds[static_cast<std::size_t>(kit::nextSound(soundCursor_, 3))]);
}

bool AnimalSounds::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const int hit = animals_.at(touch->getLocation());
    if (hit != kit::TapAnimator::kNone) {
        tapAnimal(hit);
        return true;
    }
    Vec2 point = convertTouchToNodeSpace(touch);
    if (!boatTap(point)) tapFeedback(point);
    return true;
}

void AnimalSounds::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::animalsound::kSpare) keyBackPressed();
}
