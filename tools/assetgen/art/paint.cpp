// The painting page: the thirty brush stamps (ten colours, three sizes), the tray along the
// bottom of the page with its ten colour buttons, three brush-size buttons and the bin.
//
// A stamp is a round dab of paint, fully covering in the middle and soft at its rim, so a
// line of stamps one unit apart reads as one smooth stroke. A colour button is a glossy
// splat of its paint; a size button a white button holding a dot of that brush's size.
#include "art/Kit.hpp"
#include "core/Registry.hpp"
#include "games/layouts/PaintLayout.hpp"

#include <cmath>
#include <string>

namespace {

using namespace art;

// The paint of each colour, in the order of the colour names (tags 103-112). Black is the
// one paint not on the palette: a soft black, never the outline's brown.
const Color kPaints[] = {pal::yellow, pal::leaf,  pal::blue, pal::pink,  pal::orange,
                         pal::purple, pal::red,   pal::lime, pal::brown, {0.13, 0.12, 0.14}};
static_assert(std::size(kPaints) == layout::paint::kColourNames.size());

// Brush sizes 0, 1, 2: folder, file suffix and the dab's diameter.
struct BrushSize {
  const char* folder;
  const char* suffix;
  int diameter;
};
constexpr BrushSize kBrushSizes[] = {{"small", "_m", 18}, {"medium", "_s", 34}, {"large", "_l", 60}};

constexpr double kTrayHeight = 1280 * layout::paint::kTrayShare;  // 281.6
constexpr int kColourButton = 88;
constexpr int kSizeButton = 120;  // seen at 84 (its rest scale 0.7)
constexpr int kBin = 112;

void dab(cairo_t* cr, double d, Color c) {
  // The soft rim fades to nothing a pixel inside the picture, so no edge of the stamp
  // cuts paint (a stroke's dabs overlap by far more).
  const double r = d / 2, rim = r - 1;
  cairo_pattern_t* g = cairo_pattern_create_radial(r, r, 0, r, r, rim);
  cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.62, c.r, c.g, c.b, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.85, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, g);
  circle(cr, r, r, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A glossy splat of paint with a drip, filling s x s.
void colourButton(cairo_t* cr, double s, Color c, std::uint32_t seed) {
  const double cx = s / 2, cy = s / 2 - s * 0.03, r = s * 0.4;
  blob(cr, cx, cy + s * 0.05, r * 1.02, 7, 0.12, seed);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  blob(cr, cx, cy, r, 7, 0.12, seed);
  paint(cr, c, cy - r, cy + r, 3.5);
  // a drop running off its lower right
  circle(cr, cx + r * 0.7, cy + r * 0.92, s * 0.07);
  paint(cr, c, cy + r * 0.8, cy + r * 1.1, 2.5);
  shine(cr, cx - r * 0.35, cy - r * 0.45, r * 0.38, r * 0.2, 0.6);
}

// A white round button holding a dot of the brush's size.
void sizeButton(cairo_t* cr, double s, double dotDiameter) {
  roundButton(cr, s / 2, s / 2, s * 0.44, pal::cream);
  const double scale = 1.0 / layout::paint::kSizeRestScale;  // the dot shows at the brush's size
  circle(cr, s / 2, s / 2, dotDiameter * scale / 2);
  paint(cr, pal::navy, s / 2 - dotDiameter, s / 2 + dotDiameter, 2.5);
  shine(cr, s / 2 - dotDiameter * 0.2, s / 2 - dotDiameter * 0.25, dotDiameter * 0.22, dotDiameter * 0.12, 0.5);
}

// A friendly round-lidded bin, seen from the front.
void bin(cairo_t* cr, double s) {
  const double lw = 4;
  const double top = s * 0.3, bottom = s * 0.92, half = s * 0.3;
  // body, a little narrower at the foot
  cairo_move_to(cr, s / 2 - half, top);
  cairo_line_to(cr, s / 2 + half, top);
  cairo_line_to(cr, s / 2 + half * 0.82, bottom - 8);
  cairo_curve_to(cr, s / 2 + half * 0.8, bottom, s / 2 + half * 0.8, bottom, s / 2 + half * 0.7, bottom);
  cairo_line_to(cr, s / 2 - half * 0.7, bottom);
  cairo_curve_to(cr, s / 2 - half * 0.8, bottom, s / 2 - half * 0.8, bottom, s / 2 - half * 0.82, bottom - 8);
  cairo_close_path(cr);
  paint(cr, pal::teal, top, bottom, lw);
  // ridges
  setColor(cr, withAlpha(darker(pal::teal, 0.35), 0.9));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, s / 2 + k * half * 0.45, top + 12);
    cairo_line_to(cr, s / 2 + k * half * 0.38, bottom - 12);
    cairo_stroke(cr);
  }
  shine(cr, s / 2 - half * 0.6, top + 22, 6, 16, 0.5);
  // the lid, tilted a little open, with its handle
  cairo_save(cr);
  cairo_translate(cr, s / 2, top - 2);
  cairo_rotate(cr, -0.12);
  roundedRect(cr, -half * 1.12, -s * 0.09, half * 2.24, s * 0.11, s * 0.05);
  paint(cr, lighter(pal::teal, 0.15), -s * 0.09, s * 0.02, lw);
  roundedRect(cr, -s * 0.09, -s * 0.17, s * 0.18, s * 0.1, s * 0.04);
  paint(cr, darker(pal::teal, 0.15), -s * 0.17, -s * 0.07, 3.5);
  cairo_restore(cr);
}

