#include "platform/sdl/MixerAudio.hpp"

#include "audio/SoundDuration.hpp"
#include "engine/Log.hpp"
#include "platform/headless/RecordingAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Per channel: the id last started on it (written by the main thread before the sound
// starts) and the id it last reported finished (written by SDL_mixer's callback). The
// channel is free, and an id on it has ended, once the two agree. Both start at -1.
std::array<std::atomic<int>, MixerAudio::kMaxChannels> gStarted;
std::array<std::atomic<int>, MixerAudio::kMaxChannels> gFinished;
bool gOpen = false;
// The id on the music stream, and the id the stream last reported finished (from the
// audio thread, through Mix_HookMusicFinished).
std::atomic<int> gStreamStarted{-1};
std::atomic<int> gStreamFinished{-1};

void SDLCALL onMusicFinished() { gStreamFinished.store(gStreamStarted.load()); }

// Frames the device has taken from the mixer since it opened (counted on the audio
// thread, after each mix), and the bytes of one frame of its output.
std::atomic<std::uint64_t> gMixedFrames{0};
int gFrameBytes = 4;

void SDLCALL onMixed(void*, Uint8*, int bytes) {
    gMixedFrames.fetch_add(std::uint64_t(bytes / gFrameBytes), std::memory_order_relaxed);
}

void SDLCALL onChannelFinished(int channel) {
    if (channel < 0 || channel >= MixerAudio::kMaxChannels) return;
    gFinished[size_t(channel)].store(gStarted[size_t(channel)].load());
}

void resetChannels() {
    for (size_t c = 0; c < gStarted.size(); ++c) {
        gStarted[c].store(-1);
        gFinished[c].store(-1);
    }
}

int mixVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

// One preload, decoded on the mixer's thread. Whoever needs it first takes it: the thread
// when it gets there, or a play that cannot wait (which then decodes it itself rather
// than wait behind the queue). A chunk nobody took is freed with the job.
struct MixerAudio::Job {
    enum class State { Queued, Running, Done };
    std::string fullPath;
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    Mix_Chunk* chunk = nullptr;
    std::string error;

    ~Job() {
        if (chunk) Mix_FreeChunk(chunk);
    }
    bool claim() {
        std::lock_guard lock(mutex);
        if (state != State::Queued) return false;
        state = State::Running;
        return true;
    }
    void decode() {
        Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
        std::string why = c ? "" : Mix_GetError();
        {
            std::lock_guard lock(mutex);
            chunk = c;
            error = std::move(why);
            state = State::Done;
        }
        done.notify_all();
    }
    // The chunk, handed over (null when it does not decode, with `why`).
    Mix_Chunk* take(std::string& why) {
        if (claim()) decode();
        std::unique_lock lock(mutex);
        this->done.wait(lock, [this] { return state == State::Done; });
        why = error;
        return std::exchange(chunk, nullptr);
    }
};

struct MixerAudio::Decoder {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> queue;
    bool stopping = false;
    std::thread thread{[this] { run(); }};

    ~Decoder() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        thread.join();
    }
    void push(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void run() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            // A sound released before its turn wants nothing decoded.
            if (job.use_count() > 1 && job->claim()) job->decode();
        }
    }
};

