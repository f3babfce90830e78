// The animal sounds picture, played headless as a child would: animal taps (their sounds in
// turn, their animations), the boat, the background, the back key.

#include "BackKeyCheck.hpp"
#include "PlayTestSupport.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/AnimalSoundLayout.hpp"
#include "games/learning/AnimalSounds.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace board_test;

constexpr float kFreeX = 384, kFreeY = 560;  // the meadow between the rows of animals

// monkey, frog, rabbit, lion, cow, dog, goat, pig: the order of assets::animals' tables
constexpr int kMonkey = 0, kRabbit = 2, kLion = 3;

AnimalSounds* scene() { return runningLayer<AnimalSounds>(); }
engine::Sprite* animal(int i) { return scene()->animal(i); }
engine::Node* boat(const Harness& h) { return h.nodeByName("kids_in_boat0001"); }

std::string frameOf(int i, int n) { return assets::animals::kFrames[static_cast<std::size_t>(i)].frame(n); }
std::string soundOf(int i, int k) {
    return assets::animals::kSounds[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
}
std::string track(long k) { return assets::shared::kMusic[static_cast<std::size_t>(k)]; }

// A point in the boat's box that no animal covers: its right end.
engine::Vec2 onBoat(const Harness& h) {
    engine::Node* b = boat(h);
    const engine::Rect box = b->getBoundingBox();
    return b->getParent()->convertToWorldSpace({box.maxX() - 30, box.midY()});
}

} // namespace

TEST(AnimalSounds, OpensWithMusicTheAnimalsAndTheBoatDriftingOneAFrame) {
    constexpr long kSeed = 4;
    ::srand48(kSeed);
    const long draw = ::lrand48();
    Harness h{"AnimalSounds", {.seed = kSeed}};
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(h.playedSounds(), std::vector<std::string>{track(draw % 5)});
    EXPECT_NEAR(h.events("volume").at(0).value("volume", 0.0), 0.2, 1e-6);
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(animal(i), nullptr) << i;
        EXPECT_EQ(animal(i), h.nodeByTag(layout::animalsound::kAnimals[static_cast<std::size_t>(i)]))
            << "the layout's animal";
        EXPECT_EQ(animal(i)->getResourcePath(), frameOf(i, 1)) << "still until tapped";
        EXPECT_EQ(animal(i)->getNumberOfRunningActions(), 0u);
    }
    auto* spare = dynamic_cast<engine::ui::Widget*>(h.nodeByName("btn_home"));
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->getTag(), 95);
    EXPECT_FALSE(spare->isVisible());
    EXPECT_EQ(scene()->soundCursor(), 0);

    const float x0 = boat(h)->getPositionX();
    h.frames(10);
    EXPECT_FLOAT_EQ(boat(h)->getPositionX(), x0 + 10) << "1 unit a frame from the start";
    EXPECT_TRUE(h.events("preload").empty()) << "the splash has preloaded the calls";
}

// One cursor for all eight animals: 0, 1, 2, then 0 twice at every wrap.
TEST(AnimalSounds, SoundsComeInTurnAcrossAnimalsAndZeroTwiceAtEveryWrap) {
    struct Step {
        int animal, sound;
    };
    const Step steps[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 0}, {7, 0}, {0, 1}, {0, 2}, {6, 0}, {6, 0},
    };
    Harness h{"AnimalSounds", {.seed = 1}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const std::size_t before = h.events().size();
        h.tap(animal(steps[i].animal));
        // Nothing is stopped, nothing vibrates: only the call.
        EXPECT_EQ(evsSince(h, before), std::vector<std::string>{"play"});
        EXPECT_EQ(h.playedSounds().back(), soundOf(steps[i].animal, steps[i].sound));
    }
}

