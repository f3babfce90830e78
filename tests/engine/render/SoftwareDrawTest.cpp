// The renderer's own ways on a software surface, each checked against what SDL draws: the
// translucent colour laid over the whole output by our own loop (on the surface formats
// SDL's software renderer draws into), opaque pictures copied, stretched ones drawn from
// a stretched copy.

#include "RenderTestUtil.hpp"

#include "engine/SdlRenderer.hpp"
#include "render/SoftwareFill.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using engine::Color4B;
using engine::Rect;
using engine::SdlRenderer;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr noisy(Uint32 format, int w, int h, unsigned seed) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface};
    std::mt19937 rng(seed);
    auto* bytes = static_cast<std::uint8_t*>(s->pixels);
    for (int i = 0; i < s->pitch * h; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    // every old value meets every alpha somewhere
    for (int i = 0; i < 256 && i < s->pitch * h; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return s;
}

std::vector<std::uint8_t> bytesOf(const SDL_Surface& s) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels);
    return {p, p + static_cast<std::size_t>(s.pitch) * static_cast<std::size_t>(s.h)};
}

// What SDL's software renderer makes of a blended fill of the whole surface.
void sdlFill(SDL_Surface* s, Color4B c) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, nullptr);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

} // namespace

TEST(SoftwareFill, GivesSdlsOwnBlendedFillPixelForPixel) {
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                              SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA8888};
    std::mt19937 rng(7);
    std::vector<Color4B> colours = {{0, 0, 0, 125}, {0, 0, 0, 0}, {255, 255, 255, 255}, {255, 240, 168, 1},
                                    {12, 200, 99, 254}, {255, 0, 128, 128}};
    for (int i = 0; i < 40; ++i)
        colours.push_back({std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng())});
    for (Uint32 format : formats) {
        for (const Color4B& c : colours) {
            SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " colour " << int(c.r) << ","
                                            << int(c.g) << "," << int(c.b) << "," << int(c.a));
            SurfacePtr ours = noisy(format, 37, 23, c.r * 7u + c.a), theirs = noisy(format, 37, 23, c.r * 7u + c.a);
            ASSERT_TRUE(engine::render::blendFillSurface(ours.get(), c));
            sdlFill(theirs.get(), c);
            ASSERT_EQ(bytesOf(*ours), bytesOf(*theirs));
        }
    }
}

TEST(SoftwareFill, RefusesSurfacesItCannotBlend) {
    SurfacePtr small{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface};
    std::memset(small->pixels, 0x5a, static_cast<std::size_t>(small->pitch) * 4);
    const std::vector<std::uint8_t> before = bytesOf(*small);
    EXPECT_FALSE(engine::render::blendFillSurface(small.get(), {0, 0, 0, 125}));
    EXPECT_EQ(bytesOf(*small), before);
    EXPECT_FALSE(engine::render::blendFillSurface(nullptr, {0, 0, 0, 125}));
}

// Through the renderer: a dim over the whole output and one over a part of it, drawn on a
// picture, match what SDL's own fill gives.
TEST(SoftwareFill, RendererDimsItsWholeOutputAsSdlWould) {
    // a picture of many levels, so every rounding shows
    std::vector<std::uint8_t> levels(16 * 16 * 4);
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 37);
    auto pic = engine::make<engine::Texture>(16, 16, std::move(levels));
    struct Case { const char* what; Rect dim; };
    for (const Case& c : {Case{"whole", Rect{0, 0, 768, 1280}}, Case{"beyond", Rect{-40, -40, 900, 1400}},
                          Case{"part", Rect{100, 100, 300, 600}}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> got[2];
        for (int direct = 0; direct < 2; ++direct) {
            auto r = SdlRenderer::offscreen(96, 160);
            r->beginFrame({30, 60, 90, 255});
            rendertest::quad(*r, pic.get(), Rect{0, 0, 768, 1280});
            if (direct) {
                rendertest::quad(*r, nullptr, c.dim, {200, 120, 40, 77});
            } else {
                // SDL's fill of the same pixels, through the renderer's own SDL renderer
                r->endFrame();
                SDL_Renderer* sdl = r->sdlRenderer();
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, 200, 120, 40, 77);
                const float sx = 96.0f / 768, sy = 160.0f / 1280;
                const SDL_FRect rect{c.dim.origin.x * sx, (1280 - c.dim.origin.y - c.dim.size.height) * sy,
                                     c.dim.size.width * sx, c.dim.size.height * sy};
                SDL_RenderFillRectF(sdl, &rect);
            }
            r->endFrame();
            got[direct] = r->readPixels();
        }
        EXPECT_EQ(got[0], got[1]);
    }
}

