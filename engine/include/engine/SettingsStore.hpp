#pragma once
// The persistent key-value settings: booleans, integers, floats and strings under
// case-sensitive keys ("Parent Mode", "vibration_status"), kept in one small JSON file
// (docs/settings.md). Every set writes the whole file at once, atomically: a process
// killed at any moment leaves the old settings or the new ones on disk. A missing file
// reads as defaults; a damaged one reads as defaults with one log line and is replaced
// by the next write. Every set emits a "setting" event in the event log.
//
// Main thread only. The store opens defaultPath() on first use unless open() named
// another file first (the desktop's --settings; tests use a temporary file), or another
// medium: the web page keeps the same document in the browser's local storage.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Where the settings document is kept: a file by default; a host may keep it elsewhere.
// The store does the rest (parsing, defaults, damage handling, logging) the same way for
// every medium.
class SettingsMedium {
public:
    enum class Read { Ok, Missing, Failed };
    virtual ~SettingsMedium() = default;
    // The whole document into `text`: Missing when there is none yet (the first launch),
    // Failed with `error` when it cannot be read.
    [[nodiscard]] virtual Read read(std::string& text, std::string& error) = 0;
    // Replaces the whole document at once (the old one or the new one survives, never a
    // mix). What failed, or an empty string.
    [[nodiscard]] virtual std::string write(std::string_view text) = 0;
};

class SettingsStore {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static SettingsStore& instance();

    // Uses the file at path from now on and reads it.
    void open(std::string path);
    // Uses `medium` from now on and reads it; `name` stands for it in log lines and path().
    void open(std::unique_ptr<SettingsMedium> medium, std::string name);
    // $XDG_CONFIG_HOME/plumbrook/settings.json, else ~/.config/plumbrook/settings.json.
    [[nodiscard]] static std::string defaultPath();
    [[nodiscard]] const std::string& path() const;

    // A getter gives the default when the key is absent or holds another type; getFloat
    // also reads an integer.
    [[nodiscard]] bool getBool(std::string_view key, bool def = false) const;
    [[nodiscard]] int getInt(std::string_view key, int def = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float def = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view def = {}) const;
    [[nodiscard]] bool has(std::string_view key) const;

    // Each setter changes the value and writes the file before it returns. When the file
    // cannot be written the value still holds for this run (one log line). Keys and
    // strings must be UTF-8 and floats finite; anything else is refused with a log line.
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Reads the file again, dropping what is in memory.
    void reload();

private:
    SettingsStore() = default;
    void ensureOpen() const;
    void set(std::string_view key, Value value);
    [[nodiscard]] const Value* lookup(std::string_view key) const;

    bool opened_ = false;
    std::string path_;
    std::unique_ptr<SettingsMedium> medium_;
    Values values_;
};

} // namespace engine
