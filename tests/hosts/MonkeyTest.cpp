// The monkey's generator: seeded and reproducible, at a toddler's three to six gestures a
// simulated second, every kind of gesture in the mix, most touches on what is shown.

#include "platform/headless/Monkey.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace platform::headless;

// Two buttons and a picture, as a scene would show them.
const std::vector<TouchTarget> kTargets{{engine::Rect{50, 50, 120, 120}},
                                        {engine::Rect{600, 1100, 100, 100}},
                                        {engine::Rect{200, 500, 300, 200}}};

// Coordinates are compared with no tolerance, since a repeated seed has to give exactly the same
// points.
bool same(const Command& a, const Command& b) {
    return a.kind == b.kind && a.frames == b.frames && a.a.x == b.a.x && a.a.y == b.a.y && a.id == b.id;
}

TEST(MonkeyInput, TheSameSeedGivesTheSameInputAnotherSeedOther) {
    MonkeyInput one(7), two(7), other(8);
    bool differs = false;
    for (int i = 0; i < 500; ++i) {
        // All three generators advance once per round, so step i of one is always held against
        // step i of the others.
        const MonkeyStep a = one.next(kTargets), b = two.next(kTargets), c = other.next(kTargets);
        // This has to stop the test on a mismatch, because the loop below indexes both lists by
        // the length of the first.
        ASSERT_EQ(a.commands.size(), b.commands.size());
        for (std::size_t k = 0; k < a.commands.size(); ++k) ASSERT_TRUE(same(a.commands[k], b.commands[k]));
        // One difference in 500 steps is enough. The sizes are tried first, then just the opening
        // commands, so front() relies on each step holding at least one command.
        if (a.commands.size() != c.commands.size() || !same(a.commands.front(), c.commands.front())) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(MonkeyInput, ToddlerRateEveryGestureAndMostTouchesOnTargets) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        MonkeyInput input(seed);
        std::uint64_t frames = 0, gestures = 0, downs = 0, onTarget = 0;
        std::map<Gesture, int> kinds;
        // Kept across gestures, so a finger left down by one gesture also shows up in the checks
        // of those after it.
        int open = 0;  // fingers down
        // 60 frames times 600 seconds is 36000 frames. The loop ends only because gestures take up
        // frames, and the last one may run past the limit.
        while (frames < 60ull * 600) {  // ten simulated minutes
            const MonkeyStep s = input.next(kTargets);
            ++gestures;
            ++kinds[s.gesture];
            std::uint64_t counted = 0;
            for (const Command& c : s.commands) {
                if (c.kind == Command::Kind::Frames) counted += c.frames;
                if (c.kind == Command::Kind::Down) {
                    ++downs, ++open;
                    // Stopping at the first box that holds the point counts a touch once at most,
                    // which keeps onTarget from exceeding downs.
                    for (const TouchTarget& t : kTargets)
                        if (t.box.containsPoint(c.a)) {
                            ++onTarget;
                            break;
                        }
                    EXPECT_TRUE(c.a.x >= 0 && c.a.x < 768 && c.a.y >= 0 && c.a.y < 1280);
                }
                if (c.kind == Command::Kind::Up) --open;
            }
            EXPECT_EQ(open, 0) << "every finger is lifted by the gesture's end";
            // The step's own total must match its Frames commands, as the rate below is worked out
            // from that total.
            EXPECT_EQ(counted, s.frames);
            frames += s.frames;
        }
        // Frames over 60 are simulated seconds: 2400 gestures in 36000 frames are 2400 / 600 = 4 a
        // second.
        const double rate = static_cast<double>(gestures) / (static_cast<double>(frames) / 60.0);
        EXPECT_GE(rate, 3.0) << "seed " << seed;
        EXPECT_LE(rate, 6.0) << "seed " << seed;
        // The map has one entry per kind seen, so all ten must turn up for each seed, however
        // rarely.
        EXPECT_EQ(kinds.size(), 10u)
            << "taps, double taps, long presses, drags, holds, two fingers, back, away, keys, back held";
        EXPECT_GT(static_cast<double>(onTarget) / static_cast<double>(downs), 0.6);
    }
}

