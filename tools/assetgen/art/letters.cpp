// The letters board: 26 letter animations (a big bouncing letter on a card beside the
// thing its word names: A and an ant, B and a baker, ...), the letter buttons in their
// normal and dimmed looks, the song button and one particle picture per letter. The board's
// background is drawn with the numbers' in art/backgrounds/boards.cpp.
//
// Every animation is a loop: frame i of n is drawn at phase i / n, so the frame after the
// last one is the first again. A plays once per pass after a pause on its first frame, so
// phase 0 is a calm rest pose for every letter. H has 8 frames, A and O 14, V to Z skip
// frame 0009 (it is never drawn: the game plays 0001-0008, then 0010).
#include "art/Kit.hpp"
#include "art/Motion.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/AlphabetScene.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace art;

using engine::kPi;
// One full turn in radians. sin(kTau * t) makes one swing per loop and is back at 0 when the phase
// wraps. Multiplying t by a whole number, as the rotors and bounces do, keeps the loop closed,
// while a fraction would make it jump at the seam.
constexpr double kTau = 2 * kPi;

// The letter picture: it hangs from the top edge of the screen, centred.
constexpr int kPicW = 560, kPicH = 420;
// Letter buttons and the song button.
constexpr int kButton = 100, kSongW = 200, kSongH = 100;

// Cairo measures angles in radians and y grows downward here, so a positive angle turns the
// drawing clockwise on the screen.
double rad(double deg) { return deg * kPi / 180.0; }
// 0 at phase 0 and 1, 1 at phase 0.5: one smooth hump per loop.
double hump(double t) { return 0.5 - 0.5 * std::cos(kTau * t); }
// A short hump of the given width starting at `at` (wrapping), 0 elsewhere.
double bump(double t, double at, double width) {
  // u is how far the phase is past the start; taking off its floor brings it into 0 to 1, so a
  // hump may run over the loop's seam. With t = 0, at = 2/3 and width = 0.45, u goes from -0.667
  // to 0.333 and the result is sin(pi * 0.74), about 0.73.
  double u = t - at;
  u -= std::floor(u);
  return u < width ? std::sin(kPi * u / width) : 0.0;
}

// Strokes the path built so far and uses it up. For a line with a dark border, callers first
// stroke the same path in ink with cairo_stroke_preserve, wider by 2 * lw, and then call this for
// the coloured core, which leaves lw of ink on each side. The colour, width, cap and join stay set
// on the context afterwards.
void strokeLine(cairo_t* cr, double width, Color c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
// Rotates about (cx, cy) for the drawing in f.
template <class F>
void turned(cairo_t* cr, double cx, double cy, double deg, F f) {
  // The first translate brings the pivot to the origin, the rotation turns about it and the second
  // translate moves it back. That lets f draw with the same coordinates it would use without any
  // turn. The save and restore keep the rotation, and the colours and widths set in f, away from
  // later drawing.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(deg));
  cairo_translate(cr, -cx, -cy);
  f();
  cairo_restore(cr);
}

// The shadow stays on the ground at y and shrinks as the thing above it rises. A lift of 30 gives
// k = 0.75, and from 60 upwards it stays at 0.5, so a high hop never makes the shadow vanish.
void groundShadow(cairo_t* cr, double cx, double y, double w, double lift) {
  double k = 1.0 - std::min(0.5, lift / 120.0);
  ellipse(cr, cx, y, w * 0.5 * k, w * 0.06 * k);
  setColor(cr, withAlpha(pal::ink, 0.16));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- the things

// Each draws into a box of about s x s centred on (cx, cy); t is the phase 0..1.
using ThingFn = void (*)(cairo_t*, double cx, double cy, double s, double t);

void headThing(cairo_t* cr, Animal a, double cx, double cy, double s, double t, double tiltDeg,
               double hop) {
  double lift = hop * s * 0.16;
  groundShadow(cr, cx, cy + s * 0.46, s * 0.7, lift);
  double r = s * 0.3;
  double y = cy + s * 0.04 - lift;
  turned(cr, cx, y, tiltDeg * std::sin(kTau * t), [&] { animalHead(cr, a, cx, y, r, reaction(t)); });
}

void antThing(cairo_t* cr, double cx, double cy, double s, double t) {
  groundShadow(cr, cx, cy + s * 0.3, s * 0.9, 0);
  // two steps per loop, the ant wiggles a little forward and back
  ant(cr, cx - s * 0.05 + std::sin(kTau * t) * s * 0.04, cy + s * 0.09, s * 1.0, std::fmod(t * 2, 1.0));
}

// All sizes are shares of the hat's width w, and top is only roughly its upper edge: the middle
// puff reaches 0.07 * w above it. puff is added to the radii of the three circles, which makes the
// crown of the hat swell while the band keeps its size.
void chefHat(cairo_t* cr, double cx, double top, double w, double lw, double puff) {
  roundedRect(cr, cx - w * 0.42, top + w * 0.55, w * 0.84, w * 0.28, w * 0.06);
  paint(cr, pal::white, top + w * 0.55, top + w * 0.83, lw);
  cairo_new_path(cr);
  circle(cr, cx - w * 0.3, top + w * 0.4, w * (0.26 + puff));
  circle(cr, cx + w * 0.3, top + w * 0.4, w * (0.26 + puff));
  circle(cr, cx, top + w * 0.25, w * (0.32 + puff));
  // With the winding rule the areas where the three circles overlap stay filled; the even-odd rule
  // would leave holes there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint(cr, pal::white, top, top + w * 0.7, lw);
  // The band is drawn again because the side puffs reach down to 0.66 * w, below the band's top at
  // 0.55 * w, and would otherwise lie over it.
  roundedRect(cr, cx - w * 0.42, top + w * 0.55, w * 0.84, w * 0.28, w * 0.06);
  paint(cr, pal::cream, top + w * 0.55, top + w * 0.83, lw);
}

void bakerThing(cairo_t* cr, double cx, double cy, double s, double t) {
  double r = s * 0.26, lw = std::max(2.5, s * 0.02);
  double bob = hump(t) * s * 0.03;
  // the baker stands a little left of the middle and a little high, so the loaf in front
  // of him and his feet stay inside the card's border
  double bx = cx - s * 0.04, hy = cy + s * 0.05 - bob;
  roundedRect(cr, bx - r * 0.9, hy + r * 0.8, r * 1.8, r * 1.3, r * 0.5);
  paint(cr, pal::white, hy + r * 0.8, hy + r * 2.1, lw);
  double blink = (t > 0.6 && t < 0.7) ? 0.1 : 1.0;
  childHead(cr, bx, hy, r, pal::skin1, pal::brown, Hair::Short, blink, reaction(t));
  chefHat(cr, bx, hy - r * 1.95 - bob * 0.5, r * 1.9, lw, 0.02 * std::sin(kTau * t));
  // he holds out a big cake on a plate, in both hands: a baker, not only a cook; it rises
  // a little with his bob and its cherry wobbles
  const double kx = bx + s * 0.02, ky = hy + r * 1.7 - hump(t) * s * 0.03, kw = s * 0.46, kh = s * 0.13;
  ellipse(cr, kx, ky + kh * 1.05, kw * 0.62, kh * 0.3);  // the plate
  paint(cr, pal::white, ky + kh * 0.8, ky + kh * 1.35, lw);
  for (int tier = 0; tier < 2; ++tier) {
    const double tw = kw * (tier == 0 ? 1.0 : 0.66), top = ky - kh * (tier == 0 ? 0.0 : 0.95);
    roundedRect(cr, kx - tw / 2, top, tw, kh, kh * 0.25);
    paint(cr, pal::pink, top, top + kh, lw);
    // white icing running down from the top
    cairo_new_path(cr);
    cairo_move_to(cr, kx - tw / 2 + lw, top + kh * 0.1);
    for (int k = 0; k <= 5; ++k) {
      const double x = kx - tw / 2 + lw + (tw - 2 * lw) * k / 5.0;
      cairo_line_to(cr, x, top + kh * (k % 2 ? 0.55 : 0.3));
    }
    cairo_line_to(cr, kx + tw / 2 - lw, top + kh * 0.1);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintFlat(cr, pal::cream, lw * 0.6);
  }
  const double wob = 0.04 * std::sin(kTau * 2 * t);
  circle(cr, kx + wob * s, ky - kh * 1.05, s * 0.035);
  paint(cr, pal::red, ky - kh * 1.05 - s * 0.035, ky - kh * 1.05 + s * 0.035, lw * 0.8);
  for (int side : {-1, 1}) {  // his hands at the plate's rim
    circle(cr, kx + side * kw * 0.58, ky + kh * 0.95, r * 0.26);
    paint(cr, pal::skin1, ky + kh * 0.7, ky + kh * 1.2, lw * 0.8);
  }
}

void cowThing(cairo_t* cr, double cx, double cy, double s, double t) {
  headThing(cr, Animal::Cow, cx, cy, s, t, 8, 0);
}
// The hop peaks at 0.4 in the middle of the loop. At s = 262 that lifts the head by 0.4 * 0.16 *
// 262, about 17 units.
void dogThing(cairo_t* cr, double cx, double cy, double s, double t) {
  headThing(cr, Animal::Puppy, cx, cy, s, t, 10, hump(t) * 0.4);
}
// The shadow gets no lift because the head stays at one height. Both moving arguments are 0 at
// phase 0: the first swings to either side once per loop, the second goes out and back once.
void elephantThing(cairo_t* cr, double cx, double cy, double s, double t) {
  groundShadow(cr, cx, cy + s * 0.46, s * 0.8, 0);
  elephantHead(cr, cx, cy - s * 0.06, s * 0.27, std::sin(kTau * t), hump(t));
}
// The squared sine is the same curve as hump(t), so the jump leaves and meets the ground gently.
// It peaks at 1.3, which at s = 262 is a lift of about 54 units, and the head does not tilt on the
// way.
void frogThing(cairo_t* cr, double cx, double cy, double s, double t) {
  headThing(cr, Animal::Frog, cx, cy, s, t, 0, std::pow(std::sin(kPi * t), 2) * 1.3);
}
void goatThing(cairo_t* cr, double cx, double cy, double s, double t) {
  headThing(cr, Animal::Goat, cx, cy, s, t, 12, 0);
}

void helicopterThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  // drawn a size smaller, so the main rotor stays clear of the letter and the tail rotor
  // inside the card
  s *= 0.78;
  cx += s * 0.02;
  double y = cy + std::sin(kTau * t) * s * 0.05;
  // tail boom and tail rotor
  roundedRect(cr, cx + s * 0.1, y - s * 0.06, s * 0.42, s * 0.09, s * 0.04);
  paint(cr, pal::orange, y - s * 0.06, y + s * 0.03, lw);
  double tr = s * 0.09;
  double ta = kTau * t * 2;
  for (int k = 0; k < 2; ++k) {
    double a = ta + k * kPi / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.5 - tr * std::cos(a), y - s * 0.04 - tr * std::sin(a));
    cairo_line_to(cr, cx + s * 0.5 + tr * std::cos(a), y - s * 0.04 + tr * std::sin(a));
    strokeLine(cr, lw * 1.6, pal::greyDark);
  }
  circle(cr, cx + s * 0.5, y - s * 0.04, s * 0.025);
  paintFlat(cr, pal::grey, lw * 0.7);
  // skids
  for (int k : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.1 + k * s * 0.12, y + s * 0.12);
    cairo_line_to(cr, cx - s * 0.1 + k * s * 0.14, y + s * 0.22);
    strokeLine(cr, lw * 1.4, pal::greyDark);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.38, y + s * 0.22);
  cairo_line_to(cr, cx + s * 0.16, y + s * 0.22);
  cairo_curve_to(cr, cx + s * 0.22, y + s * 0.22, cx + s * 0.24, y + s * 0.18, cx + s * 0.25,
                 y + s * 0.16);
  strokeLine(cr, lw * 2, pal::greyDark);
  // body with a big round window and a pilot
  ellipse(cr, cx - s * 0.1, y, s * 0.26, s * 0.2);
  paint(cr, pal::red, y - s * 0.2, y + s * 0.2, lw);
  cairo_save(cr);
  ellipse(cr, cx - s * 0.19, y - s * 0.04, s * 0.13, s * 0.12);
  setColor(cr, lighter(pal::sky, 0.4));
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  childHead(cr, cx - s * 0.19, y - s * 0.02, s * 0.075, pal::skin2, pal::ink, Hair::Cap, 1.0, reaction(t));
  cairo_restore(cr);
  ellipse(cr, cx - s * 0.19, y - s * 0.04, s * 0.13, s * 0.12);
  outline(cr, lw);
  shine(cr, cx - s * 0.24, y - s * 0.1, s * 0.04, s * 0.02, 0.7);
  shine(cr, cx + s * 0.0, y - s * 0.12, s * 0.08, s * 0.03, 0.5);
  // mast and the spinning main rotor: two blades seen edge-on, their lengths swap
  roundedRect(cr, cx - s * 0.13, y - s * 0.28, s * 0.06, s * 0.1, s * 0.02);
  paintFlat(cr, pal::greyDark, lw * 0.7);
  double a = kTau * t;
  for (int k = 0; k < 2; ++k) {
    double len = s * 0.48 * std::abs(std::cos(a + k * kPi / 2)) + s * 0.04;
    double side = std::cos(a + k * kPi / 2) >= 0 ? 1 : -1;
    double yy = y - s * 0.29 + side * s * 0.012;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.1 - len, yy);
    cairo_line_to(cr, cx - s * 0.1 + len, yy);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.035 + lw * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    strokeLine(cr, s * 0.035, k == 0 ? pal::grey : lighter(pal::grey, 0.3));
  }
  circle(cr, cx - s * 0.1, y - s * 0.29, s * 0.03);
  paintFlat(cr, pal::yellow, lw * 0.7);
}

