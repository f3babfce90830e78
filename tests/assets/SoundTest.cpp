// The generated sounds: every path the games play is there as a clean MP3 (no tags, an
// info frame for gapless playback, mono 80 kbps effects and speech, stereo 128 kbps
// music), the songs last as long as their boards' schedules allow, the background tracks
// loop without a click, every sound lies in its kind's loudness window, and the generator
// gives the same bytes when it runs again.

#include "AssetSupport.hpp"

#include "app/SplashScene.hpp"
#include "engine/Resources.hpp"
#include "games/assets/Shared.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "games/assets/NumberScene.hpp"
#include "games/assets/FindDifference.hpp"
#include "games/assets/AnimalSounds.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <ebur128.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<std::string> locate(const std::string& gamePath) {
    engine::Resources::instance().setAssetRoot(kRoot);
    engine::Resources::instance().setSearchPaths({"res"});
    return engine::Resources::instance().find(gamePath);
}

// The first frame header of an MPEG-1 Layer III stream.
struct FrameHeader {
    bool valid = false;
    int kbps = 0;
    int rate = 0;
    bool mono = false;
};

FrameHeader firstFrame(const std::string& bytes) {
    FrameHeader h;
    if (bytes.size() < 4) return h;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // 11 sync bits, MPEG-1 (11), layer III (01)
    if (b(0) != 0xFF || (b(1) & 0xFE) != 0xFA) return h;
    static const int kbpsTable[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rateTable[4] = {44100, 48000, 32000, 0};
    h.kbps = kbpsTable[b(2) >> 4];
    h.rate = rateTable[(b(2) >> 2) & 3];
    h.mono = (b(3) >> 6) == 3;
    h.valid = h.kbps > 0 && h.rate > 0;
    return h;
}

bool isMusic(const std::string& path) {
    return path.find("BGMusic") != std::string::npos || path.find("AlphabetSong") != std::string::npos ||
           path.find("CountingTrim") != std::string::npos;
}

// Decoded to 44.1 kHz stereo floats by the mixer the games use.
struct Decoded {
    std::vector<float> left, right;
    [[nodiscard]] double seconds() const { return static_cast<double>(left.size()) / 44100.0; }
};

class Sounds : public ::testing::Test {
protected:
    // The mixer is opened once for the suite. A failure to open it fails every test (in
    // SetUp): a failed suite set-up alone would be reported as skipped tests.
    static void SetUpTestSuite() {
        openError().clear();
        if (SDL_Init(SDL_INIT_AUDIO) != 0) {
            openError() = std::string("SDL audio: ") + SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) openError() = std::string("mixer: ") + Mix_GetError();
    }
    void SetUp() override { ASSERT_TRUE(openError().empty()) << openError(); }
    static std::string& openError() {
        static std::string error;
        return error;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Decoded decode(const std::string& gamePath) {
        auto full = locate(gamePath);
        if (!full) {
            ADD_FAILURE() << gamePath << " is not generated";
            return {};
        }
        return decodeFile(*full);
    }
    static Decoded decodeFile(const std::string& file) {
        Decoded d;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) {
            ADD_FAILURE() << file << " does not decode: " << Mix_GetError();
            return d;
        }
        const auto* f = reinterpret_cast<const float*>(chunk->abuf);
        const std::size_t frames = chunk->alen / (2 * sizeof(float));
        d.left.resize(frames);
        d.right.resize(frames);
        for (std::size_t i = 0; i < frames; ++i) d.left[i] = f[2 * i], d.right[i] = f[2 * i + 1];
        Mix_FreeChunk(chunk);
        return d;
    }
};

// Loudness as a meter reads it (ITU-R BS.1770 by libebur128). A mono file (its two decoded
// channels the same) is measured as the one channel it is; a sound shorter than one
// 400 ms block is measured over one block, silence after it.
struct Loudness {
    double integrated = -120, maxMomentary = -120, truePeak = -120;
};

Loudness loudness(const Decoded& d) {
    const bool stereo = d.left != d.right;
    const unsigned channels = stereo ? 2 : 1;
    std::vector<float> frames;
    for (std::size_t i = 0; i < d.left.size(); ++i) {
        frames.push_back(d.left[i]);
        if (stereo) frames.push_back(d.right[i]);
    }
    const std::size_t block = 17640, step = 4410;
    if (frames.size() / channels < block) frames.resize(block * channels, 0.0f);
    const std::size_t n = frames.size() / channels;
    ebur128_state* st = ebur128_init(channels, 44100, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    Loudness l;
    for (std::size_t at = 0; at < n; at += step) {
        const std::size_t count = std::min(step, n - at);
        ebur128_add_frames_float(st, frames.data() + at * channels, count);
        double m = 0;
        if (at + count >= block && ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS && std::isfinite(m))
            l.maxMomentary = std::max(l.maxMomentary, m);
    }
    double integrated = 0;
    if (ebur128_loudness_global(st, &integrated) == EBUR128_SUCCESS && std::isfinite(integrated)) l.integrated = integrated;
    double peak = 0;
    for (unsigned c = 0; c < channels; ++c) {
        double p = 0;
        if (ebur128_true_peak(st, c, &p) == EBUR128_SUCCESS) peak = std::max(peak, p);
    }
    l.truePeak = peak > 0 ? 20 * std::log10(peak) : -120;
    ebur128_destroy(&st);
    return l;
}

// A spoken file as every spoken file must be: it starts at once, and lies in the speech
// loudness window under the true-peak ceiling.
void expectCleanSpeech(const Decoded& d) {
    ASSERT_GT(d.left.size(), 0u);
    std::size_t first = 0;
    while (first < d.left.size() && std::fabs(d.left[first]) <= 0.01f) ++first;
    EXPECT_LE(1000.0 * double(first) / 44100.0, 5.0) << "ms of silence before the words";
    const Loudness l = loudness(d);
    EXPECT_NEAR(l.integrated, -16.0, 1.0);
    EXPECT_LE(l.maxMomentary, -9.0);
    EXPECT_LE(l.truePeak, -1.0);
}

std::size_t filesIn(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return 0;
    std::size_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) ++n;
    return n;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The paths the games play beside the splash's preload list.
const std::vector<std::string>& otherGamePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {
            assets::letters::kSong,      assets::numbers::kSong,
            assets::shared::kDing,        assets::shared::kSqueakyShoe,
            "res/sounds/Firecracker/firecracker.mp3", assets::animals::kTurtle,
            "res/sounds/Transport/Plane1.mp3",        "res/sounds/bird.mp3",
            assets::finddifference::kHappy[2], assets::finddifference::kHappy[7],
        };
        for (int i = 1; i <= 5; ++i) {
            p.push_back("res/sounds/BGMusic/BGMusic" + std::to_string(i) + ".mp3");
            p.push_back("sounds/FunnySounds/random" + std::to_string(i) + ".mp3");
        }
        for (int i = 2; i <= 4; ++i) p.push_back("res/sounds/Firecracker/FireworksVar" + std::to_string(i) + ".mp3");
        for (int i = 1; i <= 6; ++i) p.push_back("res/sounds/paint/funny_noises/funny-" + std::to_string(i) + ".mp3");
        for (int i = 1; i <= 2; ++i) {
            p.push_back("res/sounds/paint/switchcolor" + std::to_string(i) + ".mp3");
            p.push_back("res/sounds/paint/trashcan" + std::to_string(i) + ".mp3");
        }
        for (const char* s : {"Gogogo", "iloveyou", "laughing", "Wahoo", "Yay"})
            p.push_back(std::string("res/sounds/BoatSound/") + s + ".mp3");
        p.push_back("res/sounds/MemoryMatch/flipCard.mp3");
        p.push_back("res/sounds/MemoryMatch/magic.mp3");
        for (const char* animal : {assets::finddifference::kVoices[0], assets::finddifference::kVoices[1], assets::finddifference::kVoices[3], assets::finddifference::kVoices[4], assets::finddifference::kVoices[5], assets::finddifference::kVoices[6]})
            p.push_back(std::string("res/sounds/FindDifference/") + animal + "good.mp3");
        for (const char* animal : {assets::finddifference::kVoices[0], assets::finddifference::kVoices[1], assets::finddifference::kVoices[2], assets::finddifference::kVoices[3], assets::finddifference::kVoices[4], assets::finddifference::kVoices[5], assets::finddifference::kVoices[6], assets::finddifference::kVoices[7]})
            p.push_back(std::string("res/sounds/FindDifference/") + animal + "bad.mp3");
        for (const char* praise : {"amazing", "congratulations", "yourthebest", "niceone"})
            p.push_back(std::string("res/sounds/FindDifference/") + praise + ".mp3");
        // the vehicles' 26 (Plane1 is listed above)
        for (const char* s : {"Ambulance", "Car", "Sailboat", "Plane", "Police", "Truck", "Tugboat", "Train"})
            for (int i = s == std::string("Plane") ? 2 : 1; i <= 3; ++i)
                p.push_back(std::string("res/sounds/Transport/") + s + std::to_string(i) + ".mp3");
        for (int i = 1; i <= 2; ++i) p.push_back("res/sounds/Transport/Helicopter" + std::to_string(i) + ".mp3");
        for (const char* s : {"Wheel", "Ding", "rattle", "kid-hithere", "butterfly", "rockinghorse", "B-ball", "saxophone", "drum"})
            p.push_back(std::string("sounds/Wheels/") + s + ".mp3");
        p.push_back("sounds/Animal/tweetybird.mp3");
        for (const char* s : {"1truck", "2truck", "3truck", "sticker", "flag", "tire"})
            p.push_back(std::string("res/sounds/Update/BuildYourTruck/Sec1_") + s + ".mp3");
        for (const char* s : {"lion", assets::finddifference::kVoices[0], "bigboat", "jet", "duckTrim", "apple", assets::finddifference::kVoices[2], "Fish"})
            p.push_back(std::string("sounds/Update/Puzzle/") + s + ".mp3");
        for (const char* s : {assets::finddifference::kVoices[2], assets::finddifference::kVoices[7], assets::finddifference::kVoices[3], assets::finddifference::kVoices[4], assets::finddifference::kVoices[6], assets::finddifference::kVoices[0], assets::finddifference::kVoices[5]})
            p.push_back(std::string("res/sounds/CommonAnimalSound/") + s + ".mp3");
        // peekaboo, the gift box, the construction site, the rabbit
        for (const char* who : {assets::finddifference::kVoices[1], "joker", "bear", assets::finddifference::kVoices[6], "tiger", "kitty"})
            for (const char* pose : {"A%speek", "B%saboo"}) {
                char name[48];
                std::snprintf(name, sizeof name, pose, who);
                p.push_back(std::string("res/sounds/Update/PeekABooNew/Sec3_") + name + ".mp3");
            }
        for (const char* s : {"Sec4_closedbox", "Sec4_jokeroutofbox", "Sec4_rabbitoutofbox", "helicopter", assets::finddifference::kVoices[3],
                              "emotions_happyVO"})
            p.push_back(std::string("res/sounds/Update/OpenGiftBox/") + s + ".mp3");
        for (const char* s : {"Sec2_bigdrill", "Sec2_crane", "Sec2_digging", "paintbrush1", "Sec2_smalldrill", "Sec2_stop",
                              "truck", "Sec2_cart", "Sec2_board"})
            p.push_back(std::string("res/sounds/Update/Construction/") + s + ".mp3");
        for (const char* s : {"carrots", "lettuce", "corn", "acorns", "nuts", "leaves", "rabbiteatscarrots",
                              "rabbiteatinglettuce", "rabbiteatingcorn", "rabbiteatsacorns", "rabbiteatsnuts",
                              "rabbiteatsleaves", "cuterabbit1", "cuterabbit2", "cuterabbittickled"})
            p.push_back(std::string("res/sounds/RabbitEating/") + s + ".mp3");
        return p;
    }();
    return paths;
}

