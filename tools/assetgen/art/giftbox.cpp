// Open the box: the closed gift box wobbling (16 frames, one loop), five surprise series of
// 24 frames played once, in which the lid pops off, the surprise comes up out of the box,
// plays and goes back in, and the lid comes down again (so the last frame leads into the
// wobbling box) and the burst pictures; the party room behind is drawn in
// art/backgrounds/party_room.cpp.
//
// Every box picture is one size (the scene cuts each frame with the box's size), the box
// standing at the bottom of it with room above for what comes out. The ribbon bursts at
// 0.7 of the screen's height, above the bow.
#include "art/Figures.hpp"
#include "engine/Math.hpp"
#include "art/Kit.hpp"
#include "art/Motion.hpp"
#include "core/Registry.hpp"
#include "games/assets/OpenBoxScene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace art;

using engine::kPi;
constexpr double kTau = 2 * kPi;
constexpr int kW = 440, kH = 620;
constexpr double kCx = kW / 2.0;
constexpr double kBottom = kH - 34;           // the box stands here
constexpr double kBodyW = 290, kBodyH = 210;  // the box's front
constexpr double kTopDepth = 34;              // how much of its top we see
constexpr double kLidW = 322, kLidH = 64;

const Color kBox = pal::red;
const Color kRibbon = pal::yellow;

double smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}
// 0 before a, 1 after b, smooth between.
double ramp(double u, double a, double b) { return smooth((u - a) / (b - a)); }

struct Pose {
  double tilt = 0;     // degrees, the whole box rocks about its bottom centre
  double squash = 0;   // > 0 lower and wider
  double lidLift = 0;  // how far the lid rides above the box
  double lidTilt = 0;  // degrees
  double hinge = 0;    // 0 on the box … 1 popped off, up and away to the left
  double lidFlight = 200;  // how high the popped lid flies above the box
  bool open = false;   // the inside shows (the lid is off)
};

// Polka dots on the box's front, clipped to it.
void dots(cairo_t* cr, double x, double y, double w, double h) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const double px = x + w * (0.14 + 0.24 * col + (row % 2) * 0.12), py = y + h * (0.22 + 0.3 * row);
      circle(cr, px, py, w * 0.035);
      setColor(cr, withAlpha(pal::white, 0.55));
      cairo_fill(cr);
    }
}

void bow(cairo_t* cr, double cx, double y, double s, double lw) {
  for (int sd : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    cairo_curve_to(cr, cx + sd * s * 0.35, y - s * 0.75, cx + sd * s * 1.05, y - s * 0.55, cx + sd * s * 0.95, y - s * 0.1);
    cairo_curve_to(cr, cx + sd * s * 0.9, y + s * 0.15, cx + sd * s * 0.4, y + s * 0.1, cx, y);
    cairo_close_path(cr);
    paint(cr, kRibbon, y - s * 0.7, y + s * 0.1, lw);
    // the tails
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y);
    cairo_curve_to(cr, cx + sd * s * 0.2, y + s * 0.3, cx + sd * s * 0.35, y + s * 0.45, cx + sd * s * 0.45, y + s * 0.55);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.22 + lw * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, kRibbon);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke(cr);
  }
  circle(cr, cx, y - s * 0.05, s * 0.2);
  paint(cr, kRibbon, y - s * 0.25, y + s * 0.15, lw);
}

// The lid centred on (cx, bottom edge y), tilted.
void lid(cairo_t* cr, double cx, double y, double tilt, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, y);
  cairo_rotate(cr, tilt * kPi / 180);
  roundedRect(cr, -kLidW / 2, -kLidH, kLidW, kLidH, 14);
  paint(cr, lighter(kBox, 0.05), -kLidH, 0, lw);
  roundedRect(cr, -22, -kLidH, 44, kLidH, 0);
  paintFlat(cr, kRibbon, lw * 0.7);
  shine(cr, -kLidW * 0.3, -kLidH * 0.7, kLidW * 0.12, kLidH * 0.12, 0.5);
  bow(cr, 0, -kLidH + 4, 52, lw);
  cairo_restore(cr);
}

