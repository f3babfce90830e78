/*
 * Switches one sprite between an endless wobble and a surprise played once, with boxReady_
 * deciding whether a tap may open it. onTouchBegan ends the wobble, clears the flag, fires the
 * ribbon and starts a random surprise; the end of that sequence calls BoxCloseAnimation, which
 * restores the wobble and the flag. The constructor gathers names and frame lists by surprise
 * index, and initGame needs them for decoding the first pictures ahead.
 */
#include "games/play/OpenBoxScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/TextureCache.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/assets/OpenBoxScene.hpp"
#include "games/play/PlayCommon.hpp"
#include "games/kit/SearchPath.hpp"

#include <algorithm>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

namespace box = assets::openbox;
constexpr const char* kBackground = box::kBackground;
// The constructor and initGame index the surprises 0-4, so the asset list must have exactly this
// many.
static_assert(box::kSurprises.size() == OpenBoxScene::kSurprises);
constexpr float kFrameTime = 0.1f;

constexpr const char* kRibbonFile = box::kRibbon;
constexpr float kRibbonHeight = 0.7f;  // of the window height, above the box
constexpr int kBoxZ = 1;
constexpr int kRibbonZ = 5;

SceneProfile openBoxProfile() {
    SceneProfile p;
    p.background = kBackground;
    p.homePosition = {0.5f, 0.07f};
    p.homeTag = 68;
    p.returnPage = 2;
    p.feedback = play::ownParticleFeedback(
        30, {box::kBurstBits.begin(), box::kBurstBits.end()});
    p.tracks.clear();
    p.adOnBack = false;
    return p;
}

} // namespace

OpenBoxScene::OpenBoxScene() : GameFrame(openBoxProfile()) {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const box::Surprise& surprise = box::kSurprises[i];
        surpriseFirstPictures_.emplace_back(surprise.frames.first());
        surpriseSounds_.emplace_back(surprise.sound);
        frames_[i] = kit::frameSeries(surprise.frames);
    }
}

bool OpenBoxScene::initGame() {
    engine::TextureCache::instance().removeUnusedTextures();
    kit::addSearchPathOnce("res");

    closing_ = kit::makeAnimation(kit::frameSeries(box::kClosing), kFrameTime,
                                  engine::Animation::kLoopForever);
    // The minimum keeps the end of the range inside a short list: 24 frames give 3 pictures, a
    // list of 2 would give 2.
    for (const std::vector<std::string>& frames : frames_)
        preload_.start(this, {frames.begin(), frames.begin() + std::min<std::ptrdiff_t>(kHeadFrames, std::ssize(frames))});

    // This local does not hide the namespace alias box: a name before :: is looked up among
    // namespaces and types, so box::kClosingSound below still works.
    RefPtr<engine::Sprite> box = engine::Sprite::create(box::kClosing.first());
    box->setPosition(0.5f * measured_.width, 0.5f * measured_.height);
    box_ = box.get();
    addChild(box, kBoxZ);
    BoxCloseAnimation();

    RefPtr<engine::ParticleSystem> ribbon = engine::ParticleSystem::create(kRibbonFile);
    ribbon->setPosition(0.5f * measured_.width, kRibbonHeight * measured_.height);
    // Kept still until a tap; ParticleRibbon starts it with resetSystem.
    ribbon->stopSystem();
    ribbon_ = ribbon.get();
    addChild(ribbon, kRibbonZ);

    SoundManager* sound = SoundManager::getInstance();
    for (std::size_t i : {4u, 3u, 2u}) sound->PreloadEffect(surpriseSounds_[i]);  // happy, frog, helicopter
    sound->PreloadEffect(box::kClosingSound);
    for (std::size_t i : {0u, 1u}) sound->PreloadEffect(surpriseSounds_[i]);      // jack, rabbit
    return true;
}

void OpenBoxScene::BoxCloseAnimation() {
    if (!box_) return;
    // The wobble loops for ever, so an earlier one must end before another starts on the same
    // sprite.
    box_->stopAllActions();
    box_->runAction(engine::Animate::create(closing_));
    boxReady_ = true;
    SoundManager::getInstance()->playEffect(box::kClosingSound);
}

// Expects the wobble to be stopped and boxReady_ cleared already, as onTouchBegan does; it does
// neither itself. An index outside 0-4 does nothing.
void OpenBoxScene::openWith(int surprise) {
    if (!box_ || surprise < 0 || surprise >= kSurprises) return;
    const auto i = static_cast<std::size_t>(surprise);
    SoundManager::getInstance()->playEffect(surpriseSounds_[i]);
    preload_.ensure(frames_[i]);  // only the head is ever queued; the rest come from the worker
    box_->setTexture(surpriseFirstPictures_[i]);
    // At 0.1 s a frame, 24 frames end after 2.4 s; the callback then closes the box and makes it
    // ready again.
    box_->runAction(engine::Sequence::create(engine::Animate::create(kit::makeAnimation(frames_[i], kFrameTime, 1)),
                                             engine::CallFunc::create([this] { BoxCloseAnimation(); })));
}

void OpenBoxScene::ParticleRibbon() {
    if (ribbon_) ribbon_->resetSystem();
}

bool OpenBoxScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (boxReady_ && kit::hits(box_, touch)) {
        box_->stopAllActions();
        // Cleared before the surprise starts, so a second tap during it goes to the feedback
        // instead of starting another.
        boxReady_ = false;
        ParticleRibbon();
        // The remainder is 0-4: a draw of 13 gives 3, the frog.
        openWith(static_cast<int>(lrand48() % kSurprises));
        return true;
    }
    tapFeedback(point);
    return true;
}
