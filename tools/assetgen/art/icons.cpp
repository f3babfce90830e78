// The game icons of both menu pages: one rounded tile per game, each showing the game
// itself (bubbles for the bubbles game, a spinning wheel for the wheel, a bear in a hat for
// dressing the bear …), so that a child who cannot read finds a game again by its picture.
//
// The icons are buttons that rest at scale 0.8 on the pages, so they are drawn at 225 × 225
// to be seen at 180 × 180. Everything below is in the 225-pixel box (cairo's y down).
#include "Art.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

using engine::kPi;
constexpr int kSize = 225;
constexpr double S = kSize;
constexpr double LW = 5.0;  // the icons' outline width
double rad(double deg) { return deg * kPi / 180.0; }

void background(cairo_t* cr, Color c) { tile(cr, 0, 0, S, S, c); }
// The inside of the tile's border (art::tile's outline): what is on the tile stays within it.
void tileInside(cairo_t* cr) {
  const double lw = std::max(4.0, S * 0.035);
  roundedRect(cr, lw, lw, S - 2 * lw, S - 3 * lw, S * 0.22 - lw / 2);
}

// A thick outlined stroke along the current path (arrows, springs, handles).
void strokeOutlined(cairo_t* cr, double width, Color c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width + LW * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A curved arrow along a circle arc from a0 to a1 (degrees, clockwise on screen).
void curvedArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Color c) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, rad(a0), rad(a1));
  strokeOutlined(cr, 9, c);
  const double a = rad(a1), tx = -std::sin(a), ty = std::cos(a);  // direction of travel
  const double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
  const double nx = std::cos(a), ny = std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, px + tx * 18, py + ty * 18);
  cairo_line_to(cr, px + nx * 15, py + ny * 15);
  cairo_line_to(cr, px - nx * 15, py - ny * 15);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paintFlat(cr, c, LW);
}

void straightArrow(cairo_t* cr, double x0, double y0, double x1, double y1, Color c) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - ux * 14, y1 - uy * 14);
  strokeOutlined(cr, 9, c);
  cairo_new_path(cr);
  cairo_move_to(cr, x1 + ux * 6, y1 + uy * 6);
  cairo_line_to(cr, x1 - ux * 16 - uy * 15, y1 - uy * 16 + ux * 15);
  cairo_line_to(cr, x1 - ux * 16 + uy * 15, y1 - uy * 16 - ux * 15);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paintFlat(cr, c, LW);
}

// ---------------------------------------------------------------- page one

void bubblesIcon(cairo_t* cr) {
  auto bubble = [&](double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.75, 0.92, 1.0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.75, 1.0, 0.85);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, withAlpha(pal::white, 0.95));
    cairo_set_line_width(cr, std::max(3.0, r * 0.09));
    cairo_stroke(cr);
    // a rainbow sheen and a window of light
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, rad(20), rad(80));
    setColor(cr, withAlpha(pal::pink, 0.8));
    cairo_set_line_width(cr, r * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    shine(cr, cx - r * 0.38, cy - r * 0.4, r * 0.28, r * 0.16, 0.9);
  };
  // the wand the bubbles come from
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 190);
  cairo_line_to(cr, 78, 150);
  strokeOutlined(cr, 10, pal::yellow);
  circle(cr, 92, 136, 20);
  cairo_set_line_width(cr, 8 + LW * 2);
  setColor(cr, pal::ink);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::rose);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  bubble(140, 82, 50);
  bubble(70, 70, 26);
  bubble(160, 165, 24);
  bubble(110, 175, 13);
}

// A 3 × 3 grid of frogs with one pig among them, the pig found under a magnifying glass.
void findDifferenceIcon(cairo_t* cr) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const double x = 42 + i * 57, y = 44 + j * 55;
      roundedRect(cr, x - 25, y - 24, 50, 48, 10);
      paint(cr, pal::cream, y - 24, y + 24, 3.5);
      animalHead(cr, (i == 2 && j == 2) ? Animal::Pig : Animal::Frog, x, y + 2, 16);
    }
  // the magnifying glass over the odd one
  const double gx = 156, gy = 156;
  cairo_new_path(cr);
  cairo_move_to(cr, gx + 26, gy + 26);
  cairo_line_to(cr, gx + 40, gy + 40);
  strokeOutlined(cr, 12, pal::brown);
  circle(cr, gx, gy, 34);
  setColor(cr, withAlpha(pal::white, 0.25));
  cairo_fill_preserve(cr);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 9 + LW * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::red);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  shine(cr, gx - 14, gy - 14, 12, 6, 0.7);
}

