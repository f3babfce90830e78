#pragma once
// The display font: the same rounded font the games use ("fonts/BD_Cartoon_Shout.ttf",
// copied from a Debian font package), for text drawn into pictures and contact sheets.
// Loaded once through FreeType, so text looks the same whatever fontconfig would pick.

#include <cairo.h>

namespace assetgen {

// The installed file the game font is copied from.
const char* displayFontFile();
// The licence that goes beside it.
const char* displayFontLicence();

// Selects the display font on cr at the given pixel size (safe from worker threads).
void setDisplayFont(cairo_t* cr, double pixelSize);

} // namespace assetgen
