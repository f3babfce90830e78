// The shape puzzle through the headless harness: the four lists shuffled alike by the clock
// seed, the target drawn, a tap and a drop on the right outline finishing alike, the wrong
// outline's own no sound and its stacking wiggle, the silent way home, pick-up by a moving
// finger, the boat at rest until tapped, the tap feedback and leaving.

#include "BoardTestSupport.hpp"

#include "engine/Sprite.hpp"
#include "games/kit/Lists.hpp"
#include "games/puzzles/DragPuzzle.hpp"
#include "harness/Harness.hpp"
#include "games/assets/FindDifference.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using board_test::since;

DragPuzzle* game() { return board_test::runningLayer<DragPuzzle>(); }

// The kinds in their first order: folder number, yes sound, no sound.
struct Kind {
    const char* yes;
    const char* no;
};
const Kind kKinds[] = {
    {"res/sounds/AnimalSound/lion1.mp3", "res/sounds/AnimalSound/lion2.mp3"},
    {assets::finddifference::kHappy[7], assets::finddifference::kGrumpy[7]},
    {assets::finddifference::kHappy[3], assets::finddifference::kGrumpy[3]},
    {assets::finddifference::kHappy[4], assets::finddifference::kGrumpy[4]},
    {"res/sounds/AnimalSound/goat1.mp3", "res/sounds/AnimalSound/goat2.mp3"},
    {assets::finddifference::kHappy[1], assets::finddifference::kGrumpy[1]},
    {assets::finddifference::kHappy[5], assets::finddifference::kGrumpy[5]},
    {assets::finddifference::kHappy[6], assets::finddifference::kGrumpy[6]},
};

// The kind (0-7) a picture path belongs to: its folder object_01 ... object_08.
int kindOf(const std::string& path) {
    const auto at = path.find("object_0");
    return at == std::string::npos ? -1 : path[at + 8] - '1';
}

int wrongOutline() { return (game()->target() + 1) % 4; }

engine::Vec2 centre(const engine::Node* n) { return board_test::centreOf(n); }

// A finger that starts on the object, carries it to `to` and lifts there (the lift is
// handled in the next frame).
void dropAt(Harness& h, engine::Vec2 to) {
    const engine::Vec2 from = centre(game()->object());
    h.down(from.x, from.y);
    h.frames(1);
    h.move(from.x + 4, from.y + 4);  // a move over it takes it
    h.frames(1);
    h.move((from.x + to.x) / 2, (from.y + to.y) / 2);
    h.frames(1);
    h.move(to.x, to.y);
    h.frames(1);
    h.up(to.x, to.y);
}

} // namespace

TEST(DragPuzzle, TheFourListsAreShuffledAlikeForAClockSeed) {
    for (std::int64_t clock : {std::int64_t{1}, std::int64_t{2147483646}, std::int64_t{1'700'000'000'123'456'789}}) {
        SCOPED_TRACE(clock);
        ::srand48(14);
        ::lrand48();  // the background track
        const long target = ::lrand48() % 4;
        Harness h{"DragPuzzle", {.seed = 14, .clockNs = clock}};
        DragPuzzle* g = game();
        ASSERT_NE(g, nullptr);

        // One permutation of the first order, from the clock's seed.
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
        puzzle::shuffle(order, static_cast<std::uint32_t>(clock % puzzle::MinStd::kModulus));
        for (int k = 0; k < 8; ++k) {
            const int kind = order[static_cast<std::size_t>(k)];
            EXPECT_EQ(kindOf(g->outlinePictures()[k]), kind) << k;
            EXPECT_EQ(g->outlinePictures()[k].ends_with("object_hidden.png"), true);
            EXPECT_EQ(kindOf(g->objectPictures()[k]), kind) << k;
            EXPECT_EQ(g->yesSounds()[k], kKinds[kind].yes) << k;
            EXPECT_EQ(g->noSounds()[k], kKinds[kind].no) << k;
        }

        // The outlines show the first four, at their places; the object is the target's.
        ASSERT_EQ(g->outlines().size(), 4u);
        std::set<int> shown;
        for (int k = 0; k < 4; ++k) {
            const engine::Sprite* outline = g->outlines()[static_cast<std::size_t>(k)];
            EXPECT_EQ(outline->getResourcePath(), g->outlinePictures()[k]);
            EXPECT_EQ(outline->getTag(), 36 + k);
            EXPECT_EQ(outline->getPosition(), h.nodeByTag(36 + k)->getPosition());
            shown.insert(kindOf(outline->getResourcePath()));
        }
        EXPECT_EQ(shown.size(), 4u) << "four different kinds";
        EXPECT_EQ(g->target(), target);
        EXPECT_EQ(g->object()->getResourcePath(), g->objectPictures()[static_cast<std::size_t>(target)]);
        EXPECT_EQ(g->object()->getPosition(), h.nodeByTag(35)->getPosition());
        EXPECT_EQ(g->home(), h.nodeByTag(35)->getPosition());
        EXPECT_FALSE(h.nodeByTag(41)->isVisible());
    }
}

