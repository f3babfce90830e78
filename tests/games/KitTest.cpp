// The game kit against small fixtures in a running scene: frame series names, the drag set
// (one piece at a time, the offset, the raise, the snap radius, the glide home), the busy
// guard released by its action's end whichever way it ends, the tap-to-animate table and
// the sound-step counter.

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Draggable.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/kit/SoundStep.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RefPtr;
using engine::Vec2;

// Entry 0 plays twice at every wrap, whatever the list's length; one counter serves
// lists of different lengths.
TEST(KitSoundStep, EntryZeroTwiceAtEveryWrap) {
    struct Case {
        std::vector<int> entries;  // the list length at each play
        std::vector<int> want;
    };
    const Case cases[] = {
        {{2, 2, 2, 2, 2, 2, 2, 2}, {0, 1, 0, 0, 1, 0, 0, 1}},
        {{3, 3, 3, 3, 3, 3, 3, 3}, {0, 1, 2, 0, 0, 1, 2, 0}},
        {{1, 1, 1}, {0, 0, 0}},
        {{3, 3, 3, 2, 2}, {0, 1, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        kit::SoundStep step;
        std::vector<int> got;
        for (int n : c.entries) got.push_back(step.next(n));
        EXPECT_EQ(got, c.want);
    }
}

TEST(KitFrames, SeriesNamesWithFourDigitsAndSkippedFrames) {
    struct Case {
        std::vector<std::string> got;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {kit::frameSeries({"a/cow", 10}, {9}),
         {"a/cow0001.png", "a/cow0002.png", "a/cow0003.png", "a/cow0004.png", "a/cow0005.png", "a/cow0006.png",
          "a/cow0007.png", "a/cow0008.png", "a/cow0010.png"}},
        {kit::frameSeries({"b/x", 12}, {1, 11}),
         {"b/x0002.png", "b/x0003.png", "b/x0004.png", "b/x0005.png", "b/x0006.png", "b/x0007.png", "b/x0008.png",
          "b/x0009.png", "b/x0010.png", "b/x0012.png"}},
        {kit::frameSeries({"c/", 3}), {"c/0001.png", "c/0002.png", "c/0003.png"}},
        {kit::frameSeries({"d/x", 0}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(assets::framePath("e/heli", 124), "e/heli0124.png");
    EXPECT_EQ(assets::framePath("e/heli", 12345), "e/heli12345.png");
    EXPECT_EQ((assets::Series{"f/T", 9}.first()), "f/T0001.png");
    static_assert(std::string_view(assets::searched("res/sounds/x.mp3")) == "sounds/x.mp3");
}

// A scene of the app with a fixture layer of our own on top, so the kit runs on real
// nodes, real actions and the real frame loop.
class KitScene : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<Harness>("Jigsaw", HarnessOptions{.seed = 1});
        RefPtr<engine::Layer> l = engine::Layer::create();
        layer = l.get();
        engine::Director::getInstance()->getRunningScene()->addChild(l, 50);
    }
    engine::Sprite* piece(Vec2 at, int z = 0, const char* picture = "res/l_Animal_jigsaw/Cow/01.png") {
        RefPtr<engine::Sprite> s = engine::Sprite::create(picture);
        s->setPosition(at);
        layer->addChild(s, z);
        return s.get();
    }
    std::unique_ptr<Harness> h;
    engine::Layer* layer = nullptr;
};

TEST_F(KitScene, HitTestFollowsTheNodesParentSpace) {
    engine::Sprite* p = piece({200, 300});
    const engine::Size s = p->getContentSize();
    EXPECT_TRUE(kit::hitsWorld(p, {200, 300}));
    EXPECT_TRUE(kit::hitsWorld(p, {200 + s.width / 2 - 1, 300}));
    EXPECT_FALSE(kit::hitsWorld(p, {200 + s.width / 2 + 1, 300}));
    layer->setPosition(100, 0);  // the parent moves: so does the box
    EXPECT_FALSE(kit::hitsWorld(p, {200 - s.width / 2 + 50, 300}));
    EXPECT_TRUE(kit::hitsWorld(p, {300, 300}));
    EXPECT_TRUE(kit::hits(p, Vec2{200, 300}, layer));  // a point in the layer's own space
    RefPtr<engine::Sprite> loose = engine::Sprite::create("res/l_Animal_jigsaw/Cow/01.png");
    EXPECT_FALSE(kit::hitsWorld(loose.get(), {0, 0}));  // not in a tree
}

TEST_F(KitScene, OnePieceHeldAtATimeWithItsOffsetAndRaise) {
    kit::DragSet set;
    engine::Sprite* a = piece({200, 300}, 1);
    engine::Sprite* b = piece({500, 300}, 1);
    set.add(a);
    set.add(b);

    ASSERT_TRUE(set.pickUp(0, {210, 290}, 9));  // 10 right and 10 below a's centre
    EXPECT_EQ(set.held(), 0);
    EXPECT_EQ(a->getLocalZOrder(), 9);
    EXPECT_FALSE(set.pickUp(1, {500, 300}, 9));  // a second finger takes nothing
    EXPECT_FALSE(set.dragTo(1, {600, 600}));     // nor moves the held one
    EXPECT_EQ(b->getPosition(), (Vec2{500, 300}));
    ASSERT_TRUE(set.dragTo(0, {410, 490}));
    EXPECT_EQ(a->getPosition(), (Vec2{400, 500}));  // the offset kept
    EXPECT_EQ(set.drop(1), kit::DragSet::kNone);   // the other finger lets go of nothing
    EXPECT_EQ(set.drop(0), 0);
    EXPECT_EQ(a->getLocalZOrder(), 1);              // back to its resting z
    EXPECT_TRUE(set.pickUp(1, {500, 300}, 9));
    EXPECT_EQ(set.held(), 1);
}

TEST_F(KitScene, APieceTheGameRemovesReadsAsGone) {
    kit::DragSet set;
    engine::Sprite* a = piece({200, 300});
    set.add(a);
    ASSERT_TRUE(set.pickUp(0, {200, 300}, 5));
    a->removeFromParent();  // nothing else holds it: it is destroyed
    EXPECT_EQ(set.node(0), nullptr);
    EXPECT_FALSE(set.dragTo(0, {400, 400}));
    EXPECT_EQ(set.held(), kit::DragSet::kNone);
    EXPECT_EQ(set.pieceAt({200, 300}), kit::DragSet::kNone);
    EXPECT_EQ(set.glideHome(0, 0.5f), nullptr);
}

TEST_F(KitScene, TheTopMostFreePieceIsTakenAndPlacedOnesStay) {
    kit::DragSet set;
    set.add(piece({300, 300}, 3));
    set.add(piece({310, 300}, 1));
    set.add(piece({320, 300}, 3));  // same z as the first, added later: on top
    EXPECT_EQ(set.pieceAt({310, 300}), 2);
    set.snap(2, {100, 100});
    EXPECT_TRUE(set.placed(2));
    EXPECT_EQ(set.node(2)->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(set.pieceAt({310, 300}), 0);
    EXPECT_EQ(set.pieceAt({100, 100}), kit::DragSet::kNone);  // a placed piece is not picked up
}

TEST_F(KitScene, SnapRadiusAndTheGlideHome) {
    EXPECT_TRUE(kit::within({0, 0}, {30, 40}, 50));    // exactly 50 apart
    EXPECT_FALSE(kit::within({0, 0}, {30, 40.1f}, 50));
    kit::DragSet set;
    engine::Sprite* a = piece({200, 300});
    set.add(a);
    ASSERT_TRUE(set.pickUp(0, {200, 300}, 5));
    set.dragTo(0, {600, 700});
    ASSERT_NE(set.glideHome(0, 0.5f), nullptr);
    EXPECT_EQ(set.held(), kit::DragSet::kNone);
    h->advance(0.25);
    EXPECT_GT(a->getPositionX(), 200.f);
    h->advance(0.3);
    EXPECT_EQ(a->getPosition(), (Vec2{200, 300}));
}

TEST_F(KitScene, BusyGuardIsReleasedWheneverItsActionEnds) {
    engine::Sprite* a = piece({200, 300});
    kit::BusyGuard guard;
    EXPECT_FALSE(guard.busy());
    bool sawBusyInsideLastCall = false;
    guard.run(a, engine::Sequence::create(engine::RotateBy::create(0.5f, 90),
                                          engine::CallFunc::create([&] { sawBusyInsideLastCall = guard.busy(); })));
    EXPECT_TRUE(guard.busy());
    h->advance(0.4);
    EXPECT_TRUE(guard.busy());
    h->advance(0.2);
    EXPECT_TRUE(sawBusyInsideLastCall);
    EXPECT_FALSE(guard.busy());  // finished

    guard.run(a, engine::RotateBy::create(5, 90));
    a->stopAllActions();
    EXPECT_FALSE(guard.busy());  // stopped

    guard.run(a, engine::RotateBy::create(5, 90));
    a->removeFromParent();
    h->frames(1);
    EXPECT_FALSE(guard.busy());  // its node left the tree
}

TEST_F(KitScene, TapToAnimateSoundFirstNoRestartWhileAnimating) {
    static constexpr kit::TapRow kRow{{"res/K_Alphabet/ALPHABETS-ANIMATIONS/B/B", 10},
                                      9, 0.1f, 2, "res/sounds/Alphabets/B-baker.mp3"};
    kit::TapAnimator animator;
    engine::Sprite* s = piece({384, 640}, 0, "res/K_Alphabet/ALPHABETS-ANIMATIONS/B/B0001.png");
    ASSERT_EQ(animator.add(s, kRow), 0);
    ASSERT_EQ(animator.animation(0)->getFrames().size(), 9u);  // 0009 left out
    const std::size_t before = h->playedSounds().size();

    kit::TapAnimator::Tap t = animator.tap({384, 640});
    EXPECT_EQ(t.index, 0);
    EXPECT_TRUE(t.started);
    ASSERT_EQ(h->playedSounds().size(), before + 1);
    EXPECT_EQ(h->playedSounds().back(), "res/sounds/Alphabets/B-baker.mp3");

    h->advance(1.0);  // one of its two passes of 0.9 s
    t = animator.tap({384, 640});
    EXPECT_EQ(t.index, 0);
    EXPECT_FALSE(t.started);                       // no restart, no queue, no sound
    EXPECT_EQ(h->playedSounds().size(), before + 1);

    h->advance(0.9);
    EXPECT_FALSE(animator.busy(0));
    EXPECT_TRUE(animator.tap({384, 640}).started);
    EXPECT_EQ(animator.tap({10, 10}).index, kit::TapAnimator::kNone);
}

} // namespace
