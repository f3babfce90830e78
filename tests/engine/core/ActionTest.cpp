// Actions on nodes in a running scene, stepped by the director's frame at 1/60 s:
// end states and durations, in-between values, composition, and what may happen from
// inside an action (the safety cases run under AddressSanitizer in the asan build).

#include "SceneGraphFixture.hpp"

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace engine;
using engine::testing::ProbeNode;
using engine::testing::sceneWith;

// Holds a running scene with one layer. Tests put nodes on the layer, start actions on them and
// step time by whole frames, so that durations can be checked as exact frame counts.
class ActionTest : public engine::testing::SceneGraphTest {
protected:
    void SetUp() override {
        SceneGraphTest::SetUp();
        auto l = Layer::create();
        layer = l.get();
        // From here the scene owns the layer, and the raw pointer in the fixture stays good only
        // until the scene is replaced.
        director().runWithScene(sceneWith(l));
    }

    // A node in the running scene, owned by the layer, in a known start state.
    Node* addNode(int* destroyed = nullptr) {
        auto n = make<ProbeNode>("probe", nullptr, destroyed);
        // None of these are the usual defaults, so an action that sets a value and one that adds
        // to it end differently: MoveBy (100, -50) must reach (110, -30), not (100, -50).
        n->setPosition(10, 20);
        n->setRotation(10);
        n->setScale(1.5f);
        n->setOpacity(100);
        n->setColor({200, 100, 50});
        Node* p = n.get();
        // After this function returns the layer holds the only lasting reference. Removing the
        // node therefore destroys it, unless an action under way still holds it, and the returned
        // pointer is then dead.
        layer->addChild(n);
        return p;
    }

