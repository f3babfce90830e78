// The pictures of the start-up, the services and the popups: the splash picture and its
// loading bar, the home button and the hold hint every game shows, the settings popup
// (switches in their on and off looks, Parent Mode, info, close, social, video), the
// grown-up gate in front of the social pages (its card, the dots to hold, the keys) and the
// well-done popup with its play-again button. Words in pictures use the game font; the
// popup labels themselves are text nodes of the layouts.
#include <cairo.h>
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "Art.hpp"
#include "core/Font.hpp"
#include "core/Registry.hpp"
#include "games/assets/ParentGate.hpp"
#include "games/assets/Shared.hpp"

namespace art {

namespace {

using engine::kPi;
double rad(double deg) { return deg * kPi / 180.0; }

// ---------------------------------------------------------------- words

// Words in the game font centred on (cx, cy), squeezed to at most maxW wide, with a soft
// thick outline under the fill (outlineW 0: none) and a top-lit fill.
void words(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
           Color fill, double outlineW, Color outlineC = pal::ink) {
  cairo_save(cr);
  assetgen::setDisplayFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double squeeze = e.width > maxW ? maxW / e.width : 1.0;
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  if (outlineW > 0) {
    setColor(cr, outlineC);
    cairo_set_line_width(cr, outlineW * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  shadeFill(cr, fill, -e.height / 2, e.height / 2);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- shared bits

// A thick round-capped stroke with the outline colour under it.
void inkedStroke(cairo_t* cr, Color c, double width, double outlineW) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width + outlineW * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A bold cross of two strokes centred on (cx, cy), half-size s.
void cross(cairo_t* cr, double cx, double cy, double s, Color c, double width, double outlineW) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s, cy - s);
  cairo_line_to(cr, cx + s, cy + s);
  cairo_move_to(cr, cx + s, cy - s);
  cairo_line_to(cr, cx - s, cy + s);
  inkedStroke(cr, c, width, outlineW);
}

// A tick mark centred on (cx, cy) of width s.
void tick(cairo_t* cr, double cx, double cy, double s, Color c, double width, double outlineW) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.32);
  cairo_line_to(cr, cx + s * 0.48, cy - s * 0.34);
  inkedStroke(cr, c, width, outlineW);
}

// Draws a picture through draw(), then lays it down in soft greys: the "off" look of a
// switch is its "on" look, greyed.
void greyed(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  draw(c);
  cairo_destroy(c);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      double a = (p >> 24) & 0xFF, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Premultiplied: the grey keeps the light and dark of the picture, lifted a little.
      // A curve keeps white icons light while the coloured button turns mid grey.
      double lum = a > 0 ? (0.30 * r + 0.59 * g + 0.11 * b) / a : 0;
      double v = a * (0.2 + 0.8 * std::pow(lum, 1.8));
      auto q = static_cast<std::uint32_t>(std::lround(v));
      row[x] = (p & 0xFF000000u) | (q << 16) | (q << 8) | q;
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

// ---------------------------------------------------------------- splash

void titleWord(cairo_t* cr, const std::string& text, double cx, double cy, double size,
               double maxW) {
  // Each letter in its own colour, bobbing up and down a little, all on one thick outline.
  static constexpr Color colours[] = {pal::purple, pal::red,  pal::orange, pal::yellow, pal::green,
                                      pal::teal,   pal::blue, pal::rose,   pal::lime};
  cairo_save(cr);
  assetgen::setDisplayFont(cr, size);
  cairo_text_extents_t all;
  cairo_text_extents(cr, text.c_str(), &all);
  double squeeze = all.x_advance > maxW ? maxW / all.x_advance : 1.0;
  cairo_translate(cr, cx - all.x_advance * squeeze / 2, cy);
  cairo_scale(cr, squeeze, 1.0);
  for (int pass = 0; pass < 3; ++pass) {
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string ch = text.substr(i, 1);
      cairo_text_extents_t e;
      cairo_text_extents(cr, ch.c_str(), &e);
      double bob = (i % 2 == 0 ? -1 : 1) * size * 0.05;
      double tilt = (i % 2 == 0 ? -4 : 4);
      cairo_save(cr);
      cairo_translate(cr, x + e.x_advance / 2, bob - all.y_bearing / 2 - all.height / 2);
      cairo_rotate(cr, rad(tilt));
      cairo_move_to(cr, -e.x_advance / 2, 0);
      cairo_text_path(cr, ch.c_str());
      if (pass == 0) {
        // a soft drop shadow and the thick outline
        setColor(cr, pal::white);
        cairo_set_line_width(cr, size * 0.26);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      } else if (pass == 1) {
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, size * 0.12);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      } else {
        shadeFill(cr, colours[i % 9], -size * 0.75, size * 0.05);
        cairo_new_path(cr);
      }
      cairo_restore(cr);
      x += e.x_advance;
    }
  }
  cairo_restore(cr);
}

