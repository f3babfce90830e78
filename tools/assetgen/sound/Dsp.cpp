/*
 * Works on whole sounds held in memory: it changes their rate or speed, trims, fades, scales and
 * mixes them, and supplies the filters, envelopes and reverb that shape them. Most functions edit
 * the given sound in place, while resampling, speed changes, silence and the stereo copy return a
 * new one. Both rate and speed changes go through one windowed-sinc reader, and mixInto is the
 * common way to place a sound on a timeline, used by toStereo too. Levels are not clamped here, so
 * a mix can pass 1 until normalisePeak scales it.
 */
#include "sound/Dsp.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

using engine::kPi;

// One channel read at fractional positions: out[i] = in(start + i * step), band-limited
// to `cutoff` (a fraction of the input's Nyquist) with a Blackman-windowed sinc.
std::vector<float> interpolate(const float* in, std::size_t n, std::size_t stride, double step, std::size_t outFrames,
                               double cutoff) {
    constexpr int kZeros = 12;  // zero crossings each side at full band
    // Reading faster than one input sample per step would fold high frequencies back, so the
    // cutoff drops below full band. Above 1 it is clamped, since upsampling has nothing to remove.
    // The window widens to match: a cutoff of 0.5 gives half = 24 input samples each side.
    const double fc = std::min(1.0, cutoff);
    const int half = static_cast<int>(std::ceil(kZeros / fc));
    std::vector<float> out(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto centre = static_cast<long>(std::floor(pos));
        double sum = 0, weights = 0;
        for (long k = centre - half + 1; k <= centre + half; ++k) {
            const double x = pos - static_cast<double>(k);  // distance in input samples
            const double u = x / (half + 1);                 // -1 … 1 over the window
            if (u <= -1 || u >= 1) continue;
            const double w = 0.42 + 0.5 * std::cos(kPi * u) + 0.08 * std::cos(2 * kPi * u);
            const double arg = kPi * x * fc;
            // sin(x)/x has the limit 1 at zero, where the division itself would give NaN. This
            // happens whenever pos falls exactly on an input sample.
            const double s = std::fabs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            const double h = s * w * fc;
            // The weight is counted before the range check, so positions outside the input act as
            // silence. The ends therefore taper instead of being scaled up from the few samples
            // that remain.
            weights += h;
            if (k >= 0 && static_cast<std::size_t>(k) < n) sum += h * in[static_cast<std::size_t>(k) * stride];
        }
        // Normalising by the kernel's sum keeps a constant signal exactly constant.
        out[i] = static_cast<float>(weights != 0 ? sum / weights : 0.0);
    }
    return out;
}

} // namespace

Audio resample(const std::vector<float>& samples, int from, int to) {
    if (from <= 0 || to <= 0) throw std::invalid_argument("resample: rates must be positive");
    Audio out;
    out.rate = to;
    out.channels = 1;
    if (from == to) {
        out.samples = samples;
        return out;
    }
    const double step = static_cast<double>(from) / to;
    const auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(samples.size()) / step));
    out.samples = interpolate(samples.data(), samples.size(), 1, step, frames, static_cast<double>(to) / from);
    return out;
}

// Keeps the sample rate but reads the input ratio times as fast, so length and pitch change
// together. A ratio of 2 halves the length and raises the pitch an octave; 0.5 doubles the length
// and lowers it an octave.
Audio changeSpeed(const Audio& audio, double ratio) {
    if (ratio <= 0) throw std::invalid_argument("changeSpeed: ratio must be positive");
    const std::size_t n = audio.frames();
    const auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(n) / ratio));
    Audio out(frames, audio.channels);
    out.rate = audio.rate;
    for (int c = 0; c < audio.channels; ++c) {
        // Channels are interleaved, so each is read from its own offset c with a stride of the
        // channel count.
        auto ch = interpolate(audio.samples.data() + c, n, static_cast<std::size_t>(audio.channels), ratio, frames,
                              1.0 / ratio);
        for (std::size_t i = 0; i < frames; ++i) out.samples[i * audio.channels + c] = ch[i];
    }
    return out;
}