// Runs a program without a shell; its exit code.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(Sounds, EveryPathTheGamesPlayIsACleanMp3OfItsKind) {
    std::vector<std::string> paths = SplashScene::preloadSoundList();
    ASSERT_EQ(paths.size(), 104u);
    paths.insert(paths.end(), otherGamePaths().begin(), otherGamePaths().end());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto full = locate(path);
        ASSERT_TRUE(full.has_value()) << "not generated";
        const std::string bytes = readAll(*full);
        EXPECT_NE(bytes.rfind("ID3", 0), 0u) << "carries a tag";
        const FrameHeader h = firstFrame(bytes);
        ASSERT_TRUE(h.valid) << "does not start with an MPEG-1 layer III frame";
        EXPECT_EQ(h.rate, 44100);
        EXPECT_EQ(h.kbps, isMusic(path) ? 128 : 80);
        EXPECT_EQ(h.mono, !isMusic(path));
        // the info frame that gives decoders the encoder's delay and padding
        EXPECT_TRUE(bytes.find("Info", 4) < 200 || bytes.find("Xing", 4) < 200) << "no info frame";
    }
}

TEST_F(Sounds, SongsFitTheirBoardsSchedules) {
    // The song plays from the song tap; its last step is shown at first + step·(n−1),
    // and the board starts a background track `tail` seconds after the end-of-song step.
    struct Case {
        const char* path;
        double first, step;
        int steps;
        double tail;
    };
    const Case cases[] = {
        {assets::letters::kSong, 0.1, 0.55, 26, 12.0},
        {assets::numbers::kSong, 0.1, 1.9, 10, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Decoded d = decode(c.path);
        const double lastStep = c.first + c.step * (c.steps - 1);
        const double boardReturn = c.first + c.step * c.steps + c.tail;
        EXPECT_GT(d.seconds(), lastStep + 0.5) << "the last step is not sung to its end";
        EXPECT_LE(d.seconds(), boardReturn) << "still playing when the board starts its music";
        // Something is heard at every step: the 100 ms after each step are not silent.
        for (int k = 0; k < c.steps; ++k) {
            const auto at = static_cast<std::size_t>((c.first + c.step * k) * 44100);
            double sum = 0;
            for (std::size_t i = at; i < at + 4410 && i < d.left.size(); ++i) sum += d.left[i] * d.left[i];
            EXPECT_GT(10 * std::log10(sum / 4410 + 1e-12), -40.0) << "silent at step " << k;
        }
    }
}

TEST_F(Sounds, BackgroundTracksLoopWithoutAClick) {
    for (int n = 1; n <= 5; ++n) {
        const std::string path = "res/sounds/BGMusic/BGMusic" + std::to_string(n) + ".mp3";
        SCOPED_TRACE(path);
        const Decoded d = decode(path);
        EXPECT_GE(d.seconds(), 30.0);
        EXPECT_LE(d.seconds(), 60.0);
        ASSERT_GT(d.left.size(), 44100u);
        // The jump from the last sample to the first must look like any other step near
        // the seam, not stand out from it.
        for (const auto* ch : {&d.left, &d.right}) {
            const std::vector<float>& s = *ch;
            const std::size_t n2 = s.size(), window = 441;  // 10 ms each side
            double largest = 0;
            for (std::size_t i = 1; i < window; ++i) {
                largest = std::max(largest, static_cast<double>(std::fabs(s[i] - s[i - 1])));
                largest = std::max(largest, static_cast<double>(std::fabs(s[n2 - i] - s[n2 - i - 1])));
            }
            EXPECT_LE(std::fabs(s.front() - s.back()), 1.5 * largest + 1e-3);
            // and the music plays on through the seam: no fade or silence at either side
            double before = 0, after = 0;
            for (std::size_t i = 0; i < 2205; ++i) before += s[n2 - 1 - i] * s[n2 - 1 - i], after += s[i] * s[i];
            EXPECT_GT(10 * std::log10(before / 2205 + 1e-12), -45.0);
            EXPECT_GT(10 * std::log10(after / 2205 + 1e-12), -45.0);
        }
    }
}

// Every sound the generator registers, whatever set made it, lies in its kind's loudness
// window as the game's decoder plays it (ITU-R BS.1770 loudness and true peak, measured by
// libebur128): words the loudest and clearest, the effects under them, music under the
// effects, the celebrations (fireworks fired several at a time) softest; nothing has a
// stretch that startles, and no true peak passes -1 dBTP.
TEST_F(Sounds, EveryFileLiesInItsKindsLoudnessWindow) {
    struct Window {
        double target, maxMomentary;
    };
    const std::map<std::string, Window> windows = {
        {"speech", {-16, -9}}, {"effect", {-19, -12}}, {"music", {-19, -12}}, {"celebration", {-23, -16}}};
    constexpr double kTolerance = 1.0, kTruePeakCeiling = -1.0;
    // speech is the clearest thing, celebrations the softest
    EXPECT_GT(windows.at("speech").target - kTolerance, windows.at("effect").target + kTolerance);
    EXPECT_GT(windows.at("speech").target - kTolerance, windows.at("music").target + kTolerance);
    EXPECT_LT(windows.at("celebration").target + kTolerance, windows.at("effect").target - kTolerance);

    std::map<std::string, int> counted;
    for (const auto& item : assets::listed()) {
        if (item.kind == "picture" || item.kind == "file" || item.kind == "copy") continue;
        SCOPED_TRACE(item.path + " (" + item.kind + ")");
        ASSERT_TRUE(windows.count(item.kind)) << "a kind without a loudness window";
        const Decoded d = decode(item.path);
        ASSERT_GT(d.left.size(), 0u);
        const Loudness l = loudness(d);
        const Window& w = windows.at(item.kind);
        EXPECT_NEAR(l.integrated, w.target, kTolerance);
        EXPECT_LE(l.maxMomentary, w.maxMomentary);
        EXPECT_LE(l.truePeak, kTruePeakCeiling);
        EXPECT_LT(d.seconds(), 60.0);
        ++counted[item.kind];
    }
    EXPECT_GE(counted["speech"], 80);
    EXPECT_GE(counted["effect"], 30);
    EXPECT_GE(counted["music"], 7);
    EXPECT_GE(counted["celebration"], 4);
}

// The measure itself: a 1 kHz sine at -20 dBFS reads -20 LUFS within a little (the
// K-weighting lifts 1 kHz by a fraction of a dB), a short blip counts as one measuring
// block, and a sine whose samples never reach its peak still shows its true peak.
TEST(Loudness, TheMeasureReadsKnownSignals) {
    auto sine = [](double hz, double seconds, double amplitude, double phase) {
        Decoded d;
        const auto n = static_cast<std::size_t>(seconds * 44100);
        for (std::size_t i = 0; i < n; ++i) {
            const float v = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100 + phase));
            d.left.push_back(v), d.right.push_back(v);
        }
        return d;
    };
    const double a = std::pow(10.0, -20.0 / 20) * std::sqrt(2.0);  // -20 dBFS RMS
    const Loudness steady = loudness(sine(1000, 3.0, a, 0));
    EXPECT_NEAR(steady.integrated, -20, 0.5);  // one channel: a -20 dBFS tone reads -20 LUFS
    EXPECT_NEAR(steady.maxMomentary, steady.integrated, 0.3);
    const Loudness blip = loudness(sine(1000, 0.1, a, 0));
    EXPECT_NEAR(blip.integrated, steady.integrated - 6.0, 0.5);  // 0.1 s of a 0.4 s block
    // 11025 Hz sampled at its quarter phase: every sample at 0.707 of the peak
    const Loudness between = loudness(sine(11025, 1.0, 0.5, M_PI / 4));
    EXPECT_NEAR(between.truePeak, 20 * std::log10(0.5), 0.6);
}

