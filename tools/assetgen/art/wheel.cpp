// The prize wheel: the fairground backdrop, the wheel of twelve picture sections, the
// pointer over it, the lever, and the twelve things of the sections, each a looping frame
// series (frames 0001-0008 and 0010, never 0009) shown at the bottom of the screen after a
// spin: the rattle shakes, the joker waves, the turtle walks, the bird flies, the
// butterfly flaps, the helicopter's rotor turns, the train puffs along, the rocking horse
// rocks, the ball bounces, notes float out of the saxophone, the mallets strike the
// xylophone and the sticks beat the drum.
//
// Section s is drawn centred at layout::wheel::sectionCentre(s) degrees clockwise from the
// top of the wheel picture; its thing stands upright with the wheel at rest: its top
// points out from the hub in the wheel's top half and in towards it in the lower half.
#include "art/Art.hpp"
#include "art/Motion.hpp"
#include "art/Scenery.hpp"
#include "art/Strokes.hpp"
#include "art/WheelArt.hpp"
#include "core/Registry.hpp"
#include "games/assets/WheelScene.hpp"
#include "games/layouts/WheelLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

using namespace art;

constexpr double kTwoPi = 2 * kPi;
constexpr int kFrameW = 320, kFrameH = 240;  // the animation at the bottom of the screen
constexpr int kWheelSize = 600;
constexpr double kWheelRadius = 270;         // the sections; the rim of bulbs lies outside

constexpr bool thingsInWheelOrder() {
  for (int s = 0; s < layout::wheel::kSections; ++s)
    if (std::string_view(assets::wheel::kSections[std::size_t(s)].frames.base).find(layout::wheel::kSectionFolders[s]) ==
        std::string_view::npos)
      return false;
  return true;
}
static_assert(thingsInWheelOrder());

double lineWidth(double s) { return std::max(2.0, s * 0.022); }

// Draws with the given opacity (the things' puffs and notes fade as they rise).
template <class F>
void faded(cairo_t* cr, double alpha, F draw) {
  cairo_push_group(cr);
  draw();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
}

double frac(double x) { return x - std::floor(x); }

// ---------------------------------------------------------------- the things
// Each is drawn in a box of side s centred on the origin (y down), at phase p of its loop.

void rattle(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double shake = 0.35 * std::sin(kTwoPi * p);
  // motion marks beside the ball, strongest at the ends of a shake
  const double swing = std::abs(std::sin(kTwoPi * p));
  for (int side : {-1, 1}) {
    faded(cr, swing, [&] {
      for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, side * (0.1 * s), -0.2 * s, (0.36 + 0.08 * k) * s, side > 0 ? degrees(-40) : degrees(140),
                  side > 0 ? degrees(10) : degrees(190));
        setColor(cr, pal::inkSoft);
        cairo_set_line_width(cr, lw * 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    });
  }
  cairo_save(cr);
  cairo_translate(cr, 0, 0.4 * s);
  cairo_rotate(cr, shake);
  cairo_translate(cr, 0, -0.4 * s);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0.4 * s, 0.09 * s, 0, kTwoPi);
  strokeWithOutline(cr, 0.05 * s, pal::pink, lw);
  roundedRect(cr, -0.06 * s, -0.02 * s, 0.12 * s, 0.36 * s, 0.05 * s);
  paint(cr, pal::yellow, -0.02 * s, 0.34 * s, lw);
  ellipse(cr, 0, 0.0, 0.12 * s, 0.05 * s);
  paint(cr, pal::purple, -0.05 * s, 0.05 * s, lw);
  circle(cr, 0, -0.2 * s, 0.24 * s);
  paint(cr, pal::sky, -0.44 * s, 0.04 * s, lw);
  const Color dots[] = {pal::red, pal::yellow, pal::lime, pal::purple, pal::orange};
  for (int i = 0; i < 5; ++i) {
    const double a = degrees(i * 72 + 20);
    circle(cr, 0.13 * s * std::cos(a), -0.2 * s + 0.13 * s * std::sin(a), 0.045 * s);
    paintFlat(cr, dots[i], lw * 0.6);
  }
  circle(cr, 0, -0.2 * s, 0.045 * s);
  paintFlat(cr, pal::white, lw * 0.6);
  shine(cr, -0.09 * s, -0.3 * s, 0.08 * s, 0.05 * s);
  cairo_restore(cr);
}

