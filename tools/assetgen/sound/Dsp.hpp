#pragma once
// Building blocks for the sound recipes: filters, envelopes, resampling, mixing and
// fades on Audio (sound/Audio.hpp). Everything is deterministic and allocation-light;
// none of it keeps state between calls except the filter objects themselves.

#include "sound/Audio.hpp"

#include <cstddef>
#include <vector>

namespace assetgen {

// Sample-rate conversion with a windowed-sinc interpolator (band-limited to the lower
// of the two rates), mono in, mono Audio out at `to` Hz.
Audio resample(const std::vector<float>& samples, int from, int to);
// Plays audio faster (ratio > 1, higher pitch, shorter) or slower; same rate, same channels.
Audio changeSpeed(const Audio& audio, double ratio);

// Drops leading and trailing frames quieter than threshold (linear amplitude), keeping a
// few milliseconds before the first and after the last loud frame.
void trimSilence(Audio& audio, double threshold, double keepSeconds = 0.01);

// Linear fades of the given lengths at the start and end.
void fadeIn(Audio& audio, double seconds);
void fadeOut(Audio& audio, double seconds);

// Scales every sample.
void gain(Audio& audio, double factor);
// Adds src into dst starting at `atSeconds`, scaled by `level`; dst grows when src runs
// past its end. A mono src mixed into a stereo dst goes to both channels at `pan`
// (-1 left … 1 right, equal power).
void mixInto(Audio& dst, const Audio& src, double atSeconds, double level = 1.0, double pan = 0.0);
// Silence of the given length.
Audio silence(double seconds, int channels = 1);
// Mono to stereo at a pan position (equal power).
Audio toStereo(const Audio& mono, double pan = 0.0);
// Pads (or cuts) to exactly the given number of frames.
void setFrames(Audio& audio, std::size_t frames);
// Highest absolute sample.
float peak(const Audio& audio);
// Scales so the highest absolute sample is `target` (silence stays silence).
void normalisePeak(Audio& audio, double target = 0.9);

// A two-pole filter (the usual biquad forms), one channel's state.
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071, int rate = kSampleRate);
    static Biquad highPass(double hz, double q = 0.7071, int rate = kSampleRate);
    static Biquad bandPass(double hz, double q = 1.0, int rate = kSampleRate);
    static Biquad peaking(double hz, double q, double gainDb, int rate = kSampleRate);

    float process(float x);
    void reset() { z1_ = z2_ = 0; }
    // Takes other's coefficients and keeps this filter's memory (for sweeps).
    void retune(const Biquad& other) {
        b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
    }
    // Filters a whole mono or interleaved sound in place (one state per channel).
    void apply(Audio& audio) const;

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A one-pole low-pass that can be swept sample by sample (for noise whooshes and
// filter envelopes): set the cutoff, then process.
class OnePole {
public:
    void setCutoff(double hz, int rate = kSampleRate);
    float process(float x);

private:
    double a_ = 1, y_ = 0;
};

// Attack-decay-sustain-release level at time t (seconds) for a note held `hold`
// seconds; 0 once the release is over.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;  // level 0–1
    double release = 0.2;

    [[nodiscard]] double at(double t, double hold) const;
    [[nodiscard]] double length(double hold) const { return hold + release; }
};

// Exponential decay exp(-t / tau) after a short linear attack.
double percussive(double t, double attack, double tau);

// A simple feedback-comb and all-pass reverb (small room), mono in place; `wet` 0–1.
void reverb(Audio& audio, double wet, double roomSeconds = 0.05, double decay = 0.5);

} // namespace assetgen
