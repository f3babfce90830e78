// The settings file's reader on arbitrary bytes, both as a document and through the store
// reading them from disk: defaults or values, never a crash. Values it accepts must be
// written back and read again unchanged.
#include "engine/SettingsStore.hpp"
#include "io/SettingsFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

const std::string& scratchFile() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("pb_settings_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return (dir / "settings.json").string();
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto read = engine::settings_file::parse(text, error);
    if (read) {
        std::string again = engine::settings_file::serialize(read->values);
        auto back = engine::settings_file::parse(again, error);
        if (!back || back->dropped != 0 || back->values != read->values) __builtin_trap();
    }

    // The same bytes as the file on disk, through the store.
    if (std::FILE* f = std::fopen(scratchFile().c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    auto& store = engine::SettingsStore::instance();
    store.open(scratchFile());
    if (read) {
        for (const auto& [key, value] : read->values)
            if (!store.has(key)) __builtin_trap();
    } else if (store.has("Parent Mode")) {
        __builtin_trap(); // a file it cannot read gives defaults
    }
    (void)store.getBool("Parent Mode", true);
    (void)store.getFloat("volume", 1);
    return 0;
}
