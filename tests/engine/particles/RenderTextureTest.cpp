// The render texture: stamps drawn into it land at their texels and stay across
// begin/end pairs, clearing sets every pixel, and the picture survives the loss of the
// renderer that showed it (pixels read back from a real off-screen renderer).

#include "ParticleTestSupport.hpp"

#include "engine/RenderTexture.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"

#include <ostream>

using engine::Color4B;
using engine::make;
using engine::RefPtr;
using engine::RenderTexture;
using engine::Sprite;
using engine::Texture;

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Color4B c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace {

using particletest::ParticleTest;

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

RefPtr<Texture> solid(int w, int h, Color4B c) {
    std::vector<std::uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = c.a;
    }
    return make<Texture>(w, h, std::move(px));
}

// An 8 x 8 stamp centred on (x, y), not in any scene.
RefPtr<Sprite> stamp(Color4B c, float x, float y) {
    auto s = Sprite::createWithTexture(solid(8, 8, c));
    s->setPosition({x, y});
    return s;
}

// The texel under design point (x, y) of a picture `h` texels high (y up).
Color4B at(const RenderTexture& rt, int x, int y) { return rt.pixelAt(x, rt.pixelsHigh() - 1 - y); }

using RenderTextureTest = ParticleTest;

TEST_F(RenderTextureTest, StampsLandWhereTheyAreAndStay) {
    auto rt = RenderTexture::create(64, 32);
    EXPECT_EQ(rt->getContentSize(), (engine::Size{64, 32}));
    EXPECT_EQ(at(*rt, 10, 10), kNone);  // starts fully transparent

    auto red = stamp(kRed, 10, 10);
    rt->begin();
    rt->draw(red);
    rt->end();
    EXPECT_EQ(red->getParent(), nullptr);
    EXPECT_EQ(at(*rt, 10, 10), kRed);
    EXPECT_EQ(at(*rt, 7, 7), kRed);      // the stamp covers 6..14
    EXPECT_EQ(at(*rt, 15, 10), kNone);
    EXPECT_EQ(at(*rt, 40, 20), kNone);

    // A second pair keeps the first stamp; visit() through the renderer works the same.
    auto blue = stamp(kBlue, 40, 20);
    rt->begin();
    blue->visit(rt->getRenderer(), {}, 255);
    rt->end();
    EXPECT_EQ(at(*rt, 10, 10), kRed);
    EXPECT_EQ(at(*rt, 40, 20), kBlue);

    // Outside begin/end nothing is drawn.
    rt->draw(stamp(kGreen, 30, 5));
    stamp(kGreen, 30, 5)->visit(rt->getRenderer(), {}, 255);
    EXPECT_EQ(at(*rt, 30, 5), kNone);
}

TEST_F(RenderTextureTest, ClearSetsEveryPixel) {
    auto rt = RenderTexture::create(16, 16);
    rt->begin();
    rt->draw(stamp(kRed, 4, 4));
    rt->end();

    rt->clear(0, 0, 1, 1);
    for (auto [x, y] : {std::pair{0, 0}, {4, 4}, {15, 15}}) EXPECT_EQ(at(*rt, x, y), kBlue);
    rt->clear(0, 0, 0, 0);  // the painting page's clear button
    EXPECT_EQ(at(*rt, 4, 4), kNone);

    rt->beginWithClear(0, 1, 0, 1);
    rt->draw(stamp(kRed, 12, 12));
    rt->end();
    EXPECT_EQ(at(*rt, 2, 2), kGreen);
    EXPECT_EQ(at(*rt, 12, 12), kRed);

    // A clear between begin and end drops what was drawn before it, not after.
    rt->begin();
    rt->draw(stamp(kRed, 4, 4));
    rt->clear(0, 0, 0, 0);
    rt->draw(stamp(kBlue, 12, 4));
    rt->end();
    EXPECT_EQ(at(*rt, 4, 4), kNone);
    EXPECT_EQ(at(*rt, 12, 12), kNone);
    EXPECT_EQ(at(*rt, 12, 4), kBlue);
}

