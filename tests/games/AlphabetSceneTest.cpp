// The alphabet board, played headless as a child would: buttons, picture taps, the song.

#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/TextureCache.hpp"
#include "engine/ui/Widget.hpp"
#include "games/learning/AlphabetScene.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Button tags run without a gap from A to Z, with the song right after, so a letter's tag is kA
// plus its place in the alphabet: M, at place 12, has tag 213.
constexpr int kA = 201, kZ = 226, kSong = 227;
constexpr float kFreeX = 600, kFreeY = 230;  // grass: nothing of the board there
constexpr double kFrame = 1.0 / 60;

using namespace board_test;

// The layer is looked up again on each call, so the tests don't hold a pointer to a board that has
// been replaced.
AlphabetScene* board() { return runningLayer<AlphabetScene>(); }

// The buttons are siblings of the picture, so its parent is the node to search for their tags.
engine::Node* layout() { return board()->picture()->getParent(); }
engine::ui::Widget* button(int tag) { return layout()->getChildByTag<engine::ui::Widget>(tag); }
std::string shown() { return board()->picture()->getResourcePath(); }

// Frame n of letter L's animation.
std::string frameOf(char letter, int n) { return assets::letters::kLetters[static_cast<std::size_t>(letter - 'A')].frames.frame(n); }

// The next value lrand48() will give, without drawing it.
long peekDraw() {
    // seed48 installs a new state and returns a pointer to an internal buffer holding the previous
    // one. The scratch seed is there just to get at that state, which must be copied before the
    // next seed48 call overwrites the buffer. The state is put back twice: once so that lrand48
    // draws from it, and once to undo that draw.
    unsigned short scratch[3] = {0, 0, 0};
    unsigned short* current = seed48(scratch);
    unsigned short saved[3] = {current[0], current[1], current[2]};
    seed48(saved);
    const long next = lrand48();
    seed48(saved);
    return next;
}

// Checks the whole row of buttons, the song included, with one of them expected dimmed. An empty
// result means that all stand as expected; otherwise the text shows up in the failure message.
std::string buttonsDiffer(int dimmed, bool dimmedEnabled) {
    return board_test::buttonsDiffer(kA, kSong, button, dimmed, dimmedEnabled);
}


std::vector<engine::ParticleSystem*> bursts() { return burstsOn(board()); }

// Valid for letter tags alone: kA gives entry 0 and kZ entry 25, while kSong would index past the
// letters.
std::string soundOf(int tag) { return assets::letters::kLetters[static_cast<std::size_t>(tag - kA)].sound; }

} // namespace

TEST(AlphabetScene, OpensStillAndSilentOnA) {
    constexpr long kSeed = 7;
    ::srand48(kSeed);
    // The scene's first draw after seeding picks the background track. Drawing once here from the
    // same seed gives the same number, and track % 4 + 1 turns it into a file number from 1 to 4.
    const long track = ::lrand48();
    Harness h{"AlphabetScene", {.seed = kSeed}};
    ASSERT_NE(board(), nullptr);

    EXPECT_EQ(shown(), frameOf('A', 1));
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(board()->picture()->getPositionX(), 384);
    // The position depends on the picture's size: one 400 units high would be placed at 1280 - 200
    // = 1080.
    EXPECT_FLOAT_EQ(board()->picture()->getPositionY(), 1280 - 0.5f * board()->picture()->getContentSize().height);

    ASSERT_EQ(h.playedSounds().size(), 1u);
    EXPECT_EQ(h.playedSounds()[0], "res/sounds/BGMusic/BGMusic" + std::to_string(track % 4 + 1) + ".mp3");
    std::vector<std::string> preloaded;
    for (const auto& e : h.events("preload")) preloaded.push_back(e.value("path", ""));
    ASSERT_EQ(preloaded.size(), 26u);
    // The sounds are preloaded in alphabetical order, so the event at index tag - kA belongs to
    // that letter.
    for (int tag = kA; tag <= kZ; ++tag) EXPECT_EQ(preloaded[static_cast<std::size_t>(tag - kA)], soundOf(tag));
    EXPECT_FALSE(button(1001)->isVisible());

    h.advance(1.0);
    EXPECT_EQ(shown(), frameOf('A', 1)) << "no animation until a letter or the song";
    EXPECT_EQ(h.playedSounds().size(), 1u);
}

