#include "sound/Speech.hpp"

#include "sound/Dsp.hpp"
#include "sound/Piper.hpp"
#include "sound/Stretch.hpp"

#include <espeak-ng/speak_lib.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace assetgen {

namespace {

// espeak-ng keeps state from one utterance to the next (the voice's flutter and the
// wave generator's phases run on), so the same words would come out a little different
// depending on what was said before, that is on the order of the jobs. Every utterance
// is therefore made by a fresh process: this program started again with the request in
// its environment, which speaks, writes the samples to its standard output and exits
// before main(). No shell is involved; the text travels as an environment value.
constexpr const char* kWorkerEnv = "ASSETGEN_SPEECH_WORKER";
constexpr const char* kTextEnv = "ASSETGEN_SPEECH_TEXT";
constexpr const char* kVoiceEnv = "ASSETGEN_SPEECH_VOICE";

std::vector<short> collected;  // only in the worker

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav != nullptr && count > 0) collected.insert(collected.end(), wav, wav + count);
    return 0;  // go on
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The worker's side: "wave" writes the int32 sample rate and the int16 samples,
// "phonemes" the IPA text. Exit code 0 on success.
int runWorker(const std::string& mode, const std::string& text, const std::string& voiceSpec) {
    std::istringstream in(voiceSpec);
    std::string name;
    int rate = 0, pitch = 0, range = 0, gap = 0;
    if (!(in >> name >> rate >> pitch >> range >> gap)) return 2;
    const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) return 3;
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) return 4;
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, range, 0);
    espeak_SetParameter(espeakWORDGAP, gap, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
    if (mode == "phonemes") {
        std::string out;
        const void* ptr = text.c_str();
        while (ptr != nullptr) {
            const char* ph = espeak_TextToPhonemes(&ptr, espeakCHARS_UTF8, espeakPHONEMES_IPA);
            if (ph == nullptr) break;
            if (!out.empty()) out += ' ';
            out += ph;
        }
        return writeAll(STDOUT_FILENO, out.data(), out.size()) ? 0 : 5;
    }
    espeak_SetSynthCallback(collect);
    std::srand(1);  // its noise sources draw from the C library's generator
    const unsigned flags = espeakCHARS_UTF8 | (text.rfind('<', 0) == 0 ? espeakSSML : 0u);
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr) != EE_OK) return 6;
    espeak_Synchronize();
    const std::int32_t r = sampleRate;
    if (!writeAll(STDOUT_FILENO, &r, sizeof r)) return 5;
    return writeAll(STDOUT_FILENO, collected.data(), collected.size() * sizeof(short)) ? 0 : 5;
}

// Runs before main() in every start of the program; only a worker acts.
const bool workerChecked = [] {
    const char* mode = std::getenv(kWorkerEnv);
    if (mode == nullptr) return false;
    const char* text = std::getenv(kTextEnv);
    const char* voice = std::getenv(kVoiceEnv);
    // A worker that hangs inside the synthesiser must not hang the build: the alarm ends
    // it, and the generator reports the word it could not say.
    ::alarm(60);
    std::_Exit(text != nullptr && voice != nullptr ? runWorker(mode, text, voice) : 2);
}();

std::string selfPath() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) throw std::runtime_error("speech: cannot find the generator's own program");
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// Starts a worker and returns everything it wrote.
std::string runWorkerProcess(const char* mode, const std::string& text, const Voice& v) {
    if (v.name.find_first_of(" \t\n") != std::string::npos) throw std::invalid_argument("speech: bad voice name");
    static const std::string exe = selfPath();
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ASSETGEN_SPEECH_", 0) != 0) env.push_back(entry);
    }
    env.push_back(std::string(kWorkerEnv) + "=" + mode);
    env.push_back(std::string(kTextEnv) + "=" + text);
    env.push_back(std::string(kVoiceEnv) + "=" + v.name + " " + std::to_string(v.rate) + " " +
                  std::to_string(v.pitch) + " " + std::to_string(v.range) + " " + std::to_string(v.wordGap));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("speech: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw std::runtime_error("speech: could not start a worker");
    }
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng could not say \"" + text + "\" (is espeak-ng-data installed? voice " + v.name + ")");
    return out;
}

