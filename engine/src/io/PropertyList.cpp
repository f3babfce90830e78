/*
 * Turns XML property-list text into a tree of PlistValue and answers typed lookups on it.
 * loadPropertyList resolves a path and reads the bytes, parsePropertyList runs one Reader over
 * them, and Reader::document descends through parseValue, which recurses by way of parseDict and
 * parseArray. The parsing methods share one cursor, pos_, over a view of the caller's text, and
 * report failure by returning false or nullopt once a message is recorded. A fault at any point
 * discards the whole tree, so callers get a complete value or nothing.
 */
#include "engine/PropertyList.hpp"

#include "io/DecimalText.hpp"
#include "io/Utf8.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace engine {

// Integers widen to double, so one beyond 2^53 may round: 9007199254740993 comes back as
// 9007199254740992. Booleans and strings give nothing.
std::optional<double> PlistValue::asNumber() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return std::nullopt;
}

// A stored double is not converted, even a whole one such as 3.0; intOr is the lookup that takes
// both.
std::optional<std::int64_t> PlistValue::asInteger() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    return std::nullopt;
}

std::optional<bool> PlistValue::asBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}

// Linear scan. The result points into the dict's own entry, so changing or destroying the dict can
// leave it dangling. A value that is not a dict gives null, the same as a missing key.
const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict* d = asDict();
    if (!d) return nullptr;
    for (const PlistEntry& e : *d)
        if (e.key == key) return &e.value;
    return nullptr;
}

double PlistValue::numberOr(std::string_view key, double fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    return v->asNumber().value_or(fallback);
}

// Goes through asNumber, so a <real> is accepted and cut toward zero: 2.9 gives 2 and -2.9 gives
// -2. A number outside int, such as 3000000000, gives the fallback and is not clamped.
int PlistValue::intOr(std::string_view key, int fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    auto n = v->asNumber();
    if (!n) return fallback;
    // Truncating before the range test lets 2147483647.5 through as 2147483647. The test must come
    // before the cast, because casting an out-of-range double to int is undefined.
    double t = std::trunc(*n);
    // Both bounds are exact in a double; NaN fails both tests.
    if (!(t >= static_cast<double>(std::numeric_limits<int>::min()) &&
          t <= static_cast<double>(std::numeric_limits<int>::max())))
        return fallback;
    return static_cast<int>(t);
}

// <date> and <data> are stored as strings too, so this returns their text. A stored empty string
// is returned as it is, not replaced by the fallback.
std::string PlistValue::stringOr(std::string_view key, std::string_view fallback) const {
    const PlistValue* v = find(key);
    const std::string* s = v ? v->asString() : nullptr;
    return s ? *s : std::string(fallback);
}

// Variant equality compares the held type first, so integer 1 and real 1.0 are unequal.
bool PlistValue::operator==(const PlistValue& o) const { return v_ == o.v_; }

namespace {

// Containers nest at most this deep; deeper files are refused rather than recursed into.
constexpr int kMaxDepth = 128;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up count as name characters, so a multi-byte UTF-8 name passes without being
// decoded. The cast matters where char is signed, since such bytes would be negative there.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Expects a code point that reference() has already checked; nothing here refuses surrogates or
// values above 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 gives C3 A9: the top bits 0xE9 >> 6 = 3 go into the lead byte, and the low six,
        // 0x29, into the continuation byte.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The result is a view into the argument, so the underlying string must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A recursive-descent reader for the subset of XML that property lists use: elements,
// attributes (read and ignored), character data with the five named entities and
// numeric references, CDATA sections, comments, processing instructions and one
// DOCTYPE before the root. The first error stops it; error_/errorAt_ say what and where.
class Reader {
public:
    // Keeps only a view; the text must outlive the reader and every Tag name taken from it.
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<PlistValue> document() {
        // Without this skip a leading byte order mark would be refused as text outside an element.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!skipMisc(true)) return std::nullopt;
        Tag root;
        if (!startTag(root)) return std::nullopt;
        if (root.name != "plist") return failNone("the root element is <" + std::string(root.name) + ">, expected <plist>");
        // Catches only <plist/>. For <plist></plist>, parseValue meets the end tag and fails with
        // "expected an element name".
        if (root.empty) return failNone("<plist> holds no value");
        if (!skipMisc(false)) return std::nullopt;
        auto value = parseValue(0);
        if (!value) return std::nullopt;
        if (!skipMisc(false)) return std::nullopt;
        // Tested before the end tag so that a truncated file is not reported as holding a second
        // value.
        if (atEnd()) return failNone("unexpected end of file, expected </plist>");
        if (!atEndTag()) return failNone("<plist> holds more than one value");
        if (!endTag("plist")) return std::nullopt;
        if (!skipMisc(false)) return std::nullopt;
        // skipMisc also succeeds at a '<', so a further element after the root is caught here.
        if (pos_ != s_.size()) return failNone("content after </plist>");
        return value;
    }

