#pragma once
// The small curves the effect recipes (sound/Effects, Vehicles, ToySounds) are written
// with: a smooth step, a clamped blend, a held level with its attack and release, and a
// silent stretch to mix into.

#include "sound/Audio.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cstddef>

namespace assetgen::synth {

using engine::kPi;
inline constexpr double kTwoPi = 2 * kPi;

// 0 below 0, 1 above 1, an S-curve between.
inline double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}
// From a (x = 0) to b (x = 1), held at the ends.
inline double lerp(double a, double b, double x) { return a + (b - a) * std::clamp(x, 0.0, 1.0); }
// Level of a held sound: attack, hold, release, over `len` seconds.
inline double hold(double t, double len, double attack, double release) {
    if (t < 0 || t > len) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > len - release) g = std::min(g, (len - t) / release);
    return g;
}
// `seconds` of silence.
inline Audio blank(double seconds) { return Audio(static_cast<std::size_t>(seconds * kSampleRate)); }

} // namespace assetgen::synth