// The cone sways by up to 7 degrees about a fixed point near its lower end. The lift moves only
// the cone and not that point, so the small rise and the sway stay independent, and the shadow
// shrinks with the lift.
void iceCreamThing(cairo_t* cr, double cx, double cy, double s, double t) {
  double sw = std::sin(kTau * t) * 7;
  double lift = hump(t) * s * 0.05;
  groundShadow(cr, cx, cy + s * 0.46, s * 0.4, lift);
  turned(cr, cx, cy + s * 0.4, sw, [&] {
    iceCreamCone(cr, cx, cy - lift, s * 0.85, pal::pink, true);
  });
}

// A jester's hat: three long floppy points, red, yellow and red, each with a round golden
// bell at its tip that swings, on a purple band.
void jesterHat(cairo_t* cr, double cx, double base, double r, double lw, double t) {
  const Color cols[3] = {pal::red, pal::yellow, pal::red};
  const double dir[3] = {-1, 0, 1};
  for (int i : {0, 2, 1}) {
    double swing = std::sin(kTau * t + i * 1.7) * r * 0.18;
    double tipX = cx + dir[i] * r * 1.4 + swing, tipY = base - r * (i == 1 ? 1.5 : 0.75);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.85 + i * r * 0.45, base);
    cairo_curve_to(cr, cx - r * 0.7 + i * r * 0.45, base - r * 0.9, tipX - dir[i] * r * 0.3,
                   tipY - r * 0.4, tipX, tipY);
    cairo_curve_to(cr, tipX - dir[i] * r * 0.1 - r * 0.1, tipY + r * 0.25,
                   cx - r * 0.1 + i * r * 0.45, base - r * 0.4, cx + r * 0.05 + i * r * 0.45, base);
    cairo_close_path(cr);
    paint(cr, cols[i], tipY, base, lw);
    // the bell: a golden ball with its slot and a shine
    const double br = r * 0.2, by = tipY + br * 0.6;
    circle(cr, tipX, by, br);
    paint(cr, pal::yellow, by - br, by + br, lw * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, tipX - br * 0.5, by + br * 0.25);
    cairo_line_to(cr, tipX + br * 0.5, by + br * 0.25);
    strokeLine(cr, lw * 0.6, pal::ink);
    shine(cr, tipX - br * 0.35, by - br * 0.4, br * 0.3, br * 0.18, 0.7);
  }
  roundedRect(cr, cx - r * 0.98, base - r * 0.12, r * 1.96, r * 0.3, r * 0.12);
  paint(cr, pal::purple, base - r * 0.12, base + r * 0.18, lw);
}

// A jester (a clown has a red nose and curls; a jester has the hat with bells and a suit of
// diamonds): a tunic of red and yellow diamonds, a pointed collar with bells, a cheeky face.
void jokerThing(cairo_t* cr, double cx, double cy, double s, double t) {
  double r = s * 0.24, lw = std::max(2.5, s * 0.02);
  double y = cy - s * 0.02 - hump(t) * s * 0.04;
  groundShadow(cr, cx, cy + s * 0.46, s * 0.5, 0);
  // the tunic of diamonds
  const double top = y + r * 0.85, bottom = cy + s * 0.42;
  auto tunic = [&] { roundedRect(cr, cx - r * 1.0, top, r * 2.0, bottom - top, r * 0.45); };
  tunic();
  paint(cr, pal::red, top, bottom, lw);
  cairo_save(cr);
  tunic();
  cairo_clip(cr);
  // harlequin diamonds: rows half a diamond apart, every other row shifted by half a width,
  // red and yellow in turn along a row
  const double d = r * 0.56, dh = r * 0.7;
  for (int row = 0; row * dh * 0.5 < bottom - top + dh; ++row)
    for (int col = -3; col <= 3; ++col) {
      const double x = cx + col * d + (row % 2 ? d * 0.5 : 0), yy = top + row * dh * 0.5;
      cairo_new_path(cr);
      cairo_move_to(cr, x, yy - dh * 0.5);
      cairo_line_to(cr, x + d * 0.5, yy);
      cairo_line_to(cr, x, yy + dh * 0.5);
      cairo_line_to(cr, x - d * 0.5, yy);
      cairo_close_path(cr);
      setColor(cr, (col + 8 + row / 2) % 2 ? pal::yellow : pal::red);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  tunic();
  outline(cr, lw);
  // the pointed collar, its points alternating, a little bell on each
  for (int i = 0; i < 5; ++i) {
    const double x = cx - r * 0.9 + i * r * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.24, top - r * 0.05);
    cairo_line_to(cr, x + r * 0.24, top - r * 0.05);
    cairo_line_to(cr, x, top + r * 0.42);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, i % 2 ? pal::blue : pal::yellow, top - r * 0.05, top + r * 0.42, lw * 0.8);
    circle(cr, x, top + r * 0.46, r * 0.08);
    paintFlat(cr, pal::yellow, lw * 0.5);
  }
  turned(cr, cx, y + r, std::sin(kTau * t) * 8, [&] {
    childHead(cr, cx, y, r, pal::skin1, pal::brown, Hair::Short, 1.0, reaction(t));
    jesterHat(cr, cx, y - r * 0.62, r, lw, t);
  });
}

