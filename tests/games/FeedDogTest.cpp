// Feeding the rabbit through the headless harness: the music, the chewing frames, each
// food's flight with its name, its arrival (it vanishes, the rabbit chews, it goes home and
// fades back, its eating sound), the chewing gate on food taps, two foods in flight, a
// second flight of one food, the rabbit's giggle, and the common feedback elsewhere.

#include "engine/Animation.hpp"
#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/Texture.hpp"
#include "games/play/FeedDog.hpp"
#include "harness/Harness.hpp"
#include "PlayTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using play_test::since;

// Row i goes with game()->food(i), the node tagged 51 + i, because the tests use one index for
// both. Reordering the rows would pair a food with another food's sounds.
struct Food {
    const char* name;
    const char* eating;
};
const Food kFoods[] = {
    {"res/sounds/RabbitEating/carrots.mp3", "res/sounds/RabbitEating/rabbiteatscarrots.mp3"},
    {"res/sounds/RabbitEating/lettuce.mp3", "res/sounds/RabbitEating/rabbiteatinglettuce.mp3"},
    {"res/sounds/RabbitEating/corn.mp3", "res/sounds/RabbitEating/rabbiteatingcorn.mp3"},
    {"res/sounds/RabbitEating/acorns.mp3", "res/sounds/RabbitEating/rabbiteatsacorns.mp3"},
    {"res/sounds/RabbitEating/nuts.mp3", "res/sounds/RabbitEating/rabbiteatsnuts.mp3"},
    {"res/sounds/RabbitEating/leaves.mp3", "res/sounds/RabbitEating/rabbiteatsleaves.mp3"},
};
// The order matters: a rabbit tap picks the entry by its random draw modulo 3, so the tests index
// this table with the same remainder.
const char* const kGiggles[] = {"res/sounds/RabbitEating/cuterabbit1.mp3", "res/sounds/RabbitEating/cuterabbit2.mp3",
                                "res/sounds/RabbitEating/cuterabbittickled.mp3"};

// Looked up afresh on every call and never cached, because each test, and often each loop pass,
// builds its own Harness and with it a new layer.
FeedDog* game() { return play_test::runningLayer<FeedDog>(); }

// `from` is a position in the event log, taken earlier as h.events().size(). The result holds the
// paths of the "play" events from there on, in log order, so one comparison checks both which
// sounds played and their sequence.
std::vector<std::string> playedSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from, "play")) out.push_back(e.value("path", ""));
    return out;
}

std::size_t count(const std::vector<std::string>& list, const std::string& what) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), what));
}

using board_test::press;

} // namespace

TEST(FeedDog, CreationStartsTheMusicAndFindsTheRabbitAndItsFoods) {
    for (long seed : {1L, 8L}) {
        SCOPED_TRACE(seed);
        // The first draw for this seed fixes the track: r[0] % 5 + 1 lies between 1 and 5. The
        // harness gets the same seed, so creation must spend its first draw on the music.
        const auto r = play_test::draws(seed, 1);
        Harness h{"FeedDog", {.seed = seed}};
        ASSERT_NE(game(), nullptr);
        const auto plays = h.events("play");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].value("path", ""), "res/sounds/BGMusic/BGMusic" + std::to_string(r[0] % 5 + 1) + ".mp3");
        EXPECT_TRUE(plays[0].value("loop", false));
        ASSERT_EQ(h.events("volume").size(), 1u);
        EXPECT_NEAR(h.events("volume")[0].value("volume", 0.0), 0.2, 1e-6);

        ASSERT_NE(game()->animal(), nullptr);
        EXPECT_EQ(game()->animal()->getName(), "rabbit");
        EXPECT_FLOAT_EQ(game()->mouth().x, 384);
        EXPECT_FLOAT_EQ(game()->mouth().y, 640);
        for (int i = 0; i < FeedDog::kFoods; ++i) {
            ASSERT_NE(game()->food(i), nullptr) << i;
            EXPECT_EQ(game()->food(i)->getTag(), 51 + i);
            EXPECT_EQ(game()->home(i), game()->food(i)->getPosition());
        }
        EXPECT_FALSE(h.nodeByTag(1001)->isVisible()) << "the layout's button 1001 is hidden";
        EXPECT_FALSE(game()->chewing());
    }
}

