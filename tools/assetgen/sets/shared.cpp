// The shared set: the sounds, music, particle files, layouts and font that the start-up,
// the services, both menu pages, the game scene frame and the puzzle popup use.
// The pictures of the shared set are drawn in art/.

#include "core/Registry.hpp"
#include "sound/Audio.hpp"

#include <cmath>

using namespace assetgen;

ASSETGEN_SET(shared) {
    sound("res/sounds/FunnySounds/Ding.mp3", SoundKind::Effect, [] {
        Audio a(kSampleRate / 2);
        for (std::size_t i = 0; i < a.frames(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            a.samples[i] = static_cast<float>(std::sin(2 * M_PI * 1318.5 * t) * std::exp(-6 * t));
        }
        return a;
    });
}
