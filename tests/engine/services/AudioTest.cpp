// The audio engine over its two backends: the recording one of headless runs (ids, the
// event log, effects and music, sound lengths) and SDL2_mixer on the dummy driver
// (a real MP3 decoded and mixed, ids ending, channels reused but ids never).

#include "EventCapture.hpp"
#include "audio/SoundDuration.hpp"
#include "engine/AudioBackend.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Resources.hpp"
#include "engine/SimpleAudio.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/sdl/MixerAudio.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

using engine::AudioEngine;
using engine::RecordingAudio;
using engine::SimpleAudio;
using testing_support::EventCapture;
using testing_support::ScratchDir;
using Op = RecordingAudio::Call::Op;

namespace {

const std::string kDataDir = PLUMBROOK_TEST_DATA;
const std::string kTone = "audio/tone_250ms.mp3";  // 11 frames of 1152 samples at 44.1 kHz
const std::string kToneFull = kDataDir + "/" + kTone;
constexpr double kToneSeconds = 11 * 1152 / 44100.0;

std::vector<nlohmann::json> events(const EventCapture& log, std::string_view ev) {
    std::vector<nlohmann::json> parsed;
    for (const std::string& line : log.lines(ev)) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Resources and the audio engine are process-wide: each test gets the test data as its
// asset root and a fresh recording backend, and puts things back afterwards.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& res = engine::Resources::instance();
        savedRoot_ = res.assetRoot();
        savedPaths_ = res.searchPaths();
        res.setAssetRoot(kDataDir);
        res.setSearchPaths({});
        auto backend = std::make_unique<RecordingAudio>([this] { return now_; });
        recorder_ = backend.get();
        AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override {
        AudioEngine::setBackend(nullptr);
        auto& res = engine::Resources::instance();
        res.setAssetRoot(savedRoot_);
        res.setSearchPaths(savedPaths_);
    }

    double now_ = 0;
    RecordingAudio* recorder_ = nullptr;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(AudioEngineTest, PlayHandsOutFreshIdsAndLogsEachPlay) {
    EventCapture log;
    int a = AudioEngine::play(kTone);
    int b = AudioEngine::play(kTone, true, 0.5f);
    AudioEngine::stop(a);
    int c = AudioEngine::play(kTone);  // a's id is free now, yet not given out again

    EXPECT_EQ(std::set<int>({a, b, c}).size(), 3u);
    EXPECT_GE(std::min({a, b, c}), 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);

    auto plays = events(log, "play");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1]["path"], kTone);  // the path as asked for, not the full one
    EXPECT_EQ(plays[1]["loop"], true);
    EXPECT_DOUBLE_EQ(plays[1]["volume"].get<double>(), 0.5);
    EXPECT_EQ(plays[1]["id"], b);
    EXPECT_EQ(plays[0]["loop"], false);
    EXPECT_DOUBLE_EQ(plays[0]["volume"].get<double>(), 1.0);
    EXPECT_EQ(plays[2]["id"], c);

    const auto& calls = recorder_->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, Op::Play);
    EXPECT_EQ(calls[0].path, kToneFull);  // the backend gets the file found
    EXPECT_EQ(calls[1].id, b);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[2].op, Op::Stop);
    EXPECT_EQ(calls[2].id, a);
}

TEST_F(AudioEngineTest, MissingFilePlaysNothingAndIsReportedOnce) {
    EventCapture log;
    EXPECT_EQ(AudioEngine::play("audio/no_such.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play("audio/no_such.mp3", true), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::preload("audio/no_such.mp3");

    auto missing = events(log, "missing");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]["path"], "audio/no_such.mp3");
    auto plays = events(log, "play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0]["id"], -1);
    EXPECT_EQ(plays[1]["id"], -1);
    EXPECT_EQ(events(log, "preload").size(), 1u);
    EXPECT_TRUE(recorder_->calls().empty());
}

TEST_F(AudioEngineTest, CallsOnUnknownOrFinishedIdsAreLoggedAndChangeNothing) {
    int playing = AudioEngine::play(kTone, true, 0.8f);
    int finished = AudioEngine::play(kTone);
    now_ = 1.0;  // past the tone's end
    ASSERT_FALSE(AudioEngine::isPlaying(finished));

    EventCapture log;
    AudioEngine::stop(12345);
    AudioEngine::stop(AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::stop(finished);
    AudioEngine::setVolume(finished, 0.1f);
    AudioEngine::setVolume(99, 0.2f);

    auto stops = events(log, "stop");
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0]["id"], 12345);
    EXPECT_EQ(stops[1]["id"], -1);
    EXPECT_EQ(stops[2]["id"], finished);
    auto volumes = events(log, "volume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[1]["id"], 99);
    EXPECT_NEAR(volumes[1]["volume"].get<double>(), 0.2, 1e-6);

    EXPECT_TRUE(AudioEngine::isPlaying(playing));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(playing), 0.8f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(finished), 0.0f);
}

