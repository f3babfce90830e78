// The menu pages' own pictures: the two landscapes, the water strip laid over their
// bottom, the arrow to the other page, the settings button and the smiling sun.
//
// Both landscapes share their bands (measured from the top, cairo's y down): sky down to
// about 470, hills or dunes and the meadow or beach in the middle where the icons stand,
// the bank at 950-1100 where the turtle walks (y 180-330 from the bottom of the screen),
// and the start of the water below it, covered by the water strip.
#include "Art.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using engine::kPi;
constexpr int kW = 768, kH = 1280;
constexpr double kBankTop = 950, kBankBottom = 1100;

// Buttons on the menu pages rest at scale 0.8 (the pages scale them to 0.7 while pressed
// and back to 0.8), so their pictures are drawn 1.25 times the size they are seen at.
constexpr double kRest = 0.8;
int drawnSize(double shown) { return int(std::lround(shown / kRest)); }

void skyGradient(cairo_t* cr, double bottom, Color top, Color horizon) {
  vgradientRect(cr, 0, 0, kW, bottom, top, horizon);
}

void puffyCloud(cairo_t* cr, double cx, double cy, double w) {
  cloud(cr, cx, cy, w, w * 0.45);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  setColor(cr, withAlpha(pal::skyDeep, 0.55));
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  shine(cr, cx - w * 0.12, cy - w * 0.05, w * 0.18, w * 0.06, 0.6);
}

// A band of land under a gentle wavy top edge, shaded and outlined softly.
void land(cairo_t* cr, double baseY, double amp, double wavelength, double phase, Color c,
          double lw) {
  hillBand(cr, kW, baseY, amp, wavelength, phase, kH + 10);
  paint(cr, c, baseY - amp, baseY + 260, lw);
}

// A wavy-topped band between top and bottom that repeats every `period` pixels.
void bankBand(cairo_t* cr, double top, double bottom, double amp, double period, Color c,
              double lw) {
  waveBand(cr, -8, kW + 8, top, amp, period, 0.1, bottom);
  paint(cr, c, top - amp, bottom, lw);
}

// A bush of three round puffs with one outline round the whole of it: the puffs are
// stroked wide first, then filled over, so only the outer edge keeps its line.
void roundBush(cairo_t* cr, double cx, double groundY, double w, Color c) {
  const double lw = std::max(4.0, w * 0.035);
  const double puffs[3][3] = {{-0.28, -0.26, 0.24}, {0.0, -0.40, 0.32}, {0.28, -0.25, 0.24}};
  auto shape = [&] {
    cairo_new_path(cr);
    for (const auto& p : puffs) circle(cr, cx + p[0] * w, groundY + p[1] * w, p[2] * w);
    roundedRect(cr, cx - w * 0.5, groundY - w * 0.3, w, w * 0.3, w * 0.12);
  };
  shape();
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  shape();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shadeFill(cr, c, groundY - w * 0.72, groundY);
  cairo_new_path(cr);
  shine(cr, cx - w * 0.1, groundY - w * 0.55, w * 0.14, w * 0.07, 0.35);
}

void water(cairo_t* cr, double top) {
  vgradientRect(cr, 0, top, kW, kH - top, pal::water, pal::waterDeep);
}

void pebble(cairo_t* cr, double cx, double cy, double r, Color c) {
  ellipse(cr, cx, cy, r, r * 0.62);
  paint(cr, c, cy - r, cy + r, 3);
}

void seagull(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s, cy);
  cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.55, cx - s * 0.2, cy - s * 0.5, cx, cy);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.5, cx + s * 0.6, cy - s * 0.55, cx + s, cy);
  setColor(cr, pal::inkSoft);
  cairo_set_line_width(cr, std::max(3.0, s * 0.16));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void starfish(cairo_t* cr, double cx, double cy, double r, double rot, Color c) {
  star(cr, cx, cy, r, r * 0.45, 5, rot, 0.8);
  paint(cr, c, cy - r, cy + r, 3.5);
  for (int i = 0; i < 5; ++i) {
    double a = (rot - 90 + i * 72) * kPi / 180;
    circle(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a), r * 0.08);
    setColor(cr, lighter(c, 0.6));
    cairo_fill(cr);
  }
}

