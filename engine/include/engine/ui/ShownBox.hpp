#pragma once
// Where a picture or a button is on screen: the world box around a sprite or widget that
// has a size, whatever its scale and rotation. What a finger can be aimed at, for the key
// feedback that looks for a free spot and the headless monkey that looks for targets.
// Visibility is the caller's to test (a node may be hidden by an ancestor).

#include "engine/Node.hpp"
#include "engine/Types.hpp"

#include <optional>

namespace engine::ui {

// The axis-aligned world box of the node's four corners when it is a sprite or a widget
// with a non-empty content size; nothing for any other node.
[[nodiscard]] std::optional<Rect> shownBox(const Node& node);

} // namespace engine::ui
