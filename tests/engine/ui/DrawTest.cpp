// What the loading bar and the text label put on the screen, drawn by the off-screen
// renderer and read back pixel by pixel.

#include "UiFixture.hpp"

#include "engine/SdlRenderer.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/Text.hpp"

#include <filesystem>

namespace engine::testing {
namespace {

// Draws one loading bar or label into an off-screen picture of 768 x 1280 and judges it by the
// pixels read back. draw wraps a single frame around the node's visit, and at looks up a pixel by
// design coordinates. The black background means that whatever is lit came from the node. Tests
// that need real letters skip themselves when the display font is not installed, and the alignment
// test reads the label's own texture instead of a frame.
constexpr Color4B kBack{0, 0, 0, 255}, kRed{255, 0, 0, 255};

class DrawTest : public UiTest {
protected:
    // Visits the node directly, with no parent, at full opacity. Each call begins by clearing to
    // black, so nothing from an earlier draw is counted again. The width goes along so that the
    // flat pixel data can be split into rows.
    rendertest::Pixels draw(Node& node) {
        renderer->beginFrame(kBack);
        node.visit(*renderer, AffineTransform::identity(), 255);
        renderer->endFrame();
        return {renderer->readPixels(), renderer->outputWidth()};
    }
    // Pixel of design point (x, y) on the 768 x 1280 output.
    static Color4B at(const rendertest::Pixels& px, int x, int y) { return px.at(x, 1279 - y); }

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(768, 1280);
};

TEST_F(DrawTest, LoadingBarShowsItsPercentOfThePicture) {
    // The renderer may come back null, and draw would then dereference it, so the test stops here.
    ASSERT_TRUE(renderer);
    picture("bar.png", 200, 20, kRed);
    auto bar = ui::LoadingBar::create("bar.png", 0);
    bar->setPosition(384, 640);  // covers x 284..484, y 630..650
    EXPECT_EQ(bar->getContentSize(), (Size{200, 20}));
    struct Case {
        float percent;
        ui::LoadingBar::Direction dir;
        int filledFrom, filledTo;  // design x; empty range: nothing drawn
    };
    using D = ui::LoadingBar::Direction;
    // A quarter of the 200 wide picture is 50: from the left that fills 284..334, from the right
    // 434..484. 250 is held to 100 and -5 to 0.
    const Case cases[] = {
        {0, D::LEFT, 0, 0}, {25, D::LEFT, 284, 334}, {50, D::LEFT, 284, 384}, {100, D::LEFT, 284, 484},
        {250, D::LEFT, 284, 484}, {-5, D::LEFT, 0, 0}, {25, D::RIGHT, 434, 484},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << (c.dir == D::LEFT ? " left" : " right"));
        bar->setDirection(c.dir);
        bar->setPercent(c.percent);
        // The stored percent must be limited too, not just the part that is drawn.
        EXPECT_GE(bar->getPercent(), 0);
        EXPECT_LE(bar->getPercent(), 100);
        auto px = draw(*bar);
        // The samples stand in pairs around the fill edges, such as 332 and 336 around 334, or 2
        // inside the bar's ends. None lies on an edge, where rounding could go either way.
        for (int x : {270, 286, 300, 332, 336, 382, 386, 436, 482, 490}) {
            const bool filled = x > c.filledFrom && x < c.filledTo;
            EXPECT_TRUE(rendertest::nearRgb(at(px, x, 640), filled ? kRed : kBack)) << "x " << x << " " << at(px, x, 640);
        }
    }
}

// The display font where the Debian package puts it (older releases ship a .ttf).
std::string displayFont() {
    for (const char* p : {"/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
                          "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

// Counts by the red byte of each four-byte pixel, so it works for white letters and for red ones
// on black.
int litPixels(const rendertest::Pixels& px) {
    int n = 0;
    for (std::size_t i = 0; i < px.rgba.size(); i += 4) n += px.rgba[i] > 128 ? 1 : 0;
    return n;
}

TEST_F(DrawTest, TextRendersItsStringInTheFontAndFollowsChanges) {
    ASSERT_TRUE(renderer);
    const std::string font = displayFont();
    if (font.empty()) GTEST_SKIP() << "fonts-comic-neue is not installed";

    auto text = ui::Text::create("Hello", font, 40);
    text->setPosition(384, 640);
    ASSERT_NE(text->getTexture(), nullptr);
    const Size small = text->getContentSize();
    EXPECT_GT(small.width, 40);
    EXPECT_GT(small.height, 20);
    const int lit = litPixels(draw(*text));
    EXPECT_GT(lit, 200);

    text->setString("Hello Hello");
    // The new string is a little over twice as wide. Asking for 1.6 times leaves room for
    // differences between font versions.
    EXPECT_GT(text->getContentSize().width, small.width * 1.6f);
    EXPECT_GT(litPixels(draw(*text)), lit * 3 / 2);
    text->setFontSize(80);
    EXPECT_GT(text->getContentSize().height, small.height * 1.6f);

    // Colour: red letters light only the red channel.
    text->setTextColor(kRed);
    auto px = draw(*text);
    int green = 0;
    // Byte 1 of each pixel is green. White letters would light it as well, so a count of zero
    // shows that the new colour was used.
    for (std::size_t i = 0; i < px.rgba.size(); i += 4) green += px.rgba[i + 1] > 40 ? 1 : 0;
    EXPECT_GT(litPixels(px), 200);
    EXPECT_EQ(green, 0);
}

TEST_F(DrawTest, TextAlignsShortLinesLeftCentreOrRight) {
    const std::string font = displayFont();
    if (font.empty()) GTEST_SKIP() << "fonts-comic-neue is not installed";
    // The lit columns of the first (short) line, as fractions of the picture's width.
    auto firstLineSpan = [](Texture& t) {
        int lo = t.pixelsWide(), hi = -1;
        for (int y = 0; y < t.pixelsHigh() / 2; ++y)
            for (int x = 0; x < t.pixelsWide(); ++x)
                if (t.pixels()[(std::size_t(y) * std::size_t(t.pixelsWide()) + std::size_t(x)) * 4 + 3] > 128) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair{float(lo) / float(t.pixelsWide()), float(hi) / float(t.pixelsWide())};
    };
    // The eight wide letters set the picture's width, leaving the single i plenty of room to move
    // with the alignment.
    auto text = ui::Text::create("i\nWWWWWWWW", font, 40);
    struct Case {
        TextHAlignment align;
        float lo, hi;  // the short line lies within
    };
    for (Case c : {Case{TextHAlignment::LEFT, 0, 0.2f}, Case{TextHAlignment::CENTER, 0.4f, 0.6f},
                   Case{TextHAlignment::RIGHT, 0.8f, 1}}) {
        text->setTextHorizontalAlignment(c.align);
        ASSERT_NE(text->getTexture(), nullptr);
        // The texture is fetched again after each change, since the label may have made a new one.
        auto [lo, hi] = firstLineSpan(*text->getTexture());
        EXPECT_GE(lo, c.lo) << int(c.align);
        EXPECT_LE(hi, c.hi) << int(c.align);
    }
}

TEST_F(DrawTest, TextWithAMissingFontDrawsNothingAndSaysSoOnce) {
    auto text = ui::Text::create("Hello", "fonts/none.ttf", 40);
    // A second string gives the label another reason to look for its font. The single event below
    // shows that the failure is not reported again.
    text->setString("Hello again");
    EXPECT_EQ(text->getTexture(), nullptr);
    EXPECT_EQ(eventLines("\"missing\",\"path\":\"fonts/none.ttf\"").size(), 1u);
    RecordingRenderer r;
    text->visit(r, AffineTransform::identity(), 255);
    EXPECT_TRUE(r.calls.empty());

    // A file that is no font: one log line.
    const std::string bogus = std::string(PLUMBROOK_BINARY_DIR) + "/ui_not_a_font.ttf";
    { std::FILE* f = std::fopen(bogus.c_str(), "wb"); ASSERT_NE(f, nullptr); std::fputs("not a font", f); std::fclose(f); }
    // This file exists, so it gets past the missing-file report and fails only when opened as a
    // font. That is why a different message is expected.
    auto broken = ui::Text::create("Hello", bogus, 40);
    broken->setString("Hello again");
    EXPECT_EQ(broken->getTexture(), nullptr);
    EXPECT_EQ(eventLines("cannot open the font").size(), 1u);
}

} // namespace
} // namespace engine::testing