void joker(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const double bob = 0.025 * s * std::sin(2 * t);
  // body and ruffled collar
  roundedRect(cr, -0.2 * s, 0.3 * s + bob, 0.4 * s, 0.2 * s, 0.08 * s);
  paint(cr, pal::purple, 0.3 * s, 0.5 * s, lw);
  for (int i = 0; i < 6; ++i) {
    circle(cr, (-0.25 + i * 0.1) * s, 0.3 * s + bob, 0.065 * s);
    paint(cr, i % 2 ? pal::yellow : pal::white, 0.24 * s, 0.36 * s, lw);
  }
  // the arm raised beside the face, the open hand waving from side to side
  const double wave = degrees(38 + 17 * std::sin(t));
  const double sx = 0.2 * s, sy = 0.34 * s + bob, len = 0.36 * s;
  const double hx = sx + len * std::sin(wave), hy = sy - len * std::cos(wave);
  thickLine(cr, sx, sy, hx, hy, 0.08 * s, pal::purple, lw);
  for (int f = 0; f < 4; ++f) {
    const double fa = wave + degrees(-45 + f * 30);
    thickLine(cr, hx, hy, hx + 0.08 * s * std::sin(fa), hy - 0.08 * s * std::cos(fa), 0.03 * s, pal::skin1, lw * 0.7);
  }
  circle(cr, hx, hy, 0.06 * s);
  paint(cr, pal::skin1, hy - 0.06 * s, hy + 0.06 * s, lw);
  childHead(cr, 0, 0.05 * s + bob, 0.22 * s, pal::skin1, pal::orange, Hair::Short, 1.0, reaction(p));
  // the jester's hat: three floppy points with bells that swing
  const double hy0 = -0.1 * s + bob;
  const Color hats[] = {pal::red, pal::yellow, pal::blue};
  for (int k = 0; k < 3; ++k) {
    const double dir = k - 1;
    const double swing = 0.04 * s * std::sin(t + k);
    const double tipX = dir * 0.38 * s + swing, tipY = hy0 - (k == 1 ? 0.42 : 0.3) * s;
    cairo_new_path(cr);
    cairo_move_to(cr, (dir * 0.2 - 0.12) * s, hy0);
    cairo_curve_to(cr, (dir * 0.2 - 0.1) * s, hy0 - 0.2 * s, tipX - dir * 0.1 * s, tipY + 0.02 * s, tipX, tipY);
    cairo_curve_to(cr, tipX - dir * 0.02 * s, tipY + 0.12 * s, (dir * 0.2 + 0.1) * s, hy0 - 0.15 * s,
                   (dir * 0.2 + 0.12) * s, hy0);
    cairo_close_path(cr);
    paint(cr, hats[k], tipY, hy0, lw);
    circle(cr, tipX, tipY, 0.045 * s);
    paint(cr, pal::lemon, tipY - 0.05 * s, tipY + 0.05 * s, lw * 0.8);
  }
  roundedRect(cr, -0.27 * s, hy0 - 0.04 * s, 0.54 * s, 0.08 * s, 0.04 * s);
  paint(cr, pal::lime, hy0 - 0.04 * s, hy0 + 0.04 * s, lw);
}

void walkingTurtle(cairo_t* cr, double s, double p) {
  const double w = s * 1.05, h = s * 0.7;
  cairo_save(cr);
  cairo_translate(cr, -w / 2, -h / 2 + 0.05 * s);
  turtle(cr, w, h, p);
  cairo_restore(cr);
}

void flyingBird(cairo_t* cr, double s, double p) {
  const double w = s * 1.0, h = s * 0.8;
  cairo_save(cr);
  cairo_translate(cr, -w / 2, -h / 2 + 0.06 * s * std::sin(kTwoPi * p));
  sparrow(cr, w, h, p);
  cairo_restore(cr);
}

void butterfly(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const double open = 0.35 + 0.65 * (0.5 + 0.5 * std::cos(2 * t));  // two beats a loop
  const double bob = 0.05 * s * std::sin(t);
  cairo_save(cr);
  cairo_translate(cr, 0, bob);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_scale(cr, open, 1.0);
    ellipse(cr, side * 0.22 * s, -0.1 * s, 0.22 * s, 0.18 * s);
    paint(cr, pal::rose, -0.28 * s, 0.08 * s, lw / open);
    ellipse(cr, side * 0.17 * s, 0.15 * s, 0.15 * s, 0.13 * s);
    paint(cr, pal::purple, 0.02 * s, 0.28 * s, lw / open);
    circle(cr, side * 0.25 * s, -0.12 * s, 0.07 * s);
    paintFlat(cr, pal::yellow, lw * 0.6 / open);
    circle(cr, side * 0.18 * s, 0.16 * s, 0.045 * s);
    paintFlat(cr, pal::lemon, lw * 0.6 / open);
    cairo_restore(cr);
  }
  // antennae
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 0.02 * s, -0.3 * s);
    cairo_curve_to(cr, side * 0.05 * s, -0.4 * s, side * 0.1 * s, -0.42 * s, side * 0.13 * s, -0.44 * s);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    circle(cr, side * 0.13 * s, -0.44 * s, 0.03 * s);
    paintFlat(cr, pal::navy, lw * 0.5);
  }
  ellipse(cr, 0, 0.02 * s, 0.05 * s, 0.24 * s);
  paint(cr, pal::navy, -0.22 * s, 0.26 * s, lw);
  circle(cr, 0, -0.27 * s, 0.07 * s);
  paint(cr, pal::navy, -0.34 * s, -0.2 * s, lw);
  dotEye(cr, -0.025 * s, -0.28 * s, 0.014 * s);
  dotEye(cr, 0.025 * s, -0.28 * s, 0.014 * s);
  cairo_restore(cr);
}