// Every sound but music starts at once as the mixer decodes it: its first audible sample
// (above -40 dBFS) within 5 ms of the start, the encoder's delay skipped by the decoder
// and the generator's leading silence gone. Music keeps its start, timed to its beats.
TEST_F(Sounds, EverySoundButMusicIsHeardWithinFiveMilliseconds) {
    std::vector<std::string> late;
    std::size_t checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot)) {
        if (!e.is_regular_file() || e.path().extension() != ".mp3") continue;
        const std::string path = fs::relative(e.path(), kRoot).string();
        if (isMusic(path)) continue;
        const Decoded d = decode(path);
        std::size_t first = 0;
        while (first < d.left.size() && std::fabs(d.left[first]) <= 0.01f && std::fabs(d.right[first]) <= 0.01f) ++first;
        ++checked;
        const double ms = 1000.0 * double(first) / 44100.0;
        if (ms > 5.0) late.push_back(path + " at " + std::to_string(ms) + " ms");
    }
    EXPECT_GE(checked, 100u);
    EXPECT_TRUE(late.empty()) << ::testing::PrintToString(late);
}

TEST_F(Sounds, GeneratorGivesTheSameBytesAgain) {
    // A second run in another order and on other threads: an effect, words, a sung song
    // and a track must come out byte for byte as the build made them.
    const fs::path out = fs::temp_directory_path() / ("plumbrook-sound-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::vector<std::string> only = {"BalloonPop/pop2.mp3", "Alphabets/Q-queen.mp3", "Numbers/Sevencows2.mp3",
                                           "AnimalSound/goat2.mp3", "CountingTrim.mp3", "BGMusic4.mp3"};
    std::vector<std::string> args = {PLUMBROOK_ASSETGEN, "--out", out.string(), "-j", "3"};
    for (const auto& o : only) args.insert(args.end(), {"--only", o});
    ASSERT_EQ(run(args), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const auto rel = fs::relative(e.path(), out);
        SCOPED_TRACE(rel.string());
        EXPECT_EQ(readAll(e.path()), readAll(fs::path(kRoot) / rel));
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(only.size()));
    fs::remove_all(out);
}

