#pragma once
// Shared pieces of the widget tests: a running scene with one layer to put widgets on,
// pictures made in memory and kept in the texture cache under a path, and touches.

#include "engine/core/SceneGraphFixture.hpp"
#include "engine/render/RenderTestUtil.hpp"

#include "engine/TextureCache.hpp"

#include <string>

namespace engine::testing {

class UiTest : public SceneGraphTest {
protected:
    void SetUp() override {
        SceneGraphTest::SetUp();
        TextureCache::instance().removeAllTextures();
        layer = Layer::create();
        director().runWithScene(sceneWith(layer));
        frames(1);
    }
    void TearDown() override {
        layer.reset();
        SceneGraphTest::TearDown();
        TextureCache::instance().removeAllTextures();
    }

    // A solid picture of `w` x `h` texels kept in the cache as `path`.
    static Texture* picture(const std::string& path, int w, int h, Color4B c = {255, 255, 255, 255}) {
        auto t = rendertest::solid(w, h, c);
        TextureCache::instance().addTexture(path, t);
        return t.get();
    }

    void down(Vec2 p, int id = 0) { dispatcher().dispatchTouch(TouchPhase::Began, id, p); }
    void move(Vec2 p, int id = 0) { dispatcher().dispatchTouch(TouchPhase::Moved, id, p); }
    void up(Vec2 p, int id = 0) { dispatcher().dispatchTouch(TouchPhase::Ended, id, p); }
    void tap(Vec2 p, int id = 0) { down(p, id); up(p, id); }

    // A listener on the layer (drawn below its children) noting every touch it hears.
    void listenOnLayer() {
        auto l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++layerTouches;
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, layer.get());
    }

    int countEvents(std::string_view ev) const {
        return int(eventLines("\"ev\":\"" + std::string(ev) + "\"").size());
    }

    RefPtr<Layer> layer;
    int layerTouches = 0;
};

} // namespace engine::testing