TEST_F(AudioEngineTest, StopAndVolumeActOnTheirIdOnly) {
    int a = AudioEngine::play(kTone, true);
    int b = AudioEngine::play(kTone, true);
    EventCapture log;

    AudioEngine::setVolume(a, 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 1.0f);
    // Out-of-range volumes are clamped for the backend; the log keeps what was asked.
    AudioEngine::setVolume(b, 3.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 1.0f);
    AudioEngine::setVolume(b, -1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 0.0f);
    AudioEngine::setVolume(b, std::nanf(""));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 0.0f);
    EXPECT_DOUBLE_EQ(events(log, "volume")[1]["volume"].get<double>(), 3.0);

    AudioEngine::stop(a);
    EXPECT_FALSE(AudioEngine::isPlaying(a));
    EXPECT_TRUE(AudioEngine::isPlaying(b));

    AudioEngine::stopAll();
    EXPECT_FALSE(AudioEngine::isPlaying(b));
    EXPECT_EQ(events(log, "stop_all").size(), 1u);
    EXPECT_EQ(recorder_->calls().back().op, Op::StopAll);
}

TEST_F(AudioEngineTest, SimpleAudioStopsEffectsAndMusicApart) {
    int music = AudioEngine::play(kTone, true, 1.0f, AudioEngine::Kind::Music);
    int effect1 = AudioEngine::play(kTone, true);
    int effect2 = AudioEngine::play(kTone, false);
    EventCapture log;

    SimpleAudio::stopAllEffects();
    EXPECT_TRUE(AudioEngine::isPlaying(music));
    EXPECT_FALSE(AudioEngine::isPlaying(effect1));
    EXPECT_FALSE(AudioEngine::isPlaying(effect2));

    int effect3 = AudioEngine::play(kTone, true);
    SimpleAudio::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isPlaying(music));
    EXPECT_TRUE(AudioEngine::isPlaying(effect3));

    // No music left: stopping it again leaves the effect alone.
    SimpleAudio::stopBackgroundMusic();
    EXPECT_TRUE(AudioEngine::isPlaying(effect3));

    // A later track is music too, and stopAll silences both kinds.
    int music2 = AudioEngine::play(kTone, true, 1.0f, AudioEngine::Kind::Music);
    AudioEngine::stopAll();
    SimpleAudio::stopAllEffects();
    EXPECT_FALSE(AudioEngine::isPlaying(music2));
    EXPECT_FALSE(AudioEngine::isPlaying(effect3));

    EXPECT_EQ(events(log, "stop_effects").size(), 2u);
    EXPECT_EQ(events(log, "stop_music").size(), 2u);
    // The stops by kind are logged as such, not as one "stop" per id.
    EXPECT_TRUE(events(log, "stop").empty());
}

TEST_F(AudioEngineTest, PreloadIsLoggedAndHandedToTheBackend) {
    EventCapture log;
    AudioEngine::preload(kTone);
    SimpleAudio::preloadEffect(kTone);

    auto preloads = events(log, "preload");
    ASSERT_EQ(preloads.size(), 2u);
    EXPECT_EQ(preloads[0]["path"], kTone);
    ASSERT_EQ(recorder_->calls().size(), 2u);
    EXPECT_EQ(recorder_->calls()[1].op, Op::Preload);
    EXPECT_EQ(recorder_->calls()[1].path, kToneFull);
}

TEST_F(AudioEngineTest, RecordedSoundsEndAfterTheirLengthUnlessLooping) {
    now_ = 10.0;
    int once = AudioEngine::play(kTone);
    int looped = AudioEngine::play(kTone, true);
    now_ = 10.0 + kToneSeconds - 0.01;
    EXPECT_TRUE(AudioEngine::isPlaying(once));
    now_ = 10.0 + kToneSeconds + 0.01;
    EXPECT_FALSE(AudioEngine::isPlaying(once));
    EXPECT_TRUE(AudioEngine::isPlaying(looped));
    EXPECT_EQ(AudioEngine::backend().playingIds(), std::vector<int>{looped});
    now_ = 1e6;
    EXPECT_TRUE(AudioEngine::isPlaying(looped));
}

