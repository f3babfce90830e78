/*
 * Builds the finished toy sounds out of synthesised layers, ready-made effects and spoken phrases.
 * Layered sounds begin with one sound or a blank stretch, and the rest is mixed in at times in
 * seconds from its start. Where words follow an effect, the effect is first held under them and
 * then the two are joined. Random grains come from a generator local to the call, seeded by a
 * constant or by a hash of the name, so the order in which layers are made is part of the result.
 * An unknown character, surprise or machine throws std::invalid_argument.
 */
#include "sound/ToySounds.hpp"

#include "sound/Dsp.hpp"
#include "sound/Loudness.hpp"
#include "sound/Effects.hpp"
#include "sound/Speech.hpp"
#include "sound/Shapes.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace assetgen::toys {

using namespace synth;

namespace {

// The name matters only to the espeak-ng fallback; pitch and rate move the neural voice too. Pitch
// 92 and rate 160 give it (92 - 62) · 0.12 = 3.6 semitones up and a length scale of 1.2 · 125 /
// 160, about 0.94.
Voice voiceAt(int pitch, int rate, const char* name = "en-us+f3") {
    Voice v;
    v.name = name;
    v.pitch = pitch;
    v.rate = rate;
    v.range = 95;
    return v;
}
Audio say(const std::string& text, const Voice& voice, double level = 0.8) {
    Audio a = speak(text, voice);
    // Bringing the peak to a set level makes phrases comparable, whichever engine spoke them and
    // however loudly.
    normalisePeak(a, level);
    return a;
}
// `second` after `first` with a gap between.
Audio then(Audio first, const Audio& second, double gap, double level = 1.0) {
    // The start is measured from the end of first as it stands now, so chained calls line up one
    // after another. A negative gap would overlap the two.
    mixInto(first, second, first.seconds() + gap, level);
    return first;
}
// An effect, then words no quieter than it.
Audio effectThenWords(Audio effect, const Audio& words, double gap) {
    // This has to come before the join: afterwards the words would be part of the same buffer and
    // be turned down with the effect.
    keepUnderWords(words, effect);
    return then(std::move(effect), words, gap);
}
Audio peakAt(Audio a, double level) {
    normalisePeak(a, level);
    return a;
}

// Band-passed noise shaped by a level path.
Audio noise(Random& rnd, double seconds, double hz, double q, const LevelFn& level) {
    // Successive calls on one rnd give different grains, so repeated hits do not sound copied.
    Audio a = whiteNoise(seconds, rnd);
    Biquad::bandPass(hz, q).apply(a);
    shape(a, level);
    return a;
}

// --- peekaboo ---

struct Character {
    int pitch;       // the voice's pitch (0-100)
    const char* name;
};
// Built on the first call and kept for the whole run, so references into it stay valid. With the
// neural voice the characters differ by pitch alone: the bear's 28 is about 4.1 semitones down,
// the kitty's 95 about 4 up.
const std::map<std::string, Character>& characters() {
    static const std::map<std::string, Character> table = {
        {"puppy", {70, "en-us+f3"}}, {"joker", {60, "en-us+m3"}}, {"bear", {28, "en-us+m1"}},
        {"rabbit", {88, "en-us+f4"}}, {"tiger", {40, "en-us+m2"}}, {"kitty", {95, "en-us+f5"}},
    };
    return table;
}
const Character& character(const std::string& who) {
    const auto it = characters().find(who);
    if (it == characters().end()) throw std::invalid_argument("no peekaboo character " + who);
    return it->second;
}

// A kitty's "meow": a rising then falling cry from "ee" to "ow".
Audio meow() {
    // The pitch peaks at 0.2 s, while the mouth stays on "ee" until 0.15 s and then opens. At 0.3
    // s the opening is half done, with formants at 540 and 1725 Hz.
    return voiced(0.6, [](double t) { return t < 0.2 ? lerp(520, 760, t / 0.2) : lerp(760, 480, (t - 0.2) / 0.4); },
                  [](double t) { return t < 0.15 ? Formants{320, 2300, 3000} : Formants{lerp(320, 760, (t - 0.15) / 0.3), lerp(2300, 1150, (t - 0.15) / 0.3), 2800}; },
                  [](double t) { return hold(t, 0.6, 0.03, 0.2); }, 0.15, 0x3e0);
}
// A bear's friendly rumble.
Audio growl() {
    // The pitch sinks from 105 to 94 Hz. The 28 Hz wobble of 5% is too quick to be heard as
    // vibrato and roughens the tone instead; the low-pass below then dulls the third formant at
    // 2400 Hz.
    Audio out = voiced(0.55, [](double t) { return (105 - 20 * t) * (1.0 + 0.05 * std::sin(kTwoPi * 28 * t)); },
                       [](double) { return Formants{520, 900, 2400}; }, [](double t) { return hold(t, 0.55, 0.06, 0.2); }, 0.5,
                       0xbea7);
    Biquad::lowPass(1400).apply(out);
    return out;
}
// A clown's two bulb-horn honks.
Audio honk() {
    // The honks start at 0 and 0.24 s and last 0.18 s, the second one lower; a short silence
    // remains after 0.42 s.
    Audio out = blank(0.55);
    for (int k = 0; k < 2; ++k) {
        Audio h = tone(Wave::Square, 0.18, [k](double t) { return (k ? 330 : 392) * (1 - 0.05 * t); },
                       [](double t) { return hold(t, 0.18, 0.01, 0.06); });
        Biquad::lowPass(1800, 1.2).apply(h);
        mixInto(out, h, 0.24 * k, 0.6);
    }
    return out;
}
Audio callOf(const std::string& who) {
    if (who == "puppy") return effects::animalCall("puppy");
    if (who == "rabbit") return effects::animalCall("rabbit");
    if (who == "tiger") {  // a small, friendly roar
        Audio r = effects::animalCall("lion");
        // Only the first 0.8 s of the lion is kept; the fade afterwards hides the cut.
        setFrames(r, static_cast<std::size_t>(0.8 * kSampleRate));
        fadeOut(r, 0.3);
        return r;
    }
    if (who == "kitty") return meow();
    if (who == "bear") return growl();
    // The joker ends up here, as would any other name. aboo looks the character up first, so an
    // unknown one has already thrown.
    return honk();
}

} // namespace

