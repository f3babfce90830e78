// Property-list reader on arbitrary bytes: it must give a value or nothing, never crash,
// hang or read out of bounds; what it gives must hold together.
#include "engine/PropertyList.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Touches every value through the accessors, as the particle and shape loaders do.
void walk(const engine::PlistValue& v, int depth) {
    if (depth > 200) __builtin_trap(); // the reader promised a bounded depth
    if (auto n = v.asNumber(); n && !std::isfinite(*n)) __builtin_trap();
    if (const auto* d = v.asDict()) {
        for (const auto& e : *d) {
            if (v.find(e.key) == nullptr) __builtin_trap();
            (void)v.intOr(e.key, 0);
            (void)v.stringOr(e.key, "");
            walk(e.value, depth + 1);
        }
    } else if (const auto* a = v.asArray()) {
        for (const auto& x : *a) walk(x, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto v = engine::parsePropertyList(text, "fuzz.plist")) walk(*v, 0);
    return 0;
}
