// The animals: three sounds each for the animal board and the preloaded set (the call,
// the call said playfully, the animal named), the menu's turtle, and the puzzle animals'
// happy calls.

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
    sound("res/sounds/FindDifference/elephantgood.mp3", SoundKind::Speech, [] { return effects::animal("elephant", 3); });
    sound("res/sounds/FindDifference/rhinogood.mp3", SoundKind::Speech, [] { return effects::animal("rhino", 3); });
}
