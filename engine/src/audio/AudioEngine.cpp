/*
 * Plays sounds by resolving each path to a full path and handing it to one process-wide backend,
 * which does the actual playback. The shared state adds what the backend is not asked to track:
 * which ids began as music, and in which frame each file was last requested. Play and preload
 * stamp files with the frame counter that beginFrame advances, and sceneReplaced reads those
 * stamps to decide what to release.
 */
#include "engine/AudioEngine.hpp"

#include "engine/Answers.hpp"

#include "audio/SilentAudio.hpp"
#include "engine/AudioBackend.hpp"
#include "engine/Resources.hpp"
#include "engine/SimpleAudio.hpp"
#include "engine/Trace.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    // Ids started as music that may still play; the rest of the playing ids are effects.
    std::vector<int> music;
    // Full paths asked for and not yet released, with the frame they were last asked in.
    std::unordered_map<std::string, std::uint64_t> asked;
    std::uint64_t frame = 0;
};

State& state() {
    static State s;
    return s;
}

float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also NaN
    return std::min(v, 1.0f);
}

void forgetFinishedMusic(State& s) {
    std::erase_if(s.music, [&](int id) { return !s.backend->isPlaying(id); });
}

} // namespace

// An unresolved path skips the backend and returns INVALID_AUDIO_ID, yet the call is still traced,
// with the volume as given before clamping.
int AudioEngine::play(std::string_view path, bool loop, float volume, Kind kind) {
    State& s = state();
    int id = INVALID_AUDIO_ID;
    if (auto full = Resources::instance().fullPathFor(path)) {
        s.asked[*full] = s.frame;
        id = kind == Kind::Music ? s.backend->playMusic(*full, loop, clampVolume(volume))
                                 : s.backend->play(*full, loop, clampVolume(volume));
        if (id != INVALID_AUDIO_ID && kind == Kind::Music) {
            // Pruning at each music start keeps the list from growing, since stop(id) leaves its
            // entry behind.
            forgetFinishedMusic(s);
            s.music.push_back(id);
        }
    }
    trace::emit("play", {{"path", path}, {"loop", loop}, {"volume", volume}, {"id", id}});
    answers::note();
    return id;
}

void AudioEngine::preload(std::string_view path) {
    trace::emit("preload", {{"path", path}});
    if (auto full = Resources::instance().fullPathFor(path)) {
        state().asked[*full] = state().frame;
        state().backend->preload(*full);
    }
}

void AudioEngine::beginFrame() { ++state().frame; }

void AudioEngine::sceneReplaced() {
    State& s = state();
    // With the counter at 41, a file stamped 41 stays because the new scene may have just asked
    // for it, while one stamped 40 is offered to the backend. If release returns false the entry
    // stays and is tried again at the next scene change.
    std::erase_if(s.asked, [&](const auto& entry) { return entry.second != s.frame && s.backend->release(entry.first); });
}

void AudioEngine::stop(int id) {
    trace::emit("stop", {{"id", id}});
    state().backend->stop(id);
}

void AudioEngine::stopAll() {
    trace::emit("stop_all");
    State& s = state();
    s.backend->stopAll();
    s.music.clear();
}

void AudioEngine::setVolume(int id, float volume) {
    trace::emit("volume", {{"id", id}, {"volume", volume}});
    state().backend->setVolume(id, clampVolume(volume));
}

float AudioEngine::getVolume(int id) { return state().backend->volume(id); }

bool AudioEngine::isPlaying(int id) { return state().backend->isPlaying(id); }

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    // The old backend goes first: SDL_mixer is process-wide, so a new mixer backend can
    // only open the device once the old one has closed it.
    s.backend.reset();
    // These ids belong to the old backend; a new one counts from 0 again, so a stale entry could
    // mark an effect as music.
    s.music.clear();
    s.asked.clear();
    // Null installs the silent backend, so the other calls can dereference the pointer unchecked.
    s.backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

AudioBackend& AudioEngine::backend() { return *state().backend; }

void AudioEngine::stopKind(Kind kind) {
    State& s = state();
    forgetFinishedMusic(s);
    if (kind == Kind::Music) {
        for (int id : s.music) s.backend->stop(id);
        s.music.clear();
        return;
    }
    // Effects are found by elimination: with 3, 4 and 5 playing and 4 listed as music, 3 and 5 are
    // stopped.
    for (int id : s.backend->playingIds()) {
        if (std::find(s.music.begin(), s.music.end(), id) == s.music.end()) s.backend->stop(id);
    }
}

void SimpleAudio::stopAllEffects() {
    trace::emit("stop_effects");
    AudioEngine::stopKind(AudioEngine::Kind::Effect);
}

void SimpleAudio::stopBackgroundMusic() {
    trace::emit("stop_music");
    AudioEngine::stopKind(AudioEngine::Kind::Music);
}

void SimpleAudio::preloadEffect(std::string_view path) { AudioEngine::preload(path); }

} // namespace engine
