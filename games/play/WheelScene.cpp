#include "games/play/WheelScene.hpp"

#include "core/ParticleCollection.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/ParticleSystem.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/assets/WheelScene.hpp"
#include "games/layouts/WheelLayout.hpp"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per section, in the order of the sections on the wheel; its animation and
// sound are the row of assets::wheel::kSections.
struct Section {
    const char* folder;
    float startDelay;  // from the end of the spin to the animation's first frame
    const assets::wheel::Section& files;
};

constexpr std::array<Section, WheelScene::kSectionCount> kSections{{
    {"RATTLE", 0.2f, assets::wheel::kSections[0]},
    {"JOKER", 0.2f, assets::wheel::kSections[1]},
    {"TURTLE", 0.2f, assets::wheel::kSections[2]},
    {"BIRD", 1.0f, assets::wheel::kSections[3]},
    {"BUTTERFLY", 0.2f, assets::wheel::kSections[4]},
    {"HELICOPTER", 0.2f, assets::wheel::kSections[5]},
    {"TRAIN", 0.2f, assets::wheel::kSections[6]},
    {"HORSE", 0.2f, assets::wheel::kSections[7]},
    {"BALL", 0.2f, assets::wheel::kSections[8]},
    {"SAXOPHONE", 0.2f, assets::wheel::kSections[9]},
    {"XYLOPHONE", 0.2f, assets::wheel::kSections[10]},
    {"DRUM", 0.2f, assets::wheel::kSections[11]},
}};

// The wheel picture's sections must be in the table's order.
constexpr bool sectionsMatchTheWheel() {
    for (int s = 0; s < WheelScene::kSectionCount; ++s)
        if (layout::wheel::kSectionFolders[static_cast<std::size_t>(s)] != std::string_view(kSections[static_cast<std::size_t>(s)].folder))
            return false;
    return true;
}
static_assert(layout::wheel::kSections == WheelScene::kSectionCount && sectionsMatchTheWheel());

constexpr const char* kSpinSound = assets::wheel::kSpin;
constexpr const char* kStopSound = assets::wheel::kStop;

constexpr float kFrameTime = 0.15f;
constexpr int kPictureZ = 3;             // in the layout root
constexpr int kParticleZ = 3;
constexpr Vec2 kPictureStart{0.15f, 0.88f};  // fractions of the visible size
constexpr float kPictureShownY = 0.1f;

constexpr float kLeverPull = -45.0f;     // degrees, over kLeverTime and back
constexpr float kLeverTime = 3.0f;
constexpr float kRotateToTime = 0.5f;
constexpr float kTurnSpeed = 720.0f;     // degrees a second of the turn to the section
constexpr float kFirstTurns = 720.0f;    // the deceleration starts with two turns in 2 s
constexpr float kFirstTurnsTime = 2.0f;
constexpr float kStepDegrees = 15.0f;
constexpr float kTopSpeed = 720.0f;      // the speed the steps slow down from, 15 a step
constexpr float kAfterStop = 0.5f;       // the end-of-spin step waits this long after the stop

constexpr long kStartVibration = 50;
constexpr long kSpinVibration = 30;

SceneProfile wheelProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Visible;
    p.layout = layout::wheel::kFile;
    p.hiddenTag = layout::wheel::kSpare;
    p.homePosition = {0.1f, 0.91f};
    p.homeTag = layout::wheel::kSpare;
    // No music; the scene's own touch handler decides every tap (the profile's feedback is
    // the keys').
    p.tracks.clear();
    p.transitionOnBack = true;
    return p;
}

// The deceleration: two turns, then one 15-degree step at each of the slowing speeds.
RefPtr<engine::Sequence> deceleration() {
    std::vector<RefPtr<engine::FiniteTimeAction>> steps;
    steps.emplace_back(engine::RotateBy::create(kFirstTurnsTime, kFirstTurns));
    for (float speed : WheelScene::decelerationSpeeds())
        steps.emplace_back(engine::RotateBy::create(kStepDegrees / speed, kStepDegrees));
    return engine::Sequence::create(std::move(steps));
}

} // namespace

std::array<float, WheelScene::kDecelerationSteps> WheelScene::decelerationSpeeds() {
    std::array<float, kDecelerationSteps> speeds{};
    // Each step is 15 degrees a second slower than the one before, but step 46 only 7, so
    // the last two run at 38 and 23.
    float v = kTopSpeed;
    for (int k = 1; k <= kDecelerationSteps; ++k) {
        v -= k == 46 ? 7.0f : 15.0f;
        speeds[static_cast<std::size_t>(k - 1)] = v;
    }
    return speeds;
}