// Without a host's backend the engine plays nothing: ids are still fresh, none plays.
// A backend that refuses to release one path (as the mixer refuses a sound still heard)
// and notes what it was asked to release.
class ReleaseNotingAudio final : public engine::AudioBackend {
public:
    std::vector<std::string> released;
    std::string stillHeard;
    int play(const std::string&, bool, float) override { return next_++; }
    void preload(const std::string&) override {}
    bool release(const std::string& p) override {
        if (p == stillHeard) return false;
        released.push_back(p);
        return true;
    }
    void stop(int) override {}
    void stopAll() override {}
    void setVolume(int, float) override {}
    [[nodiscard]] float volume(int) const override { return 0; }
    [[nodiscard]] bool isPlaying(int) const override { return false; }
    [[nodiscard]] std::vector<int> playingIds() const override { return {}; }

private:
    int next_ = 0;
};

TEST_F(AudioEngineTest, AReplacedSceneReleasesTheSoundsOnlyItAskedFor) {
    ScratchDir dir;
    for (const char* name : {"left.mp3", "heard.mp3"}) writeFile(dir.path / name, readFile(kToneFull));
    engine::Resources::instance().setAssetRoot(dir.path.string());
    auto backend = std::make_unique<ReleaseNotingAudio>();
    ReleaseNotingAudio* noted = backend.get();
    AudioEngine::setBackend(std::move(backend));
    noted->stillHeard = (dir.path / "heard.mp3").string();
    AudioEngine::beginFrame();
    AudioEngine::play("left.mp3");  // the scene being left plays both
    AudioEngine::play("heard.mp3");
    AudioEngine::beginFrame();
    AudioEngine::preload("left.mp3");  // the incoming scene's creation asks for one again
    AudioEngine::sceneReplaced();
    EXPECT_TRUE(noted->released.empty()) << "kept: asked for by the incoming scene, or still heard";
    AudioEngine::beginFrame();
    noted->stillHeard.clear();
    AudioEngine::sceneReplaced();  // the next scene asks for neither
    EXPECT_EQ(noted->released.size(), 2u);
    AudioEngine::beginFrame();
    AudioEngine::sceneReplaced();
    EXPECT_EQ(noted->released.size(), 2u) << "released once";
}

TEST_F(AudioEngineTest, TheEnginesOwnBackendIsSilent) {
    AudioEngine::setBackend(nullptr);
    EXPECT_EQ(dynamic_cast<RecordingAudio*>(&AudioEngine::backend()), nullptr);
    int a = AudioEngine::play(kTone, true);
    int b = AudioEngine::play(kTone, false, 1.0f, AudioEngine::Kind::Music);
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_FALSE(AudioEngine::isPlaying(a));
    EXPECT_FALSE(AudioEngine::isPlaying(b));
    EXPECT_TRUE(AudioEngine::backend().playingIds().empty());
}

TEST(RecordingAudio, WithoutAClockSoundsPlayUntilStopped) {
    RecordingAudio audio;
    int id = audio.play(kToneFull, false, 1.0f);
    EXPECT_TRUE(audio.isPlaying(id));
    EXPECT_EQ(audio.playingIds(), std::vector<int>{id});
    audio.stop(id);
    EXPECT_FALSE(audio.isPlaying(id));
}

