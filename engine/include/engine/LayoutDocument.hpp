#pragma once
// A scene layout (".csb" file) as plain data: the node tree that docs/layout-format.md
// describes, with every default already filled in. Reading checks every value; a bad
// file gives no tree and one log line with the path and the place in the document,
//   layout res/MainScene.csb: root.children[3].position: expected [x, y]
// Turning the tree into scene nodes is the layout loader's job, not this file's.

#include "engine/Types.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LayoutKind { Node, Sprite, Button, LoadingBar, Text, ScrollView };
enum class TextAlign { Left, Center, Right };
enum class BarDirection { Left, Right };           // LoadingBar: the side it fills from
enum class ScrollDirection { Horizontal, Vertical }; // ScrollView

// The name a kind has in the file ("LoadingBar").
[[nodiscard]] std::string_view layoutKindName(LayoutKind kind);

struct LayoutNode {
    LayoutKind kind = LayoutKind::Node;
    std::string name;
    int tag = -1;
    Vec2 position;
    std::optional<Vec2> anchor; // absent: [0, 0] for a Node, [0.5, 0.5] for the rest
    std::optional<Size> size;   // absent: the picture's size, else [0, 0]
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, clockwise
    bool visible = true;
    int z = 0;
    std::uint8_t opacity = 255;
    Color3B color;

    // Sprite, LoadingBar
    std::string picture;
    // Button: pressed and disabled are the normal picture when the file leaves them out.
    std::string normal, pressed, disabled;
    bool enabled = true, bright = true;
    // Off: the scene alone scales a pressed button (see ui/Button.hpp).
    bool pressedAction = false;
    float zoomScale = 0.1f;
    // LoadingBar
    float percent = 100;
    BarDirection barDirection = BarDirection::Left;
    // Text
    std::string text, font;
    float fontSize = 24;
    TextAlign align = TextAlign::Left;
    // ScrollView
    std::optional<Size> inner; // absent: the view's own size
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    bool bounce = false;

    std::vector<LayoutNode> children;

    // The anchor with the kind's default applied.
    [[nodiscard]] Vec2 anchorOrDefault() const {
        return anchor.value_or(kind == LayoutKind::Node ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
    }

    bool operator==(const LayoutNode&) const = default;
};

// Reads a whole document; pathForErrors names the file in the log line.
[[nodiscard]] std::optional<LayoutNode> parseLayout(std::string_view json, std::string_view pathForErrors);

// Finds the file through Resources (a missing file is reported there) and parses it.
[[nodiscard]] std::optional<LayoutNode> loadLayoutDocument(std::string_view path);

// The document for a tree, as parseLayout reads it back: values equal to their
// defaults are left out. Strings that are not UTF-8 have the bad bytes replaced.
[[nodiscard]] std::string writeLayout(const LayoutNode& root);

} // namespace engine