TEST(FeedDog, AFoodFliesToTheMouthVanishesAndFadesBackHome) {
    // Each food gets its own harness, so the chewing and the fade left by one food cannot block or
    // disturb the next.
    for (int i = 0; i < FeedDog::kFoods; ++i) {
        SCOPED_TRACE(kFoods[i].name);
        Harness h{"FeedDog", {.seed = 2}};
        engine::Node* food = game()->food(i);
        const engine::Vec2 home = game()->home(i);
        const std::size_t before = h.events().size();
        // The moment the finger goes down is the zero point for every later time in this test:
        // arrival at 1.0 s, end of chewing at 1.9 s, fade from 2.0 s to 4.0 s.
        const double at = press(h, food, 1).down;
        EXPECT_EQ(playedSince(h, before), std::vector<std::string>{kFoods[i].name});
        ASSERT_EQ(since(h, before, "vibrate").size(), 1u);
        EXPECT_DOUBLE_EQ(since(h, before, "vibrate")[0].value("ms", 0), 30);

        board_test::advanceTo(h, at + 0.5);
        // The flight runs evenly for 1 s from home to the mouth at (384, 640), so at 0.5 s the
        // food is at the average of the two points. The tolerance of 8 absorbs the frame step.
        EXPECT_NEAR(food->getPositionX(), (home.x + 384) / 2, 8) << "half way at half time";
        EXPECT_NEAR(food->getPositionY(), (home.y + 640) / 2, 8);
        EXPECT_FALSE(game()->chewing());
        board_test::advanceTo(h, at + 0.95);
        // Just before the arrival the food's name is still the one sound played; the eating sound
        // must not come early.
        EXPECT_EQ(playedSince(h, before).size(), 1u);

        // the arrival: gone at the mouth, back home unseen, the chewing and the eating sound
        const std::size_t arrival = h.events().size();
        board_test::advanceTo(h, at + 1.05);
        EXPECT_EQ(food->getOpacity(), 0);
        EXPECT_EQ(food->getPosition(), home);
        EXPECT_TRUE(game()->chewing());
        std::vector<std::string> evs;
        // Volume events are filtered out so that the check pins the order of the other two:
        // stop_all has to come before the play, or it would cut off the eating sound that has just
        // begun.
        for (const auto& e : since(h, arrival))
            if (e.value("ev", "") != "volume") evs.push_back(e.value("ev", ""));
        EXPECT_EQ(evs, (std::vector<std::string>{"stop_all", "play"}));
        EXPECT_EQ(playedSince(h, arrival), std::vector<std::string>{kFoods[i].eating});

        // chewing 0.9 s; the food waits 1 s and fades in over 2 s
        board_test::advanceTo(h, at + 1.0 + 0.85);
        EXPECT_TRUE(game()->chewing());
        board_test::advanceTo(h, at + 1.0 + 0.95);
        EXPECT_FALSE(game()->chewing());
        board_test::advanceTo(h, at + 1.0 + 0.95);
        EXPECT_EQ(food->getOpacity(), 0);
        board_test::advanceTo(h, at + 1.0 + 2.0);
        // Two seconds after the arrival the 1 s wait is over and half of the 2 s fade has run, so
        // the opacity is about 255 / 2, or 128.
        EXPECT_NEAR(food->getOpacity(), 128, 6);
        board_test::advanceTo(h, at + 1.0 + 3.05);
        EXPECT_EQ(food->getOpacity(), 255);
        EXPECT_EQ(food->getNumberOfRunningActions(), 0u);
    }
}

