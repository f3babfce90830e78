// The memory cards through the headless harness: the drawn window and its one shared
// shuffle, the grid and the hint's cell, card taps blocked while a card opens, cards turn
// back or the hint runs, a pair and a non-pair, the hint (only closed cards, the button
// greyed meanwhile), the hint pressed in the middle of a turn, the completion timeline
// and leaving.

#include "engine/Sprite.hpp"
#include "games/puzzles/MemoryMatch.hpp"
#include "harness/Harness.hpp"
#include "PuzzleTestSupport.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace puzzle_test;

namespace {

constexpr const char* kBack = assets::memory::kBack;
constexpr const char* kFlip = "res/sounds/MemoryMatch/flipCard.mp3";
constexpr const char* kMagic = "res/sounds/MemoryMatch/magic.mp3";
constexpr int kHint = 42;
constexpr std::int64_t kClock = 1'650'000'000'123'456'789;

MemoryMatch* game() { return runningLayer<MemoryMatch>(); }

engine::Sprite* card(int k) { return game()->cards()[static_cast<std::size_t>(k)]; }
bool showsBack(int k) { return card(k)->getResourcePath() == kBack; }
bool showsFront(int k) { return card(k)->getResourcePath() == game()->picture(k); }

std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

// The other card of k's pair.
int partnerOf(int k) {
    for (int j = 0; j < MemoryMatch::kCards; ++j)
        if (j != k && game()->pairValue(j) == game()->pairValue(k)) return j;
    return -1;
}

// A card that is no pair of k and not in `not`.
int strangerTo(int k, std::vector<int> taken = {}) {
    for (int j = 0; j < MemoryMatch::kCards; ++j)
        if (j != k && game()->pairValue(j) != game()->pairValue(k) &&
            std::find(taken.begin(), taken.end(), j) == taken.end())
            return j;
    return -1;
}

// Taps a card and lets its opening flip end.
void openCard(Harness& h, int k) {
    h.tap(card(k));
    h.advance(0.4);
}

void pressHint(Harness& h) { h.tap(h.nodeByTag(kHint)); }

// Every card at rest shows the side its open flag says: front when open, back when not.
std::string restingCardsDisagree() {
    for (int k = 0; k < MemoryMatch::kCards; ++k) {
        if (card(k)->getNumberOfRunningActions() > 0) continue;
        if (game()->isOpen(k) != showsFront(k) || game()->isOpen(k) == showsBack(k))
            return "card " + std::to_string(k) + (game()->isOpen(k) ? " open" : " closed") + " shows " +
                   card(k)->getResourcePath();
    }
    return "";
}

} // namespace

TEST(MemoryMatch, OneWindowOfFourDesignsShuffledWithOneSeed) {
    struct Case {
        long seed;
        std::int64_t clock;
        bool effects;  // the effects switch: the two sounds are preloaded only when on
    };
    for (Case c : {Case{1, kClock, true}, Case{4, 987'654'321'000, true}, Case{9, 5, false}, Case{17, 2'147'483'647, true}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " clock " << c.clock);
        // Draws in order: the background track, the window.
        const auto r = draws(c.seed, 2);
        Harness h{"MemoryMatch", {.seed = c.seed, .clockNs = c.clock, .settings = {{"sav_snd_enable", c.effects}}}};
        ASSERT_NE(game(), nullptr);
        EXPECT_EQ(h.playedSounds().front(), "res/sounds/BGMusic/BGMusic" + std::to_string(r[0] % 5 + 1) + ".mp3");
        EXPECT_EQ(game()->deck(), r[1] % 5);
        const int s = 2 * game()->deck();
        EXPECT_EQ(game()->deckStart(), s);

        // The window's pair values 1 ... 4 of its designs, each twice, permuted by the clock
        // seed; every card's picture is the design of its pair value.
        std::vector<int> expected;
        for (int i = s; i < s + 8; ++i) expected.push_back(i / 2 + 1);
        const auto seed = static_cast<std::uint32_t>(c.clock % puzzle::MinStd::kModulus);
        puzzle::shuffle(expected, seed == 0 ? 1u : seed);  // 2^31 - 1 reads 0, which becomes 1
        for (int k = 0; k < MemoryMatch::kCards; ++k) {
            EXPECT_EQ(game()->pairValue(k), expected[static_cast<std::size_t>(k)]) << "card " << k;
            EXPECT_EQ(game()->picture(k), std::string(assets::memory::kFronts[static_cast<std::size_t>(game()->pairValue(k) - 1)]))
                << "card " << k;
            EXPECT_TRUE(showsBack(k));
            EXPECT_FALSE(game()->isOpen(k));
        }

        std::vector<std::string> preloads;
        for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
        const std::vector<std::string> wanted = c.effects ? std::vector<std::string>{kFlip, kMagic} : std::vector<std::string>{};
        EXPECT_EQ(preloads, wanted);
    }
}