// The letters' frames, frame times and pauses, sampled in the middle of every frame of a
// pass and at the start of the next; each letter's word after every sound stopped.
TEST(AlphabetScene, EachLetterPlaysItsFramesAndSaysItsWord) {
    // One letter's expected animation: the file numbers in the order shown, the seconds each
    // stays, and the pause before the first frame of every pass.
    struct Row {
        char letter;
        std::vector<int> frames;
        double frameTime, pause;
    };
    // Not every sequence is a plain count: noNine goes from 8 straight to 10, and eight stops
    // early.
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, fourteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
        eight{1, 2, 3, 4, 5, 6, 7, 8}, noNine{1, 2, 3, 4, 5, 6, 7, 8, 10};
    const Row rows[26] = {
        {'A', fourteen, 0.2, 1.0}, {'B', ten, 0.15, 0}, {'C', ten, 0.1, 0},      {'D', ten, 0.1, 0},
        {'E', ten, 0.1, 0},        {'F', ten, 0.1, 0},  {'G', ten, 0.1, 0},      {'H', eight, 0.15, 0},
        {'I', ten, 0.1, 0},        {'J', ten, 0.15, 0}, {'K', ten, 0.15, 0},     {'L', ten, 0.15, 0},
        {'M', ten, 0.15, 0},       {'N', ten, 0.2, 0},  {'O', fourteen, 0.2, 0}, {'P', ten, 0.2, 0},
        {'Q', ten, 0.2, 0},        {'R', ten, 0.2, 0},  {'S', ten, 0.2, 0},      {'T', ten, 0.1, 0},
        {'U', ten, 0.1, 0},        {'V', noNine, 0.1, 0}, {'W', noNine, 0.1, 0}, {'X', noNine, 0.2, 0},
        {'Y', noNine, 0.2, 0},     {'Z', noNine, 0.2, 0},
    };
    Harness h{"AlphabetScene", {.seed = 1}};
    // The pressed button is the dimmed one as soon as the finger is down.
    engine::Vec2 c = centreOf(button(kA + 2));
    // The finger is held down over a frame so that the pressed look can be checked before the
    // release. The button shrinks to 0.9 and goes back to full size on release.
    h.down(c.x, c.y);
    h.frames(1);
    EXPECT_EQ(buttonsDiffer(kA + 2, true), "");
    EXPECT_FLOAT_EQ(button(kA + 2)->getScale(), 0.9f);
    h.up(c.x, c.y);
    h.frames(1);
    EXPECT_FLOAT_EQ(button(kA + 2)->getScale(), 1.0f);

    // Null for the first row, so the frames of C, chosen by the press above, aren't checked for
    // release.
    const Row* previous = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("letter ") + row.letter);
        const int tag = kA + (row.letter - 'A');
        const std::size_t before = h.events().size();
        // All sample times below count from the release of the button.
        const double t0 = press(h, button(tag)).up;
        // The letter chosen before lets go of its frames: one letter's worth is held.
        if (previous) {
            for (int n : previous->frames)
                EXPECT_EQ(engine::TextureCache::instance().getTextureForKey(frameOf(previous->letter, n)), nullptr)
                    << previous->letter << n;
        }
        previous = &row;
        auto log = since(h, before);
        // The next lines read the last two entries, and size() - 2 would wrap around on a shorter
        // log.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2].value("ev", ""), "stop_all");
        EXPECT_EQ(log.back().value("path", ""), soundOf(tag));
        EXPECT_EQ(buttonsDiffer(tag, true), "");
        // One running action means that the new animation replaced the previous letter's instead
        // of running beside it.
        EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);

        // Advances to t seconds after the release and returns the picture shown then. The step is
        // worked out anew from the harness clock each time, so rounding to whole frames doesn't
        // add up over a letter. A time already past is clamped to zero, since a negative number
        // can't become an unsigned frame count.
        auto at = [&](double t) {
            h.frames(static_cast<std::uint64_t>(std::max(0.0, std::round((t0 + t - h.seconds()) * 60))));
            return shown();
        };
        if (row.pause > 0) {
            EXPECT_EQ(at(0.5 * row.pause), frameOf(row.letter, 1)) << "the first frame shows in the pause";
        }
        const std::size_t n = row.frames.size();
        // Sampling halfway through a slot keeps clear of the frame changes. For B, slot 2 is read
        // at 2.5 * 0.15 = 0.375 s and must show frame 3; for A, slot 0 is read at 1.0 + 0.1 = 1.1
        // s because of its pause.
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(at(row.pause + (static_cast<double>(i) + 0.5) * row.frameTime), frameOf(row.letter, row.frames[i]))
                << "frame slot " << i;
        // The pause comes again before each pass, hence twice. A's first pass ends at 1.0 + 14 *
        // 0.2 = 3.8 s, the second pause at 4.8 s, and the sample falls at 4.9 s.
        EXPECT_EQ(at(2 * row.pause + (static_cast<double>(n) + 0.5) * row.frameTime), frameOf(row.letter, 1))
            << "the next pass";
    }
}

