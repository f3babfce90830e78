// The kit's preloader on a layer of our own over a running scene: one picture a frame,
// a tap's pictures decoded at once and taken out of the queue, the pictures kept through
// the texture cache's sweep, and the stepping gone once nothing waits.

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/TextureCache.hpp"
#include "games/kit/Preload.hpp"
#include "harness/Harness.hpp"
#include "games/assets/BooScene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KitPreload, DecodesAheadOneAFrameAndAtOnceWhenNeeded) {
    Harness h{"Jigsaw", {.seed = 1}};
    engine::RefPtr<engine::Layer> layer = engine::Layer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(layer, 50);
    std::vector<std::string> paths;
    for (const auto& c : assets::peekaboo::kCharacters)  // pictures the jigsaw never shows
        paths.insert(paths.end(), {c.hiding, c.face});
    auto& cache = engine::TextureCache::instance();
    for (const auto& p : paths) ASSERT_EQ(cache.getTextureForKey(p), nullptr) << p << " is not loaded yet";

    kit::Preloader preload;
    preload.start(layer.get(), paths);
    EXPECT_EQ(preload.waiting(), 12u) << "nothing is decoded before the first frame";
    h.frames(3);
    EXPECT_EQ(preload.decoded(), 3u);
    EXPECT_NE(cache.getTextureForKey(paths[2]), nullptr);
    EXPECT_EQ(cache.getTextureForKey(paths[3]), nullptr);

    // a tap needs the last four: those at once, the rest still one a frame
    const std::vector<std::string> needed(paths.begin() + 8, paths.end());
    preload.ensure(needed);
    EXPECT_EQ(preload.decoded(), 7u);
    EXPECT_EQ(preload.waiting(), 5u);
    for (const auto& p : needed) EXPECT_NE(cache.getTextureForKey(p), nullptr) << p;
    preload.ensure(needed);
    EXPECT_EQ(preload.decoded(), 7u) << "nothing twice";

    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey(paths[0]), nullptr) << "what it decoded stays through the sweep";
    h.frames(5);
    EXPECT_EQ(preload.waiting(), 0u);
    EXPECT_EQ(preload.decoded(), 12u);
    EXPECT_FALSE(layer->isScheduled(kit::Preloader::kKey)) << "it stops stepping";
}