    [[nodiscard]] const std::string& error() const { return error_; }
    // Counts newlines on demand, so successful parses pay nothing for line tracking. Lines start
    // at 1; "\r\n" counts once.
    [[nodiscard]] int errorLine() const {
        int line = 1;
        for (size_t i = 0; i < errorAt_ && i < s_.size(); ++i)
            if (s_[i] == '\n') ++line;
        return line;
    }

private:
    struct Tag {
        std::string_view name;
        bool empty = false; // <name/>
    };

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
    // Where the cursor stood when the fault was noticed, which can be past its cause: a malformed
    // <integer> is reported at the end of its closing tag.
    size_t errorAt_ = 0;

    bool fail(std::string what) {
        // Keeps the first message, so a later failure met while unwinding cannot replace the real
        // cause. The constant false lets callers write "return fail(...)".
        if (error_.empty()) {
            error_ = std::move(what);
            errorAt_ = pos_;
        }
        return false;
    }
    std::nullopt_t failNone(std::string what) {
        fail(std::move(what));
        return std::nullopt;
    }

    [[nodiscard]] bool atEnd() const { return pos_ >= s_.size(); }
    // Needs pos_ <= s_.size(), since substr throws beyond that. At the end it compares an empty
    // view, which matches no token.
    [[nodiscard]] bool lookingAt(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    [[nodiscard]] bool atEndTag() const { return lookingAt("</"); }

    void skipSpace() {
        while (!atEnd() && isSpace(s_[pos_])) ++pos_;
    }

    // Skips from the current position past the next `terminator`.
    bool skipPast(std::string_view terminator, const char* what) {
        // The search starts at pos_, so callers first step over the opening token; otherwise
        // "<!-->" would pass as a complete comment. On failure the cursor stays put, so the error
        // names the line where the construct began.
        size_t end = s_.find(terminator, pos_);
        if (end == std::string_view::npos) {
            return fail(std::string("unterminated ") + what);
        }
        pos_ = end + terminator.size();
        return true;
    }

    // <!DOCTYPE name ... [ internal subset ] >; brackets and quotes are honoured.
    bool skipDoctype() {
        pos_ += 9; // "<!DOCTYPE"
        // A '>' inside [ ] ends a declaration of the internal subset, not the DOCTYPE: in
        // "[<!ENTITY a 'b'>]>" only the last one counts.
        int brackets = 0;
        while (!atEnd()) {
            char c = s_[pos_];
            if (c == '"' || c == '\'') {
                // Jumps to the matching quote so that brackets and '>' inside a literal are not
                // counted.
                size_t end = s_.find(c, pos_ + 1);
                if (end == std::string_view::npos) break;
                pos_ = end + 1;
                continue;
            }
            ++pos_;
            if (c == '[') ++brackets;
            else if (c == ']' && brackets > 0) --brackets;
            else if (c == '>' && brackets == 0) return true;
        }
        return fail("unterminated DOCTYPE");
    }

    // Whitespace, comments and processing instructions between elements; a DOCTYPE
    // only where the prolog allows it. Anything else that is not markup is an error.
    bool skipMisc(bool prolog) {
        // On success the cursor is at a '<' or at the end of the text. Callers must still tell a
        // start tag, an end tag and the end of the file apart.
        for (;;) {
            skipSpace();
            if (lookingAt("<!--")) {
                pos_ += 4;
                if (!skipPast("-->", "comment")) return false;
            } else if (lookingAt("<?")) {
                pos_ += 2;
                if (!skipPast("?>", "processing instruction")) return false;
            } else if (prolog && lookingAt("<!DOCTYPE")) {
                if (!skipDoctype()) return false;
                // A second DOCTYPE then takes the '<' case below, and startTag refuses its '!' as
                // a name.
                prolog = false; // only one
            } else if (atEnd() || s_[pos_] == '<') {
                return true;
            } else {
                return fail("text outside an element");
            }
        }
    }

    // The colon is part of the name, so a prefixed <x:dict> does not match "dict".
    bool name(std::string_view& out) {
        size_t start = pos_;
        if (atEnd() || !isNameStart(s_[pos_])) return fail("expected an element name");
        while (!atEnd() && isNameChar(s_[pos_])) ++pos_;
        out = s_.substr(start, pos_ - start);
        return true;
    }

    // At '<': reads a start tag with its attributes.
    bool startTag(Tag& tag) {
        if (atEnd()) return fail("unexpected end of file, expected an element");
        if (s_[pos_] != '<') return fail("expected an element");
        ++pos_;
        if (!name(tag.name)) return false;
        for (;;) {
            // Remembered to see whether any space was skipped: in a="1"b="2" the cursor has not
            // moved when 'b' is reached, and the tag is refused.
            size_t before = pos_;
            skipSpace();
            if (atEnd()) return fail("unterminated tag <" + std::string(tag.name) + ">");
            char c = s_[pos_];
            if (c == '>') {
                ++pos_;
                return true;
            }
            if (c == '/') {
                if (!lookingAt("/>")) return fail("expected '>' after '/'");
                pos_ += 2;
                tag.empty = true;
                return true;
            }
            if (pos_ == before) return fail("expected a space before an attribute");
            std::string_view attr;
            if (!name(attr)) return false;
            skipSpace();
            if (atEnd() || s_[pos_] != '=') return fail("expected '=' after attribute " + std::string(attr));
            ++pos_;
            skipSpace();
            if (atEnd() || (s_[pos_] != '"' && s_[pos_] != '\'')) return fail("expected a quoted attribute value");
            // Only the same quote character ends the value, so the other kind may appear inside.
            // The value is dropped without decoding its references.
            size_t end = s_.find(s_[pos_], pos_ + 1);
            if (end == std::string_view::npos) return fail("unterminated attribute value");
            pos_ = end + 1;
        }
    }

    // Space is allowed before '>' but not after "</", and the name must match exactly.
    bool endTag(std::string_view expected) {
        if (!atEndTag()) return fail("expected </" + std::string(expected) + ">");
        pos_ += 2;
        std::string_view n;
        if (!name(n)) return false;
        if (n != expected) return fail("</" + std::string(n) + "> closes <" + std::string(expected) + ">");
        skipSpace();
        if (atEnd() || s_[pos_] != '>') return fail("expected '>' in </" + std::string(expected) + ">");
        ++pos_;
        return true;
    }

    // After '&': one entity or character reference, appended decoded.
    bool reference(std::string& out) {
        // The longest reference is "&#x10FFFF;"; looking further would make a file full
        // of stray '&' slow to refuse.
        size_t semi = s_.substr(pos_, 12).find(';');
        // A ';' beyond the 12 characters also counts as missing, so a numeric reference padded
        // with many zeros is refused here.
        if (semi == std::string_view::npos) return fail("unterminated '&' reference");
        // Turns the offset within the window into one in s_. With '&' at 10 and pos_ at 11, "lt;"
        // has its ';' at 2, hence 13, and reading resumes at 14.
        semi += pos_;
        std::string_view ref = s_.substr(pos_, semi - pos_);
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            // Only a lowercase x selects hex; in "&#X41;" the X stays among the digits and fails
            // the conversion.
            bool hex = ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            std::uint32_t cp = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // from_chars stops quietly at the first character it cannot use, so the end pointer
            // must be compared to refuse input such as "12a".
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
                return fail("bad character reference &" + std::string(ref) + ";");
            // Leaves appendUtf8 only code points that UTF-8 can encode, and keeps NUL out of the
            // strings.
            if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return fail("character reference &" + std::string(ref) + "; is not a character");
            appendUtf8(out, cp);
        } else {
            return fail("unknown entity &" + std::string(ref) + ";");
        }
        pos_ = semi + 1;
        return true;
    }

