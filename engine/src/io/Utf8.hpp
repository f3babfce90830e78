#pragma once
// UTF-8 checks for the data-file readers. JSON can only hold UTF-8, and a log line that
// quotes a damaged file must not carry its stray bytes into the event log.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The length of the well-formed sequence starting at s[i], or 0. Overlong forms,
// surrogates and code points past U+10FFFF are not well-formed.
[[nodiscard]] inline size_t sequenceAt(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t len;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07u; }
    else return 0;
    if (s.size() - i < len) return 0;
    for (size_t k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

[[nodiscard]] inline bool valid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// s for a log line: bytes that are not UTF-8 and control characters become '?', and
// more than maxBytes is cut with "...".
[[nodiscard]] inline std::string printable(std::string_view s, size_t maxBytes = 200) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (out.size() >= maxBytes) {
            out += "...";
            break;
        }
        size_t n = sequenceAt(s, i);
        if (n == 0 || (n == 1 && static_cast<unsigned char>(s[i]) < 0x20) || s[i] == 0x7F) {
            out += '?';
            i += n == 0 ? 1 : n;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

} // namespace engine::utf8
