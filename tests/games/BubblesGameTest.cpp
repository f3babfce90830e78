// The bubbles through the headless harness: the two columns and the depths by tag, the
// targets and durations of the rise, the swell table's cycle and a second tap on a
// swelling bubble, the blast and the start from below, the boat's step every 0.1 s and its
// tap, the burst elsewhere, the log line of each touch, and fifteen bubbles still rising
// after an hour (a rise that ended below the margin starts again).

#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "games/kit/Busy.hpp"
#include "games/play/BubblesGame.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Null when no scene runs, the scene is empty or its first child is another class, which is why
// the first test asserts on it.
BubblesGame* game() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<BubblesGame*>(scene->getChildren().front().get());
}

// Reseeds the one process-wide generator and leaves it n draws further on, so anything the game
// draws afterwards continues from there.
std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

// The events after index `from`.
std::vector<nlohmann::json> since(const Harness& h, std::size_t from) {
    auto log = h.events();
    // The clamp turns an index past the end into an empty result instead of an iterator beyond the
    // log.
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
}
std::size_t countEvents(const std::vector<nlohmann::json>& log, const char* ev) {
    return std::size_t(std::count_if(log.begin(), log.end(), [&](const nlohmann::json& e) { return e.value("ev", "") == ev; }));
}

// Puts a bubble where a finger can reach it, its rise stopped.
engine::Sprite* bubbleAt(int tag, Vec2 at) {
    // Tags count from 1 and the vector from 0, so tag 4 is entry 3.
    engine::Sprite* b = game()->bubbles()[std::size_t(tag - 1)];
    // Without this the running rise would carry the bubble off the given point again on the next
    // frame.
    b->stopAllActions();
    b->setPosition(at);
    return b;
}

std::string pop(int n) { return "res/sounds/BalloonPop/pop" + std::to_string(n) + ".mp3"; }

TEST(BubblesGame, BubblesStartInTwoColumnsByTagAndRiseToTheirTargets) {
    constexpr long kSeed = 5;
    Harness h{"BubblesGame", {.seed = kSeed}};
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->bubbles().size(), 15u);
    // The music's draw comes first, then four draws a bubble: x, y, target, duration.
    const std::vector<long> r = draws(kSeed, 1 + 4 * 15);
    EXPECT_EQ(h.playedSounds().at(0), "res/sounds/BGMusic/BGMusic" + std::to_string(r[0] % 5 + 1) + ".mp3");
    struct Rise {
        float x, y, target, seconds;
    };
    std::vector<Rise> rises;
    for (int t = 1; t <= 15; ++t) {
        // Skips the music's draw and the four draws of each earlier bubble: tag 3 starts at r[9].
        const long* d = &r[std::size_t(1 + 4 * (t - 1))];
        const bool even = t % 2 == 0;
        const float x = even ? 384 + 100 + float(d[0] % 200) : 384 - 100 - float(d[0] % 200);
        // Higher tags start deeper, so the bubbles arrive spread out: tag 2 lies between -520 and
        // -619, tag 15 between -4350 and -4399.
        const float y = even ? float(-260 * t - d[1] % 100) : float(-290 * t - d[1] % 50);
        // Targets run from 1408 to 1535 and durations from 12 to 19 s, so no rise can end within
        // the single second run below.
        rises.push_back({x, y, float(1408 + d[2] % (1536 - 1408)), float(12 + d[3] % 8)});
        engine::Sprite* b = game()->bubbles()[std::size_t(t - 1)];
        EXPECT_EQ(b->getTag(), t);
        EXPECT_EQ(b->getPosition(), (Vec2{x, y})) << "tag " << t;
        EXPECT_TRUE(even ? x >= 484 && x <= 683 : x >= 85 && x <= 284) << "tag " << t;
    }
    // Pictures 01-08 in turn, 9-15 again from 01.
    EXPECT_EQ(h.dump().dump().find("bubble_08.png") != std::string::npos, true);

    // A second later each has gone a 1/duration share of its way, straight up.
    h.advance(1.0);
    for (int t = 1; t <= 15; ++t) {
        const Rise& w = rises[std::size_t(t - 1)];
        engine::Sprite* b = game()->bubbles()[std::size_t(t - 1)];
        EXPECT_FLOAT_EQ(b->getPositionX(), w.x);
        // The rise is linear. A bubble going from -300 to 1500 in 12 s climbs 150 a second and
        // would be at -150 here, give or take one unit.
        EXPECT_NEAR(b->getPositionY(), w.y + (w.target - w.y) / w.seconds, 1.0) << "tag " << t;
    }
}