TEST(MonkeyInput, HoldsLastTwoToFiveSeconds) {
    MonkeyInput input(11);
    int holds = 0;
    for (int i = 0; i < 3000; ++i) {
        const MonkeyStep s = input.next(kTargets);
        if (s.gesture != Gesture::Hold) continue;
        ++holds;
        std::uint64_t down = 0;  // frames between the finger's down and its up
        bool pressed = false;
        for (const Command& c : s.commands) {
            // Frames before the press or after the lift are left out, so only the time the finger
            // is really down is measured.
            if (c.kind == Command::Kind::Down) pressed = true;
            else if (c.kind == Command::Kind::Up) pressed = false;
            else if (pressed && c.kind == Command::Kind::Frames) down += c.frames;
        }
        // At 60 frames a second, 120 frames are 2 s and 330 are 5.5 s.
        EXPECT_GE(down, 120u);
        EXPECT_LE(down, 330u);
    }
    // Without enough holds the range checks above would pass with nothing tested.
    EXPECT_GT(holds, 10);
}

// A flat hand on the keyboard: printable keys only, each down then up; the back key held
// from half a second to four, so that Parent Mode's 2.5 s hold is passed now and then.
TEST(MonkeyInput, KeysAreBangedAndTheBackKeyHeld) {
    MonkeyInput input(12);
    int bursts = 0, backHolds = 0, longEnough = 0;
    for (int i = 0; i < 4000; ++i) {
        const MonkeyStep s = input.next(kTargets);
        if (s.gesture != Gesture::Keys && s.gesture != Gesture::BackHold) continue;
        // Holds the keys that are down at this point of the gesture; it starts empty for each
        // step.
        std::map<std::int32_t, bool> down;
        std::uint64_t held = 0;
        for (const Command& c : s.commands) {
            // Time counts once however many keys are down together.
            if (c.kind == Command::Kind::Frames && !down.empty()) held += c.frames;
            if (c.kind != Command::Kind::Key) continue;
            // The bookkeeping below needs separate down and up commands, and treats whatever is
            // not Down as an up.
            ASSERT_NE(c.keyAction, Command::KeyAction::Tap);
            if (s.gesture == Gesture::Keys) EXPECT_TRUE(c.key >= 32 && c.key < 127) << c.key;
            else EXPECT_EQ(c.key, 27) << "Escape";
            // emplace reports false for a key already in the map, so a second down without an up
            // between them fails; erase returns 0 for a key that was not down.
            if (c.keyAction == Command::KeyAction::Down) EXPECT_TRUE(down.emplace(c.key, true).second);
            else EXPECT_EQ(down.erase(c.key), 1u) << "a key comes up only after it went down";
        }
        EXPECT_TRUE(down.empty()) << "every key is up by the gesture's end";
        if (s.gesture == Gesture::Keys) {
            ++bursts;
        } else {
            ++backHolds;
            // 30 frames are half a second and 240 are four seconds.
            EXPECT_GE(held, 30u);
            EXPECT_LE(held, 240u);
            // Adds one when the hold reaches 150 frames, which is 2.5 s at 60 a second.
            longEnough += held >= 150;
        }
    }
    EXPECT_GT(bursts, 100);
    EXPECT_GT(backHolds, 10);
    EXPECT_GT(longEnough, 0);
}

} // namespace

// A scene of one big toy and a small home button: the toy takes most of the touches.
TEST(MonkeyInput, BiggerTargetsAreHitMoreOften) {
    // The areas are 440 x 620 = 272800 and 140 x 140 = 19600, about fourteen to one. The boxes
    // don't overlap, so no touch counts for both.
    const std::vector<TouchTarget> toyAndHome{{engine::Rect{164, 330, 440, 620}}, {engine::Rect{314, 20, 140, 140}}};
    MonkeyInput input(5);
    int toy = 0, home = 0;
    for (int g = 0; g < 4000; ++g)
        for (const Command& c : input.next(toyAndHome).commands) {
            if (c.kind != Command::Kind::Down) continue;
            toy += toyAndHome[0].box.containsPoint(c.a);
            home += toyAndHome[1].box.containsPoint(c.a);
        }
    ASSERT_GT(home, 0) << "the small one is still hit now and then";
    // Choosing evenly between the two would give a ratio near one, so a factor of three tells the
    // cases apart and leaves room for chance.
    EXPECT_GT(toy, 3 * home) << "picked by size, not one in two";
}
