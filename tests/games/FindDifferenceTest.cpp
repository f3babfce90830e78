// Find the difference through the headless harness: the animal order drawn once with one
// seed for four aligned lists, the tiles flying in, the title, the wiggle that does not
// start again while it runs, taps on tiles ignored once found, the celebration timeline
// into the next animal, and the ninth puzzle bringing back the first animal.

#include "engine/Sprite.hpp"
#include "games/puzzles/FindDifference.hpp"
#include "harness/Harness.hpp"
#include "PuzzleTestSupport.hpp"
#include "games/assets/FindDifference.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace puzzle_test;

namespace {

// A fixed clock makes the shuffles seeded from it come out the same on every run.
constexpr std::int64_t kClock = 1'700'000'000'000'000'777;
// Runs parallel to kSoundNames: one index means one animal in both, in the order before shuffling.
// The picture file repeats the folder name with a small first letter, as in Cow/cow_main.png.
const char* const kFolders[] = {"Cow", "Dog", "Elephant", "Frog", "Monkey", "Pig", "Rabbit", "Rhino"};
const char* const kSoundNames[] = {assets::finddifference::kVoices[0], assets::finddifference::kVoices[1], assets::finddifference::kVoices[2], assets::finddifference::kVoices[3], assets::finddifference::kVoices[4], assets::finddifference::kVoices[5], assets::finddifference::kVoices[6], assets::finddifference::kVoices[7]};
const std::set<std::string> kPraise = {
    assets::finddifference::kPraise[0], assets::finddifference::kPraise[1],
    assets::finddifference::kPraise[2], assets::finddifference::kPraise[3]};

FindDifference* game() { return runningLayer<FindDifference>(); }
engine::Sprite* tile(int k) { return game()->tiles()[static_cast<std::size_t>(k)]; }

// The clock is reduced to the generator's range. A remainder of 0 becomes 1, since a
// multiplicative generator started at 0 would yield nothing but zeros; a clock equal to the
// modulus takes this path.
std::uint32_t seedOf(std::int64_t clockNs) {
    const auto s = static_cast<std::uint32_t>(clockNs % puzzle::MinStd::kModulus);
    return s == 0 ? 1u : s;
}

// The grid place of tile k: (0.13 w + c × 234 + 50, 0.65 h − r × 234 + 50).
engine::Vec2 place(int k) {
    // Columns run left to right and rows downwards, three tiles to a row. Tile 5 has c = 2 and r =
    // 1, so it lies at x = 99.84 + 468 + 50 = 617.84 and y = 832 - 234 + 50 = 648.
    return {0.13f * 768 + static_cast<float>(k % 3) * 234 + 50, 0.65f * 1280 - static_cast<float>(k / 3) * 234 + 50};
}

// Gives tile 0 unless that is the different one, then tile 1; with a single different tile the
// answer is always an ordinary one.
int anOrdinaryTile() { return game()->differentTile() == 0 ? 1 : 0; }

// Taps the different tile once the tiles are in; returns the frame of the find.
std::uint64_t find(Harness& h) {
    // The flight in lasts 0.5 s. Until it is over the tile is not at its grid place, and a touch
    // there could miss it.
    h.advance(0.5);
    h.down(place(game()->differentTile()).x, place(game()->differentTile()).y);
    // Read before any further frame runs, so the celebration times are counted from the finger
    // going down and not from the lift.
    const std::uint64_t at = h.frame();
    h.frames(1);
    h.up(place(game()->differentTile()).x, place(game()->differentTile()).y);
    h.frames(1);
    return at;
}

} // namespace