// Runs the song frame by frame from its tap to beyond the return to A, noting each change of
// picture, and compares the timetable afterwards. The checks rely on the song showing one still
// frame per letter, so that every change is a step.
TEST(AlphabetScene, SongShowsEachLetterOnItsStepAndReturnsToAAfterItsTail) {
    Harness h{"AlphabetScene", {.seed = 11}};
    h.tap(button(kA + 12));  // M animates until the song stops it
    h.advance(0.3);
    const std::size_t before = h.events().size();
    const double t0 = press(h, button(kSong)).up;
    auto started = since(h, before);
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(started[started.size() - 2].value("ev", ""), "stop_all");
    EXPECT_EQ(started.back().value("path", ""), assets::letters::kSong);
    // The fallback is the opposite of what is expected, so an event without a loop field fails
    // too.
    EXPECT_FALSE(started.back().value("loop", true));
    const std::size_t afterStart = h.events().size();

    struct Change {
        double t;
        std::string path;
        std::string buttons;  // how the buttons stood at the change
    };
    std::vector<Change> changes;
    std::string last = shown();
    // A negative time means that Z hasn't been seen enabled again yet.
    double zEnabledAt = -1;
    long draw = 0, returnDraw = -1;
    const engine::Vec2 song = centreOf(button(kSong));
    const std::uint64_t frame0 = h.frame();
    // The return is due 26.4 s after the tap, so 27 s takes it in with some room.
    while (h.seconds() < t0 + 27.0) {
        // Two more song taps, one while it runs and one in its tail, do nothing.
        const std::uint64_t f = h.frame() - frame0;
        // At 60 frames a second these taps come about 4.7 s and 20 s in: the first before the song
        // ends at 14.4 s, the second between that and the return. Each is held for one frame.
        if (f == 280 || f == 1200) h.down(song.x, song.y);
        if (f == 281 || f == 1201) h.up(song.x, song.y);
        // The draw has to be read before the frame runs, because the return's frame uses it up. It
        // is kept just if that frame turns out to be the one.
        draw = peekDraw();
        const std::size_t plays = h.events("play").size();
        h.frames(1);
        // Two plays within one frame mark the return, whose track was picked with the number
        // peeked before it.
        if (h.events("play").size() > plays + 1) returnDraw = draw;  // the letter and the track
        // Step k comes at 0.1 + 0.55 * k seconds. Step 8 at 4.5 s is the latest by now, so nine
        // changes are recorded and the sung letter is I.
        if (f == 280) {
            // The song button, being pressed, is the selected one: dimmed; the letter being
            // sung looks normal but stays untouchable until the next step.
            const engine::ui::Widget* sung = button(kA + static_cast<int>(changes.size()) - 1);
            EXPECT_FALSE(button(kSong)->isBright());
            EXPECT_TRUE(button(kSong)->isEnabled());
            EXPECT_TRUE(sung->isBright());
            EXPECT_FALSE(sung->isEnabled());
        }
        // The buttons must be examined in the same frame as the change, since the next step alters
        // them. The 27th change is the return, which has no sung button, so its entry stays empty
        // and is not compared.
        if (shown() != last) {
            last = shown();
            const int step = static_cast<int>(changes.size());
            changes.push_back({h.seconds() - t0, last, step < 26 ? buttonsDiffer(kA + step, false) : ""});
        }
        // Z is also enabled before its own turn, so this waits until all 26 steps have been seen
        // and notes the first frame after that in which it is normal again.
        if (zEnabledAt < 0 && button(kZ)->isEnabled() && button(kZ)->isBright() && changes.size() == 26)
            zEnabledAt = h.seconds() - t0;
    }

    ASSERT_EQ(changes.size(), 27u) << "26 steps and the return";
    for (int k = 0; k < 26; ++k) {
        SCOPED_TRACE(std::string("step ") + static_cast<char>('A' + k));
        const Change& c = changes[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.path, frameOf(static_cast<char>('A' + k), 1));
        // The last step, Z with k = 25, is due at 13.85 s. Two frames of tolerance allow for steps
        // landing on whole frames.
        EXPECT_NEAR(c.t, 0.1 + 0.55 * k, 2 * kFrame);
        EXPECT_EQ(c.buttons, "") << "the sung button dimmed and untouchable, every other one normal";
    }
    // The end of the song restores every button, the last one sung included.
    EXPECT_NEAR(zEnabledAt, 14.4, 2 * kFrame);
    EXPECT_EQ(changes[26].path, frameOf('A', 1));
    EXPECT_NEAR(changes[26].t, 14.4 + 12.0, 2 * kFrame);

    std::vector<std::string> plays;
    for (const auto& e : since(h, afterStart, "play")) plays.push_back(e.value("path", ""));
    ASSERT_EQ(plays.size(), 2u) << "nothing plays during the song; no second song";
    EXPECT_EQ(plays[0], soundOf(kA));
    // Still -1 if no frame started two sounds, in which case the track's number below would mean
    // nothing.
    ASSERT_GE(returnDraw, 0);
    EXPECT_EQ(plays[1], "res/sounds/BGMusic/BGMusic" + std::to_string(returnDraw % 4 + 1) + ".mp3");
    EXPECT_TRUE(since(h, afterStart, "play").back().value("loop", false));
    EXPECT_EQ(since(h, afterStart, "play").back().value("volume", 0.0), 1.0);
    EXPECT_TRUE(since(h, afterStart, "volume").empty()) << "the return's track keeps its full volume";
    EXPECT_EQ(buttonsDiffer(kA, true), "") << "A is the selected one";
    // After the return A is animated again, unlike during the song, when the pictures stood still.
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);
}

