// The dressing-up bear: the teddy bear (its body, and its head as two face
// series: a smile and a giggle, each beginning and ending on the calm face the head rests
// on), ten garments cut to fit it (overalls, two shirts, two hats, shorts, jeans, star
// pants, two pairs of shoes), a button showing each garment and the undo button. Its
// nursery is drawn in art/backgrounds/nursery.cpp.
//
// Everything is drawn in the figure of art/BearArt.hpp and cut out to its box.
#include "art/Art.hpp"
#include "art/BearArt.hpp"
#include "art/Strokes.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace art;
using art::bear::Box;

constexpr double kLw = 5;
const Color kFur = pal::brown;
const Color kFurLight = pal::sand;

// Draws `draw` (figure coordinates) into a picture of the box.
void cutOut(cairo_t* cr, const Box& box, const std::function<void(cairo_t*)>& draw) {
  bleeds(cr, kAllEdges);  // laid back where it was cut from, it joins the drawing round it
  cairo_translate(cr, -box.x, -box.y);
  draw(cr);
}

// ---------------------------------------------------------------- the bear

void bearBody(cairo_t* cr) {
  for (double x : {170.0, 290.0}) {
    ellipse(cr, x, 650, 60, 82);
    paint(cr, kFur, 568, 732, kLw);
  }
  ellipse(cr, 230, 480, 132, 162);
  paint(cr, kFur, 318, 642, kLw);
  ellipse(cr, 230, 515, 80, 100);
  paintFlat(cr, lighter(kFurLight, 0.2), 0);
  shine(cr, 180, 380, 40, 20, 0.25);
  for (int side : {-1, 1}) {
    const double sx = 230 + side * 112, px = 230 + side * 150;
    thickLine(cr, sx, 385, px, 528, 66, kFur, kLw);
    circle(cr, px, 536, 36);
    paint(cr, kFur, 500, 572, kLw);
    circle(cr, px, 544, 18);
    paintFlat(cr, kFurLight, 0);
  }
  for (double x : {160.0, 300.0}) {
    ellipse(cr, x, 730, 66, 38);
    paint(cr, kFur, 692, 768, kLw);
    ellipse(cr, x, 736, 34, 20);
    paintFlat(cr, kFurLight, 0);
    for (int k = -1; k <= 1; ++k) {
      circle(cr, x + k * 20, 712, 8);
      paintFlat(cr, kFurLight, 0);
    }
  }
}

// The head. `smile` 0-1 opens the mouth into a grin, `eyesShut` 0-1 closes the eyes into
// happy arcs (`wink` the right one only), `blush` reddens the cheeks, `ears` tips the ears
// (-1 to 1), `sparkle` pops little stars of laughter beside the cheeks.
struct Face {
  double smile = 0, eyesShut = 0, wink = 0, blush = 0, ears = 0, sparkle = 0;
};