TEST(SoundDuration, ReadsTheFrameCountOrEstimatesFromTheBitrate) {
    auto bytes = readFile(kToneFull);
    ASSERT_GT(bytes.size(), 1000u);
    auto fromHeader = engine::audio::mp3DurationSeconds(bytes, bytes.size());
    ASSERT_TRUE(fromHeader);
    EXPECT_NEAR(*fromHeader, kToneSeconds, 1e-9);
    EXPECT_NEAR(engine::audio::soundFileDurationSeconds(kToneFull).value_or(-1), kToneSeconds, 1e-9);

    // Without the Info header the length follows from the size at 64 kbit/s.
    auto plain = bytes;
    for (size_t i = 0; i + 4 <= plain.size(); ++i)
        if (std::equal(plain.begin() + long(i), plain.begin() + long(i) + 4, "Info")) plain[i] = 'X';
    auto estimated = engine::audio::mp3DurationSeconds(plain, plain.size());
    ASSERT_TRUE(estimated);
    EXPECT_NEAR(*estimated, plain.size() * 8 / 64000.0, 1e-9);

    // An ID3v2 tag in front is skipped.
    ScratchDir dir;
    std::vector<std::uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 1, 0};  // 128 bytes of tag
    tagged.resize(10 + 128, 0xFF);  // 0xFF bytes inside the tag must not look like a frame
    tagged.insert(tagged.end(), bytes.begin(), bytes.end());
    writeFile(dir.path / "tagged.mp3", tagged);
    EXPECT_NEAR(engine::audio::soundFileDurationSeconds((dir.path / "tagged.mp3").string()).value_or(-1),
                kToneSeconds, 1e-9);
}

TEST(SoundDuration, NothingForWhatIsNotMp3) {
    using engine::audio::mp3DurationSeconds;
    std::vector<std::uint8_t> empty;
    EXPECT_FALSE(mp3DurationSeconds(empty, 0));
    std::vector<std::uint8_t> text(4096, 'a');
    EXPECT_FALSE(mp3DurationSeconds(text, text.size()));
    // Sync bits with a reserved version, a bad bitrate or a bad rate.
    for (std::uint8_t second : {0xE8, 0xFB}) {
        std::vector<std::uint8_t> bad = {0xFF, second, 0xF0, 0x00};
        EXPECT_FALSE(mp3DurationSeconds(bad, 4000)) << int(second);
    }
    std::vector<std::uint8_t> badRate = {0xFF, 0xFB, 0x5C, 0x00};
    EXPECT_FALSE(mp3DurationSeconds(badRate, 4000));
    EXPECT_FALSE(engine::audio::soundFileDurationSeconds(kDataDir + "/audio/no_such.mp3"));
}

// SDL2_mixer on SDL's dummy driver, which consumes the mix in real time without a sound
// card: sounds are decoded, mixed and finish as on a real device.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Polls until `done` holds, for at most 5 s of wall clock.
    template <class F>
    static bool waitFor(F done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    static bool waitUntilFinished(const engine::MixerAudio& mixer, int id) {
        return waitFor([&] { return !mixer.isPlaying(id); });
    }
};

TEST_F(MixerAudioTest, PlaysAnMp3UntilItEnds) {
    auto mixer = engine::MixerAudio::open();
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->bufferFrames(), 512);
    EXPECT_LE(mixer->bufferLatencyMs(), 30.0);
    EXPECT_FALSE(engine::MixerAudio::open()) << "SDL_mixer is process-wide: one mixer at a time";

    mixer->preload(kToneFull);
    EXPECT_TRUE(mixer->isDecoded(kToneFull));
    auto started = std::chrono::steady_clock::now();
    int id = mixer->play(kToneFull, false, 0.5f);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(mixer->isPlaying(id));
    EXPECT_FLOAT_EQ(mixer->volume(id), 0.5f);
    EXPECT_EQ(mixer->playingIds(), std::vector<int>{id});
    ASSERT_TRUE(waitUntilFinished(*mixer, id));
    // It was really mixed: it did not end before its length had passed.
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.2);
    EXPECT_FLOAT_EQ(mixer->volume(id), 0.0f);
    EXPECT_TRUE(mixer->playingIds().empty());
}

TEST_F(MixerAudioTest, PreloadsDecodeAheadAndAReleasedSoundGoesUnlessHeard) {
    auto mixer = engine::MixerAudio::open();
    ASSERT_TRUE(mixer);
    mixer->preload(kToneFull);  // on the mixer's thread; the play takes it, done or not
    const int id = mixer->play(kToneFull, true, 1.0f);
    ASSERT_GE(id, 0);
    EXPECT_GT(mixer->decodedBytes(), 0u);
    EXPECT_FALSE(mixer->release(kToneFull)) << "a sound still playing stays decoded";
    EXPECT_TRUE(mixer->isPlaying(id));
    mixer->stop(id);
    EXPECT_TRUE(mixer->release(kToneFull));
    EXPECT_EQ(mixer->decodedBytes(), 0u);
    EXPECT_FALSE(mixer->isDecoded(kToneFull));
    mixer->preload(kToneFull);
    EXPECT_TRUE(mixer->release(kToneFull)) << "released before the thread got to it";
    const int again = mixer->play(kToneFull, false, 1.0f);  // decoded anew
    EXPECT_GE(again, 0);
    EXPECT_TRUE(waitUntilFinished(*mixer, again));
}