    // The character data of a text-only element, up to and including </elem>.
    bool text(std::string_view elem, std::string& out) {
        // Pieces accumulate in out across comments and CDATA sections, so "ab<!--x-->cd" gives
        // "abcd".
        for (;;) {
            if (atEnd()) return fail("unexpected end of file inside <" + std::string(elem) + ">");
            char c = s_[pos_];
            if (c == '&') {
                ++pos_;
                if (!reference(out)) return false;
            } else if (c == '<') {
                if (lookingAt("<!--")) {
                    pos_ += 4;
                    if (!skipPast("-->", "comment")) return false;
                } else if (lookingAt("<![CDATA[")) {
                    size_t start = pos_ + 9;
                    size_t end = s_.find("]]>", start);
                    if (end == std::string_view::npos) return fail("unterminated CDATA section");
                    // Copied verbatim: "&amp;" inside CDATA stays five characters.
                    out.append(s_.substr(start, end - start));
                    pos_ = end + 3;
                } else if (atEndTag()) {
                    return endTag(elem);
                } else {
                    return fail("element inside <" + std::string(elem) + ">");
                }
            } else {
                // With a signed char, UTF-8 bytes from 0x80 up would be negative and fail the
                // control-character test below.
                auto u = static_cast<unsigned char>(c);
                if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    return fail("control character in <" + std::string(elem) + ">");
                out += c;
                ++pos_;
            }
        }
    }

