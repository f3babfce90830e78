#include "sound/Vehicles.hpp"

#include "core/Random.hpp"
#include "sound/Dsp.hpp"
#include "sound/Loudness.hpp"
#include "sound/Speech.hpp"
#include "sound/Shapes.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::vehicles {

using namespace synth;

namespace {

// Several detuned oscillators on one pitch path, summed: a fuller horn or siren.
Audio chorus(Wave wave, double seconds, const PitchFn& pitch, const LevelFn& level, std::initializer_list<double> detune) {
    // The voices share the level equally, so two of them at 0.5 cannot together exceed one at full
    // level. Slight detuning makes them beat: with factors 1.0 and 1.004 at 960 Hz, the second
    // runs at 963.84 Hz and the pair pulses nearly four times a second. `pitch` is captured by
    // reference, which holds because it outlives the call to tone.
    Audio out = blank(seconds);
    for (double d : detune)
        mixInto(out, tone(wave, seconds, [&pitch, d](double t) { return pitch(t) * d; }, level), 0,
                1.0 / static_cast<double>(detune.size()));
    return out;
}

// The friendly voice saying the vehicle's name, scaled to a known peak, then `after`
// mixed in behind it (a little overlap, so it sounds like one thing).
Audio sayThen(const std::string& words, const Audio& after, int pitchUp = 0) {
    Voice v = friendlyVoice();
    v.pitch += pitchUp;
    Audio out = speak(words, v);
    normalisePeak(out, 0.8);
    Audio tail = after;
    normalisePeak(tail, 0.6);
    keepUnderWords(out, tail);
    mixInto(out, tail, out.seconds() + 0.1);
    return out;
}

// --- sirens ---

// Two tones taking turns: `cycles` of high then low, each `step` seconds.
Audio twoTone(double high, double low, double step, int cycles) {
    const double len = step * 2 * cycles;
    Audio out = chorus(
        Wave::Square, len,
        [=](double t) {
            // The phase runs from 0 to 2 over one cycle, with the high tone in the first half. A
            // glide takes 0.06 of a step, about 0.025 s when the step is 0.42 s. After that the
            // argument goes far above 1, so this relies on smooth() staying at 1 there. The cycle
            // ends on the low tone, where the next begins.
            const double phase = std::fmod(t / step, 2.0);
            // a soft glide between the two, not a click
            const double mixHigh = phase < 1.0 ? smooth(phase / 0.06) : 1.0 - smooth((phase - 1.0) / 0.06);
            return lerp(low, high, mixHigh);
        },
        [len](double t) { return hold(t, len, 0.02, 0.12); }, {1.0, 1.004});
    Biquad::lowPass(2600, 0.8).apply(out);
    Biquad::highPass(300).apply(out);
    return out;
}

// A siren rising and falling: `wails` slow ones or fast yelps, between lo and hi.
Audio wail(double lo, double hi, double period, int wails) {
    const double len = period * wails;
    Audio out = chorus(
        Wave::Saw, len,
        [=](double t) {
            // The rise takes 55% of the period and the fall 45%. Both pieces equal 1 where they
            // meet and 0 at the period's ends, so repeats join without a jump. Only the period
            // separates a wail from a yelp: at 1.1 s the rise lasts about 0.6 s, at 0.32 s about
            // 0.18 s.
            const double u = std::fmod(t / period, 1.0);
            const double up = u < 0.55 ? smooth(u / 0.55) : 1.0 - smooth((u - 0.55) / 0.45);
            return lerp(lo, hi, up);
        },
        [len](double t) { return hold(t, len, 0.04, 0.15); }, {1.0, 1.003});
    Biquad::lowPass(2400, 0.9).apply(out);
    Biquad::highPass(350).apply(out);
    return out;
}

// --- horns ---

// A horn blow: a chord of saws through a nasal band-pass.
Audio hornBlow(std::initializer_list<double> notesHz, double len, double band, double attack = 0.015) {
    Audio out = blank(len);
    // As in chorus, the notes share the level, so a three-note chord is no louder at its peak than
    // a single note could be. The 0.4% vibrato moves 415 Hz by under 2 Hz. The low-pass follows
    // the band, at 3600 Hz for a band of 1200.
    for (double hz : notesHz)
        mixInto(out, tone(Wave::Saw, len, [hz](double t) { return hz * (1.0 + 0.004 * std::sin(kTwoPi * 5 * t)); },
                          [=](double t) { return hold(t, len, attack, 0.05); }),
                0, 1.0 / static_cast<double>(notesHz.size()));
    Biquad::bandPass(band, 0.9).apply(out);
    Biquad::lowPass(band * 3).apply(out);
    return out;
}

// --- engines ---

// An engine: a low pulse on a pitch path with a little rumble noise.
Audio engine(double seconds, const PitchFn& hz, const LevelFn& level, std::uint64_t seed, double cutoff) {
    Audio out = tone(Wave::Saw, seconds, hz, level);
    // A square an octave below adds weight. It and the rumble use the same level path as the saw,
    // so the three swell and fade together, and the last low-pass covers them all.
    mixInto(out, tone(Wave::Square, seconds, [&hz](double t) { return hz(t) * 0.5; }, level), 0, 0.5);
    Random rnd(seed);
    Audio rumble = pinkNoise(seconds, rnd);
    Biquad::lowPass(300).apply(rumble);
    shape(rumble, [&level](double t) { return 0.6 * level(t); });
    mixInto(out, rumble, 0);
    Biquad::lowPass(cutoff, 0.8).apply(out);
    return out;
}

// --- water ---

// Waves lapping on a hull: soft swells of filtered noise with a slap at each.
Audio waves(double seconds, std::uint64_t seed) {
    Random rnd(seed);
    Audio out = blank(seconds);
    // The count is rounded down: 2.2 s gives three waves, 2.0 s and 1.5 s give two, and anything
    // under 0.7 s gives none.
    const int count = static_cast<int>(seconds / 0.7);
    for (int k = 0; k < count; ++k) {
        // The jitter of up to 0.12 s keeps the waves from sounding mechanical. It comes from the
        // generator that also feeds the swell noise, so moving this draw would change what
        // follows.
        const double at = 0.05 + 0.7 * k + rnd.uniform(0.0, 0.12);
        Audio swell = sweptNoise(0.8, rnd, [](double t) { return lerp(500, 1400, t / 0.3) - 600 * smooth((t - 0.3) / 0.5); },
                                 0.8, [](double t) { return hold(t, 0.8, 0.25, 0.45); });
        mixInto(out, swell, at, 0.7);
        // The slap falls at 0.28 s into the swell, just before the noise reaches its brightest
        // centre, 1400 Hz at 0.3 s.
        mixInto(out, sweep(Wave::Sine, 420, 160, 0.12, 0.004, 0.04), at + 0.28, 0.25);
    }
    return out;
}

// Wind in a sail: a slow whoosh.
Audio wind(double seconds, std::uint64_t seed) {
    Random rnd(seed);
    // Centre and level peak together at the midpoint, at 1200 Hz and 0.5. The squared sine starts
    // and ends at zero, so the gust needs no further fade.
    return sweptNoise(seconds, rnd, [seconds](double t) { return 700 + 500 * std::sin(kPi * t / seconds); }, 1.2,
                      [seconds](double t) { return 0.5 * std::pow(std::sin(kPi * t / seconds), 2.0); });
}

// A ship's hoot: a deep, slightly breathy chord that swells in.
Audio hoot(double len) {
    Audio out = blank(len);
    for (double hz : {98.0, 147.0, 196.5})
        mixInto(out, tone(Wave::Saw, len, [hz](double t) { return hz * (0.985 + 0.015 * smooth(t / 0.15)); },
                          [len](double t) { return hold(t, len, 0.08, 0.2); }),
                0, 0.34);
    Biquad::lowPass(900, 0.9).apply(out);
    Random rnd(0x7007);
    Audio breath = pinkNoise(len, rnd);
    Biquad::bandPass(400, 1.0).apply(breath);
    shape(breath, [len](double t) { return 0.15 * hold(t, len, 0.08, 0.2); });
    mixInto(out, breath, 0);
    return out;
}

// --- the train ---

// A steam whistle: a bright chord with breath, a little rise at the start.
Audio whistle(double len) {
    Audio out = blank(len);
    for (double hz : {587.0, 740.0, 880.0})
        mixInto(out, tone(Wave::Triangle, len, [hz](double t) { return hz * (0.97 + 0.03 * smooth(t / 0.1)); },
                          [len](double t) { return hold(t, len, 0.05, 0.12); }),
                0, 0.33);
    Random rnd(0x5eaf);
    Audio steam = whiteNoise(len, rnd);
    Biquad::bandPass(2200, 2.0).apply(steam);
    shape(steam, [len](double t) { return 0.1 * hold(t, len, 0.03, 0.15); });
    mixInto(out, steam, 0);
    return out;
}

// One "chuff" of the steam engine.
Audio chuff(Random& rnd, double level) {
    // The noise comes from the caller's generator, so successive chuffs differ in detail.
    Audio a = whiteNoise(0.16, rnd);
    Biquad::bandPass(900, 0.7).apply(a);
    shape(a, [](double t) { return percussive(t, 0.008, 0.05); });
    gain(a, level);
    return a;
}

// --- the helicopter ---

// The rotor's chop: low thumps of noise at `rate` a second with a turbine whine.
Audio rotor(double seconds, double rate, std::uint64_t seed) {
    Random rnd(seed);
    Audio out = blank(seconds);
    // At 11 thumps a second the spacing is about 0.091 s, just over the 0.09 s a thump lasts.
    // Ending 0.1 s early lets the last one finish within the length.
    for (double t = 0.02; t < seconds - 0.1; t += 1.0 / rate) {
        Audio thump = pinkNoise(0.09, rnd);
        Biquad::lowPass(500, 0.9).apply(thump);
        shape(thump, [](double u) { return percussive(u, 0.004, 0.025); });
        // Fixed once per thump from its start time, so the fade goes in steps: the first, at 0.02
        // s, has a factor of about 0.07.
        const double swell = std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 0.3);
        mixInto(out, thump, t, 1.6 * swell);
    }
    mixInto(out, tone(Wave::Sine, seconds, [](double t) { return 1400 + 40 * std::sin(kTwoPi * 0.7 * t); },
                      [seconds](double t) { return 0.06 * hold(t, seconds, 0.3, 0.3); }),
            0);
    return out;
}

} // namespace

