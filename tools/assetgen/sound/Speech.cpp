#include "sound/Speech.hpp"

#include "sound/Dsp.hpp"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::mutex espeakMutex;
std::vector<short> collected;  // guarded by espeakMutex
int espeakRate = 0;

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav != nullptr && count > 0) collected.insert(collected.end(), wav, wav + count);
    return 0;  // go on
}

void ensureInitialised() {
    if (espeakRate > 0) return;
    espeakRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (espeakRate <= 0) throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
}

void applyVoice(const Voice& v) {
    if (espeak_SetVoiceByName(v.name.c_str()) != EE_OK) throw std::runtime_error("espeak-ng has no voice " + v.name);
    espeak_SetParameter(espeakRATE, v.rate, 0);
    espeak_SetParameter(espeakPITCH, v.pitch, 0);
    espeak_SetParameter(espeakRANGE, v.range, 0);
    espeak_SetParameter(espeakWORDGAP, v.wordGap, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
}

} // namespace

Voice friendlyVoice() { return {}; }

Voice childVoice() {
    Voice v;
    v.name = "en-us+f5";
    v.rate = 150;
    v.pitch = 85;
    v.range = 95;
    return v;
}

Audio speak(const std::string& text, const Voice& voice) {
    std::vector<short> raw;
    int rate = 0;
    {
        std::lock_guard lock(espeakMutex);
        ensureInitialised();
        applyVoice(voice);
        // espeak-ng's noise sources draw from the C library's generator: give every
        // utterance the same start, so the bytes do not depend on the order of the jobs.
        std::srand(1);
        collected.clear();
        unsigned flags = espeakCHARS_UTF8 | (text.rfind('<', 0) == 0 ? espeakSSML : 0u);
        espeak_ERROR err = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr);
        if (err != EE_OK) throw std::runtime_error("espeak-ng could not say \"" + text + "\"");
        espeak_Synchronize();
        raw.swap(collected);
        rate = espeakRate;
    }
    if (raw.empty()) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    std::vector<float> samples(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) samples[i] = static_cast<float>(raw[i]) / 32768.0f;
    Audio audio = resample(samples, rate, kSampleRate);
    trimSilence(audio, 0.02);
    return audio;
}

double estimatePitch(const Audio& audio) {
    if (audio.channels != 1 || audio.frames() < 4096) return 0.0;
    // The loudest 40 ms window.
    const std::size_t win = static_cast<std::size_t>(audio.rate * 0.04);
    std::size_t best = 0;
    double bestEnergy = -1;
    for (std::size_t at = 0; at + win < audio.frames(); at += win / 4) {
        double e = 0;
        for (std::size_t i = 0; i < win; ++i) e += double(audio.samples[at + i]) * audio.samples[at + i];
        if (e > bestEnergy) bestEnergy = e, best = at;
    }
    const auto minLag = static_cast<std::size_t>(audio.rate / 600);
    const auto maxLag = std::min(win, static_cast<std::size_t>(audio.rate / 70));
    const float* x = audio.samples.data() + best;
    const std::size_t n = std::min(win, audio.frames() - best - maxLag);
    std::vector<double> r(maxLag + 1, 0.0);
    double r0 = 0;
    for (std::size_t i = 0; i < n; ++i) r0 += double(x[i]) * x[i];
    if (r0 <= 0) return 0.0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double s = 0;
        for (std::size_t i = 0; i < n; ++i) s += double(x[i]) * x[i + lag];
        r[lag] = s / r0;
    }
    // The first lag whose correlation comes close to the best one: avoids octave errors.
    double peakR = 0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) peakR = std::max(peakR, r[lag]);
    if (peakR < 0.3) return 0.0;
    for (std::size_t lag = minLag + 1; lag < maxLag; ++lag) {
        if (r[lag] >= 0.85 * peakR && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            // parabolic interpolation of the peak
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            const double denom = a - 2 * b + c;
            const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0.0;
            return audio.rate / (static_cast<double>(lag) + shift);
        }
    }
    return 0.0;
}

Audio sing(const std::string& syllable, double hz, const Voice& voice) {
    Voice flat = voice;
    flat.range = 0;  // one pitch, so a single retuning puts the whole syllable on the note
    // Start near the note (this voice goes from about 130 Hz at pitch 20 to 245 Hz at
    // 80), so the retuning is small and the voice keeps its own colour.
    flat.pitch = std::clamp(static_cast<int>(std::lround(20 + std::log(hz / 132.0) / 0.01036)), 0, 99);
    Audio said = speak(syllable, flat);
    const double f0 = estimatePitch(said);
    if (f0 <= 0) return said;
    return changeSpeed(said, hz / f0);
}

std::string phonemes(const std::string& text, const Voice& voice) {
    std::lock_guard lock(espeakMutex);
    ensureInitialised();
    applyVoice(voice);
    std::string out;
    const void* ptr = text.c_str();
    while (ptr != nullptr) {
        const char* ph = espeak_TextToPhonemes(&ptr, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (ph == nullptr) break;
        if (!out.empty()) out += ' ';
        out += ph;
    }
    return out;
}

} // namespace assetgen
