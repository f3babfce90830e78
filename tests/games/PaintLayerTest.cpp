// The painting page through the headless harness: where a move stamps (one unit at a time
// back from the current point, the previous point never stamped, nothing for a move of a
// unit or less), the region's edge cutting a stroke, the sparkle emitters firing in turn
// with every 21st event firing none, the tray's buttons (colour, size at the press's start,
// the bin) neither painting nor making the lifting noise, the node count staying flat, and
// the canvas going with the scene.

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Scene.hpp"
#include "games/play/PaintLayer.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

PaintLayer* page() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<PaintLayer*>(scene->getChildren().front().get());
}

std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    for (const auto& child : node->getChildren()) n += countNodes(child.get());
    return n;
}

// The canvas texel under a design point (the canvas covers the window one unit a texel).
engine::Color4B paintAt(Vec2 p) {
    engine::RenderTexture* canvas = page()->canvas();
    return canvas->pixelAt(int(p.x), canvas->pixelsHigh() - 1 - int(p.y));
}
bool painted(Vec2 p) { return paintAt(p).a > 0; }
// Paint of colour c covers the texel: overlapping soft rims leave it nearly opaque.
bool paintedIn(Vec2 p, engine::Color4B c) {
    const engine::Color4B got = paintAt(p);
    auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    return got.a >= 230 && near(got.r, c.r) && near(got.g, c.g) && near(got.b, c.b);
}

std::size_t countPrefix(const std::vector<std::string>& sounds, const std::string& prefix) {
    return std::size_t(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

constexpr const char* kFunny = "res/sounds/paint/funny_noises/funny-";
constexpr const char* kSwitch = "res/sounds/paint/switchcolor";
constexpr const char* kTrash = "res/sounds/paint/trashcan";

TEST(PaintStroke, StampsStepBackFromTheCurrentPointAndStopAtTheRegionsEdge) {
    const engine::Rect region{0, 281.6f, 768, 998.4f};
    struct Case {
        Vec2 p, q;
        std::vector<Vec2> stamps;
        bool cut;
    };
    const Case cases[] = {
        // d = 3.5: three stamps from p towards q; q itself is the last event's p
        {{100, 500}, {100, 503.5f}, {{100, 500}, {100, 501}, {100, 502}}, false},
        {{10, 400}, {13, 404}, {{10, 400}, {10.6f, 400.8f}, {11.2f, 401.6f}, {11.8f, 402.4f}, {12.4f, 403.2f}}, false},
        {{100, 500}, {101, 500}, {}, false},       // one unit: nothing
        {{100, 500}, {100.5f, 500.5f}, {}, false},  // less
        {{100, 500}, {100, 500}, {}, false},        // no move at all
        // from inside across the edge: the stamps down to 282, then the stroke ends
        {{50, 284}, {50, 279}, {{50, 284}, {50, 283}, {50, 282}}, true},
        // already below the edge: nothing, and the event ends
        {{50, 200}, {50, 230}, {}, true},
    };
    for (const Case& c : cases) {
        const PaintLayer::Stroke s = PaintLayer::strokeStamps(c.p, c.q, region);
        ASSERT_EQ(s.stamps.size(), c.stamps.size()) << c.p.x << "," << c.p.y;
        for (std::size_t i = 0; i < s.stamps.size(); ++i) {
            EXPECT_NEAR(s.stamps[i].x, c.stamps[i].x, 1e-3);
            EXPECT_NEAR(s.stamps[i].y, c.stamps[i].y, 1e-3);
        }
        EXPECT_EQ(s.cut, c.cut);
    }
}

TEST(PaintLayer, StartsBlackLargeAndWhiteWithTheCanvasOverTheLayout) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->colour(), PaintLayer::kBlack);
    EXPECT_EQ(p->brushSize(), PaintLayer::kLargeBrush);
    engine::RenderTexture* canvas = p->canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->pixelsWide(), 768);
    EXPECT_EQ(canvas->pixelsHigh(), 1280);
    EXPECT_EQ(canvas->getPosition(), (Vec2{384, 640}));
    ASSERT_NE(canvas->getParent(), nullptr);
    EXPECT_EQ(canvas->getParent()->getChildren().back().get(), canvas) << "after the layout's own children";
    EXPECT_FALSE(painted({384, 640}));
    ASSERT_EQ(p->emitters().size(), std::size_t(PaintLayer::kEmitters));
    for (const auto& e : p->emitters()) {
        EXPECT_FALSE(e->isActive());
        EXPECT_EQ(e->getTotalParticles(), 10);
        EXPECT_FLOAT_EQ(e->getLife(), 0.1f);
        EXPECT_FLOAT_EQ(e->getDuration(), 0.1f);
        EXPECT_EQ(e->getLocalZOrder(), 10);
        EXPECT_EQ(e->getParent(), p);
    }
    // The hidden spare button and the white page underneath.
    EXPECT_FALSE(h.nodeByName("btn_home")->isVisible());
    EXPECT_EQ(h.nodeByName("white")->getLocalZOrder(), -1);
    const auto music = h.events("play");
    ASSERT_FALSE(music.empty());
    EXPECT_TRUE(music[0].value("loop", false));
    EXPECT_EQ(h.events("volume").at(0).value("volume", 0.0), 0.2);
}