// The box's front and top, and whatever `inside` draws between the back and the front
// (it is clipped to the space above the front's top edge, so things come up out of it).
template <class Inside>
void box(cairo_t* cr, const Pose& p, Inside inside) {
  const double lw = 6;
  const double w = kBodyW * (1 + p.squash), h = kBodyH * (1 - p.squash);
  // the shadow stays on the floor
  ellipse(cr, kCx, kBottom + 6, kBodyW * 0.62, 16);
  setColor(cr, withAlpha(pal::ink, 0.2));
  cairo_fill(cr);

  cairo_save(cr);
  cairo_translate(cr, kCx, kBottom);
  cairo_rotate(cr, p.tilt * kPi / 180);
  const double top = -h;
  if (p.hinge > 0.02) {
    // the lid popped off: up and away to the left, turning and getting smaller as it
    // flies back, behind whatever comes out
    const double f = p.hinge;
    cairo_save(cr);
    cairo_translate(cr, -118 * f, top - kTopDepth * 0.6 - p.lidLift - p.lidFlight * f);
    cairo_scale(cr, 1 - 0.42 * f, 1 - 0.42 * f);
    lid(cr, 0, 0, -28 * f, lw / (1 - 0.42 * f));
    cairo_restore(cr);
  }
  // the top face: the opening when the lid is off
  cairo_new_path(cr);
  cairo_move_to(cr, -w / 2, top);
  cairo_line_to(cr, -w / 2 + 22, top - kTopDepth);
  cairo_line_to(cr, w / 2 - 22, top - kTopDepth);
  cairo_line_to(cr, w / 2, top);
  cairo_close_path(cr);
  paint(cr, p.open ? darker(kBox, 0.55) : lighter(kBox, 0.1), top - kTopDepth, top, lw);
  cairo_restore(cr);

  // what comes out, behind the front, drawn upright in picture space
  cairo_save(cr);
  cairo_translate(cr, kCx, kBottom);
  cairo_rotate(cr, p.tilt * kPi / 180);
  cairo_rectangle(cr, -kW, -kH * 2, kW * 2, kH * 2 - h + kTopDepth * 0.5);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_clip(cr);
  inside(cr, kBottom - h);
  cairo_restore(cr);

  cairo_save(cr);
  cairo_translate(cr, kCx, kBottom);
  cairo_rotate(cr, p.tilt * kPi / 180);
  roundedRect(cr, -w / 2, top, w, h, 16);
  paint(cr, kBox, top, 0, lw);
  cairo_save(cr);
  roundedRect(cr, -w / 2, top, w, h, 16);
  cairo_clip(cr);
  dots(cr, -w / 2, top, w, h);
  cairo_rectangle(cr, -20, top, 40, h);
  setColor(cr, kRibbon);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, -w / 2, top, w, h, 16);
  outline(cr, lw);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 20, top);
    cairo_line_to(cr, s * 20, 0);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  shine(cr, -w * 0.3, top + h * 0.2, w * 0.1, h * 0.12, 0.4);
  // the lid, on the box or hopping on it
  if (p.hinge <= 0.02) lid(cr, 0, top - kTopDepth * 0.6 - p.lidLift, p.lidTilt, lw);
  cairo_restore(cr);
}

void motionMarks(cairo_t* cr, double strength) {
  if (strength < 0.15) return;
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k) {
      const double x = kCx + s * (kBodyW / 2 + 24 + 16 * k), y = kBottom - kBodyH * (0.55 + 0.25 * k);
      cairo_new_path(cr);
      cairo_arc(cr, x - s * 40, y, 40, s < 0 ? kPi * 0.85 : -kPi * 0.15, s < 0 ? kPi * 1.15 : kPi * 0.15);
      setColor(cr, withAlpha(pal::inkSoft, std::min(1.0, strength)));
      cairo_set_line_width(cr, 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
}

// The closed box at phase t of its loop: two rocks each way, the lid hopping at each turn.
void closedBox(cairo_t* cr, double t) {
  Pose p;
  p.tilt = 7 * std::sin(kTau * 2 * t);
  p.squash = 0.04 * std::cos(kTau * 4 * t);
  p.lidLift = 10 * std::max(0.0, std::sin(kTau * 4 * t));
  p.lidTilt = -p.tilt * 0.6;
  box(cr, p, [](cairo_t*, double) {});
  motionMarks(cr, std::abs(std::sin(kTau * 2 * t)));
}

// --- what comes out: each drawn with `rise` 0 (inside) … 1 (all the way out), at the top
// edge of the box's front `topY`, with u the time through the series 0 … 1 ---

void spring(cairo_t* cr, double x0, double y0, double x1, double y1, int turns, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i <= turns * 2; ++i) {
    const double f = double(i) / (turns * 2);
    const double x = x0 + (x1 - x0) * f + (i % 2 ? -26 : 26), y = y0 + (y1 - y0) * f;
    cairo_line_to(cr, i == turns * 2 ? x1 : x, y);
  }
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 9 + lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::grey);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
}

