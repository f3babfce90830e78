#pragma once
// A node that shows a rectangle of a picture: one quad, coloured by the node's colour and
// displayed opacity, blended with its blend function. The content size is the size of the
// texture rectangle. A sprite without a texture (empty, or a missing picture) draws nothing.
// The anchor point defaults to the centre.

#include "engine/Node.hpp"
#include "engine/Renderer.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/Texture.hpp"

#include <string>
#include <string_view>

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, zero size.
    static RefPtr<Sprite> create();
    // The picture through the texture cache; a missing picture gives an empty sprite (and
    // one "missing" event for the path).
    static RefPtr<Sprite> create(std::string_view path);
    static RefPtr<Sprite> create(std::string_view path, Rect rect);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture, Rect rect);
    static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);

    [[nodiscard]] std::string_view className() const override { return "Sprite"; }

    // The whole picture; the content size becomes the picture's size. A missing picture
    // leaves the sprite without a texture, its size unchanged.
    void setTexture(std::string_view path);
    // The whole texture (null: no texture).
    void setTexture(RefPtr<Texture> texture);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    // The rectangle of the texture shown, in its pixels from the top-left corner; also
    // sets the content size.
    void setTextureRect(Rect rect);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(RefPtr<SpriteFrame> frame);
    void setSpriteFrame(std::string_view path);
    // The frame currently shown (built from the texture and rectangle when none was set).
    [[nodiscard]] RefPtr<SpriteFrame> getSpriteFrame() const;
    [[nodiscard]] bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }

    // The picture path the texture was loaded from, "" when there is none.
    [[nodiscard]] const std::string& getResourcePath() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    Sprite();

private:
    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;  // the frame last set, if any
    Rect rect_;
    BlendFunc blend_ = BlendFunc::NORMAL;
    bool flippedX_ = false, flippedY_ = false;
};

} // namespace engine
