/*
 * Picks random spots for feedback by drawing a point and rejecting it while a visible picture or
 * button lies there. Each candidate is tested by walking the node tree in world space, so nested
 * and scaled nodes are compared alike.
 */
#include "games/kit/KeyPlay.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

// The world box of a picture or button shown under `node` that holds `world`.
bool covered(const engine::Node& node, engine::Vec2 world, float largest) {
    // A hidden node ends the walk here, which leaves out its whole subtree.
    if (!node.isVisible()) return false;
    const bool drawn = dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::ui::Widget*>(&node);
    const engine::Size s = node.getContentSize();
    if (drawn && s.width > 0 && s.height > 0) {
        // All four corners are needed because a rotated node's extremes may be any of them. The
        // test uses the upright box around them, which is larger than the rotated picture itself.
        const engine::Vec2 corners[4] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({s.width, 0}),
                                         node.convertToWorldSpace({0, s.height}),
                                         node.convertToWorldSpace({s.width, s.height})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const engine::Vec2& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        if ((x1 - x0) * (y1 - y0) < largest && world.x >= x0 && world.x <= x1 && world.y >= y0 && world.y <= y1)
            return true;
    }
    // Reached also when the node itself is too large to count, so buttons placed on a background
    // still cover.
    for (const auto& child : node.getChildren())
        if (covered(*child, world, largest)) return true;
    return false;
}

// Steps of 1/10000 from 0 to 0.9999; 1 is never returned.
float unit() { return static_cast<float>(lrand48() % 10000) / 10000.0f; }

} // namespace

engine::Vec2 freePoint(const engine::Node* space, engine::Rect area, int tries) {
    const float mx = 0.06f * area.size.width, my = 0.06f * area.size.height;
    engine::Vec2 p;
    for (int i = 0; i < std::max(tries, 1); ++i) {
        // With a width of 1000 the margin is 60, so x runs from 60 to just under 940 past the left
        // edge.
        p = {area.minX() + mx + unit() * (area.size.width - 2 * mx), area.minY() + my + unit() * (area.size.height - 2 * my)};
        if (!space) return p;
        // Half the area, measured in world units: the space may be scaled.
        const engine::Vec2 a = space->convertToWorldSpace(area.origin);
        const engine::Vec2 b = space->convertToWorldSpace({area.maxX(), area.maxY()});
        // An area of 1000 by 600 at scale 0.5 measures 500 by 300 in the world, giving a limit of
        // 75000. The absolute value keeps it positive when the space is mirrored.
        const float largest = 0.5f * std::abs((b.x - a.x) * (b.y - a.y));
        if (!covered(*space, space->convertToWorldSpace(p), largest)) return p;
    }
    return p;
}

} // namespace kit
