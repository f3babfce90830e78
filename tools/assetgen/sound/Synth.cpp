/*
 * Renders notes, noises and drum hits as mono sample buffers. A tone runs one oscillator along a
 * pitch function and a level function of time; other sounds add up decaying partials, filter noise
 * or run a loop of their own. The raw sound is then usually filtered, shaped, scaled by a fixed
 * gain and faded, in that order. Nothing is normalised here, so levels depend on those gains and
 * on the velocity. Noise is drawn from a generator passed in or seeded on the spot, so the same
 * arguments and seed give the same samples.
 */
#include "sound/Synth.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

namespace {

using engine::kPi;
constexpr double kTwoPi = 2 * kPi;

// A negative length gives an empty sound. Part of a frame is dropped; 0.25 s is exactly 11025
// frames.
std::size_t framesFor(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate); }

// The polyBLEP correction that rounds a jump of the naive wave at phase 0.
double blep(double t, double dt) {
    // t is the phase (0–1) and dt the phase step of one sample, so only samples right beside the
    // jump change. The correction climbs from 0 to 1 just before the wrap and from -1 to 0 just
    // after it. A saw, which would leap from 1 to -1, subtracts it and so meets 0 on both sides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Adds partial (ratio × hz) with its own decay into out.
void addPartial(Audio& out, double hz, double amp, double tau, double attack, double phase = 0) {
    const double step = kTwoPi * hz / kSampleRate;
    // Partials from 19845 Hz up are left out, well before half the sample rate, where they would
    // fold back as false lower tones. A marimba loses its 9.2 partial above about 2157 Hz.
    if (hz >= kSampleRate * 0.45) return;
    double ph = phase;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out.samples[i] += static_cast<float>(amp * percussive(t, attack, tau) * std::sin(ph));
        ph += step;
    }
}

// A release fade for the percussive instruments once the note is let go.
void releaseAfter(Audio& a, double hold, double release) {
    for (std::size_t i = 0; i < a.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Falls in a straight line from full level at hold to silence at hold + release; the max
        // keeps it at 0 afterwards instead of turning the wave over.
        if (t > hold) a.samples[i] *= static_cast<float>(std::max(0.0, 1.0 - (t - hold) / release));
    }
}

} // namespace

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Osc::next(double hz, int rate) {
    // With the step held to half a cycle, the single subtraction below is enough to bring the
    // phase back under 1.
    const double dt = std::min(0.5, hz / rate);
    double v = 0;
    switch (wave_) {
    case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
    case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
    case Wave::Saw: v = 2.0 * phase_ - 1.0 - blep(phase_, dt); break;
    case Wave::Square: {
        v = phase_ < width_ ? 1.0 : -1.0;
        // The square jumps twice: the rise at phase 0 adds the correction, the fall at width_
        // subtracts it, with the phase moved so that the fall lies at 0. At phase 0.5 and width
        // 0.5 the second blep gets 0 and returns -1, which lifts the level from -1 to 0.
        v += blep(phase_, dt);
        v -= blep(std::fmod(phase_ + 1.0 - width_, 1.0), dt);
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

Audio tone(Wave wave, double seconds, const PitchFn& pitch, const LevelFn& level) {
    Audio out(framesFor(seconds));
    // One oscillator carries its phase through the whole sound, so a moving pitch bends the wave
    // without breaking it.
    Osc osc(wave);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out.samples[i] = static_cast<float>(osc.next(pitch(t)) * level(t));
    }
    return out;
}

Audio note(Wave wave, double hz, double hold, const Adsr& env, double level) {
    return tone(wave, env.length(hold), [hz](double) { return hz; },
                [&env, hold, level](double t) { return level * env.at(t, hold); });
}

Audio sweep(Wave wave, double f0, double f1, double seconds, double attack, double tau) {
    const double ratio = f1 / f0;
    // Equal times cover equal musical intervals: gliding from 300 to 900 Hz, the halfway point is
    // about 520 Hz, not 600. f0 must not be 0.
    return tone(wave, seconds, [=](double t) { return f0 * std::pow(ratio, t / seconds); },
                [=](double t) { return percussive(t, attack, tau); });
}

Audio whiteNoise(double seconds, Random& rnd) {
    Audio out(framesFor(seconds));
    // Each frame takes one draw and moves the caller's generator on, so sounds that share an rnd
    // depend on the order in which they are made.
    for (auto& s : out.samples) s = static_cast<float>(rnd.uniform(-1.0, 1.0));
    return out;
}

Audio pinkNoise(double seconds, Random& rnd) {
    // Paul Kellet's economy filter over white noise.
    Audio out(framesFor(seconds));
    // Three running sums of the same white noise forget at different speeds, b0 slowest and b2
    // quickest. Together they lift the lows step by step, which gives the slope towards the highs.
    double b0 = 0, b1 = 0, b2 = 0;
    for (auto& s : out.samples) {
        const double w = rnd.uniform(-1.0, 1.0);
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        s = static_cast<float>((b0 + b1 + b2 + w * 0.1848) * 0.25);
    }
    return out;
}

Audio sweptNoise(double seconds, Random& rnd, const PitchFn& centre, double q, const LevelFn& level) {
    Audio out = whiteNoise(seconds, rnd);
    Biquad f;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % 32 == 0) {
            // Recompute the band every 32 samples; keep the filter's memory across the change.
            Biquad g = Biquad::bandPass(centre(t), q);
            f.retune(g);
        }
        out.samples[i] = static_cast<float>(f.process(out.samples[i]) * level(t));
    }
    return out;
}