Audio peek(const std::string& who) {
    const Character& c = character(who);
    Voice v = voiceAt(c.pitch, 110, c.name);
    return say("Peek!", v);
}

Audio aboo(const std::string& who) {
    const Character& c = character(who);
    // a quick rising whoop as the paws fly open, the character's "a-boo!", then its call
    Audio out = tone(Wave::Sine, 0.22, [](double t) { return lerp(500, 1300, smooth(t / 0.22)); },
                     [](double t) { return 0.45 * hold(t, 0.22, 0.01, 0.06); });
    // The shout is 5 steps higher than the "Peek!" and quicker. The cap of 99 matters only for the
    // kitty, whose 95 would become 100.
    Voice v = voiceAt(std::min(99, c.pitch + 5), 135, c.name);
    out = then(out, say("A-boo!", v), 0.02);
    // The call is peaked at 0.6, under the 0.8 of the words, so the shout stays the loudest of the
    // three parts.
    return then(out, peakAt(callOf(who), 0.6), 0.1);
}

// --- the gift box ---

Audio boxCloses() {
    Random rnd(0xb0c5);
    // the lid drops on: a soft wooden thump and a rattle of what is inside
    Audio out = woodBlock(180, 0.9);
    mixInto(out, woodBlock(240, 0.4), 0.07);
    // Six short grains from 0.12 to 0.345 s, each 300 Hz higher than the last, so the contents
    // seem to settle.
    for (int k = 0; k < 6; ++k)
        mixInto(out, noise(rnd, 0.03, 2500 + 300 * k, 2.0, [](double t) { return percussive(t, 0.002, 0.008); }),
                0.12 + 0.045 * k, 0.35);
    return effectThenWords(out, say("What's in the box?", voiceAt(70, 120)), 0.15);
}