TEST(FindDifference, OneSeedKeepsTheFourAnimalListsAlignedAndPlacesTheDifferentTile) {
    for (std::int64_t clock : {kClock, std::int64_t{42}, std::int64_t{2'147'483'647}}) {
        SCOPED_TRACE(clock);
        Harness h{"FindDifference", {.seed = 3, .clockNs = clock}};
        ASSERT_NE(game(), nullptr);
        // The order: the first table order shuffled with the clock seed, the same for all four.
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
        puzzle::shuffle(order, seedOf(clock));
        // order[i] is the animal shown in puzzle i, as an index into the unshuffled tables. All
        // four lists are checked at the same i, because a list shuffled differently would give an
        // animal another one's picture or sound.
        for (int i = 0; i < FindDifference::kAnimals; ++i) {
            const std::string folder = kFolders[order[static_cast<std::size_t>(i)]];
            std::string name = folder;
            name[0] = static_cast<char>(std::tolower(name[0]));
            const std::string sound = kSoundNames[order[static_cast<std::size_t>(i)]];
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(game()->normalPictures()[at], "res/C_Find_Difference/" + folder + "/" + name + "_main.png");
            EXPECT_EQ(game()->differentPictures()[at], "res/C_Find_Difference/" + folder + "/" + name + "_different.png");
            EXPECT_EQ(game()->goodSounds()[at], "res/sounds/FindDifference/" + sound + "good.mp3");
            EXPECT_EQ(game()->badSounds()[at], "res/sounds/FindDifference/" + sound + "bad.mp3");
        }
        // The tile kinds, shuffled with the same seed: one different tile, showing its picture.
        std::vector<int> kinds{0, 1, 1, 1, 1, 1, 1, 1, 1};
        // The shuffle starts again from the seed instead of continuing the sequence used for the
        // animals. Wherever the single 0 lands is the different tile.
        puzzle::shuffle(kinds, seedOf(clock));
        const auto different = std::find(kinds.begin(), kinds.end(), 0) - kinds.begin();
        EXPECT_EQ(game()->differentTile(), different);
        // This counts positions in the shuffled lists, not entries of kFolders: 0 stands for the
        // animal order[0].
        EXPECT_EQ(game()->currentAnimal(), 0) << "the first puzzle shows the first of the order";
        for (int k = 0; k < FindDifference::kTiles; ++k)
            EXPECT_EQ(tile(k)->getResourcePath(), k == different ? game()->differentPictures()[0] : game()->normalPictures()[0])
                << "tile " << k;
    }
}

TEST(FindDifference, TilesFlyOutOfTheMiddleUnderTheTitle) {
    Harness h{"FindDifference", {.seed = 4}};
    ASSERT_EQ(game()->tiles().size(), 9u);
    // Half of the 0.5 s flight. Tiles grow from nothing and leave from x = 384, so tile 0, bound
    // for x = 149.84, should be near 266.92 at scale 0.5.
    h.advance(0.25);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(tile(k)->getScale(), 0.5f, 0.02) << "half grown half way";
        EXPECT_NEAR(tile(k)->getPositionX(), (384 + place(k).x) / 2, 1.0) << "tile " << k;
    }
    h.advance(0.25);
    for (int k = 0; k < 9; ++k) {
        EXPECT_FLOAT_EQ(tile(k)->getScale(), 1.0f);
        EXPECT_NEAR(tile(k)->getPositionX(), place(k).x, 1e-3) << "tile " << k;
        EXPECT_NEAR(tile(k)->getPositionY(), place(k).y, 1e-3) << "tile " << k;
        EXPECT_EQ(tile(k)->getParent()->getParent(), game()) << "a child of the layout root";
    }

    const engine::ui::Text* title = game()->title();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Find The Difference");
    EXPECT_EQ(title->getFontName(), "fonts/BD_Cartoon_Shout.ttf");
    EXPECT_FLOAT_EQ(title->getFontSize(), 40);
    EXPECT_EQ(title->getParent(), game());
    EXPECT_EQ(title->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(title->getPositionX(), 384);
    EXPECT_FLOAT_EQ(title->getPositionY(), 0.85f * 1280);
    EXPECT_GT(title->getContentSize().width, 100) << "the font was found and drawn";

    // Tag 41 is also carried by the overlay's home button, so the search starts at the tiles' own
    // parent to reach the layout's button and not the other.
    const engine::Node* spare = tile(0)->getParent()->getChildByTag(41);
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->isVisible()) << "the spare layout button is hidden";
    EXPECT_TRUE(h.events("missing").empty());
}

TEST(FindDifference, AWiggleDoesNotStartAgainWhileItRuns) {
    Harness h{"FindDifference", {.seed = 5}};
    // During the flight in an ordinary tile grumbles but does not wiggle.
    h.advance(0.3);
    // The different tile would end the puzzle when tapped, so the wiggle has to be tested on an
    // ordinary one.
    const int k = anOrdinaryTile();
    const std::string bad = game()->badSounds()[0];
    std::size_t mark = h.events().size();
    // Aimed at the node and not at its grid place, because the tile is still on its way.
    h.tap(tile(k));
    EXPECT_EQ(plays(since(h, mark)), std::vector<std::string>{bad});
    // The flight is now over. A wiggle begun by the tap would last 0.4 s and so still be under way
    // here, which makes a rotation of 0 proof that none started.
    h.advance(0.3);
    EXPECT_FLOAT_EQ(tile(k)->getRotation(), 0);

    // In place: +15, -30, +15 in 0.4 s; taps meanwhile grumble again but do not restart it.
    mark = h.events().size();
    h.tap(tile(k));
    float widest = 0;
    // Thirty frames are 0.5 s, enough for the whole 0.4 s wiggle. The extra taps at frames 4 and
    // 12 fall inside it, where a restart would be noticed.
    for (int f = 0; f < 30; ++f) {
        if (f == 4 || f == 12) h.tap(tile(k));
        h.frames(1);
        widest = std::max(widest, std::abs(tile(k)->getRotation()));
        // A second wiggle laid over the first would show up as two running actions, and could also
        // turn the tile beyond 15 degrees.
        EXPECT_LE(tile(k)->getNumberOfRunningActions(), 1u);
    }
    EXPECT_EQ(plays(since(h, mark)), (std::vector<std::string>{bad, bad, bad}));
    EXPECT_NEAR(widest, 15, 0.6);
    EXPECT_NEAR(tile(k)->getRotation(), 0, 1e-3) << "ends where it started";
    EXPECT_EQ(tile(k)->getNumberOfRunningActions(), 0u);
}

TEST(FindDifference, OnceFoundTileTapsGoToTheBoatAndTheFeedback) {
    Harness h{"FindDifference", {.seed = 6}};
    const std::size_t mark = h.events().size();
    find(h);
    EXPECT_EQ(plays(since(h, mark)), std::vector<std::string>{game()->goodSounds()[0]});
    EXPECT_TRUE(game()->found());
    for (int k : {anOrdinaryTile(), game()->differentTile()}) {
        const std::size_t before = h.events().size();
        // The grid place is used because the tiles themselves change after the find: the ordinary
        // ones fade and the found one glides to the middle.
        const engine::Vec2 p = place(k);
        h.tap(p.x, p.y);
        EXPECT_TRUE(wasTapElsewhere(since(h, before))) << "tile " << k;
    }
}

TEST(FindDifference, CelebrationTimelineAndTheNextAnimal) {
    Harness h{"FindDifference", {.seed = 7, .clockNs = kClock}};
    // Kept in a local, since differentTile() gives a new answer once the next animal starts.
    const int different = game()->differentTile();
    const std::uint64_t found = find(h);

    h.advance(0.5);
    for (int k = 0; k < 9; ++k)
        if (k != different) {
            EXPECT_EQ(tile(k)->getOpacity(), 0) << "faded, tile " << k;
        }
    h.advance(0.5);
    EXPECT_NEAR(tile(different)->getPositionX(), 384, 1e-2);
    EXPECT_NEAR(tile(different)->getPositionY(), 640, 1e-2);
    EXPECT_NEAR(tile(different)->getScale(), 2.0f, 1e-3);
    EXPECT_EQ(tile(different)->getOpacity(), 255);

    std::uint64_t restarted = 0;
    // The loop ends at the first frame where found() is false again. If that never happens it
    // gives up after 8 s with restarted still 0, and the timing check below fails instead of the
    // test hanging.
    while (h.frame() < found + 8 * 60 && !restarted) {
        h.frames(1);
        if (!game()->found()) restarted = h.frame();
    }
    std::vector<std::uint64_t> bangs, praise;
    // The whole log can be searched because the loop stopped at the restart, so it holds the
    // sounds of one celebration only.
    for (const auto& e : h.events("play")) {
        const std::string path = e.value("path", "");
        if (isBang(path)) bangs.push_back(e.value("f", 0ull));
        if (kPraise.count(path)) praise.push_back(e.value("f", 0ull));
    }
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NEAR(static_cast<double>(praise[0]), static_cast<double>(found + 120), 1.0) << "a word of praise at 2.0 s";
    ASSERT_EQ(bangs.size(), 5u);
    // The first bang comes 1.2 s after the find, which is 72 frames, and the others follow at 1 s
    // steps: 132, 192, 252 and 312. The restart at 372 is one more second after the last.
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(static_cast<double>(bangs[k]), static_cast<double>(found + 72 + 60 * k), 1.0) << "bang " << k;
    EXPECT_NEAR(static_cast<double>(restarted), static_cast<double>(found + 372), 1.0) << "the next animal at 6.2 s";

    // The next animal flies in with the same tiles: reset, from the middle, a new odd one.
    EXPECT_EQ(game()->currentAnimal(), 1);
    EXPECT_EQ(game()->animalCounter(), 1);
    // Bursts still scheduled at this point would go off over the new puzzle.
    EXPECT_FALSE(game()->isScheduled(puzzle::Bursts::kKey));
    h.advance(0.55);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(tile(k)->getResourcePath(), k == game()->differentTile() ? game()->differentPictures()[1]
                                                                            : game()->normalPictures()[1]);
        // The sprites are reused, so each property changed by the celebration has to be put back:
        // ordinary tiles had faded to 0 and the found one had grown to scale 2.
        EXPECT_EQ(tile(k)->getOpacity(), 255);
        EXPECT_FLOAT_EQ(tile(k)->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(tile(k)->getRotation(), 0);
        EXPECT_NEAR(tile(k)->getPositionX(), place(k).x, 1e-3);
        EXPECT_NEAR(tile(k)->getPositionY(), place(k).y, 1e-3);
    }
    // And it plays as the first did.
    const std::size_t mark = h.events().size();
    find(h);
    EXPECT_EQ(plays(since(h, mark)), std::vector<std::string>{game()->goodSounds()[1]});
}

TEST(FindDifference, TheNinthPuzzleBringsBackTheFirstAnimal) {
    Harness h{"FindDifference", {.seed = 8, .clockNs = kClock}};
    std::vector<int> shown;
    for (int puzzleNo = 0; puzzleNo < 9; ++puzzleNo) {
        shown.push_back(game()->currentAnimal());
        EXPECT_EQ(tile(game()->differentTile())->getResourcePath(),
                  game()->differentPictures()[static_cast<std::size_t>(game()->currentAnimal())]);
        find(h);
        // The next animal begins 6.2 s after the find, so this wait ends just after the change.
        // The 0.5 s at the start of find() then covers the rest of the flight in.
        h.advance(6.3);
    }
    // Eight animals serve nine puzzles, so the position wraps from 7 to 0 and the shuffled order
    // is repeated, not drawn again.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST(FindDifference, LeavingByTheBackKeyAndTheHomeButton) {
    for (bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        Harness h{"FindDifference", {.seed = 9}};
        // Confirms only that a node with tag 41 exists. Two buttons share that tag, so the
        // overlay's is tapped by its position, x = 691.2 and y = 1177.6.
        engine::Node* home = h.nodeByTag(41);
        ASSERT_NE(home, nullptr);
        const std::size_t mark = h.events().size();
        if (backKey) {
            h.keyBack();
        } else {
            // The overlay's home button (tag 41 too) at (0.9 w, 0.92 h).
            h.tap(0.9f * 768, 0.92f * 1280);
        }
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "MainScene");
        const auto log = since(h, mark);
        EXPECT_EQ(countEvents(log, "stop_effects"), 0u) << "nothing stopped";
        // The advert is checked for the back key alone; this test makes no claim about bridge
        // calls from the home button.
        if (backKey) {
            EXPECT_EQ(countEvents(log, "bridge"), 1u) << "a full-page ad";
        }
    }
}

TEST(FindDifference, IconTwentyTwoOfPageOneOpensIt) {
    Harness h{"MainScene", {.seed = 1}};
    // The icon is found by its tag, 22, so moving it on the page does not break the test, whereas
    // a new tag would.
    h.tap(h.nodeByTag(22));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "FindDifference");
}
