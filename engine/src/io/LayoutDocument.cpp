/*
 * Turns layout files into trees of LayoutNode and back. Reading checks the JSON envelope, then
 * walks the tree from "root", filling nodes until the first bad value, whose place and reason end
 * up in one log line; the caller gets a whole tree or nothing. Writing leaves out values that
 * match the defaults, which works because the reader leaves a field untouched when its key is
 * absent. The two directions therefore have to change together: a key, default or enumerator order
 * altered on one side must be matched on the other.
 */
#include "engine/LayoutDocument.hpp"

#include "io/JsonEnvelope.hpp"
#include "io/JsonNumbers.hpp"
#include "io/Utf8.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

using nlohmann::json;

// The reader demands both values and the writer emits them, so changing either one makes files
// already written unreadable.
constexpr std::string_view kFormat = "plumbrook-layout";
constexpr int kVersion = 1;
// Node trees nest at most this deep. Real layouts are a few levels; the limit keeps a
// hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

// Indexed by LayoutKind in both directions, so the order must be that of the enumerators: "Button"
// is found at 2 and becomes static_cast<LayoutKind>(2).
constexpr std::array kKindNames{std::string_view("Node"), std::string_view("Sprite"), std::string_view("Button"),
                                std::string_view("LoadingBar"), std::string_view("Text"),
                                std::string_view("ScrollView")};

// Walks a document, filling nodes; the first bad value stops it with where and what.
class Reader {
public:
    // An empty what means that nothing has failed yet.
    std::string where, what;

    // Keeps the first fault and ignores later ones. The result is always false, so a reader can
    // report and give up in one return statement.
    bool fail(const std::string& at, std::string message) {
        if (what.empty()) {
            where = at;
            what = std::move(message);
        }
        return false;
    }

    // Fills out from j and then recurses into the children. On false, out may be partly filled and
    // must be thrown away, as read() does.
    bool node(const json& j, const std::string& at, int depth, LayoutNode& out) {
        if (!j.is_object()) return fail(at, "expected an object");
        // The root has depth 0, so depths 0 to 63 are accepted and a node at depth 64 is refused
        // before its children are visited.
        if (depth >= kMaxDepth) return fail(at, "nodes nested deeper than " + std::to_string(kMaxDepth));

        auto kindIt = j.find("kind");
        if (kindIt == j.end()) return fail(at + ".kind", "missing");
        if (!kindIt->is_string()) return fail(at + ".kind", "expected a string");
        const auto& kindName = kindIt->get_ref<const std::string&>();
        bool known = false;
        for (size_t i = 0; i < kKindNames.size(); ++i) {
            if (kKindNames[i] == kindName) {
                out.kind = static_cast<LayoutKind>(i);
                known = true;
            }
        }
        // The name comes from the file and can be any length, so only its first 40 bytes are
        // quoted.
        if (!known) return fail(at + ".kind", "unknown kind \"" + kindName.substr(0, 40) + "\"");

        // The chain stops at the first reader that fails, so keys are checked in this order,
        // whatever their order in the file.
        if (!string(j, at, "name", out.name) || !integer(j, at, "tag", out.tag) ||
            !vec2(j, at, "position", out.position) || !optVec2(j, at, "anchor", out.anchor) ||
            !optSize(j, at, "size", out.size) || !vec2(j, at, "scale", out.scale) ||
            !number(j, at, "rotation", out.rotation) || !boolean(j, at, "visible", out.visible) ||
            !integer(j, at, "z", out.z) || !byte(j, at, "opacity", out.opacity) || !color(j, at, "color", out.color))
            return false;

        // Only the keys of the node's own kind are looked up: a "percent" on a Sprite is ignored
        // without an error.
        switch (out.kind) {
        case LayoutKind::Node: break;
        case LayoutKind::Sprite:
            if (!string(j, at, "picture", out.picture)) return false;
            break;
        case LayoutKind::Button:
            if (!string(j, at, "normal", out.normal)) return false;
            // Set before the two keys are read, so a button that names only "normal" shows it in
            // every state. toJson relies on this when it leaves out equal pictures.
            out.pressed = out.disabled = out.normal;
            if (!string(j, at, "pressed", out.pressed) || !string(j, at, "disabled", out.disabled) ||
                !boolean(j, at, "enabled", out.enabled) || !boolean(j, at, "bright", out.bright) ||
                !boolean(j, at, "pressedAction", out.pressedAction) || !number(j, at, "zoomScale", out.zoomScale))
                return false;
            break;
        case LayoutKind::LoadingBar:
            if (!string(j, at, "picture", out.picture) || !number(j, at, "percent", out.percent) ||
                !oneOf(j, at, "direction", {"left", "right"}, out.barDirection))
                return false;
            // Tested after reading, so both ends of the range, 0 and 100, are valid. NaN cannot
            // reach this point, since jsonToFloat refuses it.
            if (out.percent < 0 || out.percent > 100) return fail(at + ".percent", "expected a number from 0 to 100");
            break;
        case LayoutKind::Text:
            if (!string(j, at, "text", out.text) || !string(j, at, "font", out.font) ||
                !number(j, at, "fontSize", out.fontSize) ||
                !oneOf(j, at, "align", {"left", "center", "right"}, out.align))
                return false;
            if (out.fontSize <= 0) return fail(at + ".fontSize", "expected a size above 0");
            break;
        case LayoutKind::ScrollView:
            if (!optSize(j, at, "inner", out.inner) ||
                !oneOf(j, at, "direction", {"horizontal", "vertical"}, out.scrollDirection) ||
                !boolean(j, at, "bounce", out.bounce))
                return false;
            break;
        }

        auto kids = j.find("children");
        if (kids == j.end()) return true;
        if (!kids->is_array()) return fail(at + ".children", "expected an array of nodes");
        out.children.reserve(kids->size());
        for (size_t i = 0; i < kids->size(); ++i) {
            // The child is built in place. The reference from back() stays good during the
            // recursion, which appends only to the child's own list.
            out.children.emplace_back();
            // The place grows with each level, so a fault reads like
            // "root.children[2].children[0].tag".
            if (!node((*kids)[i], at + ".children[" + std::to_string(i) + "]", depth + 1, out.children.back()))
                return false;
        }
        return true;
    }

private:
    // Each reader leaves `out` alone when the key is absent.
    bool string(const json& j, const std::string& at, const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return fail(at + "." + key, "expected a string");
        out = it->get_ref<const std::string&>();
        return true;
    }