// A picture of a cow in the meadow cut into four square tiles with white gaps: three in
// place, the top right one turned on its side and lifted off the board (its shadow under
// it), with a round arrow that turns it back. The cow's face is whole enough in the three
// tiles to be named at a glance, and the turned tile plainly does not fit.
void jigsawIcon(cairo_t* cr) {
  const double x0 = 36, y0 = 40, q = 74, gap = 6;
  const double side = 2 * q + gap;
  auto picture = [&] {
    roundedRect(cr, x0, y0, side, side, 8);
    setColor(cr, lighter(pal::sky, 0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y0 + side * 0.7, side, side * 0.3);
    setColor(cr, pal::lime);
    cairo_fill(cr);
    animalHead(cr, Animal::Cow, x0 + side / 2, y0 + side / 2 + 6, 46);
  };
  // the board under the tiles
  roundedRect(cr, x0 - 6, y0 - 6, side + 12, side + 12, 12);
  paint(cr, lighter(pal::brown, 0.35), y0 - 6, y0 + side + 6, 3);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const double tx = x0 + i * (q + gap), ty = y0 + j * (q + gap);
      const bool turned = i == 1 && j == 0;
      if (turned) {  // its empty place, and its shadow
        roundedRect(cr, tx, ty, q, q, 8);
        setColor(cr, withAlpha(pal::ink, 0.25));
        cairo_fill(cr);
      }
      cairo_save(cr);
      if (turned) {
        cairo_translate(cr, tx + q / 2 + 6, ty + q / 2 - 8);
        cairo_rotate(cr, rad(90));
        cairo_translate(cr, -(tx + q / 2), -(ty + q / 2));
      }
      cairo_save(cr);
      roundedRect(cr, tx, ty, q, q, 8);
      cairo_clip(cr);
      picture();
      cairo_restore(cr);
      roundedRect(cr, tx, ty, q, q, 8);
      setColor(cr, pal::white);
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      outline(cr, 2.5);
      cairo_restore(cr);
    }
  curvedArrow(cr, x0 + q * 1.5 + gap + 6, y0 + q / 2 - 8, q * 0.62, -170, -20, pal::yellow);
}

// Memory cards: one still face down, two turned over showing the same star.
void memoryIcon(cairo_t* cr) {
  auto card = [&](double cx, double cy, double angle, bool open) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angle));
    roundedRect(cr, -34, -46, 68, 92, 12);
    paint(cr, open ? pal::white : pal::blue, -46, 46, LW);
    if (open) {
      star(cr, 0, 2, 26, 12, 5);
      paint(cr, pal::yellow, -24, 28, 4);
    } else {
      roundedRect(cr, -26, -38, 52, 76, 8);
      setColor(cr, withAlpha(pal::white, 0.5));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      lettering(cr, "?", 0, 0, 40, pal::white, 4);
    }
    cairo_restore(cr);
  };
  card(62, 118, -12, false);
  card(118, 96, 2, true);
  card(168, 128, 14, true);
  // little sparkles for the found pair
  for (auto [x, y, r] : {std::tuple{118.0, 36.0, 10.0}, {188.0, 62.0, 8.0}, {150.0, 190.0, 7.0}}) {
    star(cr, x, y, r, r * 0.35, 4, 0, 0.2);
    paintFlat(cr, pal::lemon, 2.5);
  }
}

// A shape puzzle: a star flies along the arrow onto its dashed outline.
void shapePuzzleIcon(cairo_t* cr) {
  // the outline it belongs in
  star(cr, 150, 148, 52, 24, 5, 0, 0.3);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill_preserve(cr);
  const double dash[] = {12, 9};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  straightArrow(cr, 84, 96, 124, 128, pal::white);
  // the star on its way, with a pointing finger dragging it
  star(cr, 66, 66, 40, 19, 5, -12, 0.35);
  paint(cr, pal::yellow, 26, 106, LW);
  shine(cr, 56, 52, 12, 6, 0.6);
  dotEye(cr, 58, 66, 4);
  dotEye(cr, 74, 66, 4);
  smile(cr, 66, 76, 14, 0, 3);
}

