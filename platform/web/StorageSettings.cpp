/*
 * Reads and writes the whole settings text as one storage item.
 */
#include "platform/web/StorageSettings.hpp"

namespace platform::web {

StorageSettings::Read StorageSettings::read(std::string& text, std::string& error) {
    error.clear();
    std::optional<std::string> item = storage_->get(kKey, error);
    // Tested before the item, so that a refusal is not reported as Missing.
    if (!error.empty()) return Read::Failed;
    if (!item) return Read::Missing;
    text = std::move(*item);
    return Read::Ok;
}

std::string StorageSettings::write(std::string_view text) { return storage_->set(kKey, std::string(text)); }

} // namespace platform::web