// A plum tree: a round green crown full of purple plums.
void plumTree(cairo_t* cr, double x, double groundY, double h) {
  tree(cr, x, groundY, h, pal::green);
  Rng rng(7);
  for (int i = 0; i < 9; ++i) {
    double a = rng.range(0, 2 * kPi), d = rng.range(0.1, 0.75);
    double px = x + std::cos(a) * d * h * 0.33;
    double py = groundY - h * 0.68 + std::sin(a) * d * h * 0.24;
    ellipse(cr, px, py, h * 0.055, h * 0.062);
    paint(cr, pal::purple, py - h * 0.06, py + h * 0.06, h * 0.012);
    shine(cr, px - h * 0.018, py - h * 0.025, h * 0.02, h * 0.014, 0.7);
  }
}

void drawSplash(cairo_t* cr) {
  const double W = 768, H = 1280;
  vgradientRect(cr, 0, 0, W, 760, pal::skyDeep, lighter(pal::sky, 0.45));
  sun(cr, 118, 128, 70, 0.25, true);
  for (auto [x, y, w] : {std::tuple{560.0, 120.0, 230.0}, {330.0, 210.0, 150.0}, {690.0, 300.0, 120.0}}) {
    cloud(cr, x, y, w, w * 0.45);
    paint(cr, pal::white, y - w * 0.25, y + w * 0.25, 5);
  }
  // A rainbow arching behind the title, its feet on the hills.
  static constexpr Color bands[] = {pal::red, pal::orange, pal::yellow, pal::lime, pal::blue, pal::purple};
  const double rcx = W / 2, rcy = 680, rOuter = 330, band = 22;
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, rcx, rcy, rOuter - band * (i + 0.5), kPi, 2 * kPi);
    setColor(cr, bands[i]);
    cairo_set_line_width(cr, band + 0.8);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, rcx, rcy, rOuter, kPi, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, rcx, rcy, rOuter - band * 6, kPi, 2 * kPi);
  setColor(cr, withAlpha(pal::ink, 0.6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);

  // Hills and meadow.
  hillBand(cr, W, 640, 40, 520, 0.2, H + 20);
  paint(cr, pal::lime, 600, 760, 6);
  hillBand(cr, W, 760, 34, 700, 0.65, H + 20);
  paint(cr, pal::green, 720, H, 6);
  // The brook winds from between the hills down to the bottom edge.
  cairo_new_path(cr);
  cairo_move_to(cr, 372, 690);
  cairo_curve_to(cr, 300, 820, 520, 900, 430, 1020);
  cairo_curve_to(cr, 360, 1120, 250, 1180, 240, H + 10);
  cairo_line_to(cr, 560, H + 10);
  cairo_curve_to(cr, 540, 1170, 600, 1090, 560, 1010);
  cairo_curve_to(cr, 520, 900, 360, 820, 392, 690);
  cairo_curve_to(cr, 388, 680, 376, 680, 372, 690);
  cairo_close_path(cr);
  paint(cr, pal::water, 700, H, 6);
  waveCrests(cr, 420, 500, 960, 14, 0.1);
  waveCrests(cr, 300, 480, 1230, 16, 0.4);
  plumTree(cr, 150, 820, 260);
  bush(cr, 660, 830, 140, pal::leaf);

  // Friends peeking over the grass.
  animalHead(cr, Animal::Rabbit, 640, 900, 58);
  grassTufts(cr, 570, 720, 955, 40, pal::leaf, 11);
  animalHead(cr, Animal::Puppy, 200, 1010, 54);
  grassTufts(cr, 130, 280, 1058, 36, pal::leaf, 12);
  animalHead(cr, Animal::Cow, 660, 1070, 56);
  grassTufts(cr, 590, 740, 1122, 38, pal::leaf, 13);
  for (auto [x, y, c] : {std::tuple{70.0, 900.0, pal::rose}, {320.0, 980.0, pal::yellow},
                         {560.0, 980.0, pal::lilac}, {90.0, 1130.0, pal::coral},
                         {700.0, 1190.0, pal::yellow}, {520.0, 790.0, pal::pink}}) {
    flower(cr, x, y, 17, c, pal::yellow);
  }

  titleWord(cr, "Plumbrook", W / 2, 470, 132, 690);

  // The frame the loading bar fills (the bar is 250 x 24 shown at scale 2, centred on
  // (384, 128) from the bottom).
  const double by = H - 128;
  roundedRect(cr, W / 2 - 266, by - 36, 532, 72, 36);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, W / 2 - 264, by - 38, 528, 70, 35);
  paint(cr, pal::cream, by - 38, by + 32, 7);
  roundedRect(cr, W / 2 - 252, by - 26, 504, 50, 25);
  setColor(cr, withAlpha(pal::inkSoft, 0.28));
  cairo_fill(cr);
}

