#pragma once
// The id-based audio engine: play a sound file and get an id, then stop it or change its
// volume through that id. Paths are resource paths ("sounds/pop.mp3" is found under
// "res"); a missing file plays nothing, returns INVALID_AUDIO_ID and is reported once as
// "missing". Every call is written to the event log ("play", "preload", "stop",
// "stop_all", "volume"), also a call that names an unknown or finished id, which is
// otherwise ignored.
//
// Each sound is an effect or music. Music is what the sound manager starts as its
// background track; the simple audio interface (SimpleAudio.hpp) stops the two kinds
// separately, and stopAll() stops both.
//
// The engine owns one backend (AudioBackend.hpp). Until a host sets one at start
// (platform/Services.hpp), a silent backend is used: it plays nothing and no sound of it
// is ever playing, so a test never opens a sound device by accident.
// Main thread only.

#include <memory>
#include <string_view>

namespace engine {

class AudioBackend;

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    enum class Kind { Effect, Music };

    // Starts the file once, or looping until stopped; `volume` is clamped to 0..1.
    static int play(std::string_view path, bool loop = false, float volume = 1.0f,
                    Kind kind = Kind::Effect);
    // Decodes the file now, so that playing it later starts at once.
    static void preload(std::string_view path);
    static void stop(int id);
    static void stopAll();
    static void setVolume(int id, float volume);
    // The volume of a playing id; 0 for an unknown or finished id.
    [[nodiscard]] static float getVolume(int id);
    [[nodiscard]] static bool isPlaying(int id);

    // What the director tells: a frame begins; a new scene is to replace the running one.
    // At the replacement every sound not asked for (played or preloaded) since the frame
    // began is released (AudioBackend::release): what the scene being left played goes,
    // what the incoming scene's creation just asked for stays, and a sound still playing
    // is released at a later replacement.
    static void beginFrame();
    static void sceneReplaced();

    // Replaces the backend (null restores the silent one). The old backend is destroyed,
    // which silences whatever it was playing.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] static AudioBackend& backend();

private:
    friend class SimpleAudio;
    static void stopKind(Kind kind);
};

} // namespace engine