    bool boolean(const json& j, const std::string& at, const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return fail(at + "." + key, "expected true or false");
        out = it->get<bool>();
        return true;
    }

    bool integer(const json& j, const std::string& at, const char* key, int& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // A float with an integral value counts as an integer: 3.0 gives 3, while 3.5 is an error.
        auto v = jsonToInt(*it);
        if (!v) return fail(at + "." + key, "expected an integer");
        out = *v;
        return true;
    }

    bool byte(const json& j, const std::string& at, const char* key, std::uint8_t& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        auto v = jsonToInt(*it);
        // The range is checked on the int, before the cast, which would otherwise wrap 256 to 0.
        if (!v || *v < 0 || *v > 255) return fail(at + "." + key, "expected an integer from 0 to 255");
        out = static_cast<std::uint8_t>(*v);
        return true;
    }

    bool number(const json& j, const std::string& at, const char* key, float& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // A number outside float range, such as 1e39, is refused just as a string would be.
        auto v = jsonToFloat(*it);
        if (!v) return fail(at + "." + key, "expected a number");
        out = *v;
        return true;
    }

    // [a, b] of two numbers.
    static bool pair(const json& v, float& a, float& b) {
        // Both numbers are converted before either is stored, so a and b stay as they were when
        // the pair is bad.
        if (!v.is_array() || v.size() != 2) return false;
        auto x = jsonToFloat(v[0]), y = jsonToFloat(v[1]);
        if (!x || !y) return false;
        a = *x;
        b = *y;
        return true;
    }