void helicopter(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const double bob = 0.03 * s * std::sin(t);
  cairo_save(cr);
  cairo_translate(cr, 0, bob);
  // skids
  for (double x : {-0.15, 0.12}) thickLine(cr, x * s, 0.2 * s, x * s, 0.3 * s, 0.025 * s, pal::greyDark, lw * 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, -0.32 * s, 0.31 * s);
  cairo_line_to(cr, 0.22 * s, 0.31 * s);
  cairo_curve_to(cr, 0.3 * s, 0.31 * s, 0.32 * s, 0.28 * s, 0.34 * s, 0.25 * s);
  strokeWithOutline(cr, 0.035 * s, pal::greyDark, lw * 0.7);
  // tail boom, fin and the spinning tail rotor
  roundedRect(cr, -0.55 * s, -0.02 * s, 0.3 * s, 0.08 * s, 0.04 * s);
  paint(cr, pal::red, -0.02 * s, 0.06 * s, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, -0.55 * s, 0.02 * s);
  cairo_line_to(cr, -0.5 * s, -0.15 * s);
  cairo_line_to(cr, -0.44 * s, -0.14 * s);
  cairo_line_to(cr, -0.45 * s, 0.02 * s);
  cairo_close_path(cr);
  paint(cr, pal::red, -0.15 * s, 0.02 * s, lw);
  const double tail = std::cos(3 * t);
  ellipse(cr, -0.5 * s, 0.0, 0.015 * s + 0.1 * s * std::abs(tail), 0.02 * s);
  paintFlat(cr, pal::grey, lw * 0.6);
  // body with its window
  ellipse(cr, 0, 0.06 * s, 0.3 * s, 0.19 * s);
  paint(cr, pal::red, -0.13 * s, 0.25 * s, lw);
  ellipse(cr, 0.13 * s, 0.02 * s, 0.13 * s, 0.11 * s);
  paint(cr, lighter(pal::sky, 0.3), -0.09 * s, 0.13 * s, lw * 0.8);
  shine(cr, -0.1 * s, -0.04 * s, 0.1 * s, 0.04 * s);
  roundedRect(cr, -0.04 * s, -0.2 * s, 0.08 * s, 0.08 * s, 0.02 * s);
  paint(cr, pal::greyDark, -0.2 * s, -0.12 * s, lw);
  // the main rotor from the side: two blades at right angles, turning
  faded(cr, 0.35, [&] {
    ellipse(cr, 0, -0.21 * s, 0.55 * s, 0.035 * s);
    setColor(cr, pal::white);
    cairo_fill(cr);
  });
  // two blades at right angles seen from the side, each end with its own colour, so the
  // ends are seen swinging along the blur as the rotor turns (two turns a loop)
  const double a = kTwoPi * 2 * p;
  const Color ends[2][2] = {{pal::yellow, pal::red}, {pal::white, pal::lime}};
  for (int k = 0; k < 2; ++k) {
    const double tipX = 0.55 * s * std::cos(a + k * kPi / 2);
    const double depth = std::sin(a + k * kPi / 2);  // the nearer end is drawn larger
    thickLine(cr, -tipX, -0.21 * s, tipX, -0.21 * s, 0.03 * s, pal::greyDark, lw * 0.5);
    circle(cr, tipX, -0.21 * s, 0.03 * s * (1 + 0.3 * depth));
    paintFlat(cr, ends[k][0], lw * 0.5);
    circle(cr, -tipX, -0.21 * s, 0.03 * s * (1 - 0.3 * depth));
    paintFlat(cr, ends[k][1], lw * 0.5);
  }
  circle(cr, 0, -0.21 * s, 0.03 * s);
  paintFlat(cr, pal::yellow, lw * 0.6);
  cairo_restore(cr);
}

