// The bubbles background: a garden with a pond. The bubbles rise through a calm sky: a sun
// at the top left, clear of the home button, and a few soft clouds. Far back, pale hills and
// a tree line; then the garden's hedge and picket fence with a little shed; a tall tree at
// the left edge, its crown quiet and partly off the picture. In the middle the lawn runs
// down to the pond along the bottom, where the boat rows, with lily pads at its edges. In
// front, reeds and big leaves at the two bottom corners, over the water.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/BubblesGame.hpp"

#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;

void lilyPad(cairo_t* cr, double x, double y, double r, bool bloom) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_arc(cr, x, y, r, 0.35, 2 * std::numbers::pi - 0.05);
  cairo_close_path(cr);
  paint(cr, pal::green, y - r, y + r, 3);
  if (bloom) {
    star(cr, x - r * 0.2, y - r * 0.25, r * 0.5, r * 0.25, 6, 0, 0.4);
    paint(cr, pal::pink, y - r * 0.75, y + r * 0.25, 2.5);
    circle(cr, x - r * 0.2, y - r * 0.25, r * 0.14);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
  }
}

void background(cairo_t* cr, int w, int h) {
  // back layer: a calm sky, pale hills and a tree line
  vgradientRect(cr, 0, 0, w, h - 280, lighter(pal::skyDeep, 0.15), sc::kHaze);
  sun(cr, 110, 120, 62, 0.0, true);
  const double clouds[][4] = {{470, 170, 210, 80}, {640, 430, 160, 60}, {560, 740, 180, 66}};
  for (const auto& cl : clouds) {
    cloud(cr, cl[0], cl[1], cl[2], cl[3]);
    setColor(cr, withAlpha(pal::white, 0.85));
    cairo_fill(cr);
  }
  sc::hills(cr, w, h - 330, 22, 420, 0.2, h, pal::green, 0.9);
  sc::treeLine(cr, 120, w + 30, h - 318, 60, 0.75, 19);
  // the garden's hedge, its picket fence and a little shed at the right
  decoration(cr, "shed", [&] {
    roundedRect(cr, 560, h - 400, 120, 96, 6);
    sc::paintFar(cr, pal::teal, h - 400, h - 304, 3.5, 0.35);
    cairo_move_to(cr, 548, h - 396);
    cairo_line_to(cr, 620, h - 444);
    cairo_line_to(cr, 692, h - 396);
    cairo_close_path(cr);
    sc::paintFar(cr, pal::red, h - 444, h - 396, 3.5, 0.35);
    roundedRect(cr, 604, h - 372, 34, 68, 4);
    sc::paintFar(cr, pal::cream, h - 372, h - 304, 3, 0.35);
  });
  for (int k = 0; k < 8; ++k) bush(cr, -30 + k * 110, h - 292, 130, sc::far(k % 2 ? pal::green : pal::leaf, 0.3));
  sc::fence(cr, -10, w + 10, h - 262, 48, 40, pal::white, 0.2);
  // a tall tree at the left edge, its crown partly off the picture
  cairo_move_to(cr, -10, h - 250);
  cairo_curve_to(cr, 30, h - 420, 20, h - 560, 40, h - 700);
  cairo_line_to(cr, 86, h - 700);
  cairo_curve_to(cr, 70, h - 560, 76, h - 420, 110, h - 250);
  cairo_close_path(cr);
  paint(cr, pal::brown, h - 700, h - 250, 4);
  blob(cr, 40, h - 800, 170, 9, 0.1, 8);
  paint(cr, pal::leaf, h - 970, h - 630, 4);
  blob(cr, 120, h - 700, 80, 7, 0.12, 9);
  paint(cr, pal::green, h - 780, h - 620, 4);
  shine(cr, 20, h - 900, 60, 30, 0.25);
  // middle layer: the lawn down to the pond
  hillBand(cr, w, h - 230, 14, 300, 0.6, h);
  paint(cr, pal::lime, h - 250, h - 140, 4);
  grassTufts(cr, 0, w, h - 175, 16, pal::green, 11);
  flower(cr, 300, h - 200, 10, pal::yellow, pal::orange);
  flower(cr, 520, h - 185, 11, pal::lilac, pal::yellow);
  flower(cr, 650, h - 198, 10, pal::coral, pal::yellow);
  for (double x : {200.0, 430.0, 600.0}) {
    ellipse(cr, x, h - 140, 22, 9);
    paint(cr, pal::grey, h - 149, h - 131, 3);
  }
  // the pond
  waveBand(cr, -10, w + 10, h - 130, 6, 96, 0.0, h + 10);
  shadeFill(cr, pal::water, h - 130, h);
  cairo_new_path(cr);
  waveBand(cr, -10, w + 10, h - 130, 6, 96, 0.0, h + 10);
  outline(cr, 4);
  waveCrests(cr, 20, w, h - 90, 12, 0.0);
  waveCrests(cr, 60, w, h - 40, 10, 0.5);
  lilyPad(cr, 150, h - 100, 22, true);
  lilyPad(cr, 600, h - 96, 20, false);
  // front layer: reeds and big leaves at the bottom corners
  sc::reed(cr, 20, h + 6, 170, 0.2);
  sc::reed(cr, 52, h + 8, 130, 0.5);
  sc::foregroundLeaf(cr, 10, h + 10, 110, 30, pal::leaf);
  sc::foregroundLeaf(cr, 40, h + 10, 90, 65, pal::green);
  sc::reed(cr, 748, h + 6, 160, -0.3);
  sc::reed(cr, 716, h + 8, 120, -0.6);
  sc::foregroundLeaf(cr, 758, h + 10, 104, -34, pal::leaf);
  sc::foregroundLeaf(cr, 730, h + 10, 84, -66, pal::green);
}

}  // namespace

ASSETGEN_SET(garden_pond_art) {
  assetgen::picture(assets::bubbles::kBackground, 768, 1280,
                    [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