// Painting: a palette with blobs of paint and a brush that has just drawn a rainbow.
void paintingIcon(cairo_t* cr) {
  const Color bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue};
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 112, 112, 78 - i * 10, rad(190), rad(300));
    setColor(cr, bands[i]);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // the palette: a round board with a thumb hole
  blob(cr, 110, 140, 62, 9, 0.06, 21);
  circle(cr, 132, 160, 11);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paint(cr, pal::tan, 80, 200, LW);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const Color blobs[] = {pal::red, pal::yellow, pal::blue, pal::green, pal::purple};
  const double spots[5][2] = {{78, 126}, {104, 108}, {136, 114}, {160, 134}, {82, 160}};
  for (int i = 0; i < 5; ++i) {
    blob(cr, spots[i][0], spots[i][1], 12, 6, 0.15, 3 + i);
    paint(cr, blobs[i], spots[i][1] - 12, spots[i][1] + 12, 3.5);
  }
  paintBrush(cr, 200, 40, 120, 110, pal::red, 4);
}

// Three toy blocks with the letters A, B and C.
void lettersIcon(cairo_t* cr) {
  auto block = [&](double cx, double cy, Color c, const char* letter, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angle));
    roundedRect(cr, -38, -38, 76, 76, 14);
    paint(cr, c, -38, 38, LW);
    roundedRect(cr, -30, -30, 60, 60, 10);
    setColor(cr, withAlpha(pal::white, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    lettering(cr, letter, 0, 2, 44, pal::white, 5);
    cairo_restore(cr);
  };
  block(68, 154, pal::red, "A", -4);
  block(154, 154, pal::blue, "B", 5);
  block(112, 76, pal::green, "C", -3);
}

// A prize wheel of coloured sections with its pointer and lever.
void wheelIcon(cairo_t* cr) {
  const double cx = 104, cy = 116, r = 74;
  const Color sections[] = {pal::red, pal::yellow, pal::blue, pal::lime, pal::orange, pal::purple};
  circle(cr, cx, cy, r + 8);
  paint(cr, pal::white, cy - r, cy + r, LW);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, rad(i * 60 - 90 + 15), rad(i * 60 - 30 + 15));
    cairo_close_path(cr);
    setColor(cr, sections[i]);
    cairo_fill_preserve(cr);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i) {
    const double a = rad(i * 60 - 60 + 15);
    star(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), 11, 5, 5);
    setColor(cr, withAlpha(pal::white, 0.85));
    cairo_fill(cr);
  }
  circle(cr, cx, cy, 14);
  paint(cr, pal::yellow, cy - 14, cy + 14, LW);
  // the pointer at the top
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 15, cy - r - 22);
  cairo_line_to(cr, cx + 15, cy - r - 22);
  cairo_line_to(cr, cx, cy - r + 12);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::red, cy - r - 22, cy - r + 12, LW);
  // the lever at the side
  cairo_new_path(cr);
  cairo_move_to(cr, 190, 170);
  cairo_line_to(cr, 196, 70);
  strokeOutlined(cr, 8, pal::grey);
  circle(cr, 196, 64, 15);
  paint(cr, pal::red, 50, 80, LW);
  roundedRect(cr, 176, 166, 30, 26, 8);
  paint(cr, pal::greyDark, 166, 192, LW);
}

void numbersIcon(cairo_t* cr) {
  lettering(cr, "1", 52, 118, 82, pal::red, 6);
  lettering(cr, "2", 112, 100, 82, pal::blue, 6);
  lettering(cr, "3", 172, 118, 82, pal::orange, 6);
  // and that many dots under each number
  const double counts[3] = {1, 2, 3};
  const double xs[3] = {52, 112, 172};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < counts[k]; ++i) {
      double x = xs[k] + (i - (counts[k] - 1) / 2) * 17;
      circle(cr, x, 184, 7);
      paintFlat(cr, pal::white, 3);
    }
}

// ---------------------------------------------------------------- page two

