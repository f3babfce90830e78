/*
 * Forwards triangles to another renderer after cutting them to a rectangle. A batch wholly inside
 * goes through untouched; otherwise each triangle is copied, or clipped against the four edges in
 * turn and split into triangles again, and the rebuilt batch is sent in one call with the same
 * texture and blend. The vertex and index buffers are members, so their storage is reused between
 * calls.
 */
#include "ui/ClipRenderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::ui::detail {

namespace {

// The added 0.5 rounds colours to the nearest step instead of down: halfway from 10 to 13 gives
// 11.5, stored as 12.
Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return std::uint8_t(float(x) + (float(y) - float(x)) * t + 0.5f);
    };
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

// Keeps the part of `in` on the side of one edge where `inside` holds; `t` finds where
// an edge from a to b crosses it.
template <class Inside, class Cross>
void clipEdge(const std::vector<Vertex>& in, std::vector<Vertex>& out, Inside inside, Cross cross) {
    // Walks the closed outline, the last corner joining back to the first. A corner inside is
    // kept, and an edge that changes side adds its crossing point. One corner of a triangle
    // outside therefore gives four corners; all three outside give none.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const bool ina = inside(a.position), inb = inside(b.position);
        if (ina) out.push_back(a);
        // The crossing is computed only when the two ends lie on different sides, so their
        // coordinates differ and the divisions in the callers' lambdas cannot be by zero.
        if (ina != inb) out.push_back(lerp(a, b, cross(a.position, b.position)));
    }
}

} // namespace

void ClipRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                 BlendFunc blend) {
    // Wholly inside: passed on as it is, so a quad still goes by its cheapest call.
    if (std::all_of(vertices.begin(), vertices.end(), [this](const Vertex& v) { return clip_.containsPoint(v.position); })) {
        out_.drawTriangles(texture, vertices, indices, blend);
        return;
    }
    vertices_.clear();
    indices_.clear();
    std::vector<Vertex> poly, tmp;
    const float x0 = clip_.minX(), x1 = clip_.maxX(), y0 = clip_.minY(), y1 = clip_.maxY();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<const Vertex*, 3> tri{&vertices[std::size_t(indices[i])], &vertices[std::size_t(indices[i + 1])],
                                               &vertices[std::size_t(indices[i + 2])]};
        bool allInside = true;
        for (const Vertex* v : tri) allInside = allInside && clip_.containsPoint(v->position);
        const int base = int(vertices_.size());
        if (allInside) {
            for (const Vertex* v : tri) vertices_.push_back(*v);
            indices_.insert(indices_.end(), {base, base + 1, base + 2});
            continue;
        }
        poly = {*tri[0], *tri[1], *tri[2]};
        // The two buffers swap roles at each edge, and after the fourth cut the outcome is back in
        // poly.
        clipEdge(poly, tmp, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 a, Vec2 b) { return (x0 - a.x) / (b.x - a.x); });
        clipEdge(tmp, poly, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 a, Vec2 b) { return (x1 - a.x) / (b.x - a.x); });
        clipEdge(poly, tmp, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 a, Vec2 b) { return (y0 - a.y) / (b.y - a.y); });
        clipEdge(tmp, poly, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 a, Vec2 b) { return (y1 - a.y) / (b.y - a.y); });
        if (poly.size() < 3) continue;
        vertices_.insert(vertices_.end(), poly.begin(), poly.end());
        // A convex outline can be cut as a fan from its first corner: five corners give (0,1,2),
        // (0,2,3) and (0,3,4), each offset by base.
        for (int k = 1; k + 1 < int(poly.size()); ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
    }
    if (!indices_.empty()) out_.drawTriangles(texture, vertices_, indices_, blend);
}

} // namespace engine::ui::detail
