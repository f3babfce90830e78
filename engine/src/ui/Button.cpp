/*
 * A touchable widget that shows one of up to three pictures and can grow while held down. The load
 * methods keep both the path and the texture from the cache, since getShownTexture() needs the
 * path to tell "none named" from "missing".
 */
#include "engine/ui/Button.hpp"

#include "engine/TextureCache.hpp"
#include "ui/DrawQuad.hpp"

namespace engine::ui {

namespace {
// An empty path means "no picture"; a missing one is reported by the cache.
RefPtr<Texture> picture(const std::string& path) {
    return path.empty() ? nullptr : TextureCache::instance().addImageAsync(path);
}
} // namespace

Button::Button() { setTouchEnabled(true); }

RefPtr<Button> Button::create() { return make<Button>(); }

RefPtr<Button> Button::create(std::string normal, std::string pressed, std::string disabled) {
    auto button = make<Button>();
    button->loadTextures(std::move(normal), std::move(pressed), std::move(disabled));
    return button;
}

void Button::loadTextures(std::string normal, std::string pressed, std::string disabled) {
    loadTextureNormal(std::move(normal));
    loadTexturePressed(std::move(pressed));
    loadTextureDisabled(std::move(disabled));
}

void Button::loadTextureNormal(std::string path) {
    normalPath_ = std::move(path);
    normal_ = picture(normalPath_);
    // The size is known even while the picture is still being decoded. Only the normal picture
    // sets it; the others are stretched to it.
    if (normal_) setContentSize(normal_->contentSize());
}

void Button::loadTexturePressed(std::string path) {
    pressedPath_ = std::move(path);
    pressed_ = picture(pressedPath_);
}

void Button::loadTextureDisabled(std::string path) {
    disabledPath_ = std::move(path);
    disabled_ = picture(disabledPath_);
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    // Switched off while held, the button returns to its resting scale at once.
    if (!enabled) applyZoom(false);
}

Texture* Button::getShownTexture() const {
    // Without a pressed or disabled picture, the normal one stands in; a picture that was
    // named but is missing draws nothing.
    if (!isBright()) return disabledPath_.empty() ? normal_.get() : disabled_.get();
    if (isHighlighted()) return pressedPath_.empty() ? normal_.get() : pressed_.get();
    return normal_.get();
}

void Button::onStateChanged() { applyZoom(isHighlighted() && isEnabled()); }

void Button::applyZoom(bool pressed) {
    // zoomed_ keeps a repeated press from saving the enlarged scale as the resting one: with a
    // zoom of 0.1, 1 becomes 1.1, and a second pass would make it 1.21. On release the saved scale
    // replaces any set in between.
    if (pressed && pressedAction_ && !zoomed_) {
        restScale_ = {getScaleX(), getScaleY()};
        setScale(restScale_.x * (1 + zoomScale_), restScale_.y * (1 + zoomScale_));
        zoomed_ = true;
    } else if (!pressed && zoomed_) {
        setScale(restScale_.x, restScale_.y);
        zoomed_ = false;
    }
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    const Size s = getContentSize();
    detail::drawPicture(renderer, getShownTexture(), nodeToWorld, {0, 0, s.width, s.height}, 0, 1, 0, 1,
                        detail::tint(getColor(), displayedOpacity));
}

} // namespace engine::ui
