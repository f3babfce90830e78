// The feed-the-rabbit background: a meadow with the rabbit's burrow. Far back, pale hills and
// a tree line under the sky; then a hedge across the meadow; in the middle the grassy bank of
// the burrow behind the rabbit, its round doorway peeping out beside the rabbit's shoulder.
// The lower third is quiet: a path of stepping stones, clover and a few small flowers and
// mushrooms in soft colours, then long grass along the bottom edge in front, so nothing there
// competes with the foods a child touches.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/FeedDog.hpp"

#include <cmath>
#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;

void mushroom(cairo_t* cr, double x, double ground, double s) {
  roundedRect(cr, x - s * 0.16, ground - s * 0.5, s * 0.32, s * 0.5, s * 0.1);
  paint(cr, pal::cream, ground - s * 0.5, ground, 2.5);
  cairo_new_path(cr);
  cairo_arc(cr, x, ground - s * 0.44, s * 0.46, std::numbers::pi, 2 * std::numbers::pi);
  cairo_close_path(cr);
  paint(cr, lighter(pal::coral, 0.25), ground - s * 0.9, ground - s * 0.44, 2.5);
  for (double dx : {-0.2, 0.18}) {
    circle(cr, x + dx * s, ground - s * 0.66, s * 0.07);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
}

void clover(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 3; ++k) {
    const double a = k * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
    circle(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.55);
    setColor(cr, withAlpha(darker(pal::green, 0.1), 0.7));
    cairo_fill(cr);
  }
}

void background(cairo_t* cr, int w, int h) {
  // back layer: the sky, pale hills and a tree line
  vgradientRect(cr, 0, 0, w, 560, lighter(pal::skyDeep, 0.3), sc::kHaze);
  sun(cr, 110, 130, 50, 0.1, true);
  cloud(cr, 430, 110, 170, 62);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, 660, 240, 90, 34);
  setColor(cr, withAlpha(pal::white, 0.85));
  cairo_fill(cr);
  sc::hills(cr, w, 440, 24, 380, 0.3, 620, pal::green, 0.9);
  sc::treeLine(cr, -30, w + 30, 468, 70, 0.75, 11);
  sc::hills(cr, w, 480, 12, 300, 0.9, 620, pal::lime, 0.45);
  // the hedge across the meadow
  for (int k = 0; k < 8; ++k)
    bush(cr, -20 + k * 112, 535, 140, sc::far(k % 2 ? pal::green : pal::leaf, 0.2));
  // middle layer: the meadow, paler at the back
  hillBand(cr, w, 540, 10, 420, 1.3, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 530, 0, h);
  const Color back = sc::far(pal::green, 0.25), front = pal::green;
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 1, front.r, front.g, front.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // the burrow's grassy bank behind the rabbit, its doorway beside the rabbit's shoulder
  cairo_move_to(cr, 60, 900);
  cairo_curve_to(cr, 120, 730, 260, 690, 400, 690);
  cairo_curve_to(cr, 540, 690, 670, 740, 720, 900);
  cairo_close_path(cr);
  paint(cr, lighter(pal::lime, 0.1), 690, 900, 4);
  grassTufts(cr, 110, 680, 712, 14, darker(pal::lime, 0.1), 17);
  // the doorway: a dark round arch into the bank with a heap of dug earth in front of it
  cairo_move_to(cr, 526, 846);
  cairo_curve_to(cr, 530, 796, 556, 786, 590, 786);
  cairo_curve_to(cr, 624, 786, 650, 796, 654, 846);
  cairo_close_path(cr);
  setColor(cr, pal::ink);
  cairo_fill_preserve(cr);
  setColor(cr, pal::brown);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  ellipse(cr, 590, 846, 66, 13);
  paint(cr, pal::brown, 833, 859, 3.5);
  sc::groundShadow(cr, 384, 890, 170, 26, 0.2);
  // the quiet lower third: stepping stones, clover, small flowers and mushrooms
  const double stones[][3] = {{384, 950, 34}, {330, 1020, 40}, {400, 1100, 46}, {320, 1190, 52}};
  for (const auto& s : stones) {
    ellipse(cr, s[0], s[1], s[2], s[2] * 0.42);
    sc::paintFar(cr, lighter(pal::grey, 0.25), s[1] - s[2] * 0.42, s[1] + s[2] * 0.42, 3, 0.3);
  }
  Rng rng(23);
  for (int i = 0; i < 28; ++i) clover(cr, rng.range(20, w - 20), rng.range(930, 1240), rng.range(6, 10));
  for (int i = 0; i < 10; ++i) {
    const double x = rng.range(30, w - 30), y = rng.range(960, 1210);
    if (std::abs(x - 360) < 80) continue;
    flower(cr, x, y, 5 + 6 * (y - 930) / 300, sc::far(i % 2 ? pal::pink : pal::white, 0.3), pal::yellow);
  }
  mushroom(cr, 230, 1080, 40);
  mushroom(cr, 262, 1092, 28);
  mushroom(cr, 560, 1150, 36);
  // front layer: long grass along the bottom edge
  sc::foregroundGrass(cr, -10, w + 10, h - 10, 60, pal::leaf, 5);
}

}  // namespace

ASSETGEN_SET(burrow_meadow_art) {
  assetgen::picture(assets::feedrabbit::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