    bool vec2(const json& j, const std::string& at, const char* key, Vec2& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!pair(*it, out.x, out.y)) return fail(at + "." + key, "expected [x, y]");
        return true;
    }

    bool optVec2(const json& j, const std::string& at, const char* key, std::optional<Vec2>& out) {
        // The test is needed here because vec2 also returns true for an absent key, and out would
        // then be set to a value the file never gave.
        if (j.find(key) == j.end()) return true;
        Vec2 v;
        if (!vec2(j, at, key, v)) return false;
        out = v;
        return true;
    }

    bool optSize(const json& j, const std::string& at, const char* key, std::optional<Size>& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        Size s;
        // pair accepts negative numbers, so sizes need their own test. It works on a local, and
        // out is set only once the size has passed.
        if (!pair(*it, s.width, s.height) || s.width < 0 || s.height < 0)
            return fail(at + "." + key, "expected [w, h] with w, h >= 0");
        out = s;
        return true;
    }

    bool color(const json& j, const std::string& at, const char* key, Color3B& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        std::uint8_t c[3];
        bool ok = it->is_array() && it->size() == 3;
        // Stops at the first bad channel. The array c is used only when ok is still true, and by
        // then all three elements have been set.
        for (size_t i = 0; ok && i < 3; ++i) {
            auto v = jsonToInt((*it)[i]);
            ok = v && *v >= 0 && *v <= 255;
            if (ok) c[i] = static_cast<std::uint8_t>(*v);
        }
        if (!ok) return fail(at + "." + key, "expected [r, g, b] of integers from 0 to 255");
        out = {c[0], c[1], c[2]};
        return true;
    }

    // A string from a fixed list, stored as the matching enumerator (in list order).
    template <class E>
    bool oneOf(const json& j, const std::string& at, const char* key, std::initializer_list<const char*> names,
               E& out) {
        // E must number its enumerators from 0 in the order of names: with {"left", "center",
        // "right"}, "center" is stored as 1. The list of expected names is built up along the way,
        // for the error if none matches.
        auto it = j.find(key);
        if (it == j.end()) return true;
        std::string expected;
        int i = 0;
        for (const char* n : names) {
            if (it->is_string() && it->get_ref<const std::string&>() == n) {
                out = static_cast<E>(i);
                return true;
            }
            expected += (i ? ", \"" : "\"") + std::string(n) + "\"";
            ++i;
        }
        return fail(at + "." + key, "expected one of " + expected);
    }
};

// Each path that returns nothing sets error first, since parseLayout logs it.
std::optional<LayoutNode> read(std::string_view text, std::string& error) {
    json doc;
    std::string parseError;
    switch (openEnvelope(text, kFormat, kVersion, doc, parseError)) {
    case EnvelopeFault::None: break;
    case EnvelopeFault::NotJson: error = "not JSON: " + parseError; return std::nullopt;
    case EnvelopeFault::NotObject: error = "expected a JSON object"; return std::nullopt;
    case EnvelopeFault::WrongFormat: error = "format: expected \"" + std::string(kFormat) + "\""; return std::nullopt;
    case EnvelopeFault::WrongVersion: error = "version: expected " + std::to_string(kVersion); return std::nullopt;
    }
    auto root = doc.find("root");
    Reader reader;
    LayoutNode node;
    if (root == doc.end()) {
        reader.fail("root", "missing");
    } else if (reader.node(*root, "root", 0, node)) {
        return node;
    }
    // A place deep in the tree keeps its start and its end.
    std::string& at = reader.where;
    // A 200-byte place keeps its first 60 and last 80 bytes, which with the dots makes 143. The
    // end matters most, as it names the faulty key.
    if (at.size() > 160) at = at.substr(0, 60) + "..." + at.substr(at.size() - 80);
    error = at + ": " + reader.what;
    return std::nullopt;
}

// Floats go out in their shortest form ("0.1", not 0.100000001490116), which reads back
// as the same float.
using ojson = nlohmann::ordered_json;
double out(float f) { return shortestDouble(f); }
ojson out(Vec2 v) { return ojson::array({out(v.x), out(v.y)}); }
ojson out(Size s) { return ojson::array({out(s.width), out(s.height)}); }

