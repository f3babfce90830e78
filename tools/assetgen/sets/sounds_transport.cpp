// The vehicles: three sounds each for the ambulance, the car, the sailing boat, the
// aeroplane, the police car, the truck, the tugboat (the ship) and the train, two for the
// helicopter. "Plane1", the propeller plane, is the menu's and lives in sounds_shared.

#include "core/Registry.hpp"
#include "sound/Vehicles.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_transport) {
    struct Vehicle {
        const char* stem;
        int count;
        Audio (*make)(int variant);
    };
    static const Vehicle vehicles[] = {
        {"Ambulance", 3, vehicles::ambulance}, {"Car", 3, vehicles::car},         {"Helicopter", 2, vehicles::helicopter},
        {"Sailboat", 3, vehicles::sailboat},   {"Plane", 3, vehicles::plane},     {"Police", 3, vehicles::police},
        {"Truck", 3, vehicles::truck},         {"Tugboat", 3, vehicles::tugboat}, {"Train", 3, vehicles::train},
    };
    for (const Vehicle& v : vehicles)
        for (int k = 1; k <= v.count; ++k) {
            if (std::string(v.stem) == "Plane" && k == 1) continue;  // the menu's
            // the naming voice is speech; the vehicle's own sounds are effects
            const bool spoken = k == v.count;
            sound("res/sounds/Transport/" + std::string(v.stem) + std::to_string(k) + ".mp3",
                  spoken ? SoundKind::Speech : SoundKind::Effect, [make = v.make, k] { return make(k); });
        }
}
