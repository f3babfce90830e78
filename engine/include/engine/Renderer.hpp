#pragma once
// What the scene graph draws through. A node's draw step turns itself into textured,
// coloured triangles in design units (768 x 1280, origin bottom left); the renderer maps
// design units onto its output and batches consecutive triangles that share a texture
// and a blend function. One implementation sits on SDL's renderer, for the window and
// for the off-screen software surface of headless runs alike.

#include "engine/Types.hpp"

#include <cstdint>
#include <span>

namespace engine {

class Texture;

struct Vertex {
    Vec2 position;  // design units
    Vec2 uv;        // 0..1, v = 0 at the top row of the picture
    Color4B color;  // multiplies the texel; alpha carries the node's opacity
};

// OpenGL-style blend factors, as particle description files spell them.
namespace gl {
inline constexpr std::uint32_t ZERO = 0, ONE = 1;
inline constexpr std::uint32_t SRC_COLOR = 0x0300, ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr std::uint32_t SRC_ALPHA = 0x0302, ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr std::uint32_t DST_ALPHA = 0x0304, ONE_MINUS_DST_ALPHA = 0x0305;
inline constexpr std::uint32_t DST_COLOR = 0x0306, ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

struct BlendFunc {
    std::uint32_t src = gl::SRC_ALPHA;
    std::uint32_t dst = gl::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
    static const BlendFunc NORMAL, ADDITIVE;
    [[nodiscard]] constexpr bool isAdditive() const { return dst == gl::ONE; }
};
inline constexpr BlendFunc BlendFunc::NORMAL{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{gl::SRC_ALPHA, gl::ONE};

class Renderer {
public:
    virtual ~Renderer() = default;

    // `texture` may be null: the triangles are then filled with their vertex colours.
    // `indices` index into `vertices`, three per triangle.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendFunc blend) = 0;

    // Convenience: one quad, corners in the order bottom-left, bottom-right, top-left, top-right.
    void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendFunc blend) {
        static constexpr int kIdx[6] = {0, 1, 2, 2, 1, 3};
        drawTriangles(texture, corners, kIdx, blend);
    }
};

} // namespace engine