void train(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const double chug = 0.012 * s * std::abs(std::sin(2 * t));
  // puffs rising from the chimney, each fading as it grows
  for (int i = 0; i < 3; ++i) {
    const double q = frac(p + i / 3.0);
    faded(cr, 1.0 - q, [&] {
      circle(cr, -0.27 * s + q * 0.12 * s, -0.28 * s - q * 0.2 * s, 0.05 * s + 0.05 * s * q);
      paintFlat(cr, pal::white, lw * 0.7);
    });
  }
  cairo_save(cr);
  cairo_translate(cr, 0, -chug);
  // chimney, boiler, cab
  cairo_new_path(cr);
  cairo_move_to(cr, -0.31 * s, -0.06 * s);
  cairo_line_to(cr, -0.33 * s, -0.24 * s);
  cairo_line_to(cr, -0.21 * s, -0.24 * s);
  cairo_line_to(cr, -0.23 * s, -0.06 * s);
  cairo_close_path(cr);
  paint(cr, pal::navy, -0.24 * s, -0.06 * s, lw);
  roundedRect(cr, -0.42 * s, -0.08 * s, 0.5 * s, 0.24 * s, 0.1 * s);
  paint(cr, pal::green, -0.08 * s, 0.16 * s, lw);
  circle(cr, -0.05 * s, -0.09 * s, 0.05 * s);
  paint(cr, pal::yellow, -0.14 * s, -0.04 * s, lw);
  roundedRect(cr, 0.06 * s, -0.28 * s, 0.34 * s, 0.46 * s, 0.04 * s);
  paint(cr, pal::red, -0.28 * s, 0.18 * s, lw);
  roundedRect(cr, 0.12 * s, -0.22 * s, 0.2 * s, 0.14 * s, 0.03 * s);
  paint(cr, lighter(pal::sky, 0.3), -0.22 * s, -0.08 * s, lw * 0.8);
  roundedRect(cr, 0.02 * s, -0.34 * s, 0.42 * s, 0.08 * s, 0.04 * s);
  paint(cr, pal::navy, -0.34 * s, -0.26 * s, lw);
  // its friendly face at the front
  circle(cr, -0.42 * s, 0.04 * s, 0.11 * s);
  paint(cr, pal::grey, -0.07 * s, 0.15 * s, lw);
  dotEye(cr, -0.46 * s, 0.01 * s, 0.018 * s);
  dotEye(cr, -0.39 * s, 0.01 * s, 0.018 * s);
  smile(cr, -0.425 * s, 0.07 * s, 0.08 * s, 0.0, lw * 0.7);
  roundedRect(cr, -0.42 * s, 0.15 * s, 0.86 * s, 0.08 * s, 0.03 * s);
  paint(cr, pal::red, 0.15 * s, 0.23 * s, lw);
  cairo_restore(cr);
  // wheels whose spokes turn, and the rod that joins them
  const double spin = kPi * p;  // half a turn a loop: the four spokes look the same after a quarter
  const double xs[] = {-0.27, 0.0, 0.27};
  for (double x : xs) {
    circle(cr, x * s, 0.3 * s, 0.11 * s);
    paint(cr, pal::navy, 0.19 * s, 0.41 * s, lw);
    for (int k = 0; k < 2; ++k) {
      const double a = spin + k * kPi / 2;
      cairo_new_path(cr);
      cairo_move_to(cr, x * s - 0.08 * s * std::cos(a), 0.3 * s - 0.08 * s * std::sin(a));
      cairo_line_to(cr, x * s + 0.08 * s * std::cos(a), 0.3 * s + 0.08 * s * std::sin(a));
      setColor(cr, pal::grey);
      cairo_set_line_width(cr, lw * 1.2);
      cairo_stroke(cr);
    }
    circle(cr, x * s, 0.3 * s, 0.03 * s);
    paintFlat(cr, pal::yellow, lw * 0.6);
  }
  const double ox = 0.05 * s * std::cos(2 * spin), oy = 0.05 * s * std::sin(2 * spin);
  thickLine(cr, -0.27 * s + ox, 0.3 * s + oy, 0.27 * s + ox, 0.3 * s + oy, 0.025 * s, pal::grey, lw * 0.6);
}

void rockingHorse(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double a = 0.22 * std::sin(kTwoPi * p);
  const double radius = 0.5 * s;  // of the rockers' curve, centred at (0, -0.1 s)
  // the rockers roll on the floor: turn about the curve's centre and move by the arc rolled
  cairo_save(cr);
  cairo_translate(cr, -radius * a, -0.1 * s);
  cairo_rotate(cr, a);
  cairo_translate(cr, 0, 0.1 * s);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -0.1 * s, radius, degrees(50), degrees(130));
  strokeWithOutline(cr, 0.06 * s, pal::red, lw);
  // legs down to the rockers
  for (double x : {-0.22, -0.12, 0.1, 0.2}) {
    const double footY = -0.1 * s + std::sqrt(radius * radius - x * s * x * s) - 0.02 * s;
    thickLine(cr, x * s, 0.05 * s, x * s * 1.1, footY, 0.05 * s, pal::cream, lw);
  }
  // tail, body, saddle
  cairo_new_path(cr);
  cairo_move_to(cr, -0.28 * s, -0.04 * s);
  cairo_curve_to(cr, -0.42 * s, -0.06 * s, -0.44 * s, 0.08 * s, -0.38 * s, 0.14 * s);
  strokeWithOutline(cr, 0.06 * s, pal::orange, lw);
  ellipse(cr, -0.02 * s, 0.0, 0.28 * s, 0.12 * s);
  paint(cr, pal::cream, -0.12 * s, 0.12 * s, lw);
  ellipse(cr, -0.04 * s, -0.1 * s, 0.11 * s, 0.06 * s);
  paint(cr, pal::red, -0.16 * s, -0.04 * s, lw);
  // neck, head, mane, ear and eye
  cairo_new_path(cr);
  cairo_move_to(cr, 0.12 * s, -0.06 * s);
  cairo_line_to(cr, 0.24 * s, -0.28 * s);
  strokeWithOutline(cr, 0.13 * s, pal::cream, lw);
  cairo_save(cr);
  cairo_translate(cr, 0.3 * s, -0.3 * s);
  cairo_rotate(cr, degrees(25));
  ellipse(cr, 0.02 * s, 0, 0.14 * s, 0.075 * s);
  cairo_restore(cr);
  paint(cr, pal::cream, -0.38 * s, -0.22 * s, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, 0.22 * s, -0.38 * s);
  cairo_line_to(cr, 0.24 * s, -0.48 * s);
  cairo_line_to(cr, 0.29 * s, -0.38 * s);
  cairo_close_path(cr);
  paint(cr, pal::cream, -0.48 * s, -0.38 * s, lw);
  for (int k = 0; k < 4; ++k) {
    circle(cr, (0.2 - 0.04 * k) * s, (-0.36 + 0.08 * k) * s, 0.045 * s);
    paintFlat(cr, pal::orange, lw * 0.8);
  }
  dotEye(cr, 0.31 * s, -0.33 * s, 0.022 * s);
  circle(cr, 0.41 * s, -0.24 * s, 0.015 * s);
  setColor(cr, pal::ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

void ball(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double height = std::sin(kPi * p);  // one bounce a loop, on the floor at its ends
  const double floorY = 0.4 * s, r = 0.2 * s;
  double sx = 1, sy = 1;
  if (height < 0.2) sx = 1 + 0.18 * (1 - height / 0.2), sy = 1 / sx;
  const double cy = floorY - r * sy - 0.5 * s * height;
  ellipse(cr, 0, floorY + 0.02 * s, r * (1.1 - 0.5 * height), 0.03 * s);
  setColor(cr, withAlpha(pal::ink, 0.2));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, cy);
  cairo_scale(cr, sx, sy);
  cairo_rotate(cr, kTwoPi / 3 * p);  // the stripes look the same after a third of a turn
  const Color stripes[] = {pal::red, pal::white, pal::blue, pal::yellow, pal::white, pal::lime};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, degrees(i * 60), degrees(i * 60 + 60));
    cairo_close_path(cr);
    setColor(cr, stripes[i]);
    cairo_fill(cr);
  }
  circle(cr, 0, 0, r);
  outline(cr, lw);
  cairo_new_path(cr);
  circle(cr, 0, 0, 0.05 * s);
  paintFlat(cr, pal::white, lw * 0.6);
  cairo_restore(cr);
  shine(cr, -0.08 * s, cy - 0.09 * s * sy, 0.07 * s, 0.04 * s);
}