// Tail and string are drawn first and start inside the kite's outline, so the kite itself hides
// their upper ends. Tail, string top and kite share (kx, ky) and drift sideways together, but only
// the kite is turned; the string's lower end stays fixed on the card.
void kiteThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double sway = std::sin(kTau * t) * 12;
  double kx = cx + std::sin(kTau * t) * s * 0.05, ky = cy - s * 0.18;
  // the tail waves below the kite
  cairo_new_path(cr);
  cairo_move_to(cr, kx, ky + s * 0.2);
  std::vector<std::pair<double, double>> bows;
  for (int i = 1; i <= 4; ++i) {
    double yy = ky + s * 0.2 + i * s * 0.08;
    // Each bow lags 1.2 radians behind the one above it, which makes the swing run down the tail
    // like a wave.
    double xx = kx + std::sin(kTau * t - i * 1.2) * s * 0.07;
    cairo_line_to(cr, xx, yy);
    // The points are kept because stroking the tail uses up its path, and the bows are tied over
    // it afterwards at the same places.
    bows.push_back({xx, yy});
  }
  strokeLine(cr, lw * 0.8, pal::ink);
  // One colour per bow. The loop below takes its length from bows, so a longer tail needs more
  // colours here or it reads past the end of the array.
  const Color bowC[4] = {pal::yellow, pal::blue, pal::red, pal::green};
  for (size_t i = 0; i < bows.size(); ++i) {
    auto [bx, by] = bows[i];
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx - s * 0.05, by - s * 0.03);
    cairo_line_to(cr, bx - s * 0.05, by + s * 0.03);
    cairo_close_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + s * 0.05, by - s * 0.03);
    cairo_line_to(cr, bx + s * 0.05, by + s * 0.03);
    cairo_close_path(cr);
    paintFlat(cr, bowC[i], lw * 0.7);
  }
  // the string goes down to the bottom left
  cairo_new_path(cr);
  cairo_move_to(cr, kx, ky + s * 0.02);
  cairo_curve_to(cr, kx - s * 0.15, ky + s * 0.3, cx - s * 0.35, cy + s * 0.25, cx - s * 0.45,
                 cy + s * 0.45);
  strokeLine(cr, lw * 0.6, pal::inkSoft);
  turned(cr, kx, ky, sway, [&] {
    double hw = s * 0.25, hh = s * 0.28;
    const Color q[4] = {pal::red, pal::yellow, pal::blue, pal::green};
    // The kite's corners as directions, clockwise from the top. Quarter i is the triangle of the
    // centre, corner i and corner i + 1; the remainder by 4 leads the last quarter from the left
    // corner back to the top one.
    const double px[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
      int j = (i + 1) % 4;
      cairo_new_path(cr);
      cairo_move_to(cr, kx, ky);
      cairo_line_to(cr, kx + px[i][0] * hw, ky + px[i][1] * hh * (px[i][1] > 0 ? 1.0 : 1.0));
      cairo_line_to(cr, kx + px[j][0] * hw, ky + px[j][1] * hh);
      cairo_close_path(cr);
      paintFlat(cr, q[i], 0);
    }
    // The outline and the cross come after all four quarters, because a quarter painted later
    // would cover half of the line it shares with its neighbour.
    cairo_new_path(cr);
    cairo_move_to(cr, kx, ky - hh);
    cairo_line_to(cr, kx + hw, ky);
    cairo_line_to(cr, kx, ky + hh);
    cairo_line_to(cr, kx - hw, ky);
    cairo_close_path(cr);
    outline(cr, lw);
    cairo_new_path(cr);
    cairo_move_to(cr, kx, ky - hh);
    cairo_line_to(cr, kx, ky + hh);
    cairo_move_to(cr, kx - hw, ky);
    cairo_line_to(cr, kx + hw, ky);
    strokeLine(cr, lw * 0.7, pal::inkSoft);
    eye(cr, kx - hw * 0.3, ky - hh * 0.22, s * 0.04, 0, 0);
    eye(cr, kx + hw * 0.3, ky - hh * 0.22, s * 0.04, 0, 0);
    smile(cr, kx, ky + hh * 0.22, s * 0.09, 0.6, lw * 0.7);
  });
}

void lionThing(cairo_t* cr, double cx, double cy, double s, double t) {
  // the lion walks on the spot: its legs step, its tail swings
  const double ground = cy + s * 0.4;
  groundShadow(cr, cx, ground, s * 0.85, 0);
  lion(cr, cx - s * 0.02, ground, s * 0.78, t);
}
void monkeyThing(cairo_t* cr, double cx, double cy, double s, double t) {
  // A whole monkey hangs by one arm from a short branch and swings: a round head, a body
  // with a tan tummy, dangling legs, the other arm waving and a curly tail.
  const double lw = std::max(2.5, s * 0.02);
  const double by = cy - s * 0.4, bx0 = cx - s * 0.4, bx1 = cx + s * 0.36;
  cairo_new_path(cr);
  cairo_move_to(cr, bx0, by + s * 0.01);
  cairo_curve_to(cr, cx - s * 0.15, by - s * 0.03, cx + s * 0.15, by + s * 0.02, bx1, by - s * 0.02);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.06 + lw * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  strokeLine(cr, s * 0.06, pal::brown);
  for (double lx : {-0.3, 0.26}) {
    ellipse(cr, cx + s * lx, by - s * 0.045, s * 0.06, s * 0.03);
    paintFlat(cr, pal::green, lw * 0.7);
  }
  const double hand = cx + s * 0.02;
  turned(cr, hand, by, std::sin(kTau * t) * 14, [&] {
    const Color fur = pal::brown, belly = pal::tan;
    const double headY = by + s * 0.3, bodyY = by + s * 0.56;
    auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2, double w) {
      cairo_new_path(cr);
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
      setColor(cr, pal::ink);
      cairo_set_line_width(cr, w + lw * 2);
      cairo_stroke_preserve(cr);
      strokeLine(cr, w, fur);
    };
    // the curly tail behind
    cairo_new_path(cr);
    cairo_move_to(cr, hand - s * 0.05, bodyY + s * 0.08);
    cairo_curve_to(cr, hand - s * 0.28, bodyY + s * 0.12, hand - s * 0.3, bodyY - s * 0.12,
                   hand - s * 0.2, bodyY - s * 0.1);
    cairo_curve_to(cr, hand - s * 0.13, bodyY - s * 0.08, hand - s * 0.15, bodyY - s * 0.02,
                   hand - s * 0.2, bodyY - s * 0.03);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.035 + lw * 2);
    cairo_stroke_preserve(cr);
    strokeLine(cr, s * 0.035, fur);
    // the arm it hangs by, the legs and the waving arm
    limb(hand, by, hand + s * 0.04, by + s * 0.12, hand + s * 0.03, headY - s * 0.02, s * 0.05);
    const double wave = std::sin(kTau * t * 2) * s * 0.05;
    limb(hand - s * 0.08, bodyY - s * 0.06, hand - s * 0.2, bodyY - s * 0.02 + wave, hand - s * 0.25,
         bodyY - s * 0.14 + wave, s * 0.05);
    for (int k : {-1, 1})
      limb(hand + k * s * 0.05, bodyY + s * 0.1, hand + k * s * 0.1, bodyY + s * 0.2,
           hand + k * s * 0.08, bodyY + s * 0.28, s * 0.055);
    for (int k : {-1, 1}) {
      ellipse(cr, hand + k * s * 0.085, bodyY + s * 0.3, s * 0.045, s * 0.03);
      paint(cr, belly, bodyY + s * 0.27, bodyY + s * 0.33, lw * 0.8);
    }
    ellipse(cr, hand + s * 0.0, bodyY, s * 0.12, s * 0.15);
    paint(cr, fur, bodyY - s * 0.15, bodyY + s * 0.15, lw);
    ellipse(cr, hand + s * 0.0, bodyY + s * 0.02, s * 0.075, s * 0.1);
    paintFlat(cr, belly, 0);
    animalHead(cr, Animal::Monkey, hand + s * 0.01, headY, s * 0.15, reaction(t));
  });
}

