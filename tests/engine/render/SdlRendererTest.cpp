// The SDL renderer on its off-screen software surface: where triangles land, how they
// blend, device copies following their textures, and drawing into a texture.

#include "RenderTestUtil.hpp"

#include "engine/SdlRenderer.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using engine::BlendFunc;
using engine::Color4B;
using engine::Rect;
using engine::SdlRenderer;
namespace gl = engine::gl;
using namespace rendertest;

namespace {

constexpr Color4B kGrey{40, 40, 40, 255};
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

Pixels read(SdlRenderer& r) { return {r.readPixels(), r.outputWidth()}; }

// The pixel a design point falls on, for an output of w x h.
struct Px { int x, y; };
Px toPixel(float x, float y, int w, int h) {
    return {int(std::floor(x * float(w) / 768.0f)), int(std::floor((1280.0f - y) * float(h) / 1280.0f))};
}

} // namespace

TEST(SdlRenderer, QuadLandsOnItsDesignRectangleStretchedExactlyOntoTheOutput) {
    struct Case { int w, h; };
    for (Case out : {Case{768, 1280}, Case{384, 640}, Case{300, 1000}, Case{1000, 900}}) {
        SCOPED_TRACE(testing::Message() << out.w << "x" << out.h);
        auto r = SdlRenderer::offscreen(out.w, out.h);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->outputWidth(), out.w);
        ASSERT_EQ(r->outputHeight(), out.h);
        auto pic = quadrants();
        r->beginFrame(kGrey);
        quad(*r, pic.get(), Rect{100, 100, 300, 400});  // x 100..400, y 100..500
        r->endFrame();
        Pixels px = read(*r);

        struct Probe { float x, y; Color4B want; };
        const Probe probes[] = {
            {175, 400, kRed}, {325, 400, kGreen},   // the picture's top rows at the top (y up)
            {175, 200, kBlue}, {325, 200, kYellow},
            {50, 300, kGrey}, {450, 300, kGrey}, {250, 50, kGrey}, {250, 560, kGrey},
        };
        for (const Probe& p : probes) {
            Px q = toPixel(p.x, p.y, out.w, out.h);
            EXPECT_TRUE(nearRgb(px.at(q.x, q.y), p.want)) << "design (" << p.x << "," << p.y << ") got " << px.at(q.x, q.y);
        }
        // The edges sit where exact fit puts them: two pixels in is drawn, two out is not.
        const Px lo = toPixel(100, 100, out.w, out.h), hi = toPixel(400, 500, out.w, out.h);
        const int midY = (lo.y + hi.y) / 2, midX = (lo.x + hi.x) / 2;
        EXPECT_FALSE(nearRgb(px.at(lo.x + 2, midY), kGrey));
        EXPECT_TRUE(nearRgb(px.at(lo.x - 2, midY), kGrey));
        EXPECT_FALSE(nearRgb(px.at(hi.x - 2, midY), kGrey));
        EXPECT_TRUE(nearRgb(px.at(hi.x + 2, midY), kGrey));
        EXPECT_FALSE(nearRgb(px.at(midX, hi.y + 2), kGrey));  // top edge (smaller row)
        EXPECT_TRUE(nearRgb(px.at(midX, hi.y - 2), kGrey));
        EXPECT_FALSE(nearRgb(px.at(midX, lo.y - 2), kGrey));
        EXPECT_TRUE(nearRgb(px.at(midX, lo.y + 2), kGrey));
    }
}

TEST(SdlRenderer, DesignSizeCanBeChanged) {
    auto r = SdlRenderer::offscreen(200, 100);
    r->setDesignSize({20, 10});
    auto white = solid(2, 2, {255, 255, 255, 255});
    r->beginFrame(kGrey);
    quad(*r, white.get(), Rect{10, 0, 10, 5});  // the bottom-right quarter
    r->endFrame();
    Pixels px = read(*r);
    EXPECT_TRUE(nearRgb(px.at(150, 75), {255, 255, 255, 255}));
    EXPECT_TRUE(nearRgb(px.at(50, 75), kGrey));
    EXPECT_TRUE(nearRgb(px.at(150, 25), kGrey));
}