void drawLoadingBar(cairo_t* cr, int w, int h) {
  roundedRect(cr, 3, 1, w - 6, h - 2, (h - 2) / 2.0);
  shadeFill(cr, pal::lime, 0, h);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // candy stripes leaning right
  setColor(cr, withAlpha(pal::white, 0.35));
  for (double x = -h; x < w + h; x += h * 1.2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h * 0.5, h);
    cairo_line_to(cr, x + h * 1.1, 0);
    cairo_line_to(cr, x + h * 0.6, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  roundedRect(cr, 4, 3, w - 8, h * 0.3, h * 0.15);
  setColor(cr, withAlpha(pal::white, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 3, 1, w - 6, h - 2, (h - 2) / 2.0);
  setColor(cr, darker(pal::green, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- home and hint

// A white house on a round orange button.
void drawHomeButton(cairo_t* cr, double size) {
  const double c = size / 2, r = size * 0.45, lw = size * 0.035;
  roundButton(cr, c, c, r, pal::orange);
  const double s = size * 0.46;
  const double cx = c, cy = c + size * 0.02;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.56, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.52);
  cairo_line_to(cr, cx + s * 0.56, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.38, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.38, cy + s * 0.44);
  cairo_line_to(cr, cx - s * 0.38, cy + s * 0.44);
  cairo_line_to(cr, cx - s * 0.38, cy - s * 0.02);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::white, cy - s * 0.5, cy + s * 0.44, lw);
  roundedRect(cr, cx - s * 0.12, cy + s * 0.12, s * 0.24, s * 0.32, s * 0.08);
  paintFlat(cr, pal::orange, lw * 0.8);
}

// A green button with a white circular arrow: play again.
void drawPlayAgainButton(cairo_t* cr, double size) {
  const double c = size / 2, r = size * 0.45, lw = size * 0.035;
  roundButton(cr, c, c, r, pal::green);
  const double ar = size * 0.2, aw = size * 0.085;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, ar, rad(-60), rad(220));
  inkedStroke(cr, pal::white, aw, lw);
  // The arrow head at the arc's open end, pointing along the turn.
  double ex = c + ar * std::cos(rad(-60)), ey = c + ar * std::sin(rad(-60));
  cairo_new_path(cr);
  cairo_move_to(cr, ex - size * 0.13, ey - size * 0.02);
  cairo_line_to(cr, ex + size * 0.06, ey - size * 0.1);
  cairo_line_to(cr, ex + size * 0.04, ey + size * 0.1);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

// The hint at the top of the screen while the home button is held under Parent Mode.
void drawHoldHint(cairo_t* cr, int w, int h) {
  roundedRect(cr, 8, 10, w - 16, h - 16, (h - 16) / 2.0);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 12, h - 16, (h - 16) / 2.0);
  paint(cr, pal::lemon, 6, h - 10, 6);
  // a ring filling round a fingertip press: keep holding. The same hint serves the home
  // button's hold in the games and the settings button's hold on the menu pages, so it
  // names neither.
  const double cx = 60, cy = (h - 10) / 2.0 + 3, r = 31;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, rad(-90), rad(180));
  setColor(cr, pal::orange);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circle(cr, cx, cy, 22);
  paint(cr, pal::white, cy - 22, cy + 22, 4);
  circle(cr, cx, cy, 10);
  setColor(cr, withAlpha(pal::orange, 0.85));
  cairo_fill(cr);
  words(cr, "Keep holding", (w + 100) / 2.0, cy, 54, w - 150, pal::coral, 4);
}

// ---------------------------------------------------------------- settings popup

void drawSettingsPanel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 12, 20, w - 18, h - 22, 64);
  setColor(cr, withAlpha(pal::ink, 0.28));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 14, h - 16, 60);
  paint(cr, pal::cream, 6, h, 10);
  // The title band across the top, under the "Settings" label.
  cairo_save(cr);
  roundedRect(cr, 11, 11, w - 24, h - 26, 55);
  cairo_clip(cr);
  waveBand(cr, 0, w, 132, 6, 110, 0.0, -10);
  paint(cr, pal::skyDeep, 0, 136, 6);
  for (auto [x, y, r] : {std::tuple{60.0, 50.0, 12.0}, {110.0, 100.0, 8.0}, {560.0, 46.0, 10.0},
                         {520.0, 104.0, 7.0}}) {
    star(cr, x, y, r, r * 0.5, 5, 0, 0.3);
    paintFlat(cr, pal::lemon, 2.5);
  }
  cairo_restore(cr);
  // A soft pill behind each switch row and behind the two page buttons, tinted like
  // the switch it holds.
  static constexpr Color rowTints[] = {pal::orange, pal::purple, pal::teal, pal::blue};
  for (int i = 0; i < 4; ++i) {
    double y = 210 + 160 * i;
    roundedRect(cr, 40, y - 58, w - 80, 116, 58);
    setColor(cr, lighter(rowTints[i], 0.8));
    cairo_fill_preserve(cr);
    setColor(cr, lighter(rowTints[i], 0.45));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 778);
  cairo_line_to(cr, w - 90, 778);
  setColor(cr, withAlpha(pal::inkSoft, 0.35));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double dash[] = {2, 16};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  roundedRect(cr, 150, 790, 360, 140, 70);
  setColor(cr, lighter(pal::pink, 0.7));
  cairo_fill_preserve(cr);
  setColor(cr, lighter(pal::rose, 0.5));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A phone buzzing: tilted, with motion marks on both sides.