void saxophone(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  // notes float up out of the bell and fade
  for (int i = 0; i < 3; ++i) {
    const double q = frac(p + i / 3.0);
    faded(cr, 1.0 - q * q, [&] {
      musicNote(cr, 0.3 * s + 0.16 * s * q + 0.04 * s * std::sin(kTwoPi * q + i), -0.16 * s - 0.3 * s * q,
                0.14 * s + 0.06 * s * q, i == 1 ? pal::blue : pal::purple, lw * 0.7);
    });
  }
  cairo_save(cr);
  cairo_translate(cr, 0, 0.35 * s);
  cairo_rotate(cr, 0.12 * std::sin(t));
  cairo_translate(cr, 0, -0.35 * s);
  const Color gold = mix(pal::yellow, pal::orange, 0.35);
  // the crook up to the black mouthpiece at the top left
  cairo_new_path(cr);
  cairo_move_to(cr, -0.04 * s, -0.28 * s);
  cairo_curve_to(cr, -0.04 * s, -0.4 * s, -0.1 * s, -0.45 * s, -0.2 * s, -0.43 * s);
  strokeWithOutline(cr, 0.05 * s, gold, lw);
  roundedRect(cr, -0.29 * s, -0.46 * s, 0.11 * s, 0.055 * s, 0.025 * s);
  paint(cr, pal::ink, -0.46 * s, -0.4 * s, lw * 0.7);
  // the body: a tube widening as it goes down, round the U at the bottom and up into the
  // wide flared bell at the right
  cairo_new_path(cr);
  cairo_move_to(cr, -0.09 * s, -0.3 * s);
  cairo_line_to(cr, -0.14 * s, 0.16 * s);
  cairo_curve_to(cr, -0.15 * s, 0.38 * s, 0.22 * s, 0.4 * s, 0.23 * s, 0.16 * s);
  cairo_line_to(cr, 0.38 * s, -0.2 * s);
  cairo_line_to(cr, 0.12 * s, -0.22 * s);
  cairo_line_to(cr, 0.1 * s, 0.13 * s);
  cairo_curve_to(cr, 0.09 * s, 0.25 * s, -0.04 * s, 0.25 * s, -0.03 * s, 0.13 * s);
  cairo_line_to(cr, 0.01 * s, -0.3 * s);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, gold, -0.3 * s, 0.36 * s, lw);
  // the bell's dark opening and its rim
  ellipse(cr, 0.25 * s, -0.21 * s, 0.135 * s, 0.04 * s);
  paint(cr, darker(gold, 0.35), -0.25 * s, -0.17 * s, lw);
  // the keys down the body, and two on the bell's side
  for (int k = 0; k < 4; ++k) {
    circle(cr, (-0.04 - 0.012 * k) * s, (-0.19 + 0.1 * k) * s, 0.028 * s);
    paint(cr, pal::cream, (-0.22 + 0.1 * k) * s, (-0.16 + 0.1 * k) * s, lw * 0.6);
  }
  for (int k = 0; k < 2; ++k) {
    circle(cr, (0.15 + 0.03 * k) * s, (0.06 - 0.11 * k) * s, 0.022 * s);
    paint(cr, pal::cream, (0.04 - 0.11 * k) * s, (0.08 - 0.11 * k) * s, lw * 0.6);
  }
  shine(cr, -0.085 * s, -0.05 * s, 0.015 * s, 0.12 * s, 0.5);
  cairo_restore(cr);
}

