#pragma once
// Spin the wheel's files: each section's animation (frames 1 … 10, played without 0009)
// and the sound it makes, in wheel order (the layout's section folders); the spin and the
// ding as it stops. The wheel asks for every sound through the search path, so a section
// that sounds like another game's thing names that game's file through searched().

#include "games/assets/AlphabetScene.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "games/assets/Paths.hpp"
#include "games/assets/TransportationGame.hpp"

#include <array>

namespace assets::wheel {

struct Section {
    Series frames;
    const char* sound;
};
inline constexpr std::array<Section, 12> kSections{{
    {{"res/WHEEL-PAGE/ANIMATIONS/RATTLE/rattle", 10}, "sounds/Wheels/rattle.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/JOKER/joker", 10}, "sounds/Wheels/kid-hithere.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/TURTLE/turtle", 10}, searched(animals::kTurtle)},
    {{"res/WHEEL-PAGE/ANIMATIONS/BIRD/bird", 10}, "sounds/Animal/tweetybird.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/BUTTERFLY/buterfly", 10}, "sounds/Wheels/butterfly.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/HELICOPTER/helicopter", 10},
     searched(transport::kVehicles[transport::kHelicopter].sounds[1])},
    {{"res/WHEEL-PAGE/ANIMATIONS/TRAIN/train", 10}, searched(transport::kVehicles[transport::kTrain].sounds[0])},
    {{"res/WHEEL-PAGE/ANIMATIONS/HORSE/horse", 10}, "sounds/Wheels/rockinghorse.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/BALL/ball", 10}, "sounds/Wheels/B-ball.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/SAXOPHONE/saxophone", 10}, "sounds/Wheels/saxophone.mp3"},
    {{"res/WHEEL-PAGE/ANIMATIONS/XYLOPHONE/xylophone", 10}, searched(letters::kLetters['X' - 'A'].sound)},
    {{"res/WHEEL-PAGE/ANIMATIONS/DRUM/drum", 10}, "sounds/Wheels/drum.mp3"},
}};

inline constexpr const char* kSpin = "sounds/Wheels/Wheel.mp3";
inline constexpr const char* kStop = "sounds/Wheels/Ding.mp3";

} // namespace assets::wheel