TEST(BubblesGame, SwellsCycleThroughTheTableAndASecondTapRestartsTheSwell) {
    Harness h{"BubblesGame", {.seed = 1}};
    engine::Sprite* b = bubbleAt(1, {200, 640});
    struct Row {
        int pop;
        float scale, seconds;
        int after;
    };
    // The cycle is five taps long, not four: the fifth tap plays pop 1 again and sets the counter
    // to 0, so the sixth plays pop 1 once more and sets it to 1.
    const Row kRows[] = {{1, 2.0f, 2.0f, 1}, {2, 1.3f, 0.1f, 2}, {3, 2.5f, 2.9f, 3}, {4, 1.2f, 0.1f, 4},
                         {1, 2.0f, 2.0f, 0}, {1, 2.0f, 2.0f, 1}, {2, 1.3f, 0.1f, 2}};
    std::vector<std::string> expected;
    for (const Row& row : kRows) {
        const std::size_t before = h.playedSounds().size();
        const float from = b->getScale();
        h.down(200, 640);
        EXPECT_EQ(game()->popCounter(), row.after);
        // With the single frame at the end of the loop a row takes four frames, about 0.067 s.
        // That is less than the shortest swell of 0.1 s, so no row reaches its blast, which would
        // send the bubble away.
        h.frames(3);  // 0.05 s of the swell
        h.up(200, 640);
        auto sounds = h.playedSounds();
        ASSERT_EQ(sounds.size(), before + 1);
        EXPECT_EQ(sounds.back(), pop(row.pop));
        // A restarted swell goes on from where the last one was.
        const float share = std::min(1.0f, 0.05f / row.seconds);
        EXPECT_NEAR(b->getScale(), from + (row.scale - from) * share, 0.02f) << "pop " << row.pop;
        EXPECT_EQ(b->getPosition(), (Vec2{200, 640})) << "its rise has stopped";
        h.frames(1);
    }
    EXPECT_EQ(countEvents(h.events(), "vibrate"), 0u) << "a bubble tap does not vibrate";
}

