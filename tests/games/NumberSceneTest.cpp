// The counting board, played headless as a child would: buttons, picture taps, the song.

#include "BackKeyCheck.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ui/Widget.hpp"
#include "games/learning/NumberScene.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/assets/NumberScene.hpp"
#include "games/assets/Shared.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Tags run in number order, so number n has the button kOne + n - 1: seven is 37 and ten is 40.
// The song button follows at once, so kOne to kSong spans the whole row that buttonsDiffer checks.
constexpr int kOne = 31, kTen = 40, kSong = 41;
constexpr float kFreeX = 600, kFreeY = 240;  // the fence: nothing of the board there
constexpr double kFrame = 1.0 / 60;

using namespace board_test;

// Looked up afresh on each call, because every test starts its own scene and a kept pointer would
// outlive the board it came from.
NumberScene* board() { return runningLayer<NumberScene>(); }

engine::Node* layout() { return board()->picture()->getParent(); }
// The picture carries tag 31 too; the button comes first among the layout's children.
engine::ui::Widget* button(int tag) { return layout()->getChildByTag<engine::ui::Widget>(tag); }
std::string shown() { return board()->picture()->getResourcePath(); }

// Takes the number as the child sees it, 1 to 10, and shifts it to a zero-based index. A 0 would
// wrap to a huge index in the cast, so callers must stay in the range.
const assets::numbers::Number& filesOf(int number) { return assets::numbers::kNumbers[static_cast<std::size_t>(number - 1)]; }
std::string frameOf(int number, int n) { return filesOf(number).frames.frame(n); }
// Searching backwards from position 0 can only match at the start, so this is a prefix test. It
// accepts whichever frame of the number is up, for moments when an animation makes the exact frame
// uncertain.
bool isFrameOf(int number, const std::string& path) { return path.rfind(filesOf(number).frames.base, 0) == 0; }

// Phrase 0 or 1 of number 1-10.
std::string phraseOf(int number, int which) { return filesOf(number).sounds[static_cast<std::size_t>(which)]; }
std::string track(long k) { return assets::shared::kMusic[static_cast<std::size_t>(k)]; }

// Binds the shared check to this board's tags; an empty result means that all buttons are as
// expected. The call must name board_test, since this two-argument function hides the shared one
// inside the namespace.
std::string buttonsDiffer(int dimmed, bool dimmedEnabled) {
    return board_test::buttonsDiffer(kOne, kSong, button, dimmed, dimmedEnabled);
}


std::vector<engine::ParticleSystem*> bursts() { return burstsOn(board()); }

// A seed whose first draw picks the fifth of five tracks but one of the first four modulo 4.
long seedPickingTrackFiveOfFive() {
    // Tries seeds from 1 upwards and stops at the first that fits, so the result is the same on
    // each run with the same generator.
    for (long s = 1;; ++s) {
        ::srand48(s);
        // A draw of 9, for example, gives 9 % 5 = 4 but 9 % 4 = 1. Such a draw tells a choice
        // among five tracks from a choice among four.
        if (::lrand48() % 5 == 4) return s;
    }
}

} // namespace

TEST(NumberScene, OpensStillOnOneWithTheBoatMoving) {
    constexpr long kSeed = 8;
    ::srand48(kSeed);
    // Drawn ahead with the seed the harness is given below, so the track the scene picks on
    // opening can be predicted instead of read back.
    const long draw = ::lrand48();
    Harness h{"NumberScene", {.seed = kSeed}};
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(shown(), frameOf(1, 1));
    EXPECT_EQ(board()->picture()->getTag(), kOne);
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(board()->picture()->getPositionY(), 1280 - 0.5f * board()->picture()->getContentSize().height);
    // The whole list is compared, so this also proves that opening the board says no phrase.
    ASSERT_EQ(h.playedSounds(), std::vector<std::string>{track(draw % 5)});
    EXPECT_NEAR(h.events("volume").at(0).value("volume", 0.0), 0.2, 1e-6);
    EXPECT_TRUE(h.events("preload").empty());
    EXPECT_FALSE(button(1001)->isVisible());

    engine::Node* boat = h.nodeByName("kids_in_boat0001");
    const float x0 = boat->getPositionX();
    h.frames(10);
    EXPECT_FLOAT_EQ(boat->getPositionX(), x0 + 30) << "3 units a frame";
    EXPECT_EQ(shown(), frameOf(1, 1));
}

