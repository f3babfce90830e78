// Peekaboo: six characters (puppy, joker, bear, rabbit, tiger, kitty), each in two poses,
// hiding (both paws over its eyes, a shy smile below them) and showing its face (paws
// flung wide, eyes wide open, sparkles round the head); the six round character buttons;
// a small face of each for the tap bursts; and the playroom behind them.
//
// The buttons rest at scale 0.6 in the layout, so they are drawn at 240 to be seen at 144.
#include "art/Figures.hpp"
#include "engine/Math.hpp"
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/BooScene.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace art;

using engine::kPi;

enum class Who { Puppy, Joker, Bear, Rabbit, Tiger, Kitty };
constexpr Who kWho[] = {Who::Puppy, Who::Joker, Who::Bear, Who::Rabbit, Who::Tiger, Who::Kitty};

constexpr int kCharW = 460, kCharH = 520;
constexpr int kButton = 240;

const Color kKittyFur = mix(pal::grey, pal::lilac, 0.45);

struct Fur {
  Color body, belly, paw;
};

Fur furOf(Who who) {
  switch (who) {
    case Who::Puppy: return {pal::sand, pal::cream, pal::brown};
    case Who::Joker: return {pal::red, pal::yellow, pal::white};
    case Who::Bear: return {pal::brown, pal::tan, pal::tan};
    case Who::Rabbit: return {pal::white, pal::pink, pal::pink};
    case Who::Tiger: return {pal::orange, pal::cream, pal::cream};
    case Who::Kitty: return {kKittyFur, pal::white, pal::pink};
  }
  return {pal::white, pal::white, pal::white};
}

// A clown: a cream face, orange curls at the sides, a round red nose, a purple party hat
// with a pompom and a wide smile.
void jokerHead(cairo_t* cr, double cx, double cy, double r, Expression e) {
  const double lw = std::max(2.5, r * 0.08);
  for (int s : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      circle(cr, cx + s * r * (0.92 + 0.12 * (k % 2)), cy - r * 0.25 + k * r * 0.33, r * 0.26);
      paint(cr, pal::orange, cy - r * 0.5, cy + r * 0.6, lw);
    }
  circle(cr, cx, cy, r);
  paint(cr, pal::cream, cy - r, cy + r, lw);
  // the hat: a soft cone with stars and a pompom
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.62, cy - r * 0.7);
  cairo_curve_to(cr, cx - r * 0.35, cy - r * 1.2, cx - r * 0.1, cy - r * 1.6, cx + r * 0.05, cy - r * 1.72);
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.5, cx + r * 0.4, cy - r * 1.2, cx + r * 0.62, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.82, cx - r * 0.2, cy - r * 0.82, cx - r * 0.62, cy - r * 0.7);
  cairo_close_path(cr);
  paint(cr, pal::purple, cy - r * 1.72, cy - r * 0.7, lw);
  for (auto [dx, dy] : {std::pair{-0.2, -0.95}, std::pair{0.18, -1.15}, std::pair{0.0, -1.42}}) {
    star(cr, cx + dx * r, cy + dy * r, r * 0.1, r * 0.05, 5);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
  }
  circle(cr, cx + r * 0.05, cy - r * 1.76, r * 0.16);
  paint(cr, pal::yellow, cy - r * 1.92, cy - r * 1.6, lw);
  // the face
  for (int s : {-1, 1}) {
    star(cr, cx + s * r * 0.38, cy - r * 0.18, r * 0.24, r * 0.13, 4, 0, 0.5);
    setColor(cr, withAlpha(pal::sky, 0.7));
    cairo_fill(cr);
  }
  FaceRig f{"joker", cx, cy - r * 0.18, r * 0.38, r * 0.18, r * 0.6, r * 0.8, lw, 0, 0.1, r * 0.62, r * 0.48, r * 0.22};
  f.mouthOpen = 0.55;
  face(cr, f, e);
  circle(cr, cx, cy + r * 0.15, r * 0.2);
  paint(cr, pal::red, cy - r * 0.05, cy + r * 0.35, lw);
  shine(cr, cx - r * 0.06, cy + r * 0.07, r * 0.07, r * 0.05, 0.8);
}

