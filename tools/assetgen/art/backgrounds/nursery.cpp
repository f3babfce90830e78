// The dress-the-bear background: the bear's nursery. At the back the wall, soft striped
// wallpaper with little stars, and the window behind the bear's head with pale far hills and
// a cloud outside between its curtains; a mobile of a moon and stars hangs at the top left.
// In the middle the skirting board and the wooden floor running back to the wall, and the
// round rug the bear stands on. In front, a stack of toy blocks at the bottom left and a ball
// at the bottom right, clear of the buttons. The two soft panels behind the columns of
// buttons keep the clothes easy to see.
#include "art/BearArt.hpp"
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"

#include <cmath>
#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;
constexpr double kLw = 4.0;

void toyBlock(cairo_t* cr, double x, double y, double s, Color c, const char* letter) {
  roundedRect(cr, x, y, s, s, s * 0.14);
  paint(cr, c, y, y + s, kLw);
  roundedRect(cr, x + s * 0.14, y + s * 0.14, s * 0.72, s * 0.72, s * 0.1);
  paintFlat(cr, lighter(c, 0.55), 0);
  lettering(cr, letter, x + s / 2, y + s / 2, s * 0.42, c, 3);
}

void background(cairo_t* cr, int w, int h) {
  const double floorY = h - 250.0;
  // back layer: the wall with striped wallpaper and little stars
  vgradientRect(cr, 0, 0, w, floorY, lighter(pal::lilac, 0.55), lighter(pal::pink, 0.62));
  for (double x = 0; x < w; x += 64) {
    cairo_rectangle(cr, x, 0, 26, floorY);
    setColor(cr, withAlpha(pal::white, 0.28));
    cairo_fill(cr);
  }
  Rng rng(5);
  for (int i = 0; i < 26; ++i) {
    star(cr, rng.range(20, w - 20), rng.range(20, floorY - 40), 8, 4, 5, 0, 0.4);
    setColor(cr, withAlpha(pal::white, 0.6));
    cairo_fill(cr);
  }
  // the window behind the bear's head: far hills and a cloud outside, curtains at its sides
  roundedRect(cr, 254, 150, 260, 200, 24);
  paint(cr, pal::cream, 150, 350, kLw);
  cairo_save(cr);
  roundedRect(cr, 270, 166, 228, 168, 14);
  cairo_clip(cr);
  vgradientRect(cr, 270, 166, 228, 168, lighter(pal::skyDeep, 0.35), sc::kHaze);
  cloud(cr, 430, 215, 90, 34);
  setColor(cr, pal::white);
  cairo_fill(cr);
  sc::hills(cr, 768, 300, 14, 180, 0.3, 340, pal::green, 0.8);
  sc::treeLine(cr, 260, 520, 306, 30, 0.7, 3);
  sc::hills(cr, 768, 322, 8, 240, 0.8, 340, pal::lime, 0.4);
  cairo_restore(cr);
  cairo_rectangle(cr, 381, 166, 6, 168);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  // the curtain rail and the curtains, gathered, overlapping the window's frame
  roundedRect(cr, 220, 132, 328, 12, 6);
  paint(cr, pal::brown, 132, 144, 3);
  for (int s : {-1, 1}) {
    const double x0 = s < 0 ? 230 : 538, x1 = s < 0 ? 290 : 478;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 140);
    cairo_line_to(cr, x1, 140);
    cairo_curve_to(cr, x1 + s * 4, 220, x1 - s * 30, 260, x1 - s * 6, 372);
    cairo_line_to(cr, x0, 372);
    cairo_close_path(cr);
    paint(cr, pal::sky, 140, 372, kLw);
    for (int k = 1; k < 3; ++k) {
      const double fx = x0 + (x1 - x0) * k / 3.0;
      cairo_move_to(cr, fx, 150);
      cairo_curve_to(cr, fx, 240, fx - s * 12, 300, fx - s * 4, 366);
      setColor(cr, withAlpha(pal::navy, 0.25));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  // a mobile of a moon and stars hanging from the ceiling at the top left
  cairo_move_to(cr, 150, 0);
  cairo_line_to(cr, 150, 60);
  setColor(cr, pal::inkSoft);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 80, 70);
  cairo_curve_to(cr, 120, 56, 180, 56, 220, 70);
  setColor(cr, pal::brown);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const double hangX[] = {86, 150, 214}, hangLen[] = {60, 96, 52};
  for (int i = 0; i < 3; ++i) {
    const double x = hangX[i], y = 66 + hangLen[i];
    cairo_move_to(cr, x, 66);
    cairo_line_to(cr, x, y - 12);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (i == 1) {  // the moon
      cairo_new_path(cr);
      cairo_arc(cr, x, y + 6, 20, 0, 2 * std::numbers::pi);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, x + 10, y, 17, 2 * std::numbers::pi, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      paint(cr, pal::yellow, y - 14, y + 26, 3);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {
      star(cr, x, y, 15, 7, 5, 0, 0.35);
      paint(cr, i ? pal::pink : pal::yellow, y - 15, y + 15, 3);
    }
  }
  // middle layer: the skirting board and the floorboards running back to the wall
  cairo_rectangle(cr, -10, floorY, w + 20, h - floorY + 10);
  paint(cr, pal::tan, floorY, h, kLw);
  for (int k = -7; k <= 7; ++k) {
    cairo_move_to(cr, 384 + k * 70.0, floorY);
    cairo_line_to(cr, 384 + k * 150.0, h);
    setColor(cr, withAlpha(pal::brown, 0.28));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roundedRect(cr, -10, floorY - 22, w + 20, 24, 4);
  paint(cr, pal::white, floorY - 22, floorY + 2, 3.5);
  // the round rug under the bear
  sc::groundShadow(cr, 384, h - 214.0, 262, 54, 0.2);
  ellipse(cr, 384, h - 220.0, 250, 50);
  paint(cr, pal::teal, h - 270.0, h - 170.0, kLw);
  ellipse(cr, 384, h - 220.0, 200, 34);
  paintFlat(cr, lighter(pal::teal, 0.4), 0);
  // front layer: toy blocks at the bottom left, a ball at the bottom right
  sc::groundShadow(cr, 78, 1262, 74, 14);
  toyBlock(cr, 10, 1176, 70, pal::red, "A");
  toyBlock(cr, 78, 1190, 62, pal::blue, "B");
  toyBlock(cr, 40, 1112, 62, pal::yellow, "C");
  sc::groundShadow(cr, 700, 1262, 62, 12);
  circle(cr, 700, 1212, 50);
  paint(cr, pal::red, 1162, 1262, kLw);
  cairo_save(cr);
  circle(cr, 700, 1212, 48);
  cairo_clip(cr);
  cairo_rectangle(cr, 640, 1196, 120, 32);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cairo_restore(cr);
  circle(cr, 700, 1212, 50);
  outline(cr, kLw);
  shine(cr, 684, 1190, 16, 10);
  // soft panels behind the two columns of buttons
  for (double x : {10.0, 618.0}) {
    roundedRect(cr, x, 240, 140, 840, 40);
    paint(cr, withAlpha(pal::white, 0.55), 240, 1080, 0);
  }
}

}  // namespace

ASSETGEN_SET(nursery_art) {
  assetgen::picture(art::bear::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