// Every number: frames 0001-0008 and 0010 at 0.15 s after its pause, sampled mid-frame.
TEST(NumberScene, EachNumberPlaysItsNineFramesAfterItsPause) {
    Harness h{"NumberScene", {.seed = 1}};
    // The cursor has a cycle of three, 0, 1, 0, and each press moves it one place. Number n is the
    // n-th press, so phrase 1 falls to presses 2, 5 and 8.
    const int firstPhrase[10] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0};  // the cursor runs on across numbers
    const std::vector<int> frames{1, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(testing::Message() << "number " << number);
        const double pause = number == 4 ? 1.0 : 0.2, frameTime = 0.15;
        const std::size_t before = h.events().size();
        // Times count from the release of the button, which is where the pause begins.
        const double t0 = press(h, button(kOne + number - 1)).up;
        EXPECT_EQ(evsSince(h, before), std::vector<std::string>{"play"}) << "nothing is stopped";
        EXPECT_EQ(h.playedSounds().back(), phraseOf(number, firstPhrase[number - 1]));
        EXPECT_EQ(buttonsDiffer(kOne + number - 1, true), "");
        // One action means that the previous number's animation was replaced; two would fight over
        // the picture.
        EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);

        advanceTo(h, t0 + 0.5 * pause);
        EXPECT_EQ(shown(), frameOf(number, 1)) << "in the pause";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Samples fall in the middle of a slot, 0.075 s from either edge, so rounding to whole
            // engine frames cannot pick the neighbour. For number 1, slot 0 is read at 0.2 + 0.075
            // = 0.275 s and slot 8, which holds frame 10, at 1.475 s.
            advanceTo(h, t0 + pause + (static_cast<double>(i) + 0.5) * frameTime);
            EXPECT_EQ(shown(), frameOf(number, frames[i])) << "frame slot " << i;
        }
        // The pause belongs to each pass, hence twice here. For number 1 a pass lasts 0.2 + 9 *
        // 0.15 = 1.55 s, and the second shows its first frame at 1.55 + 0.2 + 0.075 = 1.825 s. An
        // animation that ran only once would not be back on frame 1.
        advanceTo(h, t0 + 2 * pause + (static_cast<double>(frames.size()) + 0.5) * frameTime);
        EXPECT_EQ(shown(), frameOf(number, 1)) << "the next pass";
    }
}

// One cursor for buttons and picture taps, not reset when another number is chosen:
// 0, 1, 0, 0, 1, 0, 0, 1, 0.
TEST(NumberScene, PhrasesComeZeroOneZeroAcrossButtonsPictureTapsAndNumbers) {
    struct Step {
        int tag;  // a number button, or 0 for a tap on the picture
        int number, phrase;
    };
    // The fifth step tells most: it is the first tap on number 2 yet expects phrase 1. A cursor
    // that restarted with each number would say phrase 0 there.
    const Step steps[] = {
        {0, 1, 0}, {kOne, 1, 1}, {0, 1, 0}, {0, 1, 0}, {kOne + 1, 2, 1},
        {0, 2, 0}, {kOne + 2, 3, 0}, {0, 3, 1}, {0, 3, 0},
    };
    Harness h{"NumberScene", {.seed = 5}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const Step& s = steps[i];
        if (s.tag) h.tap(button(s.tag));
        else h.tap(board()->picture());
        EXPECT_EQ(h.playedSounds().back(), phraseOf(s.number, s.phrase));
    }
}