    // Runs frames; `frame` is the number of the frame being run (1 for the first).
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so a callback that reads it during the step sees the number
            // of the frame it runs in.
            ++frame;
            director().mainLoop(1.0f / 60);
        }
    }

    // The frame in which the node's last action finishes (-1: not within `limit`).
    int framesUntilIdle(Node* node, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            // At least one frame is run before looking, so an instant action gives 1, not 0. The
            // count starts at this call and is separate from the fixture's running total. The node
            // must outlive the wait, as it is read after each frame.
            run(1);
            if (node->getNumberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    Layer* layer = nullptr;
    int frame = 0;
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- end states and durations -------------------------------------------------------------

TEST_F(ActionTest, EachActionEndsInItsStateInTheFrameItsDurationIsReached) {
    // Shared by two cases and not reset between them: CallFunc brings it to 1 and the repeated
    // instant adds 3, giving 4. Reordering those cases changes both expectations.
    int calls = 0;
    struct Case {
        const char* name;
        // A factory, not a finished action, so that each action is built just before it runs and
        // belongs to one node.
        std::function<RefPtr<Action>()> make;
        // Duration times 60, exactly: 1.2 s is 72 frames. Rounding errors in the summed steps must
        // not cost an extra frame.
        int frames;
        std::function<void(const Node&)> check;
    };
    // Start state of every node: position (10, 20), rotation 10, scale 1.5, opacity 100,
    // colour (200, 100, 50).
    const std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(1.0f, {100, -50}); }, 60,
         [](const Node& n) { expectNear(n.getPosition(), {110, -30}); }},
        {"MoveTo", [] { return MoveTo::create(0.5f, {300, 400}); }, 30,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300, 400)); }},
        {"RotateBy", [] { return RotateBy::create(2.0f, 450); }, 120,
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 460, 1e-3); }},
        {"RotateBy about the vertical axis", [] { return RotateBy::create(0.2f, Vec3{0, -90, 0}); }, 12,
         [](const Node& n) {
             EXPECT_NEAR(n.getRotation3D().y, -90, 1e-3);
             EXPECT_NEAR(n.getRotation3D().x, 0, 1e-6);
             // Turning about the vertical axis must leave the flat angle at its start value of 10.
             EXPECT_NEAR(n.getRotation(), 10, 1e-6);
         }},
        {"FlipBy twice: the turns add up and the node turns two-sided",
         [] { return Sequence::create(FlipBy::create(0.2f, 90), FlipBy::create(0.2f, 90)); }, 24,
         [](const Node& n) {
             EXPECT_NEAR(n.getRotation3D().y, 180, 1e-3);
             EXPECT_NEAR(n.getRotation(), 10, 1e-6);
             EXPECT_TRUE(n.isTwoSided());
         }},
        {"RotateTo lands on the angle", [] { return RotateTo::create(1.0f, 350); }, 60,
         [](const Node& n) { EXPECT_NEAR(std::remainder(n.getRotation() - 350.0f, 360.0f), 0, 1e-4); }},
        {"ScaleTo", [] { return ScaleTo::create(1.0f, 2.0f); }, 60,
         [](const Node& n) {
             // Compared exactly, since an absolute target has to be hit and not merely approached
             // by summed steps.
             EXPECT_EQ(n.getScaleX(), 2.0f);
             EXPECT_EQ(n.getScaleY(), 2.0f);
         }},
        {"ScaleTo x and y", [] { return ScaleTo::create(0.25f, 0.5f, 3.0f); }, 15,
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 0.5f);
             EXPECT_EQ(n.getScaleY(), 3.0f);
         }},
        {"ScaleBy multiplies the start scale", [] { return ScaleBy::create(1.0f, 2.0f); }, 60,
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 3.0f); }},
        {"FadeIn", [] { return FadeIn::create(0.1f); }, 6, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(1.0f); }, 60, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 128); }, 30,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
        {"TintTo", [] { return TintTo::create(1.0f, 10, 20, 30); }, 60,
         [](const Node& n) { EXPECT_EQ(n.getColor(), (Color3B{10, 20, 30})); }},
        {"DelayTime", [] { return DelayTime::create(1.2f); }, 72,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20)); }},
        {"Sequence: each part starts where the last one left the node",
         [] { return Sequence::create(MoveBy::create(1.0f, {100, 0}), MoveTo::create(0.5f, {0, 0})); }, 90,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 0)); }},
        {"Spawn lasts as long as its longest part",
         [] { return Spawn::create(MoveBy::create(1.0f, {60, 0}), FadeOut::create(0.5f)); }, 60,
         [](const Node& n) {
             // The move ends at 10 + 60 = 70 after 60 frames, although the fade was finished at
             // frame 30 and had to hold its value from there on.
             expectNear(n.getPosition(), {70, 20});
             EXPECT_EQ(n.getOpacity(), 0);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3); }, 90,
         [](const Node& n) { expectNear(n.getPosition(), {40, 20}); }},
        {"EaseIn keeps the duration and the end", [] { return EaseIn::create(MoveBy::create(1.0f, {100, 0}), 2.5f); },
         60, [](const Node& n) { expectNear(n.getPosition(), {110, 20}); }},
        {"EaseSineInOut of a rotation and its reverse",
         [] {
             // The same turn serves forwards and, through reverseOf, backwards: 3 s each way, so 6
             // s or 360 frames, with the easing laid over the pair as a whole.
             auto turn = RotateBy::create(3.0f, -45);
             return EaseSineInOut::create(Sequence::create(turn, reverseOf(turn)));
         },
         360, [](const Node& n) { EXPECT_NEAR(n.getRotation(), 10, 1e-3); }},
        {"CallFunc", [&] { return CallFunc::create([&] { ++calls; }); }, 1,
         [&](const Node&) { EXPECT_EQ(calls, 1); }},
        {"Repeat of an instant runs it every time in one step",
         [&] { return Repeat::create(CallFunc::create([&] { ++calls; }), 3); }, 1,
         [&](const Node&) { EXPECT_EQ(calls, 4); }},
        {"Place and Hide", [] { return Sequence::create(Place::create({5, 6}), Hide::create()); }, 1,
         [](const Node& n) {
             // Both instants run in the single expected frame: a sequence does not spend a frame
             // on a part without duration.
             EXPECT_EQ(n.getPosition(), Vec2(5, 6));
             EXPECT_FALSE(n.isVisible());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make());
        // Composites count as one action, however many parts they hold, so this is 1 for Sequence
        // and Spawn too.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // Also covers the failing case: an action that does not end gives -1 and matches no
        // expected count.
        EXPECT_EQ(framesUntilIdle(node), c.frames);
        c.check(*node);
    }
}

