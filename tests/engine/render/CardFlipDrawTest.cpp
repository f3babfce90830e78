// A card turned about its vertical axis, drawn by the software renderer: the width follows
// the cosine of the angle, and a two-sided card (FlipBy's) shows its face the right way
// round past 90°, where a plain turn shows the mirror image.

#include "RenderTestUtil.hpp"

#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::Color4B;
using namespace rendertest;

namespace {

constexpr Color4B kGrey{40, 40, 40, 255};
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// The left and right ends of the drawn picture along the row through (., y), in design
// units (the output is the design size, one pixel a unit), and the colour just inside
// the left end.
struct Row {
    int left = -1, right = -1;
    Color4B leftColour{};
};

Row rowAt(const Pixels& px, int y) {
    Row r;
    for (int x = 0; x < 768; ++x) {
        if (nearRgb(px.at(x, y), kGrey)) continue;
        if (r.left < 0) r.left = x;
        r.right = x;
    }
    if (r.left >= 0) r.leftColour = px.at(r.left + 2, y);
    return r;
}

} // namespace

TEST(CardFlipDraw, WidthFollowsTheCosineAndATwoSidedCardIsNeverMirrored) {
    struct Case {
        float degrees;
        bool twoSided;
        Color4B left;  // the top row's left half: red unmirrored, green mirrored
    };
    const Case cases[] = {
        {0, false, kRed},   {60, true, kRed},    {120, true, kRed},   {180, true, kRed},
        {-240, true, kRed}, {120, false, kGreen}, {180, false, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << (c.twoSided ? " two-sided" : " one-sided"));
        auto renderer = engine::SdlRenderer::offscreen(768, 1280);
        ASSERT_TRUE(renderer);
        auto card = engine::Sprite::createWithTexture(quadrants(100));  // 200 x 200
        card->setPosition(384, 640);
        card->setTwoSided(c.twoSided);
        card->setRotation3D({0, c.degrees, 0});
        renderer->beginFrame(kGrey);
        card->visit(*renderer, engine::AffineTransform::identity(), 255);
        renderer->endFrame();
        const Pixels px{renderer->readPixels(), renderer->outputWidth()};

        const Row top = rowAt(px, 1280 - 690);  // through the picture's top half
        const double width = 200 * std::abs(std::cos(c.degrees * std::numbers::pi / 180));
        EXPECT_NEAR(top.right - top.left + 1, width, 2.0) << "narrowed by the cosine";
        EXPECT_NEAR((top.left + top.right + 1) / 2.0, 384, 1.5) << "about its centre";
        EXPECT_TRUE(nearRgb(top.leftColour, c.left)) << "left end shows " << top.leftColour;
    }
}