// What a renderer of the picture's size shows of the render texture placed at its centre.
Color4B shown(engine::SdlRenderer& renderer, RenderTexture& rt, int x, int y) {
    renderer.beginFrame({0, 0, 0, 255});
    rt.visit(renderer, {}, 255);
    renderer.endFrame();
    const auto px = renderer.readPixels();
    const int w = renderer.outputWidth(), h = renderer.outputHeight();
    const std::uint8_t* p = &px.at((size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4);
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(RenderTextureTest, ShownAsASpriteAndSurvivesALostRenderer) {
    auto rt = RenderTexture::create(32, 32);
    rt->setPosition({16, 16});  // centred: its picture covers the whole output
    rt->begin();
    rt->draw(stamp(kRed, 8, 8));
    rt->end();

    auto first = engine::SdlRenderer::offscreen(32, 32);
    ASSERT_NE(first, nullptr);
    first->setDesignSize({32, 32});
    EXPECT_EQ(shown(*first, *rt, 8, 8), kRed);
    EXPECT_EQ(shown(*first, *rt, 24, 24), (Color4B{0, 0, 0, 255}));

    // Drawing after it was shown: the renderer showing it sees the new pixels.
    rt->begin();
    rt->draw(stamp(kBlue, 24, 24));
    rt->end();
    EXPECT_EQ(shown(*first, *rt, 24, 24), kBlue);
    EXPECT_NE(rt->getTexture()->deviceCopy().handle, nullptr);

    // The renderer goes (a lost device): the picture keeps its pixels, and the next
    // renderer makes its own copy from them.
    first.reset();
    EXPECT_EQ(rt->getTexture()->deviceCopy().handle, nullptr);
    EXPECT_EQ(at(*rt, 8, 8), kRed);
    auto second = engine::SdlRenderer::offscreen(32, 32);
    ASSERT_NE(second, nullptr);
    second->setDesignSize({32, 32});
    EXPECT_EQ(shown(*second, *rt, 8, 8), kRed);
    EXPECT_EQ(shown(*second, *rt, 24, 24), kBlue);

    // Drawing into it still works with the new renderer around.
    rt->begin();
    rt->draw(stamp(kGreen, 24, 8));
    rt->end();
    EXPECT_EQ(shown(*second, *rt, 24, 8), kGreen);
    EXPECT_EQ(shown(*second, *rt, 8, 8), kRed);
}

TEST_F(RenderTextureTest, StrokesIntoAShownPictureStayWithItsRendererUntilRead) {
    auto rt = RenderTexture::create(32, 32);
    rt->setPosition({16, 16});
    auto screen = engine::SdlRenderer::offscreen(32, 32);
    ASSERT_NE(screen, nullptr);
    screen->setDesignSize({32, 32});
    EXPECT_EQ(shown(*screen, *rt, 8, 8), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(engine::SdlRenderer::holding(*rt->getTexture()), screen.get());

    // The first stroke turns the shown copy into one that can be drawn into (one upload);
    // the strokes and frames after it send nothing and read nothing back.
    rt->begin();
    rt->draw(stamp(kRed, 8, 8));
    rt->end();
    EXPECT_EQ(shown(*screen, *rt, 8, 8), kRed);
    const auto uploaded = screen->uploadedBytes();
    for (int i = 0; i < 5; ++i) {
        rt->begin();
        rt->draw(stamp(kBlue, 4 + 4 * i, 24));
        rt->end();
        EXPECT_EQ(shown(*screen, *rt, 4 + 4 * i, 24), kBlue);
    }
    EXPECT_EQ(screen->uploadedBytes() - uploaded, 5u * 8 * 8 * 4) << "only the stamps' own pictures went up";
    EXPECT_EQ(screen->readBackBytes(), 0u);

    // Reading the pixels brings the drawing back once.
    EXPECT_EQ(at(*rt, 8, 8), kRed);
    EXPECT_EQ(at(*rt, 20, 24), kBlue);
    EXPECT_EQ(screen->readBackBytes(), 32u * 32 * 4);
    EXPECT_EQ(at(*rt, 24, 8), kNone);
    EXPECT_EQ(screen->readBackBytes(), 32u * 32 * 4);

    // Clearing happens where the picture lives.
    rt->clear(0, 1, 0, 1);
    EXPECT_EQ(shown(*screen, *rt, 8, 8), kGreen);
    EXPECT_EQ(screen->uploadedBytes() - uploaded, 5u * 8 * 8 * 4);
    EXPECT_EQ(at(*rt, 30, 30), kGreen);
}

TEST_F(RenderTextureTest, OutOfRangeSizeIsLoggedAndClamped) {
    auto rt = RenderTexture::create(0, -5);
    EXPECT_EQ(rt->pixelsWide(), 1);
    EXPECT_EQ(rt->pixelsHigh(), 1);
    EXPECT_EQ(eventLines("log").size(), 1u);
    EXPECT_EQ(rt->pixelAt(5, 5), kNone);  // outside the picture
    rt->begin();
    rt->draw(stamp(kRed, 0, 0));
    rt->end();
    EXPECT_EQ(rt->pixelAt(0, 0), kRed);
}

} // namespace