// A leaf growing down and to the left from a twig's tip at (x, y), about len long.
void leafOn(cairo_t* cr, double x, double y, double len, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x - len * 0.3, y - len * 0.35, x - len * 0.9, y - len * 0.2, x - len, y + len * 0.1);
  cairo_curve_to(cr, x - len * 0.7, y + len * 0.35, x - len * 0.2, y + len * 0.3, x, y);
  cairo_close_path(cr);
  paint(cr, pal::green, y - len * 0.3, y + len * 0.3, lw * 0.8);
}

void nestThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double ny = cy + s * 0.2;
  // three chicks pop up in turn with their beaks open
  for (int i = 0; i < 3; ++i) {
    double up = bump(t, i / 3.0, 0.45);
    double x = cx + (i - 1) * s * 0.2, y = ny - s * 0.12 - up * s * 0.12;
    circle(cr, x, y, s * 0.1);
    paint(cr, pal::yellow, y - s * 0.1, y + s * 0.1, lw);
    eye(cr, x - s * 0.035, y - s * 0.025, s * 0.025, 0, 0);
    eye(cr, x + s * 0.035, y - s * 0.025, s * 0.025, 0, 0);
    double open = up * s * 0.035;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.03, y + s * 0.02);
    cairo_line_to(cr, x, y + s * 0.0 - open * 0.3);
    cairo_line_to(cr, x + s * 0.03, y + s * 0.02);
    cairo_close_path(cr);
    paintFlat(cr, pal::orange, lw * 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.03, y + s * 0.025);
    cairo_line_to(cr, x, y + s * 0.05 + open);
    cairo_line_to(cr, x + s * 0.03, y + s * 0.025);
    cairo_close_path(cr);
    paintFlat(cr, pal::orange, lw * 0.6);
  }
  // the nest: a woven bowl
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, ny - s * 0.06);
  cairo_curve_to(cr, cx - s * 0.4, ny + s * 0.22, cx + s * 0.4, ny + s * 0.22, cx + s * 0.42,
                 ny - s * 0.06);
  cairo_curve_to(cr, cx + s * 0.2, ny - s * 0.0, cx - s * 0.2, ny - s * 0.0, cx - s * 0.42,
                 ny - s * 0.06);
  cairo_close_path(cr);
  paint(cr, pal::brown, ny - s * 0.06, ny + s * 0.2, lw);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, ny - s * 0.06);
  cairo_curve_to(cr, cx - s * 0.4, ny + s * 0.22, cx + s * 0.4, ny + s * 0.22, cx + s * 0.42,
                 ny - s * 0.06);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < 9; ++i) {
    double yy = ny - s * 0.02 + (i % 3) * s * 0.06;
    double xx = cx - s * 0.45 + i * s * 0.1;
    cairo_new_path(cr);
    cairo_move_to(cr, xx, yy);
    cairo_curve_to(cr, xx + s * 0.08, yy + s * 0.05, xx + s * 0.16, yy - s * 0.02, xx + s * 0.26,
                   yy + s * 0.03);
    strokeLine(cr, lw * 0.8, pal::tan);
  }
  cairo_restore(cr);
  // the branch it sits on, coming in from the right and ending under the nest, clear of
  // the letter; a leaf at its tip
  leafOn(cr, cx - s * 0.3, ny + s * 0.2, s * 0.14, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.3, ny + s * 0.2);
  cairo_line_to(cr, cx + s * 0.5, ny + s * 0.16);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.05 + lw * 2);
  cairo_stroke_preserve(cr);
  strokeLine(cr, s * 0.05, darker(pal::brown, 0.1));
}

// The body, wings and face hang on by and bob with the phase. The branch and the feet use cy
// instead, so the feet keep their hold while the owl moves above them.
void owlThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  const Color body = pal::purple;
  double flap = bump(t, 0.15, 0.35);
  double by = cy - hump(t) * s * 0.02;
  // branch
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.5, cy + s * 0.38);
  cairo_line_to(cr, cx + s * 0.5, cy + s * 0.36);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.06 + lw * 2);
  cairo_stroke_preserve(cr);
  strokeLine(cr, s * 0.06, pal::brown);
  // wings flap out and back
  for (int k : {-1, 1}) {
    // k mirrors both the pivot and the angle, which makes the wings move symmetrically. They rest
    // at 10 degrees and reach 50 at the peak of the flap, which lasts from phase 0.15 to 0.5. The
    // body painted next covers their inner edges.
    turned(cr, cx + k * s * 0.22, by - s * 0.02, k * (10 + flap * 40), [&] {
      ellipse(cr, cx + k * s * 0.26, by + s * 0.1, s * 0.1, s * 0.2);
      paint(cr, darker(body, 0.15), by - s * 0.1, by + s * 0.3, lw);
    });
  }
  ellipse(cr, cx, by + s * 0.06, s * 0.26, s * 0.32);
  paint(cr, body, by - s * 0.26, by + s * 0.38, lw);
  ellipse(cr, cx, by + s * 0.16, s * 0.16, s * 0.18);
  paintFlat(cr, pal::lilac, 0);
  for (int i = 0; i < 3; ++i) {  // belly feathers
    cairo_new_path(cr);
    // With y growing downward, the arc from 0 to pi is the lower half of the circle, a small U.
    // The middle one sits 0.07 * s lower than its neighbours.
    cairo_arc(cr, cx + (i - 1) * s * 0.07, by + s * 0.12 + (i % 2) * s * 0.07, s * 0.03, 0, kPi);
    strokeLine(cr, lw * 0.6, darker(pal::lilac, 0.3));
  }
  // ear tufts
  for (int k : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + k * s * 0.1, by - s * 0.2);
    cairo_line_to(cr, cx + k * s * 0.26, by - s * 0.36);
    cairo_line_to(cr, cx + k * s * 0.24, by - s * 0.14);
    cairo_close_path(cr);
    paint(cr, body, by - s * 0.36, by - s * 0.14, lw);
  }
  // The owl has 14 frames, and two of them fall into this window: 9/14 = 0.643 and 10/14 = 0.714.
  // A narrower window or fewer frames can make the blink miss every frame.
  double blink = (t > 0.6 && t < 0.72) ? 0.1 : 1.0;
  for (int k : {-1, 1}) {
    circle(cr, cx + k * s * 0.11, by - s * 0.08, s * 0.1);
    paintFlat(cr, pal::lemon, lw * 0.8);
    eye(cr, cx + k * s * 0.11, by - s * 0.08, s * 0.07, 0, 0, blink);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.035, by - s * 0.0);
  cairo_line_to(cr, cx + s * 0.035, by - s * 0.0);
  cairo_line_to(cr, cx, by + s * 0.06);
  cairo_close_path(cr);
  paintFlat(cr, pal::orange, lw * 0.7);
  for (int k : {-1, 1}) {  // feet on the branch
    ellipse(cr, cx + k * s * 0.08, cy + s * 0.35, s * 0.05, s * 0.025);
    paintFlat(cr, pal::orange, lw * 0.7);
  }
}

void pigThing(cairo_t* cr, double cx, double cy, double s, double t) {
  headThing(cr, Animal::Pig, cx, cy, s, t, 9, hump(t) * 0.25);
}

// base is the lower edge and h the height of the side points; the middle point is 1.1 * h high.
// The little balls below repeat those heights, so the outline and the balls have to be changed
// together.
void crown(cairo_t* cr, double cx, double base, double w, double lw, double t) {
  double h = w * 0.55;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, base);
  cairo_line_to(cr, cx - w / 2, base - h);
  cairo_line_to(cr, cx - w / 4, base - h * 0.55);
  cairo_line_to(cr, cx, base - h * 1.1);
  cairo_line_to(cr, cx + w / 4, base - h * 0.55);
  cairo_line_to(cr, cx + w / 2, base - h);
  cairo_line_to(cr, cx + w / 2, base);
  cairo_close_path(cr);
  paint(cr, pal::yellow, base - h, base, lw);
  const Color gems[3] = {pal::red, pal::blue, pal::green};
  for (int i = 0; i < 3; ++i) {
    circle(cr, cx + (i - 1) * w * 0.3, base - h * 0.25, w * 0.07);
    paintFlat(cr, gems[i], lw * 0.6);
  }
  for (double px : {-0.5, 0.0, 0.5}) {
    circle(cr, cx + px * w, base - h * (px == 0 ? 1.1 : 1.0), w * 0.06);
    paintFlat(cr, pal::white, lw * 0.6);
  }
  // a twinkle runs over the crown
  double sx = cx - w * 0.5 + w * std::fmod(t * 1.0, 1.0);
  star(cr, sx, base - h * 0.6, w * 0.12, w * 0.04, 4, 0, 0.1);
  setColor(cr, withAlpha(pal::white, 0.95));
  cairo_fill(cr);
}