void trimSilence(Audio& audio, double threshold, double keepSeconds) {
    const std::size_t n = audio.frames();
    const int ch = audio.channels;
    // One channel above the threshold is enough to keep a frame, so a stereo sound is cut at the
    // same place on both sides.
    auto loud = [&](std::size_t i) {
        for (int c = 0; c < ch; ++c)
            if (std::fabs(audio.samples[i * ch + c]) > threshold) return true;
        return false;
    };
    std::size_t first = 0;
    while (first < n && !loud(first)) ++first;
    // A sound that is empty or quiet throughout ends up with no frames. Returning here also keeps
    // n - 1 below from wrapping round when n is 0.
    if (first == n) {
        audio.samples.clear();
        return;
    }
    std::size_t last = n - 1;
    while (last > first && !loud(last)) --last;
    const auto keep = static_cast<std::size_t>(keepSeconds * audio.rate);
    // The margin stops at the start of the sound instead of wrapping below zero. With a margin of
    // 441 frames, a first loud frame of 1000 gives begin 559, and one of 300 gives 0.
    const std::size_t begin = first > keep ? first - keep : 0;
    const std::size_t end = std::min(n, last + 1 + keep);
    // The tail goes first, because erasing the front would shift the frames that end refers to.
    audio.samples.erase(audio.samples.begin() + static_cast<long>(end * ch), audio.samples.end());
    audio.samples.erase(audio.samples.begin(), audio.samples.begin() + static_cast<long>(begin * ch));
}

void fadeIn(Audio& audio, double seconds) {
    const std::size_t n = audio.frames();
    const std::size_t len = std::min(n, static_cast<std::size_t>(seconds * audio.rate));
    for (std::size_t i = 0; i < len; ++i) {
        // The ramp starts at exactly 0 and reaches full level on the frame after it. A len of 0
        // skips the loop, so there is no division by zero.
        const float g = static_cast<float>(i) / static_cast<float>(len);
        for (int c = 0; c < audio.channels; ++c) audio.samples[i * audio.channels + c] *= g;
    }
}

void fadeOut(Audio& audio, double seconds) {
    const std::size_t n = audio.frames();
    const std::size_t len = std::min(n, static_cast<std::size_t>(seconds * audio.rate));
    for (std::size_t i = 0; i < len; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(len);
        // Counts backwards from the last frame, which becomes silent. A sound shorter than the
        // fade is ramped over its whole length.
        for (int c = 0; c < audio.channels; ++c) audio.samples[(n - 1 - i) * audio.channels + c] *= g;
    }
}

void gain(Audio& audio, double factor) {
    for (auto& s : audio.samples) s = static_cast<float>(s * factor);
}

// Adds src on top of what dst already holds. The start is counted at dst's rate and src's rate is
// not read, so both must share one rate. A negative time starts at 0, and pan matters only for
// mono into stereo.
void mixInto(Audio& dst, const Audio& src, double atSeconds, double level, double pan) {
    if (src.channels != 1 && src.channels != dst.channels)
        throw std::invalid_argument("mixInto: a stereo sound cannot go into a mono one");
    const auto start = static_cast<std::size_t>(std::max(0.0, std::round(atSeconds * dst.rate)));
    const std::size_t need = start + src.frames();
    // The destination grows to fit, with silence in any gap. The truck's named() relies on this:
    // its horn lasts 0.5 s and the voice is placed at 0.55 s.
    if (dst.frames() < need) dst.samples.resize(need * static_cast<std::size_t>(dst.channels), 0.0f);
    const int dc = dst.channels;
    if (src.channels == dc) {
        for (std::size_t i = 0; i < src.samples.size(); ++i)
            dst.samples[start * dc + i] += static_cast<float>(src.samples[i] * level);
        return;
    }
    // mono into stereo
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4;
    // Constant-power panning, scaled so that the centre leaves the level alone: at pan 0 both
    // gains are 1 times level. At pan -1 the left gain is about 1.41 and the right is 0.
    const double gl = std::cos(angle) * std::sqrt(2.0) * level;
    const double gr = std::sin(angle) * std::sqrt(2.0) * level;
    for (std::size_t i = 0; i < src.frames(); ++i) {
        dst.samples[(start + i) * dc] += static_cast<float>(src.samples[i] * gl);
        dst.samples[(start + i) * dc + 1] += static_cast<float>(src.samples[i] * gr);
    }
}

