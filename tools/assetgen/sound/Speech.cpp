#include "sound/Speech.hpp"

#include "sound/Dsp.hpp"

#include <espeak-ng/speak_lib.h>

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
