/*
 * Provides a window-sized node and a variant that paints its area in one color. Each create()
 * builds the object, runs its init method and returns null if that fails; the color layer draws a
 * quad from its current size, color and opacity.
 */
#include "engine/Layer.hpp"

#include "engine/Director.hpp"

namespace engine {

Layer::Layer() { setContentSize(Director::getInstance()->getWinSize()); }

RefPtr<Layer> Layer::create() {
    auto layer = make<Layer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor::LayerColor() = default;

RefPtr<LayerColor> LayerColor::create() {
    auto layer = make<LayerColor>();
    if (!layer->init()) return nullptr;
    return layer;
}

RefPtr<LayerColor> LayerColor::create(Color4B color) {
    auto layer = make<LayerColor>();
    if (!layer->initWithColor(color)) return nullptr;
    return layer;
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = make<LayerColor>();
    if (!layer->initWithColor(color, width, height)) return nullptr;
    return layer;
}

bool LayerColor::initWithColor(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    setContentSize({width, height});
    // The color is split: red, green and blue go to the node's color and alpha becomes its
    // opacity, so later opacity changes replace that alpha.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    const Size s = getContentSize();
    if (displayedOpacity == 0 || s.width <= 0 || s.height <= 0) return;
    const Color3B c = getColor();
    // Alpha comes from the opacity handed in for this draw, which visit() has already combined for
    // the tree.
    const Color4B color{c.r, c.g, c.b, displayedOpacity};
    const Vertex quad[4] = {
        {nodeToWorld.apply({0, 0}), {0, 1}, color},
        {nodeToWorld.apply({s.width, 0}), {1, 1}, color},
        {nodeToWorld.apply({0, s.height}), {0, 0}, color},
        {nodeToWorld.apply({s.width, s.height}), {1, 0}, color},
    };
    // A null texture makes this a plain colored quad.
    renderer.drawQuad(nullptr, quad, blend_);
}

} // namespace engine