void phone(cairo_t* cr, double cx, double cy, double s, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(-14));
  roundedRect(cr, -s * 0.26, -s * 0.44, s * 0.52, s * 0.88, s * 0.1);
  paint(cr, pal::navy, -s * 0.44, s * 0.44, lw);
  roundedRect(cr, -s * 0.19, -s * 0.33, s * 0.38, s * 0.58, s * 0.04);
  paintFlat(cr, lighter(pal::sky, 0.4), lw * 0.6);
  circle(cr, 0, s * 0.35, s * 0.05);
  paintFlat(cr, pal::white, lw * 0.5);
  cairo_restore(cr);
  for (int side : {-1, 1}) {
    for (int i = 1; i <= 2; ++i) {
      cairo_new_path(cr);
      double a0 = side < 0 ? 150 : -30, a1 = side < 0 ? 210 : 30;
      cairo_arc(cr, cx, cy, s * (0.34 + 0.14 * i), rad(a0), rad(a1));
      inkedStroke(cr, pal::white, lw * 1.3, lw * 0.7);
    }
  }
}

// A padlock: closed with its shackle down, or open with the shackle lifted and turned.
void padlock(cairo_t* cr, double cx, double cy, double s, bool closed, double lw) {
  const double bw = s * 0.62, bh = s * 0.5, by = cy - s * 0.02;
  cairo_save(cr);
  double sx = cx, sy = by;
  if (!closed) {
    cairo_translate(cr, cx + bw * 0.25, by - s * 0.14);
    cairo_rotate(cr, rad(28));
    cairo_translate(cr, -(cx + bw * 0.25), -by);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, sx - bw * 0.3, sy + s * 0.04);
  cairo_line_to(cr, sx - bw * 0.3, sy - s * 0.16);
  cairo_arc(cr, sx, sy - s * 0.16, bw * 0.3, kPi, 2 * kPi);
  cairo_line_to(cr, sx + bw * 0.3, sy + s * 0.04);
  inkedStroke(cr, pal::grey, s * 0.09, lw * 0.8);
  cairo_restore(cr);
  roundedRect(cr, cx - bw / 2, by, bw, bh, s * 0.1);
  paint(cr, pal::yellow, by, by + bh, lw);
  shine(cr, cx - bw * 0.22, by + bh * 0.25, bw * 0.14, bh * 0.12, 0.6);
  circle(cr, cx, by + bh * 0.4, s * 0.07);
  setColor(cr, pal::ink);
  cairo_fill(cr);
  roundedRect(cr, cx - s * 0.028, by + bh * 0.4, s * 0.056, bh * 0.34, s * 0.028);
  cairo_fill(cr);
}