// A grey kitty with a pink bow on one ear, pink nose and whiskers.
void kittyHead(cairo_t* cr, double cx, double cy, double r, Expression e) {
  const double lw = std::max(2.5, r * 0.08);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * r * 0.2, cy - r * 0.85);
    cairo_curve_to(cr, cx + s * r * 0.55, cy - r * 1.2, cx + s * r * 0.8, cy - r * 1.3, cx + s * r * 0.88, cy - r * 1.2);
    cairo_curve_to(cr, cx + s * r * 0.98, cy - r * 0.9, cx + s * r * 0.95, cy - r * 0.6, cx + s * r * 0.9, cy - r * 0.35);
    cairo_close_path(cr);
    paint(cr, kKittyFur, cy - r * 1.25, cy - r * 0.3, lw);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * r * 0.4, cy - r * 0.82);
    cairo_curve_to(cr, cx + s * r * 0.6, cy - r * 1.0, cx + s * r * 0.75, cy - r * 1.08, cx + s * r * 0.78, cy - r * 1.0);
    cairo_curve_to(cr, cx + s * r * 0.82, cy - r * 0.85, cx + s * r * 0.8, cy - r * 0.7, cx + s * r * 0.75, cy - r * 0.55);
    cairo_close_path(cr);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  ellipse(cr, cx, cy, r * 1.02, r * 0.94);
  paint(cr, kKittyFur, cy - r, cy + r, lw);
  ellipse(cr, cx, cy + r * 0.4, r * 0.5, r * 0.36);
  setColor(cr, lighter(kKittyFur, 0.7));
  cairo_fill(cr);
  shine(cr, cx - r * 0.42, cy - r * 0.55, r * 0.3, r * 0.14, 0.35);
  face(cr, {"kitty", cx, cy - r * 0.14, r * 0.38, r * 0.22, r * 0.56, r * 0.32, lw * 0.8, 0.1, 0.1, r * 0.62, r * 0.44, r * 0.2}, e);
  heart(cr, cx, cy + r * 0.2, r * 0.2);
  paintFlat(cr, pal::rose, lw * 0.6);
  for (int s : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + s * r * 0.42, cy + r * (0.28 + k * 0.1));
      cairo_line_to(cr, cx + s * r * 1.0, cy + r * (0.16 + k * 0.16));
      setColor(cr, pal::inkSoft);
      cairo_set_line_width(cr, lw * 0.45);
      cairo_stroke(cr);
    }
  // the bow on the left ear
  const double bx = cx - r * 0.62, by = cy - r * 0.92;
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + s * r * 0.2, by - r * 0.22, bx + s * r * 0.36, by - r * 0.1, bx + s * r * 0.34, by);
    cairo_curve_to(cr, bx + s * r * 0.36, by + r * 0.1, bx + s * r * 0.2, by + r * 0.22, bx, by);
    cairo_close_path(cr);
    paint(cr, pal::rose, by - r * 0.2, by + r * 0.2, lw * 0.8);
  }
  circle(cr, bx, by, r * 0.08);
  paintFlat(cr, pal::pink, lw * 0.6);
}

void head(cairo_t* cr, Who who, double cx, double cy, double r, Expression e = Expression::Happy) {
  switch (who) {
    case Who::Puppy: animalHead(cr, Animal::Puppy, cx, cy, r, e); break;
    case Who::Joker: jokerHead(cr, cx, cy, r, e); break;
    case Who::Bear: animalHead(cr, Animal::Bear, cx, cy, r, e); break;
    case Who::Rabbit: animalHead(cr, Animal::Rabbit, cx, cy, r, e); break;
    case Who::Tiger: animalHead(cr, Animal::Tiger, cx, cy, r, e); break;
    case Who::Kitty: kittyHead(cr, cx, cy, r, e); break;
  }
}

