// The memory cards' and find the difference's generated art against what the games need:
// every card one size (a card changes its picture while it turns, so front and back must
// match, and the grid is laid out by the back's size), the fronts telling apart at a
// glance; each animal's different tile the same drawing as its ordinary tile but for one
// change big enough to point at, in one place.

#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

class PuzzleCardArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static const engine::Texture* picture(const std::string& path) {
        // The cache keeps the texture, so the raw pointer stays valid after the handle goes.
        const engine::RefPtr<engine::Texture> t = engine::TextureCache::instance().addImage(path);
        EXPECT_NE(t, nullptr) << path;
        return t.get();
    }
};

// Mean absolute difference per channel, 0-255.
double difference(const engine::Texture& a, const engine::Texture& b) {
    const std::size_t n = std::size_t(a.pixelsWide()) * a.pixelsHigh() * 4;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(n);
}

// The pixels where two pictures of one size clearly differ: how many, and their box.
struct Changed {
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

Changed changed(const engine::Texture& a, const engine::Texture& b) {
    Changed c;
    for (int y = 0; y < a.pixelsHigh(); ++y)
        for (int x = 0; x < a.pixelsWide(); ++x) {
            const std::size_t i = (std::size_t(y) * a.pixelsWide() + x) * 4;
            int worst = 0;
            for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(int(a.pixels()[i + ch]) - int(b.pixels()[i + ch])));
            if (worst < 48) continue;
            ++c.count;
            c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
        }
    return c;
}

} // namespace

TEST_F(PuzzleCardArt, MemoryCardsAreOneSizeAndTheirFrontsTellApartAtAGlance) {
    const engine::Texture* back = picture(assets::memory::kBack);
    ASSERT_NE(back, nullptr);
    std::vector<const engine::Texture*> fronts;
    for (int n = 1; n <= 8; ++n) {
        fronts.push_back(picture(assets::memory::kFronts[std::size_t(n - 1)]));
        ASSERT_NE(fronts.back(), nullptr);
        EXPECT_EQ(fronts.back()->pixelsWide(), back->pixelsWide()) << "front " << n;
        EXPECT_EQ(fronts.back()->pixelsHigh(), back->pixelsHigh()) << "front " << n;
    }
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        EXPECT_GT(difference(*fronts[i], *back), 25) << "front " << i + 1 << " looks like the back";
        for (std::size_t j = i + 1; j < fronts.size(); ++j)
            EXPECT_GT(difference(*fronts[i], *fronts[j]), 20) << "fronts " << i + 1 << " and " << j + 1 << " look alike";
    }
}

TEST_F(PuzzleCardArt, EachDifferentTileChangesOneThingAChildCanPointAt) {
    struct Animal {
        const char* folder;
        const char* name;
    };
    const Animal animals[] = {{"Cow", "cow"},       {"Dog", "dog"}, {"Elephant", "elephant"}, {"Frog", "frog"},
                              {"Monkey", "monkey"}, {"Pig", "pig"}, {"Rabbit", "rabbit"},     {"Rhino", "rhino"}};
    std::vector<const engine::Texture*> ordinary;
    for (const Animal& a : animals) {
        SCOPED_TRACE(a.folder);
        const std::string base = std::string("res/C_Find_Difference/") + a.folder + "/" + a.name;
        const engine::Texture* main = picture(base + "_main.png");
        const engine::Texture* odd = picture(base + "_different.png");
        ASSERT_NE(main, nullptr);
        ASSERT_NE(odd, nullptr);
        ASSERT_EQ(odd->pixelsWide(), main->pixelsWide());
        ASSERT_EQ(odd->pixelsHigh(), main->pixelsHigh());
        ordinary.push_back(main);

        const Changed c = changed(*main, *odd);
        const double area = double(main->pixelsWide()) * main->pixelsHigh();
        EXPECT_GT(c.count, 0.015 * area) << "the change is too small to see";
        // One thing changed in one place, not the whole picture redrawn.
        const double box = double(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1);
        EXPECT_LT(box, 0.4 * area) << "the changes are spread over the whole tile";
        EXPECT_LT(c.count, 0.2 * area);
    }
    for (std::size_t i = 0; i < ordinary.size(); ++i)
        for (std::size_t j = i + 1; j < ordinary.size(); ++j)
            EXPECT_GT(difference(*ordinary[i], *ordinary[j]), 10) << animals[i].folder << " and " << animals[j].folder;
}
