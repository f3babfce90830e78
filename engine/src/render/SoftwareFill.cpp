#include "render/SoftwareFill.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine::render {
namespace {

// x / 255 for 0 <= x <= 255 * 255, without a division, so the loop below vectorises.
inline std::uint16_t div255(std::uint16_t x) { return static_cast<std::uint16_t>((x + 1 + (x >> 8)) >> 8); }

// Byte of a pixel in memory that holds the channel with this mask (little or big endian).
int byteOf(std::uint32_t mask) {
    const int shift = mask == 0 ? -1 : __builtin_ctz(mask);
    if (shift < 0) return -1;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8;
}

bool eightBit(std::uint32_t mask) { return mask == 0 || (mask >> __builtin_ctz(mask)) == 0xff; }

} // namespace

bool blendFillSurface(SDL_Surface* surface, Color4B colour) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *surface->format;
    if (!eightBit(f.Rmask) || !eightBit(f.Gmask) || !eightBit(f.Bmask) || !eightBit(f.Amask) || f.Rmask == 0 ||
        f.Gmask == 0 || f.Bmask == 0)
        return false;

    // What a channel gains, and the share of the old value kept: the colour premultiplied
    // by its alpha (rounded down), the alpha itself as is; a byte no channel uses ends 0.
    const std::uint16_t a = colour.a, keep = static_cast<std::uint16_t>(255 - a);
    std::uint8_t gain[4] = {0, 0, 0, 0};
    std::uint8_t kept[4] = {0, 0, 0, 0};
    gain[byteOf(f.Rmask)] = static_cast<std::uint8_t>(colour.r * a / 255);
    gain[byteOf(f.Gmask)] = static_cast<std::uint8_t>(colour.g * a / 255);
    gain[byteOf(f.Bmask)] = static_cast<std::uint8_t>(colour.b * a / 255);
    kept[byteOf(f.Rmask)] = kept[byteOf(f.Gmask)] = kept[byteOf(f.Bmask)] = 1;
    if (f.Amask) {
        gain[byteOf(f.Amask)] = static_cast<std::uint8_t>(a);
        kept[byteOf(f.Amask)] = 1;
    }

    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        std::uint8_t* p = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            for (std::size_t c = 0; c < 4; ++c) {
                const std::uint16_t old = kept[c] ? p[i + c] : 0;
                p[i + c] = static_cast<std::uint8_t>(div255(static_cast<std::uint16_t>(old * keep)) + gain[c]);
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

} // namespace engine::render