// The neural voice, where the build has it (the build's voice cache): a phrase said anew
// (into an empty utterance cache) is trimmed and within the speech window; a second run
// takes it from the cache, byte for byte, and neither run fetches anything.
TEST_F(Sounds, TheNeuralVoiceSaysAPhraseOnceAndKeepsIt) {
    const fs::path tmp = fs::temp_directory_path() / ("plumbrook-voice-" + std::to_string(getpid()));
    fs::remove_all(tmp);
    const std::vector<std::string> env = {"PLUMBROOK_SPEECH_CACHE=" + (tmp / "speech").string()};
    const std::string file = "res/sounds/Alphabets/B-baker.mp3";
    const auto [rc, out] = assets::runAssetgen({"--out", (tmp / "first").string(), "--only", "Alphabets/B-baker"}, env, true);
    ASSERT_EQ(rc, 0) << out;
    if (out.find("voice: Piper, ") == std::string::npos) {
        fs::remove_all(tmp);
        GTEST_SKIP() << "this build speaks with espeak-ng:\n" << out;
    }
    EXPECT_EQ(out.find("voice: installing"), std::string::npos) << out;
    EXPECT_EQ(out.find("voice: downloading"), std::string::npos) << out;
    const std::size_t said = filesIn(tmp / "speech");
    EXPECT_EQ(said, 2u) << "the letter and its word, each said once";
    expectCleanSpeech(decodeFile((tmp / "first" / file).string()));

    const auto [rc2, out2] = assets::runAssetgen({"--out", (tmp / "again").string(), "--only", "Alphabets/B-baker"}, env, true);
    ASSERT_EQ(rc2, 0) << out2;
    EXPECT_EQ(out2.find("voice: installing"), std::string::npos) << out2;
    EXPECT_EQ(out2.find("voice: downloading"), std::string::npos) << out2;
    EXPECT_EQ(filesIn(tmp / "speech"), said) << "nothing said anew";
    EXPECT_EQ(readAll(tmp / "again" / file), readAll(tmp / "first" / file));
    fs::remove_all(tmp);
}