TEST_F(ActionTest, InBetweenValuesFollowTheCurves) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        int frames;
        std::function<float(const Node&)> read;
        double expected;
    };
    // Subtracts the start position, so the expected values read as distance covered out of 100.
    auto x = [](const Node& n) { return n.getPosition().x - 10; };
    auto by100 = [] { return MoveBy::create(1.0f, {100, 0}); };
    // Expected values come from putting t = frames / 60 into the curve. For EaseInOut at frame 15,
    // t is 0.25 and 0.5 * (2 * 0.25)^2 = 0.125, so 12.5 of 100; frame 45 mirrors it at 87.5.
    // RotateTo goes from 10 to 350 by way of -20 degrees, so it passes 0 halfway.
    const std::vector<Case> cases = {
        {"MoveBy halfway", by100, 30, x, 50},
        {"EaseIn t^rate", [&] { return EaseIn::create(by100(), 2.0f); }, 30, x, 25},
        {"EaseIn rate 1 is even", [&] { return EaseIn::create(by100(), 1.0f); }, 15, x, 25},
        {"EaseOut t^(1/rate)", [&] { return EaseOut::create(by100(), 2.0f); }, 30, x, 100 * std::sqrt(0.5)},
        {"EaseInOut first half", [&] { return EaseInOut::create(by100(), 2.0f); }, 15, x, 100 * 0.5 * 0.25},
        {"EaseInOut second half", [&] { return EaseInOut::create(by100(), 2.0f); }, 45, x, 100 * (1 - 0.5 * 0.25)},
        {"EaseSineIn", [&] { return EaseSineIn::create(by100()); }, 30, x, 100 * (1 - std::cos(pi / 4))},
        {"EaseSineOut", [&] { return EaseSineOut::create(by100()); }, 30, x, 100 * std::sin(pi / 4)},
        {"EaseSineInOut", [&] { return EaseSineInOut::create(by100()); }, 15, x, 100 * -0.5 * (std::cos(pi / 4) - 1)},
        {"EaseOut of a Spawn eases every part",
         [] { return EaseOut::create(Spawn::create(MoveBy::create(1.0f, {100, 0}), ScaleTo::create(1.0f, 2.5f)), 2.0f); },
         30, [](const Node& n) { return n.getScaleX(); }, 1.5 + 1.0 * std::sqrt(0.5)},
        {"RotateTo turns the shorter way", [] { return RotateTo::create(1.0f, 350); }, 30,
         [](const Node& n) { return n.getRotation(); }, 0},
        {"FadeTo", [] { return FadeTo::create(1.0f, 0); }, 30, [](const Node& n) { return float(n.getOpacity()); },
         50},
        {"FlipBy halfway", [] { return FlipBy::create(0.4f, -90); }, 12, [](const Node& n) { return n.getRotation3D().y; },
         -45},
        {"RotateBy in 3D leaves the 2D angle", [] { return RotateBy::create(1.0f, Vec3{0, 90, 0}); }, 30,
         [](const Node& n) { return n.getRotation3D().y; }, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make());
        run(c.frames);
        EXPECT_NEAR(c.read(*node), c.expected, 1e-2);
        // The action is only part of the way through; removing the node stops it before the next
        // case.
        node->removeFromParent();
    }
}

// --- timing of composites ------------------------------------------------------------------

TEST_F(ActionTest, InstantPartsOfASequenceRunInTheFrameThatReachesThem) {
    Node* node = addNode();
    std::vector<std::pair<char, int>> calls;
    // The letter is copied into the callback because the parameter is gone by the time it runs;
    // the list and the fixture's frame counter outlive the run and are used in place.
    auto mark = [&](char c) { return CallFunc::create([&calls, this, c] { calls.emplace_back(c, frame); }); };
    node->runAction(Sequence::create({mark('a'), DelayTime::create(1.2f), mark('b'), DelayTime::create(0.5f),
                                      mark('c'), mark('d')}));
    // Runs well beyond the last part at frame 102, so a callback that fired twice would show up in
    // the list.
    run(200);
    // 1.2 s is 72 frames and 0.5 s another 30, hence 72 and 102. The first mark runs in frame 1,
    // as actions are not stepped at the moment they are started, and the last two share a frame.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 72}, {'c', 102}, {'d', 102}}));
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeSoRoundsDoNotDrift) {
    // A 0.07 s round is 4.2 frames: round k ends in the first frame at or past 0.07 k s.
    // Restarting each round at a frame boundary would drift to one round per 5 frames.
    Node* node = addNode();
    std::vector<int> ends;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.07f), CallFunc::create([&] { ends.push_back(frame); }))));
    run(3000);
    std::vector<int> expected;
    for (int k = 1;; ++k) {
        // Round 1 ends at 4.2 and so in frame 5, round 2 at 8.4 in frame 9, round 5 at exactly 21.
        // The small subtraction keeps rounding noise from pushing such whole results up to 22;
        // since 4.2 k moves in steps of 0.2, it cannot pull another round a frame too early.
        int f = static_cast<int>(std::ceil(4.2 * k - 0.006));
        if (f > 3000) break;
        expected.push_back(f);
    }
    // Within 3000 frames this makes 714 rounds, the last in frame 2999. Losing the leftover at
    // each round would leave 600.
    EXPECT_EQ(ends, expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ForeverBackAndForthReturnsToItsStartEveryRound) {
    Node* node = addNode();
    auto there = MoveBy::create(0.5f, {100, 0});
    node->runAction(RepeatForever::create(Sequence::create(there, reverseOf(there))));
    run(15);
    // 15 of the 30 frames out: half of 100 on top of the start at 10.
    expectNear(node->getPosition(), {60, 20});
    // Reaches frame 600, the end of the tenth round of 60 frames. Any error left by a round would
    // have added up ten times by now.
    run(600 - 15);
    expectNear(node->getPosition(), {10, 20});
    run(30);
    // Frame 630 is the turning point of round eleven, which shows that the motion goes on at full
    // width after the return.
    expectNear(node->getPosition(), {110, 20});
}

