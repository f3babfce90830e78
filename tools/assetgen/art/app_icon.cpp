// The app's own icon: a smiling plum by a little brook, on a sky tile. The web page's
// manifest uses it for the home screen (192 and 512 pixels, and a maskable one whose
// picture keeps inside the middle 80 %, since launchers cut it to a circle or a squircle),
// the apple-touch-icon at 180 and the page's favicon at 64.
//
// Everything is drawn in a 512-unit box and scaled to the size asked for.
#include "Kit.hpp"
#include "core/Registry.hpp"

#include <cmath>
#include <string>

namespace art {
namespace {

constexpr double kBox = 512;

// The sky and the brook, filling the whole box (the maskable icon bleeds to its edges).
void scenery(cairo_t* cr) {
  vgradientRect(cr, 0, 0, kBox, kBox, lighter(pal::sky, 0.35), pal::sky);
  // Soft hills behind the brook.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 330);
  cairo_curve_to(cr, 120, 270, 250, 300, 330, 320);
  cairo_curve_to(cr, 410, 340, 470, 300, kBox, 290);
  cairo_line_to(cr, kBox, kBox);
  cairo_line_to(cr, 0, kBox);
  cairo_close_path(cr);
  setColor(cr, lighter(pal::green, 0.25));
  cairo_fill(cr);
  // The brook winds across the front.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 410);
  cairo_curve_to(cr, 140, 380, 300, 440, kBox, 400);
  cairo_line_to(cr, kBox, kBox);
  cairo_line_to(cr, 0, kBox);
  cairo_close_path(cr);
  setColor(cr, pal::water);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 10);
  setColor(cr, withAlpha(pal::white, 0.7));
  for (double x : {70.0, 250.0, 410.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 460);
    cairo_curve_to(cr, x + 18, 450, x + 36, 470, x + 54, 460);
    cairo_stroke(cr);
  }
}

// The plum, centred at (cx, cy) with radius r: a round purple body with a crease, a stem,
// a leaf, a shine and a happy face.
void plum(cairo_t* cr, double cx, double cy, double r) {
  const double lw = r * 0.07;
  // Body: a little wider than tall, with a dip at the top where the stem sits.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r * 0.82);
  cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.08, cx + r * 1.08, cy - r * 0.62, cx + r * 1.04, cy + r * 0.02);
  cairo_curve_to(cr, cx + r * 1.0, cy + r * 0.7, cx + r * 0.52, cy + r * 1.02, cx, cy + r * 1.0);
  cairo_curve_to(cr, cx - r * 0.52, cy + r * 1.02, cx - r * 1.0, cy + r * 0.7, cx - r * 1.04, cy + r * 0.02);
  cairo_curve_to(cr, cx - r * 1.08, cy - r * 0.62, cx - r * 0.55, cy - r * 1.08, cx, cy - r * 0.82);
  cairo_close_path(cr);
  paint(cr, mix(pal::purple, pal::navy, 0.15), cy - r, cy + r, lw);
  // The crease down one side.
  cairo_new_path(cr);
  cairo_move_to(cr, cx + r * 0.05, cy - r * 0.78);
  cairo_curve_to(cr, cx + r * 0.45, cy - r * 0.4, cx + r * 0.5, cy + r * 0.3, cx + r * 0.3, cy + r * 0.8);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, withAlpha(darker(pal::purple, 0.35), 0.6));
  cairo_stroke(cr);
  shine(cr, cx - r * 0.5, cy - r * 0.45, r * 0.22, r * 0.14, 0.5);
  // Stem and leaf.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r * 0.8);
  cairo_curve_to(cr, cx - r * 0.02, cy - r * 1.0, cx + r * 0.08, cy - r * 1.15, cx + r * 0.16, cy - r * 1.22);
  cairo_set_line_width(cr, lw * 1.6);
  setColor(cr, pal::ink);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, lw * 0.7);
  setColor(cr, pal::brown);
  cairo_stroke(cr);
  cairo_new_path(cr);
  const double lx = cx + r * 0.14, ly = cy - r * 1.05;
  cairo_move_to(cr, lx, ly);
  cairo_curve_to(cr, lx + r * 0.2, ly - r * 0.38, lx + r * 0.6, ly - r * 0.34, lx + r * 0.78, ly - r * 0.18);
  cairo_curve_to(cr, lx + r * 0.56, ly + r * 0.08, lx + r * 0.2, ly + r * 0.12, lx, ly);
  cairo_close_path(cr);
  paint(cr, pal::green, ly - r * 0.35, ly + r * 0.1, lw * 0.8);
  // The face, low on the body like a baby's.
  const double ey = cy + r * 0.02, ex = r * 0.36;
  eye(cr, cx - ex, ey, r * 0.17, 0.15, 0.2);
  eye(cr, cx + ex, ey, r * 0.17, 0.15, 0.2);
  cheeks(cr, cx - r * 0.62, cx + r * 0.62, cy + r * 0.3, r * 0.13);
  smile(cr, cx, cy + r * 0.36, r * 0.5, 0.6, lw * 0.8);
}

void icon(cairo_t* cr, int w, bool maskable) {
  cairo_save(cr);
  cairo_scale(cr, w / kBox, w / kBox);
  if (maskable) {
    scenery(cr);  // full bleed; the plum keeps inside the safe circle (radius 0.4 of the box)
    plum(cr, 256, 262, 122);
  } else {
    roundedRect(cr, 24, 24, kBox - 48, kBox - 48, 104);
    cairo_clip(cr);
    scenery(cr);
    cairo_reset_clip(cr);
    roundedRect(cr, 24, 24, kBox - 48, kBox - 48, 104);
    cairo_set_line_width(cr, 14);
    setColor(cr, pal::ink);
    cairo_stroke(cr);
    plum(cr, 256, 250, 150);
  }
  cairo_restore(cr);
}

}  // namespace
}  // namespace art

ASSETGEN_SET(app_icon) {
  struct Size { const char* path; int size; bool maskable; };
  for (Size s : {Size{"res/AppIcon/icon_64.png", 64, false}, Size{"res/AppIcon/icon_180.png", 180, false},
                 Size{"res/AppIcon/icon_192.png", 192, false}, Size{"res/AppIcon/icon_512.png", 512, false},
                 Size{"res/AppIcon/icon_maskable_512.png", 512, true}})
    assetgen::picture(s.path, s.size, s.size,
                      [s](cairo_t* cr, int w, int) { art::icon(cr, w, s.maskable); });
}
