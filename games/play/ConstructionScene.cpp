/*
 * Ties each named sprite of the layout to a row of frames, timing, passes and sound, and leaves
 * the playing to a TapAnimator. initGame preloads the sounds and registers the sprites in table
 * order; onTouchBegan then hands each touch to the animator and falls back to the common feedback
 * when nothing starts. The rows are constants shared between targets, so both stop signs use one
 * row and the three boards another.
 */
#include "games/play/ConstructionScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "games/assets/ConstructionScene.hpp"
#include "games/layouts/ConstructionLayout.hpp"
#include "games/play/PlayCommon.hpp"
#include "games/kit/SearchPath.hpp"

#include <array>

using engine::Vec2;

namespace {

constexpr float kFrameTime = 0.1f;

namespace site = assets::construction;
// Passes multiply the playing time: a series of 10 frames at 0.1 s with 2 passes takes 2 s.
constexpr kit::TapRow row(const site::Machine& m, unsigned passes) { return {m.frames, 0, kFrameTime, passes, m.sound}; }
constexpr kit::TapRow kBigDrill = row(site::kBigDrill, 2);
constexpr kit::TapRow kCrane = row(site::kCrane, 2);
constexpr kit::TapRow kDigging = row(site::kDigging, 2);
constexpr kit::TapRow kPainting = row(site::kPainting, 2);
constexpr kit::TapRow kSmallDrill = row(site::kSmallDrill, 2);
constexpr kit::TapRow kStop = row(site::kStop, 1);
constexpr kit::TapRow kTruck = row(site::kTruck, 2);
constexpr kit::TapRow kCart = row(site::kCart, 2);
constexpr kit::TapRow kBoard = row(site::kBoard, 2);

// The targets in the order a touch tests them (the layout's names are in the same order).
constexpr std::array<const kit::TapRow*, ConstructionScene::kTargets> kTargetRows{
    &kBigDrill, &kCrane, &kDigging, &kPainting, &kSmallDrill, &kStop, &kStop, &kTruck, &kCart, &kBoard, &kBoard, &kBoard,
};

SceneProfile constructionProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Visible;
    p.layout = layout::construction::kFile;
    p.hiddenTag = layout::construction::kHidden;
    p.homePosition = {0.5f, 0.07f};
    p.homeTag = 68;
    p.returnPage = 2;
    p.feedback = play::ownParticleFeedback(
        30, {site::kBurstBits.begin(), site::kBurstBits.end()});
    p.tracks.clear();
    p.adOnBack = false;
    return p;
}

} // namespace

ConstructionScene::ConstructionScene() : GameFrame(constructionProfile()) {}

bool ConstructionScene::initGame() {
    engine::TextureCache::instance().removeUnusedTextures();
    kit::addSearchPathOnce("res");

    SoundManager* sound = SoundManager::getInstance();
    // big drill, board, cart, crane, digging, small drill, stop (twice), paint brush, truck
    for (const kit::TapRow* row : {&kBigDrill, &kBoard, &kCart, &kCrane, &kDigging, &kSmallDrill, &kStop, &kStop,
                                   &kPainting, &kTruck})
        sound->PreloadEffect(row->sound);

    if (!layoutRoot_) return true;  // nothing to tap: every touch is the feedback
    for (std::size_t i = 0; i < kTargetRows.size(); ++i) {
        // The index picks both the name and the row, so the two lists must change together and in
        // the same order. A name that is missing or is not a sprite is left out, and the remaining
        // targets keep their testing order.
        auto* target = dynamic_cast<engine::Sprite*>(layoutRoot_->getChildByName(layout::construction::kTargets[i]));
        if (target) targets_.add(target, *kTargetRows[i]);
    }
    return true;
}

bool ConstructionScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const kit::TapAnimator::Tap tap = targets_.tap(touch->getLocation());
    // Not started covers both a busy target and no target at all. The animator gets the touch's
    // own location, the burst a point in the layer's space.
    if (!tap.started) tapFeedback(convertTouchToNodeSpace(touch));
    return true;
}

void ConstructionScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::construction::kHidden) keyBackPressed();
}
