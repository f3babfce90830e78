/*
 * Builds the program's short sound effects as Audio buffers in code, from tones, sweeps, filtered
 * noise, bells, wood knocks and synthesised speech. Most recipes make a blank buffer, mix parts
 * into it at fixed times and levels, and return it, so a part's place in the sound is its offset
 * in seconds. Filtering and shaping come before a part is mixed, unless the whole sum is meant to
 * share them. Random detail comes from local generators seeded by a constant, the variant or a
 * hash of the animal's name, so the order of draws is part of how a recipe sounds.
 */
#include "sound/Effects.hpp"

#include "core/Random.hpp"
#include "sound/Dsp.hpp"
#include "sound/Loudness.hpp"
#include "sound/Speech.hpp"
#include "sound/Shapes.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace assetgen::effects {

using namespace synth;

namespace {

using synth::lerp;  // beside the formants' own blend below
// Blends the three formants separately by the same x. The inner calls pass doubles and so reach
// the synth version. The using-declaration above is needed for that: this overload would otherwise
// hide the one that comes in through the using-directive.
Formants lerp(const Formants& a, const Formants& b, double x) {
    return {lerp(a.f1, b.f1, x), lerp(a.f2, b.f2, x), lerp(a.f3, b.f3, x)};
}
// Sound one after the other with a gap (seconds) between.
Audio then(Audio first, const Audio& second, double gap) {
    // The offset is measured from the end of first, so the buffer grows to hold the gap and
    // second: a 1.2 s first and a 0.15 s gap start second at 1.35 s. first is the function's own
    // copy, so the caller's sound stays as it was.
    mixInto(first, second, first.seconds() + gap);
    return first;
}

// One short tick of noise (a crackle, a click), band-passed at hz.
Audio crackle(Random& rnd, double hz, double length) {
    // The extra 0.01 s leaves room for the decay to die out. With a time constant of length / 3
    // the level is still about 5% at t = length, so stopping there would cut the tail audibly.
    Audio a = whiteNoise(length + 0.01, rnd);
    Biquad::bandPass(hz, 1.5).apply(a);
    shape(a, [length](double t) { return percussive(t, 0.0005, length / 3); });
    return a;
}

// The voice saying something, scaled to a known peak so mixes are predictable.
Audio say(const std::string& text, const Voice& voice = friendlyVoice(), double level = 0.8) {
    // Speech is brought to the same peak whatever the text or voice. The levels used when mixing
    // it are therefore true proportions: 0.8 here mixed at 0.9 peaks at 0.72.
    Audio a = speak(text, voice);
    normalisePeak(a, level);
    return a;
}

Voice playful(int pitch, int rate, const char* name = "en-us+f3") {
    Voice v;
    v.name = name;
    v.pitch = pitch;
    v.rate = rate;
    v.range = 90;
    return v;
}

} // namespace

// --- pops, dings and funny sounds ---

Audio pop(int variant) {
    // Index 0 is only filler, because the clamp gives 1 to 4. Variant 0 or below sounds at variant
    // 1's pitch and 5 or above at variant 4's, but the noise seed below uses the unclamped number,
    // so the burst still differs.
    static const double base[] = {520, 520, 680, 440, 820};
    const double f = base[std::clamp(variant, 1, 4)];
    // The pitch falls from 1.8 times the base to half of it: variant 1 goes from 936 Hz to 260 Hz
    // in 0.16 s.
    Audio out = sweep(Wave::Sine, f * 1.8, f * 0.5, 0.16, 0.002, 0.035);
    Random rnd(0x9090ull + static_cast<std::uint64_t>(variant));
    Audio burst = whiteNoise(0.05, rnd);
    Biquad::highPass(1800).apply(burst);
    Biquad::lowPass(7000).apply(burst);
    shape(burst, [](double t) { return percussive(t, 0.001, 0.008); });
    mixInto(out, burst, 0, 0.5);
    fadeOut(out, 0.02);
    return out;
}

// Two bells exactly an octave apart start together, so they fuse into one brighter strike instead
// of being heard as two notes.
Audio ding() {
    Audio out = bell(1318.5, 0, 1.0);
    mixInto(out, bell(2637.0, 0, 0.25), 0.0);
    return out;
}

