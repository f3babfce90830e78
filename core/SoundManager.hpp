#pragma once
// The one way the app plays music and sound effects: the two audio switches (effects,
// music), kept in the settings store under "sav_snd_enable" and "sav_music_enable", and
// the audio id of the last music track started, so that it can be stopped or turned down.
// Sits on the engine's id-based audio engine; music is played as the engine's music kind
// so that the simple audio interface's "stop background music" reaches it.
//
// One instance, made on first use and never destroyed. Main thread only.

#include <string_view>

class SoundManager {
public:
    static constexpr const char* kEffectsKey = "sav_snd_enable";
    static constexpr const char* kMusicKey = "sav_music_enable";

    static SoundManager* getInstance();

    // Starts the track at volume 1.0 when music is on and remembers its id; does nothing
    // when music is off. A track already playing goes on: callers stop it first. The
    // third argument is not used.
    void playMusic(std::string_view path, bool loop, int unused = 0);
    // The volume of the last track started (an id the audio engine no longer knows, or
    // none yet, changes nothing).
    void SetBGVolume(float volume);
    void stopMusic();
    [[nodiscard]] int musicId() const { return musicId_; }

    // Plays the file once at volume 1.0 when effects are on.
    void playEffect(std::string_view path);
    // Decodes the file now, whether effects are on or not.
    void PreloadEffect(std::string_view path);
    // Stops every sound playing, the music included.
    void StopAllSoundEffects();

    // The switches write through to the settings store. Switching off stops nothing.
    void setSoundEnable(bool enabled);
    [[nodiscard]] bool isSndEnable() const { return effects_; }
    void setMusinEnable(bool enabled);
    [[nodiscard]] bool isMusicEnable() const { return music_; }

    // Reads both switches from the settings store again and forgets the music id: the
    // state of a new run of the app. The application delegate calls it when it is made,
    // since tests and the headless runner start several runs in one process.
    void reload();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

private:
    SoundManager();

    bool effects_ = true;
    bool music_ = true;
    int musicId_;
};