    bool textOf(const Tag& tag, std::string& out) {
        // <string/> equals <string></string>. It has no end tag, so calling text() would swallow
        // the parent's content.
        if (tag.empty) return true;
        return text(tag.name, out);
    }

    // Each branch that succeeds has consumed its element through the end tag, so the caller
    // continues right after it.
    std::optional<PlistValue> parseValue(int depth) {
        Tag tag;
        if (!startTag(tag)) return std::nullopt;
        const std::string_view n = tag.name;
        if (n == "dict" || n == "array") {
            // depth counts the containers around this one. The outermost has 0, so 128 levels pass
            // and the 129th is refused, which bounds the use of the call stack.
            if (depth >= kMaxDepth) return failNone("containers nested deeper than " + std::to_string(kMaxDepth));
            return n == "dict" ? parseDict(tag, depth) : parseArray(tag, depth);
        }
        // Dates stay as text; their format is not checked.
        if (n == "string" || n == "date") {
            std::string s;
            if (!textOf(tag, s)) return std::nullopt;
            return PlistValue(std::move(s));
        }
        if (n == "data") {
            std::string s, packed;
            if (!textOf(tag, s)) return std::nullopt;
            // The payload keeps its encoded form and loses only whitespace: "AB\n CD" becomes
            // "ABCD".
            for (char c : s)
                if (!isSpace(c)) packed += c;
            return PlistValue(std::move(packed));
        }
        if (n == "true" || n == "false") {
            std::string s;
            if (!textOf(tag, s)) return std::nullopt;
            if (!trim(s).empty()) return failNone("<" + std::string(n) + "> holds text");
            return PlistValue(n == "true");
        }
        if (n == "integer") {
            std::string s;
            if (!textOf(tag, s)) return std::nullopt;
            std::string_view t = trim(s);
            // from_chars accepts no leading '+', so it is removed to let "+5" read as 5.
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            std::int64_t v = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            // Refuses empty text, overflow such as 9223372036854775808, and leftovers such as the
            // ".5" of "12.5".
            if (t.empty() || ec != std::errc() || end != t.data() + t.size())
                return failNone("<integer> \"" + std::string(trim(s).substr(0, 40)) + "\" is not a 64-bit integer");
            return PlistValue(v);
        }
        if (n == "real") {
            std::string s;
            if (!textOf(tag, s)) return std::nullopt;
            std::string_view t = trim(s);
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            const std::optional<double> read = decimal::parse(t);
            // The 0 only gives v a value when parsing failed; the !read test below rejects that
            // case, so it is never returned.
            const double v = read.value_or(0);
            if (!read || !std::isfinite(v))
                return failNone("<real> \"" + std::string(trim(s).substr(0, 40)) + "\" is not a finite number");
            return PlistValue(v);
        }
        if (n == "key") return failNone("<key> outside a <dict>");
        return failNone("unknown element <" + std::string(n) + ">");
    }