TEST_F(MixerAudioTest, AFinishedIdDoesNotNameTheNextSoundOnItsChannel) {
    auto mixer = engine::MixerAudio::open({.channels = 1});
    ASSERT_TRUE(mixer);
    int first = mixer->play(kToneFull, false, 1.0f);
    ASSERT_GE(first, 0);
    int channel = mixer->channelOf(first);
    ASSERT_TRUE(waitUntilFinished(*mixer, first));

    int next = mixer->play(kToneFull, true, 0.7f);
    ASSERT_GE(next, 0);
    ASSERT_NE(next, first);
    ASSERT_EQ(mixer->channelOf(next), channel);  // the only channel, reused
    EXPECT_EQ(mixer->channelOf(first), -1);
    EXPECT_FALSE(mixer->isPlaying(first));

    mixer->setVolume(first, 0.1f);
    mixer->stop(first);
    EXPECT_TRUE(mixer->isPlaying(next));
    EXPECT_FLOAT_EQ(mixer->volume(next), 0.7f);
    EXPECT_EQ(mixer->mixingChannels(), 1);

    mixer->stop(next);
    EXPECT_FALSE(mixer->isPlaying(next));
}

TEST_F(MixerAudioTest, GrowsItsChannelsWhenAllAreBusy) {
    auto mixer = engine::MixerAudio::open({.channels = 2});
    ASSERT_TRUE(mixer);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(mixer->play(kToneFull, true, 1.0f));
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 5u);
    for (int id : ids) EXPECT_TRUE(mixer->isPlaying(id)) << id;
    EXPECT_GE(mixer->mixingChannels(), 5);
    EXPECT_EQ(mixer->playingIds(), ids);
    mixer->stopAll();
    EXPECT_TRUE(mixer->playingIds().empty());
}

// Music goes to the stream, decoded as it plays: nothing of it is decoded up front, its id
// answers as any other, it ends by itself; a second track while the first plays is an
// ordinary sound beside it.
TEST_F(MixerAudioTest, MusicIsStreamedNotDecodedWhole) {
    auto mixer = engine::MixerAudio::open();
    ASSERT_TRUE(mixer);
    const int track = mixer->playMusic(kToneFull, false, 0.4f);
    ASSERT_GE(track, 0);
    EXPECT_FALSE(mixer->isDecoded(kToneFull));
    EXPECT_EQ(mixer->streamingId(), track);
    EXPECT_TRUE(mixer->isPlaying(track));
    EXPECT_FLOAT_EQ(mixer->volume(track), 0.4f);
    mixer->setVolume(track, 0.2f);
    EXPECT_FLOAT_EQ(mixer->volume(track), 0.2f);

    const int effect = mixer->play(kToneFull, true, 1.0f);
    const int second = mixer->playMusic(kToneFull, true, 1.0f);
    ASSERT_GE(second, 0);
    EXPECT_EQ(mixer->streamingId(), track) << "the stream keeps its track";
    EXPECT_TRUE(mixer->isPlaying(second));
    EXPECT_EQ(mixer->playingIds(), (std::vector<int>{track, effect, second}));

    ASSERT_TRUE(waitUntilFinished(*mixer, track));
    EXPECT_EQ(mixer->streamingId(), -1);
    EXPECT_FLOAT_EQ(mixer->volume(track), 0.0f);
    EXPECT_EQ(mixer->playingIds(), (std::vector<int>{effect, second}));

    // The stream again, looping until stopped; stopping it leaves the rest alone.
    const int loop = mixer->playMusic(kToneFull, true, 1.0f);
    ASSERT_GE(loop, 0);
    EXPECT_EQ(mixer->streamingId(), loop);
    // Until the mixer has played the track through and a third of it again, however
    // late it runs: by then a track that does not loop has ended.
    const double from = mixer->mixedSeconds();
    ASSERT_TRUE(waitFor([&] { return mixer->mixedSeconds() >= from + kToneSeconds * 4 / 3; }));
    EXPECT_TRUE(mixer->isPlaying(loop)) << "a looping track outlasts its length";
    mixer->stop(loop);
    EXPECT_FALSE(mixer->isPlaying(loop));
    EXPECT_TRUE(mixer->isPlaying(effect));
    mixer->stopAll();
    EXPECT_TRUE(mixer->playingIds().empty());
}

