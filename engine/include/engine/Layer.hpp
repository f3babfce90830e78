#pragma once
// Layers: full-screen nodes (the design size) that the games derive from, and the colour
// layer, which fills its rectangle with one colour and opacity.
//
//   class AlphabetScene : public engine::Layer {
//       std::string_view className() const override { return "AlphabetScene"; }
//       ...
//   };

#include "engine/Node.hpp"
#include "engine/Renderer.hpp"

namespace engine {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    [[nodiscard]] std::string_view className() const override { return "Layer"; }
    // Sets the content size to the design size. Returns true (the games' creation step
    // chains its own set-up after it).
    virtual bool init();
    Layer();
};

class LayerColor : public Layer {
public:
    static RefPtr<LayerColor> create();
    // The whole design size in `color` (its alpha is the layer's opacity).
    static RefPtr<LayerColor> create(Color4B color);
    static RefPtr<LayerColor> create(Color4B color, float width, float height);

    [[nodiscard]] std::string_view className() const override { return "LayerColor"; }

    bool init() override { return initWithColor({0, 0, 0, 0}); }
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    LayerColor();

private:
    BlendFunc blend_ = BlendFunc::NORMAL;
};

} // namespace engine
