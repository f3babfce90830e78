#pragma once
// The vehicles game's files: the road by the sea and each vehicle's animation and sounds
// (its own sounds, the last of them its name said), in the order of the layout's tags:
// sailing boat, ship, aeroplane, ambulance, car, helicopter, police car, truck, train. The
// aeroplane's first sound is the menu page's plane too.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::transport {

inline constexpr const char* kBackground = "res/J_Transport/transport_bg.png";

struct Vehicle {
    Series frames;
    std::array<const char*, 3> sounds;  // the helicopter has two
};
inline constexpr std::array<Vehicle, 9> kVehicles{{
    {{"res/J_Transport/VEHICLES-ANIMATIONS/boat/boat", 10},
     {"res/sounds/Transport/Sailboat1.mp3", "res/sounds/Transport/Sailboat2.mp3", "res/sounds/Transport/Sailboat3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/ship/ship", 10},
     {"res/sounds/Transport/Tugboat1.mp3", "res/sounds/Transport/Tugboat2.mp3", "res/sounds/Transport/Tugboat3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/plane/plane", 10},
     {"res/sounds/Transport/Plane1.mp3", "res/sounds/Transport/Plane2.mp3", "res/sounds/Transport/Plane3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/ambulance/ambulance", 10},
     {"res/sounds/Transport/Ambulance1.mp3", "res/sounds/Transport/Ambulance2.mp3",
      "res/sounds/Transport/Ambulance3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/car/car", 10},
     {"res/sounds/Transport/Car1.mp3", "res/sounds/Transport/Car2.mp3", "res/sounds/Transport/Car3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/helicopter/helicopter", 8},
     {"res/sounds/Transport/Helicopter1.mp3", "res/sounds/Transport/Helicopter2.mp3", nullptr}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/police_car/police_car", 10},
     {"res/sounds/Transport/Police1.mp3", "res/sounds/Transport/Police2.mp3", "res/sounds/Transport/Police3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/truck/truck", 10},
     {"res/sounds/Transport/Truck1.mp3", "res/sounds/Transport/Truck2.mp3", "res/sounds/Transport/Truck3.mp3"}},
    {{"res/J_Transport/VEHICLES-ANIMATIONS/train/train", 10},
     {"res/sounds/Transport/Train1.mp3", "res/sounds/Transport/Train2.mp3", "res/sounds/Transport/Train3.mp3"}},
}};
enum Kind : std::size_t { kBoat, kShip, kPlane, kAmbulance, kCar, kHelicopter, kPoliceCar, kTruck, kTrain };

} // namespace assets::transport