TEST_F(ActionTest, SpawnPartsEndAtTheirOwnDurations) {
    Node* node = addNode();
    node->runAction(Spawn::create({MoveBy::create(1.0f, {60, 0}), FadeOut::create(0.5f), RotateBy::create(0.25f, 90)}));
    run(15);
    // The turn lasts 0.25 s, so it is complete here at 10 + 90, while the other two parts are
    // still under way.
    EXPECT_NEAR(node->getRotation(), 100, 1e-3);
    // Halfway from 100 to 0. Opacity is a whole number, so the tolerance is one step.
    EXPECT_NEAR(node->getOpacity(), 50, 1);
    run(15);
    EXPECT_EQ(node->getOpacity(), 0);
    expectNear(node->getPosition(), {40, 20});
    // The spawn stays in the list as one action until its longest part ends, even with two of its
    // three parts finished.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, AnActionFollowedByItsReverseComesBackToTheStart) {
    struct Case {
        const char* name;
        std::function<RefPtr<FiniteTimeAction>()> make;
    };
    const std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(0.5f, {30, -70}); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -45); }},
        {"RotateBy 3D", [] { return RotateBy::create(0.5f, Vec3{0, -90, 0}); }},
        {"FlipBy", [] { return FlipBy::create(0.2f, 90); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 4.0f, 0.5f); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(0.25f, 30)); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, {30, 0}), ScaleBy::create(0.25f, 2.0f)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.2f, {0, 15}), 3); }},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(0.5f, {30, 0}), 3.0f); }},
        {"EaseSineIn", [] { return EaseSineIn::create(RotateBy::create(0.5f, 30)); }},
        {"DelayTime", [] { return DelayTime::create(0.5f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // Built once and used twice, since reverseOf needs the same action that runs forwards.
        auto action = c.make();
        node->runAction(Sequence::create(action, reverseOf(action)));
        run(1);
        EXPECT_LT(framesUntilIdle(node), 200);
        // Every property is checked for every case, so an action that disturbs something it should
        // not touch is caught as well as one that comes back to the wrong place.
        expectNear(node->getPosition(), {10, 20});
        EXPECT_NEAR(node->getRotation(), 10, 1e-3);
        EXPECT_NEAR(node->getRotation3D().y, 0, 1e-3);
        EXPECT_NEAR(node->getScaleX(), 1.5, 1e-4);
        EXPECT_NEAR(node->getScaleY(), 1.5, 1e-4);
    }
    Node* node = addNode();
    // Reversing a fade-in gives a fade-out, which ends at 0 and not at the starting opacity of
    // 100. Show has no way back to an earlier state either; its reverse simply hides the node.
    node->runAction(Sequence::create(FadeIn::create(0.1f), reverseOf(FadeIn::create(0.1f)), reverseOf(Show::create())));
    framesUntilIdle(node);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, SeveralActionsOnOneNodeRunTogetherAndMovesAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    node->runAction(RotateBy::create(1.0f, 90));
    node->runAction(FadeOut::create(0.5f));
    // The game moves the node too, one unit a frame: the moves keep that.
    node->schedule([node](float) { node->setPositionX(node->getPositionX() + 1); }, "drift");
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    run(30);
    // The second move and the fade last 0.5 s and are gone after 30 frames; the first move and the
    // rotation remain.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    run(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The first move gives 100 and the drift one unit in each of 60 frames, so x is 170; the
    // second move takes y from 20 to 70. An action that wrote positions computed from its start
    // would wipe out the drift.
    expectNear(node->getPosition(), {10 + 100 + 60, 70});
    EXPECT_NEAR(node->getRotation(), 100, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
}

// A toddler taps a wrong outline twice: the second wiggle starts while the first is under
// way. Relative actions add their own change step by step, so overlapping ones sum and
// each wiggle leaves the node where it found it.
TEST_F(ActionTest, OverlappingRelativeActionsAddUpAndWigglesEndWhereTheyBegan) {
    struct State {
        Vec2 position;
        float rotation;
        Vec3 rotation3D;
        float scaleX, scaleY;
    };
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> first, second;
        int secondAfterFrames;
        // Counted from the start of the first action, not the second. Zero means there is no state
        // to check on the way, and the mid state is then left empty.
        int midFrame;  // a frame where both run
        State mid, end;
    };
    // Turns by a, -2a and a add up to zero over 0.4 s. With a second start after 7 frames, the
    // first wiggle is already in its middle part, away from its starting angle. The angle is
    // copied because the returned factory runs after this call has ended.
    auto wiggle = [](float a) {
        return [a] {
            return Sequence::create(RotateBy::create(0.1f, a), RotateBy::create(0.2f, -2 * a), RotateBy::create(0.1f, a));
        };
    };
    // The third component is the flat angle, so a node at rest shows its start rotation of 10 here
    // as well.
    const Vec3 flat{0, 0, 10};
    // At the mid frame of 60 the first action is complete and the second, started at 30, is half
    // done. Two turns give 10 + 30 + 15 = 55. For two scales the x factor is 2 from the first and
    // 1 + (3 - 1) / 2 = 2 from the second, so 1.5 * 2 * 2 = 6, ending at 1.5 * 2 * 3 = 9;
    // overlapping scales multiply where moves and turns add.
    const std::vector<Case> cases = {
        {"two wiggles", wiggle(5), wiggle(5), 7, 0, {}, {{10, 20}, 10, flat, 1.5f, 1.5f}},
        {"a wiggle on a wiggle", wiggle(5), wiggle(8), 3, 0, {}, {{10, 20}, 10, flat, 1.5f, 1.5f}},
        {"two turns", [] { return RotateBy::create(1.0f, 30); }, [] { return RotateBy::create(1.0f, 30); }, 30, 60,
         {{10, 20}, 55, {0, 0, 55}, 1.5f, 1.5f}, {{10, 20}, 70, {0, 0, 70}, 1.5f, 1.5f}},
        {"two flips", [] { return RotateBy::create(1.0f, Vec3{0, 90, 0}); },
         [] { return RotateBy::create(1.0f, Vec3{0, -60, 0}); }, 30, 60, {{10, 20}, 10, {0, 60, 10}, 1.5f, 1.5f},
         {{10, 20}, 10, {0, 30, 10}, 1.5f, 1.5f}},
        {"two moves", [] { return MoveBy::create(1.0f, {60, 0}); }, [] { return MoveBy::create(1.0f, {30, -40}); }, 30,
         60, {{10 + 60 + 15, 0}, 10, flat, 1.5f, 1.5f}, {{100, -20}, 10, flat, 1.5f, 1.5f}},
        {"two shakes",
         [] { return Sequence::create(MoveBy::create(0.1f, {8, 0}), MoveBy::create(0.1f, {-8, 0})); },
         [] { return Sequence::create(MoveBy::create(0.1f, {8, 0}), MoveBy::create(0.1f, {-8, 0})); }, 4, 0, {},
         {{10, 20}, 10, flat, 1.5f, 1.5f}},
        {"two scales", [] { return ScaleBy::create(1.0f, 2.0f); }, [] { return ScaleBy::create(1.0f, 3.0f, 0.5f); }, 30,
         60, {{10, 20}, 10, flat, 1.5f * 2 * 2, 1.5f * 2 * 0.75f}, {{10, 20}, 10, flat, 9, 1.5f}},
        {"two pulses",
         [] { return Sequence::create(ScaleBy::create(0.2f, 1.25f), ScaleBy::create(0.2f, 0.8f)); },
         [] { return Sequence::create(ScaleBy::create(0.2f, 1.25f), ScaleBy::create(0.2f, 0.8f)); }, 5, 0, {},
         {{10, 20}, 10, flat, 1.5f, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.first());
        run(c.secondAfterFrames);
        node->runAction(c.second());
        auto expectState = [node](const State& s) {
            expectNear(node->getPosition(), s.position);
            EXPECT_NEAR(node->getRotation(), s.rotation, 1e-3);
            EXPECT_NEAR(node->getRotation3D().x, s.rotation3D.x, 1e-3);
            EXPECT_NEAR(node->getRotation3D().y, s.rotation3D.y, 1e-3);
            EXPECT_NEAR(node->getScaleX(), s.scaleX, 1e-4);
            EXPECT_NEAR(node->getScaleY(), s.scaleY, 1e-4);
        };
        if (c.midFrame > 0) {
            // Some frames have already run before the second action started, so only the rest is
            // needed to reach the mid frame.
            run(c.midFrame - c.secondAfterFrames);
            expectState(c.mid);
        }
        // The exact count is not the point here; being positive rules out the -1 of an action that
        // never ends.
        EXPECT_GT(framesUntilIdle(node), 0);
        expectState(c.end);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, ACloneRunsOnItsOwnWithTheSameTag) {
    Node* a = addNode();
    Node* b = addNode();
    auto original = Sequence::create(MoveBy::create(0.5f, {20, 0}), RotateBy::create(0.5f, 30));
    // Set before cloning, because the clone takes over the tag it finds at that moment.
    original->setTag(7);
    a->runAction(original);
    run(30);
    // The original is halfway through by now. The clone must start at the beginning, not at the
    // original's progress, and work on its own node.
    b->runAction(original->clone());
    ASSERT_NE(b->getActionByTag(7), nullptr);
    EXPECT_NE(b->getActionByTag(7), a->getActionByTag(7));
    run(30);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    // After 30 frames the clone has done only its move, 10 + 20, while the original has played
    // both parts and left its node's list.
    expectNear(b->getPosition(), {30, 20});
    run(30);
    EXPECT_NEAR(b->getRotation(), 40, 1e-3);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* node = addNode();
    auto move = MoveBy::create(1.0f, {60, 0});
    move->setTag(3);
    Action* running = node->runAction(move);
    // runAction returns the very action it was given, so the pointer can be used to stop it later.
    EXPECT_EQ(running, move.get());
    auto spin = RotateBy::create(1.0f, 90);
    spin->setTag(4);
    node->runAction(spin);
    EXPECT_EQ(node->getActionByTag(3), move.get());
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    run(30);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    // A stopped action must forget its node, because the caller may keep the action longer than
    // the node lives.
    EXPECT_EQ(move->getTarget(), nullptr);
    node->stopAction(spin.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    run(30);
    // Both were stopped after 30 of 60 frames: the move at 10 + 30 and the turn at 10 + 45. The 30
    // frames since then must not have changed either.
    expectNear(node->getPosition(), {40, 20});
    EXPECT_NEAR(node->getRotation(), 55, 1e-3);
    // A stopped action can be run again, from the node's state at that moment.
    node->runAction(move);
    // The full 60 frames again, not the 30 that were left when it was stopped, and the distance
    // counts from 40, which gives 100.
    EXPECT_EQ(framesUntilIdle(node), 60);
    expectNear(node->getPosition(), {100, 20});
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsNotRunning) {
    // Made directly and not through addNode, so it sits at the origin and in no scene. This
    // reference also keeps it alive while it is off the layer.
    auto owned = make<ProbeNode>("outside");
    Node* node = owned.get();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    run(30);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    layer->addChild(owned);
    run(30);
    // Only the 30 frames in the scene count. Had the earlier 30 been saved up, the move would
    // already be complete at 60.
    expectNear(node->getPosition(), {30, 0});
    // Taken out without cleanup the action pauses, and goes on when the node is back.
    node->removeFromParentAndCleanup(false);
    run(100);
    expectNear(node->getPosition(), {30, 0});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    layer->addChild(owned);
    // 30 of 60 frames were done before the removal, so just the other 30 remain, however long the
    // node was away.
    EXPECT_EQ(framesUntilIdle(node), 30);
    expectNear(node->getPosition(), {60, 0});
}

// --- lifetime and safety -------------------------------------------------------------------

TEST_F(ActionTest, ARunningActionKeepsItsNodeAliveAndLetsGoWhenDone) {
    int destroyed = 0;
    auto owned = make<ProbeNode>("alone", nullptr, &destroyed);
    layer->addChild(owned);
    owned->runAction(DelayTime::create(0.5f));
    owned->removeFromParentAndCleanup(false);  // the action is paused, not stopped
    // Drops the last reference outside the action system, so from here only the paused action
    // keeps the node alive.
    owned.reset();
    run(60);
    EXPECT_EQ(destroyed, 0);
    // Letting go of the action releases its hold on the node, which is destroyed within this call
    // and not at some later frame.
    director().getActionManager()->removeAllActions();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionTest, ARemovedNodeIsNeverTouchedAgainEvenIfItsActionLivesOn) {
    int destroyed = 0;
    Node* node = addNode(&destroyed);
    // The test keeps its own reference, so the sequence outlives the node and any pointer it still
    // had would lead to freed memory.
    auto kept = Sequence::create(MoveBy::create(1.0f, {100, 0}), CallFunc::create([] { FAIL() << "ran after removal"; }));
    node->runAction(kept);
    run(30);
    node->removeFromParent();
    // Removal with cleanup stops the actions first. That releases their hold, so the node goes at
    // once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getTarget(), nullptr);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
    // The callback was due 30 frames from here; running 60 gives a sequence that was not really
    // stopped the time to reach it.
    run(60);
}

TEST_F(ActionTest, ACallFuncMayStopEveryActionOfItsOwnNode) {
    Node* node = addNode();
    int after = 0;
    node->runAction(RotateBy::create(1.0f, 90));
    // Started between the other two on purpose: the actions of a node are stepped in the order
    // they were started, so the stop hits one action that has had its step this frame and one that
    // has not.
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([node] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; }), MoveBy::create(1.0f, {100, 0})));
    node->runAction(FadeOut::create(1.0f));
    // 0.25 s is 15 frames, so the stop comes in the last of these.
    run(15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    run(60);
    // The sequence must check that it was stopped before going on to its next part; otherwise this
    // call would still run in the same step.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    // The rotation stepped in frame 15 before the sequence stopped everything; the fade,
    // after it in the list, did not: it stays where 14 frames took it (100 * 46/60, not
    // the 75 a 15th step would give).
    EXPECT_NEAR(node->getRotation(), 32.5, 1e-3);
    EXPECT_EQ(node->getOpacity(), 77);
}

TEST_F(ActionTest, ANodeMayRemoveItselfFromInsideItsAction) {
    struct Case {
        const char* name;
        // The factory knows nothing of the node under test. The first case therefore returns null,
        // and the loop builds a CallFunc that captures the node; the other two get the node from
        // the action system.
        std::function<RefPtr<FiniteTimeAction>(int* after)> last;
    };
    const std::vector<Case> cases = {
        {"CallFunc", [](int*) { return RefPtr<FiniteTimeAction>(); }},
        {"CallFuncN",
         [](int* after) {
             return CallFuncN::create([after](Node* n) {
                 n->removeFromParent();
                 // Still alive until its action returns, though nothing owns it now.
                 n->setVisible(false);
                 ++*after;
             });
         }},
        {"RemoveSelf", [](int*) { return RemoveSelf::create(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0, after = 0;
        Node* node = addNode(&destroyed);
        RefPtr<FiniteTimeAction> removal = c.last(&after);
        if (!removal) {
            removal = CallFunc::create([node, &after] {
                node->removeFromParent();
                node->setPosition(1, 1);
                ++after;
            });
        }
        // One action before and one after the removing sequence, so the node's list is emptied
        // while it is being stepped, with entries on both sides.
        node->runAction(RotateBy::create(2.0f, 90));
        // Adds 100 if anything after the removal still runs, which stays distinct from the 1 that
        // the removal itself adds.
        node->runAction(Sequence::create(DelayTime::create(0.5f), removal, CallFunc::create([&] { after += 100; })));
        node->runAction(MoveBy::create(2.0f, {100, 0}));
        // The delay of 0.5 s ends in frame 30. Stopping at 29 shows that the node is destroyed in
        // that very frame, neither sooner nor later.
        run(29);
        EXPECT_EQ(destroyed, 0);
        run(1);
        EXPECT_EQ(destroyed, 1);
        // RemoveSelf has no callback to count with, so 0 is right for it; the other two add 1
        // before they return, which proves they ran on past the removal.
        EXPECT_EQ(after, c.name == std::string("RemoveSelf") ? 0 : 1);
        EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
        run(30);
    }
}

TEST_F(ActionTest, AnActionMayRemoveAnotherNodeAndItsActionsStopAtOnce) {
    // Nodes are stepped in the order they got their first action. In frame 6 the first
    // node removes the second: visited before the remover, the second has had its step of
    // that frame; visited after it, it never runs that frame. Either way never again.
    struct Case {
        const char* name;
        bool removedNodeStartsFirst;
        int stepsBy6;
    };
    const Case cases[] = {{"removed node visited first", true, 6}, {"removed node visited after", false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0, secondSteps = 0;
        Node* first = addNode();
        Node* second = addNode(&destroyed);
        // A delay of zero followed by a call makes one round per frame, so the counter equals the
        // number of frames in which the node was stepped.
        auto counting = [&] {
            second->runAction(
                RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++secondSteps; }))));
        };
        if (c.removedNodeStartsFirst) counting();
        // 0.1 s is 6 frames, so the removal comes in the last frame of the run below. The pointer
        // is used once, while the node is still there.
        first->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([second] { second->removeFromParent(); })));
        if (!c.removedNodeStartsFirst) counting();
        run(6);
        EXPECT_EQ(secondSteps, c.stepsBy6);
        EXPECT_EQ(destroyed, 1);
        run(10);
        // Ten more frames add nothing, whichever of the two was visited first.
        EXPECT_EQ(secondSteps, c.stepsBy6);
        first->removeFromParent();
    }
}

