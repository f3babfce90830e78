#include "sound/Loudness.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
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

void normalise(Audio& audio, SoundKind kind) {
    const double ceiling = fromDb(kPeakCeilingDb);
    // Each round sets the level and then holds the peaks, which lowers the level a
    // little; three rounds end within a fraction of a dB of the target.
    for (int round = 0; round < 3; ++round) {
        double rms = gatedRmsDb(audio);
        if (rms <= -119.0) return;  // silence stays silence
        scale(audio, fromDb(kTargetRmsDb - rms));
        if (kind == SoundKind::Music) softClip(audio, ceiling);
        else limit(audio, ceiling);
    }
    if (kind != SoundKind::Music) fadeEnds(audio, 0.003);
}

} // namespace assetgen
