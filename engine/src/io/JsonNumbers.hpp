#pragma once
// Checked conversions from JSON numbers to the engine's int and float, shared by the
// layout reader and the settings file. A JSON number can be anything up to 1e308 (or
// infinite, for 1e999); a plain cast of such a value is undefined, so every read goes
// through these.

#include "io/DecimalText.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// An integer, or a float with an integral value, that fits an int.
template <class Json>
[[nodiscard]] std::optional<int> jsonToInt(const Json& j) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (j.is_number_unsigned()) {
        auto v = j.template get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.template get<std::int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_float()) {
        double v = j.template get<double>();
        // NaN fails the range test.
        if (!(v >= lo && v <= hi) || v != std::trunc(v)) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// Any finite number within float range.
template <class Json>
[[nodiscard]] std::optional<float> jsonToFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    double v = j.template get<double>();
    constexpr double lim = std::numeric_limits<float>::max();
    if (!(v >= -lim && v <= lim)) return std::nullopt;
    return static_cast<float>(v);
}

// The double closest to the shortest decimal form of f, so that a JSON writer prints
// "0.1" for 0.1f; it still converts back to exactly f.
[[nodiscard]] inline double shortestDouble(float f) { return decimal::shortest(f); }

} // namespace engine
