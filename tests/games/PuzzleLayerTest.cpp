// The picture puzzle through the headless harness: the first puzzle laid out, the snap
// radius during the drag, one piece held at a time, the finish only when the finger lifts,
// the timed change to one of the first five puzzles, the strip that picks a puzzle and
// cancels the change, the tap feedback and leaving for page two.

#include "BoardTestSupport.hpp"

#include "core/CommonLayer.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/PropertyList.hpp"
#include "engine/Resources.hpp"
#include "engine/Sprite.hpp"
#include "games/puzzles/PuzzleLayer.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using board_test::since;

PuzzleLayer* game() { return board_test::runningLayer<PuzzleLayer>(); }

const char* const kSounds[] = {"lion", "cow", "bigboat", "jet", "duckTrim", "apple", "elephant", "Fish"};

std::string folder(int n) { return "res/PUZZLE/PUZZLE-00" + std::to_string(n + 1) + "/"; }
std::string soundOf(int n) { return std::string("sounds/Update/Puzzle/") + kSounds[n] + ".mp3"; }

std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

// The piece's position on the screen (the layout root sits at the origin).
engine::Vec2 at(int i) { return game()->piece(i)->getPosition(); }

// Takes piece i with finger `id` at its own centre (no offset) and moves it so that it
// stands at `to`; the finger stays down.
void carry(Harness& h, int i, engine::Vec2 to, int id = 0) {
    const engine::Vec2 from = at(i);
    h.down(from.x, from.y, id);
    h.frames(1);
    h.move(to.x, to.y, id);
    h.frames(1);
}

// Puts piece i in its place and lifts the finger.
void place(Harness& h, int i) {
    carry(h, i, game()->target(i));
    h.up(game()->target(i).x, game()->target(i).y);
    h.frames(1);
}

const engine::Node* findTag(const engine::Node* node, int tag) {
    if (node->getTag() == tag) return node;
    for (const auto& child : node->getChildren())
        if (const engine::Node* found = findTag(child.get(), tag)) return found;
    return nullptr;
}

// Plays the three pieces of the shown puzzle into their places; the last finger lifts in
// the frame this returns after.
void solve(Harness& h) {
    for (int i = 0; i < 3; ++i) place(h, i);
}

} // namespace

TEST(PuzzleLayer, CreationLaysOutTheFirstPuzzle) {
    for (long seed : {2L, 9L}) {
        SCOPED_TRACE(seed);
        const auto r = draws(seed, 6);  // per piece its x, then its y
        Harness h{"PuzzleLayer", {.seed = seed}};
        PuzzleLayer* p = game();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->puzzle(), 0);
        EXPECT_EQ(p->remaining(), 3);
        EXPECT_TRUE(h.events("play").empty()) << "no music, no sound";

        // The eight sounds preloaded, in this order.
        std::vector<std::string> preloaded;
        for (const auto& e : h.events("preload")) preloaded.push_back(e.value("path", ""));
        EXPECT_EQ(preloaded, (std::vector<std::string>{soundOf(5), soundOf(2), soundOf(1), soundOf(4), soundOf(6),
                                                       soundOf(7), soundOf(3), soundOf(0)}));

        // The pieces scattered over the upper part, each its own draw.
        const auto scale = [](long v) { return static_cast<float>(static_cast<double>(v) / 2147483648.0); };
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(at(i).x, 0.2f * 768 + scale(r[2 * i]) * 0.6f * 768, 1e-3) << i;
            EXPECT_NEAR(at(i).y, 0.55f * 1280 + scale(r[2 * i + 1]) * 0.25f * 1280, 1e-3) << i;
            EXPECT_EQ(p->piece(i)->getResourcePath(), folder(0) + "shape_00" + std::to_string(i + 1) + ".png");
            EXPECT_TRUE(p->piece(i)->isVisible());
            EXPECT_FALSE(p->placed(i));
        }
        EXPECT_EQ(p->base()->getResourcePath(), folder(0) + "puzzle_base.png");
        EXPECT_TRUE(p->base()->isVisible());
        EXPECT_EQ(p->finished()->getResourcePath(), folder(0) + "full_image.png");
        EXPECT_FALSE(p->finished()->isVisible());
        EXPECT_EQ(p->finished()->getPosition(), p->base()->getPosition());
        EXPECT_EQ(p->finished()->getLocalZOrder(), 2);

        // The places come from "Shapes.plist", key "Shape1".
        auto shapes = engine::loadPropertyList("Shapes.plist");
        ASSERT_TRUE(shapes.has_value());
        const auto* places = shapes->find("Shape1")->asArray();
        ASSERT_EQ(places->size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(p->target(i).x, static_cast<float>((*places)[i].numberOr("x", 0)));
            EXPECT_FLOAT_EQ(p->target(i).y, static_cast<float>((*places)[i].numberOr("y", 0)));
        }

        EXPECT_FALSE(h.nodeByTag(211)->isVisible()) << "the layout's spare button is hidden";
        EXPECT_EQ(h.nodeByName("kids_in_boat0001"), nullptr) << "no boat";
    }
}

