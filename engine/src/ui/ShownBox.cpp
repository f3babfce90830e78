/*
 * Gives the upright world-space box around a sprite or widget; any other node, or one without
 * area, gives nothing.
 */
#include "engine/ui/ShownBox.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>

namespace engine::ui {

std::optional<Rect> shownBox(const Node& node) {
    const bool drawn = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Widget*>(&node);
    const Size s = node.getContentSize();
    if (!drawn || s.width <= 0 || s.height <= 0) return std::nullopt;
    // All four corners count, since rotation can make any of them the outermost: a 2 x 2 square
    // turned 45 degrees needs a box about 2.83 wide.
    const Vec2 corners[4] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({s.width, 0}),
                             node.convertToWorldSpace({0, s.height}), node.convertToWorldSpace({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine::ui
