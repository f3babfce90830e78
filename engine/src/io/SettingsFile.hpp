#pragma once
// The settings file's document, without the file: what SettingsStore reads and writes,
// exposed for its tests and fuzz target. The layout is in docs/settings.md.

#include "engine/SettingsStore.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::settings_file {

struct ReadResult {
    SettingsStore::Values values;
    // Entries that were dropped because their value is of no supported type, and the first
    // such key, for the log line.
    int dropped = 0;
    std::string firstDropped;
};

// The values of a settings document, or nothing (with what is wrong in `error`) when the
// text is not one.
[[nodiscard]] std::optional<ReadResult> parse(std::string_view text, std::string& error);

// The document for values. Keys and strings must be valid UTF-8 (the store checks).
[[nodiscard]] std::string serialize(const SettingsStore::Values& values);

// The steps of writing the settings file: the temporary file made, all of the document
// in it, flushed to the disk and closed, renamed over the file. A hook set here is called
// at each step of every write, on the writing thread: the tests stop a writer there.
enum class WriteStep { Opened, Written, Synced, Renamed };
void setWriteStepHook(void (*hook)(WriteStep));

} // namespace engine::settings_file