TEST(PuzzleLayer, APieceSnapsWithinFiftyUnitsDuringTheDrag) {
    struct Case {
        engine::Vec2 off;  // from the place, where the drag brings the piece
        bool snaps;
    };
    const Case cases[] = {
        {{49, 0}, true}, {{0, -49.5f}, true}, {{35, 35}, true},  // 49.5 away
        {{50.5f, 0}, false}, {{0, 51}, false}, {{36, 36}, false}, // 50.9 away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.off.x << ", " << c.off.y);
        Harness h{"PuzzleLayer", {.seed = 4}};
        const engine::Vec2 target = game()->target(1);
        const engine::Vec2 to{target.x + c.off.x, target.y + c.off.y};
        carry(h, 1, to);
        EXPECT_EQ(game()->placed(1), c.snaps);
        EXPECT_EQ(game()->remaining(), c.snaps ? 2 : 3);
        if (c.snaps) {
            EXPECT_EQ(at(1), target) << "exactly in its place";
            EXPECT_EQ(game()->held(), -1) << "let go of at once";
            EXPECT_EQ(game()->piece(1)->getLocalZOrder(), 0);
            // The finger goes on moving: the placed piece stays.
            h.move(100, 100);
            h.frames(1);
            EXPECT_EQ(at(1), target);
        } else {
            EXPECT_EQ(at(1), to);
            EXPECT_EQ(game()->piece(1)->getLocalZOrder(), 2) << "raised while held";
        }
        h.up(to.x, to.y);
        h.frames(1);
        if (!c.snaps) {
            // Let go too far away, it stays where it was dropped and can be taken again.
            EXPECT_EQ(at(1), to);
            EXPECT_EQ(game()->piece(1)->getLocalZOrder(), 0);
            carry(h, 1, target);
            EXPECT_TRUE(game()->placed(1));
        }
    }
}

TEST(PuzzleLayer, OnlyOnePieceIsHeldAtATime) {
    Harness h{"PuzzleLayer", {.seed = 5}};
    const engine::Vec2 a = at(0), b = at(2);
    h.down(a.x, a.y, 0);
    h.frames(1);
    ASSERT_EQ(game()->held(), 0);
    const std::size_t mark = h.events().size();
    // A second finger on another piece takes nothing and gives no feedback either.
    h.down(b.x, b.y, 1);
    h.frames(1);
    EXPECT_EQ(game()->held(), 0);
    EXPECT_TRUE(since(h, mark).empty());
    h.move(b.x + 80, b.y - 40, 1);
    h.frames(1);
    EXPECT_EQ(at(0), a) << "the other finger does not move the held piece";
    EXPECT_EQ(at(2), b);
    h.up(b.x + 80, b.y - 40, 1);
    h.frames(1);
    EXPECT_EQ(game()->held(), 0) << "nor lets it go";
    h.move(a.x - 30, a.y + 20, 0);
    h.frames(1);
    EXPECT_EQ(at(0), (engine::Vec2{a.x - 30, a.y + 20}));
    h.up(a.x - 30, a.y + 20, 0);
    h.frames(1);
    EXPECT_EQ(game()->held(), -1);
    h.down(b.x, b.y, 1);
    h.frames(1);
    EXPECT_EQ(game()->held(), 2) << "free again once the first finger lifted";
}