TEST(BubblesGame, ASwellEndsInABlastAndTheBubbleStartsAgainFromBelow) {
    Harness h{"BubblesGame", {.seed = 2}};
    engine::Sprite* b = bubbleAt(4, {560, 700});
    // The baseline for the whole test: unchanged during the swell, one more while the blast
    // stands, and back to this number once it has gone.
    const std::size_t nodes = game()->getChildrenCount();
    h.tap(560, 700);
    // Stops just short of the 2.0 s swell, with the scale close to its end value of 2.0 and no
    // blast yet.
    h.advance(1.9);
    EXPECT_GT(b->getScale(), 1.8f);
    EXPECT_EQ(game()->getChildrenCount(), nodes) << "no particle for a bubble tap";
    // The blast stands where the bubble burst; the bubble is back below, at rest size, rising.
    auto findBlast = [] {
        for (const auto& child : game()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The blast has no accessor, so it is recognised by its texture path; a sprite without
            // a texture is passed over.
            if (sprite && sprite->getTexture() && sprite->getTexture()->path().find("bubble_blast") != std::string::npos)
                return sprite;
        }
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires.
        return static_cast<engine::Sprite*>(nullptr);
    };
    engine::Sprite* blast = nullptr;
    // Goes frame by frame so the blast is caught on the frame it appears, which the timing check
    // below depends on. Twelve frames, 0.2 s, bound the wait if it never comes.
    for (int f = 0; f < 12 && !blast; ++f) {
        h.frames(1);
        blast = findBlast();
    }
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(h.seconds(), 2.0, 0.02) << "the swell lasts 2.0 s";
    EXPECT_EQ(game()->getChildrenCount(), nodes + 1);
    EXPECT_EQ(blast->getPosition(), (Vec2{560, 700}));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    // The limit is -840. Tag 4 starts between -1040 and -1139, so this leaves at least 200 units
    // for what it may already have risen.
    EXPECT_LT(b->getPositionY(), -4 * 260 + 200);
    // Tag 4 is even, so the new start must again be in the right-hand column, whose left edge is
    // 484.
    EXPECT_GE(b->getPositionX(), 484);
    EXPECT_TRUE(kit::isBusy(b));
    // Seven frames of 0.05 s, then it is gone.
    engine::RefPtr<engine::Sprite> keep(blast);
    std::set<std::string> shown;
    // Seven pictures of three frames each need 21 frames; 30 leaves some slack and still ends the
    // loop if the blast stays.
    for (int f = 0; f < 30 && blast->getParent(); ++f) {
        shown.insert(blast->getTexture() ? blast->getTexture()->path() : "");
        h.frames(1);
    }
    EXPECT_EQ(shown.size(), 7u);
    // The set is sorted by path, so its last entry is the highest-numbered picture.
    EXPECT_EQ(*shown.rbegin(), "res/O_Bubble_game/bubble_blast_animation/bubble_blast0007.png");
    EXPECT_EQ(game()->getChildrenCount(), nodes);
}

TEST(BubblesGame, TheBoatStepsEveryTenthOfASecondAndATapSpeedsIt) {
    Harness h{"BubblesGame", {.seed = 3}};
    // A reference, not a copy, so the speed and position read after the tap are the current ones.
    const Boat& boat = game()->boat();
    ASSERT_NE(boat.node, nullptr);
    EXPECT_FLOAT_EQ(boat.speed, 3.0f);
    EXPECT_FLOAT_EQ(boat.node->getPositionX(), 384);
    EXPECT_FLOAT_EQ(boat.node->getPositionY(), boat.size.height / 2);
    float last = boat.node->getPositionX();
    int steps = 0;
    // 120 frames are 2 s, and at one step every six frames that gives 20. One more or less is
    // allowed for where the first step falls.
    for (int f = 0; f < 120; ++f) {
        h.frames(1);
        const float x = boat.node->getPositionX();
        if (x != last) {
            EXPECT_FLOAT_EQ(x - last, 3.0f) << "frame " << f;
            ++steps;
        }
        last = x;
    }
    EXPECT_NEAR(steps, 20, 1) << "ten steps a second: 30 units a second";

    const std::size_t from = h.events().size();
    const float before = boat.node->getPositionX();
    h.tap(boat.node);
    const auto log = since(h, from);
    // The range is 1 to 6 and the boat starts at 3, so a tap may also leave it slower.
    EXPECT_GE(boat.speed, 1.0f);
    EXPECT_LE(boat.speed, 6.0f);
    // A tap lasts two frames and timed steps are six apart, so the tap has to move the boat
    // itself. It is "at least" because a timed step may fall within those two frames as well.
    EXPECT_GE(boat.node->getPositionX(), before + boat.speed);
    ASSERT_EQ(countEvents(log, "play"), 1u);
    EXPECT_EQ(countEvents(log, "vibrate"), 0u) << "a boat tap does not vibrate";
    for (const auto& e : log)
        if (e.value("ev", "") == "play") {
            EXPECT_EQ(e.value("path", "").rfind("res/sounds/BoatSound/", 0), 0u);
        }
}

