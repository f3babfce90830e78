// The texture cache: PNG files found through the resource paths, kept by the path asked
// for, dropped when nothing uses them; bad files give null and one report.

#include "RenderTestUtil.hpp"

#include "engine/Png.hpp"
#include "engine/Resources.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Trace.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using engine::Color4B;
using engine::TextureCache;

namespace {

class TextureCacheTest : public testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("pb_texcache_" + std::to_string(::getpid()));
    std::ostringstream events;
    TextureCache& cache = TextureCache::instance();

    void SetUp() override {
        fs::create_directories(root / "res" / "pics");
        engine::Resources::instance().setAssetRoot(root.string());
        engine::Resources::instance().setSearchPaths({"res"});
        engine::trace::reset();
        engine::trace::setSink(&events);
        cache.removeAllTextures();
    }
    void TearDown() override {
        engine::trace::setSink(nullptr);
        cache.removeAllTextures();
        engine::Resources::instance().setSearchPaths({});
        engine::Resources::instance().setAssetRoot(".");
        fs::remove_all(root);
    }
    void writePicture(const fs::path& rel, int w, int h, Color4B c) {
        auto t = rendertest::solid(w, h, c);
        ASSERT_TRUE(engine::writePng((root / rel).string(), *t));
    }
    int count(const std::string& needle) const {
        const std::string s = events.str();
        int n = 0;
        for (size_t at = s.find(needle); at != std::string::npos; at = s.find(needle, at + 1)) ++n;
        return n;
    }
};

} // namespace

TEST_F(TextureCacheTest, LoadsAPngThroughTheSearchPathsAndKeepsIt) {
    // A picture with an uneven alpha and a top row that differs, to catch a flip or a
    // channel swap on the way in.
    std::vector<std::uint8_t> px(3 * 2 * 4, 0);
    const std::uint8_t top[4] = {10, 20, 30, 128}, bottom[4] = {200, 150, 100, 255};
    for (int i = 0; i < 6; ++i) std::copy(i < 3 ? top : bottom, (i < 3 ? top : bottom) + 4, &px[size_t(i) * 4]);
    ASSERT_TRUE(engine::writePng((root / "res" / "pics" / "ball.png").string(), 3, 2, px.data()));

    auto t = cache.addImage("pics/ball.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixelsWide(), 3);
    EXPECT_EQ(t->pixelsHigh(), 2);
    EXPECT_EQ(t->path(), "pics/ball.png");
    EXPECT_EQ(std::vector<std::uint8_t>(t->pixels(), t->pixels() + px.size()), px);

    EXPECT_EQ(cache.addImage("pics/ball.png"), t);
    EXPECT_EQ(cache.getTextureForKey("pics/ball.png"), t.get());
    EXPECT_EQ(cache.getTextureForKey("pics/none.png"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    // Kept even when the file goes away.
    fs::remove(root / "res" / "pics" / "ball.png");
    EXPECT_EQ(cache.addImage("pics/ball.png"), t);
    EXPECT_EQ(count("\"missing\""), 0);
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesDropsOnlyWhatNothingElseHolds) {
    writePicture("a.png", 2, 2, {255, 0, 0, 255});
    writePicture("b.png", 2, 2, {0, 255, 0, 255});
    writePicture("c.png", 2, 2, {0, 0, 255, 255});
    auto a = cache.addImage("a.png");
    (void)cache.addImage("b.png");
    cache.addTexture("made", rendertest::solid(1, 1, {1, 2, 3, 255}));
    engine::RefPtr<engine::Texture> c = cache.addImage("c.png");
    ASSERT_EQ(cache.size(), 4u);
    EXPECT_EQ(a->referenceCount(), 2u);

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a.get());
    EXPECT_EQ(cache.getTextureForKey("c.png"), c.get());
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("made"), nullptr);

    // A dropped picture is loaded again on the next ask; a held one outlives the cache.
    c.reset();
    cache.removeTextureForKey("a.png");
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_TRUE(cache.addImage("b.png"));
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, MissingOrCorruptPictureGivesNullAndOneReport) {
    std::ofstream(root / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
    std::ofstream(root / "empty.png", std::ios::binary);

    struct Case { const char* path; const char* report; };
    const Case cases[] = {
        {"pics/none.png", "\"ev\":\"missing\",\"path\":\"pics/none.png\""},
        {"broken.png", "broken.png"},
        {"empty.png", "empty.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(cache.addImage(c.path));
        EXPECT_EQ(cache.getTextureForKey(c.path), nullptr);
        EXPECT_EQ(count(c.report), 1) << events.str();
    }
    EXPECT_EQ(count("\"ev\":\"log\""), 2) << events.str();  // one line per bad file
    EXPECT_EQ(cache.size(), 0u);

    // Asking again does not report the missing file twice.
    EXPECT_FALSE(cache.addImage("pics/none.png"));
    EXPECT_EQ(count("\"ev\":\"missing\""), 1);
}
