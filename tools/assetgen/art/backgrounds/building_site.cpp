// The construction site's background: a building going up in its scaffolding, on a sandy
// ground plane. Far back, pale hills and the town's roofs under the sky; then the sand, paler
// at the back and warmer in front. In the middle the building: brick walls with windows and a
// plain stretch of wall where the painter rolls his stripe, the scaffold in front of it with
// its poles, braces, a ladder and the plank the painter stands on. The digger, the site's
// leading machine, works a dug pit in the middle of the sand; every machine has a soft
// shadow where it stands. The road runs across the front, with nothing standing on a rail.
//
// The places are those of the layout (sets/construction_layout.cpp): the big drill's
// tracks on the sand at y 598 from the top, the painter's plank at 524 and his stripes
// at x 340-450, the digger at 724, the crane's foot at 568.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/ConstructionScene.hpp"

#include <cmath>

namespace {

using namespace art;
namespace sc = art::scenery;
constexpr double kLw = 4;

void strokeLine(cairo_t* cr, double width, Color c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void pane(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 6);
  paintFlat(cr, lighter(pal::sky, 0.35), 3);
  shine(cr, x + w * 0.3, y + h * 0.3, w * 0.18, h * 0.14, 0.7);
}

// A scaffold pole from top to bottom at x.
void pole(cairo_t* cr, double x, double top, double bottom) {
  roundedRect(cr, x - 4.5, top, 9, bottom - top, 4);
  paint(cr, pal::greyDark, top, bottom, 2.8);
}

// A plank from x0 to x1 whose top is at y: its top and its thick front edge.
void plank(cairo_t* cr, double x0, double x1, double y) {
  roundedRect(cr, x0, y, x1 - x0, 15, 5);
  paint(cr, pal::tan, y, y + 15, 3.5);
  for (double x = x0 + 40; x < x1 - 10; x += 70) {
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x, y + 12);
    strokeLine(cr, 2, withAlpha(pal::brown, 0.5));
  }
}

void building(cairo_t* cr) {
  const double x0 = 290, x1 = 540, top = 290, base = 640;
  // the walls, the top course still being laid
  cairo_move_to(cr, x0, base);
  cairo_line_to(cr, x0, top + 24);
  cairo_line_to(cr, x0 + 80, top + 24);
  cairo_line_to(cr, x0 + 80, top);
  cairo_line_to(cr, x1 - 60, top);
  cairo_line_to(cr, x1 - 60, top + 24);
  cairo_line_to(cr, x1, top + 24);
  cairo_line_to(cr, x1, base);
  cairo_close_path(cr);
  paint(cr, lighter(pal::coral, 0.55), top, base, kLw);
  // brick courses
  for (double y = top + 48; y < base - 6; y += 26) {
    cairo_move_to(cr, x0 + 3, y);
    cairo_line_to(cr, x1 - 3, y);
    strokeLine(cr, 1.8, withAlpha(pal::brown, 0.22));
  }
  // windows on both sides of the plain stretch the painter works on (x 350-440)
  for (int row = 0; row < 4; ++row) {
    const double y = top + 50 + row * 72;
    if (y + 42 > base - 20) break;
    pane(cr, x0 + 14, y, 36, 42);
    pane(cr, 452, y, 34, 42);
    pane(cr, 496, y, 34, 42);
  }
  // a doorway at the foot
  roundedRect(cr, 452, base - 70, 44, 70, 8);
  paint(cr, pal::brown, base - 70, base, 3);
}

// The scaffold in front of the building. The painter's own picture carries the poles and
// the plank right round him (x 234-456, its top at y 524); this one's poles and plank meet
// them there and carry on across the building, so the two read as one scaffold.
void scaffold(cairo_t* cr) {
  const double bottom = 640, deck = 524;
  const double xs[] = {245, 331, 446, 552};
  for (double x : xs) pole(cr, x, 262, bottom);
  // braces between the poles
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, xs[i], 312);
    cairo_line_to(cr, xs[i + 1], deck - 4);
    strokeLine(cr, 3, withAlpha(pal::greyDark, 0.8));
  }
  plank(cr, 228, 566, 298);
  plank(cr, 226, 566, deck);
  // the ladder from the sand up to the painter's plank
  for (double x : {212.0, 238.0}) {
    cairo_move_to(cr, x - 8, bottom + 4);
    cairo_line_to(cr, x, deck);
    strokeLine(cr, 5, pal::brown);
  }
  for (double t = 0.15; t < 1; t += 0.25) {
    const double y = bottom + 4 - t * (bottom + 4 - deck);
    cairo_move_to(cr, 204 + 8 * t, y);
    cairo_line_to(cr, 230 + 8 * t, y);
    strokeLine(cr, 3.5, pal::brown);
  }
}

