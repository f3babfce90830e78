#pragma once
// Decimal floating-point text without std::to_chars / std::from_chars for floating point,
// which not every C++ library we build with has (the web build's does not): the C
// library's conversions, in the "C" locale the program keeps, held to the same strict
// forms the readers want.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace engine::decimal {

// The whole of `t` as a decimal number ("-1.5", "2e-3", "7"): no blanks, no '+', no hex
// form; "inf" and "nan" are read as such (callers refuse what is not finite).
[[nodiscard]] inline std::optional<double> parse(std::string_view t) {
    if (t.empty() || t.size() > 400) return std::nullopt;
    std::string_view digits = t.front() == '-' ? t.substr(1) : t;
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.' ||
                            digits.front() == 'i' || digits.front() == 'n' || digits.front() == 'I' ||
                            digits.front() == 'N'))
        return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return std::nullopt;
    const std::string s(t);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

// The double closest to the shortest decimal form of f that reads back as exactly f
// ("0.1" for 0.1f), or f itself when it is not finite.
[[nodiscard]] inline double shortest(float f) {
    if (!std::isfinite(f)) return f;
    char buf[48];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
        const double d = std::strtod(buf, nullptr);
        if (static_cast<float>(d) == f) return d;
    }
    return f;
}

} // namespace engine::decimal
