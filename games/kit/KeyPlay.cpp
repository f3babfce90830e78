#include "games/kit/KeyPlay.hpp"

#include "engine/ui/ShownBox.hpp"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

// The world box of a picture or button shown under `node` that holds `world`.
bool covered(const engine::Node& node, engine::Vec2 world, float largest) {
    if (!node.isVisible()) return false;
    if (const std::optional<engine::Rect> box = engine::ui::shownBox(node)) {
        if (box->size.width * box->size.height < largest && box->containsPoint(world)) return true;
    }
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