// The tray along the bottom of the page: a wooden shelf with a rounded top edge and two
// cream rows where the buttons sit.
void tray(cairo_t* cr, double w, double h) {
  roundedRect(cr, -20, 6, w + 40, h + 40, 30);
  shadeFill(cr, pal::tan, 0, h);
  cairo_new_path(cr);
  roundedRect(cr, -20, 6, w + 40, h + 40, 30);
  outline(cr, 5);
  // wood grain
  setColor(cr, withAlpha(darker(pal::tan, 0.25), 0.35));
  cairo_set_line_width(cr, 2.5);
  for (int k = 0; k < 4; ++k) {
    const double y = 40 + k * 62;
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= w; x += 48) cairo_line_to(cr, x, y + 4 * std::sin(x / 70 + k));
    cairo_stroke(cr);
  }
  // the two rows of wells
  for (double cy : {h - 205.0, h - 95.0}) {
    roundedRect(cr, 10, cy - 50, w - 20, 100, 44);
    setColor(cr, withAlpha(pal::cream, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(pal::inkSoft, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

ASSETGEN_SET(paint_art) {
  using namespace assetgen;
  const auto& names = layout::paint::kColourNames;
  for (std::size_t c = 0; c < names.size(); ++c) {
    for (const BrushSize& size : kBrushSizes) {
      const int d = size.diameter;
      picture(std::string("res/D_Colour_drawing/") + size.folder + "/" + names[c] + size.suffix + ".png", d, d,
              [c, d](cairo_t* cr, int, int) { dab(cr, d, kPaints[c]); });
    }
    picture(std::string("res/D_Colour_drawing/buttons/") + names[c] + ".png", kColourButton, kColourButton,
            [c](cairo_t* cr, int w, int) { colourButton(cr, w, kPaints[c], 0x9a1u + std::uint32_t(c) * 7u); });
  }
  for (int i = 0; i < 3; ++i)
    picture(std::string("res/D_Colour_drawing/buttons/size_") + kBrushSizes[i].folder + ".png", kSizeButton,
            kSizeButton, [i](cairo_t* cr, int w, int) { sizeButton(cr, w, kBrushSizes[i].diameter); });
  picture("res/D_Colour_drawing/buttons/bin.png", kBin, kBin, [](cairo_t* cr, int w, int) { bin(cr, w); });
  picture("res/D_Colour_drawing/tray.png", 768, int(std::ceil(kTrayHeight)),
          [](cairo_t* cr, int w, int h) { tray(cr, w, h); });
}