thread_local std::vector<std::string>* spokenLog = nullptr;

void record(const std::string& text) {
    if (spokenLog != nullptr) spokenLog->push_back(plainText(text));
}

// A stretch of a line said in one go: its text, its pitch change (percent) and the pause
// before it.
struct Segment {
    std::string text;
    double pitchPercent = 0;
    double pauseBefore = 0;
};

// The markup the lines use, for the neural voice: <speak>, <break time="Nms"/> and
// <prosody pitch="+N%">…</prosody>; other tags are dropped.
std::vector<Segment> segments(const std::string& text) {
    if (text.rfind('<', 0) != 0) return {{text, 0, 0}};
    std::vector<Segment> out;
    Segment cur;
    double pitch = 0;
    static const std::regex tag(R"(<(/?)([a-z]+)([^>]*)>)");
    static const std::regex timeAttr(R"(time\s*=\s*"([0-9.]+)ms")");
    static const std::regex pitchAttr(R"(pitch\s*=\s*"([+-]?[0-9.]+)%")");
    auto flush = [&] {
        if (cur.text.find_first_not_of(" \t\n") != std::string::npos) {
            out.push_back(cur);
            cur = Segment{"", pitch, 0};
        } else {
            cur.text.clear();  // nothing said yet: a pause before it adds up
            cur.pitchPercent = pitch;
        }
    };
    std::size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
        cur.text += text.substr(at, static_cast<std::size_t>(it->position()) - at);
        at = static_cast<std::size_t>(it->position() + it->length());
        const std::string name = (*it)[2], attrs = (*it)[3];
        std::smatch m;
        if (name == "break") {
            const double pause = std::regex_search(attrs, m, timeAttr) ? std::stod(m[1]) / 1000.0 : 0.3;
            flush();
            cur.pauseBefore += pause;
        } else if (name == "prosody") {
            flush();
            pitch = (*it)[1] == "/" ? 0.0 : (std::regex_search(attrs, m, pitchAttr) ? std::stod(m[1]) : 0.0);
            cur.pitchPercent = pitch;
        }
    }
    cur.text += text.substr(at);
    flush();
    return out;
}

// The neural voice's delivery of a voice (see Voice).
piper::Delivery delivery(const Voice& v) {
    piper::Delivery d;
    d.lengthScale = std::clamp(v.lengthScale * 125.0 / std::max(60, v.rate), 0.5, 2.5);
    d.noiseScale = v.noiseScale;
    d.noiseW = v.noiseW;
    d.speaker = v.speaker;
    return d;
}

double semitonesOf(const Voice& v) { return v.semitones + 0.12 * (v.pitch - 62); }

// Ends kept and faded, so words start and end gently.
void finishUtterance(Audio& audio, const std::string& text) {
    trimSilence(audio, 0.02, 0.06);
    fadeIn(audio, 0.02);
    fadeOut(audio, 0.05);
    if (audio.frames() == 0) throw std::runtime_error("the voice said nothing for \"" + text + "\"");
}

// The line said by the neural voice, its stretches joined with their pauses; nothing when
// the engine could not say a stretch.
std::optional<Audio> neuralSpeak(const std::string& text, const Voice& voice) {
    if (!piper::available()) return std::nullopt;
    const piper::Delivery d = delivery(voice);
    Audio line;
    bool first = true;
    for (const Segment& seg : segments(text)) {
        std::optional<Audio> said = piper::say(seg.text, d);
        if (!said || said->frames() == 0) return std::nullopt;
        const int rate = said->rate;
        Audio part = resample(said->samples, rate, kSampleRate);
        trimSilence(part, 0.01, first ? 0.06 : 0.02);
        const double shift = semitonesOf(voice) + 12.0 * std::log2(1.0 + seg.pitchPercent / 100.0);
        part = shiftPitch(part, shift, !voice.shiftFormants);
        if (first) line = std::move(part);
        else mixInto(line, part, line.seconds() + seg.pauseBefore);
        first = false;
    }
    if (first) return std::nullopt;
    return line;
}

} // namespace

