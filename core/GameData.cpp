/*
 * Maps each flag to one key of the settings store, the getter supplying the value for a key not
 * yet written.
 */
#include "core/GameData.hpp"

#include "engine/SettingsStore.hpp"

namespace {
engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
} // namespace

GameData* GameData::instance() {
    static GameData* data = new GameData();  // lives to the end of the process
    return data;
}

// True as the default makes an empty store count as a first launch, until setJustInstalled(false)
// is stored.
bool GameData::justInstalled() const { return store().getBool(kJustInstalledKey, true); }
void GameData::setJustInstalled(bool value) { store().setBool(kJustInstalledKey, value); }

bool GameData::isParentMode() const { return store().getBool(kParentModeKey, false); }
void GameData::SetParentMode(bool value) { store().setBool(kParentModeKey, value); }

bool GameData::isVibrationOn() const { return store().getBool(kVibrationKey, true); }
void GameData::setVibrationStatus(bool value) { store().setBool(kVibrationKey, value); }