TEST_F(ActionTest, ActionsStartedFromInsideAnActionFirstAdvanceInTheNextFrame) {
    Node* node = addNode();
    Node* other = addNode();
    // Together the three cover the cases that differ while stepping: the node being stepped itself
    // and two nodes that get their first action during the frame.
    Node* later = addNode();  // visited after the node whose CallFunc starts its action
    std::vector<Vec2> seen;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
        node->runAction(MoveBy::create(0.5f, {30, 0}));
        other->runAction(MoveBy::create(0.5f, {30, 0}));
        later->runAction(MoveBy::create(0.5f, {30, 0}));
    })));
    run(30);
    // The frame that starts the moves must not step them too. A step here would give some nodes a
    // head start that depends on visiting order.
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(other->getPosition(), Vec2(10, 20));
    EXPECT_EQ(later->getPosition(), Vec2(10, 20));
    // A full 0.5 s from the next frame on, which also lets the moves on the other two nodes finish
    // in the same frame.
    EXPECT_EQ(framesUntilIdle(later), 30);
    expectNear(node->getPosition(), {40, 20});
    expectNear(other->getPosition(), {40, 20});
    expectNear(later->getPosition(), {40, 20});
}

TEST_F(ActionTest, ASequenceMayRestartItselfFromItsOwnCallFunc) {
    Node* node = addNode();
    int rounds = 0;
    RefPtr<Sequence> again;
    // The callback needs the sequence, which does not exist until create returns, so it reads this
    // pointer later, through a reference, once it has been set. The reference kept in again holds
    // the sequence alive while it is stopped.
    Sequence* self = nullptr;
    again = Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] {
                                 if (++rounds < 3) {
                                     // Stopping comes first, since the same object is about to be
                                     // started again and can have only one run at a time.
                                     node->stopAction(self);
                                     node->runAction(RefPtr<Action>(self));
                                 }
                             }),
                             CallFunc::create([&] { rounds += 100; }));
    self = again.get();
    node->runAction(again);
    // Three rounds of 0.25 s, 15 frames each. A restart neither loses a frame nor saves one.
    EXPECT_EQ(framesUntilIdle(node), 45);
    // Rounds 1 and 2 restarted before their last part; round 3 played through.
    EXPECT_EQ(rounds, 103);
    // Each round moves 10 from wherever the node is, so three rounds take it from 10 to 40.
    expectNear(node->getPosition(), {40, 20});
}

