// Which call draws a quad: the plan for each kind of quad the scene graph makes, and the
// same picture on the output whichever way it goes.

#include "RenderTestUtil.hpp"

#include "engine/SdlRenderer.hpp"
#include "render/QuadPath.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::quad::Corner;
using engine::quad::Path;

namespace {

// A w x h picture rectangle (texels from sx, sy) drawn at (x, y) (the origin corner, in
// output pixels, y down) with its edges turned by `degrees` and scaled by kx, ky (a
// negative scale mirrors).
std::array<Corner, 4> corners(float x, float y, float w, float h, float degrees, float kx, float ky, int tw, int th,
                              float sx = 0, float sy = 0) {
    const float a = degrees * float(M_PI) / 180, c = std::cos(a), s = std::sin(a);
    const float ex = w * kx, ey = h * ky;  // along u (right), along v (up the picture: y down on the output)
    auto at = [&](float du, float dv) {
        return std::pair{x + du * ex * c - dv * ey * -s, y + du * ex * s + dv * ey * -c};
    };
    const float u0 = sx / float(tw), u1 = (sx + w) / float(tw), vb = (sy + h) / float(th), vt = sy / float(th);
    std::array<Corner, 4> q;
    auto [x0, y0] = at(0, 0);
    auto [x1, y1] = at(1, 0);
    auto [x2, y2] = at(0, 1);
    auto [x3, y3] = at(1, 1);
    q[0] = {x0, y0, u0, vb};
    q[1] = {x1, y1, u1, vb};
    q[2] = {x2, y2, u0, vt};
    q[3] = {x3, y3, u1, vt};
    return q;
}

} // namespace