// The teddy bear in a purple hat and a red shirt with a heart.
void dressBearIcon(cairo_t* cr) {
  const double cx = 112;
  // body in its shirt, arms out
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * 52, 150);
    cairo_rotate(cr, rad(s * -35));
    ellipse(cr, 0, 0, 16, 30);
    cairo_restore(cr);
    paint(cr, pal::red, 120, 180, LW);
    circle(cr, cx + s * 66, 172, 12);
    paint(cr, pal::brown, 160, 184, LW);
  }
  roundedRect(cr, cx - 45, 118, 90, 82, 34);
  paint(cr, pal::red, 118, 200, LW);
  heart(cr, cx, 158, 34);
  paintFlat(cr, pal::white, 3.5);
  animalHead(cr, Animal::Bear, cx, 86, 44);
  // the hat
  ellipse(cr, cx, 48, 50, 10);
  paint(cr, pal::purple, 38, 58, LW);
  roundedRect(cr, cx - 30, 14, 60, 38, 12);
  paint(cr, pal::purple, 14, 52, LW);
  roundedRect(cr, cx - 30, 36, 60, 10, 3);
  paintFlat(cr, pal::yellow, 3);
}

// The hungry rabbit and a carrot on its way to its mouth.
void feedRabbitIcon(cairo_t* cr) {
  animalHead(cr, Animal::Rabbit, 96, 130, 56);
  carrot(cr, 170, 150, 78, -60, LW);
  // little lettuce leaf in the corner
  blob(cr, 45, 190, 20, 7, 0.2, 5);
  paint(cr, pal::lime, 170, 210, 4);
}

// A cow saying moo: sound waves and a note come out of its mouth.
void animalSoundsIcon(cairo_t* cr) {
  animalHead(cr, Animal::Cow, 90, 120, 54);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 140, 150, 26 + i * 16, rad(-55), rad(15));
    strokeOutlined(cr, 6, pal::white);
  }
  musicNote(cr, 180, 58, 44, pal::yellow, 3.5);
}

// A red car on the road and an aeroplane above it.
void vehiclesIcon(cairo_t* cr) {
  roundedRect(cr, 18, 168, S - 36, 26, 8);
  paintFlat(cr, pal::greyDark, 4);
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 34 + i * 46, 178, 26, 6, 3);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  car(cr, 112, 140, 150, pal::red, LW);
  cairo_save(cr);
  cairo_translate(cr, 60, 16);
  cairo_scale(cr, 0.3, 0.3);
  aeroplane(cr, 480, 240, 0.1);
  cairo_restore(cr);
  for (auto [x, y] : {std::pair{40.0, 60.0}, {200.0, 40.0}}) {
    cloud(cr, x, y, 44, 22);
    paintFlat(cr, pal::white, 3);
  }
}

// Peekaboo: a puppy hiding its eyes behind its paws.
void peekabooIcon(cairo_t* cr) {
  animalHead(cr, Animal::Puppy, 112, 116, 60);
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, 112 + s * 24, 100);
    cairo_rotate(cr, rad(s * 20));
    ellipse(cr, 0, 0, 24, 30);
    cairo_restore(cr);
    paint(cr, pal::sand, 70, 130, LW);
    for (int k = -1; k <= 1; ++k) {
      circle(cr, 112 + s * 24 + k * 9, 82 + std::abs(k) * 3, 5);
      setColor(cr, withAlpha(pal::brown, 0.6));
      cairo_fill(cr);
    }
    // arms up to the paws
    cairo_new_path(cr);
    cairo_move_to(cr, 112 + s * 66, 190);
    cairo_curve_to(cr, 112 + s * 68, 156, 112 + s * 40, 140, 112 + s * 30, 126);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 22 + LW * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::sand);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
  }
}

// Build a truck: a truck with its flag up, a spare tyre and a spanner beside it.
void buildTruckIcon(cairo_t* cr) {
  truck(cr, 108, 120, 170, pal::red, pal::yellow, LW);
  // a flag on the truck's box
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 70);
  cairo_line_to(cr, 56, 28);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 28);
  cairo_curve_to(cr, 70, 22, 80, 36, 94, 30);
  cairo_line_to(cr, 94, 52);
  cairo_curve_to(cr, 80, 58, 70, 44, 56, 50);
  cairo_close_path(cr);
  paint(cr, pal::lime, 24, 56, 4);
  star(cr, 100, 100, 16, 7, 5);
  paintFlat(cr, pal::white, 3);
  // a spanner in the corner
  cairo_save(cr);
  cairo_translate(cr, 176, 48);
  cairo_rotate(cr, rad(45));
  roundedRect(cr, -7, -6, 14, 50, 6);
  paint(cr, pal::grey, -6, 44, 4);
  circle(cr, 0, -10, 15);
  paint(cr, pal::grey, -25, 5, 4);
  roundedRect(cr, -5, -30, 10, 20, 2);
  setColor(cr, pal::skyDeep);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A picture puzzle: a little scene with one piece lifted out of its place.
