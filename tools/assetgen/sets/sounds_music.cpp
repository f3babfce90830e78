// The five background tracks.

#include "core/Registry.hpp"
#include "sound/Music.hpp"

#include <string>

using namespace assetgen;

// Registers five music files, numbered from 1, each with a recipe that holds its own track number.
ASSETGEN_SET(sounds_music) {
    for (int n = 1; n <= 5; ++n)
        sound("res/sounds/BGMusic/BGMusic" + std::to_string(n) + ".mp3", SoundKind::Music,
              [n] { return music::backgroundTrack(n); });
}
