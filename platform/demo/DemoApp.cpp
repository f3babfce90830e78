/*
 * Runs a small two-page app whose pictures are computed in memory. DemoApp registers both pages
 * and starts the first; createScene builds a DemoLayer, whose init lays out the toys and hooks up
 * the listeners. Toy pictures come from makeToy, which has drawToy sample the shape function
 * distanceTo when the texture cache lacks the name. A tap starts actions on a toy or adds a spark
 * that removes itself, and the back key replaces the scene with a newly built other page.
 */
#include "platform/demo/DemoApp.hpp"

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Transition.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace platform::demo {
namespace {

using engine::Color4B;
using engine::RefPtr;
using engine::Vec2;

// --- toys drawn in memory ------------------------------------------------------------

enum class Shape { Ball, Block, Star };

constexpr int kToySize = 160;
constexpr float kOutline = 7;
constexpr Color4B kInk{52, 40, 72, 255};

// Signed distance from p to the shape's edge, in pixels: negative inside.
float distanceTo(Shape shape, Vec2 p, float radius) {
    switch (shape) {
    case Shape::Ball: return p.length() - radius;
    // A rounded square: a smaller square of half side "half", grown by r all round. With radius
    // 71, r is 21.3 and half is 39.05, so the edge lies 60.35 from the centre and the point (70,
    // 0) gives 30.95 - 21.3 = 9.65.
    case Shape::Block: {
        float r = radius * 0.3f, half = radius * 0.85f - r;
        float qx = std::fabs(p.x) - half, qy = std::fabs(p.y) - half;
        float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).length();
        return outside + std::min(std::max(qx, qy), 0.f) - r;
    }
    case Shape::Star: {
        // Ten corners, alternating between the outer and the inner radius, one point up.
        std::array<Vec2, 10> c;
        for (int i = 0; i < 10; ++i) {
            float a = std::numbers::pi_v<float> * (0.5f + i / 5.0f);
            float rr = i % 2 == 0 ? radius : radius * 0.48f;
            c[static_cast<size_t>(i)] = {rr * std::cos(a), rr * std::sin(a)};
        }
        float best = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last corner, so the loop also covers the edge that
        // closes the star.
        for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
            Vec2 e = c[i] - c[j], w = p - c[j];
            // t marks the nearest point along the edge; clamping it to 0..1 keeps that point
            // between the two corners, so beyond an end the distance is taken to the corner
            // itself.
            float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.f, 1.f);
            best = std::min(best, (w - e * t).length());
            // Each edge crossed by a ray going right from p flips inside, so an odd count means
            // inside. The first test holds only when the corners lie on different sides of p's
            // height, so e.y is not zero in the division.
            if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < e.x * (p.y - c[j].y) / e.y + c[j].x) inside = !inside;
        }
        return inside ? -best : best;
    }
    }
    return 1;
}

// A toy picture: the shape filled with its colour, lit from the top left, with a thick
// dark outline; 4 x 4 samples a pixel for soft edges.
RefPtr<engine::Texture> drawToy(Shape shape, Color4B fill) {
    std::vector<std::uint8_t> px(static_cast<size_t>(kToySize * kToySize * 4));
    // 80 - 7 - 2 = 71: the outline reaches 78 pixels from the centre at most and leaves 2 clear at
    // the picture's edge.
    const float radius = kToySize / 2.0f - kOutline - 2;
    for (int y = 0; y < kToySize; ++y) {
        for (int x = 0; x < kToySize; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Rows go from the top; the shape's y goes up.
                    Vec2 p{x + (sx + 0.5f) / 4 - kToySize / 2.0f, kToySize / 2.0f - (y + (sy + 0.5f) / 4)};
                    float d = distanceTo(shape, p, radius);
                    if (d > kOutline) continue;
                    Color4B c = kInk;
                    if (d < 0) {
                        // With radius 71 the divisor is 355: the point (-50, 50) gets 1 + 100 /
                        // 355 = 1.28 and (50, -50) gets 0.72. lit caps at 255 because converting a
                        // larger float to a byte is undefined.
                        float light = std::clamp(1.0f + (p.y - p.x) / (radius * 5.0f), 0.7f, 1.3f);
                        auto lit = [&](std::uint8_t v) { return std::min(255.f, v * light); };
                        c = {static_cast<std::uint8_t>(lit(fill.r)), static_cast<std::uint8_t>(lit(fill.g)),
                             static_cast<std::uint8_t>(lit(fill.b)), 255};
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += 1;
                }
            }
            std::uint8_t* o = &px[static_cast<size_t>((y * kToySize + x) * 4)];
            // a counts the covered samples out of 16. Colour is averaged over those alone, so soft
            // edges do not darken, and coverage goes into alpha: 8 samples give 8 * 255 / 16 =
            // 127. With no covered sample the pixel keeps its zeros and the division is avoided.
            if (a > 0) {
                o[0] = static_cast<std::uint8_t>(r / a);
                o[1] = static_cast<std::uint8_t>(g / a);
                o[2] = static_cast<std::uint8_t>(b / a);
            }
            o[3] = static_cast<std::uint8_t>(a * 255 / 16);
        }
    }
    return engine::make<engine::Texture>(kToySize, kToySize, std::move(px));
}