void bearHead(cairo_t* cr, const Face& f) {
  for (int side : {-1, 1}) {
    const double ex = 230 + side * 92, ey = 140 - 6 * f.ears * side;
    circle(cr, ex, ey, 44);
    paint(cr, kFur, ey - 44, ey + 44, kLw);
    circle(cr, ex, ey + 4, 24);
    paintFlat(cr, kFurLight, 0);
  }
  circle(cr, 230, 230, 118);
  paint(cr, kFur, 112, 348, kLw);
  shine(cr, 180, 160, 40, 22, 0.3);
  ellipse(cr, 230, 288, 58, 44);
  paint(cr, kFurLight, 244, 332, kLw * 0.8);
  // the face through the rig: surprise dawning into a winking grin, or a giggle with the eyes
  // squeezed shut
  FaceRig rig{"bear", 230, 212, 44, 21, 88, 54 + 16 * f.smile, 4, 0, 0, 66, 50, 17 + 5 * f.blush};
  rig.mouthOpen = f.smile;
  rig.wink = f.wink;
  const double a = std::max(f.smile, f.eyesShut);
  const Expression e = f.eyesShut > 0.5 ? Expression::Laughing
                       : f.eyesShut > 0 ? Expression::EyesClosed
                       : a > 0.2 && f.wink == 0 ? Expression::Surprised
                                                : Expression::Happy;
  face(cr, rig, e);
  if (f.sparkle > 0) {
    for (int side : {-1, 1}) {
      // close enough to the cheeks that the biggest star stays inside the head's picture
      const double sx = 230 + side * 110, sy = 300 - 30 * f.sparkle;
      star(cr, sx, sy, 8 + 9 * f.sparkle, 4 + 4 * f.sparkle, 4);
      paintFlat(cr, pal::yellow, 3);
    }
  }
  if (f.blush > 0) {
    for (int side : {-1, 1}) {
      circle(cr, 230 + side * 66, 262, 22);
      setColor(cr, withAlpha(pal::rose, 0.35 * f.blush));
      cairo_fill(cr);
    }
  }
  ellipse(cr, 230, 270, 19, 13);
  paint(cr, darker(kFur, 0.6), 257, 283, 0);
  shine(cr, 224, 265, 6, 3, 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 230, 283);
  cairo_line_to(cr, 230, 294);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// How far into a face the frame is: 0 at frames 0001 and 0010 (the calm face), 1 halfway.
double swell(double t) {
  const double a = std::sin(kPi * t);
  return a < 1e-6 ? 0.0 : a;
}
// Ten frames, 0001 to 0010, t in 0..1. The smile: a broad grin, a wink and wiggling ears.
Face smileFace(double t) {
  const double a = swell(t);
  return {.smile = 0.9 * a, .eyesShut = 0, .wink = std::clamp(2.0 * a - 1.0, 0.0, 1.0), .blush = a,
          .ears = a * std::sin(2 * kPi * t), .sparkle = 0};
}
// The giggle: the eyes squeeze shut, the mouth laughs twice, stars of laughter pop.
Face giggleFace(double t) {
  const double a = swell(t);
  const double laugh = a * (0.55 + 0.45 * std::abs(std::sin(2 * kPi * t)));
  return {.smile = laugh, .eyesShut = std::clamp(2.0 * a, 0.0, 1.0), .wink = 0, .blush = a,
          .ears = -a * std::sin(4 * kPi * t), .sparkle = laugh};
}

// ---------------------------------------------------------------- the clothes

// The body of a shirt: from the neck over the shoulders down to the hem at hemY.
void shirtBody(cairo_t* cr, double hemY) {
  cairo_new_path(cr);
  cairo_move_to(cr, 180, 334);
  cairo_curve_to(cr, 150, 340, 120, 352, 104, 380);
  cairo_curve_to(cr, 96, 440, 96, 510, 104, hemY);
  cairo_curve_to(cr, 180, hemY + 14, 280, hemY + 14, 356, hemY);
  cairo_curve_to(cr, 364, 510, 364, 440, 356, 380);
  cairo_curve_to(cr, 340, 352, 310, 340, 280, 334);
  cairo_curve_to(cr, 260, 352, 200, 352, 180, 334);
  cairo_close_path(cr);
}

void sleeve(cairo_t* cr, int side, double length, Color c) {
  const double sx = 230 + side * 112, sy = 385;
  const double ex = sx + side * 38 * length, ey = sy + 143 * length;
  thickLine(cr, sx, sy, ex, ey, 84, c, kLw);
}

void greenShirt(cairo_t* cr) {
  const Color c = pal::green;
  for (int side : {-1, 1}) {
    sleeve(cr, side, 0.86, c);
    const double cx = 230 + side * 145, cy = 510;  // the cuff at the wrist
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * -0.26);
    roundedRect(cr, -44, -12, 88, 24, 12);
    cairo_restore(cr);
    paint(cr, pal::lime, cy - 12, cy + 12, kLw);
  }
  shirtBody(cr, 566);
  paint(cr, c, 334, 570, kLw);
  // stripes across the chest and the collar
  for (double y : {420.0, 480.0}) {
    cairo_save(cr);
    shirtBody(cr, 566);
    cairo_clip(cr);
    cairo_rectangle(cr, 90, y, 280, 22);
    setColor(cr, pal::lime);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 178, 336);
  cairo_curve_to(cr, 200, 362, 260, 362, 282, 336);
  strokeWithOutline(cr, 12, pal::lime, kLw * 0.8);
}

