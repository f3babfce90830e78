#pragma once
// Reading numbers from the command line and from scripts: the whole text must be the
// number, or it is not one. No leading '+' or blanks, no trailing characters, no hex,
// no inf/nan, nothing out of range.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

template <class T>
[[nodiscard]] std::optional<T> parseInteger(std::string_view s) {
    static_assert(std::is_integral_v<T>);
    T value{};
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A finite decimal such as "12", "-0.5", "1e3", ".25".
[[nodiscard]] inline std::optional<double> parseDecimal(std::string_view s) {
    double value = 0;
    if (s.empty()) return std::nullopt;
    // from_chars would take "inf", "nan" and friends; a number here starts with a digit,
    // a '-' or a '.'.
    char c = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
    if (!(c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace platform