TEST(PuzzleLayer, TheFinishComesWhenTheFingerLifts) {
    Harness h{"PuzzleLayer", {.seed = 6}};
    place(h, 0);
    place(h, 1);
    carry(h, 2, game()->target(2));
    ASSERT_EQ(game()->remaining(), 0);
    h.frames(30);
    EXPECT_FALSE(game()->finished()->isVisible()) << "not while the finger is still down";
    EXPECT_TRUE(h.events("play").empty());

    h.up(game()->target(2).x, game()->target(2).y);
    const double finish = h.seconds();
    h.frames(1);
    EXPECT_TRUE(game()->finished()->isVisible());
    EXPECT_FALSE(game()->base()->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(game()->piece(i)->isVisible());
    EXPECT_EQ(h.playedSounds(), (std::vector<std::string>{soundOf(0)}));

    // The pulse: up to 1.1 in 1.0 s and back to 1.0 in another.
    board_test::advanceTo(h, finish + 1.0);
    EXPECT_NEAR(game()->finished()->getScale(), 1.1f, 1e-3);
    // A tap meanwhile says it again and asks for the change again; the first timer stays.
    h.tap(60, 200);
    const auto played = h.playedSounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), soundOf(0)), 2);
    EXPECT_EQ(played.back(), soundOf(0)) << "after the miss's funny sound";
    board_test::advanceTo(h, finish + 5.9);
    EXPECT_EQ(game()->puzzle(), 0);
    EXPECT_TRUE(h.events("stop_all").empty());

    ::srand48(31);
    const long next = ::lrand48();
    ::srand48(31);
    board_test::advanceTo(h, finish + 6.05);
    EXPECT_EQ(h.events("stop_all").size(), 1u) << "quiet first";
    EXPECT_EQ(game()->puzzle(), next % 5);
    EXPECT_EQ(game()->remaining(), 3);
    EXPECT_FALSE(game()->finished()->isVisible());
    EXPECT_TRUE(game()->base()->isVisible());
    EXPECT_EQ(game()->finished()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(game()->piece(0)->getResourcePath(), folder(static_cast<int>(next % 5)) + "shape_001.png");
    board_test::advanceTo(h, finish + 9.0);
    EXPECT_EQ(h.events("stop_all").size(), 1u) << "the change came once";
}

TEST(PuzzleLayer, OnlyTheFirstFivePuzzlesComeByThemselves) {
    // Seeds whose first draw is 5, 6 or 7 modulo 8: the change still keeps to 0-4.
    std::vector<long> seeds;
    for (long s = 1; seeds.size() < 6; ++s)
        if (draws(s, 1)[0] % 8 >= 5) seeds.push_back(s);
    Harness h{"PuzzleLayer", {.seed = 1}};
    for (long s : seeds) {
        SCOPED_TRACE(s);
        ::srand48(s);
        game()->ChangePuzzle(0);
        EXPECT_EQ(game()->puzzle(), draws(s, 1)[0] % 5);
    }
}

