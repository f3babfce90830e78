// The vehicles picture, played headless: cruising, waiting at the start places, taps that
// send a vehicle dashing off, the boat that waits for the ambulance, the sounds per vehicle,
// the tap feedback and the back key.

#include "BackKeyCheck.hpp"
#include "PlayTestSupport.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/ui/Widget.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/assets/TransportationGame.hpp"
#include "games/learning/TransportationGame.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace board_test;
using TG = TransportationGame;

constexpr float W = 768;
constexpr double kFrame = 1.0 / 60;

// The vehicles as a child meets them: their names and the way they cruise.
struct Vehicle {
    const char* name;
    bool right;  // cruises to the right
};
const Vehicle kVehicles[TG::kVehicleCount] = {
    {"boat", false},      {"ship", true},        {"aeroplane", true}, {"ambulance", false}, {"car", false},
    {"helicopter", false}, {"police car", false}, {"truck", true},     {"train", true},
};

TG* game() { return runningLayer<TG>(); }
engine::Node* vehicle(int i) { return game()->vehicle(i); }
int state(int i) { return game()->state(i); }
float x(int i) { return vehicle(i)->getPositionX(); }
float place(double k) { return static_cast<float>(k * static_cast<double>(W)); }
std::string soundPath(const char* stem) { return std::string("res/sounds/Transport/") + stem + ".mp3"; }

// Out of the picture on the side it sets off from: left of it for a right-cruiser.
bool outOfSightBehind(int i) {
    const engine::Rect box = vehicle(i)->getBoundingBox();
    return kVehicles[i].right ? box.maxX() <= 0 : box.minX() >= W;
}

// Every vehicle but the ones given leaves the picture (far below it), so taps reach only
// those; they go on cruising down there.
void clearAllBut(std::initializer_list<int> keep) {
    for (int i = 0; i < TG::kVehicleCount; ++i)
        if (std::find(keep.begin(), keep.end(), i) == keep.end()) vehicle(i)->setPositionY(-5000);
}

} // namespace

TEST(TransportationGame, AllNineCruiseTwoUnitsAFrameFromTheirPlacesAndPreloadTwentyFourSounds) {
    constexpr long kSeed = 3;
    ::srand48(kSeed);
    const long draw = ::lrand48();
    Harness h{"TransportationGame", {.seed = kSeed}};
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(h.playedSounds(), std::vector<std::string>{"res/sounds/BGMusic/BGMusic" + std::to_string(draw % 5 + 1) + ".mp3"});
    EXPECT_NEAR(h.events("volume").at(0).value("volume", 0.0), 0.2, 1e-6);
    auto* spare = dynamic_cast<engine::ui::Widget*>(h.nodeByName("btn_home"));
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->isVisible());

    std::vector<float> x0;
    for (int i = 0; i < TG::kVehicleCount; ++i) {
        ASSERT_NE(vehicle(i), nullptr) << kVehicles[i].name;
        EXPECT_EQ(state(i), TG::kCruising) << kVehicles[i].name;
        EXPECT_EQ(vehicle(i)->getNumberOfRunningActions(), 1u) << kVehicles[i].name << "'s endless animation";
        x0.push_back(x(i));
    }
    h.frames(10);
    for (int i = 0; i < TG::kVehicleCount; ++i) {
        EXPECT_FLOAT_EQ(x(i), x0[static_cast<std::size_t>(i)] + (kVehicles[i].right ? 20 : -20)) << kVehicles[i].name;
        EXPECT_EQ(state(i), TG::kCruising) << kVehicles[i].name;
    }

    // Three passes over ambulance, car, sailboat, plane, police, truck, train, tugboat; no
    // helicopter.
    std::vector<std::string> want;
    for (int k = 1; k <= 3; ++k)
        for (const char* stem : {"Ambulance", "Car", "Sailboat", "Plane", "Police", "Truck", "Train", "Tugboat"})
            want.push_back(soundPath((stem + std::to_string(k)).c_str()));
    std::vector<std::string> preloads;
    for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
    EXPECT_EQ(preloads, want);
}