void clownHead(cairo_t* cr, double cx, double cy, double r, double lw) {
  for (int s : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      circle(cr, cx + s * r * (0.92 + 0.1 * (k % 2)), cy - r * 0.2 + k * r * 0.32, r * 0.26);
      paint(cr, pal::orange, cy - r * 0.5, cy + r * 0.6, lw);
    }
  circle(cr, cx, cy, r);
  paint(cr, pal::cream, cy - r, cy + r, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.6, cy - r * 0.72);
  cairo_curve_to(cr, cx - r * 0.3, cy - r * 1.3, cx, cy - r * 1.6, cx + r * 0.05, cy - r * 1.7);
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.4, cx + r * 0.4, cy - r * 1.2, cx + r * 0.6, cy - r * 0.72);
  cairo_close_path(cr);
  paint(cr, pal::blue, cy - r * 1.7, cy - r * 0.7, lw);
  circle(cr, cx + r * 0.05, cy - r * 1.74, r * 0.15);
  paintFlat(cr, pal::yellow, lw * 0.8);
  for (int s : {-1, 1}) eye(cr, cx + s * r * 0.36, cy - r * 0.15, r * 0.2, 0, 0.1);
  cheeks(cr, cx - r * 0.6, cx + r * 0.6, cy + r * 0.3, r * 0.2);
  smile(cr, cx, cy + r * 0.4, r * 0.85, 0.7, lw);
  circle(cr, cx, cy + r * 0.14, r * 0.19);
  paint(cr, pal::red, cy - r * 0.05, cy + r * 0.33, lw);
}

void jackOut(cairo_t* cr, double topY, double rise, double u) {
  const double lw = 5;
  const double height = 200 * rise;
  const double sway = rise * 22 * std::sin(kTau * 2.2 * u);
  const double headY = topY - 40 - height;
  spring(cr, kCx, topY + 30, kCx + sway * 0.6, headY + 40, 4, lw);
  // a ruff under the head
  for (int k = 0; k < 6; ++k) {
    circle(cr, kCx + sway - 50 + k * 20, headY + 52, 16);
    paint(cr, k % 2 ? pal::lime : pal::white, headY + 36, headY + 68, lw * 0.8);
  }
  clownHead(cr, kCx + sway, headY, 58, lw);
}

void rabbitOut(cairo_t* cr, double topY, double rise, double u) {
  const double lw = 5;
  const double headY = topY + 80 - 190 * rise;
  cairo_save(cr);
  // the ears wiggle while it is out
  const double wiggle = 8 * std::sin(kTau * 3 * u) * rise;
  cairo_translate(cr, kCx, headY);
  cairo_rotate(cr, wiggle * kPi / 180);
  // wide-eyed as it pops up, laughing while it is out
  animalHead(cr, Animal::Rabbit, 0, 0, 62, rise < 0.6 ? Expression::Surprised : Expression::Laughing);
  cairo_restore(cr);
  // paws on the rim, one waving
  const double wave = std::sin(kTau * 4 * u) * rise;
  limb(cr, kCx - 58, headY + 70, kCx - 80, topY - 6, 26, pal::white, lw);
  circle(cr, kCx - 82, topY - 8, 18);
  paint(cr, pal::white, topY - 26, topY + 10, lw);
  const double hx = kCx + 110 + 10 * wave, hy = headY - 10 - 30 * wave * rise;
  limb(cr, kCx + 52, headY + 70, hx, hy, 26, pal::white, lw);
  circle(cr, hx, hy, 19);
  paint(cr, pal::white, hy - 19, hy + 19, lw);
  circle(cr, hx, hy + 3, 7);
  setColor(cr, pal::pink);
  cairo_fill(cr);
}

