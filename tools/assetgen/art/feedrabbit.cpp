// Feeding the rabbit: the rabbit sitting up (its chewing: frames 1-8 and 10, no 0009,
// played once; the first and the last are the rabbit at rest), the six foods (carrots,
// lettuce, corn, acorns, nuts, leaves); the meadow with the burrow behind is drawn in
// art/backgrounds/burrow_meadow.cpp.
//
// The rabbit's mouth is the middle of its picture: the layout puts the picture's centre on
// the screen's centre, the point the foods fly to.
#include "art/Figures.hpp"
#include "engine/Math.hpp"
#include "art/Kit.hpp"
#include "core/Registry.hpp"
#include "games/assets/FeedDog.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace art;

using engine::kPi;
constexpr int kRabbitW = 360, kRabbitH = 520;
constexpr int kFood = 140;
constexpr int kChewFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};

const Color kFur = mix(pal::tan, pal::sand, 0.45);
const Color kBelly = pal::cream;

// The rabbit at t (0 … 1 through one chew, 0 and 1 at rest): its eyes go wide as the food
// arrives, it shuts them to savour three bites and ends with a happy laugh. With each bite
// the jaw drops, the cheeks puff, the head nods and the body squashes down a little; the
// ears wag, the nose twitches and the paws come up to the mouth. The eyes sit well above
// the mouth, where the arriving food is, so the food never hides them.
void rabbit(cairo_t* cr, double t) {
  const double cx = kRabbitW / 2.0, mouthY = kRabbitH / 2.0;
  const double lw = 6;
  const double jaw = std::pow(std::sin(3 * kPi * t), 2);
  const double busy = std::sin(kPi * t);  // 0 at rest, 1 in the middle of the chewing
  const double wag = 12 * std::sin(2 * kPi * 3 * t) * busy;
  const double nod = 7 * jaw * busy;
  const double lean = 4 * std::sin(2 * kPi * t) * busy;
  const double r = 104, headY = mouthY - 60 + nod;

  // the shadow and the feet stay on the ground; the rest squashes with each bite
  ellipse(cr, cx, kRabbitH - 12, 130 + 8 * jaw * busy, 12);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill(cr);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 70, kRabbitH - 26, 56, 22);
    paint(cr, kFur, kRabbitH - 48, kRabbitH - 4, lw);
    ellipse(cr, cx + s * 70, kRabbitH - 24, 30, 11);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, kRabbitH - 30);
  cairo_rotate(cr, lean * kPi / 180);
  cairo_scale(cr, 1 + 0.04 * jaw * busy, 1 - 0.04 * jaw * busy);
  cairo_translate(cr, -cx, -(kRabbitH - 30));
  ellipse(cr, cx, mouthY + 122, 122, 92);
  paint(cr, kFur, mouthY + 30, mouthY + 214, lw);
  ellipse(cr, cx, mouthY + 134, 74, 66);
  setColor(cr, kBelly);
  cairo_fill(cr);
  // the ears, wagging, one flopping a little more than the other
  for (int s : {-1, 1}) {
    const double tilt = (s * 16 + wag * (s > 0 ? 1.0 : 0.6)) * kPi / 180;
    cairo_save(cr);
    cairo_translate(cr, cx + s * 42, headY - r * 0.7);
    cairo_rotate(cr, tilt);
    ellipse(cr, 0, -48, 26, 56);
    cairo_restore(cr);
    paint(cr, kFur, headY - r - 110, headY - r * 0.5, lw);
    cairo_save(cr);
    cairo_translate(cr, cx + s * 42, headY - r * 0.7);
    cairo_rotate(cr, tilt);
    ellipse(cr, 0, -44, 12, 40);
    cairo_restore(cr);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  // the head with its cheeks puffing as it chews
  ellipse(cr, cx, headY, r * 1.06, r);
  paint(cr, kFur, headY - r, headY + r, lw);
  shine(cr, cx - r * 0.45, headY - r * 0.6, r * 0.3, r * 0.14, 0.35);
  const double muzzleY = mouthY - 8 + nod * 0.5;
  const double puff = 1 + 0.22 * jaw;
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 30 * puff, muzzleY, 36 * puff, 28 * puff);
    setColor(cr, kBelly);
    cairo_fill(cr);
  }
  const Expression e = t < 0.06 || t > 0.94 ? Expression::Happy
                       : t < 0.2            ? Expression::Surprised
                       : t < 0.7            ? Expression::EyesClosed
                                            : Expression::Laughing;
  FaceRig rig{"rabbit", cx, headY - 30, 42, 20, muzzleY + 10 - (headY - 30), 34, 4, 0, 0.1, 68, 0, 20};
  rig.cheekDy = muzzleY - 8 - (headY - 30);
  rig.ownMouth = jaw >= 0.08;  // a bite is its own mouth
  face(cr, rig, e);
  if (e == Expression::Happy && jaw < 0.08) {
    roundedRect(cr, cx - 9, muzzleY + 12, 18, 14, 4);
    paintFlat(cr, pal::white, 3);
  } else if (jaw >= 0.08) {
    ellipse(cr, cx, muzzleY + 14 + 6 * jaw, 16 + 6 * jaw, 5 + 14 * jaw);
    paintFlat(cr, pal::rose, 4);
    roundedRect(cr, cx - 9, muzzleY + 8, 18, 12, 4);
    paintFlat(cr, pal::white, 3);
  }
  // the nose twitches
  const double twitch = 3 * std::sin(2 * kPi * 6 * t);
  heart(cr, cx, muzzleY - 12 + twitch, 22);
  paintFlat(cr, pal::rose, 3);
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + s * 36, muzzleY - 2 + k * 10 + twitch * 0.5);
      cairo_line_to(cr, cx + s * 96, muzzleY - 14 + k * 20);
      setColor(cr, pal::inkSoft);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  // the front paws, held up to the mouth while it chews, on the tummy at rest
  for (int s : {-1, 1}) {
    const double px = cx + s * (44 - 14 * jaw), py = mouthY + 70 - 30 * jaw;
    ellipse(cr, px, py, 24, 20);
    paint(cr, kFur, py - 20, py + 20, lw * 0.8);
  }
  cairo_restore(cr);
}