// Each vehicle's animation: 0.05 s a frame, endless; ten frames, the helicopter eight.
TEST(TransportationGame, VehicleAnimationsLoopTheirFramesEndlessly) {
    const char* folders[TG::kVehicleCount] = {"boat", "ship", "plane", "ambulance", "car", "helicopter", "police_car", "truck", "train"};
    Harness h{"TransportationGame", {.seed = 1}};
    std::vector<std::vector<std::string>> seen(TG::kVehicleCount);
    for (int f = 0; f < 60; ++f) {
        h.frames(1);
        for (int i = 0; i < TG::kVehicleCount; ++i) {
            const std::string path = dynamic_cast<engine::Sprite*>(vehicle(i))->getResourcePath();
            auto& s = seen[static_cast<std::size_t>(i)];
            if (s.empty() || s.back() != path) s.push_back(path);
        }
    }
    for (int i = 0; i < TG::kVehicleCount; ++i) {
        SCOPED_TRACE(folders[i]);
        const int frames = i == TG::kHelicopter ? 8 : 10;
        const auto& s = seen[static_cast<std::size_t>(i)];
        // 60 frames of 1/60 s at 0.05 s a picture: 20 pictures, every one in turn.
        ASSERT_GE(s.size(), 19u);
        for (std::size_t k = 1; k < s.size(); ++k) {
            const int a = std::stoi(s[k - 1].substr(s[k - 1].size() - 8, 4)), b = std::stoi(s[k].substr(s[k].size() - 8, 4));
            EXPECT_EQ(b, a % frames + 1) << s[k - 1] << " then " << s[k];
        }
        EXPECT_NE(s[0].find(std::string("/") + folders[i] + "/"), std::string::npos) << s[0];
    }
}

// Cruising off and dashing off, as a child sees them: a vehicle cruises on while half of it
// is in the picture; once it is off it comes back, out of sight, from the side it set off
// from. A tapped one runs off its way at 416 units a second or faster and comes back the
// same way. The boat's waiting has a test of its own.
TEST(TransportationGame, EveryVehicleCruisesOffAndDashesOffAndComesBackOutOfSight) {
    for (int i = 1; i < TG::kVehicleCount; ++i) {
        const Vehicle& v = kVehicles[i];
        SCOPED_TRACE(v.name);
        Harness h{"TransportationGame", {.seed = 2}};
        h.frames(1);
        clearAllBut({i});
        const float step = v.right ? 2 : -2;

        // Half of it still in the picture: it cruises on.
        const float edge = v.right ? W : 0;
        vehicle(i)->setPositionX(edge);
        h.frames(1);
        EXPECT_FLOAT_EQ(x(i), edge + step) << "half in sight";
        // Far past the edge: it comes back out of sight, waits that frame, then cruises in.
        vehicle(i)->setPositionX(v.right ? W + 3000 : -3000);
        h.frames(1);
        EXPECT_TRUE(outOfSightBehind(i)) << "back at x " << x(i);
        EXPECT_EQ(state(i), TG::kCruising) << "waiting only within that frame";
        float from = x(i);
        h.frames(1);
        EXPECT_FLOAT_EQ(x(i), from + step);

        // A tap on it in the middle of the screen.
        vehicle(i)->setPosition(384, 640);
        const engine::Vec2 p = centreOf(vehicle(i));
        h.down(p.x, p.y);
        EXPECT_EQ(state(i), TG::kTapped);
        h.frames(1);
        EXPECT_EQ(state(i), TG::kDashing);
        h.up(p.x, p.y);
        from = x(i);
        h.frames(6);
        EXPECT_GE((x(i) - from) * step / 2, 416 * 0.1 - 2) << "its way, at 416 units a second or faster";
        const double t0 = h.seconds();
        while (state(i) == TG::kDashing && h.seconds() < t0 + 5) h.frames(1);
        EXPECT_EQ(state(i), TG::kWaiting) << "the dash ends";
        EXPECT_TRUE(outOfSightBehind(i)) << "back at x " << x(i);
        from = x(i);
        h.frames(1);
        EXPECT_EQ(state(i), TG::kCruising);
        EXPECT_FLOAT_EQ(x(i), from) << "it sets off in the step after";
        h.frames(1);
        EXPECT_FLOAT_EQ(x(i), from + step);
    }
}

