// Peekaboo through the headless harness: the preloads and the starting picture, the face
// for 3 s and the hide, the tap feedback on a shown face or off the character, the
// character buttons and their scales, and the face flag across a character change.

#include "games/play/BooScene.hpp"
#include "harness/Harness.hpp"
#include "PlayTestSupport.hpp"
#include "games/assets/BooScene.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using play_test::since;

// The order ties everything together: index i picks the name here, the files in kCharacters and
// the button with tag 81 + i. These names only label failures and traces.
const std::array<const char*, 6> kNames{"puppy", "joker", "bear", "rabbit", "tiger", "kitty"};
using assets::peekaboo::kCharacters;
const play_test::OwnFeedback kFeedback{50,
                                       {kCharacters[0].burst, kCharacters[1].burst, kCharacters[2].burst,
                                        kCharacters[3].burst, kCharacters[4].burst, kCharacters[5].burst}};

// Looked up afresh on each call, so it follows whatever scene is running. The first test checks it
// for null before using it.
BooScene* game() { return play_test::runningLayer<BooScene>(); }

// Character i's files, in the buttons' order (puppy, joker, bear, rabbit, tiger, kitty).
std::string hidePicture(int i) { return kCharacters[static_cast<std::size_t>(i)].hiding; }
std::string facePicture(int i) { return kCharacters[static_cast<std::size_t>(i)].face; }
std::string hideSound(int i) { return kCharacters[static_cast<std::size_t>(i)].hideSound; }
std::string faceSound(int i) { return kCharacters[static_cast<std::size_t>(i)].faceSound; }

// The six character buttons carry tags 81 to 86, so tiger, index 4, is tag 85. Tag 87 belongs to
// the layout's extra button and is out of this range.
engine::Node* button(const Harness& h, int i) { return h.nodeByTag(81 + i); }

// Hiding and face are told apart by the picture's path alone; the flag is checked separately
// because the two can disagree after a character change.
std::string shown() { return game()->boo()->getResourcePath(); }

// Takes only "play" events, so the "preload" events of the same files logged at creation never
// count as sounds heard.
std::vector<std::string> playedSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from, "play")) out.push_back(e.value("path", ""));
    return out;
}

} // namespace

TEST(BooScene, CreationPreloadsEveryCharacterAndShowsTheLayoutsPicture) {
    Harness h{"BooScene", {.seed = 1}};
    ASSERT_NE(game(), nullptr);
    std::vector<std::string> preloads, want;
    for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
    // Twelve paths, hiding sound then face sound for each character; comparing whole vectors
    // checks the order and rules out extra preloads.
    for (int i = 0; i < 6; ++i) want.insert(want.end(), {hideSound(i), faceSound(i)});
    EXPECT_EQ(preloads, want);
    EXPECT_TRUE(h.playedSounds().empty()) << "no music, nothing said yet";
    ASSERT_NE(game()->boo(), nullptr);
    EXPECT_EQ(shown(), hidePicture(0));
    EXPECT_EQ(game()->character(), 0);
    EXPECT_FALSE(game()->faceShown());
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(button(h, i)->getScale(), 0.6f) << kNames[i];
    EXPECT_FALSE(h.nodeByTag(87)->isVisible()) << "the layout's button 87 is hidden";
}

TEST(BooScene, FaceShowsForThreeSecondsThenTheCharacterHidesAgain) {
    Harness h{"BooScene", {.seed = 1}};
    std::size_t before = h.events().size();
    h.tap(game()->boo());
    EXPECT_TRUE(game()->faceShown());
    EXPECT_EQ(shown(), facePicture(0));
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{faceSound(0)});
    EXPECT_TRUE(since(h, before, "vibrate").empty());

    const double tapped = h.seconds() - 2 / 60.0;  // the down came two frames ago
    // Together with the 3.05 below this brackets the 3 s by three frames on each side. From the
    // down, 2.95 s is 177 frames; the tap has used two, so advanceTo runs 175 more.
    board_test::advanceTo(h, tapped + 2.95);
    EXPECT_TRUE(game()->faceShown());
    EXPECT_EQ(playedSince(h, before).size(), 1u);
    board_test::advanceTo(h, tapped + 3.05);
    EXPECT_FALSE(game()->faceShown());
    EXPECT_EQ(shown(), hidePicture(0));
    EXPECT_EQ(playedSince(h, before), (std::vector<std::string>{faceSound(0), hideSound(0)}));

    // and it plays again
    before = h.events().size();
    // Only works because the hide has cleared the flag; with the flag still set this tap would
    // give the feedback sound instead of the face's.
    h.tap(game()->boo());
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{faceSound(0)});
}