TEST(NumberScene, SongShowsEachNumberOnItsStepAndReturnsToOneAfterItsTail) {
    const long forced = seedPickingTrackFiveOfFive();
    ::srand48(forced);
    // What the first draw after reseeding with the same value will give, kept to work out the
    // return's track later.
    const long returnDraw = ::lrand48();
    Harness h{"NumberScene", {.seed = 2}};
    h.tap(button(kOne + 2));  // three: phrase 0; three animates until the song stops it
    // Longer than three's pause of 0.2 s, so its animation is under way when the song begins.
    h.advance(0.4);
    const std::size_t before = h.events().size();
    const double t0 = press(h, button(kSong)).up;
    auto started = since(h, before);
    // Guards the index size() - 2 below, which would wrap on a shorter list.
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(started[started.size() - 2].value("ev", ""), "stop_all");
    EXPECT_EQ(started.back().value("path", ""), assets::numbers::kSong);
    // The fallback is true, the opposite of what is expected, so an event without the field fails
    // instead of passing unnoticed.
    EXPECT_FALSE(started.back().value("loop", true));
    const std::size_t afterStart = h.events().size();

    struct Change {
        double t;
        std::string path, buttons;
    };
    std::vector<Change> changes;
    std::string last = shown();
    double tenEnabledAt = -1;
    // Runs 0.4 s past the return, due at 21.1 s. Reseeding before every frame, not just once,
    // keeps the return's draw the first after a seed whichever frame it lands in.
    while (h.seconds() < t0 + 21.5) {
        // Past the last step the one draw there is, the return's track, is pinned.
        if (h.seconds() > t0 + 19.5) ::srand48(forced);
        h.frames(1);
        if (shown() != last) {
            last = shown();
            // The number of changes seen so far is the index of the current step. Button states
            // are compared here, as the change happens, because the next step alters them; from
            // the eleventh change on there is no song step to check.
            const int step = static_cast<int>(changes.size());
            changes.push_back({h.seconds() - t0, last, step < 10 ? buttonsDiffer(kOne + step, false) : ""});
        }
        // Waiting for ten changes skips the time before the song reaches ten. Step ten itself dims
        // and disables the button, so the first moment it is both enabled and bright marks the end
        // of the song.
        if (tenEnabledAt < 0 && changes.size() == 10 && button(kTen)->isEnabled() && button(kTen)->isBright())
            tenEnabledAt = h.seconds() - t0;
    }
    // More than eleven can be recorded: the animation begun by the return at 21.1 s reaches its
    // second frame at about 21.1 + 0.2 + 0.15 = 21.45 s, still inside the loop.
    ASSERT_GE(changes.size(), 11u) << "ten steps and the return";
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(testing::Message() << "step " << k + 1);
        const Change& c = changes[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.path, frameOf(k + 1, 1));
        // Steps are 1.9 s apart after a lead of 0.1 s: three, with k = 2, comes at 3.9 s and ten
        // at 17.2 s. One more step length gives the song's end at 19.1 s.
        EXPECT_NEAR(c.t, 0.1 + 1.9 * k, 2 * kFrame);
        EXPECT_EQ(c.buttons, "");
    }
    EXPECT_NEAR(tenEnabledAt, 19.1, 2 * kFrame) << "the end of the song restores every button";
    EXPECT_EQ(changes[10].path, frameOf(1, 1));
    EXPECT_NEAR(changes[10].t, 19.1 + 2.0, 2 * kFrame);

    std::vector<std::string> plays;
    for (const auto& e : since(h, afterStart, "play")) plays.push_back(e.value("path", ""));
    // The return goes on with the cursor (1 after three's phrase 0) and one of the first
    // four tracks, never the fifth.
    EXPECT_EQ(plays, (std::vector<std::string>{phraseOf(1, 1), track(returnDraw % 4)}));
    EXPECT_EQ(since(h, afterStart, "play").back().value("volume", 0.0), 1.0);
    EXPECT_TRUE(since(h, afterStart, "volume").empty()) << "the return's track keeps its full volume";
    EXPECT_TRUE(since(h, afterStart, "stop_all").empty());
    EXPECT_EQ(buttonsDiffer(kOne, true), "");
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);
    h.tap(board()->picture());
    // The cursor stood at 0 for three and 1 for the return, so the third phrase is 0 again.
    EXPECT_EQ(h.playedSounds().back(), phraseOf(1, 0)) << "number 1 is the chosen one again";
}

