// The construction site through the headless harness: the twelve targets in the order a
// touch tests them, each one's frames, passes and sound, a busy target blocking the ones
// under it, the three boards on their own, and the construction bursts on empty ground.

#include "engine/Animation.hpp"
#include "engine/SpriteFrame.hpp"
#include "games/play/ConstructionScene.hpp"
#include "harness/Harness.hpp"
#include "PlayTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using play_test::since;

// One row per target. A row's position in the table is also the index passed to sprite(i) and
// animation(i), so it ties the expected values to the scene's own list.
struct Target {
    const char* name;
    const char* lastFrame;  // the picture it keeps when its animation is over
    std::size_t frames;
    // Compared with the animation's getLoops() and multiplied by the frame count to get the
    // running time, so a wrong value fails both the loop check and the timing checks.
    unsigned passes;
    const char* sound;
};

// The order is part of the test. Later tests use bare indices into the same list: 5 and 6 for the
// two stop signs, 9 to 11 for the boards. A row inserted or moved here means changing those
// numbers too.
const Target kTargets[] = {
    {"big_drill", "res/CONSTRUCTION/BIG-DRILL/big_drill0009.png", 9, 2, "res/sounds/Update/Construction/Sec2_bigdrill.mp3"},
    {"CRANE", "res/CONSTRUCTION/CRANE/CRANE0010.png", 10, 2, "res/sounds/Update/Construction/Sec2_crane.mp3"},
    {"digging", "res/CONSTRUCTION/DIGGING/digging0012.png", 12, 2, "res/sounds/Update/Construction/Sec2_digging.mp3"},
    {"painting", "res/CONSTRUCTION/PAINTING/painting0018.png", 18, 2, "res/sounds/Update/Construction/paintbrush1.mp3"},
    {"small_drill", "res/CONSTRUCTION/SMALL-DRILL/small_drill0007.png", 7, 2, "res/sounds/Update/Construction/Sec2_smalldrill.mp3"},
    {"stop1", "res/CONSTRUCTION/STOP/stop0018.png", 18, 1, "res/sounds/Update/Construction/Sec2_stop.mp3"},
    {"stop2", "res/CONSTRUCTION/STOP/stop0018.png", 18, 1, "res/sounds/Update/Construction/Sec2_stop.mp3"},
    {"truck", "res/CONSTRUCTION/TRUCK/truck0010.png", 10, 2, "res/sounds/Update/Construction/truck.mp3"},
    {"with_cart", "res/CONSTRUCTION/WITH-CART/with_cart0013.png", 13, 2, "res/sounds/Update/Construction/Sec2_cart.mp3"},
    {"construction_board1", "res/CONSTRUCTION/construction_board/construction_board0010.png", 10, 2, "res/sounds/Update/Construction/Sec2_board.mp3"},
    {"construction_board2", "res/CONSTRUCTION/construction_board/construction_board0010.png", 10, 2, "res/sounds/Update/Construction/Sec2_board.mp3"},
    {"construction_board3", "res/CONSTRUCTION/construction_board/construction_board0010.png", 10, 2, "res/sounds/Update/Construction/Sec2_board.mp3"},
};

const play_test::OwnFeedback kFeedback{
    30,
    {"res/Particles/CONSTRUCTION/bigdrill/1.png", "res/Particles/CONSTRUCTION/board/1.png",
     "res/Particles/CONSTRUCTION/crane/1.png", "res/Particles/CONSTRUCTION/DIGGING/1.png",
     "res/Particles/CONSTRUCTION/painting/1.png", "res/Particles/CONSTRUCTION/stop/1.png",
     "res/Particles/CONSTRUCTION/truck/1.png", "res/Particles/CONSTRUCTION/WITH-CART/1.png",
     "res/Particles/CONSTRUCTION/WITH-CART/2.png"}};

// Looks the layer up afresh on each call, so target(i) follows the scene of the current harness;
// sprites kept from an earlier harness would not.
ConstructionScene* game() { return play_test::runningLayer<ConstructionScene>(); }
engine::Sprite* target(int i) { return game()->targets().sprite(i); }
// Counts any action on the sprite, so it means "animating" only as long as a resting target runs
// none, which the creation test checks for all twelve.
bool running(int i) { return target(i)->getNumberOfRunningActions() > 0; }

