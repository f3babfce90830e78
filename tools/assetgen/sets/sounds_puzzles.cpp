// The drag puzzles' words and calls: the picture puzzle names what its finished picture
// shows and lets it sound (the lion roars, the big boat toots, the jet whooshes, the duck
// quacks, the apple crunches, the fish blows bubbles); the match board lets each animal
// call. (The shape puzzle's happy and grumpy calls are find the difference's.)

#include "core/Registry.hpp"
#include "engine/Math.hpp"
#include "sound/Dsp.hpp"
#include "sound/Effects.hpp"
#include "sound/Loudness.hpp"
#include "sound/Speech.hpp"
#include "sound/Synth.hpp"

#include <cmath>
#include <string>

using namespace assetgen;
using namespace assetgen::synth;

namespace {

using engine::kPi;

// The words, then after a short breath the sound, never louder than the words.
Audio wordsThen(const std::string& words, Audio sound, double gap = 0.15) {
    Audio out = speak(words);
    normalisePeak(out, 0.8);
    normalisePeak(sound, 0.8);
    keepUnderWords(out, sound);
    mixInto(out, sound, out.seconds() + gap);
    return out;
}

// A level that rises in `attack`, holds, and falls over the last `release` of `length`.
double held(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

// Two deep toots of a ship's horn: a soft saw chord through a low-pass.
Audio shipHorn() {
    Audio out(static_cast<std::size_t>(1.7 * kSampleRate));
    for (int k = 0; k < 2; ++k) {
        const double len = k == 0 ? 0.45 : 0.75;
        for (double hz : {110.0, 138.6, 165.0}) {
            Audio n = tone(Wave::Saw, len, [hz](double t) { return hz * (1 + 0.004 * std::sin(2 * kPi * 5 * t)); },
                           [len](double t) { return 0.35 * held(t, len, 0.06, 0.15); });
            Biquad::lowPass(700, 0.8).apply(n);
            mixInto(out, n, k * 0.7);
        }
    }
    return out;
}

// A jet going by: a rising then falling roar of noise with a thin whine over it.
Audio jetWhoosh() {
    const double len = 1.6;
    Random rnd(0x7e7);
    Audio out = sweptNoise(len, rnd, [len](double t) { return 500 + 1600 * std::sin(kPi * t / len); }, 1.2,
                           [len](double t) { return std::pow(std::sin(kPi * t / len), 1.5); });
    Audio whine = tone(Wave::Sine, len, [len](double t) { return 2400 - 600 * t / len; },
                       [len](double t) { return 0.12 * std::pow(std::sin(kPi * t / len), 2.0); });
    mixInto(out, whine, 0);
    return out;
}

// Two quacks: short nasal voiced calls falling in pitch.
Audio quacks() {
    Audio out(static_cast<std::size_t>(0.75 * kSampleRate));
    for (int k = 0; k < 2; ++k) {
        Audio q = voiced(0.22, [](double t) { return 330 - 300 * t; },
                         [](double t) { return Formants{900 - 600 * t, 1500, 2600}; },
                         [](double t) { return held(t, 0.22, 0.01, 0.08); }, 0.35, 0xd0c + static_cast<std::uint64_t>(k));
        mixInto(out, q, 0.32 * k);
    }
    return out;
}

// Three bites into an apple: crisp bursts of band-passed noise.
Audio crunches() {
    Audio out(static_cast<std::size_t>(1.0 * kSampleRate));
    Random rnd(0xa991e);
    for (int k = 0; k < 3; ++k) {
        Audio c = whiteNoise(0.14, rnd);
        Biquad::bandPass(2200 + 500 * k, 0.9).apply(c);
        shape(c, [](double t) { return percussive(t, 0.002, 0.035) * (0.6 + 0.4 * std::sin(2 * kPi * 90 * t)); });
        mixInto(out, c, 0.28 * k);
    }
    return out;
}

} // namespace

ASSETGEN_SET(sounds_puzzles) {
    // The picture puzzle's finished pictures.
    sound("sounds/Update/Puzzle/lion.mp3", SoundKind::Speech, [] { return wordsThen("Lion!", effects::animalCall("lion")); });
    sound("sounds/Update/Puzzle/cow.mp3", SoundKind::Speech, [] { return wordsThen("Cow!", effects::animalCall("cow")); });
    sound("sounds/Update/Puzzle/bigboat.mp3", SoundKind::Speech, [] { return wordsThen("Big boat!", shipHorn()); });
    sound("sounds/Update/Puzzle/jet.mp3", SoundKind::Speech, [] { return wordsThen("Jet plane!", jetWhoosh()); });
    sound("sounds/Update/Puzzle/duckTrim.mp3", SoundKind::Speech, [] { return wordsThen("Duck!", quacks()); });
    sound("sounds/Update/Puzzle/apple.mp3", SoundKind::Speech, [] { return wordsThen("Apple!", crunches()); });
    sound("sounds/Update/Puzzle/elephant.mp3", SoundKind::Speech, [] { return wordsThen("Elephant!", effects::animalCall("elephant")); });
    sound("sounds/Update/Puzzle/Fish.mp3", SoundKind::Speech, [] { return wordsThen("Fish!", effects::funny(3), 0.1); });

    // The match board: each animal's call, then the call said playfully ("Ribbit! Ribbit!"),
    // which suits the frog and the toad alike.
    for (const char* animal : {"elephant", "rhino", "frog", "monkey", "rabbit", "cow", "pig"}) {
        const std::string name = animal;
        sound("res/sounds/CommonAnimalSound/" + name + ".mp3", SoundKind::Speech, [name] {
            Audio out = effects::animalCall(name);
            normalisePeak(out, 0.8);
            const Audio words = effects::animal(name, 2);
            keepUnderWords(words, out);  // the call before the words is no louder than they are
            mixInto(out, words, out.seconds() + 0.12);
            return out;
        });
    }
}