// A paw (or the joker's gloved hand): a round pad with three toe pads.
void paw(cairo_t* cr, double x, double y, double r, const Fur& fur, double lw, bool toesUp) {
  circle(cr, x, y, r);
  paint(cr, fur.body, y - r, y + r, lw);
  ellipse(cr, x, y + (toesUp ? r * 0.2 : -r * 0.2), r * 0.42, r * 0.34);
  setColor(cr, fur.paw);
  cairo_fill(cr);
  for (int k = -1; k <= 1; ++k) {
    circle(cr, x + k * r * 0.42, y + (toesUp ? -r * 0.45 : r * 0.45) + std::abs(k) * r * 0.08 * (toesUp ? 1 : -1),
           r * 0.16);
    setColor(cr, fur.paw);
    cairo_fill(cr);
  }
}

void sparkle(cairo_t* cr, double x, double y, double s, Color c) {
  star(cr, x, y, s, s * 0.32, 4, 0, 0.25);
  paintFlat(cr, c, std::max(2.0, s * 0.12));
}

// The whole character in a w x h picture; hiding: both paws over the eyes.
void character(cairo_t* cr, Who who, bool hiding) {
  const double cx = kCharW / 2.0;
  const double r = 112, headY = 238;
  const double lw = std::max(2.5, r * 0.08);
  const Fur fur = furOf(who);
  const double shoulderY = headY + r * 1.02;
  const double armW = r * 0.36, pawR = r * 0.33;

  // the shadow on the floor
  ellipse(cr, cx, kCharH - 14, 150, 13);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill(cr);

  if (!hiding) {
    // sparkles round the head: ta-da!
    sparkle(cr, cx - 190, 80, 22, pal::yellow);
    sparkle(cr, cx + 185, 70, 18, pal::pink);
    sparkle(cr, cx - 205, 330, 15, pal::sky);
    sparkle(cr, cx + 200, 320, 20, pal::lime);
  }
  // arms thrown wide behind the body when the face shows
  const double openX = r * 1.62, openY = headY - r * 0.3;
  if (!hiding)
    for (int s : {-1, 1}) limb(cr, cx + s * r * 0.62, shoulderY + r * 0.15, cx + s * openX, openY, armW, fur.body, lw);

  roundBody(cr, cx, shoulderY - r * 0.2, r * 1.7, kCharH - 20 - (shoulderY - r * 0.2), fur.body, fur.belly, lw);
  if (who == Who::Joker) {
    // a ruff round the neck and pompom buttons
    for (int k = 0; k < 7; ++k) {
      const double a = kPi * (0.1 + 0.8 * k / 6.0);
      circle(cr, cx - std::cos(a) * r * 0.7, shoulderY - r * 0.1 + std::sin(a) * r * 0.12, r * 0.2);
      paint(cr, k % 2 ? pal::sky : pal::white, shoulderY - r * 0.3, shoulderY + r * 0.1, lw * 0.8);
    }
    for (int k = 0; k < 2; ++k) {
      circle(cr, cx, shoulderY + r * (0.45 + 0.4 * k), r * 0.12);
      paintFlat(cr, k ? pal::blue : pal::green, lw * 0.7);
    }
  }
  if (who == Who::Tiger)
    for (int s : {-1, 1})
      for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.85, shoulderY + r * (0.35 + 0.3 * k));
        cairo_line_to(cr, cx + s * r * 0.55, shoulderY + r * (0.4 + 0.3 * k));
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, lw * 1.1);
        cairo_stroke(cr);
      }

  // behind the paws the eyes are shut and the smile is shy; at "boo!" they open wide
  head(cr, who, cx, headY, r, hiding ? Expression::EyesClosed : Expression::Surprised);

  if (hiding) {
    // the paws meet over the eyes; the arms come up from the shoulders in front of the chin
    const double eyeY = headY - r * 0.18;
    for (int s : {-1, 1}) {
      limb(cr, cx + s * r * 0.7, shoulderY + r * 0.2, cx + s * r * 0.42, eyeY + r * 0.15, armW, fur.body, lw);
      paw(cr, cx + s * r * 0.4, eyeY, pawR * 1.12, fur, lw, true);
    }
    // a shy giggle: little motion marks beside the head
    for (int s : {-1, 1}) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + s * r * 1.32, headY - r * 0.1, r * 0.18, s < 0 ? kPi * 0.7 : -kPi * 0.3,
                s < 0 ? kPi * 1.3 : kPi * 0.3);
      setColor(cr, pal::inkSoft);
      cairo_set_line_width(cr, lw * 0.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  } else {
    for (int s : {-1, 1}) paw(cr, cx + s * openX, openY, pawR, fur, lw, true);
  }
}