void shell(cairo_t* cr, double cx, double cy, double s, Color c) {
  // a scallop: a fan with ribs on a small hinge
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.1, cx - s * 0.6, cy - s * 0.55, cx, cy - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.55, cx + s * 0.7, cy + s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
  paint(cr, c, cy - s * 0.55, cy + s * 0.45, 3);
  for (int i = -2; i <= 2; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.4);
    cairo_line_to(cr, cx + i * s * 0.2, cy - s * 0.42 + std::abs(i) * s * 0.08);
    setColor(cr, darker(c, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void reeds(cairo_t* cr, double x, double baseY, double h) {
  for (int i = 0; i < 4; ++i) {
    double dx = (i - 1.5) * h * 0.09, top = baseY - h * (0.7 + 0.1 * (i % 2));
    cairo_new_path(cr);
    cairo_move_to(cr, x + dx, baseY);
    cairo_curve_to(cr, x + dx, baseY - h * 0.3, x + dx * 1.6, top + h * 0.2, x + dx * 1.8, top);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::leaf);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (i % 2 == 0) {
      roundedRect(cr, x + dx * 1.8 - 6, top - 4, 12, h * 0.22, 6);
      paint(cr, pal::brown, top, top + h * 0.22, 3);
    }
  }
}

// A red farm barn, wider than it is tall: a rounded roof with a hay loft, white trim and
// big crossed doors, and a round silo beside it. Nothing like a button's little house.
void barn(cairo_t* cr, double cx, double groundY, double w) {
  const double lw = std::max(3.5, w * 0.035);
  const double h = w * 0.5, bodyTop = groundY - h, x0 = cx - w * 0.38, x1 = cx + w * 0.38;
  // the silo at the right, behind the barn
  const double sx = cx + w * 0.42, sw = w * 0.16, stop = groundY - h * 1.25;
  roundedRect(cr, sx - sw / 2, stop, sw, groundY - stop, sw * 0.12);
  paint(cr, pal::grey, stop, groundY, lw);
  ellipse(cr, sx, stop + 1, sw * 0.55, sw * 0.4);
  paint(cr, pal::blue, stop - sw * 0.4, stop + sw * 0.4, lw);
  for (double y : {0.35, 0.65}) {
    cairo_new_path(cr);
    cairo_move_to(cr, sx - sw / 2 + lw / 2, stop + (groundY - stop) * y);
    cairo_line_to(cr, sx + sw / 2 - lw / 2, stop + (groundY - stop) * y);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
  }
  // the barn's walls and its rounded roof, one shape
  cairo_new_path(cr);
  cairo_move_to(cr, x0, groundY);
  cairo_line_to(cr, x0, bodyTop + h * 0.25);
  cairo_curve_to(cr, x0, bodyTop - h * 0.25, cx - w * 0.2, bodyTop - h * 0.45, cx, bodyTop - h * 0.48);
  cairo_curve_to(cr, cx + w * 0.2, bodyTop - h * 0.45, x1, bodyTop - h * 0.25, x1, bodyTop + h * 0.25);
  cairo_line_to(cr, x1, groundY);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::red, bodyTop - h * 0.5, groundY, lw);
  // the roof's white trim
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + lw, bodyTop + h * 0.22);
  cairo_curve_to(cr, x0 + lw, bodyTop - h * 0.18, cx - w * 0.2, bodyTop - h * 0.36, cx, bodyTop - h * 0.38);
  cairo_curve_to(cr, cx + w * 0.2, bodyTop - h * 0.36, x1 - lw, bodyTop - h * 0.18, x1 - lw, bodyTop + h * 0.22);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, lw * 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the hay loft
  roundedRect(cr, cx - w * 0.08, bodyTop - h * 0.12, w * 0.16, h * 0.26, w * 0.03);
  paint(cr, pal::yellow, bodyTop - h * 0.12, bodyTop + h * 0.14, lw * 0.8);
  // the big doors with their white cross
  const double dw = w * 0.3, dh = h * 0.62, dx = cx - dw / 2, dy = groundY - dh;
  roundedRect(cr, dx, dy, dw, dh, w * 0.02);
  paint(cr, darker(pal::red, 0.2), dy, groundY, lw * 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, dx + lw, dy + lw);
  cairo_line_to(cr, dx + dw - lw, groundY - lw);
  cairo_move_to(cr, dx + dw - lw, dy + lw);
  cairo_line_to(cr, dx + lw, groundY - lw);
  cairo_move_to(cr, cx, dy + lw * 0.5);
  cairo_line_to(cr, cx, groundY - lw * 0.5);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, lw * 0.9);
  cairo_stroke(cr);
  roundedRect(cr, dx, dy, dw, dh, w * 0.02);
  outline(cr, lw * 0.8);
  // two small windows
  for (int k : {-1, 1}) {
    roundedRect(cr, cx + k * w * 0.26 - w * 0.05, bodyTop + h * 0.2, w * 0.1, w * 0.1, w * 0.02);
    paint(cr, pal::lemon, bodyTop + h * 0.2, bodyTop + h * 0.2 + w * 0.1, lw * 0.7);
  }
}