void shape(Audio& audio, const LevelFn& level) {
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        // One gain per frame goes to all its channels, so the balance between them stays as it
        // was.
        const double g = level(static_cast<double>(i) / audio.rate);
        for (int c = 0; c < audio.channels; ++c) audio.samples[i * audio.channels + c] *= static_cast<float>(g);
    }
}

Audio voiced(double seconds, const PitchFn& pitch, const FormantFn& formants, const LevelFn& level,
             double breath, std::uint64_t seed) {
    Audio out(framesFor(seconds));
    Osc source(Wave::Saw);
    Random rnd(seed);
    Biquad f1, f2, f3;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The mouth is updated about every 0.7 ms, while pitch and level follow every sample.
        // Frame 0 passes this test, so the filters are tuned before they process anything.
        if (i % 32 == 0) {
            const Formants fm = formants(t);
            f1.retune(Biquad::bandPass(fm.f1, 4.0));
            f2.retune(Biquad::bandPass(fm.f2, 6.0));
            f3.retune(Biquad::bandPass(fm.f3, 8.0));
        }
        const double x = source.next(pitch(t)) + breath * rnd.uniform(-1.0, 1.0);
        // The formants work side by side on the same source and are summed; in series each would
        // remove what the others let through.
        const double y = f1.process(static_cast<float>(x)) + 0.5 * f2.process(static_cast<float>(x)) +
                         0.2 * f3.process(static_cast<float>(x));
        out.samples[i] = static_cast<float>(y * level(t));
    }
    Biquad::lowPass(5000).apply(out);
    return out;
}

// --- instruments ---

Audio bell(double hz, double hold, double velocity) {
    // The hold only sets the length: up to 0.6 s the bell lasts 1.6 s, beyond that hold + 1. The
    // partials decay at their own pace, and the fade closes whatever still rings at the end.
    Audio out(framesFor(std::max(1.6, hold + 1.0)));
    // A tuned steel tongue: partials of a free bar, the upper ones short.
    addPartial(out, hz, 1.0, 0.9, 0.002);
    addPartial(out, hz * 2.0, 0.25, 0.5, 0.002);
    addPartial(out, hz * 2.76, 0.3, 0.25, 0.002);
    addPartial(out, hz * 5.4, 0.12, 0.08, 0.001);
    gain(out, 0.45 * velocity);
    fadeOut(out, 0.05);
    return out;
}

Audio marimba(double hz, double hold, double velocity) {
    Audio out(framesFor(0.9));
    addPartial(out, hz, 1.0, 0.28, 0.0015);
    addPartial(out, hz * 3.93, 0.35, 0.06, 0.001);
    addPartial(out, hz * 9.2, 0.08, 0.015, 0.001);
    gain(out, 0.55 * velocity);
    fadeOut(out, 0.05);
    return out;
}

