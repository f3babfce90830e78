/*
 * Prepares a cairo context for text in one font, loaded on first use and then shared by every
 * later call. A context gets the face, the size and fixed rendering options together, so text does
 * not depend on what was set on it before.
 */
#include "core/Font.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

namespace assetgen {

const char* displayFontFile() { return "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"; }
const char* displayFontLicence() { return "/usr/share/doc/fonts-comic-neue/copyright"; }

namespace {
cairo_font_face_t* loadFace() {
    static std::once_flag once;
    static cairo_font_face_t* face = nullptr;
    // Workers may arrive here together: one loads while the others wait. The outcome is final, so
    // after a fallback the font file is not tried again.
    std::call_once(once, [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, displayFontFile(), 0, &ftFace) == 0) {
            face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        } else {
            // Without the package the pictures still draw, in cairo's own sans face.
            face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        }
        // The face and the library live for the whole run.
    });
    return face;
}
} // namespace

void setDisplayFont(cairo_t* cr, double pixelSize) {
    cairo_set_font_face(cr, loadFace());
    cairo_set_font_size(cr, pixelSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances are not snapped to whole pixels, so text keeps
    // its proportions at any size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace assetgen