// A white T-shirt with a big red heart on the chest, red trims at the sleeves and collar
// (so it is never one red block with the red flower shorts).
void heartShirt(cairo_t* cr) {
  const Color c = pal::cream;
  for (int side : {-1, 1}) {
    sleeve(cr, side, 0.38, c);
    const double cx = 230 + side * 128, cy = 436;  // the sleeve's red hem
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * -0.26);
    roundedRect(cr, -42, -9, 84, 18, 9);
    cairo_restore(cr);
    paint(cr, pal::red, cy - 9, cy + 9, kLw * 0.8);
  }
  shirtBody(cr, 556);
  paint(cr, c, 334, 560, kLw);
  heart(cr, 230, 452, 130);
  paint(cr, pal::red, 396, 516, kLw);
  shine(cr, 200, 420, 18, 10, 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 178, 336);
  cairo_curve_to(cr, 200, 362, 260, 362, 282, 336);
  strokeWithOutline(cr, 10, pal::red, kLw * 0.8);
}

// Pants from the waist to legY: two legs from a shared seat.
void pantsPath(cairo_t* cr, double legY) {
  cairo_new_path(cr);
  cairo_move_to(cr, 104, 544);
  cairo_curve_to(cr, 98, 600, 100, 660, 104, legY);
  cairo_line_to(cr, 224, legY);
  cairo_curve_to(cr, 226, 650, 228, 625, 230, 615);
  cairo_curve_to(cr, 232, 625, 234, 650, 236, legY);
  cairo_line_to(cr, 356, legY);
  cairo_curve_to(cr, 360, 660, 362, 600, 356, 544);
  cairo_curve_to(cr, 280, 556, 180, 556, 104, 544);
  cairo_close_path(cr);
}

void waistband(cairo_t* cr, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 106, 548);
  cairo_curve_to(cr, 180, 562, 280, 562, 354, 548);
  strokeWithOutline(cr, 14, c, kLw * 0.8);
}

void flowerShorts(cairo_t* cr) {
  // sunny yellow shorts with red flowers, a red waistband
  pantsPath(cr, 650);
  paint(cr, pal::yellow, 540, 650, kLw);
  cairo_save(cr);
  pantsPath(cr, 650);
  cairo_clip(cr);
  for (auto [x, y] : {std::pair{140.0, 592.0}, {195.0, 630.0}, {270.0, 597.0}, {325.0, 630.0}, {230.0, 582.0}}) {
    flower(cr, x, y, 19, pal::red, pal::cream);
  }
  cairo_restore(cr);
  waistband(cr, pal::red);
}

