#pragma once
// The settings document in the browser's local storage: the same JSON text the desktop
// writes to its settings file, under one storage key, so the keys, the defaults and the
// handling of a damaged document are the settings store's own (docs/settings.md). One
// setItem replaces the whole document at once. Storage that the browser refuses (private
// browsing, full, switched off) reads as defaults and keeps the values for the session,
// with one log line, as an unwritable file does.

#include "engine/SettingsStore.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform::web {

class StorageSettings final : public engine::SettingsMedium {
public:
    // The page's storage (platform/web/browser: local storage; a map in the tests).
    class Storage {
    public:
        virtual ~Storage() = default;
        // The item, nothing when there is none; `error` set when the storage refused.
        [[nodiscard]] virtual std::optional<std::string> get(const std::string& key, std::string& error) = 0;
        // What failed, or an empty string.
        [[nodiscard]] virtual std::string set(const std::string& key, const std::string& value) = 0;
    };

    static constexpr const char* kKey = "plumbrook-settings";

    explicit StorageSettings(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}

    Read read(std::string& text, std::string& error) override;
    std::string write(std::string_view text) override;

private:
    std::unique_ptr<Storage> storage_;
};

} // namespace platform::web
