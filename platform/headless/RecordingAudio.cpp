/*
 * Keeps a table of started sounds and compares each with the clock only when asked, so nothing has
 * to tick for a sound to end. play() passes the file through decodable(), gets its length from
 * durationOf() and stores an end time, which the later queries test through running(). Calls are
 * recorded even when they change nothing, such as a stop for an id no longer in the table.
 */
#include "platform/headless/RecordingAudio.hpp"

#include "audio/SoundDuration.hpp"
#include "engine/Log.hpp"

#include <limits>

namespace engine {

RecordingAudio::RecordingAudio(std::function<double()> now) : now_(std::move(now)) {}

std::optional<double> RecordingAudio::durationOf(const std::string& fullPath) {
    auto it = durations_.find(fullPath);
    // A failed read is stored too, as an empty optional, so the file is not tried again.
    if (it == durations_.end()) it = durations_.emplace(fullPath, audio::soundFileDurationSeconds(fullPath)).first;
    return it->second;
}

bool RecordingAudio::running(const Sound& s) const {
    // The end is exclusive: a 2.5 s sound started at 10 s has ended at exactly 12.5.
    return !now_ || now_() < s.endsAt;
}

bool RecordingAudio::decodable(const std::string& fullPath) {
    auto it = decodable_.find(fullPath);
    if (it != decodable_.end()) return it->second;
    // Checked once per file and reported once, as the mixer decodes once and remembers.
    const std::optional<std::string> problem = audio::soundFileProblem(fullPath);
    if (problem) log("audio: cannot decode %s: %s", fullPath.c_str(), problem->c_str());
    return decodable_.emplace(fullPath, !problem).first->second;
}

int RecordingAudio::play(const std::string& fullPath, bool loop, float volume) {
    if (!decodable(fullPath)) {
        calls_.push_back({Call::Op::Play, fullPath, -1, loop, volume});
        // No id is used up here, so the next playable file gets the number this one would have
        // had.
        return -1;
    }
    // Forget the sounds that have ended, so the table only holds what still plays.
    std::erase_if(sounds_, [&](const auto& entry) { return !running(entry.second); });

    int id = nextId_++;
    double endsAt = std::numeric_limits<double>::infinity();
    if (!loop && now_) {
        if (auto length = durationOf(fullPath)) endsAt = now_() + *length;
    }
    sounds_.emplace(id, Sound{endsAt, volume});
    calls_.push_back({Call::Op::Play, fullPath, id, loop, volume});
    return id;
}

void RecordingAudio::preload(const std::string& fullPath) {
    // Without a clock play() never asks for the length, so reading it here would be wasted.
    if (decodable(fullPath) && now_) (void)durationOf(fullPath);
    calls_.push_back({Call::Op::Preload, fullPath, -1, false, 0.0f});
}

void RecordingAudio::stop(int id) {
    sounds_.erase(id);
    calls_.push_back({Call::Op::Stop, {}, id, false, 0.0f});
}

void RecordingAudio::stopAll() {
    // nextId_ keeps counting, so an id from before cannot name a later sound.
    sounds_.clear();
    calls_.push_back({Call::Op::StopAll, {}, -1, false, 0.0f});
}

void RecordingAudio::setVolume(int id, float volume) {
    auto it = sounds_.find(id);
    // Ended sounds stay in the table until the next successful play(), so finding the id is not
    // enough.
    if (it != sounds_.end() && running(it->second)) it->second.volume = volume;
    calls_.push_back({Call::Op::SetVolume, {}, id, false, volume});
}

float RecordingAudio::volume(int id) const {
    auto it = sounds_.find(id);
    return it != sounds_.end() && running(it->second) ? it->second.volume : 0.0f;
}

bool RecordingAudio::isPlaying(int id) const {
    auto it = sounds_.find(id);
    return it != sounds_.end() && running(it->second);
}

std::vector<int> RecordingAudio::playingIds() const {
    std::vector<int> ids;
    for (const auto& [id, sound] : sounds_)
        if (running(sound)) ids.push_back(id);
    return ids;
}

} // namespace engine