TEST(FeedDog, ChewingFramesAreNineWithoutTheNinth) {
    Harness h{"FeedDog", {.seed = 2}};
    press(h, game()->food(0), 1);
    // The flight takes 1 s, so this stops just after the arrival, early enough to catch the first
    // chewing picture.
    h.advance(1.02);
    ASSERT_TRUE(game()->chewing());
    auto* rabbit = dynamic_cast<engine::Sprite*>(game()->animal());
    ASSERT_NE(rabbit, nullptr);
    std::vector<std::string> shown;
    // Chewing lasts 0.9 s, about 54 frames, so it normally ends the loop itself. The cap of 60
    // keeps a chewing that never stops from hanging the test.
    for (int i = 0; i < 60 && game()->chewing(); ++i) {
        // A picture stays up for several frames; recording it only when the path changes leaves
        // one entry for each step of the animation.
        if (shown.empty() || shown.back() != rabbit->getResourcePath()) shown.push_back(rabbit->getResourcePath());
        h.frames(1);
    }
    std::vector<std::string> want;
    // The file numbers have four digits: 1 becomes rabbit0001 and 10 becomes rabbit0010, which is
    // why the extra zero is added only below 10.
    for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 10})
        want.push_back("res/H_Feed_animal/Rabbit_animation/rabbit00" + std::string(f < 10 ? "0" : "") + std::to_string(f) + ".png");
    EXPECT_EQ(shown, want);
}

TEST(FeedDog, WhileTheRabbitChewsFoodTapsDoNothing) {
    Harness h{"FeedDog", {.seed = 2}};
    const double at = press(h, game()->food(0), 1).down;
    // This is 0.3 s into the chewing, which leaves about 0.6 s to press the other five foods
    // before the gate opens again.
    board_test::advanceTo(h, at + 1.3);
    ASSERT_TRUE(game()->chewing());
    for (int i = 1; i < FeedDog::kFoods; ++i) {
        const std::size_t before = h.events().size();
        press(h, game()->food(i), 1);
        EXPECT_TRUE(playedSince(h, before).empty()) << i;
        EXPECT_TRUE(since(h, before, "vibrate").empty()) << i;
        // Silence alone would not prove the tap was ignored; having no running action shows that
        // no flight began either.
        EXPECT_EQ(game()->food(i)->getNumberOfRunningActions(), 0u) << i;
    }
    // after the chewing they fly again
    board_test::advanceTo(h, at + 2.0);
    // The chewing ended at 1.9 s. Food 3 was refused a moment ago, so its flight now shows that a
    // refused tap leaves nothing behind.
    ASSERT_FALSE(game()->chewing());
    const std::size_t before = h.events().size();
    press(h, game()->food(3), 1);
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{kFoods[3].name});
}

TEST(FeedDog, TwoFoodsInFlightBothArriveButOnlyTheFirstStartsTheChewing) {
    Harness h{"FeedDog", {.seed = 2}};
    const double first = press(h, game()->food(1), 1).down;
    // The second press has to come before the first arrival at 1.0 s, because from then on the
    // chewing would swallow it.
    board_test::advanceTo(h, first + 0.3);
    const double second = press(h, game()->food(4), 1).down;
    // Marked after both presses, so the two spoken names are left out and only the arrivals'
    // sounds are compared.
    const std::size_t before = h.events().size();
    board_test::advanceTo(h, second + 1.05);
    EXPECT_EQ(playedSince(h, before), (std::vector<std::string>{kFoods[1].eating, kFoods[4].eating}));
    EXPECT_EQ(game()->food(4)->getOpacity(), 0);
    EXPECT_EQ(game()->food(4)->getPosition(), game()->home(4));
    // the chewing is the first food's: it ends 0.9 s after the first arrival
    board_test::advanceTo(h, first + 1.0 + 0.95);
    EXPECT_FALSE(game()->chewing()) << "the second arrival's chewing was dropped";
    // A complete trip takes 4 s from the tap: 1 s of flight, 1 s of waiting and 2 s of fading in.
    board_test::advanceTo(h, second + 4.1);
    EXPECT_EQ(game()->food(4)->getOpacity(), 255);
}