TEST(BooScene, ShownFaceOrAMissGivesTheFeedback) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        Harness h{"BooScene", {.seed = 4, .settings = {{"vibration_status", vibration}}}};
        // Brings the face up first, so that in the loop below both points count as feedback: the
        // shown face and a spot off the character.
        h.tap(game()->boo());
        struct Tap {
            const char* what;
            engine::Vec2 at;
        };
        const engine::Vec2 face = play_test::centreOf(game()->boo());
        for (const Tap& t : {Tap{"the shown face", face}, Tap{"the wall", {384, 1250}}}) {
            SCOPED_TRACE(t.what);
            // The expected draws are read first, then the generator is seeded again with the same
            // number so the scene makes the same three. The seed follows the point's height: the
            // wall at 1250 gives 5250.
            const auto r = play_test::draws(4000 + static_cast<long>(t.at.y), 3);
            ::srand48(4000 + static_cast<long>(t.at.y));
            // Both counts are taken before each touch because the burst from the previous one may
            // still be on the layer.
            const std::size_t before = h.events().size(), bursts = play_test::burstsOn(game()).size();
            h.down(t.at.x, t.at.y);
            // Checked before the finger lifts and before a frame runs, so the feedback has to come
            // from the down itself.
            play_test::expectOwnFeedback(h, before, game(), bursts, r, kFeedback, t.at, vibration);
            h.up(t.at.x, t.at.y);
            h.frames(1);
            EXPECT_TRUE(game()->faceShown());
        }
    }
}

TEST(BooScene, EachButtonHidesItsCharacterAndRestsAtSixTenths) {
    Harness h{"BooScene", {.seed = 1}};
    // The scene opens on puppy, so the order starts elsewhere and ends on 0; that way each press
    // is a real change of character.
    for (int i : {4, 1, 5, 3, 2, 0}) {
        SCOPED_TRACE(kNames[i]);
        const engine::Vec2 p = play_test::centreOf(button(h, i));
        const std::size_t before = h.events().size();
        // Down and up are sent separately, a frame apart, because the pressed scale of 0.7 can
        // only be read while the finger is held.
        h.down(p.x, p.y);
        h.frames(1);
        EXPECT_FLOAT_EQ(button(h, i)->getScale(), 0.7f);
        h.up(p.x, p.y);
        h.frames(1);
        EXPECT_FLOAT_EQ(button(h, i)->getScale(), 0.6f);
        EXPECT_EQ(game()->character(), i);
        EXPECT_EQ(shown(), hidePicture(i));
        EXPECT_EQ(playedSince(h, before), std::vector<std::string>{hideSound(i)});
        // the next face is this one's
        const std::size_t face = h.events().size();
        h.tap(game()->boo());
        EXPECT_EQ(playedSince(h, face), std::vector<std::string>{faceSound(i)});
        EXPECT_EQ(shown(), facePicture(i));
        // Outlasts the 3 s face, so its hide and hiding sound fall before the next round takes its
        // index. Without this wait the next tap on the character would meet a set flag and give
        // feedback.
        h.advance(3.1);
    }
}

TEST(BooScene, ChangingTheCharacterWhileTheFaceShowsKeepsTheFlagUntilTheHide) {
    Harness h{"BooScene", {.seed = 1}};
    h.tap(game()->boo());
    const double tapped = h.seconds() - 2 / 60.0;
    // Leaves about two seconds before the hide, room for the character change and another tap
    // while the flag is set.
    h.advance(1.0);
    std::size_t before = h.events().size();
    h.tap(button(h, 4));  // tiger
    EXPECT_EQ(shown(), hidePicture(4)) << "the new hiding picture at once";
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{hideSound(4)});
    EXPECT_TRUE(game()->faceShown()) << "the flag stays set";

    // a tap on the hiding tiger is still the feedback
    before = h.events().size();
    h.tap(game()->boo());
    EXPECT_EQ(shown(), hidePicture(4));
    // No vibration setting is passed here, so this also relies on vibration being on by default.
    EXPECT_EQ(since(h, before, "vibrate").size(), 1u);
    ASSERT_EQ(playedSince(h, before).size(), 1u);
    EXPECT_EQ(playedSince(h, before)[0].rfind("sounds/FunnySounds/", 0), 0u);

    // the pending hide still comes: the flag clears and the tiger hides a second time
    before = h.events().size();
    // Timed from the first tap, not from the button press: changing the character neither cancels
    // nor restarts the pending hide.
    board_test::advanceTo(h, tapped + 3.05);
    EXPECT_FALSE(game()->faceShown());
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{hideSound(4)});
    before = h.events().size();
    h.tap(game()->boo());
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{faceSound(4)});
}
