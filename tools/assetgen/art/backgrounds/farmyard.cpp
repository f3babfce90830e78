// The animal sounds background: a farmyard under the edge of the jungle. Far back, pale
// hills and a tree line under the sky; then the jungle's palms and tall grass where the lion
// lies, with the leaf canopy the monkey's vine hangs from along the top. In the middle the
// farmyard: the red barn and its silo (the scene's focal point, behind the cow), a farm track
// leading down from its doors, a fence, hay bales and the frog's pond. In front, long grass
// and reeds along the water where the boat rows.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "engine/Math.hpp"

#include <cmath>
#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;
using engine::kPi;

void strokeLine(cairo_t* cr, double width, Color c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void barn(cairo_t* cr, double bx, double ground) {
  // the silo beside it, a little further back
  const double sx = bx + 118;
  roundedRect(cr, sx - 30, ground - 190, 60, 190, 10);
  paint(cr, lighter(pal::grey, 0.2), ground - 190, ground, 4);
  for (double y = ground - 160; y < ground; y += 34) {
    cairo_move_to(cr, sx - 30, y);
    cairo_line_to(cr, sx + 30, y);
    strokeLine(cr, 2, withAlpha(pal::inkSoft, 0.5));
  }
  cairo_new_path(cr);
  cairo_arc(cr, sx, ground - 190, 30, kPi, 2 * kPi);
  cairo_close_path(cr);
  paint(cr, pal::red, ground - 220, ground - 190, 4);
  // the barn: walls, roof, hay loft and the big doors with their cross beams
  const double top = ground - 120;
  roundedRect(cr, bx - 84, top, 168, 120, 8);
  paint(cr, pal::red, top, ground, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 100, top + 6);
  cairo_line_to(cr, bx - 60, top - 54);
  cairo_line_to(cr, bx + 60, top - 54);
  cairo_line_to(cr, bx + 100, top + 6);
  cairo_close_path(cr);
  paint(cr, darker(pal::red, 0.3), top - 54, top + 6, 4);
  roundedRect(cr, bx - 18, top - 40, 36, 34, 5);
  paint(cr, pal::lemon, top - 40, top - 6, 3);
  roundedRect(cr, bx - 40, ground - 74, 80, 74, 5);
  paint(cr, pal::cream, ground - 74, ground, 3.5);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, bx - 36, s > 0 ? ground - 70 : ground - 4);
    cairo_line_to(cr, bx + 36, s > 0 ? ground - 4 : ground - 70);
    strokeLine(cr, 5, pal::red);
  }
  cairo_move_to(cr, bx, ground - 74);
  cairo_line_to(cr, bx, ground);
  strokeLine(cr, 3, pal::red);
}

void hayBale(cairo_t* cr, double cx, double ground, double r) {
  ellipse(cr, cx, ground - r, r * 1.25, r);
  paint(cr, pal::yellow, ground - 2 * r, ground, 3.5);
  for (double k : {0.45, 0.8}) {
    ellipse(cr, cx + r * 0.4, ground - r, r * 0.5 * k, r * 0.85 * k);
    strokeLine(cr, 2, withAlpha(pal::brown, 0.6));
  }
}

