// The painting page's easel: the screen above the tray, where the child paints. At the back a
// calm studio wall with a window onto pale far hills at the top left, and the floor behind
// the easel's feet. In the middle the easel, a wooden stand whose legs reach down behind the
// tray, holding a big sheet of white paper in a wooden frame, clipped at the top; the paper
// fills nearly all of the drawing region, so strokes land on paper. In front, the easel's
// ledge under the paper, with a jar of brushes at its right end.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/layouts/PaintLayout.hpp"

#include <cmath>

namespace {

using namespace art;
namespace sc = art::scenery;
constexpr double kLw = 4;

void leg(cairo_t* cr, double xTop, double yTop, double xBottom, double yBottom, double width, Color c) {
  cairo_move_to(cr, xTop, yTop);
  cairo_line_to(cr, xBottom, yBottom);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width + 2 * kLw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void easel(cairo_t* cr, int w, int h) {
  const double floorY = h - 120;
  // back layer: the studio wall and a window onto the far hills, the floor
  vgradientRect(cr, 0, 0, w, floorY, lighter(pal::sand, 0.55), lighter(pal::sand, 0.25));
  roundedRect(cr, 22, 20, 150, 120, 14);
  paint(cr, pal::cream, 20, 140, kLw);
  cairo_save(cr);
  roundedRect(cr, 34, 32, 126, 96, 8);
  cairo_clip(cr);
  vgradientRect(cr, 34, 32, 126, 96, lighter(pal::skyDeep, 0.4), sc::kHaze);
  sc::hills(cr, 200, 110, 10, 120, 0.2, 140, pal::green, 0.8);
  cairo_restore(cr);
  cairo_rectangle(cr, 94, 32, 6, 96);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  cairo_rectangle(cr, -10, floorY, w + 20, h - floorY + 10);
  paint(cr, pal::tan, floorY, h, kLw);
  for (int k = -6; k <= 6; ++k) {
    cairo_move_to(cr, 384 + k * 80.0, floorY);
    cairo_line_to(cr, 384 + k * 130.0, h);
    setColor(cr, withAlpha(pal::brown, 0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // middle layer: the easel's back leg, then its two front legs spreading to the floor
  leg(cr, 384, 30, 384, h - 40, 18, darker(pal::brown, 0.15));
  sc::groundShadow(cr, 384, h - 30, 360, 26, 0.2);
  leg(cr, 300, 20, 120, h - 20, 24, pal::brown);
  leg(cr, 468, 20, 648, h - 20, 24, pal::brown);
  roundedRect(cr, 260, 8, 248, 26, 10);
  paint(cr, pal::brown, 8, 34, kLw);
  // the board and its wooden frame, and the paper on it (x 44-724, y 64-872)
  roundedRect(cr, 24, 44, w - 48, 848, 18);
  paint(cr, pal::orange, 44, 892, kLw);
  roundedRect(cr, 44, 64, w - 88, 808, 8);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  setColor(cr, withAlpha(pal::inkSoft, 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // two clips holding the paper at the top
  for (double x : {230.0, 538.0}) {
    roundedRect(cr, x - 26, 36, 52, 40, 8);
    paint(cr, pal::greyDark, 36, 76, 3);
    roundedRect(cr, x - 14, 46, 28, 10, 4);
    paintFlat(cr, lighter(pal::grey, 0.3), 0);
  }
  // front layer: the ledge under the paper and a jar of brushes on it
  roundedRect(cr, 10, 886, w - 20, 34, 12);
  paint(cr, darker(pal::brown, 0.08), 886, 920, kLw);
  const Color tips[] = {pal::red, pal::blue, pal::yellow};
  for (int k = 0; k < 3; ++k) {
    const double x = 660 + (k - 1) * 14, lean = (k - 1) * 0.25;
    cairo_move_to(cr, x, 860);
    cairo_line_to(cr, x + lean * 60, 790);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::yellow);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipse(cr, x + lean * 64, 782, 7, 13);
    paint(cr, tips[k], 769, 795, 3);
  }
  roundedRect(cr, 630, 836, 60, 52, 12);
  paint(cr, withAlpha(lighter(pal::sky, 0.4), 0.9), 836, 888, kLw);
  shine(cr, 644, 850, 10, 14, 0.6);
}

}  // namespace

ASSETGEN_SET(easel_art) {
  const int height = 1280 - int(std::floor(1280 * layout::paint::kTrayShare));
  assetgen::picture(layout::paint::kEasel, 768, height, [](cairo_t* cr, int w, int h) { easel(cr, w, h); });
}
