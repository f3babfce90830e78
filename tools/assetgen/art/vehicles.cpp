// The vehicles picture: nine vehicles seen from the side, each with an endless frame series
// (wheels turn, rotors and propellers spin, lights flash, smoke puffs, sails flutter); the
// town by the sea they travel through is drawn in art/backgrounds/city_street.cpp.
//
// Every vehicle faces the way it cruises: the boat, the ambulance, the car, the helicopter
// and the police car drive to the left; the ship, the aeroplane, the truck and the train to
// the right. Each draws at phase 0..1 of its loop (ten frames, the helicopter eight, at
// 0.05 s each); everything that moves repeats a whole number of times a loop, so the last
// frame leads into the first. Wheels have three spokes and turn a third of a turn a loop.
//
// A vehicle a toddler knows: the ambulance is white with red crosses and a blue light, the
// police car white and blue with a red and a blue light, the fire-engine red is nowhere.
#include "art/Kit.hpp"
#include "art/Motion.hpp"
#include "art/Series.hpp"
#include "core/Registry.hpp"
#include "engine/Math.hpp"
#include "games/assets/TransportationGame.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace art;

using engine::kPi;
constexpr double kTau = 2 * kPi;
constexpr double kLine = 4.0;  // outline width of the bodies

double rad(double deg) { return deg * kPi / 180.0; }

void strokeLine(cairo_t* cr, double width, Color c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Draws facing left: everything drawn facing right is mirrored about the middle.
void mirrored(cairo_t* cr, double w) {
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

// A wheel: tyre, rim, a hub with three spokes turned a third of a turn over the loop.
void wheel(cairo_t* cr, double cx, double cy, double r, double t) {
  circle(cr, cx, cy, r);
  paint(cr, mix(pal::ink, pal::greyDark, 0.35), cy - r, cy + r, 3.5);
  circle(cr, cx, cy, r * 0.58);
  paint(cr, pal::grey, cy - r * 0.58, cy + r * 0.58, 2.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, kTau / 3 * t);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.52 * std::cos(kTau * k / 3), r * 0.52 * std::sin(kTau * k / 3));
    strokeLine(cr, std::max(2.0, r * 0.14), pal::greyDark);
  }
  cairo_restore(cr);
  circle(cr, cx, cy, r * 0.16);
  paintFlat(cr, pal::white, 2);
}

