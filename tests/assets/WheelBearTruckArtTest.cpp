// The generated art of the wheel, the dressing-up bear and the truck builder against what
// their scenes need: the layouts hold the nodes and tags the scenes look up, with buttons
// on screen and apart; the wheel's sections lie at the angles the spin stops on; the
// bear's two faces start and end on its resting head and move in between; every garment
// lies on the bear; the three trucks share one size and one place for each part; the
// builder's sixteen burst pictures are all there and all different.

#include "engine/LayoutDocument.hpp"
#include "engine/Math.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "games/layouts/BabyDressLayout.hpp"
#include "games/layouts/BuildTruckLayout.hpp"
#include "games/layouts/WheelLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";
using engine::kPi;

class PlayArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static engine::RefPtr<engine::Texture> picture(const std::string& path) { return engine::TextureCache::instance().addImage(path); }
    static engine::LayoutNode layout(const std::string& file) {
        auto root = engine::loadLayoutDocument(file);
        EXPECT_TRUE(root.has_value()) << file;
        return root.value_or(engine::LayoutNode{});
    }
};

const engine::LayoutNode* childNamed(const engine::LayoutNode& node, const std::string& name) {
    for (const auto& c : node.children)
        if (c.name == name) return &c;
    return nullptr;
}
const engine::LayoutNode* childTagged(const engine::LayoutNode& node, int tag) {
    for (const auto& c : node.children)
        if (c.tag == tag) return &c;
    return nullptr;
}