Audio surprise(const std::string& what) {
    Random rnd(Random::hash(what));
    if (what == "jack") {
        Audio out = effects::funny(1);  // the spring
        // The words and the laugh are placed at fixed times over the spring, not after it, so the
        // parts may overlap.
        mixInto(out, say("Surprise!", voiceAt(75, 140, "en-us+m3")), 0.35);
        mixInto(out, effects::laughing(), 1.2, 0.5);
        return out;
    }
    if (what == "rabbit") {
        Audio out = peakAt(effects::animalCall("rabbit"), 0.6);
        return effectThenWords(out, say("Hello, bunny!", voiceAt(82, 125, "en-us+f4")), 0.05);
    }
    if (what == "helicopter") {
        // the rotor chopping faster as it lifts off, over a whining engine
        const double len = 2.3;
        Audio out = pinkNoise(len, rnd);
        Biquad::lowPass(900).apply(out);
        shape(out, [len](double t) {
            const double rate = lerp(7, 15, t / 1.0);
            // The fourth power narrows the sine into separate beats: halfway up it adds only 0.047
            // to the floor of 0.25, at the top 0.75. The floor keeps some wash between the blades.
            const double chop = 0.25 + 0.75 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * rate * t), 4);
            return 2.0 * chop * hold(t, len, 0.2, 0.6);
        });
        mixInto(out, tone(Wave::Triangle, len, [](double t) { return lerp(180, 340, t / 1.2); },
                          [len](double t) { return 0.18 * hold(t, len, 0.3, 0.6); }),
                0);
        return out;
    }
    if (what == "frog") {
        Audio out = sweep(Wave::Sine, 300, 900, 0.15, 0.004, 0.06);  // a hop
        // The croaks take the place of words here, so the hop is held under them.
        return effectThenWords(out, effects::animal("frog", 2), 0.05);
    }
    if (what == "happy") {
        Audio out = blank(0.1);
        const int chord[] = {0, 4, 7, 12};
        // A C major chord from 72 up to 84, one bell every 0.08 s. The last is struck at 0.24 s,
        // just before the words at 0.3, while all four still ring. The blank start grows to hold
        // them.
        for (int k = 0; k < 4; ++k) mixInto(out, bell(midiHz(72 + chord[k]), 0.2, 0.5), 0.08 * k);
        mixInto(out, say("Yay! I'm so happy!", voiceAt(80, 135)), 0.3);
        return out;
    }
    throw std::invalid_argument("no surprise " + what);
}

// --- the construction site ---

