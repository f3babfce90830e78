// Peekaboo's, the gift box's, the construction site's and the rabbit's generated art
// against what their scenes need: every frame series holds exactly the frames the scene
// loads, all of one size since each frame is cut with the first one's rectangle (the gift
// box's every picture with the closed box's); the series
// that loop move at every step and close without a jump; the series played once move and
// end where they began, so nothing jumps when the next one takes over; each peekaboo
// character's two poses differ; and the layouts hold the names and tags the scenes look
// up, with their targets inside the screen, clear of each other and of the home button.

#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

class PeekabooBoxSiteRabbitArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static engine::RefPtr<engine::Texture> picture(const std::string& path) {
        return engine::TextureCache::instance().addImage(path);
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(kRoot + "/" + path); }
    static engine::LayoutNode layout(const std::string& file) {
        auto root = engine::loadLayoutDocument(file);
        EXPECT_TRUE(root.has_value()) << file;
        return root.value_or(engine::LayoutNode{});
    }
};

// The mean difference per channel of two pictures of one size (0-255).
double difference(const engine::Texture& a, const engine::Texture& b) {
    const std::size_t n = std::size_t(a.pixelsWide()) * a.pixelsHigh() * 4;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(n);
}

std::string framePath(const std::string& base, int frame) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return base + digits + ".png";
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

struct Series {
    std::string base;
    std::vector<int> played;
    bool loops;        // played over and over (or twice); else once
    std::string rest;  // a once-played series ends like this picture
};

std::vector<Series> playSeries() {
    std::vector<Series> all = {
        {"res/OPEN-GIFT-BOX/CLOSEBOX/box_close", upTo(16), true, ""},
        {"res/CONSTRUCTION/BIG-DRILL/big_drill", upTo(9), true, ""},
        {"res/CONSTRUCTION/CRANE/CRANE", upTo(10), true, ""},
        {"res/CONSTRUCTION/DIGGING/digging", upTo(12), true, ""},
        {"res/CONSTRUCTION/PAINTING/painting", upTo(18), true, ""},
        {"res/CONSTRUCTION/SMALL-DRILL/small_drill", upTo(7), true, ""},
        {"res/CONSTRUCTION/STOP/stop", upTo(18), false, "res/CONSTRUCTION/STOP/stop0001.png"},
        {"res/CONSTRUCTION/TRUCK/truck", upTo(10), true, ""},
        {"res/CONSTRUCTION/WITH-CART/with_cart", upTo(13), true, ""},
        {"res/CONSTRUCTION/construction_board/construction_board", upTo(10), true, ""},
        {"res/H_Feed_animal/Rabbit_animation/rabbit", {1, 2, 3, 4, 5, 6, 7, 8, 10}, false,
         "res/H_Feed_animal/Rabbit_animation/rabbit0001.png"},
    };
    for (int s = 1; s <= 5; ++s) {
        char base[64];
        std::snprintf(base, sizeof base, "res/OPEN-GIFT-BOX/BOX-OPEN-%03d/box_open_%03d", s, s);
        all.push_back({base, upTo(24), false, "res/OPEN-GIFT-BOX/CLOSEBOX/box_close0001.png"});
    }
    return all;
}

struct Box {
    float x0, y0, x1, y1;
    [[nodiscard]] bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    [[nodiscard]] bool onScreen() const { return x0 >= 0 && y0 >= 0 && x1 <= 768 && y1 <= 1280; }
};

Box boxOf(const engine::LayoutNode& node, const engine::Texture& t) {
    const float hw = t.pixelsWide() * node.scale.x / 2, hh = t.pixelsHigh() * node.scale.y / 2;
    return {node.position.x - hw, node.position.y - hh, node.position.x + hw, node.position.y + hh};
}

// The home button of a scene at its place (fractions of the screen), 140 x 140.
Box home(float fx, float fy) { return {fx * 768 - 70, fy * 1280 - 70, fx * 768 + 70, fy * 1280 + 70}; }

} // namespace