Audio pluck(double hz, double hold, double velocity) {
    const double length = hold + 0.5;
    Audio out(framesFor(length));
    // The string is a loop of whole samples, so the pitch is rounded: 440 Hz asks for 100.2
    // samples and gets 100. At least 2 are kept because each sample is averaged with its
    // neighbour.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / hz)));
    std::vector<float> line(period);
    // Seeding from the frequency makes a repeated note identical, while different notes get a
    // different pick.
    Random rnd(static_cast<std::uint64_t>(hz * 1000.0) ^ 0x5eedull);
    // The pick: noise, softened, so the string starts round rather than bright.
    float prev = 0;
    for (auto& v : line) {
        const float w = static_cast<float>(rnd.uniform(-1.0, 1.0));
        prev = 0.5f * prev + 0.5f * w;
        v = prev;
    }
    std::size_t p = 0;
    const float loss = 0.4985f;  // per sample pair: a ukulele-length decay
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const float cur = line[p];
        const float nxt = line[(p + 1) % period];
        // Each trip round the loop replaces a sample with the average of itself and the next,
        // times 0.997. Averaging wears the high overtones down first, so the string mellows as it
        // fades.
        line[p] = (cur + nxt) * loss;
        out.samples[i] = cur;
        p = (p + 1) % period;
    }
    Biquad::lowPass(std::min(6000.0, hz * 8)).apply(out);
    fadeIn(out, 0.002);
    releaseAfter(out, hold, 0.5);
    gain(out, 0.8 * velocity);
    return out;
}

Audio pad(double hz, double hold, double velocity) {
    Adsr env{0.35, 0.4, 0.8, 0.7};
    Audio out(framesFor(env.length(hold)));
    // Two copies lie 7 cents above and below the note; at 440 Hz that is about 441.8 and 438.2,
    // which beat slowly against each other.
    const double detune[3] = {1.0, std::pow(2.0, 7.0 / 1200), std::pow(2.0, -7.0 / 1200)};
    for (int k = 0; k < 3; ++k) {
        // The start phases 0, 0.33 and 0.66 keep the three saws from jumping together at the
        // onset.
        Osc osc(Wave::Saw, 0.33 * k);
        for (std::size_t i = 0; i < out.frames(); ++i) out.samples[i] += osc.next(hz * detune[k]) / 3.0f;
    }
    Biquad lp = Biquad::lowPass(std::min(2200.0, hz * 3.5), 0.6);
    lp.apply(out);
    shape(out, [&](double t) { return env.at(t, hold) * 0.35 * velocity; });
    return out;
}

Audio softLead(double hz, double hold, double velocity) {
    Adsr env{0.012, 0.12, 0.65, 0.12};
    // The vibrato waits 0.18 s, by when its 5.5 Hz sine has done 0.99 of a cycle and is near 0, so
    // the pitch does not jump as it comes in.
    Audio out = tone(Wave::Square, env.length(hold),
                     [hz](double t) { return hz * (1.0 + (t > 0.18 ? 0.004 * std::sin(kTwoPi * 5.5 * t) : 0.0)); },
                     [&](double t) { return env.at(t, hold); });
    Biquad::lowPass(std::min(3500.0, hz * 4), 0.7).apply(out);
    gain(out, 0.35 * velocity);
    return out;
}

Audio flute(double hz, double hold, double velocity) {
    Adsr env{0.06, 0.1, 0.85, 0.15};
    const double len = env.length(hold);
    auto vib = [hz](double t) { return hz * (1.0 + (t > 0.2 ? 0.005 * std::sin(kTwoPi * 5.0 * t) : 0.0)); };
    Audio out = tone(Wave::Sine, len, vib, [&](double t) { return env.at(t, hold); });
    // The octave calls the same vib, so both sines waver together and stay exactly 2 to 1.
    Audio second = tone(Wave::Sine, len, [&](double t) { return 2 * vib(t); },
                        [&](double t) { return 0.12 * env.at(t, hold); });
    mixInto(out, second, 0);
    Random rnd(static_cast<std::uint64_t>(hz * 977.0));
    Audio breath = whiteNoise(len, rnd);
    Biquad::bandPass(hz * 2, 2.0).apply(breath);
    // The breath is twice as strong for the first 0.08 s, which gives the note its puffed start.
    shape(breath, [&](double t) { return 0.12 * env.at(t, hold) * (t < 0.08 ? 2.0 : 1.0); });
    mixInto(out, breath, 0);
    gain(out, 0.45 * velocity);
    return out;
}

