#pragma once
// The backend the audio engine starts with, until a host installs its own: it plays
// nothing. Ids are handed out as every backend's are (0, 1, 2, ..., never reused), and
// each sound has finished as soon as it started, so no id is ever playing and every
// other call has nothing to act on. Hosts install the mixer (desktop) or the recording
// backend (headless runs, tests); platform/Services.hpp.

#include "engine/AudioBackend.hpp"

namespace engine {

class SilentAudio final : public AudioBackend {
public:
    int play(const std::string& /*fullPath*/, bool /*loop*/, float /*volume*/) override { return nextId_++; }
    void preload(const std::string& /*fullPath*/) override {}
    void stop(int /*id*/) override {}
    void stopAll() override {}
    void setVolume(int /*id*/, float /*volume*/) override {}
    [[nodiscard]] float volume(int /*id*/) const override { return 0; }
    [[nodiscard]] bool isPlaying(int /*id*/) const override { return false; }
    [[nodiscard]] std::vector<int> playingIds() const override { return {}; }

private:
    int nextId_ = 0;
};

} // namespace engine