TEST(AlphabetScene, ALetterTapInterruptsTheSongAndLeavesNoMusic) {
    Harness h{"AlphabetScene", {.seed = 4}};
    h.tap(button(kSong));
    h.advance(2.0);
    // The fallback here differs from the one used for the stop event below, so two events without
    // an id can't pass as the same sound.
    const int songId = h.events("play").back().value("id", -1);
    // Two seconds in, step 3 at 1.75 s is the latest and step 4 at 2.3 s is still to come, which
    // makes it D.
    EXPECT_EQ(shown(), frameOf('D', 1));

    const std::size_t before = h.events().size();
    press(h, button(kA + 5));  // F
    std::vector<std::string> evs;
    for (const auto& e : since(h, before)) evs.push_back(e.value("ev", ""));
    // The song is stopped by its own id first, then everything else, and F's word starts last.
    // Played earlier, the word would be cut off by stop_all.
    EXPECT_EQ(evs, (std::vector<std::string>{"stop", "stop_all", "play"}));
    EXPECT_EQ(since(h, before, "stop")[0].value("id", -2), songId);
    EXPECT_EQ(buttonsDiffer(kA + 5, true), "") << "every button touchable, F dimmed";
    EXPECT_EQ(h.playedSounds().back(), soundOf(kA + 5));

    const std::size_t after = h.events().size();
    // Thirty seconds go past the 26.4 s at which an uninterrupted song would return to A, so a
    // step or return still scheduled would show up here.
    for (int i = 0; i < 30; ++i) {
        h.advance(1.0);
        // rfind with position 0 looks for the text at the very start, so this holds for any frame
        // in F's folder.
        EXPECT_EQ(shown().rfind("res/K_Alphabet/ALPHABETS-ANIMATIONS/F/", 0), 0u) << shown();
    }
    EXPECT_TRUE(since(h, after, "play").empty()) << "no return, no background music";

    // Free play again: the picture says F.
    h.tap(board()->picture());
    EXPECT_EQ(h.playedSounds().back(), soundOf(kA + 5));
}