// --- the foods, each in a 140 x 140 picture ---

void carrots(cairo_t* cr) {
  carrot(cr, 56, 78, 96, -28, 4);
  carrot(cr, 84, 80, 100, 22, 4);
}

void lettuce(cairo_t* cr) {
  const double cx = 70, cy = 78;
  for (int k = 0; k < 7; ++k) {
    const double a = kPi * (0.95 + k / 6.0 * 1.1);
    blob(cr, cx + std::cos(a) * 34, cy + std::sin(a) * 26 + 8, 30, 7, 0.18, 11 + k);
    paint(cr, k % 2 ? pal::green : pal::lime, cy - 50, cy + 40, 4);
  }
  circle(cr, cx, cy + 6, 40);
  paint(cr, lighter(pal::lime, 0.25), cy - 34, cy + 46, 4);
  for (int k = -1; k <= 1; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + 40);
    cairo_curve_to(cr, cx + k * 10, cy + 20, cx + k * 24, cy, cx + k * 30, cy - 20);
    setColor(cr, withAlpha(pal::white, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void corn(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 70, 70);
  cairo_rotate(cr, 0.5);
  ellipse(cr, 0, -8, 26, 56);
  paint(cr, pal::yellow, -64, 48, 4);
  cairo_save(cr);
  ellipse(cr, 0, -8, 26, 56);
  cairo_clip(cr);
  for (int row = -6; row <= 5; ++row)
    for (int col = -2; col <= 2; ++col) {
      circle(cr, col * 10 + (row % 2) * 5, row * 9 - 8, 4);
      setColor(cr, withAlpha(pal::orange, 0.55));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 60);
    cairo_curve_to(cr, s * 40, 40, s * 36, 0, s * 14, -30);
    cairo_curve_to(cr, s * 20, 6, s * 14, 30, 0, 46);
    cairo_close_path(cr);
    paint(cr, pal::green, -30, 60, 4);
  }
  cairo_restore(cr);
}

void acorn(cairo_t* cr, double cx, double cy, double s, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  ellipse(cr, 0, 8 * s, 22 * s, 28 * s);
  paint(cr, pal::orange, -20 * s, 36 * s, 4);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -4 * s, 26 * s, kPi, 2 * kPi);
  cairo_curve_to(cr, 26 * s, 6 * s, -26 * s, 6 * s, -26 * s, -4 * s);
  cairo_close_path(cr);
  paint(cr, pal::brown, -30 * s, 4 * s, 4);
  for (int k = -2; k <= 2; ++k) {
    circle(cr, k * 9 * s, -10 * s, 3 * s);
    setColor(cr, darker(pal::brown, 0.3));
    cairo_fill(cr);
  }
  limb(cr, 0, -28 * s, 4 * s, -40 * s, 5 * s, pal::brown, 2.5);
  shine(cr, -8 * s, 10 * s, 6 * s, 10 * s, 0.5);
  cairo_restore(cr);
}