Audio ambulance(int variant) {
    switch (variant) {
    case 1: return twoTone(960, 770, 0.42, 3);
    case 2: return wail(620, 1350, 1.1, 2);
    default: return sayThen("Nee naw! Ambulance!", twoTone(960, 770, 0.4, 2), 6);
    }
}

Audio car(int variant) {
    switch (variant) {
    case 1: {
        Audio out = blank(0.7);
        // The horns sound at 0 and 0.24 s for 0.17 s, so the rest of the 0.7 s is silence.
        for (int k = 0; k < 2; ++k) mixInto(out, hornBlow({415, 523}, 0.17, 1200), 0.24 * k);
        return out;
    }
    case 2: {
        // the starter turning, the engine catching, then revving off
        Audio out = blank(2.2);
        Random rnd(0xca2);
        // Four cranks begin at 0.03, 0.14, 0.25 and 0.36 s. The last ends at 0.45 s, exactly when
        // the engine is mixed in.
        for (int k = 0; k < 4; ++k) {
            Audio crank = pinkNoise(0.09, rnd);
            Biquad::bandPass(300, 1.2).apply(crank);
            shape(crank, [](double t) { return hold(t, 0.09, 0.01, 0.05); });
            mixInto(out, crank, 0.03 + 0.11 * k, 1.2);
        }
        mixInto(out,
                engine(1.7, [](double t) { return t < 0.4 ? 38 : 38 + 52 * smooth((t - 0.5) / 0.9); },
                       [](double t) { return hold(t, 1.7, 0.06, 0.35); }, 0xca3, 900),
                0.45);
        return out;
    }
    default: {
        Audio beeps = blank(0.6);
        for (int k = 0; k < 2; ++k) mixInto(beeps, hornBlow({415, 523}, 0.16, 1200), 0.22 * k);
        return sayThen("Car! Beep beep!", beeps, 4);
    }
    }
}

