// The bands beside the picture through an SDL renderer (the window, the headless runner's
// shots, the benchmark): the edges read back with SDL_RenderReadPixels, each band's picture
// an SDL texture drawn with linear filtering.
#include "engine/Log.hpp"
#include "engine/SdlRenderer.hpp"
#include "platform/LetterBox.hpp"

#include <SDL.h>

#include <array>

namespace platform {
namespace {

// Draws the two side bands. Each band keeps one texture slot, filled at its first upload and
// reused after that, so a frame of unchanged size creates nothing. The textures belong to the
// renderer behind renderer_, so this canvas has to be destroyed while that renderer is still
// alive.
class SdlBandCanvas final : public EdgeBands::Canvas {
public:
    explicit SdlBandCanvas(engine::SdlRenderer& renderer) : renderer_(renderer) {}
    ~SdlBandCanvas() override {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
    }

    void finishScene() override { renderer_.endFrame(); }

    bool read(int x, int y, int w, int h, std::uint8_t* rgba) override {
        const SDL_Rect r{x, y, w, h};
        // The last argument is the length of a row in bytes at four bytes a pixel: a strip 16 wide
        // takes 64 bytes a row, so rgba must have room for w * h * 4.
        if (SDL_RenderReadPixels(renderer_.sdlRenderer(), &r, SDL_PIXELFORMAT_RGBA32, rgba, w * 4) == 0) return true;
        engine::log("window: cannot read the picture's edge: %s", SDL_GetError());
        return false;
    }

    bool upload(int band, int w, int h, const std::uint8_t* rgba) override {
        // A reference, so clearing or creating the texture below changes the slot itself. The band
        // must be 0 or 1; the index is not checked.
        SDL_Texture*& texture = textures_[static_cast<std::size_t>(band)];
        int tw = 0, th = 0;
        // A texture cannot change its size, so one of another size, or one that cannot be queried,
        // is dropped and made again.
        if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (!texture) {
            texture = SDL_CreateTexture(renderer_.sdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
            if (!texture) {
                engine::log("window: cannot make the bands' picture: %s", SDL_GetError());
                return false;
            }
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        return SDL_UpdateTexture(texture, nullptr, rgba, w * 4) == 0;
    }

    void draw(int band, float x, float y, float w, float h) override {
        const SDL_FRect to{x, y, w, h};
        // A band without a texture draws nothing.
        if (SDL_Texture* t = textures_[static_cast<std::size_t>(band)]) SDL_RenderCopyF(renderer_.sdlRenderer(), t, nullptr, &to);
    }

private:
    engine::SdlRenderer& renderer_;
    std::array<SDL_Texture*, 2> textures_{};
};

} // namespace

void EdgeBands::paint(engine::SdlRenderer& renderer, const LetterBox& box, bool now) {
    // The canvas is kept from frame to frame with its textures and is made anew only when another
    // renderer, told apart by its address, is passed.
    if (!own_ || ownFor_ != &renderer) {
        reset();
        own_ = std::make_unique<SdlBandCanvas>(renderer);
        ownFor_ = &renderer;
    }
    paint(*own_, box, now);
}

} // namespace platform
