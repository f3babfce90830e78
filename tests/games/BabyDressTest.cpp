// The dressing-up bear through the headless harness: what each garment button takes off
// given what the bear wears, the one pair counter across garments and giggles, the shoes'
// second sound, face animations that are never cut short or queued, undo, the tickle, and
// the scene's opening and leaving.

#include "engine/Scene.hpp"
#include "games/BackKeyCheck.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/play/BabyDress.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace board_test;

constexpr int kOveralls = 61, kGreenShirt = 62, kHeartShirt = 63, kPurpleHat = 64, kShorts = 65, kJeans = 66,
              kStarPants = 67, kRedHat = 68, kPurpleShoes = 69, kBrownShoes = 70, kUndo = 71;
const std::string kSounds = "res/sounds/BearDressUp/";

BabyDress* bear() { return runningLayer<BabyDress>(); }

// Presses and releases a button of the layout.
void press(Harness& h, int tag) {
    engine::Node* root = bear()->head()->getParent();
    engine::Node* button = root->getChildByTag(tag);
    ASSERT_NE(button, nullptr) << tag;
    h.tap(button);
}

// The garments shown, as their buttons' tags.
std::set<int> worn() {
    std::set<int> out;
    for (int i = 0; i < 10; ++i)
        if (bear()->garment(i)->isVisible()) out.insert(61 + i);
    return out;
}

std::vector<std::string> playsSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from, "play")) out.push_back(e.value("path", ""));
    return out;
}

// The face series the head shows: "BEAR-01", "BEAR-02" or "" for none.
std::string face() {
    const std::string& path = bear()->head()->getResourcePath();
    for (const char* f : {"BEAR-01", "BEAR-02"})
        if (path.find(f) != std::string::npos && bear()->head()->getNumberOfRunningActions() > 0) return f;
    return "";
}

} // namespace

