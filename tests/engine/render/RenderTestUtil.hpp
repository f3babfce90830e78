#pragma once
// Small helpers for the render tests: pictures made in memory and reading one pixel of
// an RGBA buffer.

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace rendertest {

inline engine::RefPtr<engine::Texture> solid(int w, int h, engine::Color4B c) {
    std::vector<std::uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = c.a;
    }
    return engine::make<engine::Texture>(w, h, std::move(px));
}

inline void fill(engine::Texture& t, engine::Color4B c) {
    std::uint8_t* p = t.mutablePixels();
    for (int i = 0; i < t.pixelsWide() * t.pixelsHigh(); ++i) {
        p[i * 4] = c.r; p[i * 4 + 1] = c.g; p[i * 4 + 2] = c.b; p[i * 4 + 3] = c.a;
    }
    t.markDirty();
}

// Top-left red, top-right green, bottom-left blue, bottom-right yellow (as stored: rows
// from the top), each quadrant `q` texels square.
inline engine::RefPtr<engine::Texture> quadrants(int q = 4) {
    const int n = q * 2;
    std::vector<std::uint8_t> px(size_t(n) * size_t(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool right = x >= q, bottom = y >= q;
            engine::Color4B c = !bottom ? (right ? engine::Color4B{0, 255, 0, 255} : engine::Color4B{255, 0, 0, 255})
                                        : (right ? engine::Color4B{255, 255, 0, 255} : engine::Color4B{0, 0, 255, 255});
            std::uint8_t* p = &px[(size_t(y) * size_t(n) + size_t(x)) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    return engine::make<engine::Texture>(n, n, std::move(px));
}

// A quad covering `r` (design units), the whole picture on it, tinted `c`.
inline void quad(engine::Renderer& renderer, const engine::Texture* t, engine::Rect r,
                 engine::Color4B c = {255, 255, 255, 255}, engine::BlendFunc blend = engine::BlendFunc::NORMAL) {
    const engine::Vertex corners[4] = {
        {{r.minX(), r.minY()}, {0, 1}, c},
        {{r.maxX(), r.minY()}, {1, 1}, c},
        {{r.minX(), r.maxY()}, {0, 0}, c},
        {{r.maxX(), r.maxY()}, {1, 0}, c},
    };
    renderer.drawQuad(t, corners, blend);
}

struct Pixels {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    engine::Color4B at(int x, int y) const {
        const std::uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

inline bool nearRgb(engine::Color4B a, engine::Color4B b, int tolerance = 2) {
    auto d = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b);
}

} // namespace rendertest

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Color4B c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
