/*
 * Draws a rectangular part of a texture as one quad, tinted with the node's colour and the opacity
 * handed to draw. The factories go through the setters, which keep three things in step: the
 * texture, the rect in texture pixels, and the content size taken from that rect. The sprite frame
 * is remembered only while it still describes the picture, so setting a texture or rect directly
 * forgets it.
 */
#include "engine/Sprite.hpp"

#include "engine/TextureCache.hpp"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create() { return make<Sprite>(); }

RefPtr<Sprite> Sprite::create(std::string_view path) {
    auto sprite = make<Sprite>();
    sprite->setTexture(path);
    return sprite;
}

RefPtr<Sprite> Sprite::create(std::string_view path, Rect rect) {
    auto sprite = make<Sprite>();
    sprite->setTexture(path);
    // With no texture the rect is not applied, so a failed load leaves the content size as it was.
    if (sprite->texture_) sprite->setTextureRect(rect);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    auto sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture, Rect rect) {
    auto sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    sprite->setTextureRect(rect);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

void Sprite::setTexture(std::string_view path) {
    RefPtr<Texture> texture = TextureCache::instance().addImageAsync(path);
    if (!texture) {
        // A missing picture shows nothing; the cache has reported it.
        texture_.reset();
        frame_.reset();
        return;
    }
    setTexture(std::move(texture));
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    frame_.reset();
    texture_ = std::move(texture);
    // A null texture leaves the old rect and content size in place; draw shows nothing without a
    // texture.
    if (texture_) {
        rect_ = {0, 0, float(texture_->pixelsWide()), float(texture_->pixelsHigh())};
        setContentSize(rect_.size);
    }
}

void Sprite::setTextureRect(Rect rect) {
    frame_.reset();
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) {
    // A null frame keeps the current picture rather than clearing it.
    if (!frame) return;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    setContentSize(rect_.size);
    // Moved last, because the lines above still read through the pointer.
    frame_ = std::move(frame);
}

void Sprite::setSpriteFrame(std::string_view path) {
    RefPtr<Texture> texture = TextureCache::instance().addImageAsync(path);
    // Unlike setTexture with a path, a failed load here keeps the current picture.
    if (!texture) return;
    setSpriteFrame(SpriteFrame::createWithTexture(texture, {0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())}));
}

// Without a remembered frame, each call builds a new one from the texture and rect, so compare
// pictures with isFrameDisplayed, not by pointer.
RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    if (frame_) return frame_;
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_, rect_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

const std::string& Sprite::getResourcePath() const {
    static const std::string none;
    return texture_ ? texture_->path() : none;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || displayedOpacity == 0) return;
    const float tw = float(texture_->pixelsWide()), th = float(texture_->pixelsHigh());
    if (tw <= 0 || th <= 0) return;
    // Texture rows run top-down (v = 0 at the top); the quad's y runs up.
    float u0 = rect_.minX() / tw, u1 = rect_.maxX() / tw;
    // For a 256x128 texture and a 64x32 rect at (64, 32), u runs from 0.25 to 0.5 and v from 0.25
    // to 0.5.
    float vTop = rect_.minY() / th, vBottom = rect_.maxY() / th;
    // Flipping swaps texture coordinates only; the quad's corners stay where they are.
    if (isFlippedX()) std::swap(u0, u1);
    if (isFlippedY()) std::swap(vTop, vBottom);
    const float w = rect_.size.width, h = rect_.size.height;
    const Color3B c = getColor();
    const Color4B color{c.r, c.g, c.b, displayedOpacity};
    const Vertex quad[4] = {
        {nodeToWorld.apply({0, 0}), {u0, vBottom}, color},
        {nodeToWorld.apply({w, 0}), {u1, vBottom}, color},
        {nodeToWorld.apply({0, h}), {u0, vTop}, color},
        {nodeToWorld.apply({w, h}), {u1, vTop}, color},
    };
    renderer.drawQuad(texture_.get(), quad, blend_);
}

} // namespace engine
