#pragma once
// The animal sounds board's files: the farm under the jungle, each animal's animation and
// its three sounds (the call, the call said playfully, the animal named), in the order of
// the layout's tags: monkey, frog, rabbit, lion, cow, dog, goat, pig. Other games use the
// animals' sounds too (the jigsaw, the shape puzzle, the splash's preloading).

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::animals {

inline constexpr const char* kBackground = "res/N_Animal_sounds/animal_bg.png";

inline constexpr std::size_t kCount = 8;

// Frames 1 … 10; the board plays 1-8 and 10. The rabbit's pictures are spelled "rabit".
inline constexpr std::array<Series, kCount> kFrames{{
    {"res/N_Animal_sounds/monkey/monkey", 10},
    {"res/N_Animal_sounds/frog/frog", 10},
    {"res/N_Animal_sounds/rabit/rabit", 10},
    {"res/N_Animal_sounds/lion/lion", 10},
    {"res/N_Animal_sounds/cow/cow", 10},
    {"res/N_Animal_sounds/dog/dog", 10},
    {"res/N_Animal_sounds/goat/goat", 10},
    {"res/N_Animal_sounds/pig/pig", 10},
}};

// The dog barks with the puppy's sounds.
inline constexpr std::array<std::array<const char*, 3>, kCount> kSounds{{
    {"res/sounds/AnimalSound/monkey1.mp3", "res/sounds/AnimalSound/monkey2.mp3", "res/sounds/AnimalSound/monkey3.mp3"},
    {"res/sounds/AnimalSound/frog1.mp3", "res/sounds/AnimalSound/frog2.mp3", "res/sounds/AnimalSound/frog3.mp3"},
    {"res/sounds/AnimalSound/rabbit1.mp3", "res/sounds/AnimalSound/rabbit2.mp3", "res/sounds/AnimalSound/rabbit3.mp3"},
    {"res/sounds/AnimalSound/lion1.mp3", "res/sounds/AnimalSound/lion2.mp3", "res/sounds/AnimalSound/lion3.mp3"},
    {"res/sounds/AnimalSound/cow1.mp3", "res/sounds/AnimalSound/cow2.mp3", "res/sounds/AnimalSound/cow3.mp3"},
    {"res/sounds/AnimalSound/puppy1.mp3", "res/sounds/AnimalSound/puppy2.mp3", "res/sounds/AnimalSound/puppy3.mp3"},
    {"res/sounds/AnimalSound/goat1.mp3", "res/sounds/AnimalSound/goat2.mp3", "res/sounds/AnimalSound/goat3.mp3"},
    {"res/sounds/AnimalSound/pig1.mp3", "res/sounds/AnimalSound/pig2.mp3", "res/sounds/AnimalSound/pig3.mp3"},
}};
// The kinds of animal, by the stem of their sound files' names, in the table's order.
inline constexpr std::array<const char*, kCount> kVoices{"monkey", "frog", "rabbit", "lion", "cow", "puppy", "goat", "pig"};
enum Animal : std::size_t { kMonkey, kFrog, kRabbit, kLion, kCow, kDog, kGoat, kPig };

// The turtle of the menu page and the wheel.
inline constexpr const char* kTurtle = "res/sounds/AnimalSound/T-turtle.mp3";

} // namespace assets::animals