// The ordered JSON type keeps keys in the order they are added, so the order of these statements
// is the order in the file.
ojson toJson(const LayoutNode& n) {
    // Built once and compared against at every level of the recursion. It takes its values from
    // LayoutNode itself, so a changed default is followed here, but older files that omit the key
    // will then read differently.
    static const LayoutNode d; // the defaults
    ojson j;
    j["kind"] = layoutKindName(n.kind);
    if (!n.name.empty()) j["name"] = n.name;
    if (n.tag != d.tag) j["tag"] = n.tag;
    if (n.position != d.position) j["position"] = out(n.position);
    // Optional fields are written whenever they are set, whatever their value, so that "set to
    // zero" and "not set" stay distinct.
    if (n.anchor) j["anchor"] = out(*n.anchor);
    if (n.size) j["size"] = out(*n.size);
    if (n.scale != d.scale) j["scale"] = out(n.scale);
    if (n.rotation != d.rotation) j["rotation"] = out(n.rotation);
    if (n.visible != d.visible) j["visible"] = n.visible;
    if (n.z != d.z) j["z"] = n.z;
    if (n.opacity != d.opacity) j["opacity"] = n.opacity;
    if (n.color != d.color) j["color"] = {n.color.r, n.color.g, n.color.b};
    switch (n.kind) {
    case LayoutKind::Node: break;
    case LayoutKind::Sprite:
        if (!n.picture.empty()) j["picture"] = n.picture;
        break;
    case LayoutKind::Button:
        if (!n.normal.empty()) j["normal"] = n.normal;
        // Compared with normal, not with the default, to mirror the reader. A pressed picture that
        // was cleared while normal is set is written as "", or it would come back as normal.
        if (n.pressed != n.normal) j["pressed"] = n.pressed;
        if (n.disabled != n.normal) j["disabled"] = n.disabled;
        if (n.enabled != d.enabled) j["enabled"] = n.enabled;
        if (n.bright != d.bright) j["bright"] = n.bright;
        if (n.pressedAction != d.pressedAction) j["pressedAction"] = n.pressedAction;
        if (n.zoomScale != d.zoomScale) j["zoomScale"] = out(n.zoomScale);
        break;
    case LayoutKind::LoadingBar:
        if (!n.picture.empty()) j["picture"] = n.picture;
        if (n.percent != d.percent) j["percent"] = out(n.percent);
        if (n.barDirection != d.barDirection) j["direction"] = n.barDirection == BarDirection::Left ? "left" : "right";
        break;
    case LayoutKind::Text: {
        if (!n.text.empty()) j["text"] = n.text;
        if (!n.font.empty()) j["font"] = n.font;
        if (n.fontSize != d.fontSize) j["fontSize"] = out(n.fontSize);
        // Indexed by the enumerator, so it must keep the same order as the list the reader passes
        // to oneOf for "align".
        static constexpr const char* kAlign[] = {"left", "center", "right"};
        if (n.align != d.align) j["align"] = kAlign[static_cast<int>(n.align)];
        break;
    }
    case LayoutKind::ScrollView:
        if (n.inner) j["inner"] = out(*n.inner);
        if (n.scrollDirection != d.scrollDirection)
            j["direction"] = n.scrollDirection == ScrollDirection::Horizontal ? "horizontal" : "vertical";
        if (n.bounce != d.bounce) j["bounce"] = n.bounce;
        break;
    }
    if (!n.children.empty()) {
        // kids refers to an element inside j, and adding another key to j could move it. Children
        // are therefore written last.
        auto& kids = j["children"] = ojson::array();
        for (const LayoutNode& c : n.children) kids.push_back(toJson(c));
    }
    return j;
}

} // namespace

std::string_view layoutKindName(LayoutKind kind) {
    auto i = static_cast<size_t>(kind);
    // A value outside the enumeration gives "Node" rather than reading past the table.
    return i < kKindNames.size() ? kKindNames[i] : std::string_view("Node");
}

std::optional<LayoutNode> parseLayout(std::string_view text, std::string_view pathForErrors) {
    std::string error;
    std::optional<LayoutNode> root;
    try {
        root = read(text, error);
    } catch (const std::exception& e) { // out of memory on an absurd file; nothing else throws
        root.reset();
        error = e.what();
    }
    if (!root) {
        log("layout %s: %s", utf8::printable(pathForErrors).c_str(), utf8::printable(error, 400).c_str());
    }
    return root;
}

// Returns nothing when the path cannot be resolved, the file cannot be read or the layout is not
// valid. Only the last two are logged from here.
std::optional<LayoutNode> loadLayoutDocument(std::string_view path) {
    auto full = Resources::instance().fullPathFor(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Checked after the read because a stream that did not open simply yields no text. An empty
    // file passes this test and is then refused by parseLayout as not JSON.
    if (!in.is_open() || in.bad()) {
        log("layout %s: cannot be read", utf8::printable(path).c_str());
        return std::nullopt;
    }
    return parseLayout(text, path);
}

std::string writeLayout(const LayoutNode& root) {
    ojson doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["root"] = toJson(root);
    // Indents by one space and leaves non-ASCII text unescaped. With the replace handler, invalid
    // UTF-8 in a name or text becomes a replacement character; the default handler would throw.
    return doc.dump(1, ' ', false, ojson::error_handler_t::replace) + "\n";
}

} // namespace engine
