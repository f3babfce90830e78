// The construction site: twelve machines and signs with their frame series (the big drill
// drills into the ground, the crane lifts a load of bricks, the digger digs, the painter
// rolls paint up the building's wall, the small drill hammers, the stop sign turns round with its
// lamp blinking, the dump truck tips its load, the worker rolls his wheelbarrow, the
// barrier boards rock and blink), and the burst pictures; the building site behind them
// is drawn in art/backgrounds/building_site.cpp.
//
// Frame k of a series of n is drawn at phase (k - 1) / n, so the series loops (the stop
// sign plays once and ends where it began). Every frame of a series has the size of its
// first, which the layout's sprite shows before the first tap.
#include "art/Figures.hpp"
#include "art/Kit.hpp"
#include "art/Series.hpp"
#include "core/Registry.hpp"
#include "engine/Math.hpp"
#include "games/assets/ConstructionScene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace art;

using engine::kPi;
constexpr double kTau = 2 * kPi;
constexpr double kLw = 4;

const Color kMachine = pal::yellow;
const Color kTrack = pal::greyDark;

// A wheel with spokes turned by `turn` (0..1 a full turn).
void wheel(cairo_t* cr, double cx, double cy, double r, double turn, double lw) {
  circle(cr, cx, cy, r);
  paint(cr, pal::greyDark, cy - r, cy + r, lw);
  circle(cr, cx, cy, r * 0.55);
  paintFlat(cr, pal::grey, lw * 0.7);
  for (int k = 0; k < 4; ++k) {
    const double a = kTau * (turn + k / 4.0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
  circle(cr, cx, cy, r * 0.14);
  paintFlat(cr, pal::yellow, lw * 0.5);
}

// Caterpillar tracks from x0 to x1 standing on y, turning by `turn`.
void tracks(cairo_t* cr, double x0, double x1, double y, double h, double turn) {
  roundedRect(cr, x0, y - h, x1 - x0, h, h / 2);
  paint(cr, kTrack, y - h, y, kLw);
  const int n = 4;
  for (int k = 0; k < n; ++k) {
    const double x = x0 + h / 2 + (x1 - x0 - h) * k / (n - 1);
    wheel(cr, x, y - h / 2, h * 0.36, turn, kLw * 0.7);
  }
  // the treads along the top move with the turn
  for (int k = 0; k < 8; ++k) {
    const double f = std::fmod(k / 8.0 + turn, 1.0);
    const double x = x0 + h * 0.4 + (x1 - x0 - h * 0.8) * f;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x, y - h + 6);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// A puff of dust (0 none … 1 full), grey-tan blobs.
void dust(cairo_t* cr, double cx, double cy, double size, double amount, std::uint32_t seed) {
  if (amount < 0.05) return;
  Rng rng(seed);
  for (int k = 0; k < 4; ++k) {
    const double x = cx + rng.range(-1, 1) * size * amount, y = cy - rng.range(0, 0.8) * size * amount;
    circle(cr, x, y, size * (0.25 + 0.25 * amount) * rng.range(0.7, 1.2));
    setColor(cr, withAlpha(lighter(pal::tan, 0.3), 0.85 * std::min(1.0, amount * 1.4)));
    cairo_fill(cr);
  }
}

void windowGlass(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 8);
  paintFlat(cr, lighter(pal::sky, 0.35), kLw * 0.8);
  shine(cr, x + w * 0.3, y + h * 0.3, w * 0.18, h * 0.14, 0.7);
}

// --- the machines: each fills its own w x h, standing on the bottom edge ---

// The big drill: a rig on tracks with a tall mast; the auger turns and drives down into
// the ground and back, throwing up dirt.
void bigDrill(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 10;
  const double depth = 0.5 - 0.5 * std::cos(kTau * p);  // 0 up, 1 deepest
  // the patch of dug earth it stands on, so it stands on the ground of the site, never on
  // what is behind it
  cairo_new_path(cr);
  cairo_move_to(cr, 6, ground + 4);
  cairo_curve_to(cr, 14, ground - 22, w * 0.3, ground - 26, w * 0.5, ground - 24);
  cairo_curve_to(cr, w * 0.75, ground - 26, w - 10, ground - 20, w - 6, ground + 4);
  cairo_close_path(cr);
  paint(cr, mix(pal::brown, pal::sand, 0.45), ground - 26, ground + 4, kLw * 0.8);
  for (int k = 0; k < 5; ++k) {
    ellipse(cr, 24 + k * 38, ground - 6 - (k % 2) * 6, 5, 3);
    setColor(cr, withAlpha(darker(pal::brown, 0.3), 0.6));
    cairo_fill(cr);
  }
  // the hole and its dirt pile
  ellipse(cr, w * 0.66, ground - 6, 46, 12);
  paintFlat(cr, darker(pal::brown, 0.2), kLw * 0.6);
  // the mast
  const double mx = w * 0.66;
  roundedRect(cr, mx - 16, 20, 32, ground - 80, 8);
  paint(cr, pal::orange, 20, ground - 60, kLw);
  for (int k = 0; k < 8; ++k) {
    const double y = 36 + k * (ground - 120) / 8.0;
    cairo_new_path(cr);
    cairo_move_to(cr, mx - 14, y);
    cairo_line_to(cr, mx + 14, y + 18);
    setColor(cr, darker(pal::orange, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // the drill head and the auger below it, clipped at the ground so it goes into it
  const double headY = 60 + depth * 70;
  roundedRect(cr, mx - 30, headY, 60, 44, 12);
  paint(cr, pal::red, headY, headY + 44, kLw);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, ground - 4);
  cairo_clip(cr);
  const double augerTop = headY + 44, augerBot = ground + 20 + depth * 40;
  roundedRect(cr, mx - 13, augerTop, 26, augerBot - augerTop, 10);
  paint(cr, pal::grey, augerTop, augerBot, kLw);
  for (double y = augerTop + std::fmod(p * 4, 1.0) * 24; y < augerBot; y += 24) {
    cairo_new_path(cr);
    cairo_move_to(cr, mx - 22, y);
    cairo_curve_to(cr, mx - 6, y - 8, mx + 6, y + 8, mx + 22, y + 12);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::greyDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  dust(cr, mx - 30, ground - 6, 30, depth, 5);
  dust(cr, mx + 34, ground - 6, 26, depth, 9);
  // the cab on its tracks, to the left of the mast
  roundedRect(cr, 20, ground - 150, 120, 100, 16);
  paint(cr, kMachine, ground - 150, ground - 50, kLw);
  windowGlass(cr, 40, ground - 136, 56, 44);
  roundedRect(cr, 130, ground - 90, mx - 140, 24, 8);
  paint(cr, kMachine, ground - 90, ground - 66, kLw);
  tracks(cr, 12, w - 12, ground, 44, p);
  // a little engine shake
  shine(cr, 50, ground - 140, 20, 6, 0.5);
}

// The crane: a tower with a long jib; the hook lowers and lifts a pallet of bricks.
void crane(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 6;
  const double tx = w * 0.3;  // the tower
  const double jibY = 70;
  // the tower: a lattice of yellow beams
  roundedRect(cr, tx - 20, jibY, 40, ground - jibY - 30, 6);
  paint(cr, kMachine, jibY, ground - 30, kLw);
  for (double y = jibY + 10; y < ground - 50; y += 40) {
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 18, y);
    cairo_line_to(cr, tx + 18, y + 38);
    cairo_move_to(cr, tx + 18, y);
    cairo_line_to(cr, tx - 18, y + 38);
    setColor(cr, darker(kMachine, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roundedRect(cr, tx - 48, ground - 34, 96, 34, 8);
  paint(cr, pal::greyDark, ground - 34, ground, kLw);
  // the jib and its counterweight
  roundedRect(cr, 8, jibY - 16, w - 16, 26, 10);
  paint(cr, kMachine, jibY - 16, jibY + 10, kLw);
  for (double x = 30; x < w - 30; x += 30) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, jibY - 14);
    cairo_line_to(cr, x + 15, jibY + 8);
    setColor(cr, darker(kMachine, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roundedRect(cr, 14, jibY + 6, 50, 40, 6);
  paint(cr, pal::grey, jibY + 6, jibY + 46, kLw);
  // the driver's cab under the jib
  roundedRect(cr, tx + 14, jibY + 8, 50, 46, 10);
  paint(cr, pal::orange, jibY + 8, jibY + 54, kLw);
  windowGlass(cr, tx + 24, jibY + 16, 30, 24);
  roundedRect(cr, tx - 10, 18, 20, jibY - 30, 6);
  paint(cr, kMachine, 18, jibY - 12, kLw);
  circle(cr, tx, 20, 8);
  paintFlat(cr, pal::red, kLw * 0.6);
  // the trolley, the cable and the hook with its load: down at phase 0.5, up at 0
  const double lift = 0.5 + 0.5 * std::cos(kTau * p);  // 1 up … 0 down
  const double trolleyX = w * 0.78;
  roundedRect(cr, trolleyX - 18, jibY + 8, 36, 16, 5);
  paint(cr, pal::greyDark, jibY + 8, jibY + 24, kLw * 0.8);
  const double hookY = jibY + 90 + (1 - lift) * (ground - jibY - 240);
  const double sway = 6 * std::sin(kTau * 2 * p);
  cairo_new_path(cr);
  cairo_move_to(cr, trolleyX - 6, jibY + 24);
  cairo_line_to(cr, trolleyX - 6 + sway, hookY);
  cairo_move_to(cr, trolleyX + 6, jibY + 24);
  cairo_line_to(cr, trolleyX + 6 + sway, hookY);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double hx = trolleyX + sway;
  roundedRect(cr, hx - 14, hookY - 4, 28, 18, 6);
  paint(cr, pal::red, hookY - 4, hookY + 14, kLw * 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, hx, hookY + 28, 11, -kPi * 0.5, kPi * 0.9);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the pallet of bricks on two ropes
  const double py = hookY + 80;
  cairo_new_path(cr);
  cairo_move_to(cr, hx, hookY + 36);
  cairo_line_to(cr, hx - 40, py);
  cairo_move_to(cr, hx, hookY + 36);
  cairo_line_to(cr, hx + 40, py);
  setColor(cr, pal::inkSoft);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 3 - row; ++k) {
      const double bx = hx - 42 + k * 28 + row * 14, by = py + 4 - row * 18;
      roundedRect(cr, bx, by - 18, 28, 18, 3);
      paint(cr, pal::coral, by - 18, by, kLw * 0.7);
    }
  roundedRect(cr, hx - 46, py + 4, 92, 8, 3);
  paint(cr, pal::brown, py + 4, py + 12, kLw * 0.7);
}

// The digger, facing left: its arm swings down, the bucket scoops, lifts and tips out the
// dirt onto the pile.
void digger(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 8;
  const double a = kTau * p;
  // the pile of dirt in front
  cairo_new_path(cr);
  cairo_move_to(cr, -10, ground);
  cairo_curve_to(cr, 0, ground - 56, 50, ground - 58, 64, ground);
  cairo_close_path(cr);
  paint(cr, pal::brown, ground - 50, ground, kLw);
  // the body on its tracks
  tracks(cr, w * 0.42, w - 12, ground, 40, -p);
  roundedRect(cr, w * 0.46, ground - 130, w * 0.5, 90, 14);
  paint(cr, kMachine, ground - 130, ground - 40, kLw);
  roundedRect(cr, w * 0.72, ground - 200, w * 0.22, 80, 12);
  paint(cr, kMachine, ground - 200, ground - 120, kLw);
  windowGlass(cr, w * 0.74, ground - 190, w * 0.17, 50);
  roundedRect(cr, w * 0.9, ground - 160, 16, 36, 5);
  paint(cr, pal::greyDark, ground - 160, ground - 124, kLw * 0.7);
  // the arm: the boom from the body, the stick hanging from it, the bucket at its end;
  // down at half way (digging), up over the pile at the start (tipping out)
  const double dig = 0.5 - 0.5 * std::cos(a);
  const double sx = w * 0.56, sy = ground - 110;
  const double boom = -2.0 - 0.6 * dig;      // radians, y down: up and to the left
  const double ex = sx + std::cos(boom) * 130, ey = sy + std::sin(boom) * 130;
  const double stick = 2.1 - 0.6 * dig;      // hanging down and to the left
  const double bx = ex + std::cos(stick) * 150, by = ey + std::sin(stick) * 150;
  limb(cr, sx, sy, ex, ey, 30, kMachine, kLw);
  limb(cr, ex, ey, bx, by, 22, kMachine, kLw);
  circle(cr, ex, ey, 10);
  paintFlat(cr, pal::greyDark, kLw * 0.6);
  // the bucket: open to the front while digging, tipped over the pile at the top
  const bool full = std::sin(a) < -0.1;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, 0.9 * (1 - dig) - 0.2);
  if (full) {
    circle(cr, -4, 4, 18);
    paintFlat(cr, pal::brown, kLw * 0.6);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 18, -10);
  cairo_curve_to(cr, 22, 22, 0, 40, -30, 30);
  cairo_line_to(cr, -26, 14);
  cairo_curve_to(cr, -6, 18, 4, 6, 2, -10);
  cairo_close_path(cr);
  paint(cr, pal::greyDark, -10, 40, kLw);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -30 + k * 0, 30 - k * 7);
    cairo_line_to(cr, -38, 32 - k * 7);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  circle(cr, bx, by, 8);
  paintFlat(cr, pal::greyDark, kLw * 0.6);
  // dirt dropping onto the pile as the bucket tips, flying where it bites
  if (p < 0.15 || p > 0.92) {
    const double f = std::fmod(p + 0.08, 1.0) / 0.23;
    for (int k = 0; k < 3; ++k) {
      circle(cr, bx - 16 + k * 12, by + 30 + f * 60 + k * 8, 7);
      paintFlat(cr, pal::brown, kLw * 0.5);
    }
  }
  dust(cr, bx + 10, ground - 4, 20, std::max(0.0, 1 - std::abs(dig - 1) * 5), 6);
  shine(cr, w * 0.55, ground - 120, 26, 8, 0.5);
}

// The painter stands on a scaffold plank and rolls a blue stripe up and down the building
// behind him (the wall is the site's own, behind the picture): the wet paint follows his
// roller, a finished stripe beside it. He laughs at the top of each stroke.
void painter(cairo_t* cr, double w, double h, double p) {
  const double plankY = h - 44, ground = plankY;
  // the scaffold: two poles, a rail behind him and the plank he stands on
  for (double x : {16.0, w * 0.44}) {
    roundedRect(cr, x - 5, 24, 10, h - 30, 5);
    paint(cr, pal::greyDark, 24, h - 6, kLw * 0.7);
  }
  roundedRect(cr, 10, plankY - 120, w * 0.46, 10, 5);
  paint(cr, pal::grey, plankY - 120, plankY - 110, kLw * 0.7);
  const double up = 0.5 - 0.5 * std::cos(kTau * p);  // 0 low … 1 high
  const double stripeX = w * 0.5, stripeW = 50;
  const double rollerY = ground - 40 - up * (ground - 90);
  const double rollerX = stripeX + stripeW / 2;
  // a stripe painted already, and the wet one following the roller, with its streaks
  auto stripe = [&](double x, double top, double bottom, double alpha) {
    roundedRect(cr, x, top, stripeW, bottom - top, 12);
    setColor(cr, withAlpha(pal::skyDeep, alpha));
    cairo_fill(cr);
    for (int k = 1; k <= 2; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + k * stripeW / 3, top + 8);
      cairo_line_to(cr, x + k * stripeW / 3, bottom - 8);
      setColor(cr, withAlpha(pal::white, 0.3));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  };
  stripe(stripeX + stripeW + 8, 30, ground - 14, 0.85);
  stripe(stripeX, std::min(rollerY, ground - 60) - 8, ground - 14, 0.95);
  // a drip running down from the wet paint
  ellipse(cr, stripeX + 10, ground - 12, 5, 8);
  setColor(cr, pal::skyDeep);
  cairo_fill(cr);
  // the roller on its pole
  const double handX = w * 0.36, handY = ground - 130 - up * 50;
  limb(cr, handX, handY + 20, rollerX - 10, rollerY, 8, pal::brown, kLw * 0.7);
  roundedRect(cr, rollerX - 32, rollerY - 12, 64, 24, 10);
  paint(cr, pal::blue, rollerY - 12, rollerY + 12, kLw);
  Worker look;
  look.shirt = pal::green;
  look.overalls = pal::navy;
  look.bob = 6 * up;
  look.blink = (p > 0.44 && p < 0.5) ? 0.0 : 1.0;
  look.face = up > 0.8 ? Expression::Laughing : Expression::Happy;
  worker(cr, w * 0.24, ground, h * 0.72, handX - 30, handY + 40, handX, handY + 10, look);
  // the plank, in front of his boots, and a paint pot on it
  roundedRect(cr, 4, plankY - 4, w - 8, 16, 6);
  paint(cr, pal::tan, plankY - 4, plankY + 12, kLw);
  for (double x : {40.0, 120.0, 200.0}) {
    circle(cr, x, plankY + 4, 2.5);
    setColor(cr, pal::inkSoft);
    cairo_fill(cr);
  }
  roundedRect(cr, 6, plankY - 38, 36, 34, 6);
  paint(cr, pal::grey, plankY - 38, plankY - 4, kLw);
  ellipse(cr, 24, plankY - 38, 18, 5);
  paintFlat(cr, pal::skyDeep, kLw * 0.6);
}

// The small drill: a worker beside his jackhammer, both hands on its handle; it hammers
// the ground once a loop (twice a tap), shaking him, chips and dust flying from the bit.
void smallDrill(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 6;
  const double hit = std::pow(0.5 + 0.5 * std::cos(kTau * p), 2);  // 1 at the hit
  const double jump = 12 * (1 - hit);
  const double shake = 3 * std::sin(kTau * p * 2 + 0.5);
  const double hx = w * 0.68 + shake;
  const double topY = ground - 150 - jump;
  Worker look;
  look.shirt = pal::orange;
  look.bob = jump * 0.6;
  look.face = hit > 0.6 ? Expression::EyesClosed : Expression::Happy;  // squinting at each hit
  worker(cr, w * 0.3, ground, h * 0.92, hx - 28, topY + 6, hx + 4, topY + 2, look);
  // the jackhammer in front of him: handle bar, red body, the bit on the ground
  limb(cr, hx - 30, topY, hx + 30, topY, 12, pal::greyDark, kLw * 0.7);
  roundedRect(cr, hx - 18, topY + 6, 36, 84, 10);
  paint(cr, pal::red, topY + 6, topY + 90, kLw);
  shine(cr, hx - 6, topY + 20, 6, 12, 0.5);
  roundedRect(cr, hx - 6, topY + 88, 12, ground - (topY + 88) - 2 + jump * 0.3, 4);
  paint(cr, pal::grey, topY + 88, ground, kLw * 0.8);
  // shaking marks beside it
  for (int s2 : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, hx + s2 * 30, topY + 30);
    cairo_line_to(cr, hx + s2 * 36, topY + 44);
    cairo_line_to(cr, hx + s2 * 30, topY + 58);
    setColor(cr, withAlpha(pal::inkSoft, hit));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // chips and dust where the bit meets the ground
  dust(cr, hx - 20, ground - 2, 22, hit, 3);
  dust(cr, hx + 22, ground - 2, 20, hit, 8);
  for (int k = 0; k < 3; ++k) {
    const double dx = (k - 1) * (16 + 26 * hit);
    ellipse(cr, hx + dx, ground - 8 - 30 * hit * (k == 1 ? 1.3 : 0.8), 5, 4);
    paintFlat(cr, pal::greyDark, 2);
  }
}

// The stop sign on its post: it turns once round (showing its edge half way) and wobbles,
// its lamp blinking; the last frame is back at rest.
void stopSign(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 6, cx = w / 2;
  roundedRect(cr, cx - 7, 90, 14, ground - 100, 5);
  paint(cr, pal::grey, 90, ground, kLw * 0.8);
  ellipse(cr, cx, ground - 4, 30, 8);
  paintFlat(cr, pal::greyDark, kLw * 0.6);
  const double turn = std::cos(kTau * p);  // 1 face on, 0 edge on, -1 its back
  const double r = w * 0.42, cy = 70 + 6 * std::sin(kTau * 2 * p);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(0.08, std::abs(turn)), 1);
  cairo_new_path(cr);
  for (int k = 0; k < 8; ++k) {
    const double a = kPi / 8 + k * kPi / 4;
    const double x = std::cos(a) * r, y = std::sin(a) * r;
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const bool front = turn > 0;
  paint(cr, front ? pal::red : pal::grey, -r, r, kLw * 2);
  if (front) {
    // a white raised hand
    roundedRect(cr, -r * 0.32, -r * 0.1, r * 0.64, r * 0.62, r * 0.22);
    setColor(cr, pal::white);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
      roundedRect(cr, -r * 0.32 + k * r * 0.165, -r * (0.55 - 0.05 * std::abs(k - 1.5)), r * 0.13, r * 0.55, r * 0.065);
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, -r * 0.36, r * 0.12);
    cairo_rotate(cr, -0.7);
    roundedRect(cr, -r * 0.07, -r * 0.3, r * 0.14, r * 0.36, r * 0.07);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // the lamp on top blinks three times
  const bool lit = std::fmod(p * 3, 1.0) < 0.5;
  if (lit) glow(cr, cx, 14, 16, pal::orange, 0.9);
  circle(cr, cx, 16, 9);
  paintFlat(cr, lit ? pal::yellow : darker(pal::orange, 0.25), kLw * 0.7);
}

// The dump truck, facing right: the engine runs, the bed tips up pouring sand and comes
// back down.
void dumpTruck(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 6;
  const double tip = std::pow(std::sin(kPi * p), 2);  // 0 down … 1 up at half way
  const double bounce = 2 * std::sin(kTau * 4 * p);
  const double body = ground - 46 + bounce;
  // the sand pouring out of the back, behind the truck
  if (tip > 0.3) {
    cairo_new_path(cr);
    cairo_move_to(cr, 22, body - 80 * tip);
    cairo_curve_to(cr, 8, body - 40, 14, ground - 20, 6, ground);
    cairo_line_to(cr, 40, ground);
    cairo_curve_to(cr, 34, ground - 30, 30, body - 40, 40, body - 70 * tip);
    cairo_close_path(cr);
    paintFlat(cr, pal::sand, kLw * 0.6);
  }
  // the sand pile it makes
  ellipse(cr, 22, ground - 2, 30 * (0.5 + 0.5 * tip), 14 * (0.4 + 0.6 * tip));
  paintFlat(cr, pal::sand, kLw * 0.6);
  // the chassis
  roundedRect(cr, 30, body - 20, w - 50, 26, 8);
  paint(cr, pal::greyDark, body - 20, body + 6, kLw);
  // the cab at the front (right)
  roundedRect(cr, w * 0.68, body - 110, w * 0.28, 96, 16);
  paint(cr, pal::orange, body - 110, body - 14, kLw);
  windowGlass(cr, w * 0.74, body - 98, w * 0.17, 44);
  roundedRect(cr, w * 0.64, body - 130, 10, 40, 4);
  paint(cr, pal::greyDark, body - 130, body - 90, kLw * 0.6);
  for (int k = 0; k < 2; ++k) {  // exhaust puffs drifting up
    const double f = std::fmod(p * 2 + k * 0.5, 1.0);
    circle(cr, w * 0.64 + 6 - 10 * f, body - 140 - 40 * f, 6 + 8 * f);
    setColor(cr, withAlpha(pal::grey, 0.7 * (1 - f)));
    cairo_fill(cr);
  }
  // the bed, hinged at its back end
  cairo_save(cr);
  cairo_translate(cr, 34, body - 20);
  cairo_rotate(cr, -0.4 * tip);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, -6, -84);
  cairo_line_to(cr, w * 0.6, -84);
  cairo_line_to(cr, w * 0.6 - 10, 0);
  cairo_close_path(cr);
  paint(cr, kMachine, -84, 0, kLw);
  ellipse(cr, w * 0.3, -84, w * 0.28, 16 * (1 - tip) + 3);
  paintFlat(cr, pal::sand, kLw * 0.6);
  for (int k = 1; k < 4; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, k * w * 0.15, -78);
    cairo_line_to(cr, k * w * 0.15, -6);
    setColor(cr, darker(kMachine, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // wheels
  wheel(cr, w * 0.22, ground - 26, 26, p * 2, kLw);
  wheel(cr, w * 0.46, ground - 26, 26, p * 2, kLw);
  wheel(cr, w * 0.82, ground - 26, 26, p * 2, kLw);
}

// A worker pushing a wheelbarrow of bricks to the right: his legs step, the wheel turns,
// the barrow bobs.
void cart(cairo_t* cr, double w, double h, double p) {
  // room at both sides for the roll
  cairo_translate(cr, 18, 0);
  w -= 36;
  const double ground = h - 6;
  const double a = kTau * p;
  const double bob = 4 * std::abs(std::sin(a * 2));
  const double nudge = 16 * std::sin(a);  // rolls forward and back
  // the barrow
  const double wx = w * 0.8 + nudge, wy = ground - 26;
  const double trayY = ground - 70 - bob;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.44 + nudge, trayY);
  cairo_line_to(cr, w * 0.94 + nudge, trayY - 6);
  cairo_line_to(cr, w * 0.84 + nudge, trayY + 44);
  cairo_line_to(cr, w * 0.52 + nudge, trayY + 44);
  cairo_close_path(cr);
  paint(cr, pal::green, trayY - 6, trayY + 44, kLw);
  for (int k = 0; k < 3; ++k) {
    roundedRect(cr, w * 0.5 + nudge + k * 34, trayY - 22, 32, 18, 3);
    paint(cr, pal::coral, trayY - 22, trayY - 4, kLw * 0.7);
  }
  roundedRect(cr, w * 0.56 + nudge, trayY - 38, 32, 18, 3);
  paint(cr, pal::coral, trayY - 38, trayY - 20, kLw * 0.7);
  limb(cr, w * 0.36 + nudge, trayY + 2, w * 0.6 + nudge, trayY + 30, 8, pal::brown, kLw * 0.7);  // handle
  limb(cr, w * 0.58 + nudge, trayY + 40, w * 0.56 + nudge, ground - 4, 6, pal::greyDark, kLw * 0.6);  // leg
  wheel(cr, wx, wy, 24, p * 2, kLw);
  // the worker behind, walking: his legs step in turn
  Worker look;
  look.shirt = pal::purple;
  look.bob = bob;
  look.stride = std::sin(a * 2);
  look.face = std::sin(a) > 0.7 ? Expression::Laughing : Expression::Happy;
  const double hx = w * 0.36 + nudge, hy = trayY + 2;
  worker(cr, w * 0.24 + nudge * 0.8, ground - 3 * std::abs(std::sin(a)), h * 0.86, hx, hy, hx + 6, hy + 4, look);
  // dust kicked up by the wheel
  dust(cr, wx - 28, ground - 2, 14, 0.5 + 0.5 * std::cos(a * 2), 4);
}

// A striped barrier board on two legs: it rocks, its two lamps blink in turn.
void board(cairo_t* cr, double w, double h, double p) {
  const double ground = h - 6;
  const double rock = 4 * std::sin(kTau * p);
  cairo_save(cr);
  cairo_translate(cr, w / 2, ground);
  cairo_rotate(cr, rock * kPi / 180);
  for (int s : {-1, 1}) {
    limb(cr, s * w * 0.3, -80, s * w * 0.4, -4, 10, pal::greyDark, kLw * 0.7);
    ellipse(cr, s * w * 0.4, -4, 16, 6);
    paintFlat(cr, pal::greyDark, kLw * 0.5);
  }
  const double bw = w * 0.92, bh = 44, by = -96;
  roundedRect(cr, -bw / 2, by, bw, bh, 10);
  paint(cr, pal::white, by, by + bh, kLw);
  cairo_save(cr);
  roundedRect(cr, -bw / 2, by, bw, bh, 10);
  cairo_clip(cr);
  for (double x = -bw / 2 - bh; x < bw / 2 + bh; x += 36) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, by + bh);
    cairo_line_to(cr, x + 18, by + bh);
    cairo_line_to(cr, x + 18 + bh, by);
    cairo_line_to(cr, x + bh, by);
    cairo_close_path(cr);
    setColor(cr, pal::orange);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  roundedRect(cr, -bw / 2, by, bw, bh, 10);
  outline(cr, kLw);
  for (int s : {-1, 1}) {
    const bool lit = (std::fmod(p * 2, 1.0) < 0.5) == (s < 0);
    const double lx = s * bw * 0.34, ly = by - 14;
    if (lit) glow(cr, lx, ly, 18, pal::orange, 0.9);
    circle(cr, lx, ly, 10);
    paintFlat(cr, lit ? pal::yellow : darker(pal::orange, 0.25), kLw * 0.7);
  }
  cairo_restore(cr);
}

// --- the burst pictures: 64 x 64 on a soft white glow ---

void burstBit(cairo_t* cr, int which) {
  glow(cr, 32, 32, 32, pal::white, 0.6);
  switch (which) {
    case 0:  // a drill bit
      cairo_save(cr);
      cairo_translate(cr, 32, 32);
      cairo_rotate(cr, 0.6);
      roundedRect(cr, -8, -26, 16, 44, 6);
      paint(cr, pal::grey, -26, 18, 3);
      for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, -9, -20 + k * 10);
        cairo_line_to(cr, 9, -14 + k * 10);
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, -7, 18);
      cairo_line_to(cr, 0, 28);
      cairo_line_to(cr, 7, 18);
      cairo_close_path(cr);
      paintFlat(cr, pal::greyDark, 3);
      cairo_restore(cr);
      break;
    case 1:  // a little barrier board
      cairo_save(cr);
      cairo_translate(cr, 14.5, 2);  // the whole board, small enough for the square
      cairo_scale(cr, 0.55, 0.55);
      board(cr, 64, 110, 0.0);
      cairo_restore(cr);
      break;
    case 2:  // a crane hook
      cairo_new_path(cr);
      cairo_move_to(cr, 32, 4);
      cairo_line_to(cr, 32, 18);
      setColor(cr, pal::ink);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      roundedRect(cr, 22, 16, 20, 12, 4);
      paint(cr, pal::red, 16, 28, 3);
      cairo_new_path(cr);
      cairo_arc(cr, 30, 42, 11, -kPi * 0.5, kPi * 0.95);
      setColor(cr, pal::ink);
      cairo_set_line_width(cr, 9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
      setColor(cr, pal::greyDark);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
    case 3:  // a digger's bucket full of dirt
      circle(cr, 30, 26, 14);
      paintFlat(cr, pal::brown, 3);
      cairo_new_path(cr);
      cairo_move_to(cr, 10, 24);
      cairo_curve_to(cr, 8, 50, 30, 58, 54, 48);
      cairo_line_to(cr, 54, 26);
      cairo_close_path(cr);
      paint(cr, pal::greyDark, 24, 56, 3);
      break;
    case 4:  // a paint roller
      roundedRect(cr, 10, 10, 44, 18, 8);
      paint(cr, pal::blue, 10, 28, 3);
      limb(cr, 32, 28, 32, 40, 4, pal::greyDark, 2);
      limb(cr, 32, 40, 30, 58, 8, pal::brown, 2);
      break;
    case 5:  // a stop sign
      cairo_save(cr);
      cairo_translate(cr, 32, 32);
      cairo_new_path(cr);
      for (int k = 0; k < 8; ++k) {
        const double a = kPi / 8 + k * kPi / 4;
        if (k == 0) cairo_move_to(cr, std::cos(a) * 26, std::sin(a) * 26);
        else cairo_line_to(cr, std::cos(a) * 26, std::sin(a) * 26);
      }
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      paint(cr, pal::red, -26, 26, 4);
      roundedRect(cr, -9, -4, 18, 16, 6);
      setColor(cr, pal::white);
      cairo_fill(cr);
      for (int k = 0; k < 4; ++k) {
        roundedRect(cr, -9 + k * 4.7, -14, 3.6, 14, 1.8);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      break;
    case 6: truck(cr, 32, 34, 54, pal::orange, pal::yellow, 3); break;
    case 7:  // a wheelbarrow
      cairo_new_path(cr);
      cairo_move_to(cr, 8, 22);
      cairo_line_to(cr, 56, 20);
      cairo_line_to(cr, 46, 40);
      cairo_line_to(cr, 18, 40);
      cairo_close_path(cr);
      paint(cr, pal::green, 20, 40, 3);
      wheel(cr, 46, 48, 9, 0, 2.5);
      limb(cr, 4, 28, 16, 34, 4, pal::brown, 2);
      break;
    default:  // a hard hat
      cairo_new_path(cr);
      cairo_arc(cr, 32, 38, 22, kPi, 2 * kPi);
      cairo_close_path(cr);
      paint(cr, pal::yellow, 16, 38, 3);
      roundedRect(cr, 4, 36, 56, 8, 4);
      paint(cr, pal::yellow, 36, 44, 3);
      shine(cr, 24, 26, 7, 4, 0.6);
      break;
  }
}


namespace machines = assets::construction;
Series series(const assets::Series& s, int w, int h, void (*draw)(cairo_t*, double, double, double)) {
  return {s.base, s.count, w, h, draw};
}
const Series kSeries[] = {
    series(machines::kBigDrill.frames, 200, 300, bigDrill),     series(machines::kCrane.frames, 300, 560, crane),
    series(machines::kDigging.frames, 340, 270, digger),        series(machines::kPainting.frames, 250, 300, painter),
    series(machines::kSmallDrill.frames, 200, 250, smallDrill), series(machines::kStop.frames, 110, 220, stopSign),
    series(machines::kTruck.frames, 330, 250, dumpTruck),       series(machines::kCart.frames, 290, 220, cart),
    series(machines::kBoard.frames, 160, 130, board),
};

}  // namespace

ASSETGEN_SET(construction_art) {
  using namespace assetgen;
  // a little room at every edge, so nothing of the machines is cut off
  for (const Series& s : kSeries) addSeries(s, 10);
  for (int i = 0; i < 9; ++i)
    picture(machines::kBurstBits[std::size_t(i)], 64, 64,
            [i](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 10, [&] { burstBit(cr, i); }); });
}