// A window with a soft reflection.
void window(cairo_t* cr, double x, double y, double w, double h, double r) {
  roundedRect(cr, x, y, w, h, r);
  paint(cr, lighter(pal::sky, 0.3), y, y + h, 3);
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.2, y + h);
  cairo_line_to(cr, x + w * 0.55, y);
  cairo_line_to(cr, x + w * 0.75, y);
  cairo_line_to(cr, x + w * 0.4, y + h);
  cairo_close_path(cr);
  setColor(cr, withAlpha(pal::white, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A child looking out of a window: a head of radius r, the top of it in the window.
// It laughs and looks surprised as the ride goes (art::reaction of the loop's phase).
void passenger(cairo_t* cr, double cx, double cy, double r, Color skin, Color hair, Hair style, Expression e) {
  childHead(cr, cx, cy, r, skin, hair, style, 1.0, e);
}

// A front window, its shape in units up from `base`: x0, top, x1 at the top, the curve's
// two controls and its end (x, up each), then, for a cab, a straight edge on down to the
// lower front corner (lx, ly) when lx > 0; the bottom edge runs back to x0.
struct Screen {
  double x0, top, x1, c1x, c1y, c2x, c2y, ex, ey;
  double lx = 0, ly = 0;
  [[nodiscard]] double bottom() const { return lx > 0 ? ly : ey; }
};
void windscreenPath(cairo_t* cr, double base, const Screen& k) {
  cairo_new_path(cr);
  cairo_move_to(cr, k.x0, base - k.top);
  cairo_line_to(cr, k.x1, base - k.top);
  cairo_curve_to(cr, k.c1x, base - k.c1y, k.c2x, base - k.c2y, k.ex, base - k.ey);
  if (k.lx > 0) cairo_line_to(cr, k.lx, base - k.ly);
  cairo_line_to(cr, k.x0, base - k.bottom());
  cairo_close_path(cr);
}

// Who sits behind a window: passenger()'s arguments.
struct Rider { double x, y, r; Color skin, hair; Hair style; Expression face = Expression::Happy; };

// The window glass, painted, with the rider behind it cut to the glass.
void windscreen(cairo_t* cr, double base, const Screen& k, Rider rider, double t) {
  rider.face = reaction(t);
  windscreenPath(cr, base, k);
  paint(cr, lighter(pal::sky, 0.3), base - k.top, base - k.bottom(), 3);
  cairo_save(cr);
  windscreenPath(cr, base, k);
  cairo_clip(cr);
  passenger(cr, rider.x, rider.y, rider.r, rider.skin, rider.hair, rider.style, rider.face);
  cairo_restore(cr);
}

// A flashing light: `on` 0..1; when on it glows.
void beacon(cairo_t* cr, double cx, double cy, double r, Color c, double on) {
  if (on > 0.05) glow(cr, cx, cy, r * 3.2, c, 0.55 * on);
  roundedRect(cr, cx - r, cy - r * 0.9, 2 * r, r * 1.6, r * 0.7);
  paint(cr, on > 0.5 ? lighter(c, 0.25) : darker(c, 0.25), cy - r, cy + r, 3);
  if (on > 0.5) shine(cr, cx - r * 0.3, cy - r * 0.4, r * 0.4, r * 0.25, 0.7);
}

// A puff of smoke or exhaust, `age` 0..1: it grows, rises and fades.
void puff(cairo_t* cr, double x, double y, double r, double age, Color c) {
  const double a = 1.0 - age;
  if (a <= 0.02) return;
  // a puff never rises out of the top of the picture, where it would be cut off
  const double size = r * (0.5 + 0.7 * age);
  y = std::max(y, size + 4);
  circle(cr, x, y, size);
  setColor(cr, withAlpha(c, 0.9 * a));
  cairo_fill_preserve(cr);
  setColor(cr, withAlpha(pal::inkSoft, 0.6 * a));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The sea round a hull's waterline from x0 to x1: a wavy band of water, fading out at both
// ends so it melts into the sea behind, with white crests running along it (one wave a
// loop).
void foam(cairo_t* cr, double x0, double x1, double y, double t) {
  const double wl = (x1 - x0) / 4;
  waveBand(cr, x0, x1, y, 4, wl, t, y + 30);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Color c = mix(pal::water, pal::waterDeep, 0.4);
  cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.2, c.r, c.g, c.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 0.8, c.r, c.g, c.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  waveCrests(cr, x0 + wl * 0.5, x1 - wl * 0.5, y + 2, 8, t);
}

// ---------------------------------------------------------------- boat (sailing, to the left)

// A little sailing boat with a red hull, a white sail and a flag, rocking on the waves.
void sailboat(cairo_t* cr, double w, double h, double t) {
  cairo_save(cr);
  mirrored(cr, w);
  const double rock = 4 * std::sin(kTau * t), bob = 4 * std::sin(kTau * t + 1.2);
  const double deck = h - 62 + bob;
  cairo_save(cr);
  cairo_translate(cr, w / 2, deck);
  cairo_rotate(cr, rad(rock));
  cairo_translate(cr, -w / 2, -deck);
  // mast, sails and the flag fluttering at the top
  roundedRect(cr, w / 2 - 5, 22 + bob, 10, deck - 20 - bob, 4);
  paint(cr, pal::brown, 22, deck, 3);
  const double flap = std::sin(kTau * 2 * t);
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2 + 4, 20 + bob);
  cairo_curve_to(cr, w / 2 + 18, 14 + bob + 4 * flap, w / 2 + 26, 26 + bob - 4 * flap, w / 2 + 40, 22 + bob + 3 * flap);
  cairo_line_to(cr, w / 2 + 36, 38 + bob + 3 * flap);
  cairo_curve_to(cr, w / 2 + 24, 40 + bob - 4 * flap, w / 2 + 16, 32 + bob + 4 * flap, w / 2 + 4, 38 + bob);
  cairo_close_path(cr);
  paint(cr, pal::yellow, 14, 42, 3);
  const double belly = 8 + 4 * std::sin(kTau * t + 0.5);
  cairo_new_path(cr);  // the big sail, in front of the mast
  cairo_move_to(cr, w / 2 + 8, 40 + bob);
  cairo_curve_to(cr, w / 2 + 50 + belly, 70 + bob, w / 2 + 70 + belly, 110 + bob, w / 2 + 76, deck - 14);
  cairo_line_to(cr, w / 2 + 8, deck - 14);
  cairo_close_path(cr);
  paint(cr, pal::white, 40, deck, kLine);
  cairo_new_path(cr);  // the small sail behind
  cairo_move_to(cr, w / 2 - 8, 54 + bob);
  cairo_curve_to(cr, w / 2 - 30 - belly * 0.5, 80 + bob, w / 2 - 50, 110 + bob, w / 2 - 56, deck - 14);
  cairo_line_to(cr, w / 2 - 8, deck - 14);
  cairo_close_path(cr);
  paint(cr, pal::cream, 54, deck, kLine);
  for (double y : {0.45, 0.7}) {  // stripes on the big sail
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 + 12, 40 + (deck - 54) * y + bob * 0.2);
    cairo_line_to(cr, w / 2 + 48 + 20 * y, 40 + (deck - 54) * y + bob * 0.2);
    strokeLine(cr, 6, withAlpha(pal::sky, 0.9));
  }
  // the hull
  cairo_new_path(cr);
  cairo_move_to(cr, 14, deck - 12);
  cairo_line_to(cr, w - 10, deck - 18);
  cairo_curve_to(cr, w - 26, deck + 26, w - 50, deck + 34, w / 2, deck + 34);
  cairo_curve_to(cr, 60, deck + 34, 30, deck + 24, 14, deck - 12);
  cairo_close_path(cr);
  paint(cr, pal::red, deck - 18, deck + 34, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, deck + 2);
  cairo_line_to(cr, w - 20, deck - 2);
  strokeLine(cr, 5, pal::white);
  for (int k = 0; k < 2; ++k) {  // portholes
    circle(cr, w / 2 - 26 + k * 44, deck + 14, 6);
    paint(cr, lighter(pal::sky, 0.3), deck + 8, deck + 20, 2.5);
  }
  cairo_restore(cr);
  // the sea breaking on the hull
  foam(cr, 4, w - 4, deck + 22, t);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- ship (to the right)

// A small steam ship: a blue hull with a white stripe, a white cabin with portholes, a red
// funnel puffing smoke, a bow wave.
void ship(cairo_t* cr, double w, double h, double t) {
  const double bob = 3 * std::sin(kTau * t);
  const double deck = h - 50 + bob;
  // smoke, three puffs rising from the funnel, one a third of a loop behind the next
  for (int k = 0; k < 3; ++k) {
    const double age = std::fmod(t + k / 3.0, 1.0);
    puff(cr, 114 - 44 * age, deck - 112 - 26 * age, 16, age, pal::white);
  }
  // the funnel, red with a black top
  roundedRect(cr, 96, deck - 108, 36, 62, 6);
  paint(cr, pal::red, deck - 108, deck - 46, kLine);
  roundedRect(cr, 96, deck - 108, 36, 12, 5);
  paint(cr, pal::ink, deck - 108, deck - 96, 2);
  // the cabin with its portholes, and the bridge with its window
  roundedRect(cr, 70, deck - 54, 150, 56, 12);
  paint(cr, pal::white, deck - 54, deck + 2, kLine);
  roundedRect(cr, 150, deck - 88, 62, 40, 10);
  paint(cr, pal::white, deck - 88, deck - 48, kLine);
  window(cr, 164, deck - 80, 36, 24, 8);
  for (int k = 0; k < 4; ++k) {
    circle(cr, 92 + k * 30, deck - 26, 9);
    paint(cr, lighter(pal::sky, 0.3), deck - 35, deck - 17, 3);
  }
  // the hull, its bow to the right
  cairo_new_path(cr);
  cairo_move_to(cr, 8, deck - 8);
  cairo_line_to(cr, w - 6, deck - 20);
  cairo_curve_to(cr, w - 24, deck + 30, w - 60, deck + 38, w * 0.45, deck + 38);
  cairo_curve_to(cr, 40, deck + 38, 18, deck + 24, 8, deck - 8);
  cairo_close_path(cr);
  paint(cr, pal::blue, deck - 20, deck + 38, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, deck + 6);
  cairo_line_to(cr, w - 18, deck - 4);
  strokeLine(cr, 7, pal::white);
  // a life ring on the side
  circle(cr, 46, deck - 18, 13);
  cairo_set_line_width(cr, 8);
  setColor(cr, pal::ink);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  setColor(cr, pal::orange);
  cairo_stroke(cr);
  // the sea breaking on the hull, and the bow wave
  foam(cr, 0, w, deck + 24, t);
  const double spray = 0.5 + 0.5 * std::sin(kTau * 2 * t);
  for (int k = 0; k < 3; ++k) {
    circle(cr, w - 30 + k * 8, h - 36 - k * 7 - 5 * spray, 5 - k);
    paintFlat(cr, pal::white, 2);
  }
}

// ---------------------------------------------------------------- aeroplane (to the right)

// A friendly passenger plane: a round white body with a blue stripe, round windows with
// faces, a red tail, a propeller spinning at the nose and a blinking light on the tail.
void plane(cairo_t* cr, double w, double h, double t) {
  const double bob = 3 * std::sin(kTau * t);
  const double cy = h * 0.52 + bob;
  // tail fin and the far wing
  cairo_new_path(cr);
  cairo_move_to(cr, 34, cy - 4);
  cairo_line_to(cr, 16, cy - 58);
  cairo_curve_to(cr, 26, cy - 64, 40, cy - 62, 48, cy - 56);
  cairo_line_to(cr, 84, cy - 10);
  cairo_close_path(cr);
  paint(cr, pal::red, cy - 64, cy, kLine);
  star(cr, 38, cy - 36, 9, 4, 5, 0, 0.3);
  paintFlat(cr, pal::yellow, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 150, cy - 10);
  cairo_line_to(cr, 118, cy - 40);
  cairo_line_to(cr, 138, cy - 42);
  cairo_line_to(cr, 186, cy - 12);
  cairo_close_path(cr);
  paint(cr, darker(pal::white, 0.12), cy - 42, cy - 10, kLine);
  // the body
  cairo_new_path(cr);
  cairo_move_to(cr, 24, cy - 14);
  cairo_curve_to(cr, 60, cy - 34, 180, cy - 36, 240, cy - 30);
  cairo_curve_to(cr, 276, cy - 26, 282, cy + 24, 246, cy + 28);
  cairo_curve_to(cr, 180, cy + 34, 70, cy + 26, 28, cy + 6);
  cairo_curve_to(cr, 18, cy + 2, 16, cy - 10, 24, cy - 14);
  cairo_close_path(cr);
  paint(cr, pal::white, cy - 36, cy + 34, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, cy + 4);
  cairo_curve_to(cr, 100, cy + 22, 200, cy + 22, 262, cy + 12);
  strokeLine(cr, 8, pal::blue);
  // windows with faces looking out
  const Color skins[] = {pal::skin1, pal::skin2, pal::skin3, pal::skin1};
  const Color hairs[] = {pal::brown, pal::ink, pal::orange, pal::yellow};
  const Hair styles[] = {Hair::Short, Hair::Curly, Hair::Pigtails, Hair::Bun};
  for (int k = 0; k < 4; ++k) {
    const double x = 96 + k * 32;
    circle(cr, x, cy - 12, 11);
    paint(cr, lighter(pal::sky, 0.4), cy - 23, cy - 1, 3);
    cairo_save(cr);
    circle(cr, x, cy - 12, 10);
    cairo_clip(cr);
    passenger(cr, x, cy - 8, 8, skins[k], hairs[k], styles[k], reaction(std::fmod(t + k * 0.2, 1.0)));
    cairo_restore(cr);
  }
  // the cockpit window
  cairo_new_path(cr);
  cairo_move_to(cr, 236, cy - 24);
  cairo_curve_to(cr, 250, cy - 24, 260, cy - 18, 264, cy - 10);
  cairo_line_to(cr, 236, cy - 10);
  cairo_close_path(cr);
  paint(cr, lighter(pal::sky, 0.3), cy - 24, cy - 10, 3);
  // the near wing
  cairo_new_path(cr);
  cairo_move_to(cr, 130, cy + 8);
  cairo_line_to(cr, 96, cy + 44);
  cairo_curve_to(cr, 104, cy + 50, 118, cy + 50, 124, cy + 46);
  cairo_line_to(cr, 186, cy + 10);
  cairo_close_path(cr);
  paint(cr, pal::blue, cy + 8, cy + 50, kLine);
  // the blinking light on the tail, on for half the loop
  const double on = std::sin(kTau * 2 * t) > 0 ? 1.0 : 0.0;
  beacon(cr, 20, cy - 60, 5, pal::red, on);
  // the nose cone and the propeller, seen edge-on: its blades turn half a turn a loop
  circle(cr, 272, cy, 9);
  paint(cr, pal::red, cy - 9, cy + 9, 3);
  ellipse(cr, 280, cy, 6, 40);
  setColor(cr, withAlpha(pal::grey, 0.35));
  cairo_fill(cr);
  const double a = kPi * t;
  for (int k = 0; k < 2; ++k) {
    const double len = 38 * std::cos(a + k * kPi / 2);
    roundedRect(cr, 276, cy - std::fabs(len), 8, 2 * std::fabs(len), 4);
    paint(cr, pal::brown, cy - std::fabs(len), cy + std::fabs(len), 3);
  }
}

// ---------------------------------------------------------------- ambulance (to the left)

// A white van with red crosses, a red stripe, a blue light on the roof flashing, and a
// driver at the front window.
void ambulance(cairo_t* cr, double w, double h, double t) {
  cairo_save(cr);
  mirrored(cr, w);  // drawn facing right, shown facing left
  const double bounce = 1.5 * std::sin(kTau * 2 * t);
  const double base = h - 30 + bounce;  // the bottom of the body
  // the blue light, flashing on and off twice a loop, with a glow
  const double on = std::sin(kTau * 2 * t + 0.3) > 0 ? 1.0 : 0.0;
  beacon(cr, 112, base - 104, 12, pal::blue, on);
  // the body: a tall box at the back, the cab at the front with a sloping window
  cairo_new_path(cr);
  cairo_move_to(cr, 12, base);
  cairo_line_to(cr, 12, base - 80);
  cairo_curve_to(cr, 12, base - 92, 18, base - 94, 30, base - 94);
  cairo_line_to(cr, 178, base - 94);
  cairo_curve_to(cr, 196, base - 94, 206, base - 86, 214, base - 70);
  cairo_line_to(cr, 228, base - 48);
  cairo_curve_to(cr, 244, base - 46, 250, base - 38, 250, base - 24);
  cairo_line_to(cr, 250, base);
  cairo_close_path(cr);
  paint(cr, pal::white, base - 94, base, kLine);
  // the red stripe
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 12, base);
  cairo_line_to(cr, 12, base - 80);
  cairo_curve_to(cr, 12, base - 92, 18, base - 94, 30, base - 94);
  cairo_line_to(cr, 178, base - 94);
  cairo_curve_to(cr, 196, base - 94, 206, base - 86, 214, base - 70);
  cairo_line_to(cr, 228, base - 48);
  cairo_curve_to(cr, 244, base - 46, 250, base - 38, 250, base - 24);
  cairo_line_to(cr, 250, base);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, base - 36, w, 12);
  setColor(cr, pal::red);
  cairo_fill(cr);
  cairo_restore(cr);
  // the cab window with the driver
  windscreen(cr, base, {176, 84, 194, 200, 84, 204, 80, 208, 72, 218, 50},
             {192, base - 60, 13, pal::skin2, pal::brown, Hair::Cap}, t);
  // the red cross on the side
  const double cx = 94, cy = base - 60;
  roundedRect(cr, cx - 9, cy - 25, 18, 50, 3);
  roundedRect(cr, cx - 25, cy - 9, 50, 18, 3);
  setColor(cr, pal::red);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(cr);
  outline(cr, 2.5);
  // a back window, the door line, the front lamp and the bumper
  window(cr, 24, base - 84, 30, 30, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, 168, base - 86);
  cairo_line_to(cr, 168, base - 4);
  strokeLine(cr, 2.5, pal::inkSoft);
  roundedRect(cr, 238, base - 32, 12, 10, 4);
  paintFlat(cr, pal::yellow, 2);
  roundedRect(cr, 6, base - 10, 248, 10, 5);
  paint(cr, pal::grey, base - 10, base, 3);
  wheel(cr, 58, base, 22, t);
  wheel(cr, 200, base, 22, t);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- car (to the left)

// A round little yellow car with a driver waving, bouncing softly as it rolls.
void car(cairo_t* cr, double w, double h, double t) {
  cairo_save(cr);
  mirrored(cr, w);
  const double bounce = 2 * std::sin(kTau * 2 * t);
  const double base = h - 26 + bounce;
  // the roof and windows
  cairo_new_path(cr);
  cairo_move_to(cr, 52, base - 46);
  cairo_curve_to(cr, 62, base - 84, 90, base - 88, 118, base - 88);
  cairo_curve_to(cr, 146, base - 88, 162, base - 78, 176, base - 46);
  cairo_close_path(cr);
  paint(cr, pal::yellow, base - 88, base - 46, kLine);
  window(cr, 72, base - 78, 40, 30, 8);
  windscreen(cr, base, {122, 78, 140, 152, 74, 160, 62, 164, 48},
             {140, base - 56, 13, pal::skin1, pal::orange, Hair::Pigtails}, t);
  // the body
  roundedRect(cr, 10, base - 52, w - 20, 46, 22);
  paint(cr, pal::yellow, base - 52, base - 6, kLine);
  shine(cr, 50, base - 44, 26, 5, 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 118, base - 50);
  cairo_line_to(cr, 118, base - 10);
  strokeLine(cr, 2.5, pal::inkSoft);
  roundedRect(cr, 128, base - 36, 14, 5, 2.5);
  paintFlat(cr, pal::inkSoft, 1);
  roundedRect(cr, w - 22, base - 40, 12, 10, 4);  // headlight
  paintFlat(cr, pal::lemon, 2);
  roundedRect(cr, 10, base - 40, 8, 10, 3);  // tail light
  paintFlat(cr, pal::red, 2);
  wheel(cr, 52, base - 4, 19, t);
  wheel(cr, w - 54, base - 4, 19, t);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- helicopter (to the left)

// A round orange helicopter with a bubble window and a pilot; the big rotor spins on top,
// the small one at the tail. Eight frames: the four blades turn a quarter of a turn.
void helicopter(cairo_t* cr, double w, double h, double t) {
  cairo_save(cr);
  mirrored(cr, w);
  const double bob = 3 * std::sin(kTau * t);
  const double cy = h * 0.6 + bob;
  const double bx = 168;  // the body's centre
  // skids
  for (int k = 0; k < 2; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 40 + k * 56, cy + 34);
    cairo_line_to(cr, bx - 46 + k * 56, cy + 46);
    strokeLine(cr, 5, pal::greyDark);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 80, cy + 46);
  cairo_line_to(cr, bx + 40, cy + 46);
  cairo_curve_to(cr, bx + 52, cy + 46, bx + 56, cy + 40, bx + 56, cy + 36);
  strokeLine(cr, 6, pal::greyDark);
  // the tail boom and the tail rotor
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 40, cy - 14);
  cairo_line_to(cr, 26, cy - 22);
  cairo_line_to(cr, 26, cy - 6);
  cairo_line_to(cr, bx - 40, cy + 12);
  cairo_close_path(cr);
  paint(cr, pal::orange, cy - 22, cy + 12, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, cy - 14);
  cairo_line_to(cr, 10, cy - 44);
  cairo_line_to(cr, 30, cy - 40);
  cairo_line_to(cr, 38, cy - 14);
  cairo_close_path(cr);
  paint(cr, pal::orange, cy - 44, cy - 14, kLine);
  circle(cr, 24, cy - 16, 22);
  setColor(cr, withAlpha(pal::grey, 0.3));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 24, cy - 16);
  cairo_rotate(cr, kPi * t);  // two blades: half a turn a loop
  cairo_new_path(cr);
  cairo_move_to(cr, -20, 0);
  cairo_line_to(cr, 20, 0);
  strokeLine(cr, 9, pal::ink);
  cairo_move_to(cr, -20, 0);
  cairo_line_to(cr, 20, 0);
  strokeLine(cr, 5, pal::grey);
  cairo_restore(cr);
  circle(cr, 24, cy - 16, 4);
  paintFlat(cr, pal::greyDark, 2);
  // the body with its bubble window and the pilot
  ellipse(cr, bx, cy, 66, 40);
  paint(cr, pal::orange, cy - 40, cy + 40, kLine);
  shine(cr, bx - 24, cy - 26, 20, 6, 0.5);
  cairo_new_path(cr);
  cairo_arc(cr, bx + 18, cy - 2, 40, rad(-80), rad(40));
  cairo_line_to(cr, bx + 14, cy + 8);
  cairo_close_path(cr);
  paint(cr, lighter(pal::sky, 0.3), cy - 42, cy + 26, 3);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, bx + 18, cy - 2, 40, rad(-80), rad(40));
  cairo_line_to(cr, bx + 14, cy + 8);
  cairo_close_path(cr);
  cairo_clip(cr);
  passenger(cr, bx + 34, cy - 6, 14, pal::skin3, pal::ink, Hair::Cap, reaction(t));
  cairo_restore(cr);
  // the rotor mast and the big rotor, seen edge-on: four blades, each shown by how far it
  // reaches to the front and back as it turns; a faint disc of the spinning blades
  roundedRect(cr, bx - 6, cy - 56, 12, 18, 4);
  paint(cr, pal::greyDark, cy - 56, cy - 38, 3);
  const double ry = cy - 58;
  ellipse(cr, bx, ry, 130, 7);
  setColor(cr, withAlpha(pal::grey, 0.3));
  cairo_fill(cr);
  const double a = kPi / 2 * t;
  for (int k = 0; k < 4; ++k) {
    const double reach = 128 * std::cos(a + k * kPi / 2);
    if (std::fabs(reach) < 6) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, ry);
    cairo_line_to(cr, bx + reach, ry);
    strokeLine(cr, 9, pal::ink);
    cairo_move_to(cr, bx, ry);
    cairo_line_to(cr, bx + reach, ry);
    strokeLine(cr, 5, pal::grey);
  }
  circle(cr, bx, ry, 7);
  paint(cr, pal::greyDark, ry - 7, ry + 7, 2.5);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- police car (to the left)