void site(cairo_t* cr, int w, int h) {
  // back layer: the sky, pale hills and the town's roofs
  vgradientRect(cr, 0, 0, w, 520, lighter(pal::skyDeep, 0.25), sc::kHaze);
  sun(cr, 90, 90, 46, 0.2, true);
  cloud(cr, 330, 120, 170, 64);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, 640, 70, 130, 50);
  setColor(cr, pal::white);
  cairo_fill(cr);
  sc::hills(cr, w, 470, 20, 400, 0.4, 600, pal::green, 0.9);
  sc::skyline(cr, -20, w + 20, 512, 100, 0.7, 33);
  // the ground plane: sand, paler at the back edge, warmer in front
  hillBand(cr, w, 510, 5, 380, 0.2, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 505, 0, h);
  const Color back = sc::far(pal::sand, 0.4), front = darker(pal::sand, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 1, front.r, front.g, front.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  outline(cr, 3);
  // middle layer: the building in its scaffold, and the shadows where the machines stand
  sc::groundShadow(cr, 415, 640, 170, 16, 0.2);
  decoration(cr, "building in its scaffold", [&] {
    building(cr);
    scaffold(cr);
  });
  sc::groundShadow(cr, 106, 596, 100, 14);
  sc::groundShadow(cr, 612, 566, 90, 12);
  // the digger's pit and its heap, in the middle of the site, with tracks leading to it
  for (double dy : {-14.0, 14.0}) {
    cairo_move_to(cr, 330, 840 + dy);
    cairo_curve_to(cr, 440, 880 + dy, 520, 930 + dy, 560, 1000 + dy);
    setColor(cr, withAlpha(darker(pal::sand, 0.25), 0.5));
    cairo_set_line_width(cr, 12);
    cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  ellipse(cr, 90, 860, 84, 26);
  paint(cr, darker(pal::sand, 0.32), 834, 886, 3);
  ellipse(cr, 90, 866, 64, 16);
  setColor(cr, withAlpha(pal::brown, 0.55));
  cairo_fill(cr);
  sc::groundShadow(cr, 230, 856, 170, 22, 0.22);
  sc::groundShadow(cr, 600, 812, 110, 14);
  sc::groundShadow(cr, 566, 1072, 160, 16);
  // the road across the front
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h * 0.8);
  cairo_curve_to(cr, w * 0.3, h * 0.76, w * 0.7, h * 0.84, w, h * 0.79);
  cairo_line_to(cr, w, h * 0.9);
  cairo_curve_to(cr, w * 0.7, h * 0.95, w * 0.3, h * 0.87, 0, h * 0.91);
  cairo_close_path(cr);
  paint(cr, lighter(pal::greyDark, 0.35), h * 0.76, h * 0.95, 3);
  for (int k = 0; k < 6; ++k) {
    const double x = 40 + k * 130, y = h * (0.845 + 0.01 * std::sin(k * 1.3));
    roundedRect(cr, x, y, 50, 8, 4);
    setColor(cr, withAlpha(pal::white, 0.8));
    cairo_fill(cr);
  }
  // pebbles in the sand, bigger towards the front
  Rng rng(12);
  for (int i = 0; i < 50; ++i) {
    const double x = rng.range(0, w), y = rng.range(h * 0.44, h);
    const double s = 0.5 + (y - h * 0.44) / (h * 0.56);
    ellipse(cr, x, y, rng.range(3, 7) * s, rng.range(2, 4) * s);
    setColor(cr, withAlpha(darker(pal::sand, 0.25), 0.6));
    cairo_fill(cr);
  }
}

}  // namespace

ASSETGEN_SET(building_site_art) {
  assetgen::picture(assets::construction::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { site(cr, w, h); });
}