// Pictures on the software surface: an opaque one at full strength is copied rather than
// blended, and one shown stretched is drawn from its stretched copy once its size stays.
// The pixels are the very ones SDL's own blended copy of the same rectangle gives, but for
// a translucent stretched picture at full strength: SDL blends that one in the stretching
// loop, whose rounding is up to 2 levels off its plain blend (its own stretched copies that
// cross the output's edge are stretched first and then blended, as ours).
TEST(SoftwareDraw, CopiesGiveSdlsOwnPixels) {
    constexpr int kW = 192, kH = 320;  // design 768 x 1280 at a quarter
    auto picture = [](int w, int h, bool opaque) {
        std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4);
        std::mt19937 rng(unsigned(w * 31 + h));
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(rng());
        for (std::size_t i = 3; i < px.size(); i += 4)
            if (opaque) px[i] = 255;
            else if (i % 24 == 3) px[i] = 0;
        return px;
    };
    struct Case { const char* what; bool opaque; Rect at; Color4B tint; bool stretched; int tolerance = 0; };
    const Case cases[] = {
        {"opaque, its own size", true, {100, 200, 200, 160}, {255, 255, 255, 255}, false},
        {"opaque, shrunk", true, {100, 200, 160, 128}, {255, 255, 255, 255}, false},
        {"opaque, tinted and shrunk", true, {100, 200, 160, 128}, {255, 200, 100, 180}, true},
        {"translucent, its own size", false, {100, 200, 200, 160}, {255, 255, 255, 255}, false},
        {"translucent, shrunk", false, {100, 200, 160, 128}, {255, 255, 255, 255}, true, 2},
        {"translucent, grown", false, {100, 200, 348, 276}, {255, 255, 255, 255}, true, 2},
        {"translucent, shrunk and tinted", false, {100, 200, 160, 128}, {90, 255, 200, 128}, true},
        {"translucent, shrunk, partly off the output", false, {-60, -40, 160, 128}, {255, 255, 255, 255}, true},
        // at a fractional place: drawn at its own size where SDL places it, never stretched
        {"opaque, its own size, at a fractional place", true, {100.9f, 563.3f, 200, 160}, {255, 255, 255, 255}, false},
        {"translucent, its own size, at a fractional place", false, {353.7f, 737.1f, 200, 160}, {255, 255, 255, 255}, false},
        {"translucent, tinted, at a fractional place", false, {77.3f, 1002.2f, 200, 160}, {200, 255, 90, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> pixels = picture(50, 40, c.opaque);
        auto pic = engine::make<engine::Texture>(50, 40, std::vector<std::uint8_t>(pixels));
        const std::vector<std::uint8_t> background = picture(kW, kH, true);
        auto back = engine::make<engine::Texture>(kW, kH, std::vector<std::uint8_t>(background));

        auto r = SdlRenderer::offscreen(kW, kH);
        std::vector<std::uint8_t> ours;
        for (int frame = 0; frame < 3; ++frame) {  // the stretched copy comes at the second
            r->beginFrame({0, 0, 0, 255});
            rendertest::quad(*r, back.get(), Rect{0, 0, 768, 1280});
            rendertest::quad(*r, pic.get(), c.at, c.tint);
            r->endFrame();
            ours = r->readPixels();
            EXPECT_EQ(r->stretchedCopyCount(), frame > 0 && c.stretched ? 1u : 0u) << "frame " << frame;
        }

        // SDL's own: the same two rectangles as blended copies
        auto ref = SdlRenderer::offscreen(kW, kH);
        SDL_Renderer* sdl = ref->sdlRenderer();
        auto texture = [&](const std::vector<std::uint8_t>& px, int w, int h) {
            SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
            SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        };
        SDL_Texture* tb = texture(background, kW, kH);
        SDL_Texture* tp = texture(pixels, 50, 40);
        SDL_SetTextureColorMod(tp, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(tp, c.tint.a);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopyF(sdl, tb, nullptr, nullptr);
        const SDL_FRect dest{c.at.origin.x / 4, (1280 - c.at.origin.y - c.at.size.height) / 4, c.at.size.width / 4,
                             c.at.size.height / 4};
        SDL_RenderCopyF(sdl, tp, nullptr, &dest);
        ref->endFrame();
        const std::vector<std::uint8_t> theirs = ref->readPixels();
        SDL_DestroyTexture(tb);
        SDL_DestroyTexture(tp);
        ASSERT_EQ(ours.size(), theirs.size());
        int worst = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
        EXPECT_LE(worst, c.tolerance);
    }
}

// A stretched picture whose pixels change shows its new pixels, and its old stretched copy
// goes.
TEST(SoftwareDraw, StretchedCopyFollowsItsPicture) {
    auto r = SdlRenderer::offscreen(192, 320);
    auto pic = rendertest::solid(50, 40, {200, 0, 0, 200});
    auto draw = [&] {
        r->beginFrame({0, 0, 0, 255});
        rendertest::quad(*r, pic.get(), Rect{100, 200, 160, 128});
        r->endFrame();
        return rendertest::Pixels{r->readPixels(), r->outputWidth()}.at(45, 240);
    };
    draw();
    EXPECT_TRUE(rendertest::nearRgb(draw(), {157, 0, 0, 255}));
    ASSERT_EQ(r->stretchedCopyCount(), 1u);
    rendertest::fill(*pic, {0, 0, 200, 255});
    EXPECT_TRUE(rendertest::nearRgb(draw(), {0, 0, 200, 255}));
    EXPECT_EQ(r->stretchedCopyCount(), 0u) << "made again only when the new picture's size is asked twice";
    EXPECT_TRUE(rendertest::nearRgb(draw(), {0, 0, 200, 255}));
}