TEST(SdlRenderer, VertexColourTintsAndItsAlphaIsTheOpacity) {
    struct Case { const char* what; Color4B texel; bool textured; Color4B vertex; Color4B want; };
    const Case cases[] = {
        {"plain picture", {200, 100, 50, 255}, true, {255, 255, 255, 255}, {200, 100, 50, 255}},
        {"red tint", {255, 255, 255, 255}, true, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"tint multiplies", {200, 200, 200, 255}, true, {128, 255, 0, 255}, {100, 200, 0, 255}},
        {"half opacity", {255, 255, 255, 255}, true, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"tint and opacity", {255, 255, 255, 255}, true, {0, 255, 0, 64}, {0, 64, 0, 255}},
        {"texel alpha times opacity", {255, 255, 255, 128}, true, {255, 255, 255, 128}, {64, 64, 64, 255}},
        {"no texture: solid colour", {}, false, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"no texture, half opacity", {}, false, {255, 255, 255, 128}, {128, 128, 128, 255}},
    };
    auto r = SdlRenderer::offscreen(96, 160);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pic = solid(4, 4, c.texel);
        r->beginFrame({0, 0, 0, 255});
        quad(*r, c.textured ? pic.get() : nullptr, Rect{0, 0, 768, 1280}, c.vertex);
        r->endFrame();
        Color4B got = read(*r).at(48, 80);
        EXPECT_TRUE(nearRgb(got, c.want)) << "got " << got << " want " << c.want;
    }
}

TEST(SdlRenderer, NormalAndAdditiveBlending) {
    // A half-transparent (200, 50, 0) over grey 100: normal mixes, additive adds.
    constexpr Color4B normal{150, 75, 50, 255}, additive{200, 125, 100, 255};
    struct Case { BlendFunc blend; Color4B want; };
    const Case cases[] = {
        {BlendFunc::NORMAL, normal},
        {BlendFunc::ADDITIVE, additive},
        {{gl::ONE, gl::ONE_MINUS_SRC_ALPHA}, normal},  // written for premultiplied pictures
        {{gl::ONE, gl::ONE}, additive},
        {{gl::DST_COLOR, gl::ZERO}, {78, 20, 0, 255}},  // multiplies the background
    };
    auto r = SdlRenderer::offscreen(96, 160);
    auto pic = solid(4, 4, {200, 50, 0, 128});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend.src << "," << c.blend.dst);
        r->beginFrame({100, 100, 100, 255});
        quad(*r, pic.get(), Rect{0, 0, 768, 1280}, {255, 255, 255, 255}, c.blend);
        r->endFrame();
        Color4B got = read(*r).at(48, 80);
        EXPECT_TRUE(nearRgb(got, c.want)) << "got " << got << " want " << c.want;
    }
    // A pair the software backend cannot compose falls back to the nearest: dst ONE adds.
    ASSERT_FALSE(r->supportsCustomBlend());
    r->beginFrame({100, 100, 100, 255});
    quad(*r, pic.get(), Rect{0, 0, 768, 1280}, {255, 255, 255, 255}, {gl::ONE_MINUS_DST_COLOR, gl::ONE});
    r->endFrame();
    EXPECT_TRUE(nearRgb(read(*r).at(48, 80), additive));
}

TEST(SdlRenderer, BatchingKeepsTheDrawingOrder) {
    // red, green, red again on top of each other: texture changes split the batch, and
    // the last red must end up on top; a blend change alone splits it too.
    auto r = SdlRenderer::offscreen(96, 160);
    auto red = solid(2, 2, kRed), green = solid(2, 2, kGreen);
    r->beginFrame(kGrey);
    quad(*r, red.get(), Rect{0, 0, 768, 640});
    quad(*r, green.get(), Rect{0, 0, 768, 1280});
    quad(*r, red.get(), Rect{0, 0, 384, 1280});
    quad(*r, green.get(), Rect{0, 0, 768, 320}, {255, 255, 255, 255}, BlendFunc::ADDITIVE);
    quad(*r, green.get(), Rect{0, 0, 192, 320});
    r->endFrame();
    Pixels px = read(*r);
    EXPECT_TRUE(nearRgb(px.at(24, 40), kRed));        // top left: last red over green
    EXPECT_TRUE(nearRgb(px.at(72, 40), kGreen));      // top right: green alone
    EXPECT_TRUE(nearRgb(px.at(72, 100), kGreen));     // green over the first red
    EXPECT_TRUE(nearRgb(px.at(72, 150), kGreen));     // bottom right: additive green on green
    EXPECT_TRUE(nearRgb(px.at(36, 150), kYellow));    // additive green over the last red
    EXPECT_TRUE(nearRgb(px.at(12, 150), kGreen));     // normal green drawn after the additive one
}