void drawParentMode(cairo_t* cr, int size, bool checked) {
  const double c = size / 2.0, lw = size * 0.035;
  roundButton(cr, c, c, size * 0.44, checked ? pal::blue : pal::lilac);
  padlock(cr, c - size * 0.04, c - size * 0.02, size * 0.62, checked, lw);
  // ticked: a green badge with a white tick; unticked: the open padlock alone
  if (checked) {
    const double bx = c + size * 0.26, by = c + size * 0.24, br = size * 0.15;
    circle(cr, bx, by, br);
    paint(cr, pal::green, by - br, by + br, lw);
    tick(cr, bx, by, br * 1.2, pal::white, lw * 1.4, lw * 0.7);
  }
}

void drawInfoButton(cairo_t* cr, int size) {
  const double c = size / 2.0, lw = size * 0.05;
  roundButton(cr, c, c, size * 0.44, pal::blue);
  circle(cr, c, c - size * 0.2, size * 0.075);
  paintFlat(cr, pal::white, lw);
  roundedRect(cr, c - size * 0.07, c - size * 0.07, size * 0.14, size * 0.33, size * 0.06);
  paintFlat(cr, pal::white, lw);
}

void drawCloseButton(cairo_t* cr, int size) {
  const double c = size / 2.0;
  roundButton(cr, c, c, size * 0.44, pal::red);
  cross(cr, c, c - size * 0.01, size * 0.15, pal::white, size * 0.1, size * 0.035);
}

// A speech bubble with a heart in it: the social page.
void drawSocialButton(cairo_t* cr, int size) {
  const double c = size / 2.0, lw = size * 0.035;
  roundButton(cr, c, c, size * 0.44, pal::sky);
  cairo_new_path(cr);
  ellipse(cr, c, c - size * 0.04, size * 0.27, size * 0.2);
  cairo_move_to(cr, c - size * 0.15, c + size * 0.12);
  cairo_line_to(cr, c - size * 0.2, c + size * 0.27);
  cairo_line_to(cr, c - size * 0.01, c + size * 0.14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  heart(cr, c, c - size * 0.05, size * 0.24);
  paint(cr, pal::rose, c - size * 0.16, c + size * 0.08, lw * 0.8);
}

// A play triangle on a little screen: the video channel.
void drawVideoButton(cairo_t* cr, int size) {
  const double c = size / 2.0, lw = size * 0.035;
  roundButton(cr, c, c, size * 0.44, pal::red);
  const double sw = size * 0.5, sh = size * 0.36, sy = c - size * 0.06;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c + side * sw * 0.2, sy + sh * 0.5);
    cairo_line_to(cr, c + side * sw * 0.32, sy + sh * 0.5 + size * 0.09);
    inkedStroke(cr, pal::white, lw * 1.2, lw * 0.7);
  }
  roundedRect(cr, c - sw / 2, sy - sh / 2, sw, sh, size * 0.06);
  paint(cr, pal::white, sy - sh / 2, sy + sh / 2, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, c - size * 0.07, sy - size * 0.1);
  cairo_line_to(cr, c + size * 0.11, sy);
  cairo_line_to(cr, c - size * 0.07, sy + size * 0.1);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paintFlat(cr, pal::red, lw * 0.8);
}

// The three switches share a drawing: the icon on its coloured button; "off" is the same
// picture greyed, with a red cross over it.
struct SwitchLook {
  const char* name;
  Color base;
  std::function<void(cairo_t*, double c, double size)> icon;
};

// ---------------------------------------------------------------- the grown-up gate

// The card the gate shows over the settings: cream, a sky band across the top with a
// closed padlock at its left (the title is a text node over the band).
void drawGateCard(cairo_t* cr, int w, int h) {
  roundedRect(cr, 12, 20, w - 18, h - 22, 56);
  setColor(cr, withAlpha(pal::ink, 0.28));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 14, h - 16, 52);
  paint(cr, pal::cream, 6, h, 10);
  cairo_save(cr);
  roundedRect(cr, 11, 11, w - 24, h - 26, 47);
  cairo_clip(cr);
  waveBand(cr, 0, w, 100, 6, 110, 0.3, -10);
  paint(cr, pal::skyDeep, 0, 104, 6);
  cairo_restore(cr);
  padlock(cr, 70, 52, 70, true, 3.5);
}