Audio silence(double seconds, int channels) {
    return Audio(static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate), channels);
}

Audio toStereo(const Audio& mono, double pan) {
    Audio out(0, 2);
    out.rate = mono.rate;
    mixInto(out, mono, 0.0, 1.0, pan);
    return out;
}

void setFrames(Audio& audio, std::size_t frames) {
    audio.samples.resize(frames * static_cast<std::size_t>(audio.channels), 0.0f);
}

float peak(const Audio& audio) {
    float p = 0;
    for (float s : audio.samples) p = std::max(p, std::fabs(s));
    return p;
}

// Scales up as well as down: a peak of 0.5 with target 0.8 is multiplied by 1.6. A silent sound is
// left as it is, which avoids dividing by zero.
void normalisePeak(Audio& audio, double target) {
    const float p = peak(audio);
    if (p > 0) gain(audio, target / p);
}

// --- Biquad (the common cookbook forms) ---

namespace {
struct Coeffs {
    double b0, b1, b2, a0, a1, a2;
};
} // namespace

// Divides by a0 so that process() needs five coefficients instead of six. It writes to a local
// named f, which each factory must declare first.
#define PLUMBROOK_BIQUAD_SET(c)                                                                       \
    do {                                                                                            \
        f.b0_ = (c).b0 / (c).a0;                                                                    \
        f.b1_ = (c).b1 / (c).a0;                                                                    \
        f.b2_ = (c).b2 / (c).a0;                                                                    \
        f.a1_ = (c).a1 / (c).a0;                                                                    \
        f.a2_ = (c).a2 / (c).a0;                                                                    \
    } while (0)

