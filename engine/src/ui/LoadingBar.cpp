/*
 * Draws a picture uncovered in proportion to a percentage. The quad and its texture range shrink
 * by the same fraction, so the picture is cut off rather than squeezed.
 */
#include "engine/ui/LoadingBar.hpp"

#include "engine/TextureCache.hpp"
#include "ui/DrawQuad.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

LoadingBar::LoadingBar() = default;

RefPtr<LoadingBar> LoadingBar::create() { return make<LoadingBar>(); }

RefPtr<LoadingBar> LoadingBar::create(std::string texture, float percent) {
    auto bar = make<LoadingBar>();
    bar->loadTexture(std::move(texture));
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(std::string path) {
    texture_ = path.empty() ? nullptr : TextureCache::instance().addImage(path);
    if (texture_) setContentSize(texture_->contentSize());
}

void LoadingBar::setPercent(float percent) {
    // NaN is caught first because clamp() would let it through, and it would then spoil the width
    // when drawing.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    const Size s = getContentSize();
    // At 25 percent of a 200 wide bar, LEFT draws x 0 to 50 with u 0 to 0.25; the other direction
    // draws x 150 to 200 with u 0.75 to 1.
    const float f = percent_ / 100;
    const float w = s.width * f;
    if (direction_ == Direction::LEFT)
        detail::drawPicture(renderer, texture_.get(), nodeToWorld, {0, 0, w, s.height}, 0, f, 0, 1,
                            detail::tint(getColor(), displayedOpacity));
    else
        detail::drawPicture(renderer, texture_.get(), nodeToWorld, {s.width - w, 0, w, s.height}, 1 - f, 1, 0, 1,
                            detail::tint(getColor(), displayedOpacity));
}

} // namespace engine::ui