Audio funny(int variant) {
    switch (variant) {
    case 1: {  // boing: a spring wobbling down to rest
        // The wobble starts at zero, so the tone opens on 190 Hz, swings up to about 270 Hz in the
        // first 0.02 s and has shrunk to about 2% by the end. The upper layer repeats the same
        // wobble factor on 380 Hz; change one without the other and the two drift out of their
        // octave.
        Audio out = tone(Wave::Sine, 0.85,
                         [](double t) { return 190.0 * (1.0 + 0.45 * std::exp(-t / 0.28) * std::sin(kTwoPi * 13 * t)); },
                         [](double t) { return percussive(t, 0.004, 0.3); });
        Audio upper = tone(Wave::Triangle, 0.85,
                           [](double t) { return 380.0 * (1.0 + 0.45 * std::exp(-t / 0.28) * std::sin(kTwoPi * 13 * t)); },
                           [](double t) { return 0.25 * percussive(t, 0.004, 0.2); });
        mixInto(out, upper, 0);
        return out;
    }
    case 2: {  // slide whistle: up, then down
        // One pitch curve drives both the tone and the breath noise, so the air follows the
        // whistle. The two legs share 1400 Hz at 0.35 s; unequal values there would make the pitch
        // jump.
        auto pitch = [](double t) {
            const double p = t < 0.35 ? lerp(520, 1400, smooth(t / 0.35)) : lerp(1400, 700, smooth((t - 0.35) / 0.4));
            return p * (1.0 + 0.006 * std::sin(kTwoPi * 6 * t));
        };
        Audio out = tone(Wave::Sine, 0.8, pitch, [](double t) { return hold(t, 0.8, 0.03, 0.1); });
        Random rnd(0x51de);
        Audio air = sweptNoise(0.8, rnd, pitch, 3.0, [](double t) { return 0.15 * hold(t, 0.8, 0.03, 0.1); });
        mixInto(out, air, 0);
        return out;
    }
    case 3: {  // bubbles: quick rising bloops
        Audio out = blank(0.6);
        const double at[] = {0.0, 0.09, 0.17, 0.27, 0.34};
        const double f[] = {320, 420, 360, 520, 460};
        // Each bloop rises to 2.6 times its start, 320 Hz to 832 Hz for the first. At 0.09 s long,
        // some of them overlap the next, which starts as little as 0.07 s later.
        for (int k = 0; k < 5; ++k) mixInto(out, sweep(Wave::Sine, f[k], f[k] * 2.6, 0.09, 0.003, 0.03), at[k]);
        return out;
    }
    case 4: {  // squeaky toy: squeeze and let go
        Audio out = blank(0.7);
        for (int k = 0; k < 2; ++k) {
            const double base = k == 0 ? 1150 : 1000;
            Audio sq = tone(Wave::Triangle, 0.2,
                            [base](double t) {
                                // The bend climbs for 0.08 s, then falls back halfway over the
                                // remaining 0.12 s. On the first squeak a bend of 1 means about
                                // 1668 Hz and a bend of 0.5 about 1409 Hz, before the fast 2%
                                // flutter.
                                const double bend = t < 0.08 ? smooth(t / 0.08) : 1.0 - 0.5 * smooth((t - 0.08) / 0.12);
                                return base * (1.0 + 0.45 * bend) * (1.0 + 0.02 * std::sin(kTwoPi * 32 * t));
                            },
                            [](double t) { return hold(t, 0.2, 0.01, 0.06); });
            mixInto(out, sq, 0.3 * k);
        }
        return out;
    }
    default: {  // wah-wah horn: a rising "ta-da" through a moving filter
        Audio out = blank(1.1);
        const double notes[] = {67, 71, 74, 79};
        const double at[] = {0.0, 0.16, 0.32, 0.5};
        const double len[] = {0.13, 0.13, 0.15, 0.5};
        for (int k = 0; k < 4; ++k) {
            const double hz = midiHz(notes[k]);
            const double l = len[k];
            Audio n = tone(Wave::Saw, l, [hz](double t) { return hz * (1.0 + 0.01 * std::sin(kTwoPi * 5 * t)); },
                           [l](double t) { return hold(t, l, 0.01, 0.05); });
            Audio wah(n.frames());
            // A new filter for each note, so no ringing from the last note leaks into the next.
            // The first retune happens at i = 0, before any sample is processed, so the default
            // pass-through coefficients are never heard.
            Biquad f;
            for (std::size_t i = 0; i < n.frames(); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                // Coefficients are worked out once every 32 samples to save time, and retune keeps
                // the filter's memory; assigning a new filter would zero it and click at each
                // step. Once open, the cutoff rocks between 1400 and 2300 Hz. Reading samples by
                // frame index relies on the note being mono.
                if (i % 32 == 0) f.retune(Biquad::lowPass(500 + 1800 * smooth(t / std::min(l, 0.12)) *
                                                                 (0.75 + 0.25 * std::sin(kTwoPi * 4 * t)), 3.0));
                wah.samples[i] = f.process(n.samples[i]);
            }
            mixInto(out, wah, at[k], 0.5);
        }
        return out;
    }
    }
}

