// The painting page's and the bubbles' generated art against what their scenes need: the
// easel's paper under the drawing region, the tray's buttons (ten colours, three sizes, the bin, the hidden spare) lie clear of each
// other below the drawing region, each colour button shows the paint of its stamps, the
// stamps are round, soft-rimmed and grow with the brush size; the eight bubbles are
// see-through in the middle with a coloured rim.

#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// Checks pictures by sampling a few telling pixels and comparing scaled bounds, not by matching
// whole images. The suite set-up points the resource singleton at the built assets, which has to
// happen before a layout or picture is loaded. Pictures then come through the shared texture
// cache, at() reads single pixels from them, and sameColour() compares two such readings.
const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";
const char* const kColours[] = {"yellow", "d_green", "blue", "pink", "orange", "purple", "red", "l_green", "brown", "black"};

class PaintAndBubblesArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static engine::RefPtr<engine::Texture> picture(const std::string& path) { return engine::TextureCache::instance().addImage(path); }
};

struct Px {
    int r, g, b, a;
};
Px at(const engine::Texture& t, int x, int y) {
    // Pixels lie row by row, four bytes each, so x and y must be inside the picture: nothing here
    // checks them.
    const std::uint8_t* p = t.pixels() + (std::size_t(y) * std::size_t(t.pixelsWide()) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}
// Alpha is left out, and a channel that differs by exactly slack still passes.
bool sameColour(Px a, Px b, int slack) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

TEST_F(PaintAndBubblesArt, PaintTrayHoldsItsButtonsBelowTheDrawingRegion) {
    auto root = engine::loadLayoutDocument("PaintLayer.csb");
    ASSERT_TRUE(root.has_value());
    struct Box {
        float x0, y0, x1, y1;
    };
    // Holds the buttons already visited, by tag, so each pair is compared once.
    std::map<int, Box> buttons;
    for (const auto& child : root->children) {
        if (!child.name.starts_with("btn")) continue;
        const engine::RefPtr<engine::Texture> normal = picture(child.normal);
        ASSERT_NE(normal, nullptr) << child.normal;
        // Half the drawn size, as position is taken for the centre: a 200 pixel wide picture at
        // scale 0.7 reaches 70 to each side.
        const float hw = normal->pixelsWide() * child.scale.x / 2, hh = normal->pixelsHigh() * child.scale.y / 2;
        const Box box{child.position.x - hw, child.position.y - hh, child.position.x + hw, child.position.y + hh};
        // Tag 117 is excused from the tray's bounds only; it must still overlap no other button
        // and have a tag of its own.
        if (child.tag != 117) {
            EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= 768) << child.name;
            // The top edge may reach 281.6 at most.
            EXPECT_LE(box.y1, 1280 * 0.22f) << child.name << " reaches into the drawing region";
        }
        // The comparisons are strict, so boxes that merely share an edge do not overlap.
        for (const auto& [tag, o] : buttons)
            EXPECT_FALSE(box.x0 < o.x1 && o.x0 < box.x1 && box.y0 < o.y1 && o.y0 < box.y1) << child.name << " overlaps " << tag;
        EXPECT_TRUE(buttons.emplace(child.tag, box).second) << "tag " << child.tag << " twice";
        if (child.tag >= 114 && child.tag <= 116) {
            EXPECT_FLOAT_EQ(child.scale.x, 0.7f) << "size buttons rest at 0.7";
        }
    }
    // Tags 103 to 117 make 15, so together with the count below no other button tag can slip in.
    for (int tag = 103; tag <= 117; ++tag) EXPECT_TRUE(buttons.contains(tag)) << tag;
    EXPECT_EQ(buttons.size(), 15u);
}

