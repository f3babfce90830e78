#pragma once
// Feeding the rabbit's files: the garden, the rabbit chewing, the six foods (each a
// picture, its name said and the rabbit eating it) and the rabbit's giggles.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::feedrabbit {

inline constexpr const char* kBackground = "res/H_Feed_animal/bg.png";
// Frames 1 … 10; the rabbit chews through 1-8 and 10.
inline constexpr Series kChewing{"res/H_Feed_animal/Rabbit_animation/rabbit", 10};

struct Food {
    const char* picture;
    const char* name;    // the food's name, said
    const char* eating;  // the rabbit eating it
};
// carrots, lettuce, corn, acorns, nuts, leaves: the layout's order.
inline constexpr std::array<Food, 6> kFoods{{
    {"res/H_Feed_animal/food/carrots.png", "res/sounds/RabbitEating/carrots.mp3",
     "res/sounds/RabbitEating/rabbiteatscarrots.mp3"},
    {"res/H_Feed_animal/food/lettuce.png", "res/sounds/RabbitEating/lettuce.mp3",
     "res/sounds/RabbitEating/rabbiteatinglettuce.mp3"},
    {"res/H_Feed_animal/food/corn.png", "res/sounds/RabbitEating/corn.mp3", "res/sounds/RabbitEating/rabbiteatingcorn.mp3"},
    {"res/H_Feed_animal/food/acorns.png", "res/sounds/RabbitEating/acorns.mp3",
     "res/sounds/RabbitEating/rabbiteatsacorns.mp3"},
    {"res/H_Feed_animal/food/nuts.png", "res/sounds/RabbitEating/nuts.mp3", "res/sounds/RabbitEating/rabbiteatsnuts.mp3"},
    {"res/H_Feed_animal/food/leaves.png", "res/sounds/RabbitEating/leaves.mp3",
     "res/sounds/RabbitEating/rabbiteatsleaves.mp3"},
}};

inline constexpr std::array<const char*, 3> kGiggles{"res/sounds/RabbitEating/cuterabbit1.mp3",
                                                     "res/sounds/RabbitEating/cuterabbit2.mp3",
                                                     "res/sounds/RabbitEating/cuterabbittickled.mp3"};

} // namespace assets::feedrabbit
