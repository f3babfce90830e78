/*
 * Writes RGBA bytes, or the pixels of a Texture, to a PNG file through SDL_image; both forms end
 * in one surface wrapped around the bytes, and a failure is logged and returned as false.
 */
#include "engine/Png.hpp"

#include "engine/Log.hpp"
#include "engine/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

namespace engine {

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    assert(width > 0 && height > 0 && rgba && "writePng() needs a non-empty picture");
    // SDL only reads through the surface; the cast does not let it write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("png: cannot write %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // The surface reads rgba in place, so the bytes must stay alive until the save is done.
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("png: cannot write %s: %s", path.c_str(), IMG_GetError());
    // Frees the wrapper; rgba itself stays the caller's.
    SDL_FreeSurface(surface);
    return ok;
}

bool writePng(const std::string& path, const Texture& texture) {
    return writePng(path, texture.pixelsWide(), texture.pixelsHigh(), texture.pixels());
}

} // namespace engine