// A round button with the character's face.
void characterButton(cairo_t* cr, Who who, int size) {
  const double c = size / 2.0;
  roundButton(cr, c, c, c - 8, who == Who::Joker   ? pal::yellow
                               : who == Who::Bear  ? pal::lime
                               : who == Who::Rabbit ? pal::sky
                               : who == Who::Tiger ? pal::teal
                               : who == Who::Kitty ? pal::pink
                                                   : pal::coral);
  cairo_save(cr);
  circle(cr, c, c, c - 16);
  cairo_clip(cr);
  const bool tall = who == Who::Rabbit || who == Who::Joker;
  head(cr, who, c, c + (tall ? size * 0.16 : size * 0.05), size * (tall ? 0.22 : 0.27));
  cairo_restore(cr);
}

// A small face for the tap bursts, with a white glow so it shows on any colour.
void burstFace(cairo_t* cr, Who who, int size) {
  const double c = size / 2.0;
  glow(cr, c, c, c, pal::white, 0.7);
  if (who == Who::Kitty) {
    // the kitty's pale fur and thin whiskers melt into a soft speck at a particle's size:
    // she sits on a warm round badge, her head large in it, her ears standing out of it
    circle(cr, c, c + size * 0.06, size * 0.34);
    paint(cr, lighter(pal::yellow, 0.35), c - size * 0.28, c + size * 0.4, 2.5);
    head(cr, who, c, c + size * 0.08, size * 0.27);
    return;
  }
  const bool tall = who == Who::Rabbit || who == Who::Joker;
  head(cr, who, c, c + (tall ? size * 0.15 : size * 0.04), size * (tall ? 0.2 : 0.28));
}