// Each case: the buttons pressed first (on a fresh bear), then one more, and what is worn.
TEST(BabyDress, EachButtonTakesOffWhatItReplaces) {
    struct Case {
        const char* what;
        std::vector<int> first;
        int button;
        std::set<int> after;
    };
    const Case cases[] = {
        {"overalls on a bare bear", {}, kOveralls, {kOveralls}},
        {"overalls over a shirt and jeans", {kGreenShirt, kJeans}, kOveralls, {kOveralls}},
        {"overalls keep the hat and shoes", {kHeartShirt, kRedHat, kPurpleShoes}, kOveralls, {kOveralls, kRedHat, kPurpleShoes}},
        {"a shirt over the overalls", {kOveralls}, kGreenShirt, {kGreenShirt}},
        {"pants over the overalls", {kOveralls}, kShorts, {kShorts}},
        {"a shirt and pants together", {kHeartShirt}, kStarPants, {kHeartShirt, kStarPants}},
        {"one shirt for another", {kGreenShirt, kJeans}, kHeartShirt, {kHeartShirt, kJeans}},
        {"one pair of pants for another", {kShorts, kGreenShirt}, kJeans, {kJeans, kGreenShirt}},
        {"one hat for another", {kPurpleHat}, kRedHat, {kRedHat}},
        {"one pair of shoes for another", {kBrownShoes}, kPurpleShoes, {kPurpleShoes}},
        {"a worn garment's button takes it off", {kJeans, kRedHat}, kJeans, {kRedHat}},
        {"a shirt after the overalls came off by their button", {kOveralls, kOveralls}, kHeartShirt, {kHeartShirt}},
        {"pants after undo", {kOveralls, kUndo}, kJeans, {kJeans}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h{"BabyDress", {.seed = 1}};
        for (int b : c.first) press(h, b);
        press(h, c.button);
        EXPECT_EQ(worn(), c.after);
    }
}

// Every garment word and every giggle steps one counter: entries 0, 1, 0, 0, 1, 0, 0, 1.
// Taking off shoes giggles and then says the shoes; the tickle's sound is not counted.
TEST(BabyDress, OneCounterPicksTheWordsAndGigglesAcrossAllPairs) {
    Harness h{"BabyDress", {.seed = 1}};
    const std::size_t from = h.events().size();
    press(h, kOveralls);     // on: overalls, entry 0
    press(h, kPurpleHat);    // on: purple hat, entry 1
    press(h, kOveralls);     // off: giggle, entry 0 (the counter went back)
    h.tap(bear()->head());   // the tickle's own sound
    press(h, kUndo);         // giggle, entry 0 again
    press(h, kPurpleShoes);  // on: entry 1
    press(h, kPurpleShoes);  // off: giggle entry 0, then the shoes entry 0
    press(h, kBrownShoes);   // on: entry 1
    EXPECT_EQ(playsSince(h, from), (std::vector<std::string>{
                                       kSounds + "overalls1.mp3",
                                       kSounds + "purplehat2.mp3",
                                       kSounds + "cutebear1.mp3",
                                       kSounds + "cutebeartickled.mp3",
                                       kSounds + "cutebear1.mp3",
                                       kSounds + "purpleshoes2.mp3",
                                       kSounds + "cutebear1.mp3",
                                       kSounds + "purpleshoes1.mp3",
                                       kSounds + "brownshoes2.mp3",
                                   }));
    EXPECT_EQ(bear()->soundCounter(), 2);
}

// Putting on a garment pulls its face (none for the green shirt), taking one off giggles;
// a face asked for while one runs is dropped, and the head is free again after 2.0 s.
TEST(BabyDress, AFaceIsNeverCutShortOrQueued) {
    Harness h{"BabyDress", {.seed = 1}};
    press(h, kGreenShirt);
    EXPECT_EQ(face(), "") << "the green shirt pulls no face";

    press(h, kOveralls);  // Animation1
    EXPECT_EQ(face(), "BEAR-01");
    h.advance(0.5);
    press(h, kJeans);     // its Animation2 is dropped
    EXPECT_EQ(face(), "BEAR-01");
    EXPECT_EQ(worn(), (std::set<int>{kJeans})) << "the garment still goes on";
    h.advance(1.0);
    h.tap(bear()->head());  // dropped too
    EXPECT_EQ(face(), "BEAR-01");
    h.advance(0.6);
    EXPECT_EQ(bear()->head()->getNumberOfRunningActions(), 0u) << "2.0 s after it began, and nothing queued";
    EXPECT_EQ(bear()->head()->getResourcePath(), "res/I_Dress_up/BEAR-FACE-ANIMATION/BEAR-01/bear_010010.png");

    press(h, kJeans);  // taken off: Animation2
    EXPECT_EQ(face(), "BEAR-02");
    EXPECT_EQ(worn(), (std::set<int>{}));
}

// Undo hides all ten garments and giggles; the kind flags stay as they were, and the next
// garment goes on as usual.
TEST(BabyDress, UndoTakesEverythingOffAndTheBearCanBeDressedAgain) {
    Harness h{"BabyDress", {.seed = 1}};
    for (int b : {kHeartShirt, kJeans, kPurpleHat, kBrownShoes}) press(h, b);
    ASSERT_EQ(worn().size(), 4u);
    const std::size_t from = h.events().size();
    press(h, kUndo);
    EXPECT_EQ(worn(), (std::set<int>{}));
    // four words (entries 0, 1, 0, 0) went before: the giggle is entry 1
    EXPECT_EQ(playsSince(h, from), (std::vector<std::string>{kSounds + "cutebear2.mp3"}));
    for (BabyDress::Kind k : {BabyDress::Kind::Shirt, BabyDress::Kind::Pants, BabyDress::Kind::Hat, BabyDress::Kind::Shoes})
        EXPECT_TRUE(bear()->worn(k)) << "undo clears no flag";
    press(h, kRedHat);
    press(h, kStarPants);
    EXPECT_EQ(worn(), (std::set<int>{kRedHat, kStarPants}));
}

// A tap on the head: an even draw smiles, an odd one giggles, the tickle sound and a
// vibration of 30 when vibration is on; a tap beside the bear does nothing but the quiet
// ripple every unanswered touch gets.
TEST(BabyDress, TheHeadTickles) {
    for (bool vibration : {true, false}) {
        for (long seed : {1L, 2L, 3L, 4L}) {
            SCOPED_TRACE(seed);
            Harness h{"BabyDress", {.seed = 1, .settings = {{"vibration_status", vibration}}}};
            const std::size_t from = h.events().size();
            h.tap(384, 1240);  // the wall above the bear
            const auto beside = since(h, from);
            ASSERT_EQ(beside.size(), 1u) << beside.back().dump();
            EXPECT_EQ(beside[0].value("ev", ""), "ripple");

            ::srand48(seed);
            const long draw = ::lrand48();
            ::srand48(seed);
            h.tap(bear()->head());
            EXPECT_EQ(face(), draw % 2 == 0 ? "BEAR-01" : "BEAR-02");
            EXPECT_EQ(playsSince(h, from), (std::vector<std::string>{kSounds + "cutebeartickled.mp3"}));
            const auto buzz = since(h, from, "vibrate");
            ASSERT_EQ(buzz.size(), vibration ? 1u : 0u);
            if (vibration) {
                EXPECT_EQ(buzz[0].value("ms", 0), 30);
            }
        }
    }
}

TEST(BabyDress, OpensUndressedWithMusicAndLeavesForPageTwoWithAnAd) {
    ::srand48(9);
    const long track = ::lrand48();
    Harness h{"BabyDress", {.seed = 9}};
    ASSERT_NE(bear(), nullptr);
    EXPECT_EQ(worn(), (std::set<int>{}));
    EXPECT_EQ(bear()->soundCounter(), 0);
    ASSERT_FALSE(h.playedSounds().empty());
    EXPECT_EQ(h.playedSounds()[0], "res/sounds/BGMusic/BGMusic" + std::to_string(track % 5 + 1) + ".mp3");
    ASSERT_EQ(h.events("volume").size(), 1u);
    EXPECT_NEAR(h.events("volume")[0].value("volume", 0.0), 0.2, 1e-6);

    press(h, kOveralls);
    const BackKeyResult back = pressBack(h);
    EXPECT_EQ(back.before, (std::vector<std::string>{"bridge"}));
    EXPECT_EQ(back.page, "MainScene2");
    EXPECT_FALSE(back.transition);
}
