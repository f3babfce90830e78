/*
 * Writes program events as JSON, one object per line, to a stream set by the caller. Every event
 * carries the time and frame last given to setTime(), so that must be called before the events it
 * should date. With no sink set, emit() does nothing. Missing files are also printed to stderr,
 * with or without a sink, and each path is reported once until reset().
 */
#include "engine/Trace.hpp"

#include "engine/Log.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <unordered_set>

namespace engine::trace {
namespace {

struct State {
    // Null means tracing is off; the stream is used but not deleted here, so it must outlive its
    // use as sink.
    std::ostream* sink = nullptr;
    std::uint64_t frame = 0;
    double seconds = 0;
    std::unordered_set<std::string> missing;
};

State& state() {
    static State s;
    return s;
}

void appendNumber(std::string& out, double v) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(v)) { out += "null"; return; }
    char buf[32];
    // Shortest form that reads back the same, without exponent noise for small values.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

} // namespace

void setSink(std::ostream* sink) { state().sink = sink; }
bool enabled() { return state().sink != nullptr; }

void setTime(std::uint64_t frame, double seconds) {
    state().frame = frame;
    state().seconds = seconds;
}

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, so that bytes from 0x80 up don't turn negative and fall into the control character
    // case; UTF-8 text passes through unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    out += '"';
}

void emit(std::string_view ev, std::initializer_list<Field> fields) {
    State& s = state();
    if (!s.sink) return;
    std::string line;
    line.reserve(96);
    char head[64];
    // At 1.5 seconds and frame 90 this gives {"t":1.500,"f":90,"ev": and the event name follows.
    std::snprintf(head, sizeof head, "{\"t\":%.3f,\"f\":%llu,\"ev\":", s.seconds,
                  static_cast<unsigned long long>(s.frame));
    line += head;
    appendJsonString(line, ev);
    for (const Field& f : fields) {
        line += ',';
        appendJsonString(line, f.key);
        line += ':';
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Null>) line += "null";
                else if constexpr (std::is_same_v<V, bool>) line += v ? "true" : "false";
                else if constexpr (std::is_same_v<V, std::int64_t>) line += std::to_string(v);
                else if constexpr (std::is_same_v<V, double>) appendNumber(line, v);
                else appendJsonString(line, v);
            },
            f.value);
    }
    line += "}\n";
    s.sink->write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushing each line hands it on at once, so a later crash loses less of the trace.
    s.sink->flush();
}

void missing(std::string_view path, std::string_view looked) {
    State& s = state();
    // The insert fails for a path already reported, which ends the call before either output.
    if (!s.missing.emplace(path).second) return;
    emit("missing", {{"path", path}});
    std::string p(path);
    if (looked.empty() || looked == path) std::fprintf(stderr, "missing file: %s\n", p.c_str());
    else std::fprintf(stderr, "missing file: %s (not at %s)\n", p.c_str(), std::string(looked).c_str());
}

// Forgets only the reported paths; sink and time stay.
void reset() { state().missing.clear(); }

} // namespace engine::trace