void xylophone(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const Color bars[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::purple};
  // the frame's two rails, then the bars from the longest to the shortest
  thickLine(cr, -0.42 * s, -0.05 * s, 0.42 * s, 0.0, 0.04 * s, pal::brown, lw);
  thickLine(cr, -0.42 * s, 0.3 * s, 0.42 * s, 0.24 * s, 0.04 * s, pal::brown, lw);
  const double hitLeft = std::max(0.0, std::sin(t)), hitRight = std::max(0.0, -std::sin(t));
  for (int i = 0; i < 6; ++i) {
    const double x = (-0.35 + 0.14 * i) * s, h = (0.5 - 0.035 * i) * s;
    const double struck = (i == 1 ? hitLeft : i == 4 ? hitRight : 0) > 0.85 ? 0.01 * s : 0.0;
    roundedRect(cr, x - 0.055 * s, 0.12 * s - h / 2 + struck, 0.11 * s, h, 0.03 * s);
    paint(cr, bars[i], 0.12 * s - h / 2, 0.12 * s + h / 2, lw);
    circle(cr, x, 0.12 * s - h / 2 + 0.05 * s, 0.015 * s);
    setColor(cr, pal::inkSoft);
    cairo_fill(cr);
  }
  // two mallets striking one after the other, a twinkle where they land
  auto mallet = [&](double side, double hit, double barX, double barTop) {
    const double hx = side * 0.5 * s, hy = -0.46 * s;
    const double up = (1.0 - hit) * 0.2 * s;
    const double tx = barX + side * 0.3 * up, ty = barTop + 0.1 * s - up;
    thickLine(cr, hx, hy, tx, ty, 0.03 * s, pal::tan, lw * 0.7);
    circle(cr, tx, ty, 0.055 * s);
    paint(cr, pal::pink, ty - 0.055 * s, ty + 0.055 * s, lw);
    if (hit > 0.85) {
      star(cr, tx + side * 0.1 * s, ty - 0.08 * s, 0.05 * s, 0.022 * s, 5);
      paintFlat(cr, pal::lemon, lw * 0.6);
    }
  };
  mallet(-1, hitLeft, -0.21 * s, 0.12 * s - 0.465 * s / 2);
  mallet(1, hitRight, 0.21 * s, 0.12 * s - 0.36 * s / 2);
}

