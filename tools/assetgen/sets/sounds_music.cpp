// The five background tracks.

#include "core/Registry.hpp"
#include "games/assets/Shared.hpp"
#include "sound/Music.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_music) {
    // Tracks count from 1 but kMusic from 0, so backgroundTrack(5) is the recipe for kMusic[4].
    for (int n = 1; n <= 5; ++n)
        sound(assets::shared::kMusic[n - 1], SoundKind::Music, [n] { return music::backgroundTrack(n); });
}
