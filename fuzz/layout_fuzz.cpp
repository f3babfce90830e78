// Layout reader on arbitrary bytes: a tree or nothing, never a crash; and a tree it
// accepts must survive writeLayout and read back equal.
#include "engine/LayoutDocument.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto root = engine::parseLayout(text, "fuzz.csb");
    if (!root) return 0;
    std::string written = engine::writeLayout(*root);
    auto again = engine::parseLayout(written, "rewritten.csb");
    if (!again || !(*again == *root)) __builtin_trap();
    if (engine::writeLayout(*again) != written) __builtin_trap();
    return 0;
}