SpokenScope::SpokenScope(std::vector<std::string>& into) : previous_(spokenLog) { spokenLog = &into; }
SpokenScope::~SpokenScope() { spokenLog = previous_; }

std::string plainText(const std::string& text) {
    static const std::regex tag("<[^>]*>");
    std::string out = std::regex_replace(text, tag, " ");
    std::string squeezed;
    for (char c : out) {
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
        squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

Voice friendlyVoice() { return {}; }

Voice brightVoice() {
    Voice v;
    v.rate = 140;
    v.pitch = 70;
    v.range = 95;
    v.lengthScale = 1.1;
    v.noiseScale = 0.8;
    v.noiseW = 0.9;
    return v;
}

Voice childVoice() {
    Voice v;
    v.name = "en-us+f5";
    v.rate = 150;
    v.pitch = 85;
    v.range = 95;
    v.lengthScale = 1.0;
    v.noiseScale = 0.8;
    v.noiseW = 0.9;
    v.semitones = 2.5;  // with the pitch above: about five semitones over the narrator
    v.shiftFormants = true;
    return v;
}

Audio speak(const std::string& text, const Voice& voice) {
    record(text);
    if (std::optional<Audio> neural = neuralSpeak(text, voice)) {
        finishUtterance(*neural, text);
        return *std::move(neural);
    }
    const std::string bytes = runWorkerProcess("wave", text, voice);
    std::int32_t rate = 0;
    if (bytes.size() < sizeof rate) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    std::memcpy(&rate, bytes.data(), sizeof rate);
    const std::size_t count = (bytes.size() - sizeof rate) / sizeof(short);
    if (count == 0 || rate <= 0) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        short v = 0;
        std::memcpy(&v, bytes.data() + sizeof rate + i * sizeof(short), sizeof v);
        samples[i] = static_cast<float>(v) / 32768.0f;
    }
    Audio audio = resample(samples, rate, kSampleRate);
    finishUtterance(audio, text);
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
    if (piper::available()) {
        std::vector<std::string> quiet;  // the syllable is recorded once, as sung
        std::optional<Audio> said;
        {
            SpokenScope scope(quiet);
            Voice plain = voice;
            plain.semitones = 0, plain.pitch = 62;  // the note sets the pitch
            said = neuralSpeak(syllable, plain);
        }
        if (said) {
            record(syllable);
            trimSilence(*said, 0.02, 0.005);
            fadeIn(*said, 0.005);
            fadeOut(*said, 0.03);
            const double f0 = estimatePitch(*said);
            if (f0 <= 0) return *std::move(said);
            return shiftPitch(*said, 12.0 * std::log2(hz / f0), true);
        }
    }
    Voice flat = voice;
    flat.range = 0;  // one pitch, so a single retuning puts the whole syllable on the note
    // Start near the note (this voice goes from about 130 Hz at pitch 20 to 245 Hz at
    // 80), so the retuning is small and the voice keeps its own colour.
    flat.pitch = std::clamp(static_cast<int>(std::lround(20 + std::log(hz / 132.0) / 0.01036)), 0, 99);
    Audio said = speak(syllable, flat);
    // On the beat: the syllable starts right at its first sound.
    trimSilence(said, 0.02, 0.005);
    fadeIn(said, 0.005);
    const double f0 = estimatePitch(said);
    if (f0 <= 0) return said;
    return changeSpeed(said, hz / f0);
}

std::string phonemes(const std::string& text, const Voice& voice) {
    return runWorkerProcess("phonemes", text, voice);
}

} // namespace assetgen
