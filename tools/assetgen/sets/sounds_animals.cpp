// The animals: three sounds each for the animal board and the preloaded set (the call,
// the call said playfully, the animal named) and the menu's turtle. The puzzle animals'
// happy calls (elephantgood, rhinogood, ...) are find the difference's
// (sounds_finddifference.cpp).

#include "core/Registry.hpp"
#include "sound/Effects.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_animals) {
    for (const char* name : {"cow", "frog", "goat", "lion", "monkey", "pig", "puppy", "rabbit"})
        for (int v = 1; v <= 3; ++v)
            sound(std::string("res/sounds/AnimalSound/") + name + std::to_string(v) + ".mp3",
                  v == 1 ? SoundKind::Effect : SoundKind::Speech, [name, v] { return effects::animal(name, v); });
    sound("res/sounds/AnimalSound/T-turtle.mp3", SoundKind::Speech, [] { return effects::animal("turtle", 3); });
}
