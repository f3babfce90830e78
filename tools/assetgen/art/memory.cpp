// The memory cards: one card back, eight card fronts that differ at a glance (each its own
// thing on its own colour), the hint button (an eye: "have a peek") with its greyed look,
// and the board's background with the tray the 3 x 3 grid of cards lies in.
//
// The game lays the cards out by the card back's size: cell centres at x = 153.6 + 230 c
// and y = 896 - 250 r (design units, from the bottom), so a 180 x 230 card keeps the grid
// centred with 50 units between columns and 20 between rows.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <cmath>
#include <string>
#include <tuple>

namespace {

using namespace art;

using engine::kPi;
constexpr int kCardW = 180, kCardH = 230;
constexpr int kHint = 150;
constexpr double kCardRadius = 26, kCardLine = 5;

// The card's body: a drop shadow, the rounded card in `rim`, a cream or tinted face inset.
void cardBody(cairo_t* cr, Color rim, Color face) {
  const double w = kCardW, h = kCardH, lw = kCardLine;
  roundedRect(cr, lw, lw + 4, w - 2 * lw, h - 2 * lw - 2, kCardRadius);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, lw, lw, w - 2 * lw, h - 2 * lw - 4, kCardRadius);
  paint(cr, rim, 0, h, lw);
  roundedRect(cr, lw + 12, lw + 12, w - 2 * lw - 24, h - 2 * lw - 28, kCardRadius - 9);
  paint(cr, face, 0, h, 3);
}