TEST(NumberScene, ANumberTapInterruptsTheSongAndLeavesNoMusic) {
    Harness h{"NumberScene", {.seed = 4}};
    h.tap(button(kSong));
    // Between three's step at 3.9 s and four's at 5.8 s.
    h.advance(4.5);
    EXPECT_EQ(shown(), frameOf(3, 1));
    const int songId = h.events("play").back().value("id", -1);
    ASSERT_TRUE(engine::AudioEngine::isPlaying(songId));

    const std::size_t before = h.events().size();
    press(h, button(kOne + 6));  // seven
    // A single stop, not stop_all: the number tap ends the song by its id.
    EXPECT_EQ(evsSince(h, before), (std::vector<std::string>{"stop", "play"}));
    // The two fallbacks differ, -1 and -2, so two missing ids could never pass as equal.
    EXPECT_EQ(since(h, before, "stop")[0].value("id", -2), songId);
    EXPECT_EQ(h.playedSounds().back(), phraseOf(7, 0));
    EXPECT_EQ(buttonsDiffer(kOne + 6, true), "") << "every button touchable, seven dimmed";

    const std::size_t after = h.events().size();
    // 25 s reaches beyond the 21.1 s at which an uninterrupted song would have brought the board
    // back to one.
    for (int i = 0; i < 25; ++i) {
        h.advance(1.0);
        EXPECT_TRUE(isFrameOf(7, shown())) << shown();
    }
    EXPECT_TRUE(since(h, after, "play").empty()) << "no return, no background music";
}

TEST(NumberScene, PictureTapSaysTheNextPhraseOrGivesTheFeedbackDuringASong) {
    struct Case {
        const char* name;
        std::vector<int> buttons;  // pressed first; a number after the song is pressed in its tail
        double wait;
        bool vibration;
        int number;  // whose phrase the tap says, or 0 for the feedback
        int phrase;
    };
    const Case cases[] = {
        {"at creation", {}, 0, true, 1, 0},
        {"after five, vibration off", {kOne + 4}, 0.3, false, 5, 1},
        {"while the song runs", {kSong}, 3.0, true, 0, 0},
        {"in the song's tail", {kSong}, 20.0, true, 0, 0},
        {"after a number tap in the tail", {kSong, kOne + 7}, 0, true, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"NumberScene", {.seed = 9, .settings = {{"vibration_status", c.vibration}}}};
        for (int tag : c.buttons) {
            // Applies only to the case that starts with the song: the number must be pressed after
            // the song's end at 19.1 s and before the return at 21.1 s.
            if (tag != kSong && c.buttons.front() == kSong) h.advance(19.6);  // into the tail
            h.tap(button(tag));
        }
        h.advance(c.wait);
        // The latest sound before the tap, which is the opening track, a number's phrase or the
        // song, depending on the case.
        const int music = h.events("play").back().value("id", -1);
        const std::size_t burstsBefore = bursts().size();
        const std::size_t before = h.events().size();
        const engine::Vec2 p{250, 1150};  // on the picture
        // Only the touch down is sent and no time passes before the checks, so the answer must
        // come as the finger lands. The matching up follows at the end of the case.
        h.down(p.x, p.y);
        if (c.number) {
            EXPECT_EQ(evsSince(h, before), std::vector<std::string>{"play"}) << "nothing stopped, no vibration";
            EXPECT_EQ(h.playedSounds().back(), phraseOf(c.number, c.phrase));
        } else {
            std::vector<std::string> want{"play"};
            if (c.vibration) want.push_back("vibrate");
            EXPECT_EQ(evsSince(h, before), want);
            EXPECT_EQ(h.playedSounds().back().rfind("sounds/FunnySounds/random", 0), 0u);
            if (c.vibration) {
                EXPECT_EQ(since(h, before, "vibrate").at(0).value("ms", 0), 30);
            }
        }
        EXPECT_TRUE(engine::AudioEngine::isPlaying(music)) << "the music or the song goes on";
        auto now = bursts();
        ASSERT_EQ(now.size(), burstsBefore + 1);
        engine::ParticleSystem* burst = now.back();
        EXPECT_EQ(burst->getLocalZOrder(), 3);
        EXPECT_NEAR(burst->getPositionX(), p.x, 0.01);
        EXPECT_NEAR(burst->getPositionY(), p.y, 0.01);
        ASSERT_NE(burst->getTexture(), nullptr);
        // The burst's picture shows which branch answered: the chosen number's own image with a
        // phrase, a common one with the feedback.
        const std::string picture = burst->getTexture()->path();
        if (c.number) {
            EXPECT_TRUE(picture.ends_with("counting/" + std::to_string(c.number) + "_p.png")) << picture;
        } else {
            EXPECT_NE(picture.find("Common/"), std::string::npos) << picture;
        }
        h.up(p.x, p.y);
    }
}