Audio helicopter(int variant) {
    if (variant == 1) return rotor(2.2, 11, 0x4e11);
    // the voice over a rotor well under it, so every word stands out of the chop
    Audio chop = rotor(2.6, 11, 0x4e12);
    Voice v = friendlyVoice();
    v.pitch += 4;
    Audio words = speak("Helicopter! Up, up, up!", v);
    normalisePeak(words, 0.8);
    keepUnderWords(words, chop, 10.0);
    mixInto(chop, words, 0.25);
    return chop;
}

Audio sailboat(int variant) {
    switch (variant) {
    case 1: {
        Audio out = waves(2.2, 0x5a11);
        // Wind and waves have different seeds, so the two layers do not start from the same noise.
        mixInto(out, wind(2.2, 0x5a12), 0, 0.6);
        return out;
    }
    case 2: {
        Audio out = waves(2.0, 0x5a13);
        // The water is lowered before the bells go in, which leaves them at full strength on top.
        gain(out, 0.6);
        for (int k = 0; k < 2; ++k) {
            mixInto(out, bell(1046.5, 0.2, 0.9), 0.1 + 0.45 * k);
            mixInto(out, bell(1568.0, 0.2, 0.3), 0.1 + 0.45 * k);
        }
        return out;
    }
    default: return sayThen("Sailboat! Splish, splash!", waves(1.5, 0x5a14), 6);
    }
}