TEST_F(ActionTest, AReplacedSceneLetsGoOfNodesWithRunningActions) {
    int destroyed = 0;
    Node* node = addNode(&destroyed);
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    node->runAction(Sequence::create(DelayTime::create(5), CallFunc::create([] { FAIL() << "ran in a dead scene"; })));
    // Destroys the old scene together with the fixture's layer, so neither the layer pointer nor
    // the node may be used after the next frame.
    director().replaceScene(sceneWith(Layer::create()));
    run(1);
    // The endless rotation holds its node too, so leaving the scene has to stop the actions or the
    // node would stay alive for good.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
    // 400 frames are about 6.7 s, beyond the 5 s delay, so a surviving callback would have fired.
    run(400);
}

// A call on the game layer that closes a popup the child may already have closed: the
// call reaches the popup through a raw pointer, so without the guard skipping it this
// reads freed memory (AddressSanitizer stops the asan build here).
TEST_F(ActionTest, AGuardedCallIsSkippedWhenWhatItGuardsIsGone) {
    struct Case {
        const char* name;
        bool removeA, removeB;
        int calls;
    };
    const std::vector<Case> cases = {
        {"both there", false, false, 1},
        {"first gone", true, false, 0},
        {"second gone", false, true, 0},
        {"both gone", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0, calls = 0;
        Node* popup = addNode(&destroyed);
        Node* badge = addNode(&destroyed);
        // Copies bare pointers, which do not keep the nodes alive. The same two nodes must be
        // named as guards below, since only the guard stands between this call and a destroyed
        // node.
        auto close = [popup, badge, &calls] {
            popup->removeFromParent();
            badge->setVisible(false);
            ++calls;
        };
        // Runs on the layer, not on the popup, so the action survives when either node is removed
        // and the guard really is put to the test.
        layer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create({popup, badge}, close)));
        // The call is due at frame 30; the removals at frame 10 come well before it.
        run(10);
        if (c.removeA) popup->removeFromParent();
        if (c.removeB) badge->removeFromParent();
        EXPECT_EQ(destroyed, int(c.removeA) + int(c.removeB));
        run(30);
        // One missing node is enough to skip the call, even though the other is still there.
        EXPECT_EQ(calls, c.calls);
        // Brings each case to an empty layer. The badge is only hidden by the call, so it is
        // removed here if still present; the popup needs it only when the call was skipped.
        if (!c.removeB) badge->removeFromParent();
        if (!c.removeA && c.calls == 0) popup->removeFromParent();
        EXPECT_EQ(destroyed, 2);
    }
}