// Mean absolute difference of two pictures of one size, per channel, 0-255.
double difference(const engine::Texture& a, const engine::Texture& b) {
    const std::size_t n = std::size_t(a.pixelsWide()) * a.pixelsHigh() * 4;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(n);
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
Rgba pixelAt(const engine::Texture& t, int x, int y) {
    const std::uint8_t* p = t.pixels() + (std::size_t(y) * t.pixelsWide() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The largest difference of the colour channels (a shaded fill changes a little with the height).
int distance(const Rgba& a, const Rgba& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// A node's box on the screen (y up), from its position, anchor and picture size.
struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
};
Box boxOf(const engine::LayoutNode& n, const engine::Texture& t) {
    const engine::Vec2 a = n.anchorOrDefault();
    const float w = float(t.pixelsWide()), h = float(t.pixelsHigh());
    return {n.position.x - a.x * w, n.position.y - a.y * h, n.position.x + (1 - a.x) * w, n.position.y + (1 - a.y) * h};
}
// Whether the node's picture is opaque at a screen point.
bool opaqueAt(const engine::LayoutNode& n, const engine::Texture& t, float sx, float sy) {
    const Box b = boxOf(n, t);
    const int px = int(std::floor(sx - b.x0)), py = int(std::floor(b.y1 - sy));
    if (px < 0 || py < 0 || px >= t.pixelsWide() || py >= t.pixelsHigh()) return false;
    return pixelAt(t, px, py).a > 128;
}

} // namespace

TEST_F(PlayArt, LayoutsHoldWhatTheScenesLookUpWithButtonsOnScreenAndApart) {
    struct Case {
        const char* file;
        std::set<int> buttons;
        int hidden;
        std::vector<std::string> names;
        engine::Vec2 home;  // where the scene hangs its home button
    };
    std::set<int> bear, truck;
    for (int t = 61; t <= 71; ++t) bear.insert(t);
    bear.insert(82);
    for (int t = 184; t <= 196; ++t) truck.insert(t);
    const Case cases[] = {
        {layout::wheel::kFile, {1001}, 1001, {"wheel", "lever"}, {77, 1165}},
        {layout::bear::kFile, bear, 82, {"teddy_bear_head"}, {691, 1165}},
        {layout::truck::kFile, truck, 196, {"truck_1", "truck_2", "truck_3"}, {691, 1165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const engine::LayoutNode root = layout(c.file);
        for (const auto& name : c.names) EXPECT_NE(childNamed(root, name), nullptr) << name;
        std::set<int> tags;
        std::vector<Box> shown{{c.home.x - 70, c.home.y - 70, c.home.x + 70, c.home.y + 70}};
        for (const auto& child : root.children) {
            if (child.name.rfind("btn", 0) != 0) continue;
            EXPECT_EQ(child.kind, engine::LayoutKind::Button) << child.name;
            EXPECT_TRUE(tags.insert(child.tag).second) << "tag " << child.tag << " twice";
            if (child.tag == c.hidden) continue;
            const engine::RefPtr<engine::Texture> t = picture(child.normal);
            ASSERT_NE(t, nullptr) << child.normal;
            const Box b = boxOf(child, *t);
            EXPECT_TRUE(b.inside(768, 1280)) << child.name;
            for (const Box& other : shown) EXPECT_FALSE(b.overlaps(other)) << child.name << " overlaps another button";
            shown.push_back(b);
        }
        EXPECT_EQ(tags, c.buttons);
    }
}

// Section s is one wedge centred sectionCentre(s) degrees clockwise from the top: one
// colour from 10 degrees before its centre to 10 degrees after, another across its edge.
TEST_F(PlayArt, WheelSectionsLieWhereTheSpinStops) {
    const engine::LayoutNode root = layout(layout::wheel::kFile);
    const engine::LayoutNode* wheel = childNamed(root, layout::wheel::kWheel);
    ASSERT_NE(wheel, nullptr);
    const engine::RefPtr<engine::Texture> t = picture(wheel->picture);
    ASSERT_NE(t, nullptr);
    const double c = t->pixelsWide() / 2.0, r = 0.93 * 270;  // between the things and the rim
    auto at = [&](double degrees) {
        const double a = degrees * kPi / 180;
        return pixelAt(*t, int(c + r * std::sin(a)), int(c - r * std::cos(a)));
    };
    for (int s = 0; s < layout::wheel::kSections; ++s) {
        SCOPED_TRACE(s);
        const double mid = layout::wheel::sectionCentre(s);
        EXPECT_LT(distance(at(mid - 10), at(mid)), 12);
        EXPECT_LT(distance(at(mid + 10), at(mid)), 12);
        EXPECT_GT(distance(at(mid + 18), at(mid)), 20) << "no edge 15 degrees from the centre";
    }
    // The pointer hangs over the top of the wheel, above its centre.
    const engine::LayoutNode* pointer = childNamed(root, "pointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->position.x, wheel->position.x);
    EXPECT_GT(pointer->position.y, wheel->position.y + 250);
}

// The head rests on frame 0001 of the smile; both faces start and end on that picture, so
// the head looks calm after either, and every frame moves on visibly from the one before.
TEST_F(PlayArt, BearFacesStartAndEndOnTheRestingHeadAndMove) {
    const engine::LayoutNode root = layout(layout::bear::kFile);
    const engine::LayoutNode* head = childNamed(root, layout::bear::kHead);
    ASSERT_NE(head, nullptr);
    const engine::RefPtr<engine::Texture> rest = picture(head->picture);
    ASSERT_NE(rest, nullptr);
    for (const char* base : {"res/I_Dress_up/BEAR-FACE-ANIMATION/BEAR-01/bear_01", "res/I_Dress_up/BEAR-FACE-ANIMATION/BEAR-02/bear_02"}) {
        SCOPED_TRACE(base);
        std::vector<engine::RefPtr<engine::Texture>> frames;
        for (int f = 1; f <= 10; ++f) {
            char path[96];
            std::snprintf(path, sizeof path, "%s%04d.png", base, f);
            frames.push_back(picture(path));
            ASSERT_NE(frames.back(), nullptr) << path;
            ASSERT_EQ(frames.back()->contentSize(), rest->contentSize()) << path;
        }
        EXPECT_EQ(difference(*frames.front(), *rest), 0);
        EXPECT_EQ(difference(*frames.back(), *rest), 0);
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_GT(difference(*frames[i], *frames[i + 1]), 0.3) << "frame " << i + 1;
    }
}

// Every garment is hidden at first and lies on the bear: most of a hat over the head, most
// of anything else over the body.
TEST_F(PlayArt, EveryGarmentLiesOnTheBear) {
    const engine::LayoutNode root = layout(layout::bear::kFile);
    const engine::LayoutNode* head = childNamed(root, layout::bear::kHead);
    const engine::LayoutNode* body = childNamed(root, layout::bear::kBody);
    ASSERT_TRUE(head && body);
    const engine::RefPtr<engine::Texture> headPicture = picture(head->picture);
    const engine::RefPtr<engine::Texture> bodyPicture = picture(body->picture);
    ASSERT_TRUE(headPicture && bodyPicture);
    for (int i = 0; i < layout::bear::kGarments; ++i) {
        const engine::LayoutNode* g = childTagged(root, layout::bear::kFirstGarment + i);
        ASSERT_NE(g, nullptr) << layout::bear::kFirstGarment + i;
        SCOPED_TRACE(g->name);
        EXPECT_FALSE(g->visible);
        const engine::RefPtr<engine::Texture> t = picture(g->picture);
        ASSERT_NE(t, nullptr);
        const bool hat = g->name.find("hat") != std::string::npos;
        const engine::LayoutNode& under = hat ? *head : *body;
        const engine::Texture& underPicture = hat ? *headPicture : *bodyPicture;
        const Box b = boxOf(*g, *t);
        int opaque = 0, onBear = 0;
        for (int y = 0; y < t->pixelsHigh(); y += 2)
            for (int x = 0; x < t->pixelsWide(); x += 2) {
                if (pixelAt(*t, x, y).a <= 128) continue;
                ++opaque;
                if (opaqueAt(under, underPicture, b.x0 + x + 0.5f, b.y1 - y - 0.5f)) ++onBear;
            }
        ASSERT_GT(opaque, 0);
        EXPECT_GT(double(onBear) / opaque, hat ? 0.3 : 0.6) << onBear << " of " << opaque;
    }
}

// A part's picture moves from body to body, so the three bodies are one size and hold
// each part at the same place.
TEST_F(PlayArt, TrucksShareOneSizeAndOnePlaceForEachPart) {
    const engine::LayoutNode root = layout(layout::truck::kFile);
    const engine::LayoutNode* first = childNamed(root, layout::truck::kTrucks[0]);
    ASSERT_NE(first, nullptr);
    const engine::RefPtr<engine::Texture> firstPicture = picture(first->picture);
    ASSERT_NE(firstPicture, nullptr);
    for (const char* name : layout::truck::kTrucks) {
        SCOPED_TRACE(name);
        const engine::LayoutNode* truck = childNamed(root, name);
        ASSERT_NE(truck, nullptr);
        EXPECT_EQ(truck->position, first->position);
        const engine::RefPtr<engine::Texture> t = picture(truck->picture);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->contentSize(), firstPicture->contentSize());
        for (const char* part : {layout::truck::kSticker, layout::truck::kFlag, layout::truck::kTyres}) {
            const engine::LayoutNode* p = childNamed(*truck, part);
            const engine::LayoutNode* p0 = childNamed(*first, part);
            ASSERT_TRUE(p && p0) << part;
            EXPECT_EQ(p->position, p0->position) << part;
            EXPECT_EQ(p->kind, engine::LayoutKind::Sprite) << part;
        }
    }
}

TEST_F(PlayArt, SixteenDifferentBurstPictures) {
    std::vector<engine::RefPtr<engine::Texture>> all;
    for (int n = 1; n <= 16; ++n) {
        const engine::RefPtr<engine::Texture> t = picture("res/Particles/BUILD-TRUCK/" + std::to_string(n) + ".png");
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->contentSize(), (engine::Size{64, 64})) << n;
        for (std::size_t k = 0; k < all.size(); ++k) EXPECT_GT(difference(*t, *all[k]), 2.0) << n << " looks like " << k + 1;
        all.push_back(t);
    }
}