// The boat waits at 1.9 W until the ambulance comes to wait as well (it cruised off or ended
// a dash); then both set off together.
TEST(TransportationGame, TheBoatWaitsForTheAmbulance) {
    enum class Ambulance { CruisesOff, EndsADash };
    for (Ambulance how : {Ambulance::CruisesOff, Ambulance::EndsADash}) {
        SCOPED_TRACE(how == Ambulance::CruisesOff ? "ambulance cruises off" : "ambulance ends a dash");
        Harness h{"TransportationGame", {.seed = 4}};
        h.frames(1);
        clearAllBut({TG::kAmbulance});
        vehicle(TG::kBoat)->setPositionX(-201);
        h.frames(1);
        EXPECT_EQ(state(TG::kBoat), TG::kWaiting);
        EXPECT_FLOAT_EQ(x(TG::kBoat), place(1.9));
        h.frames(120);
        EXPECT_EQ(state(TG::kBoat), TG::kWaiting) << "the ambulance cruises on";
        EXPECT_FLOAT_EQ(x(TG::kBoat), place(1.9));

        if (how == Ambulance::CruisesOff) {
            vehicle(TG::kAmbulance)->setPositionX(-201);
            h.frames(1);
            EXPECT_FLOAT_EQ(x(TG::kAmbulance), place(2.8));
        } else {
            vehicle(TG::kAmbulance)->setPosition(100, 640);  // a short dash
            const engine::Vec2 p = centreOf(vehicle(TG::kAmbulance));
            h.tap(p.x, p.y);
            while (state(TG::kAmbulance) != TG::kWaiting && h.seconds() < 5) {
                h.frames(1);
                EXPECT_EQ(state(TG::kBoat), TG::kWaiting);
            }
            EXPECT_FLOAT_EQ(x(TG::kAmbulance), place(2.8));
            h.frames(1);
        }
        EXPECT_EQ(state(TG::kBoat), TG::kCruising);
        EXPECT_EQ(state(TG::kAmbulance), TG::kCruising);
        const float boatX = x(TG::kBoat), ambulanceX = x(TG::kAmbulance);
        h.frames(1);
        EXPECT_FLOAT_EQ(x(TG::kBoat), boatX - 2) << "they set off in the same frame";
        EXPECT_FLOAT_EQ(x(TG::kAmbulance), ambulanceX - 2);
    }
}

// A tap on a dashing vehicle starts another dash from where it is while the first one goes
// on: the two moves add up, and it comes back once, to its start place.
TEST(TransportationGame, ATapOnADashingVehicleDashesAgainWithTheFirstDashStillRunning) {
    Harness h{"TransportationGame", {.seed = 5}};
    h.frames(1);
    clearAllBut({TG::kCar});
    vehicle(TG::kCar)->setPosition(700, 640);
    h.tap(vehicle(TG::kCar));
    EXPECT_EQ(state(TG::kCar), TG::kDashing);
    h.advance(0.3);
    h.tap(vehicle(TG::kCar));  // down, a frame (the second dash starts), up, a frame
    EXPECT_EQ(h.playedSounds().back(), soundPath("Car2"));
    EXPECT_EQ(state(TG::kCar), TG::kDashing);
    const float before = x(TG::kCar);
    h.frames(6);
    EXPECT_NEAR(before - x(TG::kCar), 2 * 416 * 0.1, 8) << "both moves push it";

    int jumps = 0;
    float last = x(TG::kCar);
    for (int f = 0; f < 180; ++f) {
        h.frames(1);
        if (x(TG::kCar) > last + 100) ++jumps;
        last = x(TG::kCar);
    }
    EXPECT_EQ(jumps, 1) << "one way back";
    EXPECT_EQ(state(TG::kCar), TG::kCruising);
    EXPECT_GT(x(TG::kCar), place(1.5) - 180 * 2 - 150) << "from the start place after a dash";
    EXPECT_LT(x(TG::kCar), place(1.5));
}