TEST(PaintLayer, AMovePaintsItsStampsAndLiftingPlaysOneFunnyNoise) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    const std::size_t nodes = countNodes(engine::Director::getInstance()->getRunningScene());

    h.down(200, 800);
    h.frames(1);
    EXPECT_EQ(p->stampsDrawn(), 0) << "touching down draws nothing";
    h.move(260, 880);  // d = 100
    EXPECT_EQ(p->stampsDrawn(), 100);
    EXPECT_TRUE(painted({260, 880}));
    EXPECT_TRUE(painted({230, 840}));
    EXPECT_TRUE(painted({200, 800})) << "the brush is wider than the step";
    EXPECT_FALSE(painted({500, 800}));
    EXPECT_FALSE(painted({260, 1000}));
    EXPECT_TRUE(paintedIn({230, 840}, {33, 31, 36, 255})) << "black paint";
    // the emitter that fired sits on the last stamp, one unit from the previous point
    EXPECT_TRUE(p->emitters()[0]->isActive());
    EXPECT_NEAR(p->emitters()[0]->getPosition().x, 260 - 0.6f * 99, 1e-2);

    for (int i = 0; i < 30; ++i) h.move(260 + 10.0f * float(i + 1), 880);
    EXPECT_EQ(p->stampsDrawn(), 100 + 300);
    h.frames(30);
    EXPECT_EQ(countNodes(engine::Director::getInstance()->getRunningScene()), nodes)
        << "stamps never join the scene";

    const auto before = h.playedSounds().size();
    h.up(560, 880);
    h.frames(1);
    auto sounds = h.playedSounds();
    ASSERT_EQ(sounds.size(), before + 1);
    EXPECT_EQ(sounds.back().rfind(kFunny, 0), 0u);

    // A tap without movement draws nothing and lifts with one noise.
    h.tap(600, 500);
    EXPECT_EQ(p->stampsDrawn(), 400);
    EXPECT_EQ(countPrefix(h.playedSounds(), kFunny), 2u);
}

TEST(PaintLayer, TheRegionsEdgeCutsAStrokeAndItsSparkle) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    h.down(300, 260);                           // on the tray, clear of its buttons
    h.move(300, 300);                           // into the region: stamps 300 ... 282, then the edge
    EXPECT_EQ(p->stampsDrawn(), 19);
    EXPECT_EQ(p->nextEmitter(), 0) << "a cut stroke fires no sparkle";
    EXPECT_NEAR(p->emitters()[0]->getPositionY(), 282, 1e-3) << "moved to the last stamp, not fired";
    EXPECT_FALSE(p->emitters()[0]->isActive());
    EXPECT_TRUE(painted({300, 290}));
    EXPECT_FALSE(painted({300, 240})) << "nothing below the edge but the brush's rim";
    h.move(300, 350);                           // inside: 50 stamps, emitter 0 fires
    EXPECT_EQ(p->stampsDrawn(), 69);
    EXPECT_EQ(p->nextEmitter(), 1);
    EXPECT_TRUE(p->emitters()[0]->isActive());
    h.move(300, 250);                           // the current point is below the edge: nothing
    EXPECT_EQ(p->stampsDrawn(), 69);
    EXPECT_EQ(p->nextEmitter(), 1);
    EXPECT_FALSE(p->emitters()[1]->isActive());
}

TEST(PaintLayer, EmittersFireInTurnAndEvery21stEventFiresNone) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    h.down(400, 700);
    float x = 400;
    auto activeOnes = [&] {
        std::vector<int> on;
        for (int i = 0; i < PaintLayer::kEmitters; ++i)
            if (p->emitters()[std::size_t(i)]->isActive()) on.push_back(i);
        return on;
    };
    for (int event = 0; event < 43; ++event) {
        h.advance(0.2);  // the last burst is over
        ASSERT_TRUE(activeOnes().empty());
        // short moves stamp nothing and still fire; the long ones go to and fro
        x = event % 2 ? x + 0.5f : (x > 600 ? x - 200 : x + 40);
        h.move(x, 700);
        const int turn = event % 21;
        if (turn == 20) {
            EXPECT_TRUE(activeOnes().empty()) << "event " << event;
            EXPECT_EQ(p->nextEmitter(), 0);
        } else {
            EXPECT_EQ(activeOnes(), std::vector<int>{turn}) << "event " << event;
            EXPECT_EQ(p->nextEmitter(), turn + 1);
        }
    }
}

