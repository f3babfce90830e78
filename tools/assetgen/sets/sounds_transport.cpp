// The vehicles: three sounds each for the ambulance, the car, the sailing boat, the
// aeroplane, the police car, the truck, the tugboat (the ship) and the train, two for the
// helicopter. "Plane1", the propeller plane, is the menu's and lives in sounds_shared.

#include "core/Registry.hpp"
#include "games/assets/TransportationGame.hpp"
#include "sound/Vehicles.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_transport) {
    using namespace assets::transport;
    struct Vehicle {
        Kind kind;
        int count;
        Audio (*make)(int variant);
    };
    static const Vehicle vehicles[] = {
        {kAmbulance, 3, vehicles::ambulance}, {kCar, 3, vehicles::car},      {kHelicopter, 2, vehicles::helicopter},
        {kBoat, 3, vehicles::sailboat},       {kPlane, 3, vehicles::plane},  {kPoliceCar, 3, vehicles::police},
        {kTruck, 3, vehicles::truck},         {kShip, 3, vehicles::tugboat}, {kTrain, 3, vehicles::train},
    };
    for (const Vehicle& v : vehicles)
        for (int k = 1; k <= v.count; ++k) {
            if (v.kind == kPlane && k == 1) continue;  // the menu's
            // the naming voice is speech; the vehicle's own sounds are effects
            const bool spoken = k == v.count;
            sound(kVehicles[v.kind].sounds[std::size_t(k - 1)],
                  spoken ? SoundKind::Speech : SoundKind::Effect, [make = v.make, k] { return make(k); });
        }
}