void acorns(cairo_t* cr) {
  acorn(cr, 50, 74, 1.15, -0.3);
  acorn(cr, 94, 84, 1.0, 0.35);
}

void nuts(cairo_t* cr) {
  const double at[][2] = {{46, 90}, {94, 90}, {70, 54}};
  for (auto& p : at) {
    circle(cr, p[0], p[1], 26);
    paint(cr, pal::tan, p[1] - 26, p[1] + 26, 4);
    cairo_new_path(cr);
    // the cap: the nut's top, closed by a short curve below it (the long way round the
    // curve's circle would draw a big brown ball over the nut)
    cairo_arc(cr, p[0], p[1], 26, kPi * 1.1, kPi * 1.9);
    cairo_arc(cr, p[0], p[1] - 40, 30, kPi * 0.35, kPi * 0.65);
    cairo_close_path(cr);
    paintFlat(cr, pal::brown, 3);
    shine(cr, p[0] - 9, p[1] + 2, 7, 5, 0.5);
  }
}

void leafShape(cairo_t* cr, double x, double y, double len, double angle, Color c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.35, 0, 0);
  cairo_close_path(cr);
  paint(cr, c, -len * 0.3, len * 0.3, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, len * 0.08, 0);
  cairo_line_to(cr, len * 0.85, 0);
  setColor(cr, withAlpha(pal::white, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void leaves(cairo_t* cr) {
  limb(cr, 30, 120, 80, 60, 6, pal::brown, 2.5);
  leafShape(cr, 54, 92, 64, -2.4, pal::green);
  leafShape(cr, 64, 78, 66, -0.5, pal::lime);
  leafShape(cr, 80, 60, 60, -1.5, pal::leaf);
}

struct FoodPic {
  const char* name;
  void (*draw)(cairo_t*);
};
constexpr FoodPic kFoods[] = {{"carrots", carrots}, {"lettuce", lettuce}, {"corn", corn},
                              {"acorns", acorns},   {"nuts", nuts},       {"leaves", leaves}};

}  // namespace

ASSETGEN_SET(feedrabbit_art) {
  using namespace assetgen;
  const int played = int(std::size(kChewFrames));
  for (int i = 0; i < played; ++i) {
    const double t = double(i) / (played - 1);
    picture(assets::feedrabbit::kChewing.frame(kChewFrames[i]), kRabbitW, kRabbitH,
            [t](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 10, [&] { rabbit(cr, t); }); });
  }
  for (std::size_t i = 0; i < std::size(kFoods); ++i) {
    auto draw = kFoods[i].draw;
    picture(assets::feedrabbit::kFoods[i].picture, kFood, kFood, [draw](cairo_t* cr, int w, int h) {
      withRoom(cr, w, h, 12, [&] { draw(cr); });
    });
  }
}