// Every animal: frames 0001-0008 and 0010 at 0.15 s, in whole passes, then frame 0010 for
// good. The monkey, the rabbit and the lion go round twice, the others once.
TEST(AnimalSounds, EachAnimalPlaysItsFramesInWholePassesAndStaysOnTheLast) {
    const std::vector<int> pass{1, 2, 3, 4, 5, 6, 7, 8, 10};
    constexpr double kFrameTime = 0.15;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(assets::animals::kFrames[static_cast<std::size_t>(i)].base);
        Harness h{"AnimalSounds", {.seed = 2}};
        const double t0 = press(h, animal(i)).up;
        // The tap lands in the down frame; the animation runs from there. Each picture is
        // noted as it comes, and when, until the animal stands still (within 5 s).
        const double start = t0 - 1.0 / 60;
        std::vector<std::string> seen{animal(i)->getResourcePath()};
        std::vector<double> at{start};
        while (animal(i)->getNumberOfRunningActions() > 0 && h.seconds() < start + 5) {
            h.frames(1);
            if (animal(i)->getResourcePath() != seen.back()) {
                seen.push_back(animal(i)->getResourcePath());
                at.push_back(h.seconds());
            }
        }
        ASSERT_EQ(animal(i)->getNumberOfRunningActions(), 0u) << "it comes to rest";
        const int passes = static_cast<int>(seen.size() / pass.size());
        EXPECT_EQ(passes, i == kMonkey || i == kRabbit || i == kLion ? 2 : 1);
        std::vector<std::string> want;
        for (int p = 0; p < passes; ++p)
            for (int n : pass) want.push_back(frameOf(i, n));
        EXPECT_EQ(seen, want);
        for (std::size_t k = 1; k < at.size(); ++k)
            EXPECT_NEAR(at[k] - at[k - 1], kFrameTime, 1.5 / 60) << "picture " << k;
        h.advance(1.0);
        EXPECT_EQ(animal(i)->getResourcePath(), frameOf(i, 10)) << "the last picture for good";
    }
}