TEST_F(MixerAudioTest, AudioEngineStopsByKindOnTheMixer) {
    AudioEngine::setBackend(engine::MixerAudio::open());
    ASSERT_NE(dynamic_cast<engine::MixerAudio*>(&AudioEngine::backend()), nullptr);
    int music = AudioEngine::play(kToneFull, true, 0.3f, AudioEngine::Kind::Music);
    int effect = AudioEngine::play(kToneFull, true);
    SimpleAudio::stopAllEffects();
    EXPECT_TRUE(AudioEngine::isPlaying(music));
    EXPECT_FALSE(AudioEngine::isPlaying(effect));
    SimpleAudio::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isPlaying(music));
    AudioEngine::setBackend(nullptr);  // closes the device for the next test
}

TEST_F(MixerAudioTest, AFileThatCannotBeDecodedIsReportedOnce) {
    ScratchDir dir;
    auto broken = (dir.path / "broken.mp3").string();
    writeFile(broken, std::vector<std::uint8_t>(3000, 0x5A));
    auto mixer = engine::MixerAudio::open();
    ASSERT_TRUE(mixer);

    EventCapture log;
    EXPECT_EQ(mixer->play(broken, false, 1.0f), -1);
    EXPECT_EQ(mixer->play(broken, true, 1.0f), -1);
    mixer->preload(broken);
    auto lines = log.logs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.mp3"), std::string::npos) << lines[0];
    EXPECT_FALSE(mixer->isDecoded(broken));
    // The mixer still plays what it can.
    EXPECT_GE(mixer->play(kToneFull, false, 1.0f), 0);
}

TEST_F(MixerAudioTest, NoSoundDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EventCapture log;
    auto audio = engine::makeDesktopAudio();
    ASSERT_TRUE(audio);
    EXPECT_EQ(dynamic_cast<engine::MixerAudio*>(audio.get()), nullptr);
    EXPECT_EQ(log.logs().size(), 1u);
    EXPECT_GE(audio->play(kToneFull, false, 1.0f), 0);  // silent, but ids still work
}

} // namespace

namespace {

// Damaged copies of the tone: each is refused with one and the same line by the headless
// backend and by the mixer; a copy cut short in its last frame still plays in both.
TEST_F(MixerAudioTest, ADamagedMp3GivesTheSameLineInBothBackends) {
    const std::vector<std::uint8_t> tone = readFile(kToneFull);
    ASSERT_GT(tone.size(), 2000u);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* why;  // null: it plays
    };
    std::vector<std::uint8_t> hole = tone, head = tone, cut = tone;
    std::fill(hole.begin() + 900, hole.begin() + 1500, std::uint8_t{0});  // frames wiped in the middle
    std::fill(head.begin(), head.begin() + 4, std::uint8_t{0x20});
    cut.resize(cut.size() - 100);
    const std::vector<Case> cases = {
        {"empty.mp3", {}, "an empty file"},
        {"head.mp3", head, "not an MP3 stream"},
        {"hole.mp3", hole, "damaged at byte"},
        {"cut.mp3", cut, nullptr},
    };
    ScratchDir dir;
    auto mixer = engine::MixerAudio::open();
    ASSERT_TRUE(mixer);
    RecordingAudio recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir.path / c.name).string();
        writeFile(path, c.bytes);
        EventCapture log;
        const int headless = recorder.play(path, false, 1.0f);
        recorder.preload(path);
        const int desktop = mixer->play(path, false, 1.0f);
        mixer->preload(path);
        const std::vector<std::string> lines = log.logs();
        if (!c.why) {
            EXPECT_GE(headless, 0);
            EXPECT_GE(desktop, 0);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(headless, -1);
        EXPECT_EQ(desktop, -1);
        ASSERT_EQ(lines.size(), 2u) << "once for each backend";
        EXPECT_EQ(lines[0], lines[1]);
        EXPECT_EQ(lines[0].rfind("audio: cannot decode " + path + ": " + c.why, 0), 0u) << lines[0];
    }
}

} // namespace