TEST(NumberScene, OnlyTheSongStopsWhatPlays) {
    enum class Where { NumberButton, Picture, Boat, Background, Song };
    struct Case {
        const char* name;
        Where where;
        bool keeps;     // the music and the phrase said just before
        bool vibrates;  // with 30
    };
    const Case cases[] = {
        {"number button", Where::NumberButton, true, false},
        {"picture", Where::Picture, true, false},
        {"boat", Where::Boat, true, true},
        {"background", Where::Background, true, true},
        {"song button", Where::Song, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"NumberScene", {.seed = 2}};
        const int music = h.events("play").at(0).value("id", -1);
        h.tap(button(kOne + 1));
        const int phrase = h.events("play").back().value("id", -1);
        // Without this, a phrase that had already ended would make the check after the tap
        // meaningless.
        ASSERT_TRUE(engine::AudioEngine::isPlaying(phrase));
        const std::size_t before = h.events().size();
        switch (c.where) {
        case Where::NumberButton: h.tap(button(kOne + 8)); break;
        case Where::Picture: h.tap(board()->picture()); break;
        case Where::Boat: {
            // Its right end: the home button covers the left end of the resting boat.
            engine::Node* boat = h.nodeByName("kids_in_boat0001");
            engine::Rect box = boat->getBoundingBox();
            // The bounding box is in the parent's coordinates, while taps are given in world
            // coordinates, so the point has to be converted.
            engine::Vec2 p = boat->getParent()->convertToWorldSpace({box.maxX() - 30, box.midY()});
            h.tap(p.x, p.y);
            break;
        }
        case Where::Background: h.tap(kFreeX, kFreeY); break;
        case Where::Song: h.tap(button(kSong)); break;
        }
        EXPECT_EQ(h.sceneName(), "NumberScene");
        if (c.where == Where::Boat) {
            EXPECT_NE(h.playedSounds().back().find("/BoatSound/"), std::string::npos) << h.playedSounds().back();
        }
        EXPECT_EQ(engine::AudioEngine::isPlaying(music), c.keeps);
        EXPECT_EQ(engine::AudioEngine::isPlaying(phrase), c.keeps);
        // Compares two booleans: a stop_all must be absent exactly when the sounds are to be kept.
        EXPECT_EQ(since(h, before, "stop_all").empty(), c.keeps);
        auto vibrations = since(h, before, "vibrate");
        ASSERT_EQ(vibrations.size(), c.vibrates ? 1u : 0u);
        if (c.vibrates) {
            EXPECT_EQ(vibrations[0].value("ms", 0), 30);
        }
    }
}