// The page is a sheet of paper on an easel: the easel's picture is the layout's first child
// (under the tray and every button), fills the screen above the tray and no more, and its
// white paper covers about seven tenths of it (the rest is its frame and the easel), so
// strokes land on paper.
TEST_F(PaintAndBubblesArt, PaperOnTheEaselFillsTheDrawingRegion) {
    auto root = engine::loadLayoutDocument("PaintLayer.csb");
    ASSERT_TRUE(root.has_value());
    ASSERT_FALSE(root->children.empty());
    const auto& easel = root->children.front();
    EXPECT_EQ(easel.name, "easel");
    const engine::RefPtr<engine::Texture> t = picture(easel.picture);
    ASSERT_NE(t, nullptr) << easel.picture;
    const int w = t->pixelsWide(), h = t->pixelsHigh();
    const float trayTop = 1280 * 0.22f;
    EXPECT_EQ(w, 768);
    EXPECT_NEAR(easel.position.y - h / 2.0f, trayTop, 1.0f) << "its bottom meets the tray";
    EXPECT_NEAR(easel.position.y + h / 2.0f, 1280.0f, 0.5f) << "its top is the screen's";
    int white = 0, all = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4, ++all) {
            const Px p = at(*t, x, y);
            if (p.a == 255 && p.r >= 250 && p.g >= 250 && p.b >= 250) ++white;
        }
    EXPECT_GT(double(white) / all, 0.65) << white << " of " << all << " samples are paper";
}

TEST_F(PaintAndBubblesArt, BrushStampsAreSoftRoundDabsInTheirButtonsColour) {
    // Folder and file suffix, smallest first, because each width must exceed the one before. The
    // suffix is not the folder's initial: medium goes with _s.
    const char* const sizes[][2] = {{"small", "_m"}, {"medium", "_s"}, {"large", "_l"}};
    for (const char* colour : kColours) {
        SCOPED_TRACE(colour);
        const engine::RefPtr<engine::Texture> button = picture(std::string("res/D_Colour_drawing/buttons/") + colour + ".png");
        ASSERT_NE(button, nullptr);
        const Px splat = at(*button, button->pixelsWide() / 2, button->pixelsHigh() / 2);
        int last = 0;
        for (const auto& size : sizes) {
            const engine::RefPtr<engine::Texture> dab =
                picture(std::string("res/D_Colour_drawing/") + size[0] + "/" + colour + size[1] + ".png");
            ASSERT_NE(dab, nullptr) << size[0];
            const int w = dab->pixelsWide();
            EXPECT_GT(w, last) << size[0] << " is no bigger than the size below";
            EXPECT_EQ(dab->pixelsHigh(), w);
            last = w;
            const Px middle = at(*dab, w / 2, w / 2);
            EXPECT_EQ(middle.a, 255) << "covers in the middle";
            EXPECT_EQ(at(*dab, 0, 0).a, 0) << "round";
            // The middle of an edge row is where a round dab comes closest to the border, so a
            // hard edge would show here as high alpha.
            const int rim = at(*dab, w / 2, 0).a;
            EXPECT_LT(rim, 128) << "a soft rim";
            EXPECT_TRUE(sameColour(middle, splat, 60)) << "the button's splat shows the paint";
        }
    }
}

TEST_F(PaintAndBubblesArt, BubblesAreSeeThroughWithAColouredRim) {
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const engine::RefPtr<engine::Texture> b = picture("res/O_Bubble_game/bubble_0" + std::to_string(i) + ".png");
        ASSERT_NE(b, nullptr);
        const int s = b->pixelsWide();
        EXPECT_GE(s, 120);
        EXPECT_LE(s, 180);
        // Sampled off the centre on both axes: for a size of 160 this is (100, 100), 20 pixels
        // from the middle each way.
        EXPECT_LT(at(*b, s / 2 + s / 8, s / 2 + s / 8).a, 110) << "clear in the middle";
        // Twelve rows in from the last edge, on the centre column: row 148 for a size of 160.
        const Px rim = at(*b, s / 2, s - 12);
        EXPECT_GT(rim.a, 110) << "a rim that shows";
        EXPECT_EQ(at(*b, 1, 1).a, 0) << "round";
    }
}

} // namespace