void picturePuzzleIcon(cairo_t* cr) {
  const double x = 28, y = 30, w = 170, h = 150;
  auto scene = [&] {
    vgradientRect(cr, x, y, w, h, lighter(pal::sky, 0.3), pal::sky);
    hillBand(cr, x + w, y + h * 0.7, 10, 120, 0.2, y + h + 10);
    setColor(cr, pal::lime);
    cairo_fill(cr);
    sun(cr, x + 42, y + 40, 18, 0, false);
    house(cr, x + 120, y + 96, 64, pal::white);
  };
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 12);
  cairo_clip(cr);
  scene();
  // the empty place of the lifted piece
  puzzlePiece(cr, x + 70, y + 78, 50);
  setColor(cr, withAlpha(pal::ink, 0.35));
  cairo_fill_preserve(cr);
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  roundedRect(cr, x, y, w, h, 12);
  outline(cr, LW);
  // the piece itself, lifted up and to the right, carrying its bit of the picture
  const double px = x + 70, py = y + 78, ps = 50;       // its place in the picture
  const double liftX = 44, liftY = -58, turn = -14;      // where it is now
  auto moved = [&] {
    cairo_translate(cr, px + ps / 2 + liftX, py + ps / 2 + liftY);
    cairo_rotate(cr, rad(turn));
    cairo_translate(cr, -(px + ps / 2), -(py + ps / 2));
  };
  cairo_save(cr);
  cairo_translate(cr, 4, 8);
  moved();
  puzzlePiece(cr, px, py, ps);
  setColor(cr, withAlpha(pal::ink, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  moved();
  cairo_save(cr);
  puzzlePiece(cr, px, py, ps);
  cairo_clip(cr);
  scene();
  cairo_restore(cr);
  puzzlePiece(cr, px, py, ps);
  outline(cr, LW);
  cairo_restore(cr);
}

// A construction site: a yellow digger with its bucket raised, and a traffic cone.
void constructionIcon(cairo_t* cr) {
  // ground
  roundedRect(cr, 16, 176, S - 32, 28, 10);
  paintFlat(cr, pal::tan, 4);
  // tracks
  roundedRect(cr, 36, 150, 120, 36, 18);
  paint(cr, pal::greyDark, 150, 186, LW);
  for (int i = 0; i < 4; ++i) {
    circle(cr, 56 + i * 27, 168, 10);
    paint(cr, pal::grey, 158, 178, 3.5);
  }
  // body and cab
  roundedRect(cr, 40, 112, 110, 42, 10);
  paint(cr, pal::yellow, 112, 154, LW);
  roundedRect(cr, 50, 62, 58, 56, 10);
  paint(cr, pal::yellow, 62, 118, LW);
  roundedRect(cr, 60, 72, 38, 32, 6);
  paintFlat(cr, lighter(pal::sky, 0.3), 4);
  // the arm and the bucket
  cairo_new_path(cr);
  cairo_move_to(cr, 140, 124);
  cairo_line_to(cr, 170, 54);
  cairo_line_to(cr, 196, 100);
  strokeOutlined(cr, 16, pal::orange);
  cairo_new_path(cr);
  cairo_move_to(cr, 182, 100);
  cairo_line_to(cr, 212, 100);
  cairo_curve_to(cr, 212, 124, 200, 134, 186, 134);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::greyDark, 100, 134, LW);
  // traffic cone
  cairo_new_path(cr);
  cairo_move_to(cr, 176, 178);
  cairo_line_to(cr, 188, 136);
  cairo_line_to(cr, 196, 136);
  cairo_line_to(cr, 208, 178);
  cairo_close_path(cr);
  paint(cr, pal::orange, 136, 178, 4);
  roundedRect(cr, 182, 152, 20, 8, 2);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

// Open the box: the lid flies up and a jack-in-the-box springs out, with stars.
void openBoxIcon(cairo_t* cr) {
  // the box, its lid popped off and floating beside it, tipped a little
  roundedRect(cr, 60, 132, 112, 70, 10);
  paint(cr, pal::red, 132, 202, LW);
  roundedRect(cr, 106, 132, 20, 70, 0);
  paintFlat(cr, pal::yellow, 3.5);
  // the spring
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double x = 116 + 15 * std::sin(t * 5 * 2 * kPi), y = 134 - t * 52;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  strokeOutlined(cr, 4, pal::grey);
  // the jack: a happy face in a jester's hat
  childHead(cr, 116, 64, 27, pal::skin1, pal::orange, Hair::Short);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 116, 41);
    cairo_curve_to(cr, 116 + s * 10, 24, 116 + s * 28, 21, 116 + s * 40, 31);
    cairo_line_to(cr, 116 + s * 22, 44);
    cairo_close_path(cr);
    paint(cr, s < 0 ? pal::blue : pal::lime, 21, 44, 4);
    circle(cr, 116 + s * 40, 31, 6);
    paintFlat(cr, pal::yellow, 3);
  }
  // the lid: wide and flat, with the ribbon across it and a bow on top
  cairo_save(cr);
  cairo_translate(cr, 54, 108);
  cairo_rotate(cr, rad(-16));
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -12);
    cairo_curve_to(cr, s * 8, -30, s * 22, -30, s * 18, -16);
    cairo_curve_to(cr, s * 16, -10, s * 6, -10, 0, -12);
    cairo_close_path(cr);
    paint(cr, pal::yellow, -30, -10, 3.5);
  }
  roundedRect(cr, -38, -13, 76, 24, 6);
  paint(cr, pal::red, -13, 11, LW);
  roundedRect(cr, -9, -13, 18, 24, 0);
  paintFlat(cr, pal::yellow, 3.5);
  circle(cr, 0, -13, 5);
  paintFlat(cr, pal::yellow, 3);
  cairo_restore(cr);
  for (auto [x, y, r] : {std::tuple{40.0, 48.0, 12.0}, {186.0, 60.0, 13.0}, {190.0, 112.0, 8.0}}) {
    star(cr, x, y, r, r * 0.45, 5);
    paintFlat(cr, pal::yellow, 3);
  }
}

