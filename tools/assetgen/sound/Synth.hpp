#pragma once
// A small synthesiser of our own: band-limited oscillators, envelopes, noise, and a few
// soft instruments and drums. Every function returns a fresh mono Audio at 44.1 kHz that
// the effects and the music mix; nothing keeps state between calls, and noise comes from
// a Random seeded by the caller, so a recipe gives the same samples on every run.

#include "core/Random.hpp"
#include "sound/Audio.hpp"
#include "sound/Dsp.hpp"

#include <functional>

namespace assetgen::synth {

enum class Wave { Sine, Triangle, Square, Saw };

// Equal-tempered pitch: midiHz(69) == 440.
double midiHz(double note);

// One oscillator; the square and the saw are band-limited (polyBLEP), so high notes
// stay soft. `width` is the square's duty cycle.
class Osc {
public:
    explicit Osc(Wave wave, double phase = 0.0, double width = 0.5) : wave_(wave), phase_(phase), width_(width) {}
    float next(double hz, int rate = kSampleRate);

private:
    Wave wave_;
    double phase_;
    double width_;
};

// A pitch path: frequency (Hz) at time t (seconds).
using PitchFn = std::function<double(double t)>;
// A level path: amplitude 0–1 at time t.
using LevelFn = std::function<double(double t)>;

// `seconds` of one oscillator following pitch and level.
Audio tone(Wave wave, double seconds, const PitchFn& pitch, const LevelFn& level);
// A steady note with an ADSR held for `hold` seconds (the release follows).
Audio note(Wave wave, double hz, double hold, const Adsr& env, double level = 1.0);
// An exponential glide from f0 to f1 over the whole length, with a percussive level.
Audio sweep(Wave wave, double f0, double f1, double seconds, double attack, double tau);

// White noise, or pink (softer, -3 dB per octave) noise.
Audio whiteNoise(double seconds, Random& rnd);
Audio pinkNoise(double seconds, Random& rnd);
// Noise through a band-pass whose centre follows `centre(t)` (a whoosh, a splash).
Audio sweptNoise(double seconds, Random& rnd, const PitchFn& centre, double q, const LevelFn& level);
// Multiplies by a level path.
void shape(Audio& audio, const LevelFn& level);

// Three formants (Hz) of a vowel at time t: the mouth of a voiced animal call.
struct Formants {
    double f1, f2, f3;
};
using FormantFn = std::function<Formants(double t)>;
// A voiced sound: a band-limited pulse on `pitch` with some breath noise, shaped by three
// band-pass formants (a moo, a baa, a trumpet), then by `level`.
Audio voiced(double seconds, const PitchFn& pitch, const FormantFn& formants, const LevelFn& level,
             double breath, std::uint64_t seed);

// --- instruments: one note of frequency hz, held `hold` seconds, velocity 0–1 ---
Audio bell(double hz, double hold, double velocity);      // music-box bell, inharmonic partials
Audio marimba(double hz, double hold, double velocity);   // wooden bar: fundamental + 4th partial
Audio pluck(double hz, double hold, double velocity);     // plucked string (Karplus–Strong), ukulele-like
Audio pad(double hz, double hold, double velocity);       // soft detuned pad, slow attack
Audio softLead(double hz, double hold, double velocity);  // rounded square-wave lead with vibrato
Audio flute(double hz, double hold, double velocity);     // whistle-like: sine, breath, vibrato
Audio bass(double hz, double hold, double velocity);      // round bass: sine + a little triangle
Audio piano(double hz, double hold, double velocity);     // soft electric-piano-like tine

using Instrument = Audio (*)(double hz, double hold, double velocity);

// --- drums (velocity 0–1); noise comes from the seed, so every hit can differ a little ---
Audio kick(double velocity);
Audio snare(double velocity, std::uint64_t seed);
Audio hat(double velocity, bool open, std::uint64_t seed);
Audio shaker(double velocity, std::uint64_t seed);
Audio clap(double velocity, std::uint64_t seed);
Audio woodBlock(double hz, double velocity);

} // namespace assetgen::synth