void helicopter(cairo_t* cr, double cx, double cy, double bladePhase, double tilt, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt * kPi / 180);
  // tail boom and tail rotor
  roundedRect(cr, 30, -14, 110, 22, 11);
  paint(cr, pal::sky, -14, 8, lw);
  const double tr = 24 * std::cos(kTau * bladePhase * 2);
  ellipse(cr, 140, -4, 6, std::abs(tr) + 4);
  paintFlat(cr, pal::grey, lw * 0.6);
  // skids
  for (int s : {-1, 1}) {
    limb(cr, s * 30, 40, s * 34, 62, 8, pal::greyDark, lw * 0.6);
  }
  limb(cr, -70, 64, 70, 64, 10, pal::greyDark, lw * 0.7);
  // body with a round window and a happy face
  ellipse(cr, 0, 0, 78, 56);
  paint(cr, pal::sky, -56, 56, lw);
  ellipse(cr, -26, -6, 38, 32);
  paint(cr, lighter(pal::sky, 0.75), -38, 26, lw * 0.8);
  dotEye(cr, -38, -8, 6);
  dotEye(cr, -14, -8, 6);
  smile(cr, -26, 6, 20, 0, lw * 0.6);
  shine(cr, 20, -30, 20, 8, 0.6);
  // the mast and the spinning blades: a long blade and its blur
  limb(cr, 0, -56, 0, -74, 10, pal::greyDark, lw * 0.6);
  const double a = kTau * bladePhase;
  const double len = 150 * std::abs(std::cos(a)) + 30;
  ellipse(cr, 0, -78, len * 0.9, 16);
  setColor(cr, withAlpha(pal::white, 0.5));
  cairo_fill(cr);
  roundedRect(cr, -len, -84, len * 2, 12, 6);
  paintFlat(cr, pal::greyDark, lw * 0.6);
  circle(cr, 0, -78, 9);
  paintFlat(cr, pal::red, lw * 0.6);
  cairo_restore(cr);
}

// The helicopter hovers up at the right, low over the box and a little smaller than the
// other surprises, its rotor well below the lid, which flies higher for it
// (Pose::lidFlight), so the two never meet.
void helicopterOut(cairo_t* cr, double topY, double rise, double u) {
  const double y = topY + 30 - 140 * rise - 12 * std::sin(kTau * 2 * u) * rise;
  const double x = kCx + 60 * rise + 24 * std::sin(kTau * 1.5 * u) * rise;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.75, 0.75);
  helicopter(cr, 0, 0, u * 23 * 0.37, 8 * std::sin(kTau * 1.5 * u) * rise, 5 / 0.75);
  cairo_restore(cr);
}

// A frog mid-jump: legs tucked (spread 0) or flung out (spread 1).
void frog(cairo_t* cr, double cx, double cy, double spread, double lw) {
  for (int s : {-1, 1}) {
    limb(cr, cx + s * 40, cy + 40, cx + s * (60 + 50 * spread), cy + 60 + 40 * spread, 22, pal::green, lw);
    ellipse(cr, cx + s * (70 + 50 * spread), cy + 66 + 40 * spread, 24, 10);
    paint(cr, pal::lime, cy + 56, cy + 76 + 40 * spread, lw);
    limb(cr, cx + s * 30, cy + 30, cx + s * (60 + 30 * spread), cy - 10 * spread, 16, pal::green, lw);
  }
  ellipse(cr, cx, cy + 30, 62, 46);
  paint(cr, pal::green, cy - 16, cy + 76, lw);
  ellipse(cr, cx, cy + 42, 36, 26);
  setColor(cr, pal::lime);
  cairo_fill(cr);
  animalHead(cr, Animal::Frog, cx, cy - 30, 58);
}

void frogOut(cairo_t* cr, double topY, double rise, double u) {
  // one big hop up and back down into the box
  const double hop = std::sin(kPi * ramp(u, 0.22, 0.78));
  const double y = topY + 90 - 120 * rise - 170 * hop;
  // it tips forward on the way up and back on the way down
  cairo_save(cr);
  cairo_translate(cr, kCx, y);
  cairo_rotate(cr, 0.18 * std::sin(kTau * u) * hop);
  frog(cr, 0, 0, hop, 5);
  cairo_restore(cr);
}

void happyOut(cairo_t* cr, double topY, double rise, double u) {
  const double bounce = std::abs(std::sin(kTau * 1.5 * u)) * rise;
  const double y = topY + 60 - 200 * rise - 40 * bounce;
  const double r = 78;
  sun(cr, kCx, y, r, u * 6, false);
  // a wink in the middle of its time out
  const bool wink = u > 0.45 && u < 0.55;
  eye(cr, kCx - r * 0.33, y - r * 0.15, r * 0.18, 0, 0, 1.0);
  eye(cr, kCx + r * 0.33, y - r * 0.15, r * 0.18, 0, 0, wink ? 0.0 : 1.0);
  cheeks(cr, kCx - r * 0.55, kCx + r * 0.55, y + r * 0.2, r * 0.2);
  smile(cr, kCx, y + r * 0.25, r * 0.8, 0.8, 5);
  for (int k = 0; k < 4; ++k) {
    const double a = kTau * (k / 4.0 + u);
    star(cr, kCx + std::cos(a) * r * 1.9, y + std::sin(a) * r * 1.5, 16 * rise + 1, 7 * rise + 0.5, 5);
    paintFlat(cr, k % 2 ? pal::pink : pal::sky, 3);
  }
}