Audio squeakyShoe() {
    Audio out = blank(0.5);
    for (int k = 0; k < 2; ++k) {
        // The second squeak is the same shape, 150 Hz higher. Each lasts 0.13 s and they start
        // 0.22 s apart, which leaves 0.09 s of quiet between them.
        const double f0 = k == 0 ? 900 : 1050, f1 = k == 0 ? 1300 : 1450;
        Audio sq = tone(Wave::Saw, 0.13, [=](double t) { return lerp(f0, f1, t / 0.13) * (1 + 0.03 * std::sin(kTwoPi * 45 * t)); },
                        [](double t) { return hold(t, 0.13, 0.01, 0.04); });
        Biquad::bandPass(1500, 2.5).apply(sq);
        mixInto(out, sq, 0.22 * k);
    }
    return out;
}

Audio funnyNoise(int variant) {
    switch (variant) {
    case 1: {  // boop boop
        Audio out = blank(0.45);
        for (int k = 0; k < 2; ++k) {
            const double hz = k == 0 ? 660 : 880;
            // Each boop starts 30% sharp and settles within a few hundredths of a second, 858 Hz
            // down to 660 Hz for the first, which gives it a plucked front edge.
            mixInto(out, tone(Wave::Sine, 0.16, [hz](double t) { return hz * (1.0 + 0.3 * std::exp(-t / 0.015)); },
                              [](double t) { return hold(t, 0.16, 0.005, 0.06); }),
                    0.2 * k);
        }
        return out;
    }
    case 2:  // zip
        // The power of 8 makes the glide even to the ear, three octaves from 300 Hz to 2400 Hz. A
        // straight line in hertz would seem to rush at the bottom and crawl at the top.
        return tone(Wave::Sine, 0.3, [](double t) { return 300.0 * std::pow(8.0, smooth(t / 0.28)); },
                    [](double t) { return hold(t, 0.3, 0.01, 0.08); });
    case 3:  // wobble
        return tone(Wave::Triangle, 0.75, [](double t) { return 300.0 * (1.0 + 0.15 * std::sin(kTwoPi * 8 * t)); },
                    [](double t) { return hold(t, 0.75, 0.02, 0.15); });
    case 4: {  // blip run up
        Audio out = blank(0.5);
        const double notes[] = {84, 88, 91, 96};
        for (int k = 0; k < 4; ++k) {
            // The braces fill Adsr in its declared order: attack, decay, sustain level, release.
            // The low-pass on the next line then takes the harsh top off the square wave.
            Audio b = note(Wave::Square, midiHz(notes[k]), 0.05, Adsr{0.003, 0.03, 0.5, 0.04}, 0.6);
            Biquad::lowPass(4000).apply(b);
            mixInto(out, b, 0.08 * k);
        }
        return out;
    }
    case 5: {  // honk honk, a soft bicycle horn
        Audio out = blank(0.6);
        for (int k = 0; k < 2; ++k) {
            Audio h = tone(Wave::Saw, 0.18, [](double) { return 350.0; }, [](double t) { return hold(t, 0.18, 0.01, 0.05); });
            // A second saw 3.5 Hz higher beats slowly against the first and thickens the horn. The
            // band-pass comes after the mix so that both get the same colour.
            mixInto(h, tone(Wave::Saw, 0.18, [](double) { return 353.5; }, [](double t) { return hold(t, 0.18, 0.01, 0.05); }), 0);
            Biquad::bandPass(950, 1.5).apply(h);
            mixInto(out, h, 0.26 * k);
        }
        return out;
    }
    default: {  // a ball bouncing to rest
        Audio out = blank(1.1);
        double t = 0, gap = 0.28, level = 1.0;
        for (int k = 0; k < 7; ++k) {
            // Each gap is 0.72 of the one before and each knock 0.8 as loud and 30 Hz higher. The
            // seven knocks land at about 0, 0.28, 0.48, 0.63, 0.73, 0.81 and 0.86 s, the last at
            // about a quarter of the first level, inside the 1.1 s buffer.
            mixInto(out, woodBlock(520 + 30 * k, level), t);
            t += gap;
            gap *= 0.72;
            level *= 0.8;
        }
        return out;
    }
    }
}

