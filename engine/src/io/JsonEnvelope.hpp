#pragma once
// The envelope every engine JSON file shares: an object whose "format" string names the
// kind of file and whose "version" is the one this build reads. Each reader words its own
// messages from the fault this returns.

#include "io/JsonNumbers.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

enum class EnvelopeFault { None, NotJson, NotObject, WrongFormat, WrongVersion };

// Parses text into doc and checks its envelope. On NotJson, parseError holds the parser's
// message without its "[json.exception.parse_error.101] " tag.
[[nodiscard]] inline EnvelopeFault openEnvelope(std::string_view text, std::string_view format, int version,
                                                nlohmann::json& doc, std::string& parseError) {
    try {
        doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        std::string_view m = e.what();
        if (auto close = m.find("] "); m.substr(0, 1) == "[" && close != std::string_view::npos)
            m.remove_prefix(close + 2);
        parseError = m;
        return EnvelopeFault::NotJson;
    }
    if (!doc.is_object()) return EnvelopeFault::NotObject;
    auto f = doc.find("format");
    if (f == doc.end() || !f->is_string() || f->get_ref<const std::string&>() != format)
        return EnvelopeFault::WrongFormat;
    auto v = doc.find("version");
    if (v == doc.end() || jsonToInt(*v) != version) return EnvelopeFault::WrongVersion;
    return EnvelopeFault::None;
}

} // namespace engine