// A white car with blue doors and bonnet, a light bar of one red and one blue light that
// flash in turn, a star on the door and a police officer driving.
void policeCar(cairo_t* cr, double w, double h, double t) {
  cairo_save(cr);
  mirrored(cr, w);
  const double bounce = 1.5 * std::sin(kTau * 2 * t);
  const double base = h - 26 + bounce;
  // the light bar: red and blue flash in turn, twice a loop
  const bool redOn = std::sin(kTau * 2 * t + 0.3) > 0;
  roundedRect(cr, 92, base - 94, 52, 8, 3);
  paint(cr, pal::greyDark, base - 94, base - 86, 2.5);
  beacon(cr, 104, base - 100, 9, pal::red, redOn ? 1.0 : 0.0);
  beacon(cr, 132, base - 100, 9, pal::blue, redOn ? 0.0 : 1.0);
  // the cabin
  cairo_new_path(cr);
  cairo_move_to(cr, 50, base - 48);
  cairo_curve_to(cr, 60, base - 86, 84, base - 88, 118, base - 88);
  cairo_curve_to(cr, 150, base - 88, 168, base - 80, 184, base - 48);
  cairo_close_path(cr);
  paint(cr, pal::white, base - 88, base - 48, kLine);
  window(cr, 70, base - 80, 40, 30, 8);
  windscreen(cr, base, {120, 80, 144, 158, 76, 166, 64, 172, 50}, {142, base - 58, 13, pal::skin2, pal::ink, Hair::Cap}, t);
  // the body: white, with a blue middle band over the doors
  roundedRect(cr, 8, base - 54, w - 16, 48, 20);
  paint(cr, pal::white, base - 54, base - 6, kLine);
  cairo_save(cr);
  roundedRect(cr, 8, base - 54, w - 16, 48, 20);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, base - 42, w, 22);
  setColor(cr, pal::navy);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 8, base - 54, w - 16, 48, 20);
  outline(cr, kLine);
  star(cr, 118, base - 31, 10, 4.5, 5, 0, 0.3);
  paint(cr, pal::yellow, base - 41, base - 21, 2);
  roundedRect(cr, w - 20, base - 48, 12, 9, 4);
  paintFlat(cr, pal::lemon, 2);
  roundedRect(cr, 8, base - 48, 8, 9, 3);
  paintFlat(cr, pal::red, 2);
  wheel(cr, 54, base - 4, 19, t);
  wheel(cr, w - 56, base - 4, 19, t);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- truck (to the right)