// A long button with three big dots: the one to hold.
void drawGateDots(cairo_t* cr, int w, int h) {
  roundedRect(cr, 6, 6, w - 12, h - 14, (h - 14) / 2.0);
  paint(cr, pal::purple, 6, h - 8, 6);
  shine(cr, w * 0.3, h * 0.28, w * 0.18, h * 0.1, 0.5);
  for (int i = -1; i <= 1; ++i) {
    circle(cr, w / 2.0 + i * w * 0.25, h / 2.0 - 3, h * 0.17);
    paintFlat(cr, pal::white, 4);
  }
}

// A round key with its digit in the game font.
void drawGateKey(cairo_t* cr, int size, int digit) {
  const double c = size / 2.0;
  roundButton(cr, c, c, size * 0.45, pal::orange);
  words(cr, std::to_string(digit), c, c - size * 0.01, size * 0.56, size * 0.6, pal::white, size * 0.04);
}

void drawSwitch(cairo_t* cr, int size, const SwitchLook& look, bool on) {
  auto draw = [&](cairo_t* c) {
    const double m = size / 2.0;
    roundButton(c, m, m, size * 0.44, look.base);
    look.icon(c, m, size);
  };
  if (on) {
    draw(cr);
    return;
  }
  greyed(cr, size, size, draw);
  // A red badge with a white cross on the lower right, leaving the icon in view.
  const double bx = size * 0.76, by = size * 0.74, br = size * 0.16;
  circle(cr, bx, by, br);
  paint(cr, pal::red, by - br, by + br, size * 0.03);
  cross(cr, bx, by, br * 0.42, pal::white, size * 0.05, size * 0.02);
}

// ---------------------------------------------------------------- well done

// The frame of a well-done popup: a coloured rim around a cream card, a ribbon banner
// with the words at the top. The bottom 200 pixels stay plain: the buttons sit there.
void wellDoneCard(cairo_t* cr, int w, int h, Color rim, Color ribbon, const std::string& text) {
  roundedRect(cr, 10, 18, w - 16, h - 22, 58);
  setColor(cr, withAlpha(pal::ink, 0.28));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 14, h - 16, 56);
  paint(cr, rim, 6, h, 9);
  roundedRect(cr, 28, 28, w - 58, h - 60, 38);
  paint(cr, pal::cream, 28, h, 6);
  // banner: a ribbon with folded ends
  const double by = 96, bh = 92;
  for (int side : {-1, 1}) {
    double x0 = w / 2.0 + side * 185, x1 = w / 2.0 + side * 250;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, by - bh * 0.3);
    cairo_line_to(cr, x1, by - bh * 0.3);
    cairo_line_to(cr, x1 - side * 22, by + bh * 0.1);
    cairo_line_to(cr, x1, by + bh * 0.5);
    cairo_line_to(cr, x0, by + bh * 0.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, darker(ribbon, 0.2), by - bh * 0.3, by + bh * 0.5, 6);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2.0 - 205, by - bh / 2);
  cairo_curve_to(cr, w / 2.0 - 70, by - bh / 2 - 18, w / 2.0 + 70, by - bh / 2 - 18, w / 2.0 + 205, by - bh / 2);
  cairo_line_to(cr, w / 2.0 + 205, by + bh / 2);
  cairo_curve_to(cr, w / 2.0 + 70, by + bh / 2 - 18, w / 2.0 - 70, by + bh / 2 - 18, w / 2.0 - 205, by + bh / 2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, ribbon, by - bh / 2, by + bh / 2, 6);
  words(cr, text, w / 2.0, by - 6, 70, 380, pal::white, 5);
}

void confetti(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed) {
  static constexpr Color colours[] = {pal::red, pal::yellow, pal::blue, pal::green, pal::pink, pal::orange};
  Rng rng(seed);
  for (int i = 0; i < 16; ++i) {
    double x = rng.range(x0, x1), y = rng.range(y0, y1);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, kPi));
    roundedRect(cr, -10, -4.5, 20, 9, 4);
    cairo_restore(cr);
    paintFlat(cr, colours[i % 6], 2);
  }
}

// A happy star with a face.
void happyStar(cairo_t* cr, double cx, double cy, double r, Color c) {
  star(cr, cx, cy, r, r * 0.52, 5, 0, 0.3);
  paint(cr, c, cy - r, cy + r, r * 0.08);
  shine(cr, cx - r * 0.25, cy - r * 0.3, r * 0.2, r * 0.12, 0.6);
  if (r > 50) {
    dotEye(cr, cx - r * 0.18, cy - r * 0.05, r * 0.08);
    dotEye(cr, cx + r * 0.18, cy - r * 0.05, r * 0.08);
    smile(cr, cx, cy + r * 0.14, r * 0.3, 0.5, r * 0.05);
    cheeks(cr, cx - r * 0.32, cx + r * 0.32, cy + r * 0.1, r * 0.08);
  }
}