Audio machine(const std::string& what) {
    Random rnd(Random::hash(what));
    if (what == "bigdrill") {  // a heavy pneumatic drill: fast thuds and rattles
        const double len = 1.8;
        Audio out = blank(len);
        // 14 blows a second from 0.05 s. The last falls at about 1.69 s and its 0.06 s of noise
        // ends before 1.8, so the drill never outgrows len and the final shape covers it all.
        for (double t = 0.05; t < len - 0.1; t += 1.0 / 14) {
            mixInto(out, noise(rnd, 0.06, 900, 0.9, [](double u) { return percussive(u, 0.002, 0.015); }), t, 0.9);
            mixInto(out, tone(Wave::Sine, 0.05, [](double u) { return 70 + 50 * std::exp(-u / 0.01); },
                              [](double u) { return percussive(u, 0.002, 0.02); }),
                    t, 0.8);
        }
        shape(out, [len](double t) { return hold(t, len, 0.05, 0.2); });
        return out;
    }
    if (what == "crane") {  // the winch hums up, its ratchet clicks, the load clanks
        const double len = 2.0;
        Audio out = tone(Wave::Saw, len, [](double t) { return lerp(90, 140, t / 1.6); },
                         [len](double t) { return 0.25 * hold(t, len, 0.15, 0.3); });
        Biquad::lowPass(800).apply(out);
        // The ratchet clicks while the winch pitch climbs, the last time at 1.54 s, and leaves a
        // small gap before the load clanks.
        for (double t = 0.1; t < 1.6; t += 0.09)
            mixInto(out, noise(rnd, 0.02, 3200, 3.0, [](double u) { return percussive(u, 0.001, 0.005); }), t, 0.5);
        mixInto(out, bell(880, 0.1, 0.7), 1.65);
        // A bell this short still rings for 1.6 s, so the whole sound runs to 3.3 s, past len.
        mixInto(out, bell(1174.7, 0.1, 0.5), 1.7);
        return out;
    }
    if (what == "digging") {  // the digger's engine chugs, the bucket scrapes and crunches
        const double len = 2.4;
        // The pitch drifts by 6 Hz over two seconds, while the level beats 9 times a second
        // between 0.1 and 0.5: that beat is the chugging.
        Audio out = tone(Wave::Saw, len, [](double t) { return 55 + 6 * std::sin(kTwoPi * 0.5 * t); },
                         [len](double t) { return 0.5 * (0.6 + 0.4 * std::sin(kTwoPi * 9 * t)) * hold(t, len, 0.1, 0.3); });
        Biquad::lowPass(500).apply(out);
        // Each dig is a scrape of 0.5 s, then six crunches 0.05 s apart. The second round begins
        // 1.1 s later and its crunches start by 2.2 s, inside the engine's 2.4.
        for (int k = 0; k < 2; ++k) {
            mixInto(out, noise(rnd, 0.5, 1800, 0.8, [](double u) { return hold(u, 0.5, 0.1, 0.2) * 0.6; }), 0.3 + 1.1 * k);
            for (int c = 0; c < 6; ++c)
                mixInto(out, noise(rnd, 0.04, 700, 1.2, [](double u) { return percussive(u, 0.002, 0.012); }),
                        0.85 + 1.1 * k + 0.05 * c, 0.8);
        }
        return out;
    }
    if (what == "paintbrush") {  // swish, swish: the brush up and down the wall
        Audio out = blank(2.0);
        for (int k = 0; k < 4; ++k) {
            const bool up = k % 2 == 0;
            // Strokes of 0.4 s begin every 0.48 s, the centre rising on even ones and falling on
            // odd. The half sine is 0 at both ends, so each swish swells and dies; the clamp keeps
            // it from going negative.
            mixInto(out, sweptNoise(0.4, rnd, [up](double t) { return up ? lerp(1500, 4000, t / 0.4) : lerp(4000, 1500, t / 0.4); },
                                    2.0, [](double t) { return std::sin(kPi * std::clamp(t / 0.4, 0.0, 1.0)); }),
                    0.05 + 0.48 * k);
        }
        return out;
    }
    if (what == "smalldrill") {  // a small electric drill whirring up, drilling, winding down
        const double len = 1.4;
        // At 1.1 s the 5 Hz wobble has done 5.5 cycles and is back at 0, so the winding down takes
        // over at 520 Hz without a step. The grinding noise below, from 0.3 s, also ends at 1.1.
        Audio out = tone(Wave::Saw, len,
                         [](double t) { return (t < 0.25 ? lerp(200, 520, smooth(t / 0.25)) : t < 1.1 ? 520 + 20 * std::sin(kTwoPi * 5 * t) : lerp(520, 250, (t - 1.1) / 0.3)); },
                         [len](double t) { return 0.35 * hold(t, len, 0.03, 0.25); });
        Biquad::lowPass(2500, 1.5).apply(out);
        mixInto(out, noise(rnd, 0.8, 3000, 1.0, [](double t) { return 0.25 * hold(t, 0.8, 0.05, 0.2); }), 0.3);
        return out;
    }
    if (what == "stop") {  // a trilled whistle, then "Stop!"
        // The trill moves the pitch by 104 Hz either way, 28 times a second, like the pea in a
        // whistle.
        Audio out = tone(Wave::Sine, 0.45, [](double t) { return 2600 * (1.0 + 0.04 * std::sin(kTwoPi * 28 * t)); },
                         [](double t) { return 0.5 * hold(t, 0.45, 0.02, 0.08); });
        return effectThenWords(out, say("Stop!", voiceAt(55, 120, "en-us+m3")), 0.08);
    }
    if (what == "truck") {  // the engine starts, beep beep beep, a friendly honk
        const double len = 2.0;
        Audio out = tone(Wave::Saw, len, [](double t) { return 60 + 10 * smooth(t / 0.5); },
                         [len](double t) { return 0.45 * (0.7 + 0.3 * std::sin(kTwoPi * 11 * t)) * hold(t, len, 0.1, 0.3); });
        Biquad::lowPass(450).apply(out);
        for (int k = 0; k < 3; ++k)
            mixInto(out, tone(Wave::Sine, 0.16, [](double) { return 1250.0; }, [](double t) { return hold(t, 0.16, 0.01, 0.03); }),
                    0.3 + 0.32 * k, 0.45);
        Audio horn = tone(Wave::Square, 0.35, [](double) { return 311.0; }, [](double t) { return hold(t, 0.35, 0.02, 0.08); });
        // Two squares, 311 and 392 Hz, make one chord; they are joined before the low-pass so that
        // a single filter softens both.
        mixInto(horn, tone(Wave::Square, 0.35, [](double) { return 392.0; }, [](double t) { return hold(t, 0.35, 0.02, 0.08); }), 0);
        Biquad::lowPass(1600).apply(horn);
        mixInto(out, horn, 1.35, 0.35);
        return out;
    }
    if (what == "cart") {  // the wheelbarrow's wheel squeaks round and rumbles on the ground
        const double len = 2.6;
        Audio out = pinkNoise(len, rnd);
        Biquad::lowPass(300).apply(out);
        shape(out, [len](double t) { return 1.2 * hold(t, len, 0.1, 0.3); });
        // Six squeaks, 0.42 s apart, from 0.15 to 2.25 s. Stopping 0.3 s early leaves the last one
        // room to finish within len.
        for (double t = 0.15; t < len - 0.3; t += 0.42)
            mixInto(out, tone(Wave::Triangle, 0.14, [](double u) { return lerp(1300, 1650, u / 0.14); },
                              [](double u) { return hold(u, 0.14, 0.02, 0.05); }),
                    t, 0.35);
        return out;
    }
    if (what == "board") {  // the barrier rocks clack-clack and its lamp blinks ding-dong
        Audio out = woodBlock(520, 0.8);
        mixInto(out, woodBlock(440, 0.8), 0.2);
        // The lamp alternates two bells every 0.35 s, and the last two strokes get softer as it
        // dies away.
        mixInto(out, bell(1046.5, 0.15, 0.6), 0.5);
        mixInto(out, bell(784.0, 0.15, 0.6), 0.85);
        mixInto(out, bell(1046.5, 0.15, 0.5), 1.2);
        mixInto(out, bell(784.0, 0.15, 0.4), 1.55);
        return out;
    }
    throw std::invalid_argument("no machine " + what);
}