float WheelScene::turnFor(int section) {
    float x = 360.0f - layout::wheel::kSectionDegrees * static_cast<float>(section);
    if (x < 0) x += 720.0f;
    return x;
}

WheelScene::WheelScene() : GameFrame(wheelProfile()) {}

bool WheelScene::prepare() {
    engine::AudioEngine::preload(kSpinSound);
    return true;
}

bool WheelScene::initGame() {
    if (layoutRoot_) {
        wheel_ = layoutRoot_->getChildByName(layout::wheel::kWheel);
        lever_ = layoutRoot_->getChildByName(layout::wheel::kLever);
    }
    vibrateIfOn(kStartVibration);
    return true;
}

bool WheelScene::initAfterHome() {
    RefPtr<engine::Sprite> picture = engine::Sprite::create();
    picture->setPosition(kPictureStart.x * measured_.width, kPictureStart.y * measured_.height);
    picture_ = picture.get();
    if (layoutRoot_) layoutRoot_->addChild(picture, kPictureZ);
    else addChild(picture, kPictureZ);
    scheduleUpdate();
    return true;
}

bool WheelScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (kit::hits(picture_, touch)) {
        SoundManager::getInstance()->playEffect(kSections[static_cast<std::size_t>(section_)].files.sound);
        return true;
    }
    if (kit::isBusy(wheel_)) {
        RefPtr<engine::ParticleSystem> burst = ParticleCollection::getInstance()->createCommonParticle();
        if (burst) {
            burst->setPosition(point);
            addChild(burst, kParticleZ);
        }
        return true;
    }
    vibrateIfOn(kSpinVibration);
    if (lever_) {
        // Pulled over 3 s and let back over 3 s, eased at both ends.
        RefPtr<engine::Sequence> pull = engine::Sequence::create(engine::RotateBy::create(kLeverTime, kLeverPull),
                                                                 engine::RotateBy::create(kLeverTime, -kLeverPull));
        lever_->runAction(engine::EaseSineInOut::create(pull));
    }
    spinTheWheel();
    return true;
}

void WheelScene::spinTheWheel() {
    SoundManager::getInstance()->playEffect(kSpinSound);
    section_ = static_cast<int>(lrand48() % kSectionCount);
    const float x = turnFor(section_);
    RefPtr<engine::Sequence> slowing = deceleration();
    const float slowingTime = slowing->getDuration();
    if (wheel_) {
        wheel_->runAction(engine::Sequence::create(engine::RotateTo::create(kRotateToTime, 0.0f),
                                                   engine::RotateBy::create(x / kTurnSpeed, x), slowing));
    }
    // The step comes kAfterStop after the wheel stops, and it shows the section of this
    // spin, even when a tap in that wait has started the next one.
    const int section = section_;
    runAction(engine::Sequence::create(engine::DelayTime::create(x / kTurnSpeed + slowingTime + kRotateToTime + kAfterStop),
                                       engine::CallFunc::create([this, section] { EndOfSpin(section); })));
}

void WheelScene::EndOfSpin(int section) {
    SoundManager* sound = SoundManager::getInstance();
    sound->StopAllSoundEffects();
    sound->playEffect(kStopSound);
    sound->playEffect(kSections[static_cast<std::size_t>(section)].files.sound);
    picture_->setPosition(origin_.x + 0.5f * measured_.width, kPictureShownY * measured_.height);
    Animations(section);
}

void WheelScene::Animations(int section) {
    if (frames_) {
        frames_.reset();
        picture_->stopAllActions();
    }
    if (section < 0 || section >= kSectionCount) return;
    const Section& s = kSections[static_cast<std::size_t>(section)];
    picture_->setTexture(s.files.frames.first());
    frameSize_ = picture_->getContentSize();
    frames_ = kit::makeAnimation(kit::frameSeries(s.files.frames, {9}), kFrameTime, engine::Animation::kLoopForever);
    picture_->runAction(engine::Sequence::create(engine::DelayTime::create(s.startDelay), engine::Animate::create(frames_)));
}

void WheelScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::wheel::kSpare) keyBackPressed();
}
