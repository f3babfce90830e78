#include "sound/Loudness.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

double toDb(double v) { return v <= 1e-12 ? -120.0 : 20.0 * std::log10(v); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

void scale(Audio& a, double g) {
    for (auto& s : a.samples) s = static_cast<float>(s * g);
}

// Gain per frame so that no sample passes the ceiling: the minimum of the needed gain
// over the next few milliseconds, then smoothed (ramping down ahead of a peak, back up
// slowly after it). Both smoothing passes only lower the gain, so the ceiling holds.
void limit(Audio& a, double ceiling) {
    const std::size_t n = a.frames();
    const int ch = a.channels;
    std::vector<float> need(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float peak = 0;
        for (int c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(a.samples[i * ch + c]));
        if (peak > ceiling) need[i] = static_cast<float>(ceiling / peak);
    }
    const std::size_t ahead = static_cast<std::size_t>(a.rate / 500);  // 2 ms
    std::vector<float> gain(n);
    std::deque<std::size_t> window;  // indices with increasing need
    for (std::size_t i = n; i-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
        window.push_back(i);
        while (window.front() > i + ahead) window.pop_front();
        gain[i] = need[window.front()];
    }
    const float attack = 1.0f / static_cast<float>(ahead);
    const float release = 1.0f / (0.08f * static_cast<float>(a.rate));
    for (std::size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attack);
    for (std::size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < ch; ++c) a.samples[i * ch + c] *= gain[i];
}

void softClip(Audio& a, double ceiling) {
    const double knee = ceiling * 0.7;
    for (auto& s : a.samples) {
        double x = std::fabs(s);
        if (x <= knee) continue;
        double over = (x - knee) / (ceiling - knee);
        double y = knee + (ceiling - knee) * std::tanh(over);
        s = static_cast<float>(s < 0 ? -y : y);
    }
}

void fadeEnds(Audio& a, double seconds) {
    const std::size_t n = a.frames();
    const std::size_t len = std::min(n / 2, static_cast<std::size_t>(seconds * a.rate));
    for (std::size_t i = 0; i < len; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(len);
        for (int c = 0; c < a.channels; ++c) {
            a.samples[i * a.channels + c] *= g;
            a.samples[(n - 1 - i) * a.channels + c] *= g;
        }
    }
}

} // namespace

double gatedRmsDb(const Audio& a) {
    const std::size_t block = static_cast<std::size_t>(a.rate / 50);
    const std::size_t n = a.frames();
    std::vector<double> powers;
    for (std::size_t start = 0; start < n; start += block) {
        std::size_t end = std::min(n, start + block);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            double m = 0;
            for (int c = 0; c < a.channels; ++c) m += a.samples[i * a.channels + c];
            m /= a.channels;
            sum += m * m;
        }
        powers.push_back(sum / static_cast<double>(end - start));
    }
    const double absGate = std::pow(10.0, -60.0 / 10.0);
    auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : powers)
            if (p > gate) { sum += p; ++count; }
        return count == 0 ? 0.0 : sum / count;
    };
    double mean = meanAbove(absGate);
    if (mean <= 0) return -120.0;
    double gated = meanAbove(std::max(absGate, mean * 0.1));
    return 10.0 * std::log10(std::max(gated, 1e-24));
}

double peakDb(const Audio& a) {
    float peak = 0;
    for (float s : a.samples) peak = std::max(peak, std::fabs(s));
    return toDb(peak);
}

LoudnessWindow loudnessWindow(SoundKind kind) {
    switch (kind) {
    // no 400 ms stretch more than 7 LU above the kind's level
    case SoundKind::Speech: return {-16.0, 1.0, -9.0};
    case SoundKind::Effect: return {-19.0, 1.0, -12.0};
    case SoundKind::Celebration: return {-23.0, 1.0, -16.0};
    case SoundKind::Music: return {-19.0, 1.0, -12.0};
    }
    return {-19.0, 1.0, -12.0};
}

