#pragma once
// Property lists: the XML files that describe particle systems and the shape puzzle's
// target places ("Shapes.plist"). A value is a string, a real, an integer, a boolean,
// an array or a dictionary; <date> and <data> read as strings (data without its
// whitespace). Dictionaries keep the order of the file.
//
// The reader is strict and never trusts its input: a malformed file gives no value and
// one log line naming the path, the line and what is wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct PlistEntry;

class PlistValue {
public:
    enum class Kind { String, Real, Integer, Bool, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::vector<PlistEntry>;

    // Defined below PlistEntry, which a Dict needs complete.
    PlistValue();
    PlistValue(std::string s);
    PlistValue(const char* s);
    PlistValue(double d);
    PlistValue(std::int64_t i);
    PlistValue(int i);
    PlistValue(bool b);
    PlistValue(Array a);
    PlistValue(Dict d);

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(v_.index()); }

    // Each accessor gives nothing (nullptr) when the value is of another kind.
    [[nodiscard]] const Dict* asDict() const { return std::get_if<Dict>(&v_); }
    [[nodiscard]] const Array* asArray() const { return std::get_if<Array>(&v_); }
    [[nodiscard]] const std::string* asString() const { return std::get_if<std::string>(&v_); }
    // A real or an integer.
    [[nodiscard]] std::optional<double> asNumber() const;
    [[nodiscard]] std::optional<std::int64_t> asInteger() const;
    [[nodiscard]] std::optional<bool> asBool() const;

    // The value under key when this is a dictionary holding it, else nullptr.
    [[nodiscard]] const PlistValue* find(std::string_view key) const;

    // Shorthands for description files, where a key may be absent or of the wrong kind.
    [[nodiscard]] double numberOr(std::string_view key, double fallback) const;
    // As numberOr, truncated toward zero; the fallback when it does not fit an int.
    [[nodiscard]] int intOr(std::string_view key, int fallback) const;
    [[nodiscard]] std::string stringOr(std::string_view key, std::string_view fallback) const;

    bool operator==(const PlistValue&) const;

private:
    // The order of the alternatives is the order of Kind.
    std::variant<std::string, double, std::int64_t, bool, Array, Dict> v_;
};

struct PlistEntry {
    std::string key;
    PlistValue value;
    bool operator==(const PlistEntry&) const = default;
};

inline PlistValue::PlistValue() : v_(std::string()) {}
inline PlistValue::PlistValue(std::string s) : v_(std::move(s)) {}
inline PlistValue::PlistValue(const char* s) : v_(std::string(s)) {}
inline PlistValue::PlistValue(double d) : v_(d) {}
inline PlistValue::PlistValue(std::int64_t i) : v_(i) {}
inline PlistValue::PlistValue(int i) : v_(std::int64_t{i}) {}
inline PlistValue::PlistValue(bool b) : v_(b) {}
inline PlistValue::PlistValue(Array a) : v_(std::move(a)) {}
inline PlistValue::PlistValue(Dict d) : v_(std::move(d)) {}

// Parses a whole document (<plist> holding one value). pathForErrors names the file in
// the log line.
[[nodiscard]] std::optional<PlistValue> parsePropertyList(std::string_view xml, std::string_view pathForErrors);

// Finds the file through Resources (a missing file is reported there) and parses it.
[[nodiscard]] std::optional<PlistValue> loadPropertyList(std::string_view path);

} // namespace engine
