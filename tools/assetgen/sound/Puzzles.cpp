#include "sound/Puzzles.hpp"

#include "core/Random.hpp"
#include "sound/Dsp.hpp"
#include "sound/Effects.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::puzzles {

using namespace synth;

namespace {

Audio blank(double seconds) { return Audio(static_cast<std::size_t>(seconds * kSampleRate)); }

// Level of a held sound: attack, hold, release, over `len` seconds.
double hold(double t, double len, double attack, double release) {
    if (t < 0 || t > len) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > len - release) g = std::min(g, (len - t) / release);
    return g;
}

// The animal's call at a known peak.
Audio call(const std::string& animal) {
    Audio a = effects::animalCall(animal);
    normalisePeak(a, 0.8);
    return a;
}

} // namespace

Audio cardFlip() {
    Random rnd(0xf11bcafdull);
    Audio out = blank(0.3);
    // the swish of the card through the air, brightening as it turns
    Audio swish = sweptNoise(0.16, rnd, [](double t) { return 1200 + 3000 * t / 0.16; }, 1.2,
                             [](double t) { return std::sin(3.14159265358979 * std::clamp(t / 0.16, 0.0, 1.0)); });
    mixInto(out, swish, 0.0, 0.9);
    // the soft tap of the card landing
    Audio tap = pinkNoise(0.06, rnd);
    Biquad::bandPass(900, 1.2).apply(tap);
    shape(tap, [](double t) { return percussive(t, 0.002, 0.015); });
    mixInto(out, tap, 0.15, 1.4);
    mixInto(out, woodBlock(620, 0.35), 0.15);
    fadeOut(out, 0.03);
    return out;
}

Audio magic() {
    Random rnd(0x3a61cull);
    Audio out = blank(1.6);
    // a quick glissando up a major chord, bells on bells
    const double notes[] = {72, 76, 79, 84, 88, 91, 96};
    for (int k = 0; k < 7; ++k) mixInto(out, bell(midiHz(notes[k]), 0.1, 0.7), 0.06 * k, 0.6);
    // a shimmer that swells and fades
    mixInto(out,
            tone(Wave::Sine, 1.2, [](double t) { return 2093.0 * (1.0 + 0.01 * std::sin(2 * 3.14159265358979 * 9 * t)); },
                 [](double t) { return 0.18 * hold(t, 1.2, 0.3, 0.8); }),
            0.2);
    for (int k = 0; k < 14; ++k)
        mixInto(out, bell(midiHz(rnd.range(96, 103)), 0, 0.2), 0.3 + rnd.uniform(0.0, 0.9), 0.4);
    fadeOut(out, 0.2);
    return out;
}

Audio happyCall(const std::string& animal) {
    Audio out = changeSpeed(call(animal), 1.12);
    const double end = out.seconds();
    // ta-da: three bright notes going up
    const double notes[] = {84, 88, 91};
    for (int k = 0; k < 3; ++k) mixInto(out, bell(midiHz(notes[k]), k == 2 ? 0.3 : 0.08, 0.8), end + 0.05 + 0.09 * k, 0.55);
    fadeOut(out, 0.1);
    return out;
}

Audio grumpyCall(const std::string& animal) {
    Audio out = changeSpeed(call(animal), 0.82);
    Biquad::lowPass(2200).apply(out);
    const double end = out.seconds();
    // uh-oh: two soft wooden notes going down
    mixInto(out, marimba(midiHz(67), 0.12, 0.8), end + 0.05, 0.7);
    mixInto(out, marimba(midiHz(62), 0.3, 0.8), end + 0.25, 0.7);
    fadeOut(out, 0.1);
    return out;
}

} // namespace assetgen::puzzles