Audio bass(double hz, double hold, double velocity) {
    Adsr env{0.006, 0.25, 0.55, 0.08};
    Audio out = note(Wave::Sine, hz, hold, env, 1.0);
    mixInto(out, note(Wave::Triangle, hz, hold, env, 0.25), 0);
    gain(out, 0.6 * velocity);
    return out;
}

Audio piano(double hz, double hold, double velocity) {
    const double len = hold + 0.6;
    Audio out(framesFor(len));
    double pc = 0, pm = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The modulator runs at the note's own frequency, so what it adds are whole harmonics. Its
        // depth falls from 1.6 to about 0.59 after 0.15 s: a bright strike that settles towards a
        // plain sine.
        const double index = 1.6 * std::exp(-t / 0.15);
        const double mod = std::sin(pm) * index;
        double env = percussive(t, 0.003, 0.7);
        if (t > hold) env *= std::max(0.0, 1.0 - (t - hold) / 0.6);
        out.samples[i] = static_cast<float>(std::sin(pc + mod) * env);
        pc += kTwoPi * hz / kSampleRate;
        pm += kTwoPi * hz / kSampleRate;
    }
    gain(out, 0.45 * velocity);
    return out;
}

// --- drums ---

Audio kick(double velocity) {
    // The pitch drops from 158 Hz to about 88 after 0.03 s and settles towards 48; the fast fall
    // is heard as the beater's knock.
    Audio out = tone(Wave::Sine, 0.35, [](double t) { return 48.0 + 110.0 * std::exp(-t / 0.03); },
                     [](double t) { return percussive(t, 0.002, 0.11); });
    gain(out, 0.9 * velocity);
    fadeOut(out, 0.03);
    return out;
}

Audio snare(double velocity, std::uint64_t seed) {
    Random rnd(seed);
    Audio out = whiteNoise(0.25, rnd);
    Biquad::bandPass(1900, 0.8).apply(out);
    shape(out, [](double t) { return percussive(t, 0.002, 0.06); });
    Audio body = tone(Wave::Sine, 0.2, [](double t) { return 185.0 + 40.0 * std::exp(-t / 0.02); },
                      [](double t) { return 0.6 * percussive(t, 0.002, 0.04); });
    mixInto(out, body, 0);
    gain(out, 0.55 * velocity);
    fadeOut(out, 0.03);
    return out;
}

Audio hat(double velocity, bool open, std::uint64_t seed) {
    Random rnd(seed);
    const double tau = open ? 0.12 : 0.025;
    Audio out = whiteNoise(open ? 0.45 : 0.12, rnd);
    Biquad::highPass(7000, 0.7).apply(out);
    shape(out, [tau](double t) { return percussive(t, 0.001, tau); });
    gain(out, 0.3 * velocity);
    fadeOut(out, 0.02);
    return out;
}

Audio shaker(double velocity, std::uint64_t seed) {
    Random rnd(seed);
    Audio out = whiteNoise(0.12, rnd);
    Biquad::bandPass(6500, 1.2).apply(out);
    shape(out, [](double t) { return percussive(t, 0.012, 0.03); });
    gain(out, 0.35 * velocity);
    fadeOut(out, 0.02);
    return out;
}

Audio clap(double velocity, std::uint64_t seed) {
    Random rnd(seed);
    Audio out = whiteNoise(0.3, rnd);
    Biquad::bandPass(1300, 1.1).apply(out);
    shape(out, [](double t) {
        // three quick slaps, then a short room
        double g = 0;
        // Slaps start at 0, 11 and 22 ms and the room at 33 ms. Before its start each is asked for
        // a negative time, so this relies on percussive being silent there. Taking the maximum,
        // not the sum, keeps overlaps from growing louder.
        for (int k = 0; k < 3; ++k) g = std::max(g, percussive(t - 0.011 * k, 0.001, 0.006));
        return std::max(g, 0.6 * percussive(t - 0.033, 0.001, 0.07));
    });
    gain(out, 0.6 * velocity);
    fadeOut(out, 0.03);
    return out;
}

Audio woodBlock(double hz, double velocity) {
    Audio out(framesFor(0.25));
    addPartial(out, hz, 1.0, 0.035, 0.001);
    addPartial(out, hz * 2.7, 0.4, 0.015, 0.001);
    gain(out, 0.6 * velocity);
    fadeOut(out, 0.02);
    return out;
}

} // namespace assetgen::synth