// --- water and boats ---

Audio rowing(int variant) {
    // Each stroke: the oar knocks in its lock, the blade dips in with a low watery plop
    // and pulls through with a soft gurgle, then a few drips fall back. The water is
    // low and round; only a breath of noise rides on it.
    const int strokes = variant == 2 ? 3 : variant == 3 ? 1 : 2;
    // Strokes start 0.75 s apart and the latest drip ends about 0.72 s into its stroke, so strokes
    // do not run together. The extra 0.8 s is room for the last one to ring out.
    Audio out = blank(0.75 * strokes + 0.8);
    // One generator serves all the strokes, so each gets its own bubbles and drips. Adding or
    // removing a draw changes everything drawn after it.
    Random rnd(0x0a25ull + static_cast<std::uint64_t>(variant));
    for (int k = 0; k < strokes; ++k) {
        const double t0 = 0.05 + 0.75 * k;
        mixInto(out, woodBlock(300 + 20 * k, 0.35), t0);
        // the blade going in: a falling plop
        mixInto(out, sweep(Wave::Sine, 520, 170, 0.12, 0.003, 0.05), t0 + 0.09, 0.75);
        // pulling through: a gurgle of small low bubbles over a soft low swish
        Audio swish = sweptNoise(0.45, rnd, [](double t) { return lerp(650, 260, t / 0.4); }, 2.0,
                                 [](double t) { return percussive(t, 0.06, 0.12); });
        Biquad::lowPass(1800).apply(swish);
        mixInto(out, swish, t0 + 0.1, 0.35);
        for (int b = 0; b < 4; ++b) {
            const double hz = rnd.uniform(240, 420);
            mixInto(out, sweep(Wave::Sine, hz, hz * 1.7, 0.06, 0.004, 0.02), t0 + 0.16 + 0.06 * b, 0.35);
        }
        for (int d = 0; d < 3; ++d) {
            const double hz = rnd.uniform(900, 1400);
            mixInto(out, sweep(Wave::Sine, hz, hz * 1.5, 0.05, 0.002, 0.012), t0 + 0.42 + rnd.uniform(0.0, 0.25), 0.25);
        }
    }
    return out;
}

Audio cheer(const std::string& words, int chord) {
    // One child says the line, clearly; a soft bell glint under the start, well below the
    // voice, is all the effect there is.
    Audio voice = say(words, childVoice());
    Audio out = blank(0.05);
    // chord moves the bells in semitones, and the second bell sits seven above the first, a fifth:
    // chord 0 gives notes 84 and 91. The buffer starts at only 0.05 s and grows to fit the voice.
    const int root = 84 + chord;
    mixInto(out, bell(midiHz(root), 0.0, 0.5), 0.0, 0.12);
    mixInto(out, bell(midiHz(root + 7), 0.0, 0.5), 0.06, 0.08);
    mixInto(out, voice, 0.04);
    return out;
}

Audio laughing() {
    Audio out = blank(0.1);
    Voice a = childVoice();
    Voice b = childVoice();
    b.name = "en-us+f4";
    b.pitch = 70;
    b.rate = 170;
    mixInto(out, say("hee hee hee hee!", a), 0.0, 0.9);
    // The second child comes in 0.35 s after the first, and a little quieter, so the two laughs
    // overlap instead of taking turns.
    mixInto(out, say("ha ha ha ha!", b), 0.35, 0.7);
    return out;
}

// --- fireworks ---