// Each vehicle has its own counter: a cycle of three (0, 1, 2, 0, 0, 1, …), the helicopter a
// cycle of two (0, 1, 0, 0, 1, …); the ship plays a sailboat sound and its next hoot at once.
TEST(TransportationGame, EachVehicleStepsThroughItsOwnSounds) {
    constexpr long kSeed = 6;
    ::srand48(kSeed);
    (void)::lrand48();  // the background track
    struct Tap {
        int vehicle;
        std::vector<const char*> sounds;
    };
    std::vector<Tap> taps = {
        {TG::kCar, {"Car1"}},         {TG::kHelicopter, {"Helicopter1"}}, {TG::kCar, {"Car2"}},
        {TG::kHelicopter, {"Helicopter2"}}, {TG::kCar, {"Car3"}},     {TG::kHelicopter, {"Helicopter1"}},
        {TG::kHelicopter, {"Helicopter1"}}, {TG::kCar, {"Car1"}},     {TG::kCar, {"Car1"}},
        {TG::kHelicopter, {"Helicopter2"}}, {TG::kTrain, {"Train1"}}, {TG::kCar, {"Car2"}},
    };
    const char* hoots[] = {"Tugboat1", "Tugboat2", "Tugboat3", "Tugboat1", "Tugboat1"};
    for (const char* hoot : hoots) taps.push_back({TG::kShip, {::lrand48() % 2 ? "Sailboat2" : "Sailboat1", hoot}});

    Harness h{"TransportationGame", {.seed = kSeed}};
    h.frames(1);
    for (std::size_t k = 0; k < taps.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "tap " << k);
        const Tap& t = taps[k];
        clearAllBut({t.vehicle});
        vehicle(t.vehicle)->setPosition(384, 640);  // back under the finger, whatever it did
        const std::size_t before = h.events().size();
        h.tap(384, 640);
        std::vector<std::string> played, want;
        for (const auto& e : since(h, before, "play")) played.push_back(e.value("path", ""));
        for (const char* s : t.sounds) want.push_back(soundPath(s));
        EXPECT_EQ(played, want);
    }
}

// Where vehicles overlap only the first in the test order answers: ship, boat, aeroplane,
// ambulance, car, helicopter, police car, truck, train.
TEST(TransportationGame, OverlappingVehiclesAnswerInTheTestOrder) {
    struct Case {
        int first, second;  // both put on one spot; `first` answers
    };
    const Case cases[] = {
        {TG::kShip, TG::kBoat},         {TG::kBoat, TG::kAeroplane},  {TG::kAeroplane, TG::kAmbulance},
        {TG::kAmbulance, TG::kCar},     {TG::kCar, TG::kHelicopter},  {TG::kHelicopter, TG::kPoliceCar},
        {TG::kPoliceCar, TG::kTruck},   {TG::kTruck, TG::kTrain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kVehicles[c.first].name << " over " << kVehicles[c.second].name);
        Harness h{"TransportationGame", {.seed = 7}};
        h.frames(1);
        clearAllBut({c.first, c.second});
        // the later one drawn on top, where the order still gives it away
        vehicle(c.first)->setPosition(384, 640);
        vehicle(c.second)->setPosition(384, 640);
        const std::size_t before = h.events().size();
        h.down(384, 640);
        EXPECT_EQ(state(c.first), TG::kTapped);
        EXPECT_EQ(state(c.second), TG::kCruising);
        ASSERT_FALSE(since(h, before, "play").empty());
        EXPECT_EQ(since(h, before, "play").back().value("path", ""), std::string(assets::transport::kVehicles[static_cast<std::size_t>(c.first)].sounds[0]));
        h.up(384, 640);
    }
}