// The page's game icons are seen 180 px square, centred on x = 144, 384, 624 and on
// y = 320, 540, 760 from the top. A landscape detail either stands wholly clear of them or is
// not drawn there, so that no half-hidden piece shows in the gaps and reads as part of an icon.
bool touchesIcons(double left, double top, double right, double bottom) {
  constexpr double kHalf = 90, kMargin = 8;
  for (double ix : {144.0, 384.0, 624.0})
    for (double iy : {320.0, 540.0, 760.0})
      if (right > ix - kHalf - kMargin && left < ix + kHalf + kMargin &&
          bottom > iy - kHalf - kMargin && top < iy + kHalf + kMargin)
        return true;
  return false;
}

// ---------------------------------------------------------------- page one: a meadow

void meadowLandscape(cairo_t* cr) {
  skyGradient(cr, 620, lighter(pal::skyDeep, 0.1), lighter(pal::sky, 0.55));
  puffyCloud(cr, 150, 140, 190);
  puffyCloud(cr, 430, 235, 150);
  puffyCloud(cr, 520, 90, 130);
  // far blue-green hills behind the icons, nearer hills with a round tree at each edge of
  // the screen, clear of the icons
  land(cr, 470, 38, 560, 0.15, mix(pal::green, pal::sky, 0.45), 4);
  land(cr, 560, 45, 720, 0.6, pal::lime, 5);
  for (double x : {-8.0, 780.0}) tree(cr, x, 600, 140, pal::green);
  // the meadow the icons stand on, its flowers in the open between and below them (not
  // behind the barn or the arrow to page two either)
  land(cr, 660, 20, 900, 0.3, mix(pal::green, pal::lime, 0.4), 5);
  constexpr double kBarnX = 222, kBarnGround = 942, kBarn = 118;
  auto overlaps = [](double l, double t, double r, double b, double L, double T, double R,
                     double B) { return r > L && l < R && b > T && t < B; };
  Rng rng(41);
  const Color petals[] = {pal::pink, pal::yellow, pal::white, pal::lilac, pal::coral};
  for (int tries = 0, placed = 0; tries < 400 && placed < 16; ++tries) {
    double x = rng.range(15, 755), y = rng.range(700, 915), r = rng.range(9, 14);
    double l = x - r * 1.2, t = y - r * 1.2, rt = x + r * 1.2, b = y + r * 2.7;
    if (touchesIcons(l, t, rt, b) ||
        overlaps(l, t, rt, b, kBarnX - kBarn * 0.45, kBarnGround - kBarn * 0.8,
                 kBarnX + kBarn * 0.55, kBarnGround) ||
        overlaps(l, t, rt, b, 610, 850, kW, 975))
      continue;
    flower(cr, x, y, r, petals[placed++ % 5], pal::yellow);
  }
  // the farm's barn in the near meadow, under the icons and between two bushes
  roundBush(cr, 60, 948, 130, pal::green);
  roundBush(cr, 395, 950, 150, mix(pal::green, pal::leaf, 0.4));
  roundBush(cr, 735, 948, 120, pal::green);
  decoration(cr, "barn", [&] { barn(cr, kBarnX, kBarnGround, kBarn); });
  // the grassy bank with its sandy path, where the turtle walks
  bankBand(cr, kBankTop, kBankBottom + 20, 7, 192, lighter(pal::lime, 0.15), 5);
  grassTufts(cr, 0, kW, kBankTop + 12, 24, pal::green, 7);
  roundedRect(cr, -20, 1005, kW + 40, 55, 27);
  paint(cr, pal::sand, 1005, 1060, 4);
  for (auto [x, y, r] : {std::tuple{120.0, 1030.0, 9.0}, {330.0, 1040.0, 7.0}, {520.0, 1025.0, 8.0},
                         {690.0, 1042.0, 6.0}}) {
    pebble(cr, x, y, r, pal::grey);
  }
  grassTufts(cr, 0, kW, kBankBottom - 6, 20, pal::leaf, 13);
  flower(cr, 250, 985, 9, pal::red, pal::yellow);
  flower(cr, 600, 982, 9, pal::purple, pal::yellow);
  // the water's edge
  water(cr, kBankBottom);
  bankBand(cr, kBankBottom - 8, kBankBottom + 14, 4, 128, pal::tan, 3);
  reeds(cr, 30, kBankBottom + 10, 90);
  reeds(cr, 735, kBankBottom + 10, 80);
}