namespace {

// Scatters count crackles between from and to, which must differ because the fade divides by their
// distance. The power 1.6 crowds them towards the start: a draw of 0.5 lands a third of the way
// in, where the fade is about 0.77. At the very end the fade is 0.3.
void sparkles(Audio& out, Random& rnd, double from, double to, int count, double level) {
    for (int k = 0; k < count; ++k) {
        const double u = rnd.unit();
        const double t = from + (to - from) * std::pow(u, 1.6);
        const double fade = 1.0 - 0.7 * (t - from) / (to - from);
        mixInto(out, crackle(rnd, rnd.uniform(1800, 5200), rnd.uniform(0.004, 0.012)), t, level * fade * rnd.uniform(0.4, 1.0));
    }
}

// Low-passed noise gives the body and a tone dropping from 100 Hz towards 60 Hz gives the punch.
// The gain of 3 makes up for what the filter removes and so comes before the tone is added; level
// comes after it, so both layers scale together and keep their balance.
Audio thump(Random& rnd, double level) {
    Audio a = pinkNoise(0.5, rnd);
    Biquad::lowPass(420, 0.8).apply(a);
    shape(a, [](double t) { return percussive(t, 0.004, 0.12); });
    gain(a, 3.0);
    mixInto(a, tone(Wave::Sine, 0.4, [](double t) { return 60.0 + 40 * std::exp(-t / 0.05); },
                    [](double t) { return 0.6 * percussive(t, 0.004, 0.1); }),
            0);
    gain(a, level);
    fadeOut(a, 0.05);
    return a;
}

// The tone and the breath noise follow one pitch curve from f0 to f1. warble is a fraction of the
// pitch: 0.03 wavers by 3% 18 times a second, and 0 gives a plain glide.
Audio whistle(Random& rnd, double f0, double f1, double len, double warble) {
    auto pitch = [=](double t) { return lerp(f0, f1, t / len) * (1.0 + warble * std::sin(kTwoPi * 18 * t)); };
    Audio w = tone(Wave::Sine, len, pitch, [len](double t) { return 0.35 * hold(t, len, 0.05, 0.05); });
    mixInto(w, sweptNoise(len, rnd, pitch, 4.0, [len](double t) { return 0.25 * hold(t, len, 0.05, 0.05); }), 0);
    return w;
}

} // namespace

Audio firecracker() {
    Random rnd(0xf12ecull);
    Audio out = blank(1.6);
    mixInto(out, thump(rnd, 0.3), 0.0);
    sparkles(out, rnd, 0.03, 1.4, 55, 0.9);
    return out;
}

Audio firework(int variant) {
    Random rnd(0xf1e0ull + static_cast<std::uint64_t>(variant));
    Audio out = blank(2.4);
    switch (variant) {
    case 2:
        mixInto(out, whistle(rnd, 700, 1700, 0.6, 0.0), 0.0);
        mixInto(out, thump(rnd, 0.9), 0.62);
        sparkles(out, rnd, 0.7, 2.0, 40, 0.7);
        break;
    case 3:
        mixInto(out, thump(rnd, 0.8), 0.05);
        mixInto(out, thump(rnd, 0.6), 0.4);
        sparkles(out, rnd, 0.15, 2.1, 60, 0.6);
        break;
    // Any variant other than 2 or 3 comes here, though its own number still seeds the generator.
    // The thump waits until 0.52 s, just after the 0.5 s whistle has ended, so the burst follows
    // the climb.
    default:
        mixInto(out, whistle(rnd, 900, 2000, 0.5, 0.03), 0.0);
        mixInto(out, thump(rnd, 0.8), 0.52);
        for (int k = 0; k < 9; ++k)  // tinkling stars
            mixInto(out, bell(midiHz(rnd.range(88, 100)), 0, 0.25), 0.6 + rnd.uniform(0.0, 1.0));
        sparkles(out, rnd, 0.6, 1.8, 20, 0.4);
        break;
    }
    return out;
}

// --- the menu's flyers ---

Audio plane() {
    const double len = 2.4;
    Audio out = tone(Wave::Saw, len, [len](double t) { return 92.0 * (1.05 - 0.1 * smooth(t / len)); },
                     [len](double t) {
                         // The sine is at or above zero only while t stays within 0 to len; past
                         // that, the power 1.5 of a negative number would give NaN. The swell
                         // peaks halfway, at 1.2 s, and the 36 Hz throb moves the level between
                         // 0.3 and 1 of it.
                         const double swell = std::pow(std::sin(kPi * t / len), 1.5);
                         return swell * (0.65 + 0.35 * std::sin(kTwoPi * 36 * t));
                     });
    Biquad::lowPass(900, 0.8).apply(out);
    Random rnd(0x91a9e);
    Audio wind = pinkNoise(len, rnd);
    Biquad::lowPass(600).apply(wind);
    shape(wind, [len](double t) { return 0.6 * std::pow(std::sin(kPi * t / len), 2.0); });
    mixInto(out, wind, 0);
    return out;
}