// The right outline tapped or the object dropped on it: the same glide, praise, bursts and
// popup, counted from the moment the object starts towards the outline.
TEST(DragPuzzle, TapAndDropOnTheRightOutlineFinishAlike) {
    struct Seen {
        std::vector<std::pair<long, std::string>> plays;  // frame after the start, path
        engine::Vec2 objectAt;
        float scale;
        bool popup;
    };
    auto play = [](bool drop) {
        Harness h{"DragPuzzle", {.seed = 21, .clockNs = 5}};
        DragPuzzle* g = game();
        const engine::Sprite* outline = g->outlines()[static_cast<std::size_t>(g->target())];
        const engine::Vec2 place = outline->getPosition();
        const std::size_t mark = h.events().size();
        if (drop) {
            dropAt(h, centre(outline) + engine::Vec2{30, -20});  // off its centre, still on it
        } else {
            h.down(centre(outline).x, centre(outline).y);
        }
        h.frames(1);
        const std::uint64_t start = h.frame();
        EXPECT_TRUE(g->finishing());
        EXPECT_GT(g->object()->getScale(), 1.19f) << "lifted";
        if (!drop) h.up(centre(outline).x, centre(outline).y);
        h.frames(30);
        EXPECT_EQ(g->object()->getPosition(), place) << "in the outline after 0.5 s";
        h.frames(18);
        Seen seen;
        seen.scale = g->object()->getScale();
        h.frames(300);
        // (A finger put down on the object at home gets the tap feedback first.)
        for (const auto& e : since(h, mark, "play")) {
            const long f = static_cast<long>(e.value("f", 0ull)) - static_cast<long>(start);
            if (f >= 0) seen.plays.emplace_back(f, e.value("path", "").rfind("res/sounds/Firecracker/", 0) == 0 ? "bang" : e.value("path", ""));
        }
        seen.objectAt = g->object()->getPosition();
        seen.popup = g->wellDoneBody() != nullptr;
        EXPECT_EQ(seen.plays.front().second, g->yesSounds()[static_cast<std::size_t>(g->target())]);
        if (g->wellDoneBody()) {
            EXPECT_FLOAT_EQ(g->wellDoneBody()->getScale(), 0.8f);
            EXPECT_NEAR(g->wellDoneBody()->getPositionY(), 1280 - g->wellDoneBody()->getContentSize().height / 2, 1e-3);
        }
        return seen;
    };
    const Seen tapped = play(false), dropped = play(true);
    EXPECT_EQ(tapped.plays, dropped.plays);
    ASSERT_EQ(tapped.plays.size(), 6u) << "the praise and five bangs";
    EXPECT_NEAR(tapped.plays[0].first, 30, 1) << "the praise when the object arrives";
    for (std::size_t k = 1; k < 6; ++k) {
        EXPECT_NEAR(tapped.plays[k].first, 30 + 18 + 60 * static_cast<long>(k - 1), 1) << "bang " << k;
        EXPECT_EQ(tapped.plays[k].second, "bang");
    }
    EXPECT_NEAR(tapped.scale, 1.0f, 1e-3) << "its own size 0.3 s after arriving";
    EXPECT_EQ(tapped.objectAt, dropped.objectAt);
    EXPECT_TRUE(tapped.popup);
    EXPECT_TRUE(dropped.popup);
}