Audio plane(int variant) {
    // A jet passing: a rising then falling roar of noise with an engine whine sliding down.
    auto jet = [](double len, std::uint64_t seed) {
        Random rnd(seed);
        // The centre climbs from 500 Hz to 2500 Hz at the midpoint, 1.2 s into a 2.4 s pass, and
        // then drops. The level peaks at the same moment, while the whine slides steadily down
        // from 2100 to 1500 Hz.
        Audio out = sweptNoise(len, rnd, [len](double t) { return lerp(500, 2500, t / (len * 0.5)) - 1800 * smooth((t - len * 0.5) / (len * 0.5)); },
                               0.7, [len](double t) { return std::pow(std::sin(kPi * t / len), 1.6); });
        mixInto(out, tone(Wave::Sine, len, [len](double t) { return lerp(2100, 1500, t / len); },
                          [len](double t) { return 0.12 * std::pow(std::sin(kPi * t / len), 2.0); }),
                0);
        return out;
    };
    if (variant == 3) return sayThen("Aeroplane! Zoom!", jet(1.6, 0x91a3), 6);
    return jet(2.4, 0x91a2);
}

Audio police(int variant) {
    switch (variant) {
    // Six yelps of 0.32 s make 1.92 s; the spoken variant uses four of them.
    case 1: return wail(700, 1500, 0.32, 6);
    case 2: return twoTone(1180, 880, 0.3, 3);
    default: return sayThen("Police car! Wee woo!", wail(700, 1500, 0.32, 4), 4);
    }
}

Audio truck(int variant) {
    auto horn = [] {
        Audio out = blank(1.3);
        // Blasts run from 0 to 0.45 s and from 0.6 to 1.2 s. The slower 0.04 s attack makes them
        // heavier than the car's beeps.
        mixInto(out, hornBlow({185, 233, 277}, 0.45, 700, 0.04), 0.0);
        mixInto(out, hornBlow({185, 233, 277}, 0.6, 700, 0.04), 0.6);
        return out;
    };
    switch (variant) {
    case 1: return horn();
    case 2:
        return engine(2.2,
                      [](double t) {
                          // Three steps added together: up by 0.5 s, down between 0.7 and 1.1 s,
                          // up again between 1.2 and 1.7 s. The engine so goes from 30 to 56 Hz,
                          // back to 30 and up to 56 again. The clamp keeps the pitch in that
                          // range.
                          const double rev = smooth(t / 0.5) - smooth((t - 0.7) / 0.4) + smooth((t - 1.2) / 0.5);
                          return 30 + 26 * std::clamp(rev, 0.0, 1.0);
                      },
                      [](double t) { return hold(t, 2.2, 0.1, 0.4); }, 0x72c, 700);
    default: return sayThen("Big truck! Honk honk!", horn(), 0);
    }
}

Audio tugboat(int variant) {
    switch (variant) {
    case 1: return hoot(1.4);
    case 2: {
        Audio out = blank(1.3);
        mixInto(out, hoot(0.4), 0.0);
        // The second hoot is longer and starts at 0.55 s, 0.15 s after the first ends.
        mixInto(out, hoot(0.55), 0.55);
        return out;
    }
    default: {
        Audio hoots = blank(1.1);
        // Shorter hoots with a 0.1 s gap, since words come first here.
        mixInto(hoots, hoot(0.35), 0.0);
        mixInto(hoots, hoot(0.5), 0.45);
        return sayThen("Toot toot! Big ship!", hoots, 0);
    }
    }
}

Audio train(int variant) {
    switch (variant) {
    case 1: {
        Audio out = blank(1.6);
        mixInto(out, whistle(0.45), 0.0);
        mixInto(out, whistle(0.8), 0.6);
        return out;
    }
    case 2: {
        Random rnd(0x7a1);
        Audio out = blank(2.4);
        double t = 0.02, gap = 0.32;
        // Chuffs start at 0.02, 0.34 and about 0.63 s, then ever closer as the gap shrinks by a
        // tenth, down to 0.14 s. Every second one is softer, which gives the beat. The last starts
        // before 2.2 s and lasts 0.16 s, so it ends inside the 2.4 s.
        for (int k = 0; t < 2.2; ++k) {
            mixInto(out, chuff(rnd, k % 2 ? 0.7 : 1.0), t);
            t += gap;
            gap = std::max(0.14, gap * 0.9);
        }
        return out;
    }
    default: return sayThen("Choo choo! Train!", whistle(0.8), 2);
    }
}

} // namespace assetgen::vehicles
