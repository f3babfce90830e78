#pragma once
// The vehicles' sounds: sirens, horns, engines, rotors, a ship's hooter, a steam whistle,
// waves on a sailing boat. For most vehicles variant 1 and 2 are two sounds of the vehicle
// itself and variant 3 is the friendly voice naming it with its sound ("Nee naw!
// Ambulance!"); the helicopter has two (its rotor, and the voice with the rotor). Each
// returns mono Audio before loudness normalisation; all are deterministic.

#include "sound/Audio.hpp"

namespace assetgen::vehicles {

// Two-tone "nee-naw" (1), a rising and falling wail (2), the voice and the siren (3).
Audio ambulance(int variant);
// A short double beep of the horn (1), the engine starting and driving off (2), the voice
// and the horn (3).
Audio car(int variant);
// The rotor's chop and the engine's whine (1), the voice over the rotor (2).
Audio helicopter(int variant);
// Waves slapping on the hull with the wind in the sail (1), the boat's bell over the waves
// (2), the voice and the waves (3).
Audio sailboat(int variant);
// A jet passing over (2), the voice and the jet (3); the propeller plane (1) is the menu's.
Audio plane(int variant);
// The fast up-and-down yelp (1), a "wee-woo" of two tones (2), the voice and the yelp (3).
Audio police(int variant);
// The big air horn, twice (1), the diesel engine revving (2), the voice and the horn (3).
Audio truck(int variant);
// One long deep hoot (1), two short hoots (2), the voice and the hoots (3).
Audio tugboat(int variant);
// The steam whistle, twice (1), chuffing that speeds up (2), the voice and the whistle (3).
Audio train(int variant);

} // namespace assetgen::vehicles
