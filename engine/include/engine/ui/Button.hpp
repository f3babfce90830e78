#pragma once
// A button widget: a normal, a pressed and a disabled picture, drawn one at a time; the
// content size is the normal picture's size. A missing picture is reported once and
// draws nothing.
//
// Press feedback is the scene's: its touch listener scales the button on BEGAN and back
// on ENDED or CANCELED, and nothing moves it in between. The button's own pressed action
// is therefore off by default; switched on, the button grows by its zoom scale while a
// finger is on it (0.1: to 1.1 times its own scale) and shrinks back when it leaves.

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace engine::ui {

class Button : public Widget {
public:
    static RefPtr<Button> create();
    static RefPtr<Button> create(std::string normal, std::string pressed = "", std::string disabled = "");

    [[nodiscard]] std::string_view className() const override { return "Button"; }

    void loadTextures(std::string normal, std::string pressed, std::string disabled);
    void loadTextureNormal(std::string path);
    void loadTexturePressed(std::string path);
    void loadTextureDisabled(std::string path);

    [[nodiscard]] const std::string& getNormalFile() const { return normalPath_; }
    [[nodiscard]] const std::string& getPressedFile() const { return pressedPath_; }
    [[nodiscard]] const std::string& getDisabledFile() const { return disabledPath_; }

    void setPressedActionEnabled(bool enabled);
    [[nodiscard]] bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    [[nodiscard]] float getZoomScale() const { return zoomScale_; }

    // The picture drawn now (null when it is missing).
    [[nodiscard]] Texture* getShownTexture() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    Button();

protected:
    void onStateChanged() override;

private:
    void applyZoom(bool pressed);

    std::string normalPath_, pressedPath_, disabledPath_;
    RefPtr<Texture> normal_, pressed_, disabled_;
    float zoomScale_ = 0.1f;
    bool pressedAction_ = false;
    bool zoomed_ = false;
    Vec2 restScale_{1, 1};
};

} // namespace engine::ui