// Keeps the log's order and its repeats, so comparing the result with a one-element list also
// proves that nothing else was played.
std::vector<std::string> playedSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from, "play")) out.push_back(e.value("path", ""));
    return out;
}

// A bounding box is expressed in the parent's space, so the world point is converted through the
// parent first. The node must have a parent.
bool inBox(const engine::Node* n, engine::Vec2 world) {
    return n->getBoundingBox().containsPoint(n->getParent()->convertToNodeSpace(world));
}

// A world point inside the first target's box and the second's, if they meet.
std::optional<engine::Vec2> overlap(const engine::Node* a, const engine::Node* b) {
    // Scans a grid of 4 units and returns the hit with the smallest y, then the smallest x. A
    // shared area narrower than 4 units can slip between the grid points and be reported as none.
    for (float y = 0; y < 1280; y += 4)
        for (float x = 0; x < 768; x += 4)
            if (inBox(a, {x, y}) && inBox(b, {x, y})) return engine::Vec2{x, y};
    return std::nullopt;
}

} // namespace

TEST(ConstructionScene, CreationFindsTheTwelveTargetsInTestOrder) {
    Harness h{"ConstructionScene", {.seed = 1}};
    ASSERT_NE(game(), nullptr);
    // Fatal on a mismatch, because the loop below indexes twelve sprites.
    ASSERT_EQ(game()->targets().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(kTargets[i].name);
        EXPECT_EQ(target(i)->getName(), kTargets[i].name);
        EXPECT_FALSE(running(i));
    }
    std::vector<std::string> preloads;
    for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
    const std::string site = "res/sounds/Update/Construction/";
    // The whole list is compared in order, including Sec2_stop.mp3 twice in a row, so merging the
    // two stop sign preloads would fail here.
    EXPECT_EQ(preloads, (std::vector<std::string>{site + "Sec2_bigdrill.mp3", site + "Sec2_board.mp3", site + "Sec2_cart.mp3",
                                                  site + "Sec2_crane.mp3", site + "Sec2_digging.mp3",
                                                  site + "Sec2_smalldrill.mp3", site + "Sec2_stop.mp3",
                                                  site + "Sec2_stop.mp3", site + "paintbrush1.mp3", site + "truck.mp3"}));
    EXPECT_TRUE(h.playedSounds().empty()) << "no music";
    EXPECT_FALSE(h.nodeByTag(68)->isVisible()) << "the layout's button 68 is hidden";
}

TEST(ConstructionScene, EachTargetPlaysItsFramesItsPassesAndItsSound) {
    for (int i = 0; i < 12; ++i) {
        const Target& t = kTargets[i];
        SCOPED_TRACE(t.name);
        // A fresh scene for each row, so no animation from the previous target is still running
        // when the others are checked for stillness.
        Harness h{"ConstructionScene", {.seed = 1}};
        const engine::Animation* animation = game()->targets().animation(i);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), t.frames);
        EXPECT_EQ(animation->getLoops(), t.passes);

        const engine::Vec2 p = play_test::centreOf(target(i));
        const std::size_t before = h.events().size();
        // A separate press and release, so the sound is shown to come from the press, and the
        // clock read next marks the start of the animation.
        h.down(p.x, p.y);
        const double at = h.seconds();
        EXPECT_EQ(playedSince(h, before), std::vector<std::string>{t.sound});
        EXPECT_TRUE(since(h, before, "vibrate").empty());
        h.up(p.x, p.y);
        // 0.1 s a frame: the big drill 9 x 2 x 0.1 = 1.8 s, the painter 3.6 s, a stop sign 1.8 s
        const double seconds = 0.1 * double(t.frames * t.passes);
        // The two checks stand half a frame either side of the expected end. For the big drill
        // that is 1.75 s, still running, and 1.85 s, stopped, so one frame more or less is caught.
        board_test::advanceTo(h, at + seconds - 0.05);
        EXPECT_TRUE(running(i));
        board_test::advanceTo(h, at + seconds + 0.05);
        EXPECT_FALSE(running(i));
        EXPECT_EQ(target(i)->getResourcePath(), t.lastFrame);
        for (int j = 0; j < 12; ++j)
            EXPECT_TRUE(j == i || !running(j)) << kTargets[j].name << " stays still";
    }
}