Audio bird() {
    // A sweet, round tweet: the chirps sit low for a bird (1.3–2.2 kHz) and are pure, with
    // a gentle rise and fall, so they are heard at speech level without being shrill.
    Audio out = blank(1.0);
    auto chirp = [](double f, double len) {
        Audio c = tone(Wave::Sine, len,
                       [=](double t) {
                           const double x = t / len;
                           // The pitch rises to 1.3 times f at 40% of the chirp and eases back to
                           // 1.05 times: 1500, 1950, then 1575 Hz. Both legs use 1.3 where they
                           // meet, so there is no jump.
                           return f * (x < 0.4 ? lerp(1.0, 1.3, smooth(x / 0.4)) : lerp(1.3, 1.05, smooth((x - 0.4) / 0.6)));
                       },
                       [len](double t) { return hold(t, len, 0.015, 0.04); });
        // a soft lower voice under it gives the tweet a body
        mixInto(c, tone(Wave::Sine, len, [=](double t) { return 0.5 * f * (1.0 + 0.2 * t / len); },
                        [len](double t) { return 0.35 * hold(t, len, 0.015, 0.04); }),
                0);
        return c;
    };
    mixInto(out, chirp(1500, 0.1), 0.0);
    mixInto(out, chirp(1650, 0.1), 0.17);
    mixInto(out, chirp(1400, 0.12), 0.34);
    // The closing trill: six chirps of 0.04 s start every 0.055 s and step down from 1800 to 1600
    // Hz. The low-pass follows, over the finished sum, so all the chirps are softened alike.
    for (int k = 0; k < 6; ++k) mixInto(out, chirp(1800 - 40 * k, 0.04), 0.58 + 0.055 * k, 0.6);
    Biquad::lowPass(3200).apply(out);
    return out;
}

// --- animals ---

