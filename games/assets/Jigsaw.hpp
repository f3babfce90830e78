#pragma once
// The jigsaw's files: the board, and for each of the eight animals its four tiles (top
// left, top right, bottom left, bottom right), the whole picture and the call it makes
// when the picture is whole (an animal's own, or find the difference's happy call).

#include "games/assets/AnimalSounds.hpp"
#include "games/assets/FindDifference.hpp"

#include <array>

namespace assets::jigsaw {

inline constexpr const char* kBackground = "res/l_Animal_jigsaw/jigsaw_bg.png";

struct Animal {
    std::array<const char*, 4> tiles;
    const char* whole;
    const char* sound;
};
inline constexpr std::array<Animal, 8> kAnimals{{
    {{"res/l_Animal_jigsaw/Cow/01.png", "res/l_Animal_jigsaw/Cow/02.png", "res/l_Animal_jigsaw/Cow/03.png", "res/l_Animal_jigsaw/Cow/04.png"},
     "res/l_Animal_jigsaw/Cow.png", animals::kSounds[animals::kCow][0]},
    {{"res/l_Animal_jigsaw/Elephant/01.png", "res/l_Animal_jigsaw/Elephant/02.png", "res/l_Animal_jigsaw/Elephant/03.png", "res/l_Animal_jigsaw/Elephant/04.png"},
     "res/l_Animal_jigsaw/elephant.png", finddifference::kHappy[finddifference::kElephant]},
    {{"res/l_Animal_jigsaw/Frog/01.png", "res/l_Animal_jigsaw/Frog/02.png", "res/l_Animal_jigsaw/Frog/03.png", "res/l_Animal_jigsaw/Frog/04.png"},
     "res/l_Animal_jigsaw/frog.png", animals::kSounds[animals::kFrog][0]},
    {{"res/l_Animal_jigsaw/Monkey/01.png", "res/l_Animal_jigsaw/Monkey/02.png", "res/l_Animal_jigsaw/Monkey/03.png", "res/l_Animal_jigsaw/Monkey/04.png"},
     "res/l_Animal_jigsaw/monkey.png", animals::kSounds[animals::kMonkey][0]},
    {{"res/l_Animal_jigsaw/Pig/01.png", "res/l_Animal_jigsaw/Pig/02.png", "res/l_Animal_jigsaw/Pig/03.png", "res/l_Animal_jigsaw/Pig/04.png"},
     "res/l_Animal_jigsaw/pig.png", animals::kSounds[animals::kPig][0]},
    {{"res/l_Animal_jigsaw/Rabbit/01.png", "res/l_Animal_jigsaw/Rabbit/02.png", "res/l_Animal_jigsaw/Rabbit/03.png", "res/l_Animal_jigsaw/Rabbit/04.png"},
     "res/l_Animal_jigsaw/rabbit.png", animals::kSounds[animals::kRabbit][0]},
    {{"res/l_Animal_jigsaw/Rhino/01.png", "res/l_Animal_jigsaw/Rhino/02.png", "res/l_Animal_jigsaw/Rhino/03.png", "res/l_Animal_jigsaw/Rhino/04.png"},
     "res/l_Animal_jigsaw/rhino.png", finddifference::kHappy[finddifference::kRhino]},
    {{"res/l_Animal_jigsaw/Tortoise/01.png", "res/l_Animal_jigsaw/Tortoise/02.png", "res/l_Animal_jigsaw/Tortoise/03.png", "res/l_Animal_jigsaw/Tortoise/04.png"},
     "res/l_Animal_jigsaw/tortoise.png", animals::kTurtle},
}};

} // namespace assets::jigsaw
