// The vehicles background: a town by the sea. Far back, pale hills and the town's roofs and
// blocks of flats under the sky where the plane and the helicopter fly; nearer, a row of
// houses and street trees behind the railway bank; then the pavement, the four-lane street
// with its kerbs and lane lines, the promenade's railing on the sand, and the sea in front,
// with a harbour wall, a bollard and a buoy at the near corners. The heights are fixed by
// the layout (sets/transport_layout.cpp): the rails at 545 from the top, the street's lanes
// on 670, 770, 870 and 970, the water from 1010.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/TransportationGame.hpp"

namespace {

using namespace art;
namespace sc = art::scenery;

void streetTree(cairo_t* cr, double x, double ground, double h, double depth) {
  roundedRect(cr, x - 4, ground - h * 0.5, 8, h * 0.5, 3);
  sc::paintFar(cr, pal::brown, ground - h * 0.5, ground, 3, depth);
  circle(cr, x, ground - h * 0.68, h * 0.32);
  sc::paintFar(cr, pal::green, ground - h, ground - h * 0.36, 3.5, depth);
}

void background(cairo_t* cr, int w, int h) {
  // back layer: the sky, pale hills and the town's skyline
  vgradientRect(cr, 0, 0, w, 500, lighter(pal::skyDeep, 0.3), sc::kHaze);
  sun(cr, 90, 90, 44, 0.0, true);
  cloud(cr, 300, 120, 140, 54);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, 590, 290, 110, 42);
  setColor(cr, withAlpha(pal::white, 0.9));
  cairo_fill(cr);
  sc::hills(cr, w, 420, 26, 420, 0.2, 560, pal::green, 0.95);
  sc::skyline(cr, -20, w + 20, 470, 120, 0.75, 21);
  // nearer houses and trees behind the railway bank
  sc::skyline(cr, -30, w + 30, 505, 66, 0.3, 5);
  for (double x : {60.0, 250.0, 470.0, 700.0}) streetTree(cr, x, 508, 70, 0.2);
  // the railway bank
  roundedRect(cr, -10, 500, w + 20, 60, 0);
  paint(cr, pal::lime, 500, 560, 3);
  for (int k = 0; k < 20; ++k) {
    roundedRect(cr, 8 + k * 40.0, 538, 24, 12, 3);
    paint(cr, pal::brown, 538, 550, 2);
  }
  for (double y : {538.0, 547.0}) {
    roundedRect(cr, -4, y - 2.5, w + 8, 5, 2.5);
    paint(cr, pal::greyDark, y - 3, y + 3, 1.5);
  }
  // the pavement between the railway and the street, with flower planters
  roundedRect(cr, -10, 556, w + 20, 50, 0);
  shadeFill(cr, lighter(pal::grey, 0.35), 556, 606);
  cairo_new_path(cr);
  for (double x = 20; x < w; x += 64) {
    cairo_move_to(cr, x, 558);
    cairo_line_to(cr, x - 8, 604);
    setColor(cr, withAlpha(pal::greyDark, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (double x : {150.0, 390.0, 630.0}) {
    roundedRect(cr, x - 34, 576, 68, 24, 6);
    paint(cr, pal::brown, 576, 600, 3);
    for (int k = 0; k < 4; ++k)
      flower(cr, x - 24 + k * 16, 572, 6, k % 2 ? pal::pink : pal::yellow, pal::orange);
  }
  // the street: kerbs, asphalt, dashed lines between the lanes
  roundedRect(cr, -10, 600, w + 20, 14, 0);
  paint(cr, pal::grey, 600, 614, 3);
  vgradientRect(cr, 0, 612, w, 378, mix(pal::greyDark, pal::grey, 0.3), pal::greyDark);
  for (double y : {720.0, 820.0, 920.0})
    for (int k = 0; k < 10; ++k) {
      roundedRect(cr, 10 + k * 80.0, y - 4, 44, 8, 4);
      setColor(cr, withAlpha(pal::white, 0.9));
      cairo_fill(cr);
    }
  roundedRect(cr, -10, 984, w + 20, 14, 0);
  paint(cr, pal::grey, 984, 998, 3);
  // the promenade: sand and a low railing along it
  roundedRect(cr, -10, 996, w + 20, 30, 0);
  shadeFill(cr, pal::sand, 996, 1026);
  cairo_new_path(cr);
  // the sea
  waveBand(cr, 0, w, 1016, 6, 96, 0.0, h);
  shadeFill(cr, pal::water, 1010, h);
  cairo_new_path(cr);
  waveBand(cr, 0, w, 1150, 6, 128, 0.5, h);
  shadeFill(cr, pal::waterDeep, 1144, h);
  cairo_new_path(cr);
  waveCrests(cr, 0, w, 1030, 9, 0.0);
  waveCrests(cr, 0, w, 1170, 9, 0.5);
  // front layer: a harbour wall with a bollard at the bottom left, a buoy at the right
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 1190);
  cairo_line_to(cr, 70, 1190);
  cairo_curve_to(cr, 84, 1230, 90, 1260, 96, h + 10);
  cairo_line_to(cr, -10, h + 10);
  cairo_close_path(cr);
  paint(cr, pal::grey, 1190, h, 4);
  for (double y : {1215.0, 1245.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 80 + (y - 1215) * 0.3, y);
    setColor(cr, withAlpha(pal::greyDark, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  roundedRect(cr, 26, 1160, 30, 34, 8);
  paint(cr, pal::navy, 1160, 1194, 3.5);
  ellipse(cr, 41, 1160, 21, 7);
  paint(cr, pal::navy, 1153, 1167, 3.5);
  ellipse(cr, 712, 1248, 26, 10);
  paint(cr, pal::red, 1238, 1258, 3.5);
  cairo_move_to(cr, 694, 1246);
  cairo_line_to(cr, 700, 1208);
  cairo_line_to(cr, 724, 1208);
  cairo_line_to(cr, 730, 1246);
  cairo_close_path(cr);
  paint(cr, pal::red, 1208, 1246, 3.5);
  roundedRect(cr, 698, 1222, 28, 9, 3);
  paintFlat(cr, pal::white, 2);
  circle(cr, 712, 1200, 7);
  paint(cr, pal::yellow, 1193, 1207, 3);
}

}  // namespace

ASSETGEN_SET(city_street_art) {
  assetgen::picture(assets::transport::kBackground, 768, 1280,
                    [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
