// The animals: three sounds each for the animal board and the preloaded set (the call,
// the call said playfully, the animal named) and the menu's turtle. The puzzle animals'
// happy calls (elephantgood, rhinogood, ...) are find the difference's
// (sounds_finddifference.cpp).

#include "core/Registry.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "sound/Effects.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_animals) {
    using namespace assets::animals;
    for (std::size_t a = 0; a < kCount; ++a)
        for (int v = 1; v <= 3; ++v) {
            const char* name = kVoices[a];
            sound(kSounds[a][v - 1], v == 1 ? SoundKind::Effect : SoundKind::Speech,
                  [name, v] { return effects::animal(name, v); });
        }
    sound(kTurtle, SoundKind::Speech, [] { return effects::animal("turtle", 3); });
}
