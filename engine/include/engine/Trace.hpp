#pragma once
// The event log of a headless run: one JSON object a line,
//   {"t":1.250,"f":75,"ev":"play","path":"sounds/pop.mp3","loop":false,"volume":1,"id":3}
// "t" is simulated seconds (3 decimals) and "f" the frame number, both set by the
// director each frame. With no sink set (the desktop program) emitting costs nothing.
// The events and their fields are listed in docs/headless.md.

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace engine::trace {

struct Null {};
using Value = std::variant<Null, bool, std::int64_t, double, std::string_view>;

struct Field {
    std::string_view key;
    Value value;
    Field(std::string_view k, bool v) : key(k), value(v) {}
    Field(std::string_view k, int v) : key(k), value(std::int64_t{v}) {}
    Field(std::string_view k, long v) : key(k), value(std::int64_t{v}) {}
    Field(std::string_view k, long long v) : key(k), value(std::int64_t{v}) {}
    Field(std::string_view k, unsigned v) : key(k), value(std::int64_t{v}) {}
    Field(std::string_view k, float v) : key(k), value(double{v}) {}
    Field(std::string_view k, double v) : key(k), value(v) {}
    Field(std::string_view k, const char* v) : key(k), value(std::string_view(v)) {}
    Field(std::string_view k, std::string_view v) : key(k), value(v) {}
    Field(std::string_view k, const std::string& v) : key(k), value(std::string_view(v)) {}
    Field(std::string_view k, Null) : key(k), value(Null{}) {}
};

// Where lines go; nullptr (the default) turns the log off. Not owned.
void setSink(std::ostream* sink);
[[nodiscard]] bool enabled();

// Called by the director at the start of every frame.
void setTime(std::uint64_t frame, double seconds);

void emit(std::string_view ev, std::initializer_list<Field> fields = {});

// {"ev":"missing","path":...} the first time a path cannot be found; later calls for
// the same path are silent. Also writes one debug log line.
// `looked`, when given, is where it was looked for (whole paths), for the stderr line.
void missing(std::string_view path, std::string_view looked = {});

// Forgets which paths were reported missing (a fresh run in the same process).
void reset();

// JSON string escaping, shared with the scene dump.
void appendJsonString(std::string& out, std::string_view s);

} // namespace engine::trace
