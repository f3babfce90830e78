#include "engine/Log.hpp"

#include "engine/Trace.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void log(const char* format, ...) {
    char stack[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(stack, sizeof stack, format, args);
    va_end(args);
    std::string text;
    if (n >= 0 && static_cast<size_t>(n) >= sizeof stack) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, copy);
        text.resize(static_cast<size_t>(n));
    } else {
        text = n >= 0 ? std::string(stack, static_cast<size_t>(n)) : std::string(format);
    }
    va_end(copy);
    std::fprintf(stderr, "%s\n", text.c_str());
    trace::emit("log", {{"text", text}});
}

} // namespace engine
