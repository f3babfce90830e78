/*
 * Filters play requests through two cached switches and passes them to the static audio engine.
 * The constructor fills the switches through reload() and the setters update both member and
 * store, so playing reads only the members. Volume and stop requests act on the single id kept by
 * playMusic().
 */
#include "core/SoundManager.hpp"

#include "engine/AudioEngine.hpp"
#include "engine/SettingsStore.hpp"

using engine::AudioEngine;

SoundManager* SoundManager::getInstance() {
    static SoundManager* manager = new SoundManager();  // lives to the end of the process
    return manager;
}

SoundManager::SoundManager() : musicId_(AudioEngine::INVALID_AUDIO_ID) { reload(); }

void SoundManager::reload() {
    auto& store = engine::SettingsStore::instance();
    effects_ = store.getBool(kEffectsKey, true);
    music_ = store.getBool(kMusicKey, true);
    musicId_ = AudioEngine::INVALID_AUDIO_ID;
}

void SoundManager::playMusic(std::string_view path, bool loop, int /*unused*/) {
    if (!music_) return;
    // The result is kept even when it is INVALID_AUDIO_ID, so after a failed start SetBGVolume()
    // and stopMusic() no longer reach an earlier track.
    musicId_ = AudioEngine::play(path, loop, 1.0f, AudioEngine::Kind::Music);
}

void SoundManager::SetBGVolume(float volume) { AudioEngine::setVolume(musicId_, volume); }

void SoundManager::stopMusic() { AudioEngine::stop(musicId_); }

void SoundManager::playEffect(std::string_view path) {
    if (!effects_) return;
    AudioEngine::play(path, false, 1.0f);
}

void SoundManager::PreloadEffect(std::string_view path) { AudioEngine::preload(path); }

void SoundManager::StopAllSoundEffects() { AudioEngine::stopAll(); }

void SoundManager::setSoundEnable(bool enabled) {
    effects_ = enabled;
    engine::SettingsStore::instance().setBool(kEffectsKey, enabled);
}

void SoundManager::setMusinEnable(bool enabled) {
    music_ = enabled;
    engine::SettingsStore::instance().setBool(kMusicKey, enabled);
}
