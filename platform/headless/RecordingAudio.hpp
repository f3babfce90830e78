#pragma once
// The audio backend of headless runs and tests: it plays nothing, hands out ids as the
// mixer does (0, 1, 2, ..., never reused) and keeps every call it receives, in order,
// for tests to read. With a clock (simulated seconds), a sound that is not looping stops
// counting as playing once its length has passed; the length is read from the file's
// first frame, once per file. Without a clock, or when the length cannot be read, a
// sound plays until it is stopped. Each file is checked once the way the mixer decodes it
// (its frames from the first to the last): a damaged one is logged as on the desktop and
// plays nothing (id -1, recorded).

#include "engine/AudioBackend.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RecordingAudio final : public AudioBackend {
public:
    struct Call {
        enum class Op { Play, Preload, Stop, StopAll, SetVolume };
        Op op;
        std::string path;  // Play, Preload: the full path
        int id = -1;       // Play: the id handed out; Stop, SetVolume: the id named
        bool loop = false;
        float volume = 0;  // Play, SetVolume
    };

    explicit RecordingAudio(std::function<double()> now = {});

    int play(const std::string& fullPath, bool loop, float volume) override;
    void preload(const std::string& fullPath) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    [[nodiscard]] float volume(int id) const override;
    [[nodiscard]] bool isPlaying(int id) const override;
    [[nodiscard]] std::vector<int> playingIds() const override;

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The length used for a file (seconds), if it could be read.
    [[nodiscard]] std::optional<double> durationOf(const std::string& fullPath);

private:
    struct Sound {
        double endsAt;  // simulated seconds; infinity when it does not end by itself
        float volume;
    };
    [[nodiscard]] bool running(const Sound& s) const;
    // The file decodes as the mixer would decode it; a damaged one is logged once.
    bool decodable(const std::string& fullPath);

    std::function<double()> now_;
    int nextId_ = 0;
    std::map<int, Sound> sounds_;  // ordered by id, so by start
    std::unordered_map<std::string, std::optional<double>> durations_;
    std::unordered_map<std::string, bool> decodable_;
    std::vector<Call> calls_;
};

} // namespace engine
