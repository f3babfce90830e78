#pragma once
// A loading bar: one picture, shown up to `percent` (0..100) of its width, filling from
// the left (or from the right). The content size is the picture's size.

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static RefPtr<LoadingBar> create();
    static RefPtr<LoadingBar> create(std::string texture, float percent = 0);

    [[nodiscard]] std::string_view className() const override { return "LoadingBar"; }

    void loadTexture(std::string path);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    // Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float getPercent() const { return percent_; }
    // LEFT: fills from the left.
    void setDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Direction getDirection() const { return direction_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    LoadingBar();

private:
    RefPtr<Texture> texture_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

} // namespace engine::ui