TEST_F(PeekabooBoxSiteRabbitArt, FrameSeriesHoldExactlyTheLoadedFramesAtOneSize) {
    const engine::RefPtr<engine::Texture> box = picture("res/OPEN-GIFT-BOX/CLOSEBOX/box_close0001.png");
    ASSERT_NE(box, nullptr);
    for (const Series& s : playSeries()) {
        SCOPED_TRACE(s.base);
        const engine::RefPtr<engine::Texture> first = picture(framePath(s.base, 1));
        ASSERT_NE(first, nullptr);
        for (int f : s.played) {
            const engine::RefPtr<engine::Texture> frame = picture(framePath(s.base, f));
            ASSERT_NE(frame, nullptr) << f;
            EXPECT_EQ(frame->contentSize(), first->contentSize()) << f;
        }
        for (int f = 1; f <= s.played.back() + 1; ++f) {
            const bool shown = std::find(s.played.begin(), s.played.end(), f) != s.played.end();
            EXPECT_TRUE(shown || !exists(framePath(s.base, f))) << "frame " << f << " is never shown";
        }
        if (s.base.starts_with("res/OPEN-GIFT-BOX/")) {
            EXPECT_EQ(first->contentSize(), box->contentSize()) << "the box's size cuts every box picture";
        }
    }
}

// Every step shows a change; a loop's wrap is no bigger a jump than its steps, and a series
// played once ends close to the picture that follows it.
TEST_F(PeekabooBoxSiteRabbitArt, AnimationsMoveAndEndWhereTheNextPictureBegins) {
    for (const Series& s : playSeries()) {
        SCOPED_TRACE(s.base);
        std::vector<engine::RefPtr<engine::Texture>> frames;
        for (int f : s.played) {
            frames.push_back(picture(framePath(s.base, f)));
            ASSERT_NE(frames.back(), nullptr) << f;
        }
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) steps.push_back(difference(*frames[i], *frames[i + 1]));
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_GT(steps[i], 0.2) << "frame step " << i + 1;
        const double biggest = *std::max_element(steps.begin(), steps.end());
        if (s.loops) {
            const double wrap = difference(*frames.back(), *frames.front());
            EXPECT_GT(wrap, 0.2);
            EXPECT_LE(wrap, 1.6 * biggest);
        } else {
            const engine::RefPtr<engine::Texture> rest = picture(s.rest);
            ASSERT_NE(rest, nullptr);
            EXPECT_LE(difference(*frames.back(), *rest), biggest) << "the last frame leads into " << s.rest;
        }
    }
}

TEST_F(PeekabooBoxSiteRabbitArt, EachPeekabooCharacterHidesAndShowsItsFace) {
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const std::string dir = "res/PEEK-A-BOO/00" + std::to_string(i) + "/";
        const engine::RefPtr<engine::Texture> peek = picture(dir + "peek.png");
        const engine::RefPtr<engine::Texture> boo = picture(dir + "boo.png");
        ASSERT_NE(peek, nullptr);
        ASSERT_NE(boo, nullptr);
        EXPECT_EQ(peek->contentSize(), boo->contentSize());
        EXPECT_GT(difference(*peek, *boo), 5.0);
        const engine::RefPtr<engine::Texture> puppy = picture("res/PEEK-A-BOO/001/peek.png");
        if (i > 1) {
            EXPECT_GT(difference(*peek, *puppy), 5.0) << "not the puppy again";
        }
    }
}