TEST(SdlRenderer, TextureChangedAfterItsFirstDrawShowsItsNewPixels) {
    auto r = SdlRenderer::offscreen(96, 160);
    auto pic = solid(2, 2, kRed);
    r->beginFrame(kGrey);
    quad(*r, pic.get(), Rect{0, 0, 768, 1280});
    r->endFrame();
    EXPECT_TRUE(nearRgb(read(*r).at(48, 80), kRed));

    // Next frame, and within one frame: what was drawn before the change keeps the old pixels.
    fill(*pic, kBlue);
    r->beginFrame(kGrey);
    quad(*r, pic.get(), Rect{0, 0, 384, 1280});
    fill(*pic, kGreen);
    quad(*r, pic.get(), Rect{384, 0, 384, 1280});
    r->endFrame();
    Pixels px = read(*r);
    EXPECT_TRUE(nearRgb(px.at(24, 80), kBlue));
    EXPECT_TRUE(nearRgb(px.at(72, 80), kGreen));
    EXPECT_EQ(r->deviceCopyCount(), 1u);
}

// Device copies never outlive what they belong to; run under AddressSanitizer.
TEST(SdlRendererLifetime, TextureDestroyedWhileItsTrianglesAreBatched) {
    auto r = SdlRenderer::offscreen(96, 160);
    r->beginFrame(kGrey);
    {
        auto pic = solid(2, 2, kRed);
        quad(*r, pic.get(), Rect{0, 0, 768, 1280});
        EXPECT_EQ(r->deviceCopyCount(), 1u);
    }  // the last reference goes: its triangles are sent before its device copy is freed
    EXPECT_EQ(r->deviceCopyCount(), 0u);
    r->endFrame();
    EXPECT_TRUE(nearRgb(read(*r).at(48, 80), kRed));
}

TEST(SdlRendererLifetime, RendererDestroyedBeforeItsTextures) {
    auto pic = solid(2, 2, kRed);
    {
        auto r = SdlRenderer::offscreen(96, 160);
        r->beginFrame(kGrey);
        quad(*r, pic.get(), Rect{0, 0, 768, 1280});
        r->endFrame();
        ASSERT_NE(pic->deviceCopy().handle, nullptr);
    }
    EXPECT_EQ(pic->deviceCopy().handle, nullptr);
    EXPECT_EQ(pic->deviceCopy().owner, nullptr);
    // A new renderer (perhaps at the same address) uploads it afresh.
    auto again = SdlRenderer::offscreen(96, 160);
    again->beginFrame(kGrey);
    quad(*again, pic.get(), Rect{0, 0, 768, 1280});
    again->endFrame();
    EXPECT_TRUE(nearRgb(read(*again).at(48, 80), kRed));
}

TEST(SdlRendererLifetime, TextureDrawnByTwoRenderersInTurn) {
    auto a = SdlRenderer::offscreen(96, 160), b = SdlRenderer::offscreen(48, 80);
    auto pic = solid(2, 2, kGreen);
    for (int round = 0; round < 2; ++round) {
        for (SdlRenderer* r : {a.get(), b.get()}) {
            r->beginFrame(kGrey);
            quad(*r, pic.get(), Rect{0, 0, 768, 1280});
            r->endFrame();
            EXPECT_TRUE(nearRgb(read(*r).at(20, 20), kGreen));
            EXPECT_EQ(pic->deviceCopy().owner, r);
        }
        EXPECT_EQ(a->deviceCopyCount(), 0u);
        EXPECT_EQ(b->deviceCopyCount(), 1u);
    }
    b.reset();
    EXPECT_EQ(pic->deviceCopy().handle, nullptr);
    pic.reset();  // nothing left to free, and nothing freed twice
    EXPECT_EQ(a->deviceCopyCount(), 0u);
}