TEST(FeedDog, AFoodTappedAgainInFlightArrivesOnceForEachFlight) {
    struct Case {
        double again;   // seconds after the first tap
        bool unseen;    // invisible just after the second arrival
    };
    // While it flies; while it fades back in (the first fade runs on and shows it again).
    for (const Case c : {Case{0.5, true}, Case{2.5, false}}) {
        const double again = c.again;
        SCOPED_TRACE(again);
        Harness h{"FeedDog", {.seed = 2}};
        engine::Node* food = game()->food(2);
        const double first = press(h, food, 1).down;
        board_test::advanceTo(h, first + again);
        // A retap between 1.0 s and 1.9 s would be ignored, so both cases have to fall outside the
        // chewing.
        ASSERT_FALSE(game()->chewing());
        const std::size_t tapped = h.events().size();
        const double second = press(h, food, 1).down;
        EXPECT_EQ(playedSince(h, tapped), std::vector<std::string>{kFoods[2].name}) << "a second flight";
        board_test::advanceTo(h, second + 1.05);
        EXPECT_EQ(count(h.playedSounds(), kFoods[2].eating), 2u) << "one eating sound a flight";
        EXPECT_EQ(food->getOpacity() == 0, c.unseen);
        EXPECT_EQ(food->getPosition(), game()->home(2));
        board_test::advanceTo(h, second + 4.2);
        EXPECT_EQ(food->getOpacity(), 255);
        EXPECT_EQ(food->getPosition(), game()->home(2));
    }
}

TEST(FeedDog, ARabbitTapGigglesAndChewsWithoutRestartingIt) {
    Harness h{"FeedDog", {.seed = 2}};
    // Creation draws from the same generator, so the prediction is made once the harness exists.
    // Reseeding afterwards returns to the start of the sequence, and the tap's first draw is then
    // r[0].
    const auto r = play_test::draws(30, 2);
    ::srand48(30);
    std::size_t before = h.events().size();
    const double at = press(h, game()->animal(), 1).down;
    std::vector<std::string> evs;
    for (const auto& e : since(h, before)) evs.push_back(e.value("ev", ""));
    EXPECT_EQ(evs, (std::vector<std::string>{"stop_all", "play", "vibrate"}));
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{kGiggles[r[0] % 3]});
    EXPECT_TRUE(game()->chewing()) << "the chewing starts with the next step";

    // a second tap while it chews: the giggle again, the chewing goes on to its own end
    board_test::advanceTo(h, at + 0.5);
    ::srand48(31);
    const long next = ::lrand48();
    ::srand48(31);
    before = h.events().size();
    press(h, game()->animal(), 1);
    EXPECT_EQ(playedSince(h, before), std::vector<std::string>{kGiggles[next % 3]});
    // A restart by the tap at 0.5 s would keep the chewing going until about 1.4 s; being over at
    // 0.95 s shows it kept its original end.
    board_test::advanceTo(h, at + 0.95);
    EXPECT_FALSE(game()->chewing());
}

TEST(FeedDog, ElsewhereGivesTheCommonBurstAndAFunnySound) {
    Harness h{"FeedDog", {.seed = 2}};
    const auto point = play_test::freePoint(game(), [](engine::Vec2 p) {
        auto in = [p](const engine::Node* n) {
            // A bounding box is given in the parent's coordinates, so the screen point is
            // converted into that space before the test.
            return n->getBoundingBox().containsPoint(n->getParent()->convertToNodeSpace(p));
        };
        if (in(game()->animal())) return true;
        for (int i = 0; i < FeedDog::kFoods; ++i)
            if (in(game()->food(i))) return true;
        return false;
    });
    ASSERT_TRUE(point.has_value());
    // The burst count is taken before the touch, so the later check asks for exactly one more
    // whatever was on the layer already.
    const std::size_t before = h.events().size(), bursts = play_test::burstsOn(game()).size();
    h.down(point->x, point->y);
    std::vector<std::string> evs;
    for (const auto& e : since(h, before)) evs.push_back(e.value("ev", ""));
    EXPECT_EQ(evs, (std::vector<std::string>{"vibrate", "play"}));
    ASSERT_FALSE(playedSince(h, before).empty());
    EXPECT_EQ(playedSince(h, before)[0].rfind("sounds/FunnySounds/random", 0), 0u);
    const auto now = play_test::burstsOn(game());
    ASSERT_EQ(now.size(), bursts + 1);
    EXPECT_EQ(now.back()->getLocalZOrder(), 3);
    h.up(point->x, point->y);
    EXPECT_FALSE(game()->chewing());
}