// A tap while an animal animates plays its next sound but neither restarts nor queues.
TEST(AnimalSounds, ASecondTapOnAnAnimatingAnimalOnlyPlaysTheNextSound) {
    Harness h{"AnimalSounds", {.seed = 3}};
    constexpr int kCow = 4;  // one pass: 1.35 s
    const double t0 = press(h, animal(kCow)).up;
    advanceTo(h, t0 + 0.7);
    const std::string midway = animal(kCow)->getResourcePath();
    press(h, animal(kCow));
    EXPECT_EQ(h.playedSounds().back(), soundOf(kCow, 1));
    EXPECT_NE(animal(kCow)->getResourcePath(), frameOf(kCow, 1)) << "not restarted";
    EXPECT_GE(animal(kCow)->getResourcePath(), midway) << "the frames go on";
    EXPECT_EQ(animal(kCow)->getNumberOfRunningActions(), 1u);
    advanceTo(h, t0 + 1.35 + 0.1);
    EXPECT_EQ(animal(kCow)->getNumberOfRunningActions(), 0u) << "nothing was queued";
    EXPECT_EQ(animal(kCow)->getResourcePath(), frameOf(kCow, 10));
    // Once still, a tap starts it again.
    h.tap(animal(kCow));
    EXPECT_EQ(animal(kCow)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(h.playedSounds().back(), soundOf(kCow, 2));
}

// Where pictures overlap, the animal first in the table answers; an animal over the boat
// hides the boat from taps.
TEST(AnimalSounds, OverlapsGoToTheFirstAnimalInTableOrderBeforeTheBoat) {
    struct Case {
        int moved;        // put over the other
        int under;        // animal index, or -1 for the boat
        int answers;      // the animal that answers
    };
    const Case cases[] = {
        {7, 0, 0},   // the pig over the monkey: the monkey
        {0, 7, 0},   // the monkey over the pig: still the monkey
        {3, 2, 2},   // the lion over the rabbit: the rabbit
        {5, -1, 5},  // the dog over the boat: the dog, and the boat keeps its speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "animal " << c.moved << " over " << c.under);
        Harness h{"AnimalSounds", {.seed = 5}};
        engine::Vec2 p;
        if (c.under >= 0) {
            animal(c.moved)->setPosition(animal(c.under)->getPosition());
            p = centreOf(animal(c.under));
        } else {
            p = onBoat(h);
            animal(c.moved)->setPosition(animal(c.moved)->getParent()->convertToNodeSpace(p));
        }
        const float speed = 1.0f;
        const float boatX = boat(h)->getPositionX();
        h.tap(p.x, p.y);
        EXPECT_EQ(h.playedSounds().back(), soundOf(c.answers, 0));
        EXPECT_EQ(animal(c.answers)->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(h.events("vibrate").empty());
        EXPECT_FLOAT_EQ(boat(h)->getPositionX(), boatX + 2 * speed) << "the boat drifts on at its speed";
    }
}

// Only the boat and the background vibrate (30); the background also bursts and plays a
// funny sound, in the order vibration, burst, sound.
TEST(AnimalSounds, OnlyBoatAndBackgroundTapsVibrate) {
    enum class Where { Animal, Boat, Background };
    struct Case {
        const char* name;
        Where where;
        bool vibration;
        std::vector<std::string> events;
        bool burst;
    };
    const Case cases[] = {
        {"animal", Where::Animal, true, {"play"}, false},
        {"boat", Where::Boat, true, {"play", "vibrate"}, false},
        {"background", Where::Background, true, {"vibrate", "play"}, true},
        {"boat, vibration off", Where::Boat, false, {"play"}, false},
        {"background, vibration off", Where::Background, false, {"play"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"AnimalSounds", {.seed = 6, .settings = {{"vibration_status", c.vibration}}}};
        engine::Vec2 p = c.where == Where::Animal ? centreOf(animal(1)) : c.where == Where::Boat ? onBoat(h) : engine::Vec2{kFreeX, kFreeY};
        const std::size_t bursts = burstsOn(scene()).size();
        const std::size_t before = h.events().size();
        h.down(p.x, p.y);
        EXPECT_EQ(evsSince(h, before), c.events);
        for (const auto& v : since(h, before, "vibrate")) EXPECT_EQ(v.value("ms", 0), 30);
        const std::string played = h.playedSounds().back();
        switch (c.where) {
        case Where::Animal: EXPECT_EQ(played, soundOf(1, 0)); break;
        case Where::Boat: EXPECT_NE(played.find("/BoatSound/"), std::string::npos) << played; break;
        case Where::Background: EXPECT_EQ(played.rfind("sounds/FunnySounds/random", 0), 0u) << played; break;
        }
        auto now = burstsOn(scene());
        ASSERT_EQ(now.size(), bursts + (c.burst ? 1 : 0));
        if (c.burst) {
            EXPECT_EQ(now.back()->getLocalZOrder(), 3);
            EXPECT_NEAR(now.back()->getPositionX(), p.x, 0.01);
            EXPECT_NEAR(now.back()->getPositionY(), p.y, 0.01);
        }
        h.up(p.x, p.y);
    }
}

TEST(AnimalSounds, BoatWrapsByTheWidthOfTheAnimalTappedLast) {
    Harness h{"AnimalSounds", {.seed = 7}};
    engine::Node* b = boat(h);
    const float boatHalf = 0.5f * b->getContentSize().width;
    constexpr int kLion = 3, kFrog = 1;
    const float lionHalf = 0.5f * animal(kLion)->getContentSize().width;
    const float frogHalf = 0.5f * animal(kFrog)->getContentSize().width;
    ASSERT_GT(lionHalf, boatHalf + 4) << "the test needs a picture wider than the boat";
    ASSERT_GT(lionHalf, frogHalf + 4);
    struct Case {
        int tapped;      // the animal tapped before, or -1
        float x;         // the boat put there before one frame
        float expected;  // where the frame leaves it (speed 1)
    };
    const Case cases[] = {
        {-1, 768 + boatHalf + 1, -boatHalf},
        {kLion, 768 + boatHalf + 1, 768 + boatHalf + 2},
        {kLion, 768 + lionHalf + 1, -lionHalf},
        {kFrog, 768 + frogHalf + 1, -frogHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after animal " << c.tapped << ", x " << c.x);
        if (c.tapped >= 0) h.tap(animal(c.tapped));
        b->setPositionX(c.x);
        h.frames(1);
        EXPECT_FLOAT_EQ(b->getPositionX(), c.expected);
    }
}

TEST(AnimalSounds, BackKeyShowsAnAdStopsAllSoundAndOpensPageTwo) {
    Harness h{"AnimalSounds", {.seed = 8}};
    h.tap(animal(0));
    const BackKeyResult back = pressBack(h);
    // The ad, then all sound stopped by the scene itself; the page stops its own as it opens.
    EXPECT_EQ(back.before, (std::vector<std::string>{"bridge", "stop_all"}));
    EXPECT_EQ(back.page, "MainScene2");
}

TEST(AnimalSounds, IconTwentyThreeOfPageTwoOpensIt) {
    Harness h{"MainScene2", {.seed = 1}};
    h.advance(1.0);
    h.tap(h.nodeByTag(23));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "AnimalSounds");
}

TEST(AnimalSounds, TheHomeButtonStandsAtItsPlaceAndLeadsToPageTwo) {
    Harness h{"AnimalSounds", {.seed = 10}};
    h.frames(1);
    engine::Node* home = play_test::homeItem(runningLayer<engine::Node>());
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->getTag(), 95);
    const engine::Vec2 at = home->getParent()->convertToWorldSpace(home->getPosition());
    EXPECT_NEAR(at.x, 0.5f * 768, 0.01);
    EXPECT_NEAR(at.y, 0.08f * 1280, 0.01);
    h.tap(at.x, at.y);
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "MainScene2");
}
