#pragma once
// The desktop audio backend, on SDL2_mixer. A sound file is decoded (MP3 through
// Mix_LoadWAV) into a chunk kept by full path and shared by every play of it, until the
// audio engine releases it (no scene asks for it any more: AudioBackend::release).
// Preloading decodes on the mixer's own thread, so a scene that preloads its sounds opens
// without waiting for them; a play that comes before that thread is done waits for that
// one sound (or decodes it itself if its turn has not come). Music tracks are not decoded up front: a track goes to the mixer's
// music stream, decoded as it plays on the audio thread, so a scene starts its music
// without waiting and no whole track sits in memory. The stream holds one track; a track
// started while another still plays there is decoded whole as an effect is. Each play takes a free mixing channel (more are allocated when all
// are busy) and gets a fresh id. The output buffer is small (512 frames), so a tap is
// heard about 12 ms after it is mixed rather than after a 4096-frame default.
//
// Channels are reused, ids are not: a channel remembers the id it was last started
// with and the id it last reported finished, so an id that has ended never names the
// next sound on its channel. The "finished" report comes from SDL_mixer on the audio
// thread (or inside Mix_HaltChannel); it only stores into atomics.
//
// SDL_mixer is process-wide: at most one MixerAudio is open at a time.

#include "engine/AudioBackend.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudio final : public AudioBackend {
public:
    struct Config {
        int sampleRate = 44100;  // the device may choose another rate; see sampleRate()
        int bufferFrames = 512;
        int channels = 16;       // to start with; grows up to kMaxChannels
    };
    static constexpr int kMaxChannels = 256;

    // Opens the default output device. Nothing (and one log line) when there is no
    // device or it cannot be opened, or when a MixerAudio is already open.
    [[nodiscard]] static std::unique_ptr<MixerAudio> open(Config config);
    [[nodiscard]] static std::unique_ptr<MixerAudio> open() { return open(Config{}); }
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int play(const std::string& fullPath, bool loop, float volume) override;
    int playMusic(const std::string& fullPath, bool loop, float volume) override;
    void preload(const std::string& fullPath) override;
    bool release(const std::string& fullPath) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    [[nodiscard]] float volume(int id) const override;
    [[nodiscard]] bool isPlaying(int id) const override;
    [[nodiscard]] std::vector<int> playingIds() const override;

    [[nodiscard]] int sampleRate() const { return sampleRate_; }
    [[nodiscard]] int bufferFrames() const { return bufferFrames_; }
    // The configured output buffer, in milliseconds.
    [[nodiscard]] double bufferLatencyMs() const { return 1000.0 * bufferFrames_ / sampleRate_; }
    [[nodiscard]] int mixingChannels() const { return channels_; }
    // The channel an id plays on, or -1 once it has finished or was stopped.
    [[nodiscard]] int channelOf(int id) const;
    // Whether the file is held decoded (waiting for the decoding thread if it is at it).
    [[nodiscard]] bool isDecoded(const std::string& fullPath);
    // The bytes of the decoded sounds held now (those still being decoded not counted).
    [[nodiscard]] std::size_t decodedBytes() const;
    // Seconds of sound the device has taken from the mixer since it opened: how far every
    // sound started before has played, whatever the wall clock says.
    [[nodiscard]] double mixedSeconds() const;
    // The id on the music stream, -1 when the stream is idle.
    [[nodiscard]] int streamingId() const;
    // Stops everything and frees every decoded sound.
    void unloadAll();

private:
    MixerAudio(int sampleRate, int bufferFrames, int channels);
    Mix_Chunk* chunkFor(const std::string& fullPath);
    // The file walked once as the decoder walks it; false (and one log line) when damaged.
    bool soundOk(const std::string& fullPath);
    int freeChannel();
    [[nodiscard]] bool chunkPlaying(const Mix_Chunk* chunk) const;
    void stopStream();

    struct Playing {
        int channel;
        float volume;
    };

    int sampleRate_;
    int bufferFrames_;
    int channels_;
    int nextId_ = 0;
    struct Decoder;
    struct Job;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: cannot be decoded
    std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;  // preloads not yet taken
    std::unique_ptr<Decoder> decoder_;                    // started by the first preload
    std::unordered_map<std::string, bool> checked_;       // files walked: whether they decode
    Mix_Music* music_ = nullptr;                          // the track on the stream
    int musicId_ = -1;
    float musicVolume_ = 1;
    std::map<int, Playing> playing_;                      // ordered by id, so by start
    bool reportedFull_ = false;
};

// The desktop's audio: the mixer, or silence (the recording backend) when no device can
// be opened.
[[nodiscard]] std::unique_ptr<AudioBackend> makeDesktopAudio();

} // namespace engine