Audio animalCall(const std::string& name) {
    // The seed comes from the name, so each animal has its own noise. Calls with several parts add
    // a small number to it to keep the parts from sounding identical.
    const std::uint64_t seed = Random::hash(name);
    if (name == "cow") {
        const Formants m{260, 1000, 2300}, open{520, 950, 2400}, oo{320, 760, 2300};
        // The min holds the sine at half a turn after 1.1 s, so the arch ends there instead of
        // swinging below the base pitch. The pitch goes from 100 Hz to about 124 Hz and sinks to
        // about 89 Hz by the end.
        return voiced(1.35, [](double t) { return 100 + 28 * std::sin(kPi * std::min(t / 1.1, 1.0)) - 8 * t; },
                      [=](double t) { return t < 0.5 ? lerp(m, open, smooth((t - 0.1) / 0.4)) : lerp(open, oo, smooth((t - 0.5) / 0.6)); },
                      [](double t) { return hold(t, 1.35, 0.15, 0.4); }, 0.15, seed);
    }
    if (name == "frog") {
        Audio out = blank(1.1);
        for (int pair = 0; pair < 2; ++pair)
            for (int k = 0; k < 2; ++k) {
                const double hz = k == 0 ? 150 : 125;
                Audio c = voiced(0.17, [hz](double) { return hz; }, [](double) { return Formants{480, 1100, 2500}; },
                                 [](double t) { return hold(t, 0.17, 0.01, 0.04) * (0.55 + 0.45 * std::sin(kTwoPi * 42 * t)); },
                                 0.1, seed + static_cast<std::uint64_t>(k));
                // Croaks fall at 0, 0.2, 0.55 and 0.75 s. The seed depends on k but not on pair,
                // so the second pair repeats the first.
                mixInto(out, c, 0.55 * pair + 0.2 * k);
            }
        return out;
    }
    if (name == "goat") {
        // Pitch and loudness waver at the same 7 Hz and in step, so each bleat is highest where it
        // is loudest.
        return voiced(0.95, [](double t) { return (340 - 40 * t) * (1.0 + 0.07 * std::sin(kTwoPi * 7 * t)); },
                      [](double t) { return lerp(Formants{400, 1900, 2600}, Formants{560, 1750, 2500}, t / 0.2); },
                      [](double t) { return hold(t, 0.95, 0.04, 0.3) * (0.7 + 0.3 * std::sin(kTwoPi * 7 * t)); }, 0.2, seed);
    }
    if (name == "lion") {
        Audio out = voiced(1.2, [](double t) { return (t < 0.3 ? lerp(95, 135, t / 0.3) : lerp(135, 78, (t - 0.3) / 0.9)) * (1.0 + 0.03 * std::sin(kTwoPi * 23 * t)); },
                           [](double t) { return lerp(Formants{720, 1150, 2500}, Formants{480, 850, 2400}, (t - 0.4) / 0.8); },
                           [](double t) { return hold(t, 1.2, 0.18, 0.5); }, 0.6, seed);
        Biquad::lowPass(1600).apply(out);
        return out;
    }
    if (name == "monkey") {
        Audio out = blank(1.0);
        for (int k = 0; k < 4; ++k) {
            // The first two hoots use the low, closed vowel and the last two the higher, open one,
            // which makes the "ooh ooh ah ah" pattern.
            const bool ah = k >= 2;
            const double f0 = ah ? 600 : 450, f1 = ah ? 850 : 700;
            Audio h = voiced(0.18, [=](double t) { return lerp(f0, f1, t / 0.15); },
                             [ah](double) { return ah ? Formants{820, 1300, 2700} : Formants{380, 850, 2400}; },
                             [](double t) { return hold(t, 0.18, 0.02, 0.06); }, 0.1, seed + static_cast<std::uint64_t>(k));
            mixInto(out, h, 0.22 * k);
        }
        return out;
    }
    if (name == "pig") {
        Audio out = blank(0.7);
        Random rnd(seed);
        for (int k = 0; k < 2; ++k) {
            Audio snort = pinkNoise(0.08, rnd);
            Biquad::bandPass(500, 1.5).apply(snort);
            shape(snort, [](double t) { return hold(t, 0.08, 0.01, 0.04); });
            mixInto(out, snort, 0.3 * k, 1.5);
            // The voice enters 0.04 s after its snort starts, while the 0.08 s snort is still
            // sounding, so the two join into one oink. Its pitch jumps from 170 to 215 Hz, then
            // drops to 135 Hz.
            Audio o = voiced(0.22, [](double t) { return t < 0.06 ? lerp(170, 215, t / 0.06) : lerp(215, 135, (t - 0.06) / 0.16); },
                             [](double) { return Formants{420, 1000, 2300}; }, [](double t) { return hold(t, 0.22, 0.02, 0.08); },
                             0.4, seed + 7 + static_cast<std::uint64_t>(k));
            mixInto(out, o, 0.3 * k + 0.04);
        }
        return out;
    }
    if (name == "puppy") {
        Audio out = blank(0.6);
        for (int k = 0; k < 2; ++k) {
            Audio y = voiced(0.15, [k](double t) { return lerp(k == 0 ? 540 : 500, 380, t / 0.15); },
                             [](double t) { return lerp(Formants{780, 1400, 2600}, Formants{600, 1150, 2500}, t / 0.15); },
                             [](double t) { return percussive(t, 0.008, 0.06); }, 0.25, seed + static_cast<std::uint64_t>(k));
            mixInto(out, y, 0.25 * k);
        }
        return out;
    }
    if (name == "rabbit") {
        Audio out = blank(1.0);
        Random rnd(seed);
        for (int k = 0; k < 3; ++k) {  // sniff sniff sniff
            Audio s = whiteNoise(0.06, rnd);
            Biquad::bandPass(3500, 1.0).apply(s);
            shape(s, [](double t) { return hold(t, 0.06, 0.015, 0.03); });
            mixInto(out, s, 0.1 * k, 0.7);
        }
        for (int k = 0; k < 5; ++k) mixInto(out, crackle(rnd, rnd.uniform(2500, 4000), 0.01), 0.38 + 0.07 * k, 0.5);
        mixInto(out, tone(Wave::Sine, 0.1, [](double t) { return lerp(1800, 2300, t / 0.1); },
                          [](double t) { return hold(t, 0.1, 0.01, 0.04); }),
                0.78, 0.6);
        return out;
    }
    if (name == "elephant") {
        return voiced(1.0, [](double t) {
                          const double p = t < 0.15 ? lerp(380, 560, t / 0.15) : lerp(560, 430, (t - 0.15) / 0.85);
                          return p * (1.0 + 0.02 * std::sin(kTwoPi * 9 * t));
                      },
                      [](double) { return Formants{900, 1650, 3000}; }, [](double t) { return hold(t, 1.0, 0.05, 0.3); }, 0.2, seed);
    }
    if (name == "rhino") {
        Audio out = blank(0.9);
        Random rnd(seed);
        Audio snort = pinkNoise(0.3, rnd);
        Biquad::lowPass(700).apply(snort);
        shape(snort, [](double t) { return hold(t, 0.3, 0.02, 0.15); });
        // The snort is mixed at double level because the 700 Hz low-pass has taken much of its
        // energy. The grunt starts at 0.3 s, exactly as the snort ends.
        mixInto(out, snort, 0, 2.0);
        mixInto(out, voiced(0.45, [](double t) { return lerp(95, 75, t / 0.45); }, [](double) { return Formants{500, 900, 2300}; },
                            [](double t) { return hold(t, 0.45, 0.05, 0.2); }, 0.5, seed + 1),
                0.3);
        return out;
    }
    if (name == "turtle") {  // a slow, happy plod: two soft steps and a bloop
        Audio out = blank(0.9);
        mixInto(out, woodBlock(300, 0.8), 0.0);
        mixInto(out, woodBlock(260, 0.8), 0.3);
        mixInto(out, sweep(Wave::Sine, 300, 700, 0.12, 0.004, 0.05), 0.6, 0.6);
        return out;
    }
    // Reached only when no branch above matched, so a new animal needs a branch here as well as an
    // entry in the word table below.
    throw std::invalid_argument("no call for animal " + name);
}