    // Entries keep document order. Keys are unique, so the first match in find() is the only one.
    std::optional<PlistValue> parseDict(const Tag& tag, int depth) {
        PlistValue::Dict dict;
        if (tag.empty) return PlistValue(std::move(dict));
        // A separate set makes the duplicate test logarithmic rather than a scan of dict for every
        // key.
        std::set<std::string, std::less<>> seen;
        for (;;) {
            if (!skipMisc(false)) return std::nullopt;
            if (atEndTag()) {
                if (!endTag("dict")) return std::nullopt;
                return PlistValue(std::move(dict));
            }
            Tag keyTag;
            if (!startTag(keyTag)) return std::nullopt;
            if (keyTag.name != "key")
                return failNone(std::string("<").append(keyTag.name).append("> in a <dict> where a <key> belongs"));
            std::string key;
            if (!textOf(keyTag, key)) return std::nullopt;
            if (!seen.insert(key).second) return failNone("key \"" + key.substr(0, 60) + "\" appears twice");
            if (!skipMisc(false)) return std::nullopt;
            // Checked before parseValue so that the message can name the key.
            if (atEndTag() || atEnd()) return failNone("key \"" + key.substr(0, 60) + "\" has no value");
            auto value = parseValue(depth + 1);
            if (!value) return std::nullopt;
            // The key is moved last because the messages above still quote it; seen holds its own
            // copy.
            dict.push_back({std::move(key), std::move(*value)});
        }
    }

    std::optional<PlistValue> parseArray(const Tag& tag, int depth) {
        PlistValue::Array array;
        if (tag.empty) return PlistValue(std::move(array));
        for (;;) {
            if (!skipMisc(false)) return std::nullopt;
            if (atEndTag()) {
                if (!endTag("array")) return std::nullopt;
                return PlistValue(std::move(array));
            }
            // Also meets the end of the file: startTag fails there, which ends the loop for an
            // unclosed array.
            auto value = parseValue(depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
    }
};

} // namespace

// The Reader lives only for this call and the returned values own their strings, so xml need not
// outlive the result.
std::optional<PlistValue> parsePropertyList(std::string_view xml, std::string_view pathForErrors) {
    Reader reader(xml);
    auto value = reader.document();
    if (!value) {
        log("plist %s: line %d: %s", utf8::printable(pathForErrors).c_str(), reader.errorLine(),
            utf8::printable(reader.error(), 300).c_str());
    }
    return value;
}

// A path that Resources cannot resolve returns nothing without a log line here; read and parse
// failures are logged.
std::optional<PlistValue> loadPropertyList(std::string_view path) {
    auto full = Resources::instance().fullPathFor(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        log("plist %s: cannot be read", utf8::printable(path).c_str());
        return std::nullopt;
    }
    return parsePropertyList(text, path);
}

} // namespace engine
