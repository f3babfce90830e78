#pragma once
// Which SDL call draws a quad exactly, and with what arguments: the cheapest of
//   - a filled rectangle (an untextured axis-aligned quad of one colour),
//   - a plain copy (a texel-aligned rectangle of a picture onto an axis-aligned one,
//     scaled or not),
//   - the rotated copy (the same, turned and/or mirrored),
//   - geometry (anything else: skewed, several colours, a part of a texel),
// for the quads the scene graph draws (sprites, colour layers, widgets). The quad comes
// in output pixels, corners in the order origin, along u, along v, opposite (the order
// Renderer::drawQuad takes), drawn as the triangles {0, 1, 2} and {2, 1, 3}.

#include <array>
#include <cmath>

namespace engine::quad {

enum class Path { Fill, Copy, CopyRotated, Geometry };

// SDL's rectangles and flips by value, so this stays free of SDL's headers.
struct TexelRect {
    int x = 0, y = 0, w = 0, h = 0;
};
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Plan {
    Path path = Path::Geometry;
    TexelRect source;    // texels (Copy, CopyRotated)
    PixelRect dest;      // output pixels, before turning about its centre
    double angle = 0;    // degrees clockwise on the output (CopyRotated)
    bool flipH = false, flipV = false;  // mirrored before the turn (CopyRotated)
};

struct Corner {
    float x, y;  // output pixels, y down
    float u, v;  // texture fractions, v = 0 at the top row
};

namespace detail {
inline bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
// A texel edge: the fraction times the size lands on a whole texel.
inline bool texelEdge(float fraction, int size, int& texel) {
    const float t = fraction * float(size);
    texel = int(std::lround(t));
    return std::fabs(t - float(texel)) <= 1e-3f;
}
} // namespace detail

// `textureWidth` is 0 for an untextured quad. The indices must be {0, 1, 2, 2, 1, 3} and
// the four colours equal (the caller checks both).
inline Plan plan(const std::array<Corner, 4>& c, int textureWidth, int textureHeight) {
    using detail::near;
    Plan p;
    constexpr float kPixel = 1e-3f;  // positions agree to a thousandth of a pixel
    const float e1x = c[1].x - c[0].x, e1y = c[1].y - c[0].y;
    const float e2x = c[2].x - c[0].x, e2y = c[2].y - c[0].y;
    // A parallelogram: the opposite corner is where both edges lead.
    if (!near(c[3].x, c[0].x + e1x + e2x, kPixel * 10) || !near(c[3].y, c[0].y + e1y + e2y, kPixel * 10)) return p;
    const float l1 = std::hypot(e1x, e1y), l2 = std::hypot(e2x, e2y);
    if (l1 <= kPixel || l2 <= kPixel) return p;
    // Square corners: no skew.
    if (std::fabs(e1x * e2x + e1y * e2y) > 1e-4f * l1 * l2) return p;
    const bool axisAligned = (near(e1y, 0, kPixel) && near(e2x, 0, kPixel)) || (near(e1x, 0, kPixel) && near(e2y, 0, kPixel));

    if (textureWidth <= 0) {
        if (!axisAligned) return p;
        const float x0 = std::fmin(c[0].x, c[3].x), x1 = std::fmax(c[0].x, c[3].x);
        const float y0 = std::fmin(c[0].y, c[3].y), y1 = std::fmax(c[0].y, c[3].y);
        p.path = Path::Fill;
        p.dest = {x0, y0, x1 - x0, y1 - y0};
        return p;
    }

    // The texture rectangle: u changes only along the first edge, v only along the second.
    const float du = c[1].u - c[0].u, dv = c[2].v - c[0].v;
    constexpr float kUv = 1e-6f;
    if (!near(c[1].v, c[0].v, kUv) || !near(c[2].u, c[0].u, kUv) || !near(c[3].u, c[1].u, kUv) ||
        !near(c[3].v, c[2].v, kUv) || near(du, 0, kUv) || near(dv, 0, kUv))
        return p;
    int sx0, sx1, sy0, sy1;
    if (!detail::texelEdge(std::fmin(c[0].u, c[1].u), textureWidth, sx0) ||
        !detail::texelEdge(std::fmax(c[0].u, c[1].u), textureWidth, sx1) ||
        !detail::texelEdge(std::fmin(c[0].v, c[2].v), textureHeight, sy0) ||
        !detail::texelEdge(std::fmax(c[0].v, c[2].v), textureHeight, sy1))
        return p;
    if (sx0 < 0 || sy0 < 0 || sx1 > textureWidth || sy1 > textureHeight || sx1 <= sx0 || sy1 <= sy0) return p;
    p.source = {sx0, sy0, sx1 - sx0, sy1 - sy0};

    // The picture's x axis runs along the first edge: the turn is that edge's direction.
    // Its y axis (down the picture) is then the first edge turned a quarter clockwise;
    // the second edge runs along it or against it.
    double angle = std::atan2(double(e1y), double(e1x)) * 180.0 / M_PI;
    const float yx = -e1y / l1, yy = e1x / l1;  // the picture's y axis on the output
    const bool alongY = e2x * yx + e2y * yy > 0;
    bool flipH = du < 0;
    bool flipV = !((dv > 0) == alongY);
    // Half a turn with both mirrors is no turn and no mirror; half a turn with one mirror
    // is the other mirror.
    if (std::fabs(std::fabs(angle) - 180.0) < 1e-3) {
        angle = 0;
        flipH = !flipH;
        flipV = !flipV;
    }
    if (std::fabs(angle) < 1e-3) angle = 0;
    const float cx = c[0].x + (e1x + e2x) / 2, cy = c[0].y + (e1y + e2y) / 2;
    p.dest = {cx - l1 / 2, cy - l2 / 2, l1, l2};
    p.flipH = flipH;
    p.flipV = flipV;
    p.angle = angle;
    p.path = angle == 0 && !flipH && !flipV ? Path::Copy : Path::CopyRotated;
    return p;
}

} // namespace engine::quad
