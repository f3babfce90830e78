#include "games/play/ConstructionScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "games/layouts/ConstructionLayout.hpp"
#include "games/play/PlayCommon.hpp"
#include "games/kit/SearchPath.hpp"

#include <array>

using engine::Vec2;

namespace {

constexpr float kFrameTime = 0.1f;

constexpr kit::TapRow kBigDrill{"res/CONSTRUCTION/BIG-DRILL/big_drill000%d.png", "", 9, 0, kFrameTime, 2,
                                "res/sounds/Update/Construction/Sec2_bigdrill.mp3"};
constexpr kit::TapRow kCrane{"res/CONSTRUCTION/CRANE/CRANE000%d.png", "res/CONSTRUCTION/CRANE/CRANE00%d.png", 10, 0,
                             kFrameTime, 2, "res/sounds/Update/Construction/Sec2_crane.mp3"};
constexpr kit::TapRow kDigging{"res/CONSTRUCTION/DIGGING/digging000%d.png", "res/CONSTRUCTION/DIGGING/digging00%d.png",
                               12, 0, kFrameTime, 2, "res/sounds/Update/Construction/Sec2_digging.mp3"};
constexpr kit::TapRow kPainting{"res/CONSTRUCTION/PAINTING/painting000%d.png",
                                "res/CONSTRUCTION/PAINTING/painting00%d.png", 18, 0, kFrameTime, 2,
                                "res/sounds/Update/Construction/paintbrush1.mp3"};
constexpr kit::TapRow kSmallDrill{"res/CONSTRUCTION/SMALL-DRILL/small_drill000%d.png", "", 7, 0, kFrameTime, 2,
                                  "res/sounds/Update/Construction/Sec2_smalldrill.mp3"};
constexpr kit::TapRow kStop{"res/CONSTRUCTION/STOP/stop000%d.png", "res/CONSTRUCTION/STOP/stop00%d.png", 18, 0,
                            kFrameTime, 1, "res/sounds/Update/Construction/Sec2_stop.mp3"};
constexpr kit::TapRow kTruck{"res/CONSTRUCTION/TRUCK/truck000%d.png", "res/CONSTRUCTION/TRUCK/truck00%d.png", 10, 0,
                             kFrameTime, 2, "res/sounds/Update/Construction/truck.mp3"};
constexpr kit::TapRow kCart{"res/CONSTRUCTION/WITH-CART/with_cart000%d.png",
                            "res/CONSTRUCTION/WITH-CART/with_cart00%d.png", 13, 0, kFrameTime, 2,
                            "res/sounds/Update/Construction/Sec2_cart.mp3"};
constexpr kit::TapRow kBoard{"res/CONSTRUCTION/construction_board/construction_board000%d.png",
                             "res/CONSTRUCTION/construction_board/construction_board00%d.png", 10, 0, kFrameTime, 2,
                             "res/sounds/Update/Construction/Sec2_board.mp3"};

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
        30, {"res/Particles/CONSTRUCTION/bigdrill/1.png", "res/Particles/CONSTRUCTION/board/1.png",
             "res/Particles/CONSTRUCTION/crane/1.png", "res/Particles/CONSTRUCTION/DIGGING/1.png",
             "res/Particles/CONSTRUCTION/painting/1.png", "res/Particles/CONSTRUCTION/stop/1.png",
             "res/Particles/CONSTRUCTION/truck/1.png", "res/Particles/CONSTRUCTION/WITH-CART/1.png",
             "res/Particles/CONSTRUCTION/WITH-CART/2.png"});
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
        auto* target = dynamic_cast<engine::Sprite*>(layoutRoot_->getChildByName(layout::construction::kTargets[i]));
        if (target) targets_.add(target, *kTargetRows[i]);
    }
    return true;
}

bool ConstructionScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const kit::TapAnimator::Tap tap = targets_.tap(touch->getLocation());
    if (!tap.started) tapFeedback(convertTouchToNodeSpace(touch));
    return true;
}

void ConstructionScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::construction::kHidden) keyBackPressed();
}