// ---------------------------------------------------------------- page two: a seaside

void seasideLandscape(cairo_t* cr) {
  // The sea's horizon lies above the icons, so that the sailing boat and the lighthouse
  // stand in the open between the settings button, the sun and the first row of icons.
  constexpr double kHorizon = 218;
  skyGradient(cr, kHorizon + 10, lighter(pal::skyDeep, 0.2), mix(lighter(pal::sky, 0.5), pal::sand, 0.35));
  puffyCloud(cr, 390, 78, 150);
  puffyCloud(cr, 560, 176, 96);
  seagull(cr, 290, 120, 22);
  seagull(cr, 335, 150, 15);
  // the sea out to the horizon
  vgradientRect(cr, 0, kHorizon, kW, 690 - kHorizon, mix(pal::waterDeep, pal::navy, 0.2), pal::water);
  for (int row = 0; row < 10; ++row) {
    double y = kHorizon + 22 + row * 45;
    setColor(cr, withAlpha(pal::white, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x = 20 + (row % 2) * 48; x < kW; x += 96) {
      cairo_new_path(cr);
      cairo_arc(cr, x, y + 8, 12, kPi * 1.2, kPi * 1.8);
      cairo_stroke(cr);
    }
  }
  decoration(cr, "sailing boat", [&] {
    // hull and two sails, sailing on the horizon
    double x = 430, y = kHorizon - 14;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 40, y);
    cairo_line_to(cr, x + 40, y);
    cairo_line_to(cr, x + 28, y + 16);
    cairo_line_to(cr, x - 28, y + 16);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::coral, y, y + 16, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2, y - 6);
    cairo_line_to(cr, x - 2, y - 70);
    cairo_line_to(cr, x - 38, y - 6);
    cairo_close_path(cr);
    paint(cr, pal::white, y - 70, y, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 4, y - 6);
    cairo_line_to(cr, x + 4, y - 56);
    cairo_line_to(cr, x + 32, y - 6);
    cairo_close_path(cr);
    paint(cr, pal::yellow, y - 56, y, 4);
  });
  decoration(cr, "lighthouse", [&] {
    // a slim lighthouse on its rock, out on the sea to the left
    double x = 188, base = kHorizon - 6;
    ellipse(cr, x, base + 2, 34, 11);
    paint(cr, pal::greyDark, base - 9, base + 13, 4);
    auto tower = [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 16, base);
      cairo_line_to(cr, x - 10, base - 92);
      cairo_line_to(cr, x + 10, base - 92);
      cairo_line_to(cr, x + 16, base);
      cairo_close_path(cr);
    };
    tower();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::white, base - 92, base, 4);
    cairo_save(cr);
    tower();
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, x - 20, base - 24 - i * 30, 40, 14);
      setColor(cr, pal::red);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    tower();
    outline(cr, 4);
    roundedRect(cr, x - 13, base - 114, 26, 22, 5);
    paint(cr, pal::lemon, base - 114, base - 92, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 17, base - 114);
    cairo_line_to(cr, x, base - 132);
    cairo_line_to(cr, x + 17, base - 114);
    cairo_close_path(cr);
    paint(cr, pal::red, base - 132, base - 114, 4);
  });
  // sand dunes and the beach the icons stand on
  land(cr, 640, 28, 820, 0.2, lighter(pal::sand, 0.1), 5);
  land(cr, 740, 18, 600, 0.7, pal::sand, 5);
  // the palms at the sides; the left one stands up on the dune, so that its trunk is not
  // behind the arrow back to page one
  palmTree(cr, 34, 835, 470, 0.25);
  palmTree(cr, 735, 935, 520, -0.3);
  decoration(cr, "bucket and spade", [&] {
    // a bucket and spade by the sandcastle, low enough to show under the icons
    double x = 300, ground = 945;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 30, ground - 56);
    cairo_line_to(cr, x + 30, ground - 56);
    cairo_line_to(cr, x + 22, ground);
    cairo_line_to(cr, x - 22, ground);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::blue, ground - 56, ground, 4);
    cairo_new_path(cr);
    cairo_arc(cr, x, ground - 56, 28, kPi * 1.05, kPi * 1.95);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, x - 30, ground - 60, 60, 10, 5);
    paint(cr, lighter(pal::blue, 0.3), ground - 60, ground - 50, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 44, ground - 80);
    cairo_line_to(cr, x + 58, ground - 22);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::yellow);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipse(cr, x + 60, ground - 14, 13, 17);
    paint(cr, pal::yellow, ground - 31, ground + 3, 4);
  });
  decoration(cr, "sandcastle", [&] {
    double x = 585, ground = 945;
    roundedRect(cr, x - 55, ground - 50, 110, 50, 6);
    paint(cr, pal::tan, ground - 50, ground, 4);
    for (int i = -1; i <= 1; ++i) {
      double tx = x + i * 38, top = ground - (i == 0 ? 100 : 80);
      roundedRect(cr, tx - 16, top, 32, ground - 50 - top + 4, 4);
      paint(cr, pal::tan, top, ground - 46, 4);
      cairo_new_path(cr);
      cairo_move_to(cr, tx, top);
      cairo_line_to(cr, tx, top - 26);
      setColor(cr, pal::ink);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, tx, top - 26);
      cairo_line_to(cr, tx + 18, top - 20);
      cairo_line_to(cr, tx, top - 14);
      cairo_close_path(cr);
      paintFlat(cr, i == 0 ? pal::red : pal::blue, 2.5);
    }
    roundedRect(cr, x - 12, ground - 30, 24, 30, 12);
    paintFlat(cr, darker(pal::tan, 0.35), 0);
  });
  // the wet sand bank with shells and starfish, where the turtle walks
  bankBand(cr, kBankTop, kBankBottom + 20, 6, 256, mix(pal::sand, pal::tan, 0.35), 5);
  starfish(cr, 110, 1045, 26, 10, pal::coral);
  starfish(cr, 640, 1060, 20, -15, pal::orange);
  shell(cr, 300, 1070, 30, pal::pink);
  shell(cr, 480, 990, 24, pal::cream);
  pebble(cr, 400, 1060, 9, pal::grey);
  pebble(cr, 720, 1000, 7, pal::greyDark);
  water(cr, kBankBottom);
  // foam where the waves run up the sand
  waveBand(cr, -8, kW + 8, kBankBottom - 6, 5, 96, 0, kBankBottom + 12);
  setColor(cr, withAlpha(pal::white, 0.85));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- the water strip