TEST(MemoryMatch, GridCellsAndTheHintInTheMiddle) {
    Harness h{"MemoryMatch", {.seed = 2}};
    ASSERT_EQ(game()->cards().size(), 8u);
    // Cell centres: x = 0.2 w + c (180 + 50), y = 0.7 h - r (230 + 20); the middle cell is the hint's.
    const engine::Vec2 cells[] = {{153.6f, 896}, {383.6f, 896}, {613.6f, 896}, {153.6f, 646},
                                  {613.6f, 646}, {153.6f, 396}, {383.6f, 396}, {613.6f, 396}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(card(k)->getPositionX(), cells[k].x, 1e-3) << "card " << k;
        EXPECT_NEAR(card(k)->getPositionY(), cells[k].y, 1e-3) << "card " << k;
        EXPECT_EQ(card(k)->getParent()->getParent(), game()) << "a child of the layout root";
    }
    engine::Node* hint = h.nodeByTag(kHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint, game()->hintButton());
    EXPECT_NEAR(hint->getPositionX(), 383.6f, 1e-3);
    EXPECT_NEAR(hint->getPositionY(), 646, 1e-3);
    EXPECT_FALSE(h.nodeByTag(41)->isVisible()) << "the spare layout button is hidden";
    EXPECT_FLOAT_EQ(h.nodeByTag(29)->getPositionX(), 0.9f * 768) << "home button";
    EXPECT_FLOAT_EQ(h.nodeByTag(29)->getPositionY(), 0.91f * 1280);

    // The boat drifts two units a frame from the start.
    engine::Node* boat = h.nodeByName("kids_in_boat0001");
    const float x0 = boat->getPositionX();
    h.frames(30);
    EXPECT_NEAR(boat->getPositionX(), x0 + 60, 1e-3);
}