void trophy(cairo_t* cr, double cx, double top, double s) {
  const double lw = s * 0.04;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * s * 0.34, top + s * 0.2, s * 0.13, 0, 2 * kPi);
    inkedStroke(cr, pal::yellow, s * 0.06, lw);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.36, top);
  cairo_line_to(cr, cx + s * 0.36, top);
  cairo_curve_to(cr, cx + s * 0.36, top + s * 0.4, cx + s * 0.2, top + s * 0.52, cx + s * 0.07, top + s * 0.56);
  cairo_line_to(cr, cx + s * 0.07, top + s * 0.7);
  cairo_line_to(cr, cx - s * 0.07, top + s * 0.7);
  cairo_line_to(cr, cx - s * 0.07, top + s * 0.56);
  cairo_curve_to(cr, cx - s * 0.2, top + s * 0.52, cx - s * 0.36, top + s * 0.4, cx - s * 0.36, top);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::yellow, top, top + s * 0.7, lw);
  roundedRect(cr, cx - s * 0.24, top + s * 0.7, s * 0.48, s * 0.14, s * 0.04);
  paint(cr, pal::brown, top + s * 0.7, top + s * 0.84, lw);
  star(cr, cx, top + s * 0.22, s * 0.13, s * 0.06, 5, 0, 0.3);
  paintFlat(cr, pal::white, lw * 0.6);
  shine(cr, cx - s * 0.2, top + s * 0.12, s * 0.05, s * 0.1, 0.6);
}

// The popup's picture keeps a clear margin at its sides: a game shows it hanging from the
// top edge at 0.8, where its full width would touch the game's own home button in the
// top right corner. The card is drawn in the middle, the margin in from each side.
constexpr int kWellDoneMargin = 40;

void drawWellDone(cairo_t* cr, int pictureW, int h, int look) {
  cairo_translate(cr, kWellDoneMargin, 0);
  const int w = pictureW - 2 * kWellDoneMargin;
  const double cx = w / 2.0;
  switch (look) {
  case 1:
    wellDoneCard(cr, w, h, pal::orange, pal::red, "Well done!");
    happyStar(cr, cx - 150, 250, 48, pal::yellow);
    happyStar(cr, cx + 150, 250, 48, pal::yellow);
    happyStar(cr, cx, 232, 80, pal::yellow);
    break;
  case 2:
    wellDoneCard(cr, w, h, pal::green, pal::blue, "Great job!");
    confetti(cr, 60, 150, w - 60, 300, 21);
    trophy(cr, cx, 150, 200);
    break;
  case 3: {
    wellDoneCard(cr, w, h, pal::blue, pal::purple, "Super!");
    struct B {
      double x, y;
      Color c;
    };
    for (auto b : {B{-130, 214, pal::red}, B{-52, 192, pal::yellow}, B{30, 200, pal::green},
                   B{110, 216, pal::pink}, B{-10, 236, pal::blue}}) {
      balloon(cr, cx + b.x, b.y, 38, b.c, 4.5);
    }
    break;
  }
  default: {
    wellDoneCard(cr, w, h, pal::purple, pal::rose, "Hooray!");
    static constexpr Color bands[] = {pal::red, pal::orange, pal::yellow, pal::lime, pal::blue, pal::purple};
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, 304);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, 318, 170 - 16 * (i + 0.5), kPi, 2 * kPi);
      setColor(cr, bands[i]);
      cairo_set_line_width(cr, 16.5);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (double x : {cx - 160, cx + 160}) {
      cloud(cr, x, 282, 130, 56);
      paint(cr, pal::white, 254, 310, 5);
    }
    happyStar(cr, cx, 236, 44, pal::yellow);
    break;
  }
  }
}

// The ring that answers a touch nothing else answered: white, soft at its edges, hollow
// so the finger's spot stays in sight.
void drawTouchRipple(cairo_t* cr, int size) {
  const double c = size / 2.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const struct { double width, alpha; } strokes[] = {{16, 0.18}, {10, 0.35}, {5, 0.85}};
  for (const auto& s : strokes) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c - 12, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, s.alpha);
    cairo_set_line_width(cr, s.width);
    cairo_stroke(cr);
  }
}

}  // namespace