std::unique_ptr<MixerAudio> MixerAudio::open(Config config) {
    if (gOpen) {
        log("audio: the mixer is already open; this one plays nothing");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); playing nothing", SDL_GetError());
        return nullptr;
    }
    // Without MP3 support only WAV and OGG would decode; say so once and go on.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("audio: MP3 decoding unavailable: %s", Mix_GetError());
    // The rate may follow the device (chunks are converted to it when decoded); the
    // buffer size may not, since it is what keeps a tap's sound prompt.
    if (Mix_OpenAudioDevice(config.sampleRate, MIX_DEFAULT_FORMAT, 2, config.bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        log("audio: cannot open the sound device (%s); playing nothing", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = config.sampleRate;
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&rate, &format, &outputs);

    int channels = std::clamp(config.channels, 1, kMaxChannels);
    resetChannels();
    channels = Mix_AllocateChannels(channels);
    Mix_ChannelFinished(onChannelFinished);
    gStreamStarted.store(-1);
    gStreamFinished.store(-1);
    Mix_HookMusicFinished(onMusicFinished);
    gFrameBytes = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, outputs));
    gMixedFrames.store(0);
    Mix_SetPostMix(onMixed, nullptr);
    gOpen = true;
    return std::unique_ptr<MixerAudio>(new MixerAudio(rate, config.bufferFrames, channels));
}

MixerAudio::MixerAudio(int sampleRate, int bufferFrames, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 44100), bufferFrames_(bufferFrames), channels_(channels) {}

MixerAudio::~MixerAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    stopStream();
    Mix_HookMusicFinished(nullptr);
    decoder_.reset();  // done with what it was decoding; the jobs free their chunks
    jobs_.clear();
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    resetChannels();
    gOpen = false;
}

bool MixerAudio::soundOk(const std::string& fullPath) {
    if (auto it = checked_.find(fullPath); it != checked_.end()) return it->second;
    // A damaged stream is refused as the headless backend refuses it, with the same line;
    // the answer is remembered, so it is reported only once.
    const std::optional<std::string> problem = audio::soundFileProblem(fullPath);
    if (problem) log("audio: cannot decode %s: %s", fullPath.c_str(), problem->c_str());
    checked_.emplace(fullPath, !problem);
    return !problem;
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& fullPath) {
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    // A file that cannot be decoded is remembered as such, so it is reported only once.
    Mix_Chunk* chunk = nullptr;
    if (auto job = jobs_.find(fullPath); job != jobs_.end()) {
        std::string why;
        if (!(chunk = job->second->take(why))) log("audio: cannot decode %s: %s", fullPath.c_str(), why.c_str());
        jobs_.erase(job);
    } else if (soundOk(fullPath) && !(chunk = Mix_LoadWAV(fullPath.c_str()))) {
        log("audio: cannot decode %s: %s", fullPath.c_str(), Mix_GetError());
    }
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

double MixerAudio::mixedSeconds() const { return double(gMixedFrames.load()) / sampleRate_; }

int MixerAudio::streamingId() const {
    if (musicId_ < 0 || gStreamFinished.load() == musicId_ || !Mix_PlayingMusic()) return -1;
    return musicId_;
}

void MixerAudio::stopStream() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    gStreamFinished.store(musicId_);
    musicId_ = -1;
}

int MixerAudio::playMusic(const std::string& fullPath, bool loop, float volume) {
    // The stream holds one track: while it plays another, this one is an ordinary sound.
    if (streamingId() >= 0) return play(fullPath, loop, volume);
    if (!soundOk(fullPath)) return -1;
    stopStream();  // a track that ended is freed here, never on the audio thread
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) {
        log("audio: cannot decode %s: %s", fullPath.c_str(), Mix_GetError());
        return -1;
    }
    const int id = nextId_++;
    gStreamStarted.store(id);
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        gStreamFinished.store(id);
        log("audio: cannot play %s: %s", fullPath.c_str(), Mix_GetError());
        Mix_FreeMusic(music);
        return -1;
    }
    music_ = music;
    musicId_ = id;
    musicVolume_ = volume;
    return id;
}

int MixerAudio::freeChannel() {
    for (int c = 0; c < channels_; ++c) {
        size_t i = size_t(c);
        if (gStarted[i].load() == gFinished[i].load() && !Mix_Playing(c)) return c;
    }
    if (channels_ >= kMaxChannels) {
        if (!reportedFull_) log("audio: all %d channels are busy; a sound is dropped", channels_);
        reportedFull_ = true;
        return -1;
    }
    int first = channels_;
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
    return channels_ > first ? first : -1;
}

