// The painting page's own effects: "switchcolor1"/"switchcolor2", a colour or brush picked
// (a soft pop of a cap and a bright little bloop up), and "trashcan1"/"trashcan2", the page
// emptied (a paper whoosh into the bin and the lid's soft clonk). Its funny noises are in
// the shared set.

#include "core/Random.hpp"
#include "core/Registry.hpp"
#include "sound/Dsp.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>

using namespace assetgen;
using namespace assetgen::synth;

namespace {

double hold(double t, double len, double attack, double release) {
    if (t < 0 || t > len) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > len - release) g = std::min(g, (len - t) / release);
    return g;
}

// A cap popping off, then two quick notes going up: variant 1 a third, variant 2 a fifth.
Audio switchColour(int variant) {
    Audio out(static_cast<std::size_t>(0.42 * kSampleRate));
    Audio cap = sweep(Wave::Sine, 900, 320, 0.07, 0.002, 0.02);
    Random rnd(0x5c01ull + static_cast<std::uint64_t>(variant));
    Audio tick = whiteNoise(0.03, rnd);
    Biquad::bandPass(2500, 1.2).apply(tick);
    shape(tick, [](double t) { return percussive(t, 0.0008, 0.006); });
    mixInto(cap, tick, 0, 0.4);
    mixInto(out, cap, 0, 0.8);
    const double first = variant == 1 ? 76 : 79, second = variant == 1 ? 80 : 86;
    const double notes[] = {first, second};
    for (int k = 0; k < 2; ++k) {
        const double hz = midiHz(notes[k]);
        Audio n = tone(Wave::Sine, 0.14, [hz](double t) { return hz * (1.0 + 0.25 * std::exp(-t / 0.012)); },
                       [](double t) { return hold(t, 0.14, 0.004, 0.07); });
        mixInto(n, tone(Wave::Triangle, 0.14, [hz](double) { return 2 * hz; },
                        [](double t) { return 0.15 * hold(t, 0.14, 0.004, 0.06); }),
                0);
        mixInto(out, n, 0.08 + 0.11 * k, 0.9);
    }
    fadeOut(out, 0.03);
    return out;
}

// Paper swished away into the bin, then the lid's soft wooden clonk (variant 2: two clonks).
Audio trashCan(int variant) {
    Audio out(static_cast<std::size_t>((variant == 1 ? 0.75 : 0.9) * kSampleRate));
    Random rnd(0x7a54ull + static_cast<std::uint64_t>(variant));
    Audio swish = sweptNoise(0.45, rnd, [](double t) { return 700.0 + 3200.0 * t / 0.45; }, 2.0,
                             [](double t) { return std::sin(3.14159265 * std::clamp(t / 0.45, 0.0, 1.0)); });
    mixInto(out, swish, 0, 0.7);
    for (int k = 0; k < variant; ++k) {
        Audio clonk = woodBlock(k == 0 ? 330 : 392, 0.9);
        Audio body = sweep(Wave::Sine, 180, 120, 0.18, 0.002, 0.05);
        mixInto(clonk, body, 0, 0.6);
        mixInto(out, clonk, 0.42 + 0.16 * k, 0.8);
    }
    fadeOut(out, 0.05);
    return out;
}

} // namespace

ASSETGEN_SET(sounds_paint) {
    for (int i = 1; i <= 2; ++i) {
        sound("res/sounds/paint/switchcolor" + std::to_string(i) + ".mp3", SoundKind::Effect,
              [i] { return switchColour(i); });
        sound("res/sounds/paint/trashcan" + std::to_string(i) + ".mp3", SoundKind::Effect, [i] { return trashCan(i); });
    }
}