TEST_F(ActionTest, AGuardedCallHandsOverItsObjectAndHoldsItWhileItRuns) {
    int destroyed = 0;
    // Does not own the node, so the guard must not be what keeps the card alive between frames.
    WeakRef<Node> card = addNode(&destroyed);
    std::vector<std::string> seen;
    auto turn = [&](Node& n) {
        n.removeFromParent();
        // Still alive until the call returns, though the layer let it go.
        seen.push_back(n.getName() + (destroyed == 0 ? ":alive" : ":freed"));
    };
    auto call = CallFunc::create(card, turn);
    // Runs a clone, which has to carry the guard along; the original stays unused for the second
    // try below.
    layer->runAction(Sequence::create(DelayTime::create(0.25f), cloneOf(call)));
    run(15);
    EXPECT_EQ(seen, (std::vector<std::string>{"probe:alive"}));
    // The hold lasts just as long as the call: with the layer's reference already gone, the card
    // is destroyed as soon as the call returns.
    EXPECT_EQ(destroyed, 1);
    // The same call again finds the card gone; so does a CallFuncN guarded by it.
    layer->runAction(call);
    layer->runAction(CallFuncN::create({card}, [&](Node*) { seen.push_back("N"); }));
    run(2);
    // Neither the original call nor the guarded CallFuncN has added an entry.
    EXPECT_EQ(seen.size(), 1u);
    // A guard that is there lets the CallFuncN through, with its target.
    Node* other = addNode();
    // The callback receives the node that runs the action, here the layer, and not the guard.
    layer->runAction(CallFuncN::create({other}, [&](Node* target) { seen.push_back(target == layer ? "N:layer" : "?"); }));
    run(1);
    EXPECT_EQ(seen.back(), "N:layer");
}

} // namespace
