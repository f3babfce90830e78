#pragma once
// Pictures: run a draw function on a cleared ARGB32 surface and save it as PNG bytes.
// cairo writes straight (unpremultiplied) alpha and no time or text chunks, so the same
// drawing always gives the same bytes.

#include "core/Registry.hpp"

#include <string>

namespace assetgen {

// Throws std::runtime_error with the reason when cairo fails. The bytes are a palette PNG
// where that looks the same and is smaller (unless `fullColour`), else cairo's own.
std::string renderPng(int w, int h, const DrawFn& draw, bool fullColour = false);
// Saves a surface (for the contact sheets).
std::string surfaceToPng(cairo_surface_t* surface);

} // namespace assetgen