TEST(MemoryMatch, CardTapsCountAsTapsElsewhereWhileACardOpensCardsCloseOrTheHintRuns) {
    struct Case {
        const char* what;
        // Brings the game into the state; returns the card then tapped.
        std::function<int(Harness&)> setUp;
    };
    const std::vector<Case> cases = {
        {"a card opening",
         [](Harness& h) {
             h.tap(card(0));  // two frames of its 0.4 s flip
             return strangerTo(0);
         }},
        {"two cards turning back",
         [](Harness& h) {
             openCard(h, 0);
             const int b = strangerTo(0);
             openCard(h, b);
             EXPECT_TRUE(game()->closing());
             return strangerTo(0, {b});
         }},
        {"the hint showing",
         [](Harness& h) {
             pressHint(h);
             h.advance(1.0);
             return 3;
         }},
        {"the hint's cards closing",
         [](Harness& h) {
             pressHint(h);
             h.advance(2.45);  // they close from 2.4 s to 2.8 s after the press
             return 5;
         }},
        {"an open card",
         [](Harness& h) {
             openCard(h, 2);
             return 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h{"MemoryMatch", {.seed = 5}};
        const int k = c.setUp(h);
        ASSERT_GE(k, 0);
        const bool wasOpen = game()->isOpen(k);
        const std::size_t mark = h.events().size();
        const std::size_t particles = particlesAt(game(), 3).size();
        h.tap(card(k));
        EXPECT_TRUE(wasTapElsewhere(since(h, mark)));
        EXPECT_EQ(particlesAt(game(), 3).size(), particles + 1);
        EXPECT_EQ(game()->isOpen(k), wasOpen) << "the card did not open";
    }
}

TEST(MemoryMatch, APairStaysOpenAndSparkles) {
    Harness h{"MemoryMatch", {.seed = 6}};
    const int a = 4, b = partnerOf(4);
    openCard(h, a);
    EXPECT_TRUE(game()->isOpen(a));
    EXPECT_TRUE(showsFront(a)) << "the first card of a turn stays open";
    const std::size_t mark = h.events().size();
    openCard(h, b);
    EXPECT_EQ(plays(since(h, mark)), (std::vector<std::string>{kFlip, kMagic}));
    EXPECT_EQ(game()->pairsFound(), 1);
    const auto sparkles = particlesAt(game(), 4);
    ASSERT_EQ(sparkles.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Sprite* at = card(i == 0 ? a : b);
        EXPECT_NEAR(sparkles[i]->getPositionX(), at->getPositionX(), 1e-3);
        EXPECT_NEAR(sparkles[i]->getPositionY(), at->getPositionY(), 1e-3);
    }
    h.advance(2.0);
    for (int k : {a, b}) {
        EXPECT_TRUE(game()->isOpen(k));
        EXPECT_TRUE(showsFront(k));
        EXPECT_NEAR(card(k)->getRotation3D().y, 180, 1e-3) << "turned over once";
        EXPECT_NEAR(card(k)->getBoundingBox().size.width, 180, 1e-2) << "at full width, the front the right way round";
    }
}

TEST(MemoryMatch, ANonPairTurnsBack) {
    Harness h{"MemoryMatch", {.seed = 7}};
    const int a = 1, b = strangerTo(1);
    openCard(h, a);
    std::size_t mark = h.events().size();
    openCard(h, b);
    EXPECT_EQ(plays(since(h, mark)), (std::vector<std::string>{kFlip, kFlip})) << "its own flip, then the turning back";
    EXPECT_TRUE(game()->closing());
    EXPECT_FALSE(game()->isOpen(a));
    EXPECT_FALSE(game()->isOpen(b));
    h.advance(0.2);
    for (int k : {a, b}) EXPECT_LT(card(k)->getBoundingBox().size.width, 60) << "near its edge";
    h.advance(0.25);
    EXPECT_FALSE(game()->closing());
    for (int k : {a, b}) {
        EXPECT_TRUE(showsBack(k));
        EXPECT_NEAR(card(k)->getRotation3D().y, 0, 1e-3);
    }
    EXPECT_EQ(game()->pairsFound(), 0);
    mark = h.events().size();
    openCard(h, a);
    EXPECT_EQ(plays(since(h, mark)), std::vector<std::string>{kFlip}) << "it can be opened again";
    EXPECT_TRUE(game()->isOpen(a));
}

TEST(MemoryMatch, TheHintShowsOnlyClosedCardsAndFreesItsButton) {
    Harness h{"MemoryMatch", {.seed = 8}};
    const int a = 0, b = partnerOf(0);
    openCard(h, a);
    openCard(h, b);  // a pair
    const int first = strangerTo(a, {b});
    openCard(h, first);  // the first card of the next turn
    const auto* button = game()->hintButton();
    ASSERT_NE(button, nullptr);

    pressHint(h);
    EXPECT_TRUE(game()->hintActive());
    EXPECT_FALSE(button->isBright());
    EXPECT_FALSE(button->isEnabled());
    h.advance(0.45);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(showsFront(k)) << "card " << k;
        const bool untouched = k == a || k == b || k == first;
        EXPECT_EQ(card(k)->getNumberOfRunningActions() == 0, untouched) << "card " << k;
    }
    const std::size_t mark = h.events().size();
    pressHint(h);  // disabled: the touch goes through to the board
    EXPECT_TRUE(wasTapElsewhere(since(h, mark)));

    h.advance(2.4);  // 2.0 s shown, 0.4 s closing
    EXPECT_FALSE(game()->hintActive());
    EXPECT_TRUE(button->isBright());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(restingCardsDisagree(), "");
    for (int k : {a, b, first}) EXPECT_TRUE(game()->isOpen(k));

    // The turn goes on where it was.
    openCard(h, partnerOf(first));
    EXPECT_EQ(game()->pairsFound(), 2);
}

// A hint pressed while a turn's card was still opening: its flip ends during the hint, and
// no card may be opened until the hint's cards have closed; no open card is ever turned
// face down by the hint, and every card stays playable.
TEST(MemoryMatch, HintPressedInTheMiddleOfATurn) {
    enum class When { FirstCardOpening, SecondCardOpeningNoPair };
    for (When when : {When::FirstCardOpening, When::SecondCardOpeningNoPair}) {
        SCOPED_TRACE(static_cast<int>(when));
        Harness h{"MemoryMatch", {.seed = 11}};
        const int a = 2, b = strangerTo(2);
        if (when == When::SecondCardOpeningNoPair) openCard(h, a);
        h.tap(card(when == When::FirstCardOpening ? a : b));
        h.advance(0.05);
        pressHint(h);  // the flip is still running
        ASSERT_TRUE(game()->hintActive());

        // Frame by frame through the hint: taps on cards after the flip has ended are taps
        // elsewhere, and no resting card shows the wrong side.
        const int tapped = strangerTo(a, {b});
        bool tappedDuringHint = false;
        for (int f = 0; f < 180 && game()->hintActive(); ++f) {
            h.frames(1);
            ASSERT_EQ(restingCardsDisagree(), "") << "frame " << f;
            if (!tappedDuringHint && !game()->flipping() && !game()->closing()) {
                const std::size_t mark = h.events().size();
                h.tap(card(tapped));
                EXPECT_TRUE(wasTapElsewhere(since(h, mark))) << "a card opened during the hint";
                tappedDuringHint = true;
            }
        }
        EXPECT_TRUE(tappedDuringHint);
        EXPECT_FALSE(game()->hintActive());
        EXPECT_FALSE(game()->isOpen(tapped));
        EXPECT_TRUE(showsBack(tapped));
        EXPECT_EQ(game()->isOpen(a), when == When::FirstCardOpening) << "the first card stays open; a non-pair closed";
        EXPECT_EQ(restingCardsDisagree(), "");

        // Every card is still playable: the open card finds its partner, the tapped card
        // opens now, and so does its partner.
        int pairs = 0;
        if (when == When::FirstCardOpening) {
            openCard(h, partnerOf(a));
            EXPECT_EQ(game()->pairsFound(), ++pairs);
        }
        openCard(h, tapped);
        EXPECT_TRUE(game()->isOpen(tapped));
        openCard(h, partnerOf(tapped));
        EXPECT_EQ(game()->pairsFound(), ++pairs);
    }
}

TEST(MemoryMatch, TheFourthPairStartsTheBurstsAndThePopupAtOnce) {
    Harness h{"MemoryMatch", {.seed = 12, .clockNs = kClock}};
    std::vector<int> done;
    std::uint64_t matched = 0;
    for (int k = 0; k < 8; ++k) {
        if (std::find(done.begin(), done.end(), k) != done.end()) continue;
        const int other = partnerOf(k);
        done.insert(done.end(), {k, other});
        openCard(h, k);
        h.tap(card(other));
        if (done.size() < 8) {
            h.advance(0.4);
            EXPECT_EQ(game()->wellDoneBody(), nullptr) << "no popup before the fourth pair";
            continue;
        }
        for (int f = 0; f < 40 && game()->pairsFound() < 4; ++f) h.frames(1);
        matched = h.frame();
    }
    ASSERT_EQ(game()->pairsFound(), 4);
    engine::Node* body = game()->wellDoneBody();
    ASSERT_NE(body, nullptr) << "the popup comes with the fourth pair";
    EXPECT_EQ(body->getParent()->getParent(), card(0)->getParent()) << "in the layout root";
    EXPECT_EQ(body->getParent()->getLocalZOrder(), 0);

    std::vector<std::uint64_t> bangs;
    h.advance(6.0);
    for (const auto& e : h.events("play"))
        if (isBang(e.value("path", ""))) bangs.push_back(e.value("f", 0ull));
    ASSERT_EQ(bangs.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(static_cast<double>(bangs[k]), static_cast<double>(matched + 6 + 60 * k), 1.0) << "bang " << k;
    // The popup ends in the middle of the screen at its own size.
    EXPECT_FLOAT_EQ(body->getScale(), 1.0f);
    EXPECT_NEAR(body->getPositionX(), 384, 1e-3);
    EXPECT_NEAR(body->getPositionY(), 640, 1e-3);

    // All cards are open: the hint finds none and stays greyed; a card tap is a tap elsewhere.
    pressHint(h);
    h.advance(3.0);
    EXPECT_FALSE(game()->hintButton()->isEnabled());
    EXPECT_FALSE(game()->hintButton()->isBright());
    const std::size_t mark = h.events().size();
    h.tap(card(0));
    EXPECT_TRUE(wasTapElsewhere(since(h, mark)));
}

TEST(MemoryMatch, LeavingAndPlayingAgain) {
    enum class Way { BackKey, PopupHome, PlayAgain };
    struct Case {
        Way way;
        const char* scene;
        bool adAndSilence;  // a full-page ad, and the effects and the music stopped
    };
    for (Case c : {Case{Way::BackKey, "MainScene", true}, Case{Way::PopupHome, "MainScene", true},
                   Case{Way::PlayAgain, "MemoryMatch", false}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        Harness h{"MemoryMatch", {.seed = 13}};
        MemoryMatch* first = game();
        if (c.way != Way::BackKey) {
            std::vector<int> done;
            for (int k = 0; k < 8; ++k) {
                if (std::find(done.begin(), done.end(), k) != done.end()) continue;
                done.insert(done.end(), {k, partnerOf(k)});
                openCard(h, k);
                openCard(h, partnerOf(k));
            }
            h.advance(2.5);  // the popup is in
        }
        const std::size_t mark = h.events().size();
        switch (c.way) {
        case Way::BackKey: h.keyBack(); break;
        case Way::PopupHome: h.tap(h.nodeByName("well_done")->getChildByName("btn_home")); break;
        case Way::PlayAgain: h.tap(h.nodeByName("btn_play_again")); break;
        }
        h.frames(2);
        EXPECT_EQ(h.sceneName(), c.scene);
        const auto log = since(h, mark);
        EXPECT_EQ(countEvents(log, "bridge"), c.adAndSilence ? 1u : 0u);
        EXPECT_EQ(countEvents(log, "stop_effects"), c.adAndSilence ? 1u : 0u);
        EXPECT_EQ(countEvents(log, "stop_music"), c.adAndSilence ? 1u : 0u);
        if (c.way == Way::PlayAgain) {
            ASSERT_NE(game(), nullptr);
            EXPECT_NE(game(), first);
            EXPECT_EQ(game()->pairsFound(), 0);
        }
    }
}

TEST(MemoryMatch, IconTwentyFourOfPageOneOpensIt) {
    Harness h{"MainScene", {.seed = 1}};
    h.tap(h.nodeByTag(24));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MemoryMatch");
}
