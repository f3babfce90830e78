// The shape puzzle's background: a meadow by a farm. Far back, pale hills, a tree line and a
// small farmhouse with its barn under a wide sky; nearer, an apple tree at each side behind
// the cards. The animal's home at the bottom is a sandy clearing ringed by small stones with
// a path winding to it from the back, the one warm spot of the lower third; low bushes and
// clover round it stay quiet, and long grass along the water's edge comes in front.
#include "art/DragPuzzleArt.hpp"
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

using namespace art;
namespace sc = art::scenery;

void farm(cairo_t* cr, double x, double ground, double depth) {
  roundedRect(cr, x, ground - 40, 56, 40, 3);
  sc::paintFar(cr, pal::cream, ground - 40, ground, 3, depth);
  cairo_move_to(cr, x - 6, ground - 38);
  cairo_line_to(cr, x + 28, ground - 64);
  cairo_line_to(cr, x + 62, ground - 38);
  cairo_close_path(cr);
  sc::paintFar(cr, pal::brown, ground - 64, ground - 38, 3, depth);
  roundedRect(cr, x + 74, ground - 50, 62, 50, 3);
  sc::paintFar(cr, pal::red, ground - 50, ground, 3, depth);
  cairo_move_to(cr, x + 68, ground - 48);
  cairo_line_to(cr, x + 105, ground - 74);
  cairo_line_to(cr, x + 142, ground - 48);
  cairo_close_path(cr);
  sc::paintFar(cr, darker(pal::red, 0.3), ground - 74, ground - 48, 3, depth);
}

void background(cairo_t* cr, int w, int h) {
  // back layer: the sky, pale hills, a tree line and the farm far off
  vgradientRect(cr, 0, 0, w, h * 0.36, lighter(pal::skyDeep, 0.35), sc::kHaze);
  sun(cr, 90, 90, 48, 0.1, true);
  for (auto [x, y, cw, ch] : {std::tuple{300.0, 70.0, 170.0, 70.0}, {560.0, 150.0, 130.0, 54.0}}) {
    cloud(cr, x, y, cw, ch);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  sc::hills(cr, w, h * 0.23, 24, 380, 0.3, h, pal::green, 0.9);
  sc::treeLine(cr, -20, 330, h * 0.245, 56, 0.75, 4);
  decoration(cr, "farm", [&] {
    farm(cr, 420, h * 0.25, 0.6);
  });
  sc::treeLine(cr, 600, w + 20, h * 0.25, 56, 0.75, 6);
  // the meadow, paler at the back
  hillBand(cr, w, h * 0.28, 16, 300, 1.9, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.26, 0, h);
  const Color back = sc::far(pal::lime, 0.35), front = darker(pal::lime, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 1, front.r, front.g, front.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // middle layer: an apple tree at each side, behind the cards
  tree(cr, 40, h * 0.33, 170, pal::green);
  tree(cr, w - 36, h * 0.35, 150, pal::leaf);
  for (auto [x, y] : {std::pair{14.0, h * 0.33 - 130}, {62.0, h * 0.33 - 104}, {w - 50.0, h * 0.35 - 100}}) {
    circle(cr, x, y, 8);
    paint(cr, pal::red, y - 8, y + 8, 2.5);
  }
  // the path from the back of the meadow to the animal's home
  const double homeY = h - dragpuzzle::kHomeY;
  cairo_move_to(cr, 372, h * 0.3);
  cairo_curve_to(cr, 320, h * 0.45, 460, h * 0.55, 360, homeY - 100);
  cairo_line_to(cr, 420, homeY - 100);
  cairo_curve_to(cr, 500, h * 0.55, 350, h * 0.45, 396, h * 0.3);
  cairo_close_path(cr);
  setColor(cr, sc::far(pal::sand, 0.25));
  cairo_fill(cr);
  // the home: a sandy clearing ringed by small stones
  sc::groundShadow(cr, w / 2.0, homeY + 14, 214, 110, 0.1);
  ellipse(cr, w / 2.0, homeY, 200, 110);
  paint(cr, lighter(pal::sand, 0.2), homeY - 110, homeY + 110, 0);
  for (int k = 0; k < 18; ++k) {
    const double a = k * 2 * std::numbers::pi / 18;
    const double x = w / 2.0 + 206 * std::cos(a), y = homeY + 114 * std::sin(a);
    ellipse(cr, x, y, 12, 7);
    paint(cr, lighter(pal::grey, 0.3), y - 7, y + 7, 2.5);
  }
  // quiet things round it: low bushes, clover and a few small flowers
  bush(cr, 70, homeY + 60, 110, darker(pal::lime, 0.12));
  bush(cr, 700, homeY + 70, 100, darker(pal::lime, 0.12));
  Rng rng(41);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(20, w - 20), y = rng.range(homeY - 150, homeY + 120);
    if (std::abs(x - w / 2.0) < 240) continue;
    flower(cr, x, y, 7, sc::far(i % 2 ? pal::pink : pal::white, 0.3), pal::yellow);
  }
  for (double fx : {0.06, 0.3, 0.52, 0.74, 0.95})
    flower(cr, w * fx, h * 0.47 + fx * 30, 10, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  // the water along the bottom, long grass at its edge in front
  grassTufts(cr, 0, w, h * 0.86, 16, pal::leaf, 23);
  waveBand(cr, -10, w + 10, h * 0.885, 8, 170, 0.2, h + 10);
  shadeFill(cr, pal::water, h * 0.88, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.885, 10, 0.4);
  sc::foregroundGrass(cr, -10, 80, h * 0.892, 64, pal::leaf, 8);
  sc::foregroundGrass(cr, 690, w + 10, h * 0.892, 64, pal::leaf, 9);
}

}  // namespace

ASSETGEN_SET(shape_meadow_art) {
  assetgen::picture(art::dragpuzzle::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
