/*
 * Formats printf-style messages and sends each to stderr as a line and to the trace as a "log"
 * event. Debug messages take the same path with an extra level field, but only while a global
 * switch, off at the start, is on.
 */
#include "engine/Log.hpp"

#include "engine/Trace.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

std::string format(const char* fmt, va_list args) {
    char stack[512];
    va_list copy;
    // The first vsnprintf uses up args, so a second pass over a long message needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(stack, sizeof stack, fmt, args);
    std::string text;
    if (n >= 0 && static_cast<size_t>(n) >= sizeof stack) {
        // The extra byte holds the terminating zero and is trimmed afterwards: 600 characters
        // resize to 601, then 600.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, copy);
        text.resize(static_cast<size_t>(n));
    } else {
        text = n >= 0 ? std::string(stack, static_cast<size_t>(n)) : std::string(fmt);
    }
    va_end(copy);
    return text;
}

} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", text.c_str());
    trace::emit("log", {{"text", text}});
}

namespace {
bool gDebugLogging = false;
}

void setDebugLogging(bool on) { gDebugLogging = on; }
bool debugLogging() { return gDebugLogging; }

void debugLog(const char* fmt, ...) {
    if (!gDebugLogging) return;
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", text.c_str());
    trace::emit("log", {{"text", text}, {"level", "debug"}});
}

} // namespace engine