// Long blue jeans: the legs run down to the shoes, with turned-up cuffs and seams.
void blueJeans(cairo_t* cr) {
  pantsPath(cr, 742);
  paint(cr, pal::blue, 540, 742, kLw);
  for (double x : {164.0, 296.0}) {
    roundedRect(cr, x - 60, 716, 120, 26, 8);
    paint(cr, lighter(pal::blue, 0.3), 716, 742, kLw * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, x, 600);
    cairo_line_to(cr, x, 714);
    setColor(cr, withAlpha(pal::yellow, 0.8));
    cairo_set_line_width(cr, 3);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  for (double x : {150.0, 310.0}) {
    roundedRect(cr, x - 26, 566, 52, 36, 10);
    paint(cr, lighter(pal::blue, 0.2), 566, 602, kLw * 0.7);
  }
  waistband(cr, lighter(pal::blue, 0.3));
}

void starPants(cairo_t* cr) {
  pantsPath(cr, 696);
  paint(cr, pal::green, 540, 696, kLw);
  cairo_save(cr);
  pantsPath(cr, 696);
  cairo_clip(cr);
  for (auto [x, y] : {std::pair{140.0, 600.0}, {200.0, 660.0}, {150.0, 680.0}, {280.0, 610.0}, {320.0, 668.0},
                      {230.0, 585.0}, {265.0, 682.0}}) {
    star(cr, x, y, 16, 7, 5);
    paintFlat(cr, pal::yellow, 2.5);
  }
  cairo_restore(cr);
  waistband(cr, pal::lime);
}

void overalls(cairo_t* cr) {
  const Color denim = pal::skyDeep;
  pantsPath(cr, 700);
  paint(cr, denim, 540, 700, kLw);
  // the bib and its straps over the shoulders
  for (int side : {-1, 1}) thickLine(cr, 230 + side * 66, 432, 230 + side * 82, 338, 26, denim, kLw);
  roundedRect(cr, 150, 420, 160, 150, 24);
  paint(cr, denim, 420, 570, kLw);
  roundedRect(cr, 196, 462, 68, 54, 12);
  paint(cr, lighter(denim, 0.25), 462, 516, kLw * 0.7);
  heart(cr, 230, 488, 28);
  paintFlat(cr, pal::red, 2.5);
  for (int side : {-1, 1}) {
    circle(cr, 230 + side * 66, 432, 11);
    paint(cr, pal::yellow, 421, 443, kLw * 0.7);
  }
  for (double x : {164.0, 296.0}) {
    roundedRect(cr, x - 60, 678, 120, 22, 8);
    paint(cr, lighter(denim, 0.3), 678, 700, kLw * 0.8);
  }
}

void purpleHat(cairo_t* cr) {
  ellipse(cr, 230, 128, 106, 18);
  paint(cr, pal::purple, 110, 146, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, 164, 128);
  cairo_line_to(cr, 170, 34);
  cairo_curve_to(cr, 200, 22, 260, 22, 290, 34);
  cairo_line_to(cr, 296, 128);
  cairo_curve_to(cr, 260, 138, 200, 138, 164, 128);
  cairo_close_path(cr);
  paint(cr, pal::purple, 24, 136, kLw);
  cairo_save(cr);
  cairo_rectangle(cr, 150, 96, 160, 22);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 164, 128);
  cairo_line_to(cr, 170, 34);
  cairo_line_to(cr, 290, 34);
  cairo_line_to(cr, 296, 128);
  cairo_close_path(cr);
  setColor(cr, pal::yellow);
  cairo_fill(cr);
  cairo_restore(cr);
  flower(cr, 270, 106, 14, pal::pink, pal::yellow);
  shine(cr, 196, 56, 12, 22, 0.35);
}