// The layouts: what the scenes look up is there, on the screen, clear of the home button
// and of each other.
TEST_F(PeekabooBoxSiteRabbitArt, LayoutsHoldWhatTheScenesLookUp) {
    struct Scene {
        const char* file;
        std::vector<std::string> names;  // children looked up by name
        std::vector<int> tags;           // children looked up by tag (buttons and foods)
        int hidden;                      // the hidden button's tag
        Box home;
        bool mayTouch;                   // targets may meet (a busy site), or must stand apart
    };
    const Scene scenes[] = {
        {"res/BooScene.csb", {"boo"}, {81, 82, 83, 84, 85, 86}, 87, home(0.9f, 0.91f), false},
        {"res/ConstructionLayer.csb",
         {"big_drill", "CRANE", "digging", "painting", "small_drill", "stop1", "stop2", "truck", "with_cart",
          "construction_board1", "construction_board2", "construction_board3"},
         {},
         68,
         home(0.5f, 0.07f),
         true},
        {"FeedRabbit.csb", {"rabbit"}, {51, 52, 53, 54, 55, 56}, 1001, home(0.9f, 0.91f), false},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.file);
        const engine::LayoutNode root = layout(s.file);
        std::map<std::string, Box> found;
        bool hidden = false;
        for (const auto& child : root.children) {
            const bool named = std::find(s.names.begin(), s.names.end(), child.name) != s.names.end();
            const bool tagged = std::find(s.tags.begin(), s.tags.end(), child.tag) != s.tags.end();
            hidden |= child.name.starts_with("btn") && child.tag == s.hidden;
            if (!named && !tagged) continue;
            const std::string& path = child.kind == engine::LayoutKind::Button ? child.normal : child.picture;
            const engine::RefPtr<engine::Texture> t = picture(path);
            ASSERT_NE(t, nullptr) << child.name << ": " << path;
            const Box b = boxOf(child, *t);
            EXPECT_TRUE(b.onScreen()) << child.name << " leaves the screen";
            EXPECT_FALSE(b.overlaps(s.home)) << child.name << " lies under the home button";
            for (const auto& [other, ob] : found) EXPECT_TRUE(s.mayTouch || !b.overlaps(ob)) << child.name << " meets " << other;
            EXPECT_TRUE(found.emplace(child.name + "#" + std::to_string(child.tag), b).second) << child.name << " twice";
        }
        EXPECT_EQ(found.size(), s.names.size() + s.tags.size());
        EXPECT_TRUE(hidden) << "no hidden button " << s.hidden;
    }
}

TEST_F(PeekabooBoxSiteRabbitArt, TheSitesTargetsShowTheFirstFrameOfTheirSeries) {
    const engine::LayoutNode root = layout("res/ConstructionLayer.csb");
    const std::map<std::string, std::string> first = {
        {"big_drill", "res/CONSTRUCTION/BIG-DRILL/big_drill0001.png"},
        {"CRANE", "res/CONSTRUCTION/CRANE/CRANE0001.png"},
        {"digging", "res/CONSTRUCTION/DIGGING/digging0001.png"},
        {"painting", "res/CONSTRUCTION/PAINTING/painting0001.png"},
        {"small_drill", "res/CONSTRUCTION/SMALL-DRILL/small_drill0001.png"},
        {"stop1", "res/CONSTRUCTION/STOP/stop0001.png"},
        {"stop2", "res/CONSTRUCTION/STOP/stop0001.png"},
        {"truck", "res/CONSTRUCTION/TRUCK/truck0001.png"},
        {"with_cart", "res/CONSTRUCTION/WITH-CART/with_cart0001.png"},
        {"construction_board1", "res/CONSTRUCTION/construction_board/construction_board0001.png"},
        {"construction_board2", "res/CONSTRUCTION/construction_board/construction_board0001.png"},
        {"construction_board3", "res/CONSTRUCTION/construction_board/construction_board0001.png"},
    };
    std::size_t seen = 0;
    for (const auto& child : root.children) {
        const auto it = first.find(child.name);
        if (it == first.end()) continue;
        ++seen;
        EXPECT_EQ(child.picture, it->second) << child.name;
    }
    EXPECT_EQ(seen, first.size());
    const engine::LayoutNode rabbit = [&] {
        for (const auto& child : layout("FeedRabbit.csb").children)
            if (child.name == "rabbit") return child;
        return engine::LayoutNode{};
    }();
    EXPECT_EQ(rabbit.picture, "res/H_Feed_animal/Rabbit_animation/rabbit0001.png");
    EXPECT_FLOAT_EQ(rabbit.position.x, 384) << "its mouth, the middle of its picture, is the point the foods fly to";
    EXPECT_FLOAT_EQ(rabbit.position.y, 640);
}
