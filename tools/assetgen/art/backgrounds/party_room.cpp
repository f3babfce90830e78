// The open-the-box background: a party room around the gift box. At the back the striped
// wall with bunting in two swags and balloons at the top corners; at the sides of the box,
// quiet things of the room in soft colours, below the box in weight: a window onto a pale
// garden between its curtains at the left and, at the right, a framed picture above a potted
// plant. In the middle the floorboards running back to the wall and the round rug the box
// stands on; in front, a paper party hat and a curl of streamer on the floor at the corners.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "engine/Math.hpp"
#include "games/assets/OpenBoxScene.hpp"

#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;
using engine::kPi;

void window(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 14);
  paint(cr, pal::white, y, y + h, 4);
  cairo_save(cr);
  roundedRect(cr, x + 12, y + 12, w - 24, h - 24, 8);
  cairo_clip(cr);
  vgradientRect(cr, x, y, w, h, lighter(pal::skyDeep, 0.45), sc::kHaze);
  sc::hills(cr, 768, y + h * 0.62, 10, 140, 0.3, y + h, pal::green, 0.8);
  sc::treeLine(cr, x, x + w, y + h * 0.7, 34, 0.6, 13);
  sc::hills(cr, 768, y + h * 0.82, 6, 200, 0.9, y + h, pal::lime, 0.3);
  cairo_restore(cr);
  cairo_rectangle(cr, x + w / 2 - 3, y + 12, 6, h - 24);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // the curtains, gathered at its sides
  for (int s : {-1, 1}) {
    const double x0 = s < 0 ? x - 14 : x + w + 14, x1 = s < 0 ? x + 22 : x + w - 22;
    cairo_move_to(cr, x0, y - 12);
    cairo_line_to(cr, x1, y - 12);
    cairo_curve_to(cr, x1 + s * 4, y + h * 0.4, x1 - s * 18, y + h * 0.7, x1 - s * 2, y + h + 20);
    cairo_line_to(cr, x0, y + h + 20);
    cairo_close_path(cr);
    paint(cr, lighter(pal::coral, 0.35), y - 12, y + h + 20, 3.5);
  }
}

void pottedPlant(cairo_t* cr, double cx, double ground) {
  for (int k = 0; k < 5; ++k) {
    const double a = (-60 + k * 30) * kPi / 180;
    sc::foregroundLeaf(cr, cx, ground - 60, 80, a * 180 / kPi, k % 2 ? pal::green : pal::leaf);
  }
  cairo_move_to(cr, cx - 40, ground - 70);
  cairo_line_to(cr, cx + 40, ground - 70);
  cairo_line_to(cr, cx + 30, ground);
  cairo_line_to(cr, cx - 30, ground);
  cairo_close_path(cr);
  paint(cr, lighter(pal::coral, 0.2), ground - 70, ground, 3.5);
}

void partyHat(cairo_t* cr, double x, double y, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -s * 0.4, 0);
  cairo_line_to(cr, 0, -s);
  cairo_line_to(cr, s * 0.4, 0);
  cairo_close_path(cr);
  paint(cr, lighter(pal::blue, 0.3), -s, 0, 3.5);
  for (double f : {0.3, 0.6}) {
    cairo_move_to(cr, -s * 0.4 * (1 - f), -s * f);
    cairo_line_to(cr, s * 0.4 * (1 - f), -s * f);
    setColor(cr, pal::yellow);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  circle(cr, 0, -s, s * 0.12);
  paint(cr, pal::pink, -s * 1.12, -s * 0.88, 3);
  cairo_restore(cr);
}

void partyRoom(cairo_t* cr, int w, int h) {
  const double floorY = h * 0.68;
  // back layer: the striped wall, the bunting and the balloons
  vgradientRect(cr, 0, 0, w, floorY, lighter(pal::sky, 0.45), lighter(pal::lemon, 0.55));
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, i * w / 7.0 - 30, 0, 60, floorY);
    setColor(cr, withAlpha(pal::white, 0.25));
    cairo_fill(cr);
  }
  const Color flags[] = {pal::red, pal::yellow, pal::green, pal::blue, pal::purple, pal::orange};
  for (int swag = 0; swag < 2; ++swag) {
    const double x0 = swag * w / 2.0, x1 = x0 + w / 2.0, y0 = 60;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + 70, x0 + (x1 - x0) * 0.7, y0 + 70, x1, y0);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int k = 1; k < 6; ++k) {
      const double f = k / 6.0, x = x0 + (x1 - x0) * f, y = y0 + 4 * 52.5 * f * (1 - f);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 22, y);
      cairo_line_to(cr, x + 22, y);
      cairo_line_to(cr, x, y + 46);
      cairo_close_path(cr);
      paint(cr, flags[(k + swag * 3) % 6], y, y + 46, 4);
    }
  }
  balloon(cr, 80, 250, 46, pal::pink, 5);
  balloon(cr, 150, 300, 40, pal::lime, 5);
  balloon(cr, 690, 240, 46, pal::sky, 5);
  balloon(cr, 620, 300, 38, pal::orange, 5);
  // the quiet things at the box's sides: a window at the left, a picture and a plant at the right
  window(cr, 22, 440, 124, 190);
  roundedRect(cr, 626, 450, 112, 92, 8);
  paint(cr, lighter(pal::brown, 0.3), 450, 542, 3.5);
  cairo_save(cr);
  roundedRect(cr, 638, 462, 88, 68, 4);
  cairo_clip(cr);
  vgradientRect(cr, 638, 462, 88, 68, sc::far(pal::sky, 0.3), sc::kHaze);
  sun(cr, 700, 486, 12, 0, false);
  sc::hills(cr, 768, 516, 8, 60, 0.2, 540, pal::green, 0.4);
  cairo_restore(cr);
  // middle layer: the floor running back to the wall, the skirting board, the rug
  cairo_rectangle(cr, 0, floorY, w, h - floorY);
  shadeFill(cr, lighter(pal::tan, 0.2), floorY, h);
  cairo_new_path(cr);
  for (int k = -7; k <= 7; ++k) {
    cairo_move_to(cr, w / 2.0 + k * 70, floorY);
    cairo_line_to(cr, w / 2.0 + k * 150, h);
  }
  setColor(cr, withAlpha(pal::brown, 0.22));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, floorY - 8, w, 12);
  paint(cr, pal::white, floorY - 8, floorY + 4, 4);
  sc::groundShadow(cr, 690, floorY + 86, 64, 12);
  pottedPlant(cr, 690, floorY + 84);
  sc::groundShadow(cr, w / 2.0, h * 0.735 + 8, w * 0.44, 64, 0.14);
  ellipse(cr, w / 2.0, h * 0.735, w * 0.42, 60);
  paint(cr, lighter(pal::purple, 0.45), h * 0.735 - 60, h * 0.735 + 60, 6);
  ellipse(cr, w / 2.0, h * 0.735, w * 0.34, 44);
  setColor(cr, withAlpha(pal::white, 0.4));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // front layer: a party hat and a curl of streamer on the floor at the corners
  partyHat(cr, 92, 1220, 86, -0.5);
  cairo_move_to(cr, 560, 1250);
  cairo_curve_to(cr, 600, 1180, 660, 1260, 700, 1190);
  cairo_curve_to(cr, 720, 1160, 760, 1180, 770, 1200);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, lighter(pal::green, 0.2));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

}  // namespace

ASSETGEN_SET(party_room_art) {
  assetgen::picture(assets::openbox::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { partyRoom(cr, w, h); });
}
