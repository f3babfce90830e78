#pragma once
// What the audio engine plays through. The engine has a silent one of its own, used
// until a host installs another at start: SDL2_mixer on the desktop
// (platform/sdl/MixerAudio), or one that records its calls for headless runs and tests
// (platform/headless/RecordingAudio). The audio engine resolves paths, logs every call
// and owns the backend; a backend only sees full paths of existing files.
//
// Ids are handed out by the backend, are never negative and are never reused, so a
// finished id can never name a later sound. Every operation ignores an id it does not
// know or that has finished. Main thread only.

#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `fullPath` once or looping (until stopped) at `volume` (0..1). Returns the
    // new id, or -1 when nothing can play (the file cannot be decoded, no channel left).
    virtual int play(const std::string& fullPath, bool loop, float volume) = 0;
    // Starts a music track, with the same ids and the same answers afterwards as play().
    // A backend that can stream decodes it as it plays rather than whole before it starts
    // (the mixer's music stream); by default it is play().
    virtual int playMusic(const std::string& fullPath, bool loop, float volume) { return play(fullPath, loop, volume); }
    // Decodes and keeps `fullPath`, so that its first play costs no decoding.
    virtual void preload(const std::string& fullPath) = 0;
    // No scene asks for `fullPath` any more: what is held decoded of it may go (played
    // again, it is decoded again). False when it is kept for now (it is still playing).
    virtual bool release(const std::string& /*fullPath*/) { return true; }
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(int id, float volume) = 0;
    // The volume of a playing id; 0 for any other id.
    [[nodiscard]] virtual float volume(int id) const = 0;
    [[nodiscard]] virtual bool isPlaying(int id) const = 0;
    // The ids still playing, in the order they were started.
    [[nodiscard]] virtual std::vector<int> playingIds() const = 0;
};

} // namespace engine
