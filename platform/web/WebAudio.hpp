#pragma once
// The audio backend of the web page. The bookkeeping is here and the same as the mixer's:
// ids count up from 0 and are never reused, a sound is playing from its play() until it is
// stopped or has ended (a loop never ends by itself), each file is checked once the way
// the desktop checks it (a damaged one is logged and plays nothing, id -1). What sounds is
// the page's Web Audio side, behind Voices: the browser decodes the MP3s, one source and
// gain node a sound, and tells ended() when a sound ran out (or could not be decoded).
// Main thread only.

#include "engine/AudioBackend.hpp"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::web {

class WebAudio final : public engine::AudioBackend {
public:
    // The page's side of it (platform/web/browser: Web Audio; a fake in the tests).
    class Voices {
    public:
        virtual ~Voices() = default;
        virtual void preload(const std::string& fullPath) = 0;
        virtual void start(int id, const std::string& fullPath, bool loop, float volume) = 0;
        virtual void stop(int id) = 0;
        virtual void stopAll() = 0;
        virtual void setVolume(int id, float volume) = 0;
    };

    explicit WebAudio(std::unique_ptr<Voices> voices);

    int play(const std::string& fullPath, bool loop, float volume) override;
    void preload(const std::string& fullPath) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    [[nodiscard]] float volume(int id) const override;
    [[nodiscard]] bool isPlaying(int id) const override;
    [[nodiscard]] std::vector<int> playingIds() const override;

    // The page: the sound of `id` stopped by itself. Unknown or stopped ids are ignored.
    void ended(int id);

private:
    bool decodable(const std::string& fullPath);

    std::unique_ptr<Voices> voices_;
    int nextId_ = 0;
    std::map<int, float> playing_;  // id -> volume, ordered by id, so by start
    std::unordered_map<std::string, bool> decodable_;
};

} // namespace platform::web