TEST(PaintLayer, OnlyTheFirstTouchOfAnEventPaints) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const engine::TouchPoint down[] = {{1, {100, 700}}, {2, {500, 700}}};
    dispatcher->dispatchTouches(engine::TouchPhase::Began, down);
    const engine::TouchPoint moved[] = {{1, {100, 750}}, {2, {500, 900}}};
    dispatcher->dispatchTouches(engine::TouchPhase::Moved, moved);
    EXPECT_EQ(p->stampsDrawn(), 50);
    EXPECT_TRUE(painted({100, 740}));
    EXPECT_FALSE(painted({500, 850}));
    EXPECT_EQ(p->nextEmitter(), 1);
    // Both lift in one event: one noise.
    dispatcher->dispatchTouches(engine::TouchPhase::Ended, moved);
    EXPECT_EQ(countPrefix(h.playedSounds(), kFunny), 1u);
}

TEST(PaintLayer, ButtonsChooseColourAndSizeAndNeitherPaintNorMakeTheNoise) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    engine::Node* red = h.nodeByTag(109);
    engine::Node* small = h.nodeByTag(114);
    engine::Node* medium = h.nodeByTag(115);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(small, nullptr);

    h.tap(red);
    EXPECT_EQ(p->colour(), 109);
    EXPECT_FLOAT_EQ(red->getScale(), 1.0f);
    h.tap(small);
    EXPECT_EQ(p->brushSize(), 0);
    EXPECT_FLOAT_EQ(small->getScale(), 0.7f) << "a size button rests at 0.7 once released";
    auto sounds = h.playedSounds();
    EXPECT_EQ(countPrefix(sounds, kSwitch), 2u);
    EXPECT_EQ(countPrefix(sounds, kFunny), 0u);

    // A drag that starts on a button belongs to the button: nothing painted.
    const Vec2 at = red->getParent()->convertToWorldSpace(red->getPosition());
    h.drag(at.x, at.y, at.x, at.y + 400, 0.3);
    EXPECT_EQ(p->stampsDrawn(), 0);
    EXPECT_EQ(countPrefix(h.playedSounds(), kFunny), 0u);

    // The size is taken as the press begins, even when the press is then cancelled.
    const Vec2 m = medium->getParent()->convertToWorldSpace(medium->getPosition());
    h.down(m.x, m.y);
    EXPECT_EQ(p->brushSize(), 1);
    EXPECT_FLOAT_EQ(medium->getScale(), 0.8f);
    h.move(m.x, m.y + 600);
    h.up(m.x, m.y + 600);
    h.frames(1);
    EXPECT_EQ(p->brushSize(), 1);
    EXPECT_FLOAT_EQ(medium->getScale(), 1.0f) << "a cancelled press goes back to 1.0";
    EXPECT_FLOAT_EQ(small->getScale(), 0.7f) << "nothing resets the other size buttons";
    EXPECT_EQ(countPrefix(h.playedSounds(), kSwitch), 2u) << "a cancelled press plays nothing";

    // Red paint with the medium brush.
    h.down(300, 900);
    h.move(300, 960);
    EXPECT_TRUE(paintedIn({300, 930}, {240, 77, 77, 255})) << "red";
    EXPECT_TRUE(painted({300 + 14, 930}));
    EXPECT_FALSE(painted({300 + 20, 930})) << "the medium brush is 34 wide";
    h.up(300, 960);
}

TEST(PaintLayer, TheBinEmptiesThePageAndKeepsColourAndSize) {
    Harness h{"PaintLayer", {.seed = 1}};
    PaintLayer* p = page();
    h.tap(h.nodeByTag(105));
    h.tap(h.nodeByTag(115));
    h.drag(200, 600, 500, 900, 0.3);
    ASSERT_TRUE(painted({350, 750}));
    h.tap(h.nodeByTag(113));
    EXPECT_FALSE(painted({350, 750}));
    EXPECT_EQ(paintAt({350, 750}), (engine::Color4B{0, 0, 0, 0}));
    EXPECT_EQ(p->colour(), 105);
    EXPECT_EQ(p->brushSize(), 1);
    EXPECT_EQ(countPrefix(h.playedSounds(), kTrash), 1u);
    h.drag(200, 600, 500, 900, 0.3);
    EXPECT_TRUE(paintedIn({350, 750}, {66, 140, 230, 255})) << "blue again after the clear";
}

TEST(PaintLayer, TheCanvasGoesWithTheScene) {
    Harness h{"PaintLayer", {.seed = 1}};
    engine::RefPtr<engine::Texture> picture(page()->canvas()->getTexture());
    h.drag(200, 600, 500, 900, 0.2);
    EXPECT_GT(picture->referenceCount(), 1u);
    h.keyBack();
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene");
    EXPECT_EQ(h.events("bridge").size(), 1u) << "a full-page ad on the way out";
    EXPECT_EQ(picture->referenceCount(), 1u) << "only this test still holds the picture";
}

} // namespace
