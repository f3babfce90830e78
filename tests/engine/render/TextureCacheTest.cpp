// The texture cache: PNG files found through the resource paths, kept by the path asked
// for, dropped when nothing uses them; bad files give null and one report.

#include "RenderTestUtil.hpp"

#include "engine/Png.hpp"
#include "engine/Resources.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Trace.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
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
        cache.setByteBudget(TextureCache::kDefaultByteBudget);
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

namespace {

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG chunk; `goodCrc` false gives it a wrong checksum.
std::string chunk(const std::string& type, const std::string& data, bool goodCrc = true) {
    const std::uint32_t crc = crc32(type + data);
    return be32(std::uint32_t(data.size())) + type + data + be32(goodCrc ? crc : crc ^ 1u);
}

} // namespace

// A header may declare any size: past the limit nothing is decoded (no memory taken), the
// path is logged and nothing drawn. libpng's warnings about a file that still decodes
// come through the log with the file's path.
TEST_F(TextureCacheTest, OversizedPicturesAreRefusedAndDecoderWarningsLogged) {
    writePicture("small.png", 2, 2, {10, 20, 30, 255});
    std::string png;
    {
        std::ifstream in(root / "small.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t ihdrEnd = 8 + 4 + 4 + 13 + 4;  // signature, then IHDR's length, type, data, CRC
    const std::string ihdrData = png.substr(16, 13);
    struct Case {
        std::uint32_t w, h;
    };
    for (Case c : {Case{20000, 20000}, Case{5000, 1}, Case{4096, 4096}}) {
        const std::string name = "big" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        SCOPED_TRACE(name);
        std::string data = be32(c.w) + be32(c.h) + ihdrData.substr(8);
        std::ofstream(root / name, std::ios::binary) << png.substr(0, 8) + chunk("IHDR", data) + png.substr(ihdrEnd);
        for (bool async : {false, true}) {
            events.str("");
            auto t = async ? cache.addImageAsync(name) : cache.addImage(name);
            EXPECT_FALSE(t);
            EXPECT_EQ(count("\"ev\":\"log\""), 1) << events.str();
            EXPECT_EQ(count((root / name).string()), 1) << events.str();
            EXPECT_EQ(count("past the largest picture"), 1) << events.str();
        }
    }

    std::ofstream(root / "warned.png", std::ios::binary)
        << png.substr(0, ihdrEnd) + chunk("tEXt", std::string("Comment\0hello", 13), false) + png.substr(ihdrEnd);
    events.str("");
    ::testing::internal::CaptureStderr();
    engine::RefPtr<engine::Texture> warned = cache.addImage("warned.png");
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(warned);
    EXPECT_EQ(warned->pixelsWide(), 2);
    EXPECT_EQ(count("\"ev\":\"log\""), 1) << events.str();
    EXPECT_EQ(count((root / "warned.png").string() + ": tEXt: CRC error"), 1) << events.str();
    EXPECT_EQ(stderrText.find("libpng warning"), std::string::npos) << stderrText;
}

// One picture, drawn: the device copy holds it and the CPU pixels go; read again, they come
// back from the file unchanged and stay (something reads them). A picture made in memory
// has no file to come back from and keeps its pixels.
TEST_F(TextureCacheTest, PixelsAreFreedOnceUploadedAndKeptWhereRead) {
    writePicture("res/pics/red.png", 8, 4, {200, 10, 20, 255});
    auto renderer = engine::SdlRenderer::offscreen(64, 64);
    ASSERT_TRUE(renderer);
    renderer->setDesignSize({64, 64});
    auto file = cache.addImage("pics/red.png");
    auto made = rendertest::solid(8, 4, {1, 2, 3, 255});
    ASSERT_TRUE(file);
    const std::size_t before = engine::Texture::memory().pixelBytes;

    renderer->beginFrame();
    rendertest::quad(*renderer, file.get(), {0, 0, 8, 4});
    rendertest::quad(*renderer, made.get(), {0, 8, 8, 4});
    renderer->endFrame();
    EXPECT_FALSE(file->holdsPixels());
    EXPECT_TRUE(made->holdsPixels());
    EXPECT_EQ(file->bytesHeld(), 8u * 4 * 4) << "the device copy only";
    EXPECT_EQ(engine::Texture::memory().pixelBytes, before - 8 * 4 * 4);
    EXPECT_GE(engine::Texture::memory().deviceBytes, 2u * 8 * 4 * 4);
    const auto out = renderer->readPixels();
    ASSERT_EQ(out.size(), 64u * 64 * 4);
    EXPECT_TRUE(rendertest::nearRgb(rendertest::Pixels{out, 64}.at(2, 62), {200, 10, 20, 255}));

    // Read: decoded again, the same picture, and kept from then on.
    const std::uint8_t* p = file->pixels();
    ASSERT_TRUE(p);
    EXPECT_EQ(int(p[0]), 200);
    EXPECT_EQ(int(p[31 * 4 + 2]), 20);
    file->markDirty();
    renderer->beginFrame();
    rendertest::quad(*renderer, file.get(), {0, 0, 8, 4});
    renderer->endFrame();
    EXPECT_TRUE(file->holdsPixels());

    // A second renderer takes the copy over from the pixels, whatever the first did.
    auto second = engine::SdlRenderer::offscreen(16, 16);
    second->setDesignSize({16, 16});
    writePicture("res/pics/blue.png", 2, 2, {0, 0, 250, 255});
    auto blue = cache.addImage("pics/blue.png");
    renderer->beginFrame();
    rendertest::quad(*renderer, blue.get(), {0, 0, 2, 2});
    renderer->endFrame();
    ASSERT_FALSE(blue->holdsPixels());
    second->beginFrame();
    rendertest::quad(*second, blue.get(), {0, 0, 16, 16});
    second->endFrame();
    const auto shown = second->readPixels();
    ASSERT_EQ(shown.size(), 16u * 16 * 4);
    EXPECT_EQ(int(shown[(8 * 16 + 8) * 4 + 2]), 250);
}

// The budget bounds what unused pictures hold: the least recently asked-for go first,
// what a node still uses never goes.
TEST_F(TextureCacheTest, UnusedPicturesAreEvictedOldestFirstBeyondTheBudget) {
    const std::size_t one = 16 * 16 * 4;
    for (const char* name : {"a", "b", "c", "d", "e"}) writePicture(std::string("res/") + name + ".png", 16, 16, {9, 9, 9, 255});
    cache.setByteBudget(3 * one);
    (void)cache.addImage("a.png");
    engine::RefPtr<engine::Texture> held = cache.addImage("b.png");
    (void)cache.addImage("c.png");
    (void)cache.addImage("a.png");  // asked for again: now newer than c
    EXPECT_EQ(cache.size(), 3u);
    (void)cache.addImage("d.png");  // a fourth: c, the oldest unused, makes room
    EXPECT_EQ(cache.getTextureForKey("c.png"), nullptr);
    for (const char* kept : {"a.png", "b.png", "d.png"}) EXPECT_NE(cache.getTextureForKey(kept), nullptr) << kept;
    EXPECT_LE(cache.bytesHeld(), 3 * one);

    // A budget smaller than what is in use: everything unused goes, the held one stays.
    cache.setByteBudget(one / 2);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.getTextureForKey("b.png"), held.get());
    (void)cache.addImage("e.png");
    (void)cache.addImage("a.png");
    EXPECT_EQ(cache.getTextureForKey("e.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("b.png"), held.get());

    held.reset();
    EXPECT_TRUE(cache.removeTextureIfUnused("b.png"));
    EXPECT_FALSE(cache.removeTextureIfUnused("b.png"));
}

// Decoded on the worker: the size at once, the same pixels as a decode on the spot
// whenever they are first needed; a file that does not decode shows nothing, one line.
TEST_F(TextureCacheTest, AsyncPicturesGiveTheSamePixelsWhenFirstNeeded) {
    std::vector<std::uint8_t> px(5 * 3 * 4);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i * 7);
    ASSERT_TRUE(engine::writePng((root / "res" / "pics" / "odd.png").string(), 5, 3, px.data()));
    // A PNG header that promises a 4 x 4 picture, and then nothing.
    const std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x04", 24);
    std::ofstream(root / "res" / "bad.png", std::ios::binary) << header << "and no more";

    for (int round = 0; round < 20; ++round) {  // the worker and the main thread race each round
        cache.removeAllTextures();
        auto t = cache.addImageAsync("pics/odd.png");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->pixelsWide(), 5);
        EXPECT_EQ(t->pixelsHigh(), 3);
        EXPECT_EQ(cache.addImage("pics/odd.png"), t);
        ASSERT_EQ(std::vector<std::uint8_t>(t->pixels(), t->pixels() + px.size()), px);
        EXPECT_FALSE(t->pending());
    }
    EXPECT_FALSE(cache.addImageAsync("pics/none.png"));
    auto bad = cache.addImageAsync("bad.png");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->pixels()[3], 0);
    EXPECT_EQ(count("\"ev\":\"log\""), 1) << events.str();
    EXPECT_EQ(count("\"ev\":\"missing\""), 1);
}