struct Toy {
    const char* name;
    Shape shape;
    Color4B color;
};

constexpr Toy kMeadowToys[] = {
    {"red_ball", Shape::Ball, {235, 64, 52, 255}},     {"yellow_block", Shape::Block, {250, 204, 40, 255}},
    {"orange_star", Shape::Star, {255, 140, 30, 255}}, {"blue_ball", Shape::Ball, {50, 130, 235, 255}},
    {"purple_block", Shape::Block, {160, 90, 210, 255}},
};
// One place for each entry of kMeadowToys, in the same order; init indexes both with the same i,
// so a new toy needs a new place.
constexpr Vec2 kMeadowPlaces[] = {{150, 420}, {384, 420}, {618, 420}, {260, 760}, {508, 760}};

constexpr Toy kCarouselToys[] = {
    {"green_star", Shape::Star, {70, 190, 90, 255}},  {"pink_ball", Shape::Ball, {245, 110, 170, 255}},
    {"teal_block", Shape::Block, {40, 180, 180, 255}}, {"gold_star", Shape::Star, {245, 190, 30, 255}},
    {"red_block", Shape::Block, {225, 60, 60, 255}},  {"blue_star", Shape::Star, {70, 110, 230, 255}},
};
constexpr float kCarouselRadius = 250;

// The toy's picture, made once and kept by the texture cache under "demo/<name>".
RefPtr<engine::Sprite> makeToy(const Toy& toy) {
    auto& cache = engine::TextureCache::instance();
    // The key holds the name alone, so two toys with one name share the first picture drawn,
    // whatever their shape and colour.
    std::string key = std::string("demo/") + toy.name;
    RefPtr<engine::Texture> texture = cache.getTextureForKey(key);
    if (!texture) {
        texture = drawToy(toy.shape, toy.color);
        cache.addTexture(key, texture);
    }
    RefPtr<engine::Sprite> sprite = engine::Sprite::createWithTexture(texture);
    sprite->setName(toy.name);
    return sprite;
}

// Lets onTouchBegan pass over sparks. Toys are numbered from 1, so a page must have fewer than 100
// of them.
constexpr int kSparkTag = 100;

} // namespace

// --- the application ---------------------------------------------------------------------

void registerScenes() {
    engine::SceneRegistry::add("DemoLayer", [] { return DemoLayer::createScene(1); });
    engine::SceneRegistry::add("DemoLayer2", [] { return DemoLayer::createScene(2); });
}

DemoApp::DemoApp() { registerScenes(); }

bool DemoApp::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // A view that is already set is kept; one is created only when there is none.
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::View::createWithRect("Plumbrook", {0, 0, 768, 1280}));
    director->setDesignResolutionSize(768, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60);
    engine::Resources::instance().addSearchPath("res");
    director->runWithScene(DemoLayer::createScene(1));
    return true;
}

void DemoApp::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void DemoApp::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }

// --- the pages ---------------------------------------------------------------------------