// A big truck: a red cab at the front (right) with a driver, a long blue box behind, three
// wheels turning, a puff of smoke from the exhaust pipe.
void truck(cairo_t* cr, double w, double h, double t) {
  const double bounce = 1.5 * std::sin(kTau * 2 * t);
  const double base = h - 30 + bounce;
  // exhaust puffs behind the cab's pipe, drifting back
  for (int k = 0; k < 2; ++k) {
    const double age = std::fmod(t + k / 2.0, 1.0);
    puff(cr, 206 - 50 * age, base - 120 - 20 * age, 9, age, pal::grey);
  }
  roundedRect(cr, 204, base - 124, 8, 40, 3);
  paint(cr, pal::greyDark, base - 124, base - 84, 2.5);
  // the box
  roundedRect(cr, 10, base - 110, 190, 92, 10);
  paint(cr, pal::blue, base - 110, base - 18, kLine);
  shine(cr, 60, base - 100, 40, 6, 0.4);
  for (int k = 1; k < 4; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10 + k * 47.5, base - 104);
    cairo_line_to(cr, 10 + k * 47.5, base - 24);
    strokeLine(cr, 2.5, withAlpha(pal::inkSoft, 0.6));
  }
  // the cab
  cairo_new_path(cr);
  cairo_move_to(cr, 206, base - 10);
  cairo_line_to(cr, 206, base - 96);
  cairo_curve_to(cr, 206, base - 104, 212, base - 106, 220, base - 106);
  cairo_line_to(cr, 256, base - 106);
  cairo_curve_to(cr, 270, base - 106, 276, base - 96, 280, base - 80);
  cairo_line_to(cr, 288, base - 52);
  cairo_curve_to(cr, 292, base - 46, 292, base - 40, 292, base - 30);
  cairo_line_to(cr, 292, base - 10);
  cairo_close_path(cr);
  paint(cr, pal::red, base - 106, base - 10, kLine);
  windscreen(cr, base, {228, 96, 256, 264, 96, 268, 90, 272, 80, 278, 60},
             {250, base - 70, 14, pal::skin1, pal::brown, Hair::Short}, t);
  roundedRect(cr, 282, base - 40, 10, 12, 4);
  paintFlat(cr, pal::lemon, 2);
  roundedRect(cr, 200, base - 22, 96, 10, 5);
  paint(cr, pal::grey, base - 22, base - 12, 3);
  wheel(cr, 56, base, 22, t);
  wheel(cr, 110, base, 22, t);
  wheel(cr, 250, base, 22, t);
}