// A vehicle tap: its sound, then a vibration of 30 when vibration is on; a tap on nothing:
// the vibration, the vehicles' burst at the point (z 3), a funny sound.
TEST(TransportationGame, VehicleAndBackgroundTapsVibrateAndOnlyTheBackgroundBursts) {
    struct Case {
        const char* name;
        bool onVehicle, vibration;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"vehicle", true, true, {"play", "vibrate"}},
        {"vehicle, vibration off", true, false, {"play"}},
        {"background", false, true, {"vibrate", "play"}},
        {"background, vibration off", false, false, {"play"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"TransportationGame", {.seed = 8, .settings = {{"vibration_status", c.vibration}}}};
        h.frames(1);
        clearAllBut({TG::kTruck});
        vehicle(TG::kTruck)->setPosition(c.onVehicle ? 384 : 100, c.onVehicle ? 640 : 200);
        const std::size_t bursts = burstsOn(game()).size();
        const std::size_t before = h.events().size();
        h.down(384, 640);
        EXPECT_EQ(evsSince(h, before), c.events);
        for (const auto& v : since(h, before, "vibrate")) EXPECT_EQ(v.value("ms", 0), 30);
        const std::string played = h.playedSounds().back();
        auto now = burstsOn(game());
        if (c.onVehicle) {
            EXPECT_EQ(played, soundPath("Truck1"));
            EXPECT_EQ(now.size(), bursts);
        } else {
            EXPECT_EQ(played.rfind("sounds/FunnySounds/random", 0), 0u) << played;
            ASSERT_EQ(now.size(), bursts + 1);
            EXPECT_EQ(now.back()->getLocalZOrder(), 3);
            EXPECT_NEAR(now.back()->getPositionX(), 384, 0.01);
            EXPECT_NEAR(now.back()->getPositionY(), 640, 0.01);
            ASSERT_NE(now.back()->getTexture(), nullptr);
            EXPECT_NE(now.back()->getTexture()->path().find("Particles/transport/"), std::string::npos)
                << now.back()->getTexture()->path();
        }
        h.up(384, 640);
    }
}

TEST(TransportationGame, BackKeyShowsAnAdAndOpensPageTwoStoppingNothing) {
    Harness h{"TransportationGame", {.seed = 9}};
    h.frames(1);
    clearAllBut({TG::kTrain});
    h.tap(vehicle(TG::kTrain));
    const BackKeyResult back = pressBack(h);
    // Only the ad: the menu page, as it opens, stops the music and all sound.
    EXPECT_EQ(back.before, (std::vector<std::string>{"bridge"}));
    EXPECT_EQ(back.page, "MainScene2");
}

TEST(TransportationGame, IconTwentyFourOfPageTwoOpensIt) {
    Harness h{"MainScene2", {.seed = 1}};
    h.advance(1.0);
    h.tap(h.nodeByTag(24));
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "TransportationGame");
}

TEST(TransportationGame, TheHomeButtonStandsAtItsPlaceAndLeadsToPageTwo) {
    Harness h{"TransportationGame", {.seed = 10}};
    h.frames(1);
    engine::Node* home = play_test::homeItem(runningLayer<engine::Node>());
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->getTag(), 30);
    const engine::Vec2 at = home->getParent()->convertToWorldSpace(home->getPosition());
    EXPECT_NEAR(at.x, 0.9f * 768, 0.01);
    EXPECT_NEAR(at.y, 0.91f * 1280, 0.01);
    h.tap(at.x, at.y);
    h.frames(1);
    EXPECT_EQ(h.sceneName(), "MainScene2");
}
