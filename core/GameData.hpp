#pragma once
// The app's settings flags: first launch, Parent Mode and vibration. A thin view of the
// engine's persistent settings store: every getter reads the store and every setter
// writes it at once, so nothing here can go stale. The audio switches live with the
// sound manager (SoundManager.hpp) under keys of their own.
//
// One instance, made on first use and never destroyed. Main thread only.

class GameData {
public:
    // Keys in the settings store. "Parent Mode" has a space; keys are case-sensitive.
    static constexpr const char* kJustInstalledKey = "just_installed";
    static constexpr const char* kParentModeKey = "Parent Mode";
    static constexpr const char* kVibrationKey = "vibration_status";

    static GameData* instance();

    // True until the splash has applied the first-launch defaults.
    [[nodiscard]] bool justInstalled() const;
    void setJustInstalled(bool value);

    // Under Parent Mode a game's home button only works when held (CommonLayer).
    [[nodiscard]] bool isParentMode() const;
    void SetParentMode(bool value);

    // Vibration on taps; true when never set (the first launch switches it off).
    [[nodiscard]] bool isVibrationOn() const;
    void setVibrationStatus(bool value);

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

private:
    GameData() = default;
};

