#pragma once
// One hit test of a node against a touch, for every game: the point is converted into the
// node's parent space and tested against the node's bounding box there, so it holds
// whatever the node's anchor, scale, rotation or the parents it sits under.
//
//   if (kit::hits(tile, touch)) ...                  // a touch of the listener
//   if (kit::hits(tile, point, this)) ...            // a point in the layer's space
//
// A node without a parent (not in a tree) is never hit. Main thread only.

#include "engine/Events.hpp"
#include "engine/Node.hpp"
#include "engine/Types.hpp"

namespace kit {

// The world point (design units, origin bottom left) inside the node's box.
[[nodiscard]] inline bool hitsWorld(const engine::Node* node, engine::Vec2 world) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

// A point given in the space of `space` inside the node's box.
[[nodiscard]] inline bool hits(const engine::Node* node, engine::Vec2 point, const engine::Node* space) {
    if (!space) return false;
    return hitsWorld(node, space->convertToWorldSpace(point));
}

// The touch's location inside the node's box.
[[nodiscard]] inline bool hits(const engine::Node* node, const engine::Touch* touch) {
    return touch && hitsWorld(node, touch->getLocation());
}

// The world point in the node's parent space (where its position lives).
[[nodiscard]] inline engine::Vec2 inParentSpace(const engine::Node* node, engine::Vec2 world) {
    return node && node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

} // namespace kit