void background(cairo_t* cr, int w, int h) {
  // back layer: sky, pale far hills and a tree line
  vgradientRect(cr, 0, 0, w, 420, lighter(pal::skyDeep, 0.35), sc::kHaze);
  cloud(cr, 250, 120, 130, 50);
  setColor(cr, withAlpha(pal::white, 0.9));
  cairo_fill(cr);
  cloud(cr, 610, 190, 100, 40);
  setColor(cr, withAlpha(pal::white, 0.9));
  cairo_fill(cr);
  sc::hills(cr, w, 300, 22, 360, 0.1, 480, pal::green, 0.9);
  sc::treeLine(cr, -20, w + 20, 318, 60, 0.8, 7);
  // the jungle: palms and tall grass where the lion lies
  sc::hills(cr, w, 345, 14, 260, 0.6, 480, pal::leaf, 0.35);
  palmTree(cr, 330, 390, 230, -0.1);
  palmTree(cr, 725, 400, 250, 0.12);
  hillBand(cr, w, 380, 12, 160, 1.2, 480);
  shadeFill(cr, pal::green, 370, 470);
  cairo_new_path(cr);
  grassTufts(cr, 0, w, 388, 22, pal::leaf, 31);
  // the canopy along the top edge, in front of the sky, the monkey's vine hanging from it
  for (int i = 0; i < 9; ++i) {
    const double x = -20 + i * 100.0, y = 14 + 12 * std::sin(i * 1.7);
    blob(cr, x, y, 62, 7, 0.18, 40 + i);
    paint(cr, i % 2 ? pal::green : pal::leaf, y - 62, y + 62, 4);
  }
  for (double x : {40.0, 230.0, 540.0, 720.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x + 16, 90, x - 14, 130, x + 6, x > 300 ? 190 : 170);
    strokeLine(cr, 5, darker(pal::leaf, 0.15));
  }
  // middle layer: the farmyard's ground, paler at the back and richer towards the front
  hillBand(cr, w, 470, 12, 380, 2.0, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 460, 0, h);
  const Color back = sc::far(pal::lime, 0.3), front = darker(pal::lime, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 1, front.r, front.g, front.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  outline(cr, 4);
  // the farm track from the barn doors down to the bank, widening as it comes nearer
  cairo_move_to(cr, 535, 600);
  cairo_curve_to(cr, 520, 700, 430, 760, 470, 860);
  cairo_curve_to(cr, 500, 960, 440, 1060, 420, 1140);
  cairo_line_to(cr, 600, 1140);
  cairo_curve_to(cr, 600, 1050, 560, 960, 560, 860);
  cairo_curve_to(cr, 555, 760, 600, 700, 585, 600);
  cairo_close_path(cr);
  paint(cr, lighter(pal::sand, 0.1), 600, 1140, 3);
  // a far farmhouse on the left, small and pale
  // (long and low, with a chimney and a tree at its end, so it never has the home button's
  // house shape)
  decoration(cr, "farmhouse", [&] {
    roundedRect(cr, 14, 446, 118, 34, 4);
    sc::paintFar(cr, pal::cream, 446, 480, 3, 0.55);
    roundedRect(cr, 34, 412, 12, 24, 2);
    sc::paintFar(cr, pal::red, 412, 436, 3, 0.55);
    cairo_move_to(cr, 6, 450);
    cairo_line_to(cr, 30, 424);
    cairo_line_to(cr, 116, 424);
    cairo_line_to(cr, 140, 450);
    cairo_close_path(cr);
    sc::paintFar(cr, pal::brown, 424, 450, 3, 0.55);
    for (double x : {34.0, 70.0, 106.0}) {
      roundedRect(cr, x - 8, 456, 16, 14, 2);
      setColor(cr, sc::far(lighter(pal::sky, 0.3), 0.55));
      cairo_fill(cr);
    }
    tree(cr, 150, 482, 66, sc::far(pal::green, 0.5));
  });
  // the barn behind the cow, the focal point of the yard, and its hay
  decoration(cr, "barn", [&] {
    barn(cr, 560, 600);
  });
  hayBale(cr, 448, 604, 20);
  hayBale(cr, 700, 610, 18);
  // a fence along the back of the yard, broken by the barn's track
  sc::fence(cr, -10, 470, 598, 48, 62, pal::tan, 0.15);
  sc::fence(cr, 705, w + 10, 604, 46, 62, pal::tan, 0.15);
  // the frog's pond with reeds at its far side
  ellipse(cr, 140, 655, 130, 40);
  paint(cr, pal::water, 615, 695, 4);
  waveCrests(cr, 40, 240, 650, 8, 0.3);
  sc::reed(cr, 235, 650, 70, 0.3);
  sc::reed(cr, 250, 662, 54, 0.6);
  sc::reed(cr, 30, 660, 62, -0.4);
  // the meadow's flowers, small at the back and bigger towards the front
  const Color petals[] = {pal::pink, pal::yellow, pal::purple, pal::white, pal::coral};
  Rng rng(77);
  for (int i = 0; i < 22; ++i) {
    const double y = rng.range(720, 1100), x = rng.range(20, w - 20);
    if (x > 410 && x < 610) continue;  // not on the track
    flower(cr, x, y, 5 + 7 * (y - 700) / 400, petals[i % 5], pal::yellow);
  }
  grassTufts(cr, 0, w, 760, 14, darker(pal::lime, 0.15), 5);
  grassTufts(cr, 0, w, 1020, 20, pal::green, 9);
  // the water along the bottom for the boat
  waveBand(cr, 0, w, h - 150, 8, 96, 0.0, h);
  shadeFill(cr, pal::water, h - 150, h);
  cairo_new_path(cr);
  waveBand(cr, 0, w, h - 100, 6, 128, 0.5, h);
  shadeFill(cr, pal::waterDeep, h - 100, h);
  cairo_new_path(cr);
  waveCrests(cr, 0, w, h - 140, 10, 0.0);
  // front layer: long grass and reeds on the near bank at both ends, over the water's edge
  sc::foregroundGrass(cr, -10, 110, h - 138, 70, pal::leaf, 3);
  sc::foregroundGrass(cr, 660, w + 10, h - 138, 76, pal::leaf, 4);
  sc::reed(cr, 40, h - 120, 120, 0.2);
  sc::reed(cr, 735, h - 118, 130, -0.3);
}

}  // namespace

ASSETGEN_SET(farmyard_art) {
  assetgen::picture(assets::animals::kBackground, 768, 1280,
                    [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