// Seamless from the right edge to the left one: every wave repeats a whole number of
// times across the width, and every sparkle is drawn at x and x +/- the width.
void waterStrip(cairo_t* cr, double w, double h) {
  const double top = h * 0.12;
  cairo_new_path(cr);
  waveBand(cr, -2, w + 2, top, h * 0.045, w / 4, 0, h + 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  Color a = lighter(pal::water, 0.15), b = pal::waterDeep;
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // a soft foamy line along the top (the line only: the band's sides would show as seams)
  const int topSteps = int(w / 4);
  for (int i = 0; i <= topSteps; ++i) {
    double x = w * i / topSteps;
    double y = top + h * 0.045 * std::sin(2 * kPi * x / (w / 4));
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // two darker ripple bands further down
  for (auto [y, amp, periods, alpha] :
       {std::tuple{0.45, 0.03, 6, 0.28}, std::tuple{0.75, 0.035, 3, 0.22}}) {
    cairo_new_path(cr);
    const int steps = int(w / 4);
    for (int i = 0; i <= steps; ++i) {
      double x = w * i / steps;
      double yy = h * y + h * amp * std::sin(2 * kPi * periods * x / w);
      if (i == 0) cairo_move_to(cr, x, yy);
      else cairo_line_to(cr, x, yy);
    }
    setColor(cr, withAlpha(pal::navy, alpha));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // white crests and sparkles
  Rng rng(5);
  setColor(cr, withAlpha(pal::white, 0.75));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 10; ++i) {
    double x = rng.range(0, w), y = rng.range(h * 0.3, h * 0.9), s = rng.range(10, 18);
    for (double shift : {-w, 0.0, w}) {
      cairo_new_path(cr);
      cairo_arc(cr, x + shift, y + s * 0.6, s, kPi * 1.2, kPi * 1.8);
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 14; ++i) {
    double x = rng.range(0, w), y = rng.range(h * 0.25, h * 0.95), s = rng.range(3, 6);
    for (double shift : {-w, 0.0, w}) {
      star(cr, x + shift, y, s * 1.6, s * 0.5, 4, 0, 0.2);
      setColor(cr, withAlpha(pal::white, 0.8));
      cairo_fill(cr);
    }
  }
}

// ---------------------------------------------------------------- buttons

// A fat arrow pointing right, mirror-symmetric top to bottom (the second page turns it
// round), lit from the middle so that it looks the same either way up. It casts no
// shadow (turned round, a shadow would fall upwards): a white rim round its outline
// sets it off the meadow and the sand alike, and it is red-orange, a colour neither
// page's ground has.
void arrowButton(cairo_t* cr, double w, double h) {
  const double lw = std::max(5.0, h * 0.06);
  const double m = lw * 2.2, cy = h / 2;
  const double shaftH = h * 0.4, neck = w * 0.55;
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, m, cy - shaftH / 2);
    cairo_line_to(cr, neck, cy - shaftH / 2);
    cairo_line_to(cr, neck, m);
    cairo_line_to(cr, w - m, cy);
    cairo_line_to(cr, neck, h - m);
    cairo_line_to(cr, neck, cy + shaftH / 2);
    cairo_line_to(cr, m, cy + shaftH / 2);
    cairo_close_path(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  setColor(cr, pal::white);
  cairo_set_line_width(cr, lw * 3.4);
  cairo_stroke(cr);
  path();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  Color edge = darker(pal::red, 0.08), mid = mix(pal::orange, pal::coral, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, edge.r, edge.g, edge.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  outline(cr, lw);
  // a light stripe along the middle
  cairo_new_path(cr);
  cairo_move_to(cr, m + lw * 1.5, cy);
  cairo_line_to(cr, neck + (w - m - neck) * 0.45, cy);
  setColor(cr, withAlpha(pal::white, 0.55));
  cairo_set_line_width(cr, shaftH * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void settingsButton(cairo_t* cr, double w, double h) {
  const double r = w * 0.46, cx = w / 2, cy = h / 2;
  roundButton(cr, cx, cy, r, pal::teal);
  gearShape(cr, cx, cy - r * 0.02, r * 0.62, 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  outline(cr, std::max(3.0, r * 0.07));
  circle(cr, cx, cy - r * 0.02, r * 0.22);
  paint(cr, pal::teal, cy - r * 0.25, cy + r * 0.2, std::max(3.0, r * 0.07));
}

void sunButton(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  circle(cr, w / 2, h / 2, w / 2 - 1);
  cairo_clip(cr);
  sun(cr, w / 2, h / 2, w * 0.28, 0.25, true);
  cairo_restore(cr);
}

}  // namespace

std::vector<Picture> menuPictures() {
  const int arrowW = drawnSize(140), arrowH = drawnSize(110);
  const int settings = drawnSize(110), sunSize = drawnSize(150);
  return {
      {"res/B_Menu_page/Menu_page_bg.png", kW, kH, meadowLandscape},
      {"res/B_Menu_page/Menu_page_bg2.png", kW, kH, seasideLandscape},
      {"res/B_Menu_page/Menu_page_bg_loop.png", kW, 180,
       [](cairo_t* cr) { waterStrip(cr, kW, 180); }},
      {"res/B_Menu_page/Back_arrow.png", arrowW, arrowH,
       [arrowW, arrowH](cairo_t* cr) { arrowButton(cr, arrowW, arrowH); }},
      {"res/B_Menu_page/settings_btn.png", settings, settings,
       [settings](cairo_t* cr) { settingsButton(cr, settings, settings); }},
      {"res/B_Menu_page/sun_btn.png", sunSize, sunSize,
       [sunSize](cairo_t* cr) { sunButton(cr, sunSize, sunSize); }},
  };
}

}  // namespace art

ASSETGEN_SET(menu_pictures) { art::registerPictures(art::menuPictures()); }