TEST(QuadPath, EachQuadGetsTheCheapestExactCall) {
    struct Case {
        const char* what;
        std::array<Corner, 4> quad;
        int tw, th;
        Path path;
        double angle;
        bool flipH, flipV;
    };
    auto skewed = corners(10, 100, 20, 20, 0, 1, 1, 20, 20);
    skewed[2].x += 5;
    skewed[3].x += 5;
    auto halfTexel = corners(10, 100, 20, 20, 0, 1, 1, 40, 40, 0.5f, 0);
    auto twoColoursOfUv = corners(10, 100, 20, 20, 0, 1, 1, 20, 20);
    twoColoursOfUv[1].v = 0.5f;  // v changes along u: not a rectangle of the picture
    const Case cases[] = {
        {"as it is", corners(10, 100, 20, 30, 0, 1, 1, 20, 30), 20, 30, Path::Copy, 0, false, false},
        {"scaled", corners(10, 100, 20, 30, 0, 2.5f, 0.5f, 20, 30), 20, 30, Path::Copy, 0, false, false},
        {"part of a sheet", corners(10, 100, 8, 8, 0, 1, 1, 32, 32, 8, 16), 32, 32, Path::Copy, 0, false, false},
        {"turned", corners(50, 100, 20, 30, 30, 1, 1, 20, 30), 20, 30, Path::CopyRotated, 30, false, false},
        {"mirrored", corners(50, 100, 20, 30, 0, -1, 1, 20, 30), 20, 30, Path::CopyRotated, 0, true, false},
        {"upside down", corners(50, 100, 20, 30, 0, 1, -1, 20, 30), 20, 30, Path::CopyRotated, 0, false, true},
        {"half a turn", corners(50, 100, 20, 30, 180, 1, 1, 20, 30), 20, 30, Path::CopyRotated, 0, true, true},
        {"skewed", skewed, 20, 20, Path::Geometry, 0, false, false},
        {"half a texel in", halfTexel, 40, 40, Path::Geometry, 0, false, false},
        {"not a rectangle of the picture", twoColoursOfUv, 20, 20, Path::Geometry, 0, false, false},
        {"colour layer", corners(0, 1280, 768, 1280, 0, 1, 1, 1, 1), 0, 0, Path::Fill, 0, false, false},
        {"turned colour", corners(0, 100, 40, 40, 10, 1, 1, 1, 1), 0, 0, Path::Geometry, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::quad::Plan p = engine::quad::plan(c.quad, c.tw, c.th);
        EXPECT_EQ(p.path, c.path);
        if (p.path == Path::Copy || p.path == Path::CopyRotated) {
            EXPECT_NEAR(p.angle, c.angle, 1e-3);
            EXPECT_EQ(p.flipH, c.flipH);
            EXPECT_EQ(p.flipV, c.flipV);
        }
    }
    // The rectangles of the sheet case: texels 8..16 x 16..24, drawn 8 x 8 at (10, 92).
    const auto p = engine::quad::plan(corners(10, 100, 8, 8, 0, 1, 1, 32, 32, 8, 16), 32, 32);
    EXPECT_EQ(p.source.x, 8);
    EXPECT_EQ(p.source.y, 16);
    EXPECT_EQ(p.source.w, 8);
    EXPECT_EQ(p.source.h, 8);
    EXPECT_FLOAT_EQ(p.dest.x, 10);
    EXPECT_FLOAT_EQ(p.dest.y, 92);
    EXPECT_FLOAT_EQ(p.dest.w, 8);
    EXPECT_FLOAT_EQ(p.dest.h, 8);
}

// The direct calls and the triangles give the same picture: tinted, faded, mirrored,
// turned a quarter, and a colour layer over it all.
TEST(QuadPath, DirectCallsDrawWhatTrianglesDraw) {
    auto picture = rendertest::quadrants(8);
    auto draw = [&](bool direct) {
        auto r = engine::SdlRenderer::offscreen(96, 96);
        r->setDesignSize({96, 96});
        r->setDirectQuads(direct);
        r->beginFrame({20, 20, 20, 255});
        rendertest::quad(*r, picture.get(), {8, 8, 32, 32});
        rendertest::quad(*r, picture.get(), {48, 8, 32, 32}, {255, 128, 255, 160});
        const engine::Vertex mirrored[4] = {{{40, 48}, {0, 1}, {255, 255, 255, 255}}, {{8, 48}, {1, 1}, {255, 255, 255, 255}},
                                            {{40, 80}, {0, 0}, {255, 255, 255, 255}}, {{8, 80}, {1, 0}, {255, 255, 255, 255}}};
        r->drawQuad(picture.get(), mirrored, engine::BlendFunc::NORMAL);
        const engine::Vertex quarter[4] = {{{48, 80}, {0, 1}, {255, 255, 255, 255}}, {{48, 48}, {1, 1}, {255, 255, 255, 255}},
                                           {{80, 80}, {0, 0}, {255, 255, 255, 255}}, {{80, 48}, {1, 0}, {255, 255, 255, 255}}};
        r->drawQuad(picture.get(), quarter, engine::BlendFunc::NORMAL);
        rendertest::quad(*r, nullptr, {0, 40, 96, 16}, {0, 0, 255, 100});
        r->endFrame();
        return std::pair{rendertest::Pixels{r->readPixels(), 96}, r->directQuads()};
    };
    const auto [direct, directCount] = draw(true);
    const auto [triangles, none] = draw(false);
    EXPECT_EQ(directCount, 5u);
    EXPECT_EQ(none, 0u);
    int differing = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            if (!rendertest::nearRgb(direct.at(x, y), triangles.at(x, y), 3)) ++differing;
    // Edges may round to the neighbouring pixel; the pictures are the same.
    EXPECT_LT(differing, 96 * 2) << "of " << 96 * 96;
    EXPECT_TRUE(rendertest::nearRgb(direct.at(12, 60), {255, 0, 0, 255})) << direct.at(12, 60);
    EXPECT_TRUE(rendertest::nearRgb(direct.at(12, 20), {0, 255, 0, 255}, 3)) << "mirrored: green on the left, top";
}