RefPtr<engine::Scene> DemoLayer::createScene(int page) {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<DemoLayer> layer = engine::make<DemoLayer>(page);
    if (!layer->init()) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool DemoLayer::init() {
    if (page_ == 1) {
        if (!initWithColor({150, 210, 255, 255})) return false;
        RefPtr<engine::LayerColor> meadow = engine::LayerColor::create({120, 200, 90, 255}, 768, 300);
        meadow->setName("meadow");
        addChild(meadow);
        int tag = 1;
        for (size_t i = 0; i < std::size(kMeadowToys); ++i) {
            RefPtr<engine::Sprite> toy = makeToy(kMeadowToys[i]);
            toy->setPosition(kMeadowPlaces[i]);
            addChild(toy, 0, tag++);
        }
    } else {
        if (!initWithColor({255, 214, 170, 255})) return false;
        RefPtr<engine::Node> carousel = engine::Node::create();
        carousel->setName("carousel");
        carousel->setPosition(384, 640);
        // One turn in 12 s, 30 degrees a second. The toys are children of this node, so their own
        // positions stay fixed while it carries them round.
        carousel->runAction(engine::RepeatForever::create(engine::RotateBy::create(12.0f, 360.0f)));
        int tag = 1;
        for (size_t i = 0; i < std::size(kCarouselToys); ++i) {
            // Spreads the toys evenly: with six, they are 60 degrees apart and the second is at
            // about (125, 217).
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / std::size(kCarouselToys);
            RefPtr<engine::Sprite> toy = makeToy(kCarouselToys[i]);
            toy->setPosition(kCarouselRadius * std::cos(a), kCarouselRadius * std::sin(a));
            carousel->addChild(toy, 0, tag++);
        }
        addChild(carousel);
    }

    auto touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t->getLocation()); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::KEY_BACK) keyBackPressed();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

bool DemoLayer::onTouchBegan(Vec2 point) {
    // Toys hang on the layer itself on page one and on the carousel on page two; the name must
    // match the one given in init.
    engine::Node* holder = page_ == 1 ? static_cast<engine::Node*>(this) : getChildByName("carousel");
    // Bounding boxes are compared in the holder's space, so the point is converted to it once; on
    // page two this also accounts for the carousel's present angle.
    Vec2 local = holder->convertToNodeSpace(point);
    auto children = holder->getChildren();
    // The toy drawn on top answers first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* toy = it->get();
        if (toy->getTag() <= 0 || toy->getTag() == kSparkTag || !toy->getBoundingBox().containsPoint(local)) continue;
        if (toy->getNumberOfRunningActions() > 0) return true;  // still busy with the last tap
        if (page_ == 1) {
            // Up 180 and down 180, each in 0.35 s, so the toy ends where it began, just as its 0.7
            // s turn completes.
            toy->runAction(engine::Spawn::create(
                engine::Sequence::create(
                    engine::EaseOut::create(engine::MoveBy::create(0.35f, {0, 180}), 2.0f),
                    engine::EaseIn::create(engine::MoveBy::create(0.35f, {0, -180}), 2.0f)),
                engine::RotateBy::create(0.7f, 360.0f)));
        } else {
            toy->runAction(engine::Spawn::create(
                engine::RotateBy::create(0.8f, engine::Vec3{0, 360, 0}),
                engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.3f), engine::ScaleTo::create(0.4f, 1.0f))));
        }
        return true;
    }
    // Placed in the layer's space, not the carousel's, so a spark stays put while the toys go
    // round.
    spark(convertToNodeSpace(point));
    return true;
}

void DemoLayer::spark(Vec2 point) {
    RefPtr<engine::Sprite> s = makeToy({"spark", Shape::Star, {255, 245, 120, 255}});
    s->setPosition(point);
    s->setScale(0.1f);
    // Grows and turns for 0.4 s, fades for 0.3 s, then leaves the layer; without the last step
    // each tap would leave a node behind.
    s->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.4f, 0.5f), engine::RotateBy::create(0.4f, 90.0f)),
        engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    addChild(s, 10, kSparkTag);
}

void DemoLayer::keyBackPressed() {
    auto* director = engine::Director::getInstance();
    // leaving_ stops a second key release before the change takes effect, and isInTransition stops
    // one while the pages slide. leaving_ is never reset, since each change builds a new layer.
    if (leaving_ || director->isInTransition()) return;
    leaving_ = true;
    if (page_ == 1) director->replaceScene(engine::TransitionMoveInR::create(1.0f, createScene(2)));
    else director->replaceScene(engine::TransitionMoveInL::create(1.0f, createScene(1)));
}

} // namespace platform::demo