void cardBack(cairo_t* cr) {
  cardBody(cr, pal::blue, pal::navy);
  // Rows of soft dots and a friendly swirl in the middle: the same on every card.
  cairo_save(cr);
  roundedRect(cr, kCardLine + 12, kCardLine + 12, kCardW - 2 * kCardLine - 24, kCardH - 2 * kCardLine - 28,
              kCardRadius - 9);
  cairo_clip(cr);
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 7; ++col) {
      const double x = 22 + col * 23 + (row % 2 ? 11.5 : 0), y = 26 + row * 22;
      circle(cr, x, y, 4.5);
      setColor(cr, withAlpha(pal::sky, 0.45));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  const double cx = kCardW / 2.0, cy = (kCardH - 4) / 2.0;
  circle(cr, cx, cy, 44);
  paint(cr, pal::yellow, cy - 44, cy + 44, 4);
  // a spiral, as on a sweet
  cairo_new_path(cr);
  for (int i = 0; i <= 80; ++i) {
    const double t = i / 80.0, a = t * 2.6 * 2 * kPi, r = 4 + t * 30;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  setColor(cr, pal::orange);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  shine(cr, cx - 16, cy - 20, 14, 7, 0.6);
  shine(cr, 52, 40, 26, 9, 0.4);
}

// --- the things on the fronts, centred on (cx, cy), about 130 units across ---

void beachBall(cairo_t* cr, double cx, double cy, double r) {
  const Color colours[] = {pal::red, pal::white, pal::blue, pal::white, pal::yellow, pal::white};
  for (int i = 0; i < 6; ++i) {
    const double a0 = i * kPi / 3 - kPi / 2, a1 = a0 + kPi / 3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    shadeFill(cr, colours[i], cy - r, cy + r);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 - kPi / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  circle(cr, cx, cy, r * 0.16);
  paintFlat(cr, pal::white, 2.5);
  circle(cr, cx, cy, r);
  outline(cr, 5);
  shine(cr, cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.16, 0.7);
}

void fish(cairo_t* cr, double cx, double cy, double len) {
  const double lw = 5, h = len * 0.62;
  // tail on the left, the fish swims to the right
  cairo_new_path(cr);
  cairo_move_to(cr, cx - len * 0.28, cy);
  cairo_curve_to(cr, cx - len * 0.42, cy - h * 0.2, cx - len * 0.5, cy - h * 0.5, cx - len * 0.52, cy - h * 0.52);
  cairo_curve_to(cr, cx - len * 0.46, cy - h * 0.2, cx - len * 0.46, cy + h * 0.2, cx - len * 0.52, cy + h * 0.52);
  cairo_curve_to(cr, cx - len * 0.5, cy + h * 0.5, cx - len * 0.42, cy + h * 0.2, cx - len * 0.28, cy);
  cairo_close_path(cr);
  paint(cr, pal::coral, cy - h * 0.5, cy + h * 0.5, lw);
  // top fin
  cairo_new_path(cr);
  cairo_move_to(cr, cx - len * 0.12, cy - h * 0.42);
  cairo_curve_to(cr, cx - len * 0.05, cy - h * 0.78, cx + len * 0.12, cy - h * 0.72, cx + len * 0.16, cy - h * 0.44);
  cairo_close_path(cr);
  paint(cr, pal::coral, cy - h * 0.8, cy - h * 0.4, lw);
  ellipse(cr, cx + len * 0.04, cy, len * 0.36, h * 0.48);
  paint(cr, pal::orange, cy - h * 0.5, cy + h * 0.5, lw);
  // scales: three soft arcs
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx - len * 0.12 + i * len * 0.1, cy + h * 0.02, h * 0.16, -kPi / 3, kPi / 3);
    setColor(cr, darker(pal::orange, 0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  eye(cr, cx + len * 0.22, cy - h * 0.1, h * 0.14, 0.3, 0);
  smile(cr, cx + len * 0.3, cy + h * 0.16, len * 0.09, 0, 3);
  shine(cr, cx - len * 0.02, cy - h * 0.3, len * 0.12, h * 0.07, 0.6);
  for (auto [bx, by, br] : {std::tuple{0.36, -0.62, 0.05}, {0.44, -0.92, 0.035}}) {
    circle(cr, cx + len * bx, cy + h * by, len * br);
    setColor(cr, withAlpha(pal::white, 0.8));
    cairo_fill_preserve(cr);
    setColor(cr, pal::waterDeep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void smilingStar(cairo_t* cr, double cx, double cy, double r) {
  star(cr, cx, cy + r * 0.06, r, r * 0.5, 5, 0, 0.3);
  paint(cr, pal::yellow, cy - r, cy + r, 5);
  shine(cr, cx - r * 0.25, cy - r * 0.3, r * 0.2, r * 0.1, 0.6);
  dotEye(cr, cx - r * 0.2, cy - r * 0.02, r * 0.09);
  dotEye(cr, cx + r * 0.2, cy - r * 0.02, r * 0.09);
  smile(cr, cx, cy + r * 0.14, r * 0.3, 0, 3.5);
  cheeks(cr, cx - r * 0.34, cx + r * 0.34, cy + r * 0.14, r * 0.09);
}

// A rubber duck swimming to the left.
void duck(cairo_t* cr, double cx, double cy, double s) {
  const double lw = 5;
  // body
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, cy + s * 0.05);
  cairo_curve_to(cr, cx - s * 0.42, cy + s * 0.42, cx + s * 0.3, cy + s * 0.46, cx + s * 0.44, cy + s * 0.18);
  cairo_curve_to(cr, cx + s * 0.52, cy + s * 0.02, cx + s * 0.5, cy - s * 0.14, cx + s * 0.42, cy - s * 0.22);
  cairo_curve_to(cr, cx + s * 0.36, cy - s * 0.04, cx + s * 0.2, cy - s * 0.0, cx - s * 0.1, cy - s * 0.02);
  cairo_close_path(cr);
  paint(cr, pal::yellow, cy - s * 0.2, cy + s * 0.45, lw);
  // wing: a rounded feather pointing back and up
  cairo_save(cr);
  cairo_translate(cr, cx + s * 0.13, cy + s * 0.16);
  cairo_rotate(cr, -0.35);
  ellipse(cr, 0, 0, s * 0.18, s * 0.09);
  cairo_restore(cr);
  paint(cr, darker(pal::yellow, 0.12), cy + s * 0.07, cy + s * 0.25, 3.5);
  // head
  circle(cr, cx - s * 0.2, cy - s * 0.2, s * 0.24);
  paint(cr, pal::yellow, cy - s * 0.44, cy + s * 0.04, lw);
  // beak
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.4, cy - s * 0.22);
  cairo_curve_to(cr, cx - s * 0.56, cy - s * 0.26, cx - s * 0.62, cy - s * 0.16, cx - s * 0.56, cy - s * 0.1);
  cairo_curve_to(cr, cx - s * 0.5, cy - s * 0.06, cx - s * 0.42, cy - s * 0.1, cx - s * 0.38, cy - s * 0.12);
  cairo_close_path(cr);
  paint(cr, pal::orange, cy - s * 0.26, cy - s * 0.06, 4);
  eye(cr, cx - s * 0.22, cy - s * 0.26, s * 0.07, -0.4, 0);
  cheeks(cr, cx - s * 0.3, cx - s * 0.3, cy - s * 0.12, s * 0.05);
  shine(cr, cx - s * 0.26, cy - s * 0.36, s * 0.08, s * 0.04, 0.6);
  // ripples
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + i * s * 0.34 - s * 0.14, cy + s * 0.52);
    cairo_curve_to(cr, cx + i * s * 0.34 - s * 0.07, cy + s * 0.47, cx + i * s * 0.34 + s * 0.07, cy + s * 0.57,
                   cx + i * s * 0.34 + s * 0.14, cy + s * 0.52);
    setColor(cr, pal::waterDeep);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void bigHeart(cairo_t* cr, double cx, double cy, double s) {
  heart(cr, cx, cy, s);
  paint(cr, pal::red, cy - s * 0.45, cy + s * 0.45, 5);
  shine(cr, cx - s * 0.22, cy - s * 0.18, s * 0.12, s * 0.07, 0.7);
}

struct Front {
  Color rim, face;
  void (*thing)(cairo_t* cr, double cx, double cy);
};

// 01 sun, 02 ball, 03 fish, 04 flower, 05 star, 06 car, 07 duck, 08 heart: any four in a row
// differ in thing and colour.
const Front kFronts[8] = {
    {pal::orange, lighter(pal::sky, 0.45), [](cairo_t* cr, double x, double y) { sun(cr, x, y, 40, 0.0, true); }},
    {pal::red, lighter(pal::lemon, 0.3), [](cairo_t* cr, double x, double y) { beachBall(cr, x, y, 60); }},
    {pal::teal, lighter(pal::water, 0.55), [](cairo_t* cr, double x, double y) { fish(cr, x + 6, y, 112); }},
    {pal::rose, lighter(pal::lime, 0.55),
     [](cairo_t* cr, double x, double y) { flower(cr, x, y - 22, 44, pal::pink, pal::yellow); }},
    {pal::purple, lighter(pal::lilac, 0.35), [](cairo_t* cr, double x, double y) { smilingStar(cr, x, y, 66); }},
    {pal::navy, lighter(pal::sand, 0.35), [](cairo_t* cr, double x, double y) { car(cr, x, y + 6, 146, pal::blue, 5); }},
    {pal::skyDeep, lighter(pal::sky, 0.3), [](cairo_t* cr, double x, double y) { duck(cr, x + 6, y - 4, 120); }},
    {pal::rose, lighter(pal::pink, 0.55), [](cairo_t* cr, double x, double y) { bigHeart(cr, x, y + 4, 120); }},
};

void cardFront(cairo_t* cr, int index) {
  const Front& f = kFronts[index];
  cardBody(cr, f.rim, f.face);
  f.thing(cr, kCardW / 2.0, (kCardH - 4) / 2.0);
  shine(cr, 52, 40, 26, 9, 0.35);
}

// The hint: an open eye on a round button ("have a peek"); greyed when it cannot be used.
void hintButton(cairo_t* cr, bool usable) {
  const double c = kHint / 2.0, r = kHint / 2.0 - 6;
  roundButton(cr, c, c, r, usable ? pal::yellow : pal::grey);
  const Color white = usable ? pal::white : lighter(pal::grey, 0.5);
  const Color iris = usable ? pal::skyDeep : pal::greyDark;
  // the eye's almond
  cairo_new_path(cr);
  cairo_move_to(cr, c - r * 0.66, c);
  cairo_curve_to(cr, c - r * 0.3, c - r * 0.52, c + r * 0.3, c - r * 0.52, c + r * 0.66, c);
  cairo_curve_to(cr, c + r * 0.3, c + r * 0.52, c - r * 0.3, c + r * 0.52, c - r * 0.66, c);
  cairo_close_path(cr);
  paintFlat(cr, white, 5);
  circle(cr, c, c, r * 0.26);
  paint(cr, iris, c - r * 0.26, c + r * 0.26, 4);
  circle(cr, c, c, r * 0.12);
  setColor(cr, usable ? pal::ink : darker(pal::greyDark, 0.2));
  cairo_fill(cr);
  circle(cr, c - r * 0.08, c - r * 0.09, r * 0.06);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // lashes
  for (int i = -1; i <= 1; ++i) {
    const double a = -kPi / 2 + i * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, c + r * 0.42 * std::cos(a), c - r * 0.06 + r * 0.42 * std::sin(a));
    cairo_line_to(cr, c + r * 0.58 * std::cos(a), c - r * 0.06 + r * 0.58 * std::sin(a));
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// A play room by a meadow: sky, hills, a big wooden tray for the nine cells, water for the
// boat at the bottom.
void memoryBackground(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h * 0.45, lighter(pal::skyDeep, 0.25), lighter(pal::sky, 0.5));
  cloud(cr, w * 0.2, h * 0.06, 170, 70);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, w * 0.55, h * 0.13, 120, 52);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // far pale hills and a tree line with a little farm, the meadow nearer
  scenery::hills(cr, w, h * 0.16, 18, 360, 0.6, h, pal::green, 0.9);
  scenery::treeLine(cr, -20, 470, h * 0.18, 54, 0.75, 31);
  scenery::skyline(cr, 480, 620, h * 0.185, 52, 0.65, 3);
  scenery::treeLine(cr, 630, w + 20, h * 0.18, 54, 0.75, 32);
  hillBand(cr, w, h * 0.3, 22, 380, 0.2, h);
  paint(cr, scenery::far(pal::lime, 0.2), h * 0.28, h, 0);
  hillBand(cr, w, h * 0.42, 14, 300, 1.3, h);
  paint(cr, pal::green, h * 0.4, h, 0);
  // the tray under the grid: cells from 63 to 705 across and from 269 to 1011 down (y down)
  const double x0 = 36, x1 = w - 36, y0 = 244, y1 = 1036;
  roundedRect(cr, x0, y0 + 10, x1 - x0, y1 - y0, 40);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 40);
  paint(cr, pal::tan, y0, y1, 7);
  roundedRect(cr, x0 + 16, y0 + 16, x1 - x0 - 32, y1 - y0 - 32, 30);
  paint(cr, mix(pal::green, pal::teal, 0.3), y0, y1, 4);
  // soft places where the cards lie
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const double cx = 153.6 + 230 * col, cy = h - (896 - 250 * row);
      roundedRect(cr, cx - 96, cy - 121, 192, 242, 30);
      setColor(cr, withAlpha(pal::white, 0.12));
      cairo_fill(cr);
    }
  for (double fx : {0.06, 0.94}) flower(cr, w * fx, h * 0.84, 14, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  grassTufts(cr, 0, w, h * 0.875, 16, pal::leaf, 57);
  waveBand(cr, -10, w + 10, h * 0.89, 8, 170, 0.2, h + 10);
  shadeFill(cr, pal::water, h * 0.885, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.89, 10, 0.6);
  // long grass in front at both ends of the bank
  scenery::foregroundGrass(cr, -10, 90, h * 0.897, 58, pal::leaf, 33);
  scenery::foregroundGrass(cr, 680, w + 10, h * 0.897, 58, pal::leaf, 34);
}

}  // namespace

ASSETGEN_SET(memory_art) {
  using namespace assetgen;
  namespace files = assets::memory;
  picture(files::kBack, kCardW, kCardH, [](cairo_t* cr, int, int) { cardBack(cr); });
  for (int i = 0; i < 8; ++i)
    picture(files::kFronts[std::size_t(i)], kCardW, kCardH,
            [i](cairo_t* cr, int, int) { cardFront(cr, i); });
  picture(files::kHint, kHint, kHint, [](cairo_t* cr, int, int) { hintButton(cr, true); });
  picture(files::kHintOff, kHint, kHint, [](cairo_t* cr, int, int) { hintButton(cr, false); });
  picture(files::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { memoryBackground(cr, w, h); });
}