int MixerAudio::play(const std::string& fullPath, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return -1;
    std::erase_if(playing_, [&](const auto& entry) { return !isPlaying(entry.first); });
    int channel = freeChannel();
    if (channel < 0) return -1;

    int id = nextId_++;
    size_t c = size_t(channel);
    gStarted[c].store(id);
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        gFinished[c].store(id);
        log("audio: cannot play %s: %s", fullPath.c_str(), Mix_GetError());
        return -1;
    }
    playing_.emplace(id, Playing{channel, volume});
    return id;
}

void MixerAudio::preload(const std::string& fullPath) {
    if (chunks_.count(fullPath) || jobs_.count(fullPath) || !soundOk(fullPath)) return;
    auto job = std::make_shared<Job>();
    job->fullPath = fullPath;
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    decoder_->push(job);
    jobs_.emplace(fullPath, std::move(job));
}

bool MixerAudio::chunkPlaying(const Mix_Chunk* chunk) const {
    for (int c = 0; c < channels_; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    return false;
}

bool MixerAudio::release(const std::string& fullPath) {
    jobs_.erase(fullPath);  // the thread skips it, or the job frees what it decoded
    auto it = chunks_.find(fullPath);
    if (it == chunks_.end()) return true;
    if (it->second && chunkPlaying(it->second)) return false;  // still heard: kept for now
    if (it->second) Mix_FreeChunk(it->second);
    chunks_.erase(it);
    return true;
}

std::size_t MixerAudio::decodedBytes() const {
    std::size_t n = 0;
    for (const auto& [path, chunk] : chunks_)
        if (chunk) n += chunk->alen;
    return n;
}

int MixerAudio::channelOf(int id) const {
    if (id >= 0 && id == musicId_) return -1;  // on the stream, not on a channel
    auto it = playing_.find(id);
    if (it == playing_.end()) return -1;
    size_t c = size_t(it->second.channel);
    if (gStarted[c].load() != id || gFinished[c].load() == id) return -1;
    return it->second.channel;
}

bool MixerAudio::isPlaying(int id) const { return (id >= 0 && id == streamingId()) || channelOf(id) >= 0; }

void MixerAudio::stop(int id) {
    if (id >= 0 && id == musicId_) {
        stopStream();
        return;
    }
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
    playing_.erase(id);
}

void MixerAudio::stopAll() {
    Mix_HaltChannel(-1);
    playing_.clear();
    stopStream();
}

void MixerAudio::setVolume(int id, float volume) {
    if (id >= 0 && id == streamingId()) {
        Mix_VolumeMusic(mixVolume(volume));
        musicVolume_ = volume;
        return;
    }
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_Volume(channel, mixVolume(volume));
    playing_.find(id)->second.volume = volume;
}

float MixerAudio::volume(int id) const {
    if (!isPlaying(id)) return 0.0f;
    if (id == musicId_) return musicVolume_;
    return playing_.find(id)->second.volume;
}

std::vector<int> MixerAudio::playingIds() const {
    std::vector<int> ids;
    for (const auto& [id, p] : playing_)
        if (isPlaying(id)) ids.push_back(id);
    if (const int streaming = streamingId(); streaming >= 0)
        ids.insert(std::upper_bound(ids.begin(), ids.end(), streaming), streaming);  // in the order started
    return ids;
}

bool MixerAudio::isDecoded(const std::string& fullPath) {
    if (!chunks_.count(fullPath) && !jobs_.count(fullPath)) return false;
    return chunkFor(fullPath) != nullptr;
}

void MixerAudio::unloadAll() {
    stopAll();
    jobs_.clear();
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
}

std::unique_ptr<AudioBackend> makeDesktopAudio() {
    if (auto mixer = MixerAudio::open()) return mixer;
    return std::make_unique<RecordingAudio>();
}

} // namespace engine