// --- the rabbit ---

Audio foodName(const std::string& words) { return say(words, friendlyVoice()); }

Audio munching(const std::string& food, bool crunchy) {
    // Seeding from the food gives each one its own crunch, the same on every run.
    Random rnd(Random::hash(food));
    Audio out = blank(0.9);
    for (int k = 0; k < 5; ++k) {
        const double at = 0.05 + 0.17 * k;
        if (crunchy) {
            // A crunchy bite is four grains 12 ms apart, each with a centre drawn just before its
            // noise; a soft bite is a single longer hiss. Either way a low thud marks the jaw
            // closing.
            for (int c = 0; c < 4; ++c)
                mixInto(out, noise(rnd, 0.03, rnd.uniform(1500, 3200), 1.2, [](double u) { return percussive(u, 0.001, 0.008); }),
                        at + 0.012 * c, 0.9);
        } else {
            mixInto(out, noise(rnd, 0.1, 4200, 0.8, [](double u) { return hold(u, 0.1, 0.02, 0.05); }), at, 0.6);
        }
        mixInto(out, tone(Wave::Sine, 0.06, [](double) { return 140.0; }, [](double u) { return percussive(u, 0.003, 0.02); }), at,
                0.4);
    }
    // The food goes into the phrase as it stands, so it has to read well aloud.
    return effectThenWords(out, say("Yum yum, " + food + "!", voiceAt(85, 135, "en-us+f4")), 0.1);
}

Audio rabbitGiggle(int variant) {
    Voice v = voiceAt(92, 160, "en-us+f4");
    switch (variant) {
    case 1: return say("Hee hee!", v);
    case 2: return then(say("Hi hi!", v), say("Hee hee hee!", v), 0.1);
    // Any variant other than 1 or 2 gets this longer line, said a little lower and slower.
    default: return say("Hee hee hee! That tickles!", voiceAt(90, 150, "en-us+f4"));
    }
}

} // namespace assetgen::toys