// Without the engine (here: no Python to make its environment with) the words come from
// espeak-ng: one line says so, however many words are said, and the generator succeeds.
TEST_F(Sounds, WithoutTheEngineEspeakSpeaksAndTheBuildGoesOn) {
    const fs::path tmp = fs::temp_directory_path() / ("plumbrook-novoice-" + std::to_string(getpid()));
    fs::remove_all(tmp);
    const std::vector<std::string> env = {"PLUMBROOK_VOICE_CACHE=" + (tmp / "cache").string(),
                                          "PLUMBROOK_VOICE_PYTHON=" + (tmp / "no-python").string(),
                                          "PLUMBROOK_VOICE=en_US-ljspeech-medium"};
    const auto [rc, out] = assets::runAssetgen(
        {"--out", (tmp / "out").string(), "--only", "Alphabets/B-baker", "--only", "Numbers/Onerabbit1", "-j", "2"}, env, true);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(count(out, "speaking with espeak-ng instead"), 1u) << out;
    EXPECT_EQ(out.find("voice: Piper, "), std::string::npos) << out;
    expectCleanSpeech(decodeFile((tmp / "out" / "res/sounds/Alphabets/B-baker.mp3").string()));
    expectCleanSpeech(decodeFile((tmp / "out" / "res/sounds/Numbers/Onerabbit1.mp3").string()));
    fs::remove_all(tmp);
}