namespace {

struct AnimalWords {
    const char* call;    // said in a playful voice
    int pitch, rate;     // of that voice
    const char* naming;  // the friendly voice
};

// The table is built on the first call and then kept for the life of the program, so references
// into it stay valid. Entries are filled by position: call, pitch, rate, naming.
const std::map<std::string, AnimalWords>& animalWords() {
    static const std::map<std::string, AnimalWords> words = {
        {"cow", {"Moooo! Moooo!", 20, 90, "The cow says moo!"}},
        {"frog", {"Ribbit! Ribbit!", 35, 140, "The frog says ribbit!"}},
        {"goat", {"Meh meh meh!", 75, 110, "The goat says meh!"}},
        {"lion", {"Roar!", 15, 100, "The lion says roar!"}},
        {"monkey", {"Ooh ooh! Ah ah!", 90, 170, "The monkey says ooh ooh ah ah!"}},
        {"pig", {"Oink! Oink!", 45, 130, "The pig says oink oink!"}},
        {"puppy", {"Woof! Woof!", 65, 140, "The puppy says woof woof!"}},
        {"rabbit", {"Hop, hop, hop!", 85, 140, "The rabbit goes hop, hop, hop!"}},
        {"elephant", {"Toot toot!", 70, 130, "Good job!"}},
        {"rhino", {"Humph!", 20, 110, "Great job!"}},
        {"turtle", {"Slowly, slowly!", 40, 100, "T, turtle!"}},
    };
    return words;
}

} // namespace

Audio animal(const std::string& name, int variant) {
    // The name is looked up before any sound is made, so one without words fails at once.
    // animalCall checks the name again against its own list.
    const auto it = animalWords().find(name);
    if (it == animalWords().end()) throw std::invalid_argument("no words for animal " + name);
    const AnimalWords& w = it->second;
    Audio call = animalCall(name);
    // The recipes end at very different peaks, so the call is brought to 0.8, the same peak say
    // gives speech, before it is returned alone or set beside the words.
    normalisePeak(call, 0.8);
    if (variant == 1) return call;
    if (variant == 2) return say(w.call, playful(w.pitch, w.rate));
    const Audio naming = say(w.naming);
    // This has to run while words and call are still separate sounds; once they are joined, the
    // call can no longer be adjusted by itself. Variants other than 1 and 2 get the sentence, 0.15
    // s of quiet, then the call.
    keepUnderWords(naming, call);
    return then(naming, call, 0.15);
}

} // namespace assetgen::effects