std::vector<Picture> splashPictures() {
  return {
      {"res/A_Splash_page.png", 768, 1280, [](cairo_t* cr) { drawSplash(cr); }},
      {"res/sliderProgress.png", 250, 24, [](cairo_t* cr) { drawLoadingBar(cr, 250, 24); }},
      // Narrow enough to clear the home button in the top right corner.
      {"res/top_.png", 480, 110, [](cairo_t* cr) { drawHoldHint(cr, 480, 110); }},
  };
}

std::vector<Picture> settingsPictures() {
  const std::vector<SwitchLook> switches{
      {"sound", pal::orange,
       [](cairo_t* cr, double c, double size) {
         speaker(cr, c - size * 0.06, c, size * 0.46, pal::white, size * 0.03);
       }},
      {"music", pal::purple,
       [](cairo_t* cr, double c, double size) {
         musicNote(cr, c - size * 0.02, c - size * 0.02, size * 0.48, pal::white, size * 0.03);
       }},
      {"vibration", pal::teal,
       [](cairo_t* cr, double c, double size) { phone(cr, c, c, size * 0.5, size * 0.03); }},
  };
  std::vector<Picture> out;
  for (const auto& look : switches) {
    for (bool on : {true, false}) {
      out.push_back({std::string("res/P_settings/") + look.name + (on ? "_on.png" : "_off.png"), 150, 150,
                     [look, on](cairo_t* cr) { drawSwitch(cr, 150, look, on); }});
    }
  }
  out.push_back({"res/P_settings/settings_bg.png", 660, 980, [](cairo_t* cr) { drawSettingsPanel(cr, 660, 980); }});
  out.push_back({"res/P_settings/Parent-Mode_btn.png", 150, 150, [](cairo_t* cr) { drawParentMode(cr, 150, true); }});
  out.push_back({"res/P_settings/Parent-Mode_btn_uncheck.png", 150, 150,
                 [](cairo_t* cr) { drawParentMode(cr, 150, false); }});
  out.push_back({"res/P_settings/info_btn.png", 80, 80, [](cairo_t* cr) { drawInfoButton(cr, 80); }});
  out.push_back({"res/P_settings/social_btn.png", 120, 120, [](cairo_t* cr) { drawSocialButton(cr, 120); }});
  out.push_back({"res/P_settings/video_btn.png", 120, 120, [](cairo_t* cr) { drawVideoButton(cr, 120); }});
  out.push_back({"res/P_settings/close_btn.png", 100, 100, [](cairo_t* cr) { drawCloseButton(cr, 100); }});
  out.push_back({assets::parent_gate::kCard, 600, 660, [](cairo_t* cr) { drawGateCard(cr, 600, 660); }});
  out.push_back({assets::parent_gate::kDots, 240, 120, [](cairo_t* cr) { drawGateDots(cr, 240, 120); }});
  for (int digit = 1; digit <= 9; ++digit) {
    out.push_back({assets::parent_gate::kKeys[static_cast<std::size_t>(digit - 1)], 110, 110,
                   [digit](cairo_t* cr) { drawGateKey(cr, 110, digit); }});
  }
  return out;
}

std::vector<Picture> wellDonePictures() {
  std::vector<Picture> out;
  const char* names[] = {"well_done_pop_up", "well_done_pop_up_02", "well_done_pop_up_03", "well_done_pop_up_04"};
  for (int i = 0; i < 4; ++i) {
    out.push_back({std::string("res/Q_Well_done/") + names[i] + ".png", 620, 520,
                   [i](cairo_t* cr) { drawWellDone(cr, 620, 520, i + 1); }});
  }
  out.push_back({"res/Q_Well_done/play_again_btn.png", 140, 140, [](cairo_t* cr) { drawPlayAgainButton(cr, 140); }});
  out.push_back({assets::shared::kHomeButton, 140, 140, [](cairo_t* cr) { drawHomeButton(cr, 140); }});
  out.push_back({assets::shared::kRipple, 128, 128, [](cairo_t* cr) { drawTouchRipple(cr, 128); }});
  return out;
}

}  // namespace art

// The groups of this file register themselves, so they depend on no other group.
ASSETGEN_SET(ui_art) {
  for (auto group : {art::splashPictures, art::settingsPictures, art::wellDonePictures}) {
    for (auto& p : group()) {
      assetgen::picture(p.path, p.width, p.height, [draw = p.draw](cairo_t* cr, int, int) { draw(cr); });
    }
  }
}