void queenThing(cairo_t* cr, double cx, double cy, double s, double t) {
  double r = s * 0.29, lw = std::max(2.5, s * 0.02);
  double y = cy + s * 0.12;
  groundShadow(cr, cx, cy + s * 0.46, s * 0.5, 0);
  // a royal cape
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.6, y + r * 0.8);
  cairo_curve_to(cr, cx - r * 1.4, y + r * 1.4, cx - r * 1.3, y + r * 1.5, cx - r * 1.3,
                 y + r * 1.5);
  cairo_line_to(cr, cx + r * 1.3, y + r * 1.5);
  cairo_curve_to(cr, cx + r * 1.3, y + r * 1.5, cx + r * 1.4, y + r * 1.4, cx + r * 0.6,
                 y + r * 0.8);
  cairo_close_path(cr);
  paint(cr, pal::rose, y + r * 0.8, y + r * 1.5, lw);
  turned(cr, cx, y + r, std::sin(kTau * t) * 6, [&] {
    childHead(cr, cx, y, r, pal::skin2, pal::brown, Hair::Pigtails, (t > 0.45 && t < 0.55) ? 0.1 : 1.0, reaction(t));
    crown(cr, cx, y - r * 0.7, r * 1.3, lw, t);
  });
}

void rabbitThing(cairo_t* cr, double cx, double cy, double s, double t) {
  // The smaller size also shrinks the hop and the shadow, and the lower centre makes up for it at
  // the ground: the shadow ends at 0.08 + 0.86 * 0.46 = 0.476 of s below cy, close to the 0.46 of
  // the other heads.
  headThing(cr, Animal::Rabbit, cx, cy + s * 0.08, s * 0.86, t, 0,
            std::pow(std::sin(kPi * t), 2) * 1.2);
}

// A rounded pool of water whose wavy top moves with the phase.
void waves(cairo_t* cr, double x0, double x1, double y, double s, double t, double bottom) {
  // The band of waves is made 0.1 * s wider than the pool on both sides, and the clip trims it to
  // the rounded box, so its ends are never seen. The wave's phase runs through one full turn per
  // loop, which closes the movement. Callers draw their boat or whale first, and the water then
  // covers its lower part.
  cairo_save(cr);
  roundedRect(cr, x0, y - s * 0.1, x1 - x0, bottom - y + s * 0.1, s * 0.08);
  cairo_clip(cr);
  waveBand(cr, x0 - s * 0.1, x1 + s * 0.1, y, s * 0.025, s * 0.25, kTau * t, bottom);
  shadeFill(cr, pal::water, y, bottom);
  cairo_new_path(cr);
  waveCrests(cr, x0 + s * 0.05, x1 - s * 0.05, y, s * 0.04, t);
  cairo_restore(cr);
}

void shipThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double rock = std::sin(kTau * t) * 5;
  double wy = cy + s * 0.26;
  // The ship rocks about a point on the waterline, so the hull dips at one end as it rises at the
  // other. The water is drawn afterwards and outside the turn, which keeps it level.
  turned(cr, cx, wy, rock, [&] {
    // funnel and its smoke puffs, rising and fading
    for (int i = 0; i < 3; ++i) {
      // Each puff goes from 0 to 1 once per loop, a third apart. When the phase wraps, every puff
      // has reached the place where the next one began, so the smoke has no seam. On its way a
      // puff grows from 0.04 to 0.09 of s and fades from 0.9 to 0.3.
      double u = std::fmod(t + i / 3.0, 1.0);
      double px = cx + s * 0.08 + u * s * 0.12, py = wy - s * 0.4 - u * s * 0.32;
      circle(cr, px, py, s * (0.04 + u * 0.05));
      setColor(cr, withAlpha(pal::white, 0.9 - u * 0.6));
      cairo_fill_preserve(cr);
      setColor(cr, withAlpha(pal::grey, 0.9 - u * 0.6));
      cairo_set_line_width(cr, lw * 0.6);
      cairo_stroke(cr);
    }
    // Painted after the puffs, the funnel hides the place where they start.
    roundedRect(cr, cx + s * 0.03, wy - s * 0.42, s * 0.1, s * 0.2, s * 0.02);
    paint(cr, pal::red, wy - s * 0.42, wy - s * 0.22, lw);
    roundedRect(cr, cx + s * 0.03, wy - s * 0.42, s * 0.1, s * 0.04, s * 0.01);
    paintFlat(cr, pal::ink, 0);
    // cabin with round windows
    roundedRect(cr, cx - s * 0.2, wy - s * 0.26, s * 0.36, s * 0.16, s * 0.03);
    paint(cr, pal::white, wy - s * 0.26, wy - s * 0.1, lw);
    for (int i = 0; i < 3; ++i) {
      circle(cr, cx - s * 0.13 + i * s * 0.11, wy - s * 0.18, s * 0.03);
      paintFlat(cr, pal::sky, lw * 0.6);
    }
    // hull
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.42, wy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.46, wy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.34, wy + s * 0.06);
    cairo_line_to(cr, cx - s * 0.32, wy + s * 0.06);
    cairo_close_path(cr);
    paint(cr, pal::navy, wy - s * 0.12, wy + s * 0.06, lw);
    roundedRect(cr, cx - s * 0.4, wy - s * 0.12, s * 0.84, s * 0.04, s * 0.01);
    paintFlat(cr, pal::white, 0);
    circle(cr, cx + s * 0.32, wy - s * 0.03, s * 0.025);  // anchor spot
    paintFlat(cr, pal::yellow, lw * 0.5);
  });
  waves(cr, cx - s * 0.5, cx + s * 0.5, wy, s, t, cy + s * 0.45);
}

void truckThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  // the road runs by under the truck
  double ry = cy + s * 0.28;
  roundedRect(cr, cx - s * 0.5, ry, s, s * 0.1, s * 0.03);
  paintFlat(cr, pal::greyDark, lw);
  for (int i = -1; i < 4; ++i) {
    // The marks are 0.3 * s apart and move left by exactly that much in one loop, so each ends
    // where its left neighbour started and the road runs on without a jump.
    double x = cx - s * 0.5 + (i - t) * s * 0.3 + s * 0.05;
    // A mark is left out unless all of it lies within 0.48 * s of the middle: the limit on the
    // right is 0.36 because x is its left end and it is 0.12 * s long. Mark 0 shows until phase
    // 0.1, and mark 3 appears from 0.3.
    if (x < cx - s * 0.48 || x > cx + s * 0.36) continue;
    roundedRect(cr, x, ry + s * 0.04, s * 0.12, s * 0.02, s * 0.01);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  // The absolute value turns two sine waves into four small bumps per loop, and the truck never
  // sinks below its resting height.
  double bounce = std::abs(std::sin(kTau * t * 2)) * s * 0.015;
  truck(cr, cx, ry - s * 0.2 - bounce, s * 0.82, pal::red, pal::yellow, lw);
  // speed lines behind it
  for (int i = 0; i < 3; ++i) {
    double y = cy - s * 0.05 + i * s * 0.1;
    double len = s * (0.08 + 0.04 * std::sin(kTau * t + i));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.45, y);
    cairo_line_to(cr, cx - s * 0.45 - len, y);
    strokeLine(cr, lw, withAlpha(pal::inkSoft, 0.6));
  }
}

void umbrellaThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  // rain falls past the umbrella and starts again at the top
  for (int i = 0; i < 7; ++i) {
    double x = cx - s * 0.45 + i * s * 0.15;
    // The steps of 0.37 spread the drops unevenly over the height, so they do not fall in a row.
    // Each drop falls the whole way once per loop.
    double u = std::fmod(t + i * 0.37, 1.0);
    double y = cy - s * 0.5 + u * s * 0.95;
    // Only the outermost drops, at 0.45 * s from the middle, fall all the way down. The five
    // between them disappear at cy - 0.3 * s, the height of the canopy's top.
    if (std::abs(x - cx) < s * 0.36 && y > cy - s * 0.3) continue;  // the umbrella keeps it off
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s * 0.03);
    cairo_curve_to(cr, x + s * 0.025, y + s * 0.01, x + s * 0.02, y + s * 0.035, x, y + s * 0.035);
    cairo_curve_to(cr, x - s * 0.02, y + s * 0.035, x - s * 0.025, y + s * 0.01, x, y - s * 0.03);
    paintFlat(cr, pal::skyDeep, lw * 0.5);
  }
  turned(cr, cx, cy + s * 0.4, std::sin(kTau * t) * 10, [&] {
    double top = cy - s * 0.3, rim = cy - s * 0.05, w = s * 0.4;
    // handle
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, cy + s * 0.32);
    cairo_arc_negative(cr, cx - s * 0.06, cy + s * 0.32, s * 0.06, 0, kPi);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.035 + lw * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    strokeLine(cr, s * 0.035, pal::brown);
    // canopy of six panels in two colours, scalloped rim
    const int n = 6;
    for (int i = 0; i < n; ++i) {
      double x0 = cx - w + i * 2 * w / n, x1 = x0 + 2 * w / n;
      cairo_new_path(cr);
      cairo_move_to(cr, cx, top);
      // The left side of a panel follows the same curve as the right side of the panel before it,
      // only drawn the other way, so no gaps show between them. The factor 0.05 bulges the sides
      // outward more the further they are from the pole. If one side is changed, the other has to
      // follow.
      cairo_curve_to(cr, x0 + (x0 - cx) * 0.05, top + s * 0.02, x0, rim - s * 0.08, x0, rim);
      cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, rim - s * 0.05, x1 - (x1 - x0) * 0.25,
                     rim - s * 0.05, x1, rim);
      cairo_curve_to(cr, x1, rim - s * 0.08, x1 + (x1 - cx) * 0.05, top + s * 0.02, cx, top);
      cairo_close_path(cr);
      paint(cr, i % 2 ? pal::yellow : pal::red, top, rim, lw);
    }
    circle(cr, cx, top - s * 0.02, s * 0.025);
    paintFlat(cr, pal::yellow, lw * 0.6);
    shine(cr, cx - w * 0.45, top + s * 0.1, w * 0.2, s * 0.04, 0.5);
  });
}

void vanThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double ry = cy + s * 0.3;
  roundedRect(cr, cx - s * 0.5, ry, s, s * 0.08, s * 0.03);
  paintFlat(cr, pal::greyDark, lw);
  // Lifts the body by up to 0.02 * s, four times per loop. It is taken off y here and added back
  // for the wheels.
  double b = std::abs(std::sin(kTau * t * 2)) * s * 0.02;
  double x = cx - s * 0.42, y = cy - s * 0.13 - b, w = s * 0.84, h = s * 0.42;
  // a tall boxy body with a short sloped nose
  cairo_new_path(cr);
  // The body is laid out in shares of a box w wide and h high and ends at 0.85 * h, which leaves
  // room for the wheels.
  cairo_move_to(cr, x + w * 0.05, y + h * 0.85);
  cairo_line_to(cr, x, y + h * 0.1);
  cairo_curve_to(cr, x, y, x + w * 0.02, y, x + w * 0.08, y);
  cairo_line_to(cr, x + w * 0.72, y);
  cairo_curve_to(cr, x + w * 0.78, y, x + w * 0.8, y + h * 0.04, x + w * 0.82, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.9, y + h * 0.42);
  cairo_curve_to(cr, x + w * 0.98, y + h * 0.45, x + w, y + h * 0.5, x + w, y + h * 0.6);
  cairo_line_to(cr, x + w * 0.98, y + h * 0.85);
  cairo_close_path(cr);
  paint(cr, pal::teal, y, y + h * 0.85, lw);
  // side windows and the windscreen
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, x + w * (0.06 + i * 0.2), y + h * 0.1, w * 0.16, h * 0.3, h * 0.05);
    paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.8);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.68, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.77, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.85, y + h * 0.42);
  cairo_line_to(cr, x + w * 0.68, y + h * 0.42);
  cairo_close_path(cr);
  paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.8);
  // a stripe, the door line, a lamp
  roundedRect(cr, x + w * 0.02, y + h * 0.55, w * 0.96, h * 0.08, h * 0.03);
  paintFlat(cr, pal::yellow, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.64, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.64, y + h * 0.82);
  strokeLine(cr, lw * 0.6, darker(pal::teal, 0.35));
  circle(cr, x + w * 0.96, y + h * 0.62, h * 0.05);
  paintFlat(cr, pal::lemon, lw * 0.5);
  shine(cr, x + w * 0.2, y + h * 0.5, w * 0.12, h * 0.03, 0.5);
  for (double wx : {0.22, 0.8}) {
    // Adding b cancels the bounce in y, so the wheels stay on the road while the body moves. Their
    // lower edge is at about cy + 0.303 * s, just on the road's top at 0.3 * s.
    double wcx = x + w * wx, wcy = y + h * 0.86 + b;
    circle(cr, wcx, wcy, h * 0.17);
    paint(cr, pal::greyDark, wcy - h * 0.17, wcy + h * 0.17, lw);
    circle(cr, wcx, wcy, h * 0.07);
    paintFlat(cr, pal::grey, lw * 0.6);
    // a spoke shows the wheel turning
    double a = -kTau * t * 2;
    cairo_new_path(cr);
    cairo_move_to(cr, wcx, wcy);
    cairo_line_to(cr, wcx + h * 0.13 * std::cos(a), wcy + h * 0.13 * std::sin(a));
    strokeLine(cr, lw * 0.8, pal::grey);
  }
}

// Spout and tail are painted before the body, which hides their lower ends, and the water comes
// last and covers the belly. bob moves the body, face and spout together, while the water keeps
// its height.
void whaleThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double wy = cy + s * 0.25;
  double bob = std::sin(kTau * t) * s * 0.02;
  // the spout rises and falls as drops
  double spout = 0.3 + 0.7 * hump(t);
  double sx = cx - s * 0.12, sy = wy - s * 0.3 + bob;
  for (int k = -2; k <= 2; ++k) {
    // Five jets fan out around -90 degrees, which is straight up because y grows downward: from
    // -134 to -46 in steps of 22. Each step away from the middle shortens a jet by 15 percent,
    // leaving the outer two at 70 percent.
    double a = rad(-90 + k * 22);
    double len = s * 0.22 * spout * (1 - 0.15 * std::abs(k));
    double dx = sx + len * std::cos(a), dy = sy + len * std::sin(a);
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx, sy - len * 0.5, dx, dy + len * 0.3, dx, dy);
    strokeLine(cr, s * 0.03 * spout + 2, withAlpha(pal::skyDeep, 0.9));
    circle(cr, dx, dy, s * 0.03 * spout + 2);
    paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.5);
  }
  // body with a tail flicking up behind
  double tailUp = std::sin(kTau * t) * s * 0.04;
  cairo_new_path(cr);
  // tailUp moves only the points of the fluke, not the root, so the tail bends up and down instead
  // of shifting as a whole.
  cairo_move_to(cr, cx + s * 0.3, wy - s * 0.05 + bob);
  cairo_curve_to(cr, cx + s * 0.38, wy - s * 0.1, cx + s * 0.4, wy - s * 0.2 + tailUp,
                 cx + s * 0.36, wy - s * 0.28 + tailUp);
  cairo_curve_to(cr, cx + s * 0.44, wy - s * 0.22 + tailUp, cx + s * 0.5, wy - s * 0.28 + tailUp,
                 cx + s * 0.52, wy - s * 0.22 + tailUp);
  cairo_curve_to(cr, cx + s * 0.46, wy - s * 0.12, cx + s * 0.42, wy, cx + s * 0.3, wy + s * 0.04);
  cairo_close_path(cr);
  paint(cr, pal::blue, wy - s * 0.3, wy + s * 0.04, lw);
  ellipse(cr, cx - s * 0.05, wy - s * 0.06 + bob, s * 0.38, s * 0.22);
  paint(cr, pal::blue, wy - s * 0.28, wy + s * 0.16, lw);
  // The light belly is a second ellipse, clipped to the body. It also covers the inner half of the
  // body's outline, so the outline is drawn again once the clip is gone.
  cairo_save(cr);
  ellipse(cr, cx - s * 0.05, wy - s * 0.06 + bob, s * 0.38, s * 0.22);
  cairo_clip(cr);
  ellipse(cr, cx - s * 0.1, wy + s * 0.14 + bob, s * 0.38, s * 0.14);
  setColor(cr, lighter(pal::sky, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, cx - s * 0.05, wy - s * 0.06 + bob, s * 0.38, s * 0.22);
  outline(cr, lw);
  shine(cr, cx - s * 0.2, wy - s * 0.2 + bob, s * 0.1, s * 0.04, 0.5);
  // The whale plays nine frames, and only 7/9 = 0.778 falls inside this window: the blink is one
  // frame long.
  eye(cr, cx - s * 0.26, wy - s * 0.1 + bob, s * 0.045, -0.3, 0, (t > 0.7 && t < 0.8) ? 0.1 : 1);
  smile(cr, cx - s * 0.3, wy - s * 0.0 + bob, s * 0.12, 0, lw);
  cheeks(cr, cx - s * 0.2, cx - s * 0.2, wy - s * 0.02 + bob, s * 0.03);
  waves(cr, cx - s * 0.52, cx + s * 0.52, wy + s * 0.08, s, t, cy + s * 0.45);
}

void xylophoneThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  const Color bars[6] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::purple};
  const int n = 6;
  double x0 = cx - s * 0.42, step = s * 0.84 / n;
  // the frame
  for (double fy : {-0.14, 0.14}) {
    cairo_new_path(cr);
    // The factors make the two rails run together towards the right, as the bars get shorter: they
    // are 0.364 * s apart at the left end and 0.14 * s at the right.
    cairo_move_to(cr, x0 - s * 0.02, cy + s * fy * (fy < 0 ? 1.0 : 1.6) + s * 0.08);
    cairo_line_to(cr, x0 + s * 0.86, cy + s * fy * 0.5 + s * 0.08);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.04 + lw * 2);
    cairo_stroke_preserve(cr);
    strokeLine(cr, s * 0.04, pal::brown);
  }
  // the struck bar hops down a little and sends out a note
  double pos = t * n;
  int hit = int(pos) % n;
  // 0 at both ends of a beat and 1 in its middle, so the mallet changes bars while it is raised.
  double strike = std::sin(kPi * (pos - std::floor(pos)));
  for (int i = 0; i < n; ++i) {
    double len = s * (0.5 - i * 0.045);
    // The bars share one centre line and get 0.045 * s shorter each. The struck one moves down by
    // up to 4 units, a fixed distance that does not grow with s.
    double bx = x0 + i * step + step * 0.1, by = cy + s * 0.08 - len / 2 + (i == hit ? strike * 4 : 0);
    roundedRect(cr, bx, by, step * 0.8, len, step * 0.2);
    paint(cr, bars[i], by, by + len, lw);
    for (double py : {0.18, 0.82}) {
      circle(cr, bx + step * 0.4, by + len * py, step * 0.08);
      paintFlat(cr, pal::white, 0);
    }
  }
  // the mallet swings above the struck bar
  // (its handle leans towards the middle, so it stays on the card over the end bars)
  double hx = x0 + hit * step + step * 0.5;
  // Repeats the length formula of the bars to find the top of the struck one, and must change with
  // it. The mallet's centre hangs 0.14 * s above that top between strokes and comes down to 0.04 *
  // s at the stroke.
  double hy = cy + s * 0.08 - (s * (0.5 - hit * 0.045)) / 2 - s * 0.04 - (1 - strike) * s * 0.1;
  const double lean = hit >= n / 2 ? -1 : 1;
  cairo_new_path(cr);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, hx + lean * s * 0.22, hy - s * 0.22);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.025 + lw * 2);
  cairo_stroke_preserve(cr);
  strokeLine(cr, s * 0.025, pal::tan);
  circle(cr, hx, hy, s * 0.05);
  paint(cr, pal::rose, hy - s * 0.05, hy + s * 0.05, lw);
  // The note sits on the other side of the mallet from its handle, takes the struck bar's colour
  // and jumps up with the stroke.
  musicNote(cr, hx - lean * s * 0.06, hy - s * 0.16 - strike * s * 0.08, s * 0.14,
            bars[hit], lw * 0.6);
}

// A sailing yacht: a tall mast with a pennant, a big white mainsail from the masthead down
// to the boom and a white jib before the mast, on a sleek hull with a keel stripe.
void yachtThing(cairo_t* cr, double cx, double cy, double s, double t) {
  const double lw = std::max(2.5, s * 0.02);
  double wy = cy + s * 0.3;
  turned(cr, cx, wy, std::sin(kTau * t) * 5, [&] {
    const double mx = cx - s * 0.04, top = wy - s * 0.86, boom = wy - s * 0.17;
    cairo_new_path(cr);
    cairo_move_to(cr, mx, wy - s * 0.1);
    cairo_line_to(cr, mx, top);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, s * 0.025 + lw * 2);
    cairo_stroke_preserve(cr);
    strokeLine(cr, s * 0.025, pal::brown);
    double fl = std::sin(kTau * t * 2) * s * 0.02;
    cairo_new_path(cr);
    cairo_move_to(cr, mx, top);
    cairo_curve_to(cr, mx + s * 0.05, top + fl, mx + s * 0.08, top + s * 0.02 - fl, mx + s * 0.13, top + s * 0.03);
    cairo_line_to(cr, mx, top + s * 0.08);
    cairo_close_path(cr);
    paintFlat(cr, pal::red, lw * 0.7);
    const double billow = hump(t) * s * 0.03;
    // the mainsail, aft of the mast
    cairo_new_path(cr);
    cairo_move_to(cr, mx + s * 0.025, top + s * 0.1);
    cairo_curve_to(cr, mx + s * 0.2 + billow, top + s * 0.3, mx + s * 0.36 + billow, boom - s * 0.2,
                   mx + s * 0.42, boom);
    cairo_line_to(cr, mx + s * 0.025, boom);
    cairo_close_path(cr);
    paint(cr, pal::white, top, boom, lw);
    for (double k : {0.35, 0.65}) {
      cairo_new_path(cr);
      cairo_move_to(cr, mx + s * 0.03, top + s * 0.1 + k * (boom - top - s * 0.1));
      cairo_line_to(cr, mx + s * (0.05 + 0.35 * k) + billow * k, top + s * 0.1 + k * (boom - top - s * 0.1));
      strokeLine(cr, lw * 0.5, withAlpha(pal::inkSoft, 0.45));
    }
    // the boom under it
    roundedRect(cr, mx - s * 0.01, boom - s * 0.012, s * 0.45, s * 0.024, s * 0.012);
    paintFlat(cr, pal::brown, lw * 0.6);
    // the jib, before the mast
    cairo_new_path(cr);
    cairo_move_to(cr, mx - s * 0.025, top + s * 0.16);
    cairo_curve_to(cr, mx - s * 0.12 - billow, top + s * 0.36, mx - s * 0.24 - billow, boom - s * 0.14,
                   mx - s * 0.32, boom + s * 0.01);
    cairo_line_to(cr, mx - s * 0.025, boom + s * 0.01);
    cairo_close_path(cr);
    paint(cr, pal::cream, top + s * 0.16, boom, lw);
    // the hull: a long sleek shape with a pointed bow at the left
    cairo_new_path(cr);
    cairo_move_to(cr, mx - s * 0.44, wy - s * 0.13);
    cairo_line_to(cr, mx + s * 0.44, wy - s * 0.12);
    cairo_curve_to(cr, mx + s * 0.42, wy - s * 0.02, mx + s * 0.36, wy + s * 0.05, mx + s * 0.26, wy + s * 0.05);
    cairo_line_to(cr, mx - s * 0.2, wy + s * 0.05);
    cairo_curve_to(cr, mx - s * 0.3, wy + s * 0.05, mx - s * 0.38, wy - s * 0.04, mx - s * 0.44, wy - s * 0.13);
    cairo_close_path(cr);
    paint(cr, pal::navy, wy - s * 0.13, wy + s * 0.05, lw);
    roundedRect(cr, mx - s * 0.38, wy - s * 0.095, s * 0.78, s * 0.03, s * 0.012);
    paintFlat(cr, pal::white, 0);
  });
  waves(cr, cx - s * 0.5, cx + s * 0.5, wy, s, t, cy + s * 0.45);
}

void zooThing(cairo_t* cr, double cx, double cy, double s0, double t) {
  // drawn at 0.84 of the thing's room, so its posts keep clear of the card's edge
  const double s = s0 * 0.84;
  cy -= s0 * 0.04;
  const double lw = std::max(2.5, s0 * 0.02);
  double top = cy - s * 0.3, ground = cy + s * 0.42;
  // animals peek over the fence in turn
  double up1 = bump(t, 0.0, 0.5), up2 = bump(t, 0.5, 0.5);
  // each laughs at the top of its peek
  const auto peek = [](double up) { return up > 0.7 ? Expression::Laughing : Expression::Happy; };
  animalHead(cr, Animal::Lion, cx - s * 0.2, cy + s * 0.12 - up1 * s * 0.14, s * 0.12, peek(up1));
  animalHead(cr, Animal::Monkey, cx + s * 0.2, cy + s * 0.14 - up2 * s * 0.14, s * 0.11, peek(up2));
  // the fence
  for (int i = 0; i < 7; ++i) {
    double x = cx - s * 0.36 + i * s * 0.12;
    roundedRect(cr, x - s * 0.025, cy + s * 0.18, s * 0.05, ground - cy - s * 0.18, s * 0.02);
    paint(cr, pal::tan, cy + s * 0.18, ground, lw * 0.8);
  }
  roundedRect(cr, cx - s * 0.4, cy + s * 0.24, s * 0.8, s * 0.04, s * 0.02);
  paintFlat(cr, pal::brown, lw * 0.8);
  // posts and the arched sign on top
  for (int k : {-1, 1}) {
    roundedRect(cr, cx + k * s * 0.42 - s * 0.05, top + s * 0.05, s * 0.1, ground - top - s * 0.05,
                s * 0.03);
    paint(cr, pal::green, top, ground, lw);
    circle(cr, cx + k * s * 0.42, top + s * 0.04, s * 0.06);
    paint(cr, pal::yellow, top - s * 0.02, top + s * 0.1, lw);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.38, top + s * 0.12);
  cairo_curve_to(cr, cx - s * 0.3, top - s * 0.12, cx + s * 0.3, top - s * 0.12, cx + s * 0.38,
                 top + s * 0.12);
  cairo_line_to(cr, cx + s * 0.38, top + s * 0.24);
  cairo_curve_to(cr, cx + s * 0.3, top + s * 0.04, cx - s * 0.3, top + s * 0.04, cx - s * 0.38,
                 top + s * 0.24);
  cairo_close_path(cr);
  paint(cr, pal::orange, top - s * 0.1, top + s * 0.24, lw);
  double pulse = 1.0 + 0.06 * hump(t * 2 - std::floor(t * 2));
  lettering(cr, "ZOO", cx, top + s * 0.07, s * 0.13 * pulse, pal::white, s * 0.012);
}

struct Letter {
  char ch;
  const char* word;
  bool skipsNine;  // frames drawn: 1 … the series' count (assets::letters), except 9 when set
  Color colour;
  ThingFn thing;
};