// A song doesn't change which letter the picture says. After its return the board shows A, yet a
// tap still says C if C was the last letter button pressed. From the song's tap until the return,
// a picture tap gives a random funny sound instead, even if a letter was tapped in the tail.
TEST(AlphabetScene, PictureTapSaysTheLetterLastChosenByAButtonOrGivesTheFeedbackDuringASong) {
    struct Case {
        const char* name;
        std::vector<int> buttons;  // pressed first, in order
        double wait;               // after them
        bool vibration;
        const char* expected;      // the letter's sound, or null for a funny sound
        const char* particle;      // the end of the burst's picture
    };
    const Case cases[] = {
        {"at creation", {}, 0, true, "res/sounds/Alphabets/A-ant.mp3", "Alphabets/a_p.png"},
        {"after C, vibration off", {kA + 2}, 0.5, false, "res/sounds/Alphabets/C-cow.mp3", "Alphabets/c_p.png"},
        {"while the song runs", {kSong}, 1.0, true, nullptr, nullptr},
        {"in the song's tail", {kSong}, 15.0, true, nullptr, nullptr},
        {"after a letter tap in the tail", {kSong, kA + 1}, 0, true, nullptr, nullptr},
        {"after the return to A", {kA + 2, kSong}, 27.0, true, "res/sounds/Alphabets/C-cow.mp3", "Alphabets/c_p.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new board, so neither the chosen letter nor a running song carries
        // over.
        Harness h{"AlphabetScene", {.seed = 9, .settings = {{"vibration_status", c.vibration}}}};
        for (int tag : c.buttons) {
            // A letter tapped before 14.4 s would interrupt the song. Fifteen seconds puts it in
            // the tail, where the return is still pending.
            if (tag != kSong && !c.buttons.empty() && c.buttons.front() == kSong) h.advance(15.0);  // into the tail
            h.tap(button(tag));
        }
        h.advance(c.wait);
        const std::size_t burstsBefore = bursts().size();
        const std::size_t before = h.events().size();
        const engine::Vec2 p{300, 1100};  // on the picture
        // The log is read with the finger still down and no frame run, so the answer has to come
        // from the touch itself and not from its release.
        h.down(p.x, p.y);
        auto log = since(h, before);
        std::vector<std::string> evs;
        for (const auto& e : log) evs.push_back(e.value("ev", ""));
        // Saying the letter silences everything first, while the funny sound plays over what is
        // already running. Vibration follows the setting.
        if (c.expected) {
            std::vector<std::string> want{"stop_all", "play"};
            if (c.vibration) want.push_back("vibrate");
            EXPECT_EQ(evs, want);
            EXPECT_EQ(h.playedSounds().back(), c.expected);
        } else {
            EXPECT_EQ(evs, (std::vector<std::string>{"play", "vibrate"})) << "nothing stopped";
            EXPECT_EQ(h.playedSounds().back().rfind("sounds/FunnySounds/random", 0), 0u);
        }
        if (c.vibration) {
            EXPECT_EQ(since(h, before, "vibrate").at(0).value("ms", 0), 500);
        }
        auto now = bursts();
        ASSERT_EQ(now.size(), burstsBefore + 1);
        // The new burst is the last in the list, as the count has just grown by one.
        engine::ParticleSystem* burst = now.back();
        EXPECT_EQ(burst->getLocalZOrder(), 3);
        EXPECT_NEAR(burst->getPositionX(), p.x, 0.01);
        EXPECT_NEAR(burst->getPositionY(), p.y, 0.01);
        ASSERT_NE(burst->getTexture(), nullptr);
        if (c.particle) {
            EXPECT_TRUE(burst->getTexture()->path().ends_with(c.particle)) << burst->getTexture()->path();
        } else {
            EXPECT_NE(burst->getTexture()->path().find("Common/"), std::string::npos) << burst->getTexture()->path();
        }
        h.up(p.x, p.y);
    }
}

// Letter button and picture silence the background music; the boat and the free grass leave it
// playing. Each place answers with exactly one sound, and just the picture and the background
// vibrate.
TEST(AlphabetScene, WhatEachTapStopsAndWhatKeepsPlaying) {
    enum class Where { LetterButton, Picture, Boat, Background };
    struct Case {
        const char* name;
        Where where;
        bool musicKeeps;
        bool vibrates;
    };
    const Case cases[] = {
        {"letter button", Where::LetterButton, false, false},
        {"picture", Where::Picture, false, true},
        {"boat", Where::Boat, true, false},
        {"background", Where::Background, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"AlphabetScene", {.seed = 2}};
        // The first play event is the background track started when the board opened. The check
        // that it is playing gives the later result a meaning: music that never started would
        // otherwise pass as stopped.
        const int music = h.events("play").at(0).value("id", -1);
        ASSERT_TRUE(engine::AudioEngine::isPlaying(music));
        const std::size_t before = h.events().size();
        switch (c.where) {
        case Where::LetterButton: h.tap(button(kA + 7)); break;
        case Where::Picture: h.tap(board()->picture()); break;
        case Where::Boat: {
            // Its right end: the home button covers the left end of the resting boat.
            engine::Node* boat = h.nodeByName("kids_in_boat0001");
            // The bounding box is in the coordinates of the boat's parent, so it is the parent
            // that converts the point to world space. The point lies 30 units in from the right
            // edge.
            engine::Rect box = boat->getBoundingBox();
            engine::Vec2 p = boat->getParent()->convertToWorldSpace({box.maxX() - 30, box.midY()});
            h.tap(p.x, p.y);
            break;
        }
        case Where::Background: h.tap(kFreeX, kFreeY); break;
        }
        // Shows among other things that the boat tap missed the home button, which would have left
        // the board.
        EXPECT_EQ(h.sceneName(), "AlphabetScene");
        if (c.where == Where::Boat) {
            EXPECT_NE(h.playedSounds().back().find("/BoatSound/"), std::string::npos) << h.playedSounds().back();
        }
        EXPECT_EQ(engine::AudioEngine::isPlaying(music), c.musicKeeps);
        EXPECT_EQ(since(h, before, "stop_all").empty(), c.musicKeeps);
        EXPECT_EQ(since(h, before, "play").size(), 1u);
        EXPECT_EQ(since(h, before, "vibrate").size(), c.vibrates ? 1u : 0u);
    }
}

// A letter tapped in the tail starts its own animation but doesn't call off the return. When the
// return comes, that animation must end, or two would take turns on the same picture.
TEST(AlphabetScene, TheTailLeavesZTouchableAndTheReturnRunsOnlyA) {
    Harness h{"AlphabetScene", {.seed = 6}};
    const double t0 = press(h, button(kSong)).up;
    // The clock has already moved on since the release, so the frames still needed to reach 15 s
    // after it are worked out from the current time.
    h.frames(static_cast<std::uint64_t>(std::round((t0 + 15.0 - h.seconds()) * 60)));
    EXPECT_EQ(shown(), frameOf('Z', 1));
    EXPECT_TRUE(button(kZ)->isEnabled());
    EXPECT_TRUE(button(kZ)->isBright());

    h.tap(button(kZ));
    EXPECT_EQ(h.playedSounds().back(), soundOf(kZ)) << "Z answers in the tail";
    h.advance(0.5);
    EXPECT_EQ(shown().rfind("res/K_Alphabet/ALPHABETS-ANIMATIONS/Z/", 0), 0u);

    // A tenth of a second after the return is due at 26.4 s.
    h.frames(static_cast<std::uint64_t>(std::round((t0 + 26.5 - h.seconds()) * 60)));
    // The return plays A's word and then the background track, so the word is the last but one.
    EXPECT_EQ(h.playedSounds()[h.playedSounds().size() - 2], soundOf(kA)) << "the return has come";
    EXPECT_EQ(board()->picture()->getNumberOfRunningActions(), 1u);
    // 240 frames are four seconds, longer than one pass of A at 3.8 s including its pause. A
    // leftover Z animation would show one of its frames in that time.
    for (int i = 0; i < 240; ++i) {
        h.frames(1);
        ASSERT_EQ(shown().rfind("res/K_Alphabet/ALPHABETS-ANIMATIONS/A/", 0), 0u) << "frame " << i << ": " << shown();
    }
}

// The key is pressed while the song runs, so the song's steps, its end and its return are all
// still pending when the board goes away.
TEST(AlphabetScene, BackKeyShowsAnAdStopsEffectsAndMusicAndOpensPageOne) {
    Harness h{"AlphabetScene", {.seed = 3}};
    h.tap(button(kSong));
    h.advance(1.0);
    const std::size_t before = h.events().size();
    h.keyBack();
    std::vector<std::string> evs;
    for (const auto& e : since(h, before)) {
        const std::string ev = e.value("ev", "");
        // What follows the first play or scene event belongs to the page being opened, so the
        // comparison ends there.
        if (ev == "play" || ev == "scene") break;
        evs.push_back(ev);
    }
    // Then the menu page stops the music and all sound as it opens.
    EXPECT_EQ(evs, (std::vector<std::string>{"bridge", "stop_effects", "stop_music", "stop", "stop_all"}));
    // The new scene is checked after one more frame has run.
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "MainScene");
    // Twenty seconds cover the rest of the song's steps and its end at 14.4 s, which must do
    // nothing now that the board is gone.
    h.advance(20.0);
    EXPECT_EQ(h.sceneName(), "MainScene");
}

// Checks the way in from the menu: the node with tag 27 leads to this board within a frame of the
// tap.
TEST(AlphabetScene, IconTwentySevenOfPageOneOpensIt) {
    Harness h{"MainScene", {.seed = 1}};
    h.advance(1.0);
    h.tap(h.nodeByTag(27));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "AlphabetScene");
}