TEST(ConstructionScene, ABusyTargetBlocksTheOnesUnderIt) {
    Harness h{"ConstructionScene", {.seed = 1}};
    constexpr int kStop1 = 5, kStop2 = 6;
    const auto both = overlap(target(kStop1), target(kStop2));
    ASSERT_TRUE(both.has_value()) << "the two stop signs meet in the layout";
    const std::size_t before = h.events().size();
    h.tap(both->x, both->y);
    EXPECT_TRUE(running(kStop1)) << "the first one tested takes the tap";
    EXPECT_FALSE(running(kStop2));
    EXPECT_EQ(playedSince(h, before).size(), 1u);

    // Well inside the sign's 1.8 s, so the next touch finds it busy.
    h.advance(0.5);
    // The generator is seeded with 9 again after these draws, so the touch starts from the same
    // sequence as r. Anything drawing random numbers in between would break the match.
    const auto r = play_test::draws(9, 3);
    ::srand48(9);
    const std::size_t busy = h.events().size(), bursts = play_test::burstsOn(game()).size();
    h.down(both->x, both->y);
    // A touch on a busy target is answered like one on empty ground, with the scene's own
    // feedback.
    play_test::expectOwnFeedback(h, busy, game(), bursts, r, kFeedback, *both);
    h.up(both->x, both->y);
    h.frames(1);
    EXPECT_FALSE(running(kStop2)) << "the sign under the busy one is not tried";

    // once the first has stopped (1.8 s, one pass) it takes the tap again
    h.advance(1.4);
    // At least 0.5 + 1.4 = 1.9 s have passed since the first tap, just over the sign's 1.8 s.
    ASSERT_FALSE(running(kStop1));
    h.tap(both->x, both->y);
    EXPECT_TRUE(running(kStop1));
    EXPECT_FALSE(running(kStop2));
}

TEST(ConstructionScene, TheThreeBoardsAnimateOnTheirOwn) {
    Harness h{"ConstructionScene", {.seed = 1}};
    const std::size_t before = h.events().size();
    h.tap(target(9));
    // Staggers the two boards: the first should end at 2.0 s and the other at 2.4 s.
    h.advance(0.4);
    h.tap(target(11));
    EXPECT_TRUE(running(9));
    EXPECT_FALSE(running(10));
    EXPECT_TRUE(running(11));
    const std::string board = "res/sounds/Update/Construction/Sec2_board.mp3";
    EXPECT_EQ(playedSince(h, before), (std::vector<std::string>{board, board}));
    // Brings the time to 0.4 + 1.65 = 2.05 s after the first tap, between the two ends.
    h.advance(1.65);
    EXPECT_FALSE(running(9)) << "the first ends after its own 2.0 s";
    EXPECT_TRUE(running(11));
}

TEST(ConstructionScene, EmptyGroundGivesABurstThatLeavesByItself) {
    Harness h{"ConstructionScene", {.seed = 1}};
    // The callback returns true for a point that is taken, here one inside any target's box.
    const auto ground = play_test::freePoint(game(), [](engine::Vec2 p) {
        for (int i = 0; i < 12; ++i)
            if (inBox(target(i), p)) return true;
        return false;
    });
    ASSERT_TRUE(ground.has_value());
    const auto r = play_test::draws(21, 3);
    ::srand48(21);
    const std::size_t before = h.events().size();
    h.down(ground->x, ground->y);
    // The burst count before the touch is 0 because the scene is new and nothing has been touched.
    play_test::expectOwnFeedback(h, before, game(), 0, r, kFeedback, *ground);
    h.up(ground->x, ground->y);
    h.advance(3.0);
    EXPECT_TRUE(play_test::burstsOn(game()).empty());
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(running(i));
}