TEST(NumberScene, TheTailLeavesTenTouchableAndTheReturnRunsOnlyOne) {
    Harness h{"NumberScene", {.seed = 6}};
    const double t0 = press(h, button(kSong)).up;
    advanceTo(h, t0 + 19.4);
    EXPECT_EQ(shown(), frameOf(10, 1));
    EXPECT_TRUE(button(kTen)->isEnabled());
    EXPECT_TRUE(button(kTen)->isBright());

    h.tap(button(kTen));
    EXPECT_EQ(h.playedSounds().back(), phraseOf(10, 0)) << "ten answers in the tail";
    // Ten was tapped about 1.2 s earlier, so it is past its 0.2 s pause but has not finished its
    // first pass of 1.55 s, and the return is still 0.5 s away.
    advanceTo(h, t0 + 20.6);
    EXPECT_TRUE(isFrameOf(10, shown())) << shown();
    EXPECT_NE(shown(), frameOf(10, 1)) << "ten animates";

    advanceTo(h, t0 + 21.2);
    // The return plays a phrase and then a track, so the phrase is last but one. It is phrase 1
    // because ten has just used 0; the tap on ten did not call the return off.
    EXPECT_EQ(h.playedSounds()[h.playedSounds().size() - 2], phraseOf(1, 1)) << "the return has come";
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);
    // 180 frames are 3 s, nearly two passes of one's animation. If ten's were still running, its
    // pictures would turn up among them.
    for (int i = 0; i < 180; ++i) {
        h.frames(1);
        ASSERT_TRUE(isFrameOf(1, shown())) << "frame " << i << ": " << shown();
    }
}

// A number tap in the tail lets the song button answer again; the new song then runs its
// whole course, not cut short by the first song's return.
TEST(NumberScene, ASongStartedInTheTailRunsToItsOwnReturn) {
    Harness h{"NumberScene", {.seed = 7}};
    const double t0 = press(h, button(kSong)).up;
    advanceTo(h, t0 + 19.4);
    h.tap(button(kOne + 4));
    const std::size_t before = h.events().size();
    const double t1 = press(h, button(kSong)).up;
    ASSERT_EQ(h.playedSounds().back(), assets::numbers::kSong) << "the song button answers";
    const int song = h.events("play").back().value("id", -1);

    // Counts background tracks started since just before the second song, which leaves out the one
    // played on opening.
    auto tracks = [&] {
        std::size_t n = 0;
        for (const auto& e : since(h, before, "play"))
            if (e.value("path", "").rfind("res/sounds/BGMusic/", 0) == 0) ++n;
        return n;
    };
    // The second song starts a little after t0 + 19.4, so this moment lies beyond t0 + 21.1, when
    // the first return was due. The new song is then between its second step at 2.0 s and its
    // third at 3.9 s.
    advanceTo(h, t1 + 2.5);  // past the first song's return
    EXPECT_TRUE(engine::AudioEngine::isPlaying(song));
    EXPECT_EQ(shown(), frameOf(2, 1));
    EXPECT_EQ(buttonsDiffer(kOne + 1, false), "");
    EXPECT_EQ(tracks(), 0u);

    // Looks 0.2 s either side of the second song's own return at 21.1 s, so one that came early or
    // late would be noticed.
    advanceTo(h, t1 + 19.1 + 2.0 - 0.2);
    EXPECT_EQ(shown(), frameOf(10, 1));
    EXPECT_EQ(tracks(), 0u);
    advanceTo(h, t1 + 19.1 + 2.0 + 0.2);
    EXPECT_TRUE(isFrameOf(1, shown())) << shown();
    EXPECT_EQ(tracks(), 1u) << "one return, with one track";
}

TEST(NumberScene, BackKeyShowsAnAdAndOpensPageOneStoppingNothing) {
    Harness h{"NumberScene", {.seed = 3}};
    // Puts a phrase on top of the music, so there are sounds that leaving could stop.
    h.tap(button(kOne));
    const BackKeyResult back = pressBack(h);
    // Only the ad: the menu page, as it opens, stops the music and all sound.
    EXPECT_EQ(back.before, (std::vector<std::string>{"bridge"}));
    EXPECT_EQ(back.page, "MainScene");
}

TEST(NumberScene, IconTwentyNineOfPageOneOpensIt) {
    // Starts from the menu instead of naming the board to the harness, so the link from the icon
    // to this scene is what gets tested.
    Harness h{"MainScene", {.seed = 1}};
    h.advance(1.0);
    h.tap(h.nodeByTag(29));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "NumberScene");
}