void redHat(cairo_t* cr) {
  // a woolly hat with a pompom, its rolled band over the brow
  cairo_new_path(cr);
  cairo_move_to(cr, 128, 150);
  cairo_curve_to(cr, 126, 70, 180, 40, 230, 40);
  cairo_curve_to(cr, 280, 40, 334, 70, 332, 150);
  cairo_close_path(cr);
  paint(cr, pal::red, 40, 150, kLw);
  for (double x : {180.0, 230.0, 280.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 60 + std::abs(x - 230) * 0.3);
    cairo_line_to(cr, x + (x - 230) * 0.2, 134);
    setColor(cr, withAlpha(darker(pal::red, 0.3), 0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  roundedRect(cr, 118, 128, 224, 40, 18);
  paint(cr, pal::cream, 128, 168, kLw);
  circle(cr, 230, 40, 24);
  paint(cr, pal::cream, 16, 64, kLw);
  shine(cr, 180, 74, 18, 10, 0.35);
}

void shoes(cairo_t* cr, Color c, bool laces) {
  for (double x : {160.0, 300.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 72, 748);
    cairo_curve_to(cr, x - 76, 700, x - 30, 686, x, 688);
    cairo_curve_to(cr, x + 44, 688, x + 76, 706, x + 74, 748);
    cairo_close_path(cr);
    paint(cr, c, 686, 748, kLw);
    roundedRect(cr, x - 76, 742, 152, 24, 12);
    paint(cr, pal::cream, 742, 766, kLw);
    if (laces) {
      for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16 + k * 4, 704 + k * 9);
        cairo_line_to(cr, x + 16 + k * 4, 704 + k * 9);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    } else {
      roundedRect(cr, x - 14, 702, 28, 20, 5);
      paint(cr, pal::yellow, 702, 722, kLw * 0.7);
    }
    shine(cr, x - 30, 704, 16, 7, 0.35);
  }
}
void purpleShoes(cairo_t* cr) { shoes(cr, pal::purple, true); }
void brownShoes(cairo_t* cr) { shoes(cr, darker(pal::brown, 0.15), false); }

using DrawFn = void (*)(cairo_t*);
constexpr DrawFn kDrawGarment[10] = {overalls,  greenShirt, heartShirt,  purpleHat,   flowerShorts,
                                     blueJeans, starPants,  redHat,      purpleShoes, brownShoes};
const Color kButtonColours[10] = {pal::sky,  pal::lime, pal::pink,  pal::lilac, pal::coral,
                                  pal::sky,  pal::lime, pal::coral, pal::lilac, pal::sand};

// A button: a rounded tile in its colour with a cream face, the garment drawn on the face
// at about three quarters of the button, so it never melts into a tile of its own colour.
void garmentButton(cairo_t* cr, int i, int size) {
  tile(cr, 0, 0, size, size, kButtonColours[i]);
  const double lw = std::max(4.0, size * 0.035), inset = lw * 2.0;
  roundedRect(cr, inset, inset, size - 2 * inset, size - inset * 2.6, size * 0.17);
  shadeFill(cr, pal::cream, inset, size - inset);
  setColor(cr, withAlpha(pal::inkSoft, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const Box& b = art::bear::kGarments[static_cast<std::size_t>(i)].box;
  const double room = size * 0.72, k = std::min(room / b.w, room / b.h);
  cairo_save(cr);
  cairo_translate(cr, size / 2.0, size / 2.0);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -(b.x + b.w / 2), -(b.y + b.h / 2));
  kDrawGarment[i](cr);
  cairo_restore(cr);
}

void undoButton(cairo_t* cr, int size) {
  const double c = size / 2.0;
  roundButton(cr, c, c, c - 6, pal::orange);
  cairo_new_path(cr);
  cairo_arc(cr, c + 4, c + 6, c * 0.38, degrees(-150), degrees(110));
  strokeWithOutline(cr, 12, pal::white, 3.5);
  const double a = degrees(-150);
  const double px = c + 4 + c * 0.38 * std::cos(a), py = c + 6 + c * 0.38 * std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, px - 22, py + 6);
  cairo_line_to(cr, px + 12, py - 18);
  cairo_line_to(cr, px + 14, py + 20);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paintFlat(cr, pal::white, 3.5);
}

}  // namespace

ASSETGEN_SET(bear_art) {
  using namespace assetgen;
  namespace b = art::bear;
  picture(b::kBody, int(b::kBodyBox.w), int(b::kBodyBox.h), [](cairo_t* cr, int, int) { cutOut(cr, b::kBodyBox, bearBody); });
  for (int f = 1; f <= b::kFaceFrames; ++f) {
    const double t = (f - 1) / double(b::kFaceFrames - 1);  // frames 0001 and 0010 are the calm face
    for (int series = 0; series < 2; ++series) {
      const Face face = series == 0 ? smileFace(t) : giggleFace(t);
      picture(framePath(series == 0 ? b::kSmileBase : b::kGiggleBase, f), int(b::kHeadBox.w), int(b::kHeadBox.h),
              [face](cairo_t* cr, int, int) { cutOut(cr, b::kHeadBox, [face](cairo_t* c) { bearHead(c, face); }); });
    }
  }
  for (int i = 0; i < 10; ++i) {
    const b::Garment& g = b::kGarments[static_cast<std::size_t>(i)];
    picture(std::string(b::kClothes) + g.name + ".png", int(g.box.w), int(g.box.h),
            [i](cairo_t* cr, int, int) { cutOut(cr, b::kGarments[static_cast<std::size_t>(i)].box, kDrawGarment[i]); });
    picture(std::string(b::kButtons) + "btn_" + g.name + ".png", b::kButtonSize, b::kButtonSize,
            [i](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 3, [&] { garmentButton(cr, i, w); }); });
  }
  picture(b::kUndo, 150, 150, [](cairo_t* cr, int w, int) { undoButton(cr, w); });
}
