#pragma once
// The font rasteriser behind text labels: a TrueType file opened at a point size (one
// point a pixel), its line metrics, and one line of UTF-8 drawn as coverage. The desktop
// and headless builds draw with SDL_ttf (FontFaceSdl.cpp); the web page, which has no
// SDL, with stb_truetype (engine/src/web/FontFaceStb.cpp). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui::font {

// One line drawn white: `alpha` holds width * height coverage bytes, rows from the top.
struct LineImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

class Face {
public:
    virtual ~Face() = default;
    // Pixels from one baseline to the next.
    [[nodiscard]] virtual int lineSkip() const = 0;
    // Pixels from the highest ascender to the lowest descender: the height of a line image.
    [[nodiscard]] virtual int height() const = 0;
    // Empty (width 0) for an empty line or one that cannot be drawn.
    [[nodiscard]] virtual LineImage renderLine(const std::string& utf8) = 0;
};

// Starts the rasteriser once. False, with `error`, when it cannot start.
[[nodiscard]] bool start(std::string& error);

// The font file at `points`; null, with `error`, when it cannot be opened.
[[nodiscard]] std::unique_ptr<Face> open(const std::string& fullPath, int points, std::string& error);

// Closes the rasteriser (after every face is gone).
void stop();

} // namespace engine::ui::font