TEST(BubblesGame, TouchTraceIsWrittenOnlyWhenAskedFor) {
    Harness h{"BubblesGame", {.seed = 4}};
    std::size_t from = h.events().size();
    h.tap(384, 1000);
    EXPECT_EQ(countEvents(since(h, from), "log"), 0u) << "off unless asked for";
    engine::setDebugLogging(true);
    from = h.events().size();
    h.tap(384, 1000);
    // The switch is global to the engine, so it goes back off before the first ASSERT, which would
    // leave the test early and keep it on for later ones.
    engine::setDebugLogging(false);
    const auto log = since(h, from);
    ASSERT_EQ(countEvents(log, "log"), 1u);
    // Being at the front of the list, the trace line must come before the touch's own events.
    EXPECT_EQ(log.front().value("text", ""), "GameScene::onTouchBegan id = 0, x = 384.000000, y = 1000.000000");
    EXPECT_EQ(log.front().value("level", ""), "debug") << "a trace line, not a fault";
}

TEST(BubblesGame, OtherTapsBurstInABubbleColour) {
    Harness h{"BubblesGame", {.seed = 4, .settings = {{"vibration_status", true}}}};
    const std::size_t from = h.events().size();
    h.tap(384, 1000);  // the sky: no bubble has risen this far yet
    const auto log = since(h, from);
    ASSERT_EQ(countEvents(log, "vibrate"), 1u);
    std::vector<std::string> order;
    for (const auto& e : log) order.push_back(e.value("ev", ""));
    // The burst itself writes no event, so exactly two are expected.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"vibrate", "play"})) << "vibration, burst, then the sound";
    const std::string sound = log.back().value("path", "");
    EXPECT_EQ(sound.rfind("res/sounds/FunnySounds/", 0), 0u) << sound;

    engine::ParticleSystem* burst = nullptr;
    for (const auto& child : game()->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) burst = p;
    // The loop above keeps the last particle system found, the one nearest the end of the child
    // list.
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 3);
    EXPECT_EQ(burst->getPosition(), (Vec2{384, 1000}));
    ASSERT_NE(burst->getTexture(), nullptr);
    const std::string picture = burst->getTexture()->path();
    EXPECT_NE(picture.find("res/O_Bubble_game/bubble_0"), std::string::npos) << picture;
    // The fifth character from the end is the digit before ".png": in bubble_06.png it is 6.
    EXPECT_LE(picture[picture.size() - 5], '6') << "pictures 01-06 only";
    const engine::RefPtr<engine::ParticleSystem> keep(burst);
    // The reference taken above keeps the burst alive after its removal, so its parent can still
    // be read.
    h.advance(3);
    EXPECT_EQ(burst->getParent(), nullptr) << "it leaves by itself";
}

TEST(BubblesGame, FifteenBubblesStillRiseAfterAnHour) {
    Harness h{"BubblesGame", {.seed = 6}};
    // A rise that ends below the old margin (a target of 1430 or less) used to leave the
    // bubble hanging above the top for good.
    engine::Sprite* stuck = bubbleAt(7, {200, 1420});
    // Nine frames, so the game has to notice an idle bubble almost at once.
    h.advance(0.15);
    EXPECT_LT(stuck->getPositionY(), 0) << "put back below";
    EXPECT_TRUE(kit::isBusy(stuck));

    // At 12 to 19 s a rise, an hour is roughly 190 to 300 rises for each bubble, enough for low
    // targets to come up many times.
    h.advance(3600);
    int rising = 0;
    for (engine::Sprite* b : game()->bubbles()) {
        // A bubble counts only if an action is still running on it and it is no higher than 1430,
        // so one left hanging at the top lowers the total.
        if (kit::isBusy(b) && b->getPositionY() <= 1280 + 150) ++rising;
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    }
    EXPECT_EQ(rising, 15);
}

TEST(BubblesGame, TheBackKeyLeavesForMenuPageOneWithAnAd) {
    Harness h{"BubblesGame", {.seed = 1}};
    h.keyBack();
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene");
    // Counts from the creation of the harness, so it also shows that opening the game made no
    // bridge call.
    EXPECT_EQ(h.events("bridge").size(), 1u);
}

} // namespace
