/*
 * Implements the font interface with SDL_ttf: open() wraps a font in a face that owns it and
 * closes it on destruction, and renderLine() lets the library draw white text, then keeps only the
 * alpha channel as coverage. start() has to succeed before a font is opened, and faces must be
 * gone before stop().
 */
#include "ui/FontFace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace engine::ui::font {
namespace {

class SdlFace final : public Face {
public:
    explicit SdlFace(TTF_Font* font) : font_(font) {}
    ~SdlFace() override { TTF_CloseFont(font_); }

    int lineSkip() const override { return TTF_FontLineSkip(font_); }
    int height() const override { return TTF_FontHeight(font_); }

    LineImage renderLine(const std::string& line) override {
        LineImage out;
        if (line.empty()) return out;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return out;
        // RGBA32 fixes the byte order in memory as R, G, B, A on any platform, so the alpha is
        // byte 3 of each pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) return out;
        out.width = rgba->w;
        out.height = rgba->h;
        out.alpha.resize(std::size_t(out.width) * std::size_t(out.height));
        SDL_LockSurface(rgba);
        for (int y = 0; y < out.height; ++y) {
            // Rows are stepped by pitch, which may exceed width * 4 because of padding; the output
            // is packed without gaps.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
            for (int x = 0; x < out.width; ++x) out.alpha[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return out;
    }

private:
    TTF_Font* font_;
};

} // namespace

bool start(std::string& error) {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = TTF_GetError();
    return false;
}

std::unique_ptr<Face> open(const std::string& fullPath, int points, std::string& error) {
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), points);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::make_unique<SdlFace>(font);
}

void stop() {
    if (TTF_WasInit()) TTF_Quit();
}

} // namespace engine::ui::font