TEST(DragPuzzle, AWrongOutlineSaysItsOwnKindAndWiggles) {
    Harness h{"DragPuzzle", {.seed = 22, .clockNs = 99}};
    DragPuzzle* g = game();
    const int wrong = wrongOutline();
    engine::Sprite* outline = g->outlines()[static_cast<std::size_t>(wrong)];
    const engine::Vec2 home = g->object()->getPosition();

    // A tap: that outline's no sound, not the object's; +15, -15, back upright in 0.4 s.
    h.down(centre(outline).x, centre(outline).y);
    EXPECT_EQ(h.playedSounds().back(), g->noSounds()[static_cast<std::size_t>(wrong)]);
    EXPECT_NE(h.playedSounds().back(), g->noSounds()[static_cast<std::size_t>(g->target())]);
    h.frames(6);
    EXPECT_NEAR(outline->getRotation(), 15, 1e-3);
    h.frames(12);
    EXPECT_NEAR(outline->getRotation(), -15, 1e-3);
    h.frames(6);
    EXPECT_NEAR(outline->getRotation(), 0, 1e-3);
    h.up(centre(outline).x, centre(outline).y);
    h.frames(1);
    EXPECT_EQ(g->object()->getPosition(), home);
    EXPECT_FALSE(g->finishing());

    // Taps during a wiggle wiggle again, on top of it; it still comes back upright.
    for (int i = 0; i < 3; ++i) {
        h.tap(outline);
        h.frames(3);
    }
    EXPECT_EQ(h.events("play").size(), 1u + 1u + 3u);  // the track, the first tap, three more
    h.advance(1.0);
    EXPECT_NEAR(outline->getRotation(), 0, 1e-3);

    // A drop on it: home in 0.3 s, its own size 0.1 s later, the outline's no sound, a wiggle.
    const std::size_t mark = h.events().size();
    dropAt(h, centre(outline));
    h.frames(1);
    auto plays = since(h, mark, "play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].value("path", "").rfind("sounds/FunnySounds/", 0), 0u) << "the finger put down on it at home";
    EXPECT_EQ(plays[1].value("path", ""), g->noSounds()[static_cast<std::size_t>(wrong)]);
    h.frames(2);
    EXPECT_GT(outline->getRotation(), 1);
    h.frames(16);
    EXPECT_EQ(g->object()->getPosition(), home);
    h.frames(6);
    EXPECT_FLOAT_EQ(g->object()->getScale(), 1.0f);
    EXPECT_FALSE(g->finishing());
    EXPECT_FALSE(g->dragging());
}

TEST(DragPuzzle, LetGoOverNoOutlineItGoesHomeWithoutASound) {
    Harness h{"DragPuzzle", {.seed = 23, .clockNs = 7}};
    DragPuzzle* g = game();
    const engine::Vec2 home = g->object()->getPosition();
    // A finger that starts beside the object takes it as it passes over.
    const engine::Vec2 c = centre(g->object());
    h.down(c.x - 220, c.y + 10);
    h.frames(1);
    EXPECT_FALSE(g->dragging());
    h.move(c.x - 170, c.y + 10);  // its box is 300 wide
    h.frames(1);
    EXPECT_FALSE(g->dragging()) << "not yet over it";
    const std::size_t mark = h.events().size();
    h.move(c.x + 5, c.y + 10);
    h.frames(1);
    EXPECT_TRUE(g->dragging());
    EXPECT_FLOAT_EQ(g->object()->getScale(), 1.2f);
    h.move(384, 780);  // between the outlines
    h.frames(1);
    EXPECT_EQ(centre(g->object()), (engine::Vec2{384, 780})) << "centred under the finger";
    h.up(384, 780);
    h.frames(18);
    EXPECT_EQ(g->object()->getPosition(), home);
    h.frames(6);
    EXPECT_FLOAT_EQ(g->object()->getScale(), 1.0f);
    EXPECT_TRUE(since(h, mark, "play").empty());
    for (const engine::Sprite* o : g->outlines()) EXPECT_FLOAT_EQ(o->getRotation(), 0);
}

TEST(DragPuzzle, TheBoatRestsUntilItsFirstTap) {
    Harness h{"DragPuzzle", {.seed = 24}};
    engine::Node* boat = h.nodeByName("kids_in_boat0001");
    ASSERT_NE(boat, nullptr);
    const float x0 = boat->getPositionX();
    h.advance(3.0);
    EXPECT_FLOAT_EQ(boat->getPositionX(), x0);
    EXPECT_GT(boat->getNumberOfRunningActions(), 0u) << "it rocks in place";
    ::srand48(5);
    const long speed = ::lrand48() % 6 + 1;
    const long sound = ::lrand48() % 7;
    ::srand48(5);
    const std::size_t mark = h.events().size();
    h.tap(boat);
    EXPECT_NEAR(boat->getPositionX(), x0 + 3 * speed, 1e-3);
    EXPECT_EQ(h.playedSounds().back(), sounds::boatSounds()[static_cast<std::size_t>(sound)]);
    EXPECT_EQ(since(h, mark, "vibrate").size(), 1u);
    h.advance(1.0);
    EXPECT_NEAR(boat->getPositionX(), x0 + 63 * speed, 1e-3) << "and keeps going";
}

TEST(DragPuzzle, AMissVibratesThenBurstsThenSounds) {
    Harness h{"DragPuzzle", {.seed = 25}};
    const std::size_t mark = h.events().size();
    h.tap(384, 1200);
    std::vector<std::string> evs;
    for (const auto& e : since(h, mark)) evs.push_back(e.value("ev", ""));
    EXPECT_EQ(evs, (std::vector<std::string>{"vibrate", "play"}));
    EXPECT_EQ(h.playedSounds().back().rfind("sounds/FunnySounds/random", 0), 0u);
    const auto bursts = board_test::burstsOn(game());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 3);
}

TEST(DragPuzzle, IconTwentyFiveOpensItAndTheBackKeyLeavesWithAnAd) {
    Harness h{"MainScene", {.seed = 1}};
    h.tap(h.nodeByTag(25));
    h.frames(2);
    ASSERT_EQ(h.sceneName(), "DragPuzzle");
    const std::size_t mark = h.events().size();
    h.keyBack();
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene");
    ASSERT_EQ(since(h, mark, "bridge").size(), 1u);
    EXPECT_EQ(since(h, mark, "bridge")[0].value("method", ""), "nativeShowFullPageAds");
}
