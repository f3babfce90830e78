/*
 * Keeps the table of playing ids and their volumes and passes each accepted call on to the voices;
 * queries are answered from the table alone.
 */
#include "platform/web/WebAudio.hpp"

#include "audio/SoundDuration.hpp"
#include "engine/Log.hpp"

namespace platform::web {

WebAudio::WebAudio(std::unique_ptr<Voices> voices) : voices_(std::move(voices)) {}

bool WebAudio::decodable(const std::string& fullPath) {
    auto it = decodable_.find(fullPath);
    if (it != decodable_.end()) return it->second;
    const std::optional<std::string> problem = engine::audio::soundFileProblem(fullPath);
    if (problem) engine::log("audio: cannot decode %s: %s", fullPath.c_str(), problem->c_str());
    // Failures are remembered too: a file changed later under the same path keeps its first
    // verdict.
    return decodable_.emplace(fullPath, !problem).first->second;
}

int WebAudio::play(const std::string& fullPath, bool loop, float volume) {
    if (!decodable(fullPath)) return -1;
    const int id = nextId_++;
    // Entered before start(), so that an ended() arriving during that call finds the id to remove.
    playing_.emplace(id, volume);
    voices_->start(id, fullPath, loop, volume);
    return id;
}

void WebAudio::preload(const std::string& fullPath) {
    if (decodable(fullPath)) voices_->preload(fullPath);
}

void WebAudio::stop(int id) {
    // erase() returns how many entries went, so a second stop, or one after ended(), does not
    // reach the voices.
    if (playing_.erase(id)) voices_->stop(id);
}

void WebAudio::stopAll() {
    playing_.clear();
    voices_->stopAll();
}

void WebAudio::setVolume(int id, float volume) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    it->second = volume;
    voices_->setVolume(id, volume);
}

float WebAudio::volume(int id) const {
    auto it = playing_.find(id);
    return it == playing_.end() ? 0.0f : it->second;
}

bool WebAudio::isPlaying(int id) const { return playing_.count(id) != 0; }

std::vector<int> WebAudio::playingIds() const {
    std::vector<int> ids;
    ids.reserve(playing_.size());
    for (const auto& [id, volume] : playing_) ids.push_back(id);
    return ids;
}

void WebAudio::ended(int id) { playing_.erase(id); }

} // namespace platform::web