using OutFn = void (*)(cairo_t*, double, double, double);
constexpr OutFn kSurprises[] = {jackOut, rabbitOut, helicopterOut, frogOut, happyOut};
constexpr int kHelicopter = 2;

// Frame f (1-24) of surprise s: the lid pops off and flies up, the surprise rises, plays,
// sinks back and the lid comes down; frame 1 and frame 24 are the closed box at rest.
void surpriseFrame(cairo_t* cr, int s, int f) {
  const double u = (f - 1) / 23.0;
  Pose p;
  const double shake = u < 0.12 ? std::sin(kTau * 3 * u / 0.12) : 0;
  p.tilt = 4 * shake;
  const double off = ramp(u, 0.06, 0.2) * (1 - ramp(u, 0.84, 0.97));
  p.open = off > 0.05;
  p.lidLift = 30 * std::sin(kPi * ramp(u, 0.04, 0.14));
  p.hinge = off;
  if (s == kHelicopter) p.lidFlight = 260;
  const double rise = ramp(u, 0.14, 0.34) * (1 - ramp(u, 0.7, 0.88));
  p.squash = 0.06 * std::sin(kPi * ramp(u, 0.12, 0.24));
  box(cr, p, [s, rise, u](cairo_t* c, double topY) {
    if (rise > 0.001) kSurprises[s](c, topY, rise, u);
  });
  motionMarks(cr, std::abs(shake));
}

// --- the burst pictures: 64 x 64 with a soft white glow ---

void starPic(cairo_t* cr) {
  star(cr, 32, 33, 26, 12, 5);
  paint(cr, pal::yellow, 6, 60, 3);
  shine(cr, 24, 24, 6, 4, 0.6);
}
void giftPic(cairo_t* cr) { giftBox(cr, 32, 34, 46, pal::blue, pal::yellow, 3); }
void candyPic(cairo_t* cr) {
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 32 + s * 12, 32);
    cairo_line_to(cr, 32 + s * 28, 20);
    cairo_line_to(cr, 32 + s * 28, 44);
    cairo_close_path(cr);
    paint(cr, pal::pink, 20, 44, 3);
  }
  circle(cr, 32, 32, 15);
  paint(cr, pal::rose, 17, 47, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 32, 8, 0, kPi * 1.2);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}
void balloonPic(cairo_t* cr) { balloon(cr, 32, 24, 17, pal::purple, 3); }
void heartPic(cairo_t* cr) {
  heart(cr, 32, 34, 48);
  paint(cr, pal::red, 12, 56, 3);
  shine(cr, 24, 24, 6, 4, 0.6);
}
void bowPic(cairo_t* cr) {
  for (int sd : {-1, 1}) {
    ellipse(cr, 32 + sd * 14, 30, 14, 10);
    paint(cr, pal::teal, 20, 40, 3);
  }
  circle(cr, 32, 31, 7);
  paint(cr, pal::teal, 24, 38, 3);
}
void streamerPic(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 44);
  cairo_curve_to(cr, 20, 10, 30, 58, 40, 26);
  cairo_curve_to(cr, 46, 10, 54, 22, 56, 16);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::lime);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void burst(cairo_t* cr, void (*draw)(cairo_t*)) {
  glow(cr, 32, 32, 32, pal::white, 0.6);
  draw(cr);
}


}  // namespace

ASSETGEN_SET(giftbox_art) {
  using namespace assetgen;
  // the closed and the opening box are drawn with the same room at the edges, so the box
  // stays where it is from one series to the next
  namespace box = assets::openbox;
  frames(box::kClosing, kW, kH, [n = box::kClosing.count](cairo_t* cr, int w, int h, int f) {
    withRoom(cr, w, h, 8, [&] { closedBox(cr, (f - 1) / double(n)); });
  });
  for (int s = 0; s < int(box::kSurprises.size()); ++s)
    frames(box::kSurprises[std::size_t(s)].frames, kW, kH,
           [s](cairo_t* cr, int w, int h, int f) { withRoom(cr, w, h, 8, [&] { surpriseFrame(cr, s, f); }); });
  struct Bit {
    const char* path;
    void (*draw)(cairo_t*);
  };
  const auto& bits = box::kBurstBits;
  for (const Bit& b : {Bit{bits[0], starPic}, Bit{bits[1], giftPic}, Bit{bits[2], candyPic}, Bit{bits[3], balloonPic},
                       Bit{bits[4], heartPic}, Bit{bits[5], bowPic}, Bit{bits[6], streamerPic}}) {
    auto draw = b.draw;
    picture(b.path, 64, 64, [draw](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 6, [&] { burst(cr, draw); }); });
  }
}