void drum(cairo_t* cr, double s, double p) {
  const double lw = lineWidth(s);
  const double t = kTwoPi * p;
  const double hitLeft = std::max(0.0, std::sin(t)), hitRight = std::max(0.0, -std::sin(t));
  const double beat = std::max(hitLeft, hitRight);
  // the shell with its zigzag cord, the rims, the skin that gives a little at each beat
  roundedRect(cr, -0.32 * s, 0.0, 0.64 * s, 0.3 * s, 0.04 * s);
  paint(cr, pal::red, 0.0, 0.3 * s, lw);
  cairo_new_path(cr);
  for (int k = 0; k <= 8; ++k) {
    const double x = (-0.3 + 0.075 * k) * s, y = (k % 2 ? 0.26 : 0.05) * s;
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  setColor(cr, pal::white);
  cairo_set_line_width(cr, lw * 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  ellipse(cr, 0, 0.3 * s, 0.32 * s, 0.08 * s);
  paint(cr, pal::yellow, 0.24 * s, 0.38 * s, lw);
  roundedRect(cr, -0.32 * s, 0.22 * s, 0.64 * s, 0.08 * s, 0.02 * s);
  paint(cr, pal::red, 0.22 * s, 0.3 * s, 0);
  ellipse(cr, 0, 0.0, 0.33 * s, 0.1 * s);
  paint(cr, pal::yellow, -0.1 * s, 0.1 * s, lw);
  ellipse(cr, 0, 0.0 + 0.01 * s * beat, 0.28 * s, 0.075 * s - 0.015 * s * beat);
  paint(cr, pal::cream, -0.075 * s, 0.075 * s, lw * 0.7);
  // the sound's marks over the skin at a beat
  faded(cr, beat * beat, [&] {
    for (int k = -1; k <= 1; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, k * 0.16 * s, -0.16 * s);
      cairo_line_to(cr, k * 0.22 * s, -0.28 * s);
      setColor(cr, pal::orange);
      cairo_set_line_width(cr, lw * 1.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  });
  // the sticks, one coming down as the other goes up
  for (int side : {-1, 1}) {
    const double hit = side < 0 ? hitLeft : hitRight;
    const double tipX = side * 0.1 * s, tipY = -0.03 * s - (1.0 - hit) * 0.25 * s;
    thickLine(cr, side * 0.44 * s, -0.36 * s, tipX, tipY, 0.035 * s, pal::tan, lw * 0.7);
    circle(cr, tipX, tipY, 0.035 * s);
    paint(cr, pal::cream, tipY - 0.035 * s, tipY + 0.035 * s, lw * 0.7);
  }
}

using ThingFn = void (*)(cairo_t*, double, double);
constexpr ThingFn kDraw[layout::wheel::kSections] = {
    rattle, joker, walkingTurtle, flyingBird, butterfly, helicopter,
    train, rockingHorse, ball, saxophone, xylophone, drum,
};

// ---------------------------------------------------------------- the wheel

// The phase each thing is drawn at on the wheel: a calm pose with the thing in the middle.
constexpr double kStill[layout::wheel::kSections] = {0, 0.75, 0, 0.25, 0, 0, 0, 0, 0.13, 0, 0.75, 0.25};
// How big it is drawn there: the wide ones smaller, so each stays inside its section.
constexpr double kIconSize[layout::wheel::kSections] = {128, 108, 102, 114, 116, 96, 98, 108, 150, 120, 100, 112};

// Warm and cool by turns, so that each section stands out from both its neighbours.
const Color kSectionColours[layout::wheel::kSections] = {
    pal::red, pal::sky, pal::yellow, pal::purple, pal::lime, pal::pink,
    pal::orange, pal::teal, pal::lemon, pal::blue, pal::coral, pal::green,
};

void wheelPicture(cairo_t* cr) {
  const double c = kWheelSize / 2.0, r = kWheelRadius;
  // rim with its bulbs
  circle(cr, c, c, r + 26);
  paint(cr, pal::red, c - r - 26, c + r + 26, 5);
  for (int k = 0; k < 24; ++k) {
    const double a = degrees(k * 15 + 7.5);
    circle(cr, c + (r + 13) * std::sin(a), c - (r + 13) * std::cos(a), 7);
    paintFlat(cr, k % 2 ? pal::lemon : pal::white, 2);
  }
  // the sections, clockwise from the top, each a light wedge holding its thing upright
  for (int s = 0; s < layout::wheel::kSections; ++s) {
    const double mid = layout::wheel::sectionCentre(s);
    const double from = mid - layout::wheel::kSectionDegrees / 2, to = mid + layout::wheel::kSectionDegrees / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, r, degrees(from - 90), degrees(to - 90));  // cairo counts from the right
    cairo_close_path(cr);
    shadeFill(cr, lighter(kSectionColours[s], 0.55), c - r, c + r);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // along the section's middle, its top pointing out in the top half of the wheel and
    // in towards the hub in the lower half, so at rest every thing stands upright
    const double a = degrees(mid), d = r * 0.65;
    const bool lower = std::cos(a) < -1e-9;
    cairo_save(cr);
    cairo_translate(cr, c + d * std::sin(a), c - d * std::cos(a));
    cairo_rotate(cr, lower ? a - degrees(180) : a);
    kDraw[s](cr, kIconSize[s], kStill[s]);
    cairo_restore(cr);
  }
  circle(cr, c, c, r);
  outline(cr, 5);
  cairo_new_path(cr);
  circle(cr, c, c, 46);
  paint(cr, pal::yellow, c - 46, c + 46, 5);
  star(cr, c, c, 30, 14, 5);
  paintFlat(cr, pal::orange, 3);
  shine(cr, c - 16, c - 20, 14, 8);
}

// The pointer: a red drop hanging from a yellow pin, its tip at the bottom.
void pointer(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, h - 6.0);
  cairo_curve_to(cr, cx - 20, h - 40.0, cx - 38, 58, cx - 38, 40);
  cairo_arc(cr, cx, 40, 38, degrees(180), degrees(360));
  cairo_curve_to(cr, cx + 38, 58, cx + 20, h - 40.0, cx, h - 6.0);
  cairo_close_path(cr);
  paint(cr, pal::red, 2, h - 6.0, 5);
  circle(cr, cx, 40, 16);
  paint(cr, pal::yellow, 24, 56, 4);
  shine(cr, cx - 16, 24, 10, 6);
}

// The lever: a stick with a red knob, standing in a round hub at the bottom (its pivot).
constexpr int kLeverW = 120, kLeverH = 300;
constexpr double kLeverPivotY = kLeverH - art::wheel::kLeverPivotFromBottom;  // from the top

void lever(cairo_t* cr, int w, int) {
  const double cx = w / 2.0;
  thickLine(cr, cx, kLeverPivotY, cx, 62, 20, pal::grey, 5);
  shine(cr, cx - 4, 160, 3, 80, 0.5);
  circle(cr, cx, 52, 40);
  paint(cr, pal::red, 12, 92, 5);
  shine(cr, cx - 14, 36, 14, 9);
  circle(cr, cx, kLeverPivotY, 26);
  paint(cr, pal::greyDark, kLeverPivotY - 26, kLeverPivotY + 26, 5);
  circle(cr, cx, kLeverPivotY, 9);
  paintFlat(cr, pal::grey, 3);
}

// ---------------------------------------------------------------- the backdrop

void bunting(cairo_t* cr, double y0, double sag, int flags, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, -10, y0);
  cairo_curve_to(cr, w * 0.3, y0 + sag, w * 0.7, y0 + sag, w + 10, y0);
  setColor(cr, pal::inkSoft);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const Color cs[] = {pal::red, pal::yellow, pal::blue, pal::lime, pal::purple, pal::orange};
  for (int i = 0; i < flags; ++i) {
    const double u = (i + 0.5) / flags, x = u * w;
    const double y = y0 + sag * 4 * u * (1 - u) * 0.75 + 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x + 20, y);
    cairo_line_to(cr, x, y + 38);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, cs[i % 6], y, y + 38, 3);
  }
}

