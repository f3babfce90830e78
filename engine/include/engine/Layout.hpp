#pragma once
// The layout loader: builds scene nodes from a ".csb" layout document
// (docs/layout-format.md). Node, Sprite, ui::Button, ui::LoadingBar, ui::Text and
// ui::ScrollView nodes get their name, tag, position, anchor, size, scale, rotation,
// visibility, z, opacity, colour, pictures and children. The caller owns the root.

#include "engine/LayoutDocument.hpp"
#include "engine/Node.hpp"

#include <string_view>

namespace engine::layout {

// The root of the layout at `path` (found through Resources). A missing or malformed file
// gives null and one log line with the path and what is wrong; a missing picture is
// reported as missing and leaves that node without it.
[[nodiscard]] RefPtr<Node> load(std::string_view path);

// The nodes for a document already read.
[[nodiscard]] RefPtr<Node> build(const LayoutNode& document);

} // namespace engine::layout