TEST(SdlRendererTarget, DrawsIntoTheTexturesPixelsOnTopOfWhatWasThere) {
    auto r = SdlRenderer::offscreen(96, 160);
    auto canvas = solid(64, 32, kBlue);
    auto brush = solid(2, 2, kRed);
    const auto before = canvas->version();

    // One unit a texel: the bottom half of the canvas, rows 16..31 from the top.
    r->beginTarget(*canvas);
    EXPECT_TRUE(r->drawingToTarget());
    quad(*r, brush.get(), Rect{0, 0, 64, 16});
    r->endTarget();
    EXPECT_FALSE(r->drawingToTarget());
    EXPECT_GT(canvas->version(), before);
    Pixels cpu{std::vector<std::uint8_t>(canvas->pixels(), canvas->pixels() + 64 * 32 * 4), 64};
    EXPECT_TRUE(nearRgb(cpu.at(10, 24), kRed));
    EXPECT_TRUE(nearRgb(cpu.at(10, 8), kBlue));

    // A design area stretched onto the texture, and a clear first.
    r->beginTarget(*canvas, Rect{0, 0, 768, 1280}, Color4B{0, 255, 0, 255});
    quad(*r, brush.get(), Rect{384, 640, 384, 640});  // top-right quarter
    r->endTarget();
    cpu.rgba.assign(canvas->pixels(), canvas->pixels() + 64 * 32 * 4);
    EXPECT_TRUE(nearRgb(cpu.at(48, 4), kRed));
    EXPECT_TRUE(nearRgb(cpu.at(16, 4), kGreen));
    EXPECT_TRUE(nearRgb(cpu.at(48, 28), kGreen));

    // The canvas then draws like any picture, and after a change on the CPU side too.
    r->beginFrame(kGrey);
    quad(*r, canvas.get(), Rect{0, 0, 768, 1280});
    r->endFrame();
    EXPECT_TRUE(nearRgb(read(*r).at(72, 40), kRed));
    fill(*canvas, kYellow);
    r->beginFrame(kGrey);
    quad(*r, canvas.get(), Rect{0, 0, 768, 1280});
    r->endFrame();
    EXPECT_TRUE(nearRgb(read(*r).at(72, 40), kYellow));
    // Drawing into it again starts from the CPU pixels.
    r->beginTarget(*canvas);
    r->endTarget();
    EXPECT_TRUE(nearRgb(Pixels{std::vector<std::uint8_t>(canvas->pixels(), canvas->pixels() + 64 * 32 * 4), 64}.at(5, 5), kYellow));
}

TEST(SdlRendererTarget, PictureUsedAsATargetAfterBeingDrawn) {
    // Its static device copy is swapped for one that can be drawn into; the output
    // drawing around it is untouched.
    auto r = SdlRenderer::offscreen(96, 160);
    auto canvas = solid(8, 8, kBlue), brush = solid(2, 2, kRed);
    r->beginFrame(kGrey);
    quad(*r, canvas.get(), Rect{0, 0, 384, 1280});
    r->beginTarget(*canvas);
    quad(*r, brush.get(), Rect{0, 0, 8, 8});
    r->endTarget();
    quad(*r, canvas.get(), Rect{384, 0, 384, 1280});
    r->endFrame();
    Pixels px = read(*r);
    EXPECT_TRUE(nearRgb(px.at(24, 80), kBlue));
    EXPECT_TRUE(nearRgb(px.at(72, 80), kRed));
    EXPECT_EQ(r->deviceCopyCount(), 2u);
}

TEST(SdlRenderer, SavesTheOutputAsPng) {
    auto r = SdlRenderer::offscreen(768, 1280);
    auto pic = quadrants();
    r->beginFrame(kGrey);
    quad(*r, pic.get(), Rect{0, 0, 768, 1280});
    r->endFrame();
    const std::string path = std::string(PLUMBROOK_BINARY_DIR) + "/render_shot_test.png";
    ASSERT_TRUE(r->savePng(path));
    EXPECT_FALSE(r->savePng("/nonexistent-dir/shot.png"));

    auto& cache = engine::TextureCache::instance();
    auto shot = cache.addImage(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->pixelsWide(), 768);
    ASSERT_EQ(shot->pixelsHigh(), 1280);
    Pixels px{std::vector<std::uint8_t>(shot->pixels(), shot->pixels() + 768 * 1280 * 4), 768};
    EXPECT_TRUE(nearRgb(px.at(10, 10), kRed));
    EXPECT_TRUE(nearRgb(px.at(758, 1270), kYellow));
    EXPECT_EQ(px.at(10, 10).a, 255);
    cache.removeTextureForKey(path);
    std::remove(path.c_str());
}
