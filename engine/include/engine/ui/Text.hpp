#pragma once
// A text label: a string in a TrueType font at a size, rendered into a picture that is
// redrawn when the string, the font, the size or the colour change. Lines are split at
// '\n' and aligned left, centre or right within the widest line (or within a fixed text
// area); the content size is the rendered picture's size. A font that cannot be found or
// opened is reported once and draws nothing.

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace engine {
enum class TextHAlignment { LEFT, CENTER, RIGHT };
}

namespace engine::ui {

class Text : public Widget {
public:
    static RefPtr<Text> create();
    static RefPtr<Text> create(std::string text, std::string fontFile, float fontSize);

    [[nodiscard]] std::string_view className() const override { return "Text"; }

    void setString(std::string text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return fontSize_; }
    // A font file found through Resources.
    void setFontName(std::string fontFile);
    [[nodiscard]] const std::string& getFontName() const { return font_; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    [[nodiscard]] TextHAlignment getTextHorizontalAlignment() const { return align_; }
    void setTextColor(Color4B color);
    // A fixed box: the text is aligned within its width and centred in its height; the
    // content size stays the box. Size (0, 0), the default: the box is the text's size.
    void setTextAreaSize(Size size);
    [[nodiscard]] Size getTextAreaSize() const { return area_; }
    [[nodiscard]] Color4B getTextColor() const { return textColor_; }

    // The rendered picture (null: nothing to draw). Renders first if something changed.
    [[nodiscard]] Texture* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    Text();

private:
    void render();

    std::string text_, font_;
    float fontSize_ = 24;
    TextHAlignment align_ = TextHAlignment::LEFT;
    Color4B textColor_{255, 255, 255, 255};
    Size area_;
    RefPtr<Texture> texture_;
    bool dirty_ = true;
};

} // namespace engine::ui