void backdrop(cairo_t* cr, int w, int h) {
  // sky, a striped tent wall behind the wheel, the stage floor at the bottom
  vgradientRect(cr, 0, 0, w, h, lighter(pal::sky, 0.2), lighter(pal::sky, 0.7));
  cloud(cr, 130, 120, 170, 60);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, 620, 200, 150, 55);
  setColor(cr, pal::white);
  cairo_fill(cr);
  const double tentTop = 190, floorY = h - 330.0;
  // the fair beyond the tent: pale far hills, a tree line and the tops of other tents
  scenery::hills(cr, w, tentTop - 24, 16, 360, 0.3, tentTop + 40, pal::green, 0.9);
  scenery::treeLine(cr, -20, w + 20, tentTop - 14, 46, 0.75, 51);
  for (double x : {230.0, 560.0}) {
    cairo_move_to(cr, x - 56, tentTop - 10);
    cairo_line_to(cr, x, tentTop - 70);
    cairo_line_to(cr, x + 56, tentTop - 10);
    cairo_close_path(cr);
    scenery::paintFar(cr, x < 400 ? pal::blue : pal::yellow, tentTop - 70, tentTop - 10, 3, 0.6);
  }
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, i * 96.0, tentTop + 40, 96, floorY - tentTop - 40);
    setColor(cr, i % 2 ? lighter(pal::red, 0.55) : lighter(pal::cream, 0.3));
    cairo_fill(cr);
  }
  // the tent's scalloped top edge
  for (int i = 0; i < 9; ++i) {
    circle(cr, i * 96.0, tentTop + 40, 50);
    paint(cr, i % 2 ? pal::red : pal::yellow, tentTop - 10, tentTop + 90, 4);
  }
  cairo_rectangle(cr, -10, tentTop - 20, w + 20, 50);
  paint(cr, pal::red, tentTop - 20, tentTop + 30, 4);
  bunting(cr, tentTop + 120, 70, 9, w);
  // the floor
  cairo_rectangle(cr, -10, floorY, w + 20, h - floorY + 10);
  paint(cr, pal::tan, floorY, h, 4);
  // the stage's boards run back to the tent wall
  for (int k = -6; k <= 6; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 + k * 70, floorY);
    cairo_line_to(cr, w / 2.0 + k * 150, h);
    setColor(cr, withAlpha(pal::brown, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  scenery::groundShadow(cr, art::wheel::kHubX, floorY + 62, 170, 20, 0.2);
  // the wheel's stand: a post from the hub down to a wide foot on the floor
  const double hubX = art::wheel::kHubX, hubY = h - art::wheel::kHubY;
  cairo_new_path(cr);
  cairo_move_to(cr, hubX - 26, hubY);
  cairo_line_to(cr, hubX + 26, hubY);
  cairo_line_to(cr, hubX + 60, floorY + 40);
  cairo_line_to(cr, hubX - 60, floorY + 40);
  cairo_close_path(cr);
  paint(cr, pal::purple, hubY, floorY + 40, 5);
  roundedRect(cr, hubX - 130, floorY + 20, 260, 50, 22);
  paint(cr, pal::purple, floorY + 20, floorY + 70, 5);
  // the lever's box at the bottom right (the lever stands in it)
  const double boxX = art::wheel::kLeverX, boxY = h - art::wheel::kLeverY;
  roundedRect(cr, boxX - 60, boxY - 10, 120, 90, 20);
  paint(cr, pal::blue, boxY - 10, boxY + 80, 5);
  star(cr, boxX, boxY + 45, 20, 9, 5);
  paintFlat(cr, pal::yellow, 3);
  // balloons at the sides
  balloon(cr, 70, 470, 34, pal::red, 4);
  balloon(cr, 120, 520, 30, pal::yellow, 4);
  balloon(cr, 690, 520, 34, pal::lime, 4);
}

}  // namespace

ASSETGEN_SET(wheel_art) {
  using namespace assetgen;
  picture(art::wheel::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { backdrop(cr, w, h); });
  picture(art::wheel::kWheel, kWheelSize, kWheelSize, [](cairo_t* cr, int, int) { wheelPicture(cr); });
  picture(art::wheel::kPointer, 100, 130, [](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 4, [&] { pointer(cr, w, h); }); });
  picture(art::wheel::kLever, kLeverW, kLeverH, [](cairo_t* cr, int w, int h) { lever(cr, w, h); });
  std::vector<Picture> frames;
  for (int s = 0; s < layout::wheel::kSections; ++s) {
    const std::string prefix = assets::wheel::kSections[std::size_t(s)].frames.base;
    const ThingFn draw = kDraw[s];
    addFrames(frames, prefix, kFrameW, kFrameH, {1, 2, 3, 4, 5, 6, 7, 8, 10}, [draw](cairo_t* cr, double phase) {
      withRoom(cr, kFrameW, kFrameH, 8, [&] {  // the joker's hat stays inside the picture
        cairo_translate(cr, kFrameW / 2.0, kFrameH / 2.0);
        draw(cr, 210, phase);
      });
    });
  }
  registerPictures(frames);
}
