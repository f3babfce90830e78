// The menu pages' generated art against what the pages need of it: the layouts hold the
// children the pages look up, with the icons of their own games and buttons that rest at
// the pages' release scale; the frame animations visibly move and loop without a jump;
// the water strip meets itself at its edges; the arrow can be turned round for page two.

#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

class MenuArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }

    static engine::Texture* picture(const std::string& path) {
        auto texture = engine::TextureCache::instance().addImage(path);
        return texture.get();
    }
};

std::string framePath(const std::string& base, int frame) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return base + digits + ".png";
}

// Mean absolute difference of two same-sized pictures over all four channels, 0-255.
double difference(const engine::Texture& a, const engine::Texture& b) {
    EXPECT_EQ(a.pixelsWide(), b.pixelsWide());
    EXPECT_EQ(a.pixelsHigh(), b.pixelsHigh());
    const std::size_t n = std::size_t(a.pixelsWide()) * a.pixelsHigh() * 4;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(n);
}

TEST_F(MenuArt, LayoutsHoldWhatThePagesLookUp) {
    struct Page {
        const char* file;
        int firstIcon;
        float arrowRotation;
        bool arrowOnTheRight;
    };
    for (const Page& page : {Page{"MainScene.csb", 1, 0, true}, Page{"MainScene2.csb", 10, 180, false}}) {
        SCOPED_TRACE(page.file);
        auto root = engine::loadLayoutDocument(page.file);
        ASSERT_TRUE(root.has_value());
        std::map<int, const engine::LayoutNode*> buttons;
        std::map<std::string, const engine::LayoutNode*> byName;
        for (const auto& child : root->children) {
            byName[child.name] = &child;
            if (child.name.rfind("btn", 0) == 0) {
                EXPECT_EQ(child.kind, engine::LayoutKind::Button) << child.name;
                EXPECT_TRUE(buttons.emplace(child.tag, &child).second) << "tag " << child.tag << " twice";
            }
        }
        std::vector<int> expected{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 102, 103};
        std::vector<int> found;
        for (const auto& [tag, node] : buttons) found.push_back(tag);
        EXPECT_EQ(found, expected);

        // Every button rests at the scale the page returns it to after a press, so it
        // keeps its size; the shown rectangles stay on screen and never overlap.
        struct Box {
            int tag;
            float x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        for (const auto& [tag, node] : buttons) {
            EXPECT_FLOAT_EQ(node->scale.x, 0.8f) << "tag " << tag;
            EXPECT_FLOAT_EQ(node->scale.y, 0.8f) << "tag " << tag;
            engine::Texture* tex = picture(node->normal);
            ASSERT_NE(tex, nullptr) << node->normal;
            const float hw = tex->pixelsWide() * node->scale.x / 2, hh = tex->pixelsHigh() * node->scale.y / 2;
            boxes.push_back({tag, node->position.x - hw, node->position.y - hh, node->position.x + hw,
                             node->position.y + hh});
            EXPECT_GE(boxes.back().x0, 0) << "tag " << tag;
            EXPECT_LE(boxes.back().x1, 768) << "tag " << tag;
            EXPECT_GE(boxes.back().y0, 0) << "tag " << tag;
            EXPECT_LE(boxes.back().y1, 1280) << "tag " << tag;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
                EXPECT_TRUE(apart) << "tags " << a.tag << " and " << b.tag << " overlap";
            }

        // Icons: this page's own games, left to right and top to bottom from tag 21.
        for (int i = 0; i < 9; ++i) {
            char icon[48];
            std::snprintf(icon, sizeof icon, "res/B_Menu_page/icon_%02d.png", page.firstIcon + i);
            EXPECT_EQ(buttons[21 + i]->normal, icon);
            if (i % 3 > 0) {
                EXPECT_GT(buttons[21 + i]->position.x, buttons[20 + i]->position.x);
            }
            if (i >= 3) {
                EXPECT_LT(buttons[21 + i]->position.y, buttons[18 + i]->position.y);
            }
        }
        const auto* arrow = buttons[30];
        EXPECT_EQ(arrow->normal, "res/B_Menu_page/Back_arrow.png");
        EXPECT_FLOAT_EQ(arrow->rotation, page.arrowRotation);
        EXPECT_EQ(arrow->position.x > 384, page.arrowOnTheRight);

        // The boat on the water strip, the turtle on the bank above it, both their first frames.
        ASSERT_TRUE(byName.count("kids_in_boat0001"));
        ASSERT_TRUE(byName.count("T0001"));
        const auto* boat = byName["kids_in_boat0001"];
        const auto* turtle = byName["T0001"];
        EXPECT_EQ(boat->kind, engine::LayoutKind::Sprite);
        EXPECT_EQ(turtle->kind, engine::LayoutKind::Sprite);
        EXPECT_EQ(boat->picture, "res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat0001.png");
        EXPECT_EQ(turtle->picture, "res/B_Menu_page/TurtleAnimation/T0001.png");
        EXPECT_LT(boat->position.y, 180);
        EXPECT_GT(turtle->position.y, 180);
        EXPECT_LT(turtle->position.y, 330);
    }
}

// Each step between played frames changes the picture visibly, and the step from the last
// played frame back to the first is no bigger a jump than the others.
TEST_F(MenuArt, FrameAnimationsMoveAndLoopCleanly) {
    struct Series {
        const char* base;
        std::vector<int> played;
    };
    const std::vector<int> boat{1, 2, 3, 4, 5, 6, 7, 8, 10};
    const Series all[] = {
        {"res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat", boat},
        {"res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat", boat},
        {"res/B_Menu_page/TurtleAnimation/T", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"res/B_Menu_page/Animations/A/A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"res/B_Menu_page/Animations/sparrow/sparrow", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Series& s : all) {
        SCOPED_TRACE(s.base);
        std::vector<engine::Texture*> frames;
        for (int f : s.played) {
            frames.push_back(picture(framePath(s.base, f)));
            ASSERT_NE(frames.back(), nullptr) << framePath(s.base, f);
        }
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) steps.push_back(difference(*frames[i], *frames[i + 1]));
        const double wrap = difference(*frames.back(), *frames.front());
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_GT(steps[i], 0.4) << "frame step " << i + 1;
        EXPECT_GT(wrap, 0.4);
        EXPECT_LE(wrap, 1.6 * *std::max_element(steps.begin(), steps.end()));
    }
}

TEST_F(MenuArt, WaterStripMeetsItselfAndArrowTurnsRound) {
    const engine::Texture* strip = picture("res/B_Menu_page/Menu_page_bg_loop.png");
    ASSERT_NE(strip, nullptr);
    const int w = strip->pixelsWide(), h = strip->pixelsHigh();
    EXPECT_EQ(w, 768);
    // Laid end to end, the right edge runs into the left one as smoothly as any two
    // neighbouring columns inside the strip.
    auto columnStep = [&](int a, int b) {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 4; ++c)
                sum += std::abs(int(strip->pixels()[(y * w + a) * 4 + c]) - int(strip->pixels()[(y * w + b) * 4 + c]));
        return sum / (h * 4.0);
    };
    double inside = 0;
    for (int x = 100; x < 110; ++x) inside = std::max(inside, columnStep(x, x + 1));
    EXPECT_LE(columnStep(w - 1, 0), inside + 2.0);
    // The strip is not see-through where the boat floats.
    EXPECT_EQ(strip->pixels()[((h - 10) * w + w / 2) * 4 + 3], 255);

    // Turned by 180° for page two, the arrow keeps its outline: its alpha is the same
    // top to bottom.
    const engine::Texture* arrow = picture("res/B_Menu_page/Back_arrow.png");
    ASSERT_NE(arrow, nullptr);
    const int aw = arrow->pixelsWide(), ah = arrow->pixelsHigh();
    double asym = 0, opaque = 0;
    for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x) {
            const int a = arrow->pixels()[(y * aw + x) * 4 + 3];
            const int b = arrow->pixels()[((ah - 1 - y) * aw + x) * 4 + 3];
            asym += std::abs(a - b);
            opaque += a;
        }
    EXPECT_LT(asym, 0.02 * opaque);
    // It points right: the shaft fills the middle of its left half, with nothing above it.
    EXPECT_GT(arrow->pixels()[((ah / 2) * aw + aw / 4) * 4 + 3], 200);
    EXPECT_LT(arrow->pixels()[((ah / 8) * aw + aw / 4) * 4 + 3], 128);
}

} // namespace