Biquad Biquad::lowPass(double hz, double q, int rate) {
    // The frequency is held below half the sample rate, at most 21609 Hz for 44100. At the half
    // itself alpha would be 0, and beyond it negative, which makes the filter unstable.
    const double w = 2 * kPi * std::min(hz, rate * 0.49) / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Coeffs c{(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    Biquad f;
    PLUMBROOK_BIQUAD_SET(c);
    return f;
}

Biquad Biquad::highPass(double hz, double q, int rate) {
    const double w = 2 * kPi * std::min(hz, rate * 0.49) / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Coeffs c{(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    Biquad f;
    PLUMBROOK_BIQUAD_SET(c);
    return f;
}

Biquad Biquad::bandPass(double hz, double q, int rate) {
    const double w = 2 * kPi * std::min(hz, rate * 0.49) / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    // These coefficients give a gain of 1 at the centre frequency whatever q is, so a higher q
    // narrows the band without making its middle louder.
    Coeffs c{alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha};
    Biquad f;
    PLUMBROOK_BIQUAD_SET(c);
    return f;
}

Biquad Biquad::peaking(double hz, double q, double gainDb, int rate) {
    // The division by 40 is right because the gain at the centre is a squared: 6 dB gives a of
    // about 1.41 and a gain of about 2. At 0 dB the numerator equals the denominator and the sound
    // passes unchanged.
    const double a = std::pow(10.0, gainDb / 40);
    const double w = 2 * kPi * std::min(hz, rate * 0.49) / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    Coeffs c{1 + alpha * a, -2 * cw, 1 - alpha * a, 1 + alpha / a, -2 * cw, 1 - alpha / a};
    Biquad f;
    PLUMBROOK_BIQUAD_SET(c);
    return f;
}

#undef PLUMBROOK_BIQUAD_SET

float Biquad::process(float x) {
    // transposed direct form II
    const double y = b0_ * x + z1_;
    // z1_ must be updated before z2_, as it needs the z2_ left by the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

void Biquad::apply(Audio& audio) const {
    for (int c = 0; c < audio.channels; ++c) {
        // Each channel runs through a fresh copy with cleared state, so channels do not leak into
        // each other and one filter can be applied to several sounds.
        Biquad f = *this;
        f.reset();
        for (std::size_t i = 0; i < audio.frames(); ++i) {
            float& s = audio.samples[i * audio.channels + c];
            s = f.process(s);
        }
    }
}

void OnePole::setCutoff(double hz, int rate) {
    // Turns the cutoff into the share of the distance covered per sample, about 0.13 for 1000 Hz
    // at 44100. The floor of 1 Hz keeps it above 0, where the output would stop following the
    // input.
    a_ = 1.0 - std::exp(-2 * kPi * std::max(1.0, hz) / rate);
}

float OnePole::process(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

// Here hold is how long the note is held; the release follows it, so the sound ends at hold +
// release.
double Adsr::at(double t, double hold) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < hold) return held(t);
    // The release falls from the level reached so far, which avoids a jump when a note ends early.
    // With attack 0.1, hold 0.05 and release 0.2 it starts at 0.5 and is at 0.25 when t is 0.15.
    const double level = held(hold);
    const double r = t - hold;
    if (release <= 0 || r >= release) return 0;
    return level * (1.0 - r / release);
}

// Rises in a straight line to 1, then falls to about 37% for each further tau. An attack of 0
// starts at full level without dividing by it.
double percussive(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Four parallel feedback delays build the echoes and two all-pass delays in series blur them. The
// length stays the same, so a tail needs silence already at the end of the sound. Decay must stay
// below 1 in size or the echoes would not die away.
void reverb(Audio& audio, double wet, double roomSeconds, double decay) {
    const int ch = audio.channels;
    const std::size_t n = audio.frames();
    const double combScale[4] = {1.0, 1.137, 1.283, 1.411};
    const double apSeconds[2] = {0.005, 0.0017};
    for (int c = 0; c < ch; ++c) {
        std::vector<float> dry(n);
        for (std::size_t i = 0; i < n; ++i) dry[i] = audio.samples[i * ch + c];
        std::vector<float> sum(n, 0.0f);
        for (double k : combScale) {
            // The uneven scales keep the four echo trains from falling together, and 23 extra
            // samples per channel make left and right differ. At least one sample is needed for
            // the modulo below.
            const auto d = std::max<std::size_t>(1, static_cast<std::size_t>(roomSeconds * k * audio.rate) + c * 23);
            std::vector<float> buf(d, 0.0f);
            std::size_t p = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // The slot is read before it is overwritten, so y is what was stored d samples
                // earlier.
                const float y = buf[p];
                buf[p] = static_cast<float>(dry[i] + y * decay);
                p = (p + 1) % d;
                sum[i] += y * 0.25f;
            }
        }
        for (double s : apSeconds) {
            const auto d = std::max<std::size_t>(1, static_cast<std::size_t>(s * audio.rate));
            std::vector<float> buf(d, 0.0f);
            std::size_t p = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const float b = buf[p];
                const float y = -0.5f * sum[i] + b;
                buf[p] = sum[i] + 0.5f * y;
                p = (p + 1) % d;
                sum[i] = y;
            }
        }
        for (std::size_t i = 0; i < n; ++i)
            audio.samples[i * ch + c] = static_cast<float>(dry[i] * (1.0 - wet * 0.5) + sum[i] * wet);
    }
}

} // namespace assetgen