// The playroom: a wallpaper of soft stripes and dots, a window with curtains, a shelf of
// toys, a big rug where the character stands and the buttons lie.
void playroom(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h, lighter(pal::lilac, 0.55), lighter(pal::pink, 0.6));
  for (int i = 0; i < 9; ++i) {
    cairo_rectangle(cr, i * w / 8.0 - 22, 0, 44, h * 0.66);
    setColor(cr, withAlpha(pal::white, 0.22));
    cairo_fill(cr);
  }
  Rng rng(31);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(10, w - 10), y = rng.range(10, h * 0.66);
    circle(cr, x, y, rng.range(4, 8));
    setColor(cr, withAlpha(i % 3 == 0 ? pal::yellow : i % 3 == 1 ? pal::sky : pal::white, 0.55));
    cairo_fill(cr);
  }
  // the window with the sky and a cloud, curtains at its sides
  const double wx = 70, wy = 120, ww = 230, wh = 250;
  roundedRect(cr, wx, wy, ww, wh, 26);
  paint(cr, pal::white, wy, wy + wh, 6);
  // outside: the sky, pale far hills and a tree line, a nearer green hill
  cairo_save(cr);
  roundedRect(cr, wx + 16, wy + 16, ww - 32, wh - 32, 16);
  cairo_clip(cr);
  vgradientRect(cr, wx, wy, ww, wh, lighter(pal::skyDeep, 0.3), scenery::kHaze);
  cloud(cr, wx + ww * 0.55, wy + wh * 0.3, 110, 46);
  setColor(cr, pal::white);
  cairo_fill(cr);
  sun(cr, wx + ww * 0.25, wy + wh * 0.24, 24, 0.0, false);
  scenery::hills(cr, w, wy + wh * 0.66, 14, 200, 0.2, wy + wh, pal::green, 0.85);
  scenery::treeLine(cr, wx, wx + ww, wy + wh * 0.72, 42, 0.7, 5);
  scenery::hills(cr, w, wy + wh * 0.84, 10, 260, 0.7, wy + wh, pal::lime, 0.3);
  cairo_restore(cr);
  for (int s : {0, 1}) {
    const double x = s ? wx + ww - 30 : wx - 20;
    cairo_new_path(cr);
    cairo_move_to(cr, x, wy - 20);
    cairo_line_to(cr, x + 50, wy - 20);
    cairo_curve_to(cr, x + 60, wy + wh * 0.5, x + 30, wy + wh * 0.8, x + 50, wy + wh + 20);
    cairo_line_to(cr, x, wy + wh + 20);
    cairo_close_path(cr);
    paint(cr, pal::coral, wy, wy + wh, 5);
  }
  roundedRect(cr, wx - 40, wy - 34, ww + 80, 20, 10);
  paint(cr, pal::brown, wy - 34, wy - 14, 5);
  // a shelf with a ball, blocks and a little boat on the right
  const double sy = 330;
  roundedRect(cr, 480, sy, 250, 22, 10);
  paint(cr, pal::tan, sy, sy + 22, 5);
  circle(cr, 530, sy - 34, 34);
  paint(cr, pal::red, sy - 68, sy, 5);
  cairo_new_path(cr);
  cairo_arc(cr, 530, sy - 34, 34, -kPi * 0.15, kPi * 0.15);
  cairo_arc_negative(cr, 530, sy - 34, 20, kPi * 0.15, -kPi * 0.15);
  setColor(cr, pal::white);
  cairo_fill(cr);
  const Color blocks[] = {pal::blue, pal::yellow, pal::green};
  for (int k = 0; k < 3; ++k) {
    const double bx = 590 + (k == 2 ? 22 : k * 44), by = k == 2 ? sy - 84 : sy - 42;
    roundedRect(cr, bx, by, 42, 42, 8);
    paint(cr, blocks[k], by, by + 42, 4);
  }
  // the floor and the rug
  cairo_rectangle(cr, 0, h * 0.66, w, h * 0.34);
  shadeFill(cr, lighter(pal::tan, 0.3), h * 0.66, h);
  cairo_new_path(cr);
  // the floorboards run back to the wall
  for (int k = -7; k <= 7; ++k) {
    cairo_move_to(cr, w / 2.0 + k * 64, h * 0.66);
    cairo_line_to(cr, w / 2.0 + k * 150, h);
  }
  setColor(cr, withAlpha(pal::brown, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, h * 0.66 - 10, w, 14);
  paint(cr, pal::white, h * 0.66 - 10, h * 0.66 + 4, 4);
  scenery::groundShadow(cr, w / 2.0, h * 0.68, 150, 20, 0.16);  // where the character stands
  ellipse(cr, w / 2.0, h * 0.86, w * 0.47, h * 0.12);
  paint(cr, lighter(pal::teal, 0.35), h * 0.664, h * 0.98, 6);
  ellipse(cr, w / 2.0, h * 0.86, w * 0.4, h * 0.09);
  setColor(cr, withAlpha(pal::white, 0.35));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

}  // namespace

ASSETGEN_SET(peekaboo_art) {
  using namespace assetgen;
  for (int i = 0; i < 6; ++i) {
    const assets::peekaboo::Character& files = assets::peekaboo::kCharacters[std::size_t(i)];
    const Who who = kWho[i];
    picture(files.hiding, kCharW, kCharH, [who](cairo_t* cr, int, int) { character(cr, who, true); });
    picture(files.face, kCharW, kCharH, [who](cairo_t* cr, int, int) { character(cr, who, false); });
    picture(files.button, kButton, kButton,
            [who](cairo_t* cr, int w, int) { characterButton(cr, who, w); });
    picture(files.burst, 64, 64,
            [who](cairo_t* cr, int w, int) { burstFace(cr, who, w); });
  }
  picture(assets::peekaboo::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { playroom(cr, w, h); });
}