// ---------------------------------------------------------------- train (to the right)

// A steam engine with two carriages: the engine at the front (right) with a red cab, a
// green boiler, a funnel puffing smoke and a cow-catcher; the carriages yellow and blue
// with children at the windows; the wheels turn and the rods between them go round.
void train(cairo_t* cr, double w, double h, double t) {
  const double base = h - 22;  // the wheels' centres
  const double rock = 1.2 * std::sin(kTau * 2 * t);
  auto carriage = [&](double x0, double x1, Color body, Color roof, int seed) {
    roundedRect(cr, x0, base - 92 + rock, x1 - x0, 76, 10);
    paint(cr, body, base - 92, base - 16, kLine);
    roundedRect(cr, x0 - 6, base - 102 + rock, x1 - x0 + 12, 14, 7);
    paint(cr, roof, base - 102, base - 88, kLine);
    const Color skins[] = {pal::skin1, pal::skin2, pal::skin3};
    const Color hairs[] = {pal::brown, pal::orange, pal::ink, pal::yellow};
    const Hair styles[] = {Hair::Short, Hair::Pigtails, Hair::Curly, Hair::Bun};
    for (int k = 0; k < 3; ++k) {
      const double wx = x0 + 16 + k * ((x1 - x0 - 32 - 40) / 2.0);
      window(cr, wx, base - 80 + rock, 40, 34, 8);
      cairo_save(cr);
      roundedRect(cr, wx, base - 80 + rock, 40, 34, 8);
      cairo_clip(cr);
      passenger(cr, wx + 20, base - 52 + rock, 13, skins[(k + seed) % 3], hairs[(k + seed) % 4], styles[(k + seed) % 4],
                reaction(std::fmod(t + k * 0.3, 1.0)));
      cairo_restore(cr);
    }
    wheel(cr, x0 + 30, base, 16, t);
    wheel(cr, x1 - 30, base, 16, t);
  };
  // couplings
  for (double x : {196.0, 396.0}) {
    roundedRect(cr, x - 14, base - 32, 28, 8, 4);
    paint(cr, pal::greyDark, base - 32, base - 24, 2.5);
  }
  carriage(12, 186, pal::yellow, pal::red, 0);
  carriage(206, 386, pal::sky, pal::purple, 1);
  // the engine: smoke first, behind the funnel
  const double ex = 406;  // the engine's back
  for (int k = 0; k < 3; ++k) {
    const double age = std::fmod(t + k / 3.0, 1.0);
    puff(cr, ex + 160 - 80 * age, base - 120 - 10 * age, 20, age, pal::white);
  }
  // the cab
  roundedRect(cr, ex, base - 110, 80, 94, 8);
  paint(cr, pal::red, base - 110, base - 16, kLine);
  roundedRect(cr, ex - 8, base - 122, 96, 16, 8);
  paint(cr, pal::ink, base - 122, base - 106, 2);
  window(cr, ex + 16, base - 98, 46, 38, 8);
  cairo_save(cr);
  roundedRect(cr, ex + 16, base - 98, 46, 38, 8);
  cairo_clip(cr);
  passenger(cr, ex + 40, base - 66, 15, pal::skin2, pal::ink, Hair::Cap, reaction(t));
  cairo_restore(cr);
  // the boiler with its bands, the dome and the funnel
  roundedRect(cr, ex + 74, base - 78, 140, 60, 28);
  paint(cr, pal::green, base - 78, base - 18, kLine);
  shine(cr, ex + 120, base - 70, 40, 6, 0.45);
  for (double bx : {ex + 110, ex + 150}) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx, base - 76);
    cairo_line_to(cr, bx, base - 20);
    strokeLine(cr, 5, pal::yellow);
  }
  roundedRect(cr, ex + 120, base - 96, 26, 22, 10);
  paint(cr, pal::yellow, base - 96, base - 74, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, ex + 164, base - 76);
  cairo_line_to(cr, ex + 160, base - 104);
  cairo_line_to(cr, ex + 190, base - 104);
  cairo_line_to(cr, ex + 186, base - 76);
  cairo_close_path(cr);
  paint(cr, pal::ink, base - 104, base - 76, 2);
  roundedRect(cr, ex + 156, base - 110, 38, 10, 4);
  paint(cr, pal::red, base - 110, base - 100, 2.5);
  // the lamp and the cow-catcher at the front
  circle(cr, ex + 214, base - 60, 9);
  paint(cr, pal::lemon, base - 69, base - 51, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, ex + 200, base - 20);
  cairo_line_to(cr, ex + 228, base - 20);
  cairo_line_to(cr, ex + 236, base + 6);
  cairo_line_to(cr, ex + 200, base + 6);
  cairo_close_path(cr);
  paint(cr, pal::red, base - 20, base + 6, 3);
  // the frame, the three driving wheels and the rod that joins them going round
  roundedRect(cr, ex - 4, base - 22, 212, 10, 5);
  paint(cr, pal::greyDark, base - 22, base - 12, 2.5);
  const double a = kTau / 3 * t;
  for (int k = 0; k < 3; ++k) wheel(cr, ex + 44 + k * 56, base, 20, t);
  const double rx = 9 * std::cos(a * 3), ry = 9 * std::sin(a * 3);
  cairo_new_path(cr);
  cairo_move_to(cr, ex + 44 + rx, base + ry);
  cairo_line_to(cr, ex + 156 + rx, base + ry);
  strokeLine(cr, 8, pal::ink);
  cairo_move_to(cr, ex + 44 + rx, base + ry);
  cairo_line_to(cr, ex + 156 + rx, base + ry);
  strokeLine(cr, 4, pal::grey);
}

// In the order of the game's table (assets::transport::kVehicles).
Series series(assets::transport::Kind k, int w, int h, void (*draw)(cairo_t*, double, double, double)) {
  const assets::Series& s = assets::transport::kVehicles[k].frames;
  return {s.base, s.count, w, h, draw};
}
namespace v = assets::transport;
const Series kSeries[] = {
    series(v::kBoat, 210, 200, sailboat),       series(v::kShip, 300, 190, ship),
    series(v::kPlane, 300, 140, plane),         series(v::kAmbulance, 260, 160, ambulance),
    series(v::kCar, 220, 115, car),             series(v::kHelicopter, 300, 150, helicopter),
    series(v::kPoliceCar, 240, 140, policeCar), series(v::kTruck, 300, 150, truck),
    series(v::kTrain, 650, 150, train),
};

}  // namespace

ASSETGEN_SET(vehicles_art) {
  using namespace assetgen;
  // a little room at every edge, so the smoke, the lights and the water are not cut
  for (const art::Series& s : kSeries) art::addSeries(s, 10, {}, true);
}