struct Icon {
  int number;
  Color tile;              // the tile's colour
  void (*draw)(cairo_t*);  // what is on the tile
};

// The numbers are the icons' file names: icon_01 … icon_09 on page one (tags 21-29),
// icon_10 … icon_18 on page two (tags 21-29).
constexpr Icon kIcons[] = {
    {1, pal::skyDeep, bubblesIcon},       {2, pal::orange, findDifferenceIcon}, {3, pal::green, jigsawIcon},
    {4, pal::purple, memoryIcon},        {5, pal::teal, shapePuzzleIcon},    {6, pal::pink, paintingIcon},
    {7, pal::yellow, lettersIcon},       {8, pal::sky, wheelIcon},          {9, pal::lime, numbersIcon},
    {10, pal::lilac, dressBearIcon},    {11, pal::green, feedRabbitIcon},    {12, pal::coral, animalSoundsIcon},
    {13, pal::blue, vehiclesIcon},     {14, pal::yellow, peekabooIcon},      {15, pal::skyDeep, buildTruckIcon},
    {16, pal::orange, picturePuzzleIcon}, {17, pal::lime, constructionIcon},  {18, pal::purple, openBoxIcon},
};

}  // namespace

std::vector<Picture> iconPictures() {
  std::vector<Picture> out;
  for (const Icon& icon : kIcons) {
    char path[64];
    std::snprintf(path, sizeof path, "res/B_Menu_page/icon_%02d.png", icon.number);
    auto draw = icon.draw;
    const Color colour = icon.tile;
    out.push_back({path, kSize, kSize, [draw, colour](cairo_t* cr) {
                     background(cr, colour);
                     // drawn a little smaller than the tile, towards its middle, so that
                     // nothing of a game's picture reaches the tile's border
                     framedContent(cr, "tile", [cr] { tileInside(cr); }, [cr, draw] {
                       cairo_save(cr);
                       cairo_translate(cr, S / 2, S * 0.47);
                       cairo_scale(cr, 0.9, 0.9);
                       cairo_translate(cr, -S / 2, -S * 0.47);
                       draw(cr);
                       cairo_restore(cr);
                     });
                   }});
  }
  return out;
}

}  // namespace art

ASSETGEN_SET(icon_pictures) { art::registerPictures(art::iconPictures()); }