const std::vector<Letter>& letters() {
  static const std::vector<Letter> table = {
      {'A', "ant", false, pal::red, antThing},
      {'B', "baker", false, pal::orange, bakerThing},
      {'C', "cow", false, pal::green, cowThing},
      {'D', "dog", false, pal::blue, dogThing},
      {'E', "elephant", false, pal::purple, elephantThing},
      {'F', "frog", false, pal::rose, frogThing},
      {'G', "goat", false, pal::teal, goatThing},
      {'H', "helicopter", false, pal::red, helicopterThing},
      {'I', "icecream", false, pal::orange, iceCreamThing},
      {'J', "joker", false, pal::green, jokerThing},
      {'K', "kite", false, pal::blue, kiteThing},
      {'L', "lion", false, pal::purple, lionThing},
      {'M', "monkey", false, pal::rose, monkeyThing},
      {'N', "nest", false, pal::teal, nestThing},
      {'O', "owl", false, pal::red, owlThing},
      {'P', "pig", false, pal::orange, pigThing},
      {'Q', "queen", false, pal::green, queenThing},
      {'R', "rabbit", false, pal::blue, rabbitThing},
      {'S', "ship", false, pal::purple, shipThing},
      {'T', "truck", false, pal::rose, truckThing},
      {'U', "umbrella", false, pal::teal, umbrellaThing},
      {'V', "van", true, pal::red, vanThing},
      {'W', "whale", true, pal::orange, whaleThing},
      {'X', "xylophone", true, pal::green, xylophoneThing},
      {'Y', "yacht", true, pal::blue, yachtThing},
      {'Z', "zoo", true, pal::purple, zooThing},
  };
  return table;
}

// ---------------------------------------------------------------- the pictures

// The card the letter and its thing stand on, hanging from the top edge.
void card(cairo_t* cr, Color c) {
  const double lw = 6;
  // The card starts 40 units above the picture, which cuts off nearly all of the upper rounding
  // and makes it look hung from the edge. Its lower edge is at -40 + 442 = 402, the shadow's 6
  // units lower, and the white line runs 16 units inside.
  roundedRect(cr, 10, -40, kPicW - 20, kPicH + 40 - 12, 46);
  setColor(cr, withAlpha(pal::ink, 0.22));
  cairo_fill(cr);
  roundedRect(cr, 10, -40, kPicW - 20, kPicH + 40 - 18, 46);
  shadeFill(cr, lighter(c, 0.82), 0, kPicH);
  outline(cr, lw);
  roundedRect(cr, 26, -40, kPicW - 52, kPicH + 40 - 34, 34);
  setColor(cr, withAlpha(pal::white, 0.6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The inside of the card's border: everything on the card stays within it.
void cardInside(cairo_t* cr) { roundedRect(cr, 13, -37, kPicW - 26, kPicH + 40 - 24, 43); }

// The letter hops once per loop, stretching as it rises and squashing as it lands; the
// thing of its word moves its own way beside it.
void letterAndThing(cairo_t* cr, const Letter& l, double t) {
  const double h = 250, baseY = 352, lx = 150;
  // Squaring the sine gives a hop that starts and ends softly: 0 at the seam, 1 at phase 0.5,
  // where the letter is 55 units up.
  double lift = std::sin(kPi * t);
  lift *= lift;
  // Positive in the first half of the loop and negative in the second. The width changes the
  // opposite way by 0.8 of the amount, so the letter seems to keep its bulk: at phase 0.25 it is
  // 1.07 high and 0.944 wide.
  double stretch = 0.07 * std::sin(kTau * t);
  double sy = 1 + stretch, sx = 1 - stretch * 0.8;
  // a wide letter (M, W, Q, O) is drawn a little smaller, so it keeps clear of the card's
  // edge and of its thing
  const std::string text(1, l.ch);
  // Letters up to 196 units wide keep their size; one measuring 245 would be scaled by 0.8. The
  // shadow uses the same factor and matches the letter's width.
  const double fit = std::min(1.0, 196.0 / textWidth(text, h));
  groundShadow(cr, lx, baseY + 10, 200 * fit, lift * 60);
  cairo_save(cr);
  // The origin moves to the letter's foot, and the letter is drawn upward from there. Turning and
  // stretching therefore happen about the foot: the squash presses the letter down onto the ground
  // instead of shrinking it around its middle.
  cairo_translate(cr, lx, baseY - lift * 55);
  cairo_rotate(cr, rad(5 * std::sin(kTau * t)));
  cairo_scale(cr, sx * fit, sy * fit);
  lettering(cr, text, 0, -h / 2, h, l.colour, h * 0.06);
  cairo_restore(cr);
  // The thing's box is 262 units wide around (402, 218): x from 271 to 533 and y from 87 to 349,
  // inside the card's border, whose inner edge is at x = 547 on the right.
  l.thing(cr, 402, 218, 262, t);
}

void letterFrame(cairo_t* cr, const Letter& l, double t) {
  // The card comes first because its fill would cover everything else. cardInside() is the card's
  // shape drawn in by 3 units, half the width of its 6-unit outline, which is where the visible
  // border ends.
  card(cr, l.colour);
  framedContent(cr, "card", [cr] { cardInside(cr); }, [&] { letterAndThing(cr, l, t); });
}

void letterButton(cairo_t* cr, int w, int h, const Letter& l, bool dimmed) {
  const Color c = dimmed ? mix(l.colour, pal::grey, 0.75) : l.colour;
  if (dimmed) {
    // pressed into the board: no shadow, paler, the letter greyed
    roundedRect(cr, 6, 10, w - 12, h - 14, 22);
    shadeFill(cr, lighter(c, 0.35), 10, h - 4);
    outline(cr, 4);
    lettering(cr, std::string(1, l.ch), w / 2.0, h / 2.0 + 3, h * 0.5, lighter(pal::grey, 0.5),
              h * 0.04, pal::greyDark);
    return;
  }
  tile(cr, 2, 2, w - 4, h - 2, c);
  // The letter sits 3 units above the middle here and 3 below it in the dimmed look, so it seems
  // to sink by 6 when the button changes.
  lettering(cr, std::string(1, l.ch), w / 2.0, h / 2.0 - 3, h * 0.52, pal::white, h * 0.045);
}

void songButton(cairo_t* cr, int w, int h, const char* label, Color c, bool dimmed) {
  const Color body = dimmed ? mix(c, pal::grey, 0.75) : c;
  if (dimmed) {
    roundedRect(cr, 6, 10, w - 12, h - 14, h * 0.4);
    shadeFill(cr, lighter(body, 0.35), 10, h - 4);
    outline(cr, 4);
  } else {
    roundedRect(cr, 4, 10, w - 8, h - 12, h * 0.4);
    setColor(cr, withAlpha(pal::ink, 0.28));
    cairo_fill(cr);
    roundedRect(cr, 4, 4, w - 8, h - 12, h * 0.4);
    paint(cr, body, 4, h - 8, 5);
    shine(cr, w * 0.3, h * 0.22, w * 0.18, h * 0.07, 0.5);
  }
  const Color ink = dimmed ? lighter(pal::grey, 0.5) : pal::white;
  // As on the letter buttons, the note and the label move down in the dimmed look, here by 5 units
  // in all.
  const double y = h / 2.0 + (dimmed ? 2 : -3);
  musicNote(cr, h * 0.42, y, h * 0.5, dimmed ? pal::grey : pal::yellow, 2.5);
  letteringFit(cr, label, w * 0.6, y, h * 0.42, w * 0.62, ink);
}


}  // namespace

ASSETGEN_SET(letters_art) {
  using namespace assetgen;
  for (const Letter& l : letters()) {
    const assets::letters::Letter& files = assets::letters::kLetters[std::size_t(l.ch - 'A')];
    std::vector<int> played;
    for (int f = 1; f <= files.frames.count; ++f)
      if (!(l.skipsNine && f == 9)) played.push_back(f);
    for (std::size_t i = 0; i < played.size(); ++i) {
      const double phase = double(i) / double(played.size());
      picture(files.frames.frame(played[i]), kPicW, kPicH,
              [&l, phase](cairo_t* cr, int, int) { letterFrame(cr, l, phase); });
    }
    picture(files.button, kButton, kButton,
            [&l](cairo_t* cr, int w, int h) { letterButton(cr, w, h, l, false); });
    picture(files.pressed, kButton, kButton,
            [&l](cairo_t* cr, int w, int h) { letterButton(cr, w, h, l, true); });
    picture(files.particle, 64, 64,
            [&l](cairo_t* cr, int w, int h) {
              glow(cr, w / 2.0, h / 2.0, w * 0.5, pal::white, 0.8);
              lettering(cr, std::string(1, l.ch), w / 2.0, h / 2.0, h * 0.62, l.colour, h * 0.05);
            });
  }
  picture(assets::letters::kSongButton, kSongW, kSongH, [](cairo_t* cr, int w, int h) {
    songButton(cr, w, h, "ABC", pal::purple, false);
  });
  picture(assets::letters::kSongButtonPressed, kSongW, kSongH, [](cairo_t* cr, int w, int h) {
    songButton(cr, w, h, "ABC", pal::purple, true);
  });
}