TEST(PuzzleLayer, TheStripPicksItsPuzzleAndCancelsTheChange) {
    Harness h{"PuzzleLayer", {.seed = 7}};
    // Buttons 199-202 show at first; the strip is dragged to the left for the others.
    for (int n : {3, 1, 0, 2}) {
        SCOPED_TRACE(n);
        h.tap(h.nodeByTag(199 + n));
        EXPECT_EQ(game()->puzzle(), n);
        EXPECT_EQ(game()->base()->getResourcePath(), folder(n) + "puzzle_base.png");
    }
    h.drag(700, 1188, 100, 1188, 0.5);
    h.advance(0.5);
    for (int n : {7, 5, 6, 4}) {
        SCOPED_TRACE(n);
        h.tap(h.nodeByTag(199 + n));
        EXPECT_EQ(game()->puzzle(), n);
        EXPECT_EQ(game()->finished()->getResourcePath(), folder(n) + "full_image.png");
    }

    solve(h);
    ASSERT_TRUE(game()->finished()->isVisible());
    EXPECT_EQ(h.playedSounds().back(), soundOf(4));
    h.advance(2.0);
    h.tap(h.nodeByTag(199 + 6));
    EXPECT_EQ(game()->puzzle(), 6);
    EXPECT_FALSE(game()->finished()->isVisible());
    h.advance(6.0);
    EXPECT_EQ(game()->puzzle(), 6) << "the change was called off";
    EXPECT_TRUE(h.events("stop_all").empty());
}

TEST(PuzzleLayer, AMissVibratesFiftyAndBurstsOneOfItsPictures) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        Harness h{"PuzzleLayer", {.seed = 8, .settings = {{"vibration_status", vibration}}}};
        const std::size_t mark = h.events().size();
        h.tap(60, 600);
        std::vector<std::string> evs;
        for (const auto& e : since(h, mark)) evs.push_back(e.value("ev", ""));
        EXPECT_EQ(evs, vibration ? (std::vector<std::string>{"vibrate", "play"}) : (std::vector<std::string>{"play"}));
        if (vibration) {
            EXPECT_EQ(since(h, mark, "vibrate").at(0).value("ms", 0), 50);
        }
        EXPECT_EQ(h.playedSounds().back().rfind("sounds/FunnySounds/random", 0), 0u);
        const auto bursts = board_test::burstsOn(game());
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->getLocalZOrder(), 5);
        EXPECT_EQ(bursts[0]->getPosition(), (engine::Vec2{60, 600}));
        h.advance(4.0);
        EXPECT_TRUE(board_test::burstsOn(game()).empty()) << "it removes itself";
    }
}

TEST(PuzzleLayer, BackAndHomeGoToPageTwoWithoutAnAd) {
    for (bool home : {false, true}) {
        SCOPED_TRACE(home);
        Harness h{"PuzzleLayer", {.seed = 3}};
        if (home) {
            // The overlay's home button (the layout's own 211 is hidden).
            const engine::Node* overlay = nullptr;
            for (const auto& child : game()->getChildren())
                if (dynamic_cast<CommonLayer*>(child.get())) overlay = child.get();
            ASSERT_NE(overlay, nullptr);
            ASSERT_EQ(overlay->getLocalZOrder(), 5);
            const engine::Node* overlayHome = findTag(overlay, 211);
            ASSERT_NE(overlayHome, nullptr);
            EXPECT_NEAR(board_test::centreOf(overlayHome).x, 0.9f * 768, 1e-3);
            EXPECT_NEAR(board_test::centreOf(overlayHome).y, 0.07f * 1280, 1e-3);
            h.tap(overlayHome);
        } else {
            h.keyBack();
        }
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "MainScene2");
        EXPECT_TRUE(h.events("bridge").empty());
    }
    // Icon 27 of page two opens it; opened again and again, "res" stays one search path.
    Harness menu{"MainScene2", {.seed = 1}};
    for (int visit = 0; visit < 3; ++visit) {
        menu.tap(menu.nodeByTag(27));
        menu.frames(2);
        EXPECT_EQ(menu.sceneName(), "PuzzleLayer");
        menu.keyBack();
        menu.frames(2);
    }
    const auto& paths = engine::Resources::instance().searchPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "res"), 1);
}