LoudnessMeasure measureLoudness(const Audio& a) {
    LoudnessMeasure m;
    if (a.frames() == 0) return m;
    ebur128_state* st = ebur128_init(static_cast<unsigned>(a.channels), static_cast<unsigned long>(a.rate),
                                     EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (st == nullptr) throw std::runtime_error("libebur128 could not start");
    // 100 ms at a time, reading the momentary loudness (the last 400 ms) after each step.
    const std::size_t step = static_cast<std::size_t>(a.rate / 10);
    const std::size_t minimum = 4 * step;  // one whole measuring block
    std::vector<float> padded;
    const float* data = a.samples.data();
    std::size_t frames = a.frames();
    if (frames < minimum) {
        padded.assign(minimum * a.channels, 0.0f);
        std::copy(a.samples.begin(), a.samples.end(), padded.begin());
        data = padded.data();
        frames = minimum;
    }
    double maxMomentary = -HUGE_VAL;
    for (std::size_t at = 0; at < frames; at += step) {
        const std::size_t n = std::min(step, frames - at);
        ebur128_add_frames_float(st, data + at * a.channels, n);
        double momentary = -HUGE_VAL;
        if (at + n >= minimum && ebur128_loudness_momentary(st, &momentary) == EBUR128_SUCCESS)
            maxMomentary = std::max(maxMomentary, momentary);
    }
    double integrated = -HUGE_VAL;
    ebur128_loudness_global(st, &integrated);
    double peak = 0;
    for (int c = 0; c < a.channels; ++c) {
        double p = 0;
        if (ebur128_true_peak(st, static_cast<unsigned>(c), &p) == EBUR128_SUCCESS) peak = std::max(peak, p);
    }
    ebur128_destroy(&st);
    auto finite = [](double v) { return std::isfinite(v) ? std::max(v, -120.0) : -120.0; };
    m.integrated = finite(integrated);
    m.maxMomentary = finite(maxMomentary);
    m.truePeak = toDb(peak);
    return m;
}

double loudnessLufs(const Audio& audio) { return measureLoudness(audio).integrated; }
double truePeakDb(const Audio& audio) { return measureLoudness(audio).truePeak; }

namespace {

// The encoder's reconstruction overshoots the peaks of what it is given a little, so the
// sound leaves here with a margin under the ceiling the decoded file must keep.
constexpr double kEncodeMarginDb = 1.5;
// Its low-pass also takes a little of the loudness away (the K-weighting counts the top
// octaves): the sound is aimed that much above its target.
constexpr double kEncodeLossLu = 0.45;

} // namespace

void normalise(Audio& audio, SoundKind kind) {
    const double target = loudnessWindow(kind).target + kEncodeLossLu;
    const double peakGoal = kPeakCeilingDb - kEncodeMarginDb;
    // Each round sets the level and then holds the peaks, which lowers the level a little;
    // the sample ceiling is lowered by however far the true peak still passed the goal.
    double ceilingDb = peakGoal;
    for (int round = 0; round < 4; ++round) {
        const LoudnessMeasure m = measureLoudness(audio);
        if (m.integrated <= -119.0) return;  // silence stays silence
        if (round > 0 && std::fabs(m.integrated - target) < 0.05 && m.truePeak <= peakGoal) break;
        if (m.truePeak > peakGoal && round > 0) ceilingDb -= m.truePeak - peakGoal + 0.05;
        scale(audio, fromDb(target - m.integrated));
        if (kind == SoundKind::Music) softClip(audio, fromDb(ceilingDb));
        else limit(audio, fromDb(ceilingDb));
    }
    // A last hold without raising the level: the true peak stays under the goal.
    for (int round = 0; round < 3; ++round) {
        const double over = truePeakDb(audio) - peakGoal;
        if (over <= 0) break;
        ceilingDb -= over + 0.05;
        if (kind == SoundKind::Music) softClip(audio, fromDb(ceilingDb));
        else limit(audio, fromDb(ceilingDb));
    }
    if (kind != SoundKind::Music) fadeEnds(audio, 0.003);
}

void keepUnderWords(const Audio& words, Audio& effect, double marginLu) {
    const LoudnessMeasure w = measureLoudness(words), e = measureLoudness(effect);
    if (w.integrated <= -120 || e.integrated <= -120) return;
    const double over = std::max(e.integrated - (w.integrated - marginLu), e.maxMomentary - (w.maxMomentary - marginLu));
    if (over > 0) {
        const float g = static_cast<float>(std::pow(10.0, -over / 20.0));
        for (float& x : effect.samples) x *= g;
    }
}

} // namespace assetgen
