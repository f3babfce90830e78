#pragma once
// The widgets' one drawing step: a rectangle of a picture (texel fractions u0..u1, v0..v1,
// v = 0 at the top row) over a rectangle of the node (node units), tinted by the node's
// colour and displayed opacity.

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"

namespace engine::ui::detail {

inline void drawPicture(Renderer& renderer, const Texture* texture, const AffineTransform& nodeToWorld, Rect area,
                        float u0, float u1, float v0, float v1, Color4B color) {
    if (!texture || area.size.width <= 0 || area.size.height <= 0 || color.a == 0) return;
    const Vertex quad[4] = {
        {nodeToWorld.apply({area.minX(), area.minY()}), {u0, v1}, color},
        {nodeToWorld.apply({area.maxX(), area.minY()}), {u1, v1}, color},
        {nodeToWorld.apply({area.minX(), area.maxY()}), {u0, v0}, color},
        {nodeToWorld.apply({area.maxX(), area.maxY()}), {u1, v0}, color},
    };
    renderer.drawQuad(texture, quad, BlendFunc::NORMAL);
}

inline Color4B tint(Color3B c, std::uint8_t opacity) { return {c.r, c.g, c.b, opacity}; }

} // namespace engine::ui::detail
