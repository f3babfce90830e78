#pragma once
// A colour blended over a whole software surface by a loop of our own. SDL's software
// renderer blends a filled rectangle through its generic pixel path (about 4 ns a pixel on
// an RGBA surface: a dimmed 768 x 1280 page cost more than the rest of its frame); this loop
// gives the very same pixels, SDL's rounding included, several times faster.
//
// Used for a translucent colour layer laid over the whole output (the settings popup's
// dim); any other rectangle still goes to SDL.

#include "engine/Types.hpp"

struct SDL_Surface;

namespace engine::render {

// dst = colour * a + dst * (1 - a) on every pixel of `surface`, each channel rounded as
// SDL's blended fill rounds it. False, with nothing drawn, for a surface that is not 32
// bits with 8-bit channels.
bool blendFillSurface(SDL_Surface* surface, Color4B colour);

} // namespace engine::render
