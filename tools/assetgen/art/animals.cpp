// The animal sounds picture: eight whole animals, each with one frame series in which it
// does its own thing (the monkey swings on its vine, the frog hops off its lily pad, the
// rabbit hops, the lion roars, the cow chews and moos, the dog barks and wags, the goat
// bleats and skips, the pig oinks and wiggles); the farmyard they stand on is drawn in
// art/backgrounds/farmyard.cpp.
//
// The game plays frames 0001-0008 and then 0010 (0009 is never drawn), at 0.15 s each; the
// monkey, the rabbit and the lion play two passes, the others one, and then the animal keeps
// showing frame 0010. Frame i of the nine is drawn at phase i / 9, so a second pass follows
// on without a jump; every big movement is shaped by hump(t) (0 at phase 0, highest in the
// middle), so frame 0001 (the layout's still picture) and frame 0010 (where the animal
// stays) are calm poses close to each other.
//
// The animals are drawn in the style of the kit: side-on bodies with big front-facing
// heads, soft dark-brown outlines, top-lit fills, eyes with highlights, rosy cheeks.
#include "art/Kit.hpp"
#include "art/Motion.hpp"
#include "art/Series.hpp"
#include "core/Registry.hpp"
#include "engine/Math.hpp"
#include "games/assets/AnimalSounds.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace art;

using engine::kPi;
constexpr double kTau = 2 * kPi;

double rad(double deg) { return deg * kPi / 180.0; }
// 0 at phase 0 and 1, 1 at phase 0.5: one smooth hump per pass.
double hump(double t) { return 0.5 - 0.5 * std::cos(kTau * t); }
// A short hump of the given width starting at `at`, 0 elsewhere (no wrap).
double bump(double t, double at, double width) {
  const double u = t - at;
  return u > 0 && u < width ? std::sin(kPi * u / width) : 0.0;
}
// A swing to one side and back to the other within one pass, calm at both ends.
double swing(double t) { return std::sin(kTau * t) * std::sin(kPi * t) / 0.77; }

void strokeLine(cairo_t* cr, double width, Color c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A thick rounded stroke with an outline: legs, arms, tails.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c) {
  art::limb(cr, x0, y0, x1, y1, width, c, 3.5);
}

// A curve drawn the same way.
void limbCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
               double x3, double y3, double width, Color c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    strokeLine(cr, pass == 0 ? width + 7 : width, pass == 0 ? pal::ink : c);
  }
}

void groundShadow(cairo_t* cr, double cx, double y, double rx, double lift) {
  const double k = 1.0 - std::min(0.45, lift / 150.0);
  ellipse(cr, cx, y, rx * k, rx * 0.16 * k);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill(cr);
}

// Eyes that close once a pass, around phase `at`.
double blinkAt(double t, double at) { return std::fabs(t - at) < 0.03 ? 0.1 : 1.0; }

// The face of a call: happy at rest, surprised as it draws breath, eyes squeezed shut with
// joy at the loudest.
Expression callFace(double call) {
  return call < 0.15 ? Expression::Happy : call < 0.55 ? Expression::Surprised : Expression::Laughing;
}

// An open calling mouth: a dark oval with a tongue, `open` 0..1 of its full height.
void callingMouth(cairo_t* cr, double cx, double cy, double w, double open, double lw) {
  if (open < 0.08) {
    smile(cr, cx, cy, w * 0.8, 0, lw);
    return;
  }
  const double rx = w * (0.38 + 0.12 * open), ry = w * (0.12 + 0.42 * open);
  ellipse(cr, cx, cy + ry * 0.5, rx, ry);
  setColor(cr, {0.55, 0.16, 0.20});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy + ry * 1.25, rx * 0.7, ry * 0.55);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
}

// Little curved lines beside a calling mouth, further out the louder the call.
void callLines(cairo_t* cr, double x, double y, double dir, double size, double amount) {
  if (amount < 0.15) return;
  for (int k = 0; k < 3; ++k) {
    const double r = size * (0.5 + 0.35 * k) * (0.7 + 0.3 * amount);
    cairo_new_path(cr);
    if (dir > 0) cairo_arc(cr, x, y, r, rad(-35), rad(35));
    else cairo_arc(cr, x, y, r, rad(145), rad(215));
    strokeLine(cr, 4, withAlpha(pal::ink, 0.55 * amount));
  }
}

// A round, shiny nose.
void nose(cairo_t* cr, double cx, double cy, double rx, double ry, Color c, double lw = 2.5) {
  ellipse(cr, cx, cy, rx, ry);
  paint(cr, c, cy - ry, cy + ry, lw);
  shine(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.25, 0.6);
}

// A pair of round ears, behind the head.
void roundEars(cairo_t* cr, double cx, double cy, double dx, double dy, double r, Color outer,
               Color inner, double lw) {
  for (int s : {-1, 1}) {
    circle(cr, cx + s * dx, cy + dy, r);
    paint(cr, outer, cy + dy - r, cy + dy + r, lw);
    circle(cr, cx + s * dx, cy + dy, r * 0.55);
    setColor(cr, inner);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- monkey

// Hangs by one hand from a vine that comes down from the leaves above and swings from
// side to side, calling "ooh ooh" with its other arm and its tail out.
void monkey(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double pivotX = w / 2, angle = 15 * swing(t);
  const double call = hump(t);
  cairo_save(cr);
  cairo_translate(cr, pivotX, 0);
  cairo_rotate(cr, rad(-angle));
  // the vine with two leaves
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -4);
  cairo_curve_to(cr, 6, 30, -6, 60, 0, 92);
  strokeLine(cr, 9, pal::ink);
  cairo_move_to(cr, 0, -4);
  cairo_curve_to(cr, 6, 30, -6, 60, 0, 92);
  strokeLine(cr, 5, pal::leaf);
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, s * 4, 36 + s * 12);
    cairo_rotate(cr, rad(s * 55));
    ellipse(cr, s * 14, 0, 15, 7);
    cairo_restore(cr);
    paint(cr, pal::green, 20, 60, 3);
  }
  // the tail, curling out to the left, its tip rolling
  const double curl = 0.5 + 0.5 * std::sin(kTau * t);
  limbCurve(cr, -18, 222, -70, 230, -80, 170, -58 - 10 * curl, 150 + 8 * curl, 9, pal::brown);
  cairo_new_path(cr);
  cairo_arc(cr, -50 - 10 * curl, 150 + 8 * curl, 9, rad(160), rad(430));
  strokeLine(cr, 9 + 7, pal::ink);
  cairo_new_path(cr);
  cairo_arc(cr, -50 - 10 * curl, 150 + 8 * curl, 9, rad(160), rad(430));
  strokeLine(cr, 9, pal::brown);
  // the holding arm: hand on the vine, down to the shoulder
  limb(cr, 0, 98, -20, 170, 14, pal::brown);
  circle(cr, 0, 96, 11);
  paint(cr, pal::tan, 85, 107, 3.5);
  // legs, dangling and kicking a little
  const double kick = 10 * std::sin(kTau * t + 1.0);
  limb(cr, -14, 238, -24 - kick * 0.5, 272, 14, pal::brown);
  limb(cr, 16, 238, 28 + kick * 0.5, 270, 14, pal::brown);
  for (double fx : {-24 - kick * 0.5, 28 + kick * 0.5}) {
    ellipse(cr, fx, 276, 13, 8);
    paint(cr, pal::tan, 268, 284, 3.5);
  }
  // body with its tan belly
  ellipse(cr, 0, 212, 38, 42);
  paint(cr, pal::brown, 170, 254, lw);
  ellipse(cr, 2, 218, 24, 30);
  setColor(cr, pal::tan);
  cairo_fill(cr);
  // the free arm, waving out to the right
  const double wave = 18 * call;
  limb(cr, 24, 190, 58, 176 - wave, 13, pal::brown);
  circle(cr, 60, 174 - wave, 10);
  paint(cr, pal::tan, 164 - wave, 184 - wave, 3.5);
  // head
  const double hx = 2, hy = 148, r = 44;
  roundEars(cr, hx, hy, r * 0.98, 0, r * 0.3, pal::brown, pal::tan, lw);
  circle(cr, hx, hy, r);
  paint(cr, pal::brown, hy - r, hy + r, lw);
  shine(cr, hx - r * 0.45, hy - r * 0.62, r * 0.28, r * 0.14, 0.3);
  cairo_new_path(cr);
  circle(cr, hx - r * 0.3, hy - r * 0.1, r * 0.38);
  circle(cr, hx + r * 0.3, hy - r * 0.1, r * 0.38);
  ellipse(cr, hx, hy + r * 0.35, r * 0.62, r * 0.45);
  setColor(cr, pal::tan);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  for (int s : {-1, 1}) {
    circle(cr, hx + s * r * 0.08, hy + r * 0.2, r * 0.04);
    setColor(cr, pal::ink);
    cairo_fill(cr);
  }
  // "ooh ooh": a round "oh" as it starts, a giggle at the top of the swing
  const FaceRig rig{"monkey", hx, hy - r * 0.12, r * 0.3, r * 0.2, r * 0.57, r * 0.5, 3, 0.2, 0.1, r * 0.58, r * 0.4, r * 0.18};
  face(cr, rig, callFace(call), blinkAt(t, 0.06));
  cairo_restore(cr);
}

// ---------------------------------------------------------------- frog

// Sits on a lily pad, puffs out its throat and hops up with its legs stretched out.
void frog(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double padY = h - 30;
  // it croaks with its throat puffed, crouches, leaps, and squashes as it lands
  const Hop jump = hopAt(t, 0.30, 0.1, 0.36, 0.14);
  const double hop = jump.lift;
  const double lift = 58 * hop;
  const double cx = w / 2;
  // water ripples round the pad, spreading as the frog lands
  for (int k = 0; k < 2; ++k) {
    const double spread = std::fmod(t + k * 0.5, 1.0);
    ellipse(cr, cx, padY + 4, 80 + 26 * spread, 16 + 6 * spread);
    setColor(cr, withAlpha(pal::white, 0.7 * (1 - spread)));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // the lily pad with its notch
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, padY);
  cairo_scale(cr, 1.0, 0.28);
  cairo_arc(cr, 0, 0, 82, rad(-70), rad(-110) + kTau);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  paint(cr, pal::lime, padY - 24, padY + 24, 4);
  // a pink flower on the pad
  flower(cr, cx + 62, padY - 4, 9, pal::pink, pal::yellow);
  const double baseY = padY - 8 - lift;
  groundShadow(cr, cx, padY - 2, 52, lift);
  squashAbout(cr, cx, baseY, jump.squash, 0.18);
  // back legs: folded at the sides when sitting, stretched down in the air
  for (int s : {-1, 1}) {
    const double kx = cx + s * (48 - 10 * hop), ky = baseY - 28 + 18 * hop;
    const double fx = cx + s * (58 - 26 * hop), fy = baseY + 4 + 34 * hop;
    limbCurve(cr, cx + s * 24, baseY - 30, kx + s * 14, ky - 10, kx + s * 10, ky + 14, fx, fy, 15, pal::green);
    ellipse(cr, fx + s * 8, fy + 2, 16, 7);
    paint(cr, pal::green, fy - 5, fy + 9, 3.5);
  }
  // body
  ellipse(cr, cx, baseY - 40, 50, 38);
  paint(cr, pal::green, baseY - 78, baseY - 2, lw);
  ellipse(cr, cx, baseY - 30, 32, 24);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  // front legs
  for (int s : {-1, 1}) {
    limb(cr, cx + s * 20, baseY - 34, cx + s * 24, baseY - 4 + 6 * hop, 11, pal::green);
    ellipse(cr, cx + s * 26, baseY - 2 + 6 * hop, 10, 5);
    paint(cr, pal::green, baseY - 7, baseY + 3, 3);
  }
  // head: a wide green dome with the eyes on top
  const double hy = baseY - 92;
  // the throat sac puffs out as it calls, before the hop
  const double puff = bump(t, 0.02, 0.3);
  if (puff > 0.05) {
    ellipse(cr, cx, hy + 36, 20 + 12 * puff, 10 + 14 * puff);
    paint(cr, lighter(pal::lemon, 0.3), hy + 24, hy + 60, 3.5);
  }
  ellipse(cr, cx, hy + 10, 56, 36);
  paint(cr, pal::green, hy - 26, hy + 46, lw);
  shine(cr, cx - 26, hy - 6, 16, 7, 0.4);
  for (int s : {-1, 1}) {
    circle(cr, cx + s * 28, hy - 18, 19);
    paint(cr, pal::green, hy - 37, hy + 1, lw);
  }
  // eyes shut while it croaks, wide in the crouch, a laugh in the air
  const Expression e = puff > 0.3          ? Expression::EyesClosed
                       : t > 0.3 && t < 0.4 ? Expression::Surprised
                       : hop > 0.2          ? Expression::Laughing
                                            : Expression::Happy;
  FaceRig rig{"frog", cx, hy - 20, 28, 13, 36, 58, 3.5, 0, -0.1, 38, 36, 10};
  rig.brows = false;
  face(cr, rig, e, blinkAt(t, 0.89));
  cairo_restore(cr);
}

// ---------------------------------------------------------------- rabbit

// Sits up holding its carrot, crouches, hops once with its ears flopping behind and lands
// with a squash, wiggling its nose.
void rabbit(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double cx = w / 2, ground = h - 18;
  const Hop jump = hopAt(t, 0.2, 0.12, 0.4, 0.14);
  const double hop = jump.lift, lift = 48 * hop;
  groundShadow(cr, cx, ground, 60, lift);
  squashAbout(cr, cx, ground - lift, jump.squash, 0.16);
  const double by = ground - 52 - lift;
  // back feet: big and flat, pointing down in the air
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 32, by + 38 + 6 * hop, 26 - 6 * hop, 12 + 4 * hop);
    paint(cr, pal::white, by + 26, by + 54, lw);
    ellipse(cr, cx + s * 36, by + 40 + 6 * hop, 10, 5);
    setColor(cr, lighter(pal::pink, 0.3));
    cairo_fill(cr);
  }
  // body, stretched a little in the air
  ellipse(cr, cx, by, 46 - 4 * hop, 52 + 8 * hop);
  paint(cr, pal::white, by - 52, by + 52, lw);
  ellipse(cr, cx, by + 10, 28, 34);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  // the carrot it holds to its chest, the front paws round it
  carrot(cr, cx + 6, by + 14 - 6 * hop, 58, 28, 3);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 12 + 2, by + 18 + s * 8 - 6 * hop, 11, 9);
    paint(cr, pal::white, by + 8, by + 30, 3.5);
  }
  // head with its long ears, flopping back as it rises and forward as it lands
  const double hx = cx, hy = by - 72, r = 42;
  const double flop = 14 * std::sin(kTau * t);
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, hx + s * r * 0.36, hy - r * 0.72);
    cairo_rotate(cr, rad(s * (10 + flop * 0.6)));
    ellipse(cr, 0, -r * 0.62, r * 0.24, r * 0.68);
    cairo_restore(cr);
    paint(cr, pal::white, hy - r * 2.0, hy - r * 0.4, lw);
    cairo_save(cr);
    cairo_translate(cr, hx + s * r * 0.36, hy - r * 0.72);
    cairo_rotate(cr, rad(s * (10 + flop * 0.6)));
    ellipse(cr, 0, -r * 0.58, r * 0.12, r * 0.5);
    cairo_restore(cr);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  ellipse(cr, hx, hy, r, r * 0.92);
  paint(cr, pal::white, hy - r, hy + r, lw);
  // the nose twitches up and down
  const double twitch = 3 * std::sin(kTau * 2 * t);
  // wide-eyed in the crouch, laughing in the air, eyes shut as it lands
  const Expression e = t >= 0.2 && t < 0.32    ? Expression::Surprised
                       : t >= 0.32 && t < 0.72 ? Expression::Laughing
                       : t >= 0.72 && t < 0.86 ? Expression::EyesClosed
                                               : Expression::Happy;
  const FaceRig rig{"rabbit", hx, hy - r * 0.15, r * 0.38, r * 0.22, r * 0.6 + twitch * 0.5, r * 0.34, 3, 0, 0.1,
                    r * 0.6, r * 0.45, r * 0.2};
  face(cr, rig, e, blinkAt(t, 0.89));
  heart(cr, hx, hy + r * 0.22 + twitch, r * 0.24);
  paintFlat(cr, pal::rose, 2.5);
  if (e == Expression::Happy || e == Expression::EyesClosed) {
    roundedRect(cr, hx - r * 0.1, hy + r * 0.5 + twitch * 0.5, r * 0.2, r * 0.16, r * 0.04);
    paintFlat(cr, pal::white, 2.5);
  }
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, hx + s * r * 0.35, hy + r * (0.3 + k * 0.12) + twitch);
      cairo_line_to(cr, hx + s * r * 0.9, hy + r * (0.2 + k * 0.22) + twitch * 1.5);
      strokeLine(cr, 2, pal::inkSoft);
    }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- lion

// Lies on the grass and roars: the head lifts, the mouth opens wide, the mane puffs out and
// the tail's tuft swishes.
void lion(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double ground = h - 18;
  const double roar = hump(t);
  // before the roar the head dips and draws breath (anticipation), after it settles
  const double dip = bump(t, 0.0, 0.3);
  groundShadow(cr, w * 0.55, ground, 120, 0);
  // tail, swishing behind
  const double sw = std::sin(kTau * t);
  const double tx = w - 34 + 10 * sw, ty = ground - 120 - 16 * sw;
  limbCurve(cr, w - 82, ground - 58, w - 28, ground - 60, w - 40, ground - 100, tx, ty, 11, pal::yellow);
  blob(cr, tx, ty, 16, 6, 0.2, 4);
  paint(cr, pal::orange, ty - 16, ty + 16, 4);
  // back legs and body, lying down, facing left
  ellipse(cr, w - 100, ground - 22, 38, 20);
  paint(cr, pal::yellow, ground - 42, ground - 2, lw);
  ellipse(cr, w * 0.58, ground - 58, 98, 48);
  paint(cr, pal::yellow, ground - 106, ground - 10, lw);
  ellipse(cr, w * 0.6, ground - 44, 60, 22);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  // front paws, stretched out in front
  for (int k = 0; k < 2; ++k) {
    const double px = 52 + k * 40;
    roundedRect(cr, px - 24, ground - 30, 56, 28, 14);
    paint(cr, pal::yellow, ground - 30, ground - 2, lw);
    for (int c = 0; c < 2; ++c) {
      cairo_new_path(cr);
      cairo_move_to(cr, px - 14 + c * 8, ground - 8);
      cairo_line_to(cr, px - 14 + c * 8, ground - 16);
      strokeLine(cr, 2.5, pal::inkSoft);
    }
  }
  // head: lifts and tips back a little as it roars
  const double hx = 86, hy = ground - 112 - 22 * roar + 10 * dip, r = 50;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, rad(8 * roar));
  // a shaggy mane of hair (round petals would make it a sunflower), puffing out as it roars
  const double mane = 1.0 + 0.14 * roar;
  lionMane(cr, 0, r * 0.05, r * 1.42 * mane);
  for (int s : {-1, 1}) {
    circle(cr, s * r * 0.62, -r * 0.72, r * 0.22);
    paint(cr, pal::yellow, -r * 0.94, -r * 0.5, lw);
    circle(cr, s * r * 0.62, -r * 0.72, r * 0.11);
    setColor(cr, pal::coral);
    cairo_fill(cr);
  }
  circle(cr, 0, 0, r * 0.86);
  paint(cr, pal::yellow, -r, r, lw);
  shine(cr, -r * 0.4, -r * 0.55, r * 0.25, r * 0.12, 0.35);
  // wide-eyed as it draws breath, eyes squeezed shut with the roar
  FaceRig rig{"lion", 0, -r * 0.22, r * 0.34, r * 0.19, r * 0.6, r * 0.5, 3, 0, 0.1, r * 0.55, r * 0.44, r * 0.18};
  rig.ownMouth = true;
  face(cr, rig, callFace(roar), 1.0);
  // a cream muzzle of two round cheeks under a dark nose
  cairo_new_path(cr);
  circle(cr, -r * 0.18, r * 0.3, r * 0.24);
  circle(cr, r * 0.18, r * 0.3, r * 0.24);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  nose(cr, 0, r * 0.16, r * 0.14, r * 0.1, darker(pal::brown, 0.3));
  callingMouth(cr, 0, r * 0.38, r * 0.9, roar, 3.5);
  if (roar > 0.3)
    for (int s : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, s * r * 0.2, r * 0.42);
      cairo_line_to(cr, s * r * 0.13, r * 0.42 + r * 0.16 * roar);
      cairo_line_to(cr, s * r * 0.06, r * 0.42);
      cairo_close_path(cr);
      paintFlat(cr, pal::white, 2);
    }
  cairo_restore(cr);
  callLines(cr, hx - r * 1.25, hy + r * 0.3, -1, 30, roar);
}

// ---------------------------------------------------------------- cow

// Stands in the meadow chewing (the jaw goes side to side), then lifts its head and moos;
// its tail swishes and the bell on its collar swings.
void cow(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double ground = h - 16;
  const double moo = bump(t, 0.42, 0.5);
  const double chew = t < 0.42 ? std::sin(kTau * 2.4 * t) : 0.0;
  groundShadow(cr, w * 0.55, ground, 110, 0);
  const Color spot{0.35, 0.25, 0.22};
  // tail
  const double sw = std::sin(kTau * t);
  const double tx = w - 20 + 6 * sw, ty = ground - 52 + 4 * std::fabs(sw);
  limbCurve(cr, w - 52, ground - 118, w - 22, ground - 110, w - 20 + 10 * sw, ground - 84, tx, ty, 7, pal::white);
  blob(cr, tx, ty + 6, 10, 6, 0.2, 7);
  paint(cr, spot, ty - 4, ty + 16, 3.5);
  // far legs, then near legs
  for (int k = 0; k < 4; ++k) {
    const double lx = (k % 2 == 0 ? 108 : w - 78) + (k < 2 ? 18 : 0);
    const Color c = k < 2 ? darker(pal::white, 0.08) : pal::white;
    roundedRect(cr, lx - 13, ground - 72, 26, 62, 10);
    paint(cr, c, ground - 72, ground - 10, lw);
    roundedRect(cr, lx - 14, ground - 18, 28, 16, 6);
    paint(cr, pal::brown, ground - 18, ground - 2, lw);
  }
  // body with spots and a pink udder
  ellipse(cr, w - 130, ground - 56, 16, 12);
  paint(cr, pal::pink, ground - 68, ground - 44, 3.5);
  roundedRect(cr, 86, ground - 150, w - 120, 96, 46);
  paint(cr, pal::white, ground - 150, ground - 54, lw);
  cairo_save(cr);
  roundedRect(cr, 86, ground - 150, w - 120, 96, 46);
  cairo_clip(cr);
  blob(cr, 150, ground - 128, 26, 6, 0.25, 3);
  blob(cr, w - 84, ground - 96, 30, 6, 0.25, 11);
  blob(cr, 196, ground - 70, 18, 5, 0.25, 5);
  setColor(cr, spot);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 86, ground - 150, w - 120, 96, 46);
  outline(cr, lw);
  shine(cr, 130, ground - 138, 30, 8, 0.35);
  // head at the front (left), lifting for the moo
  const double hx = 72, hy = ground - 150 - 14 * moo, r = 50;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, rad(-6 * moo));
  // collar and bell, swinging
  const double bell = 16 * std::sin(kTau * t + 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.5, r * 0.86);
  cairo_curve_to(cr, -r * 0.2, r * 1.06, r * 0.2, r * 1.06, r * 0.5, r * 0.86);
  strokeLine(cr, 10, pal::ink);
  cairo_move_to(cr, -r * 0.5, r * 0.86);
  cairo_curve_to(cr, -r * 0.2, r * 1.06, r * 0.2, r * 1.06, r * 0.5, r * 0.86);
  strokeLine(cr, 6, pal::red);
  cairo_save(cr);
  cairo_translate(cr, 0, r * 1.0);
  cairo_rotate(cr, rad(bell));
  cairo_new_path(cr);
  cairo_move_to(cr, -9, 4);
  cairo_curve_to(cr, -10, 24, -14, 26, -14, 28);
  cairo_line_to(cr, 14, 28);
  cairo_curve_to(cr, 14, 26, 10, 24, 9, 4);
  cairo_close_path(cr);
  paint(cr, pal::yellow, 4, 28, 3.5);
  circle(cr, 0, 30, 4);
  paintFlat(cr, pal::orange, 2);
  cairo_restore(cr);
  // horns and ears
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * r * 0.42, -r * 0.75);
    cairo_curve_to(cr, s * r * 0.55, -r * 1.15, s * r * 0.8, -r * 1.2, s * r * 0.85, -r * 1.25);
    cairo_curve_to(cr, s * r * 0.9, -r * 1.0, s * r * 0.8, -r * 0.75, s * r * 0.65, -r * 0.6);
    cairo_close_path(cr);
    paint(cr, pal::cream, -r * 1.25, -r * 0.6, lw);
    cairo_save(cr);
    cairo_translate(cr, s * r * 1.0, -r * 0.35);
    cairo_rotate(cr, rad(-s * 20 + 6 * std::sin(kTau * t)));
    ellipse(cr, 0, 0, r * 0.38, r * 0.2);
    cairo_restore(cr);
    paint(cr, pal::white, -r * 0.55, -r * 0.15, lw);
  }
  ellipse(cr, 0, 0, r * 0.88, r);
  paint(cr, pal::white, -r, r, lw);
  cairo_save(cr);
  ellipse(cr, 0, 0, r * 0.88, r);
  cairo_clip(cr);
  blob(cr, -r * 0.55, -r * 0.55, r * 0.38, 6, 0.2, 3);
  setColor(cr, spot);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, 0, 0, r * 0.88, r);
  outline(cr, lw);
  // chewing contentedly with its eyes shut, then the moo
  FaceRig rig{"cow", 0, -r * 0.2, r * 0.34, r * 0.2, r * 0.86, r * 0.44, 3, 0, 0.1, r * 0.6, r * 0.38, r * 0.17};
  rig.ownMouth = true;
  const Expression e = t > 0.06 && t < 0.36 ? Expression::EyesClosed : callFace(moo);
  face(cr, rig, e, blinkAt(t, 0.95));
  // the muzzle chews from side to side
  const double mx = 6 * chew;
  ellipse(cr, mx, r * 0.5, r * 0.64, r * 0.42);
  paint(cr, pal::pink, r * 0.08, r * 0.92, lw);
  for (int s : {-1, 1}) {
    ellipse(cr, mx + s * r * 0.22, r * 0.4, r * 0.08, r * 0.1);
    setColor(cr, darker(pal::rose, 0.3));
    cairo_fill(cr);
  }
  if (moo > 0.1) {
    ellipse(cr, mx, r * 0.66, r * (0.14 + 0.06 * moo), r * (0.06 + 0.16 * moo));
    setColor(cr, {0.55, 0.16, 0.20});
    cairo_fill_preserve(cr);
    outline(cr, 3);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, mx - r * 0.22, r * 0.64);
    cairo_curve_to(cr, mx - r * 0.08, r * (0.72 + 0.06 * chew), mx + r * 0.08, r * (0.72 - 0.06 * chew),
                   mx + r * 0.22, r * 0.64);
    strokeLine(cr, 3.5, pal::ink);
  }
  cairo_restore(cr);
  callLines(cr, hx - r * 1.0, hy + r * 0.6, -1, 22, moo);
}

// ---------------------------------------------------------------- dog

// Stands and barks twice, bouncing on its front paws, wagging its tail hard.
void dog(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double ground = h - 16;
  const double bark = bump(t, 0.08, 0.3) + bump(t, 0.45, 0.3);
  const double bounce = 10 * bark;
  groundShadow(cr, w * 0.55, ground, 96, 0);
  // the tail wags fast, up at the back
  const double wag = std::sin(kTau * 2 * t);
  cairo_save(cr);
  cairo_translate(cr, w - 58, ground - 98);
  cairo_rotate(cr, rad(-30 + 28 * wag));
  limbCurve(cr, 0, 0, 14, -10, 26, -26, 30, -46, 12, pal::sand);
  cairo_restore(cr);
  // legs, far then near
  for (int k = 0; k < 4; ++k) {
    const bool front = k % 2 == 0;
    const double lx = (front ? 92 : w - 76) + (k < 2 ? 16 : 0);
    const double up = front ? bounce : 0;
    const Color c = k < 2 ? darker(pal::sand, 0.08) : pal::sand;
    roundedRect(cr, lx - 12, ground - 64 - up, 24, 58, 10);
    paint(cr, c, ground - 64 - up, ground - 6 - up, lw);
    ellipse(cr, lx + (front ? -4 : 0), ground - 8 - up, 15, 8);
    paint(cr, pal::cream, ground - 16 - up, ground - up, 3.5);
  }
  // body, tipping back a little as the front bounces
  cairo_save(cr);
  cairo_translate(cr, w * 0.55, ground - 92);
  cairo_rotate(cr, rad(-3 * bark));
  roundedRect(cr, -w * 0.34, -36, w * 0.66, 70, 34);
  paint(cr, pal::sand, -36, 34, lw);
  cairo_save(cr);
  roundedRect(cr, -w * 0.34, -36, w * 0.66, 70, 34);
  cairo_clip(cr);
  blob(cr, w * 0.12, -28, 24, 6, 0.2, 8);
  setColor(cr, pal::brown);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, -w * 0.34, -36, w * 0.66, 70, 34);
  outline(cr, lw);
  cairo_restore(cr);
  // head at the front (left)
  const double hx = 70, hy = ground - 128 - bounce, r = 46;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, rad(-5 * bark));
  // collar with a tag
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.45, r * 0.86);
  cairo_curve_to(cr, -r * 0.2, r * 1.02, r * 0.2, r * 1.02, r * 0.45, r * 0.86);
  strokeLine(cr, 10, pal::ink);
  cairo_move_to(cr, -r * 0.45, r * 0.86);
  cairo_curve_to(cr, -r * 0.2, r * 1.02, r * 0.2, r * 1.02, r * 0.45, r * 0.86);
  strokeLine(cr, 6, pal::blue);
  circle(cr, 0, r * 1.06, 6);
  paintFlat(cr, pal::yellow, 2.5);
  circle(cr, 0, 0, r);
  paint(cr, pal::sand, -r, r, lw);
  cairo_save(cr);
  circle(cr, 0, 0, r);
  cairo_clip(cr);
  blob(cr, r * 0.38, -r * 0.25, r * 0.32, 7, 0.1, 5);
  setColor(cr, pal::brown);
  cairo_fill(cr);
  cairo_restore(cr);
  circle(cr, 0, 0, r);
  outline(cr, lw);
  // floppy ears, flying up with each bark
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, s * r * 0.55, -r * 0.8);
    cairo_rotate(cr, rad(-s * 22 * bark));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * r * 0.7, -r * 0.05, s * r * 0.75, r * 0.9, s * r * 0.5, r * 1.15);
    cairo_curve_to(cr, s * r * 0.3, r * 1.25, s * r * 0.15, r * 0.6, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint(cr, pal::brown, -r, r * 0.4, lw);
  }
  FaceRig rig{"dog", 0, -r * 0.22, r * 0.36, r * 0.2, r * 0.66, r * 0.5, 3, 0, 0.1, r * 0.62, r * 0.47, r * 0.17};
  rig.ownMouth = true;
  face(cr, rig, callFace(bark), blinkAt(t, 0.9));
  ellipse(cr, 0, r * 0.3, r * 0.42, r * 0.3);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  callingMouth(cr, 0, r * 0.44, r * 0.6, bark, 3.5);
  nose(cr, 0, r * 0.22, r * 0.17, r * 0.12, pal::ink);
  cairo_restore(cr);
  callLines(cr, hx - r * 1.05, hy + r * 0.3, -1, 20, bark);
}

// ---------------------------------------------------------------- goat

// Stands on a little rock, bleats with its head bobbing and its beard wagging, and skips up.
void goat(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double ground = h - 14;
  const double bleat = bump(t, 0.05, 0.45);
  const Hop jump = hopAt(t, 0.5, 0.1, 0.28, 0.12);
  const double skip = jump.lift;
  const double lift = 34 * skip;
  // the rock
  cairo_new_path(cr);
  cairo_move_to(cr, 40, ground);
  cairo_curve_to(cr, 44, ground - 34, 80, ground - 44, w / 2, ground - 42);
  cairo_curve_to(cr, w - 80, ground - 44, w - 40, ground - 30, w - 34, ground);
  cairo_close_path(cr);
  paint(cr, pal::grey, ground - 44, ground, 4);
  const double top = ground - 40;
  groundShadow(cr, w * 0.55, top, 80, lift);
  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  squashAbout(cr, w * 0.55, top, jump.squash, 0.14);
  // short tail flicking
  const double flick = std::sin(kTau * 2 * t);
  cairo_save(cr);
  cairo_translate(cr, w - 52, top - 112);
  cairo_rotate(cr, rad(-40 + 20 * flick));
  ellipse(cr, 10, 0, 14, 7);
  cairo_restore(cr);
  paint(cr, pal::cream, top - 124, top - 100, 3.5);
  // legs, tucked a little in the air
  for (int k = 0; k < 4; ++k) {
    const bool front = k % 2 == 0;
    const double lx = (front ? 92 : w - 74) + (k < 2 ? 14 : 0);
    const double tuck = 10 * skip * (front ? 1 : -1);
    const Color c = k < 2 ? darker(pal::cream, 0.1) : pal::cream;
    limb(cr, lx, top - 60, lx + tuck, top - 12, 14, c);
    roundedRect(cr, lx + tuck - 9, top - 16, 18, 14, 5);
    paint(cr, pal::inkSoft, top - 16, top - 2, 3);
  }
  // body, shaggy at the edge
  ellipse(cr, w * 0.57, top - 88, 78, 38);
  paint(cr, pal::cream, top - 126, top - 50, lw);
  shine(cr, w * 0.5, top - 112, 24, 7, 0.4);
  // head at the front (left), bobbing as it bleats
  const double bob = 8 * std::sin(kTau * 3 * t) * bleat;
  const double hx = 76, hy = top - 140 + bob, r = 42;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, rad(-4 * bleat));
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * r * 0.2, -r * 0.8);
    cairo_curve_to(cr, s * r * 0.3, -r * 1.4, s * r * 0.8, -r * 1.4, s * r * 0.85, -r * 1.0);
    cairo_curve_to(cr, s * r * 0.6, -r * 1.15, s * r * 0.45, -r * 1.0, s * r * 0.45, -r * 0.75);
    cairo_close_path(cr);
    paint(cr, pal::tan, -r * 1.4, -r * 0.7, lw);
    cairo_save(cr);
    cairo_translate(cr, s * r * 0.95, -r * 0.2);
    cairo_rotate(cr, rad(s * (20 + 12 * bleat)));
    ellipse(cr, 0, 0, r * 0.36, r * 0.15);
    cairo_restore(cr);
    paint(cr, pal::cream, -r * 0.4, 0, lw);
  }
  ellipse(cr, 0, 0, r * 0.8, r);
  paint(cr, pal::cream, -r, r, lw);
  // a long tufted beard under the chin, a shade darker than the face, wagging with the bleat
  const double beard = 8 * std::sin(kTau * 3 * t) * bleat;
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.3, r * 0.7);
  cairo_curve_to(cr, -r * 0.34, r * 1.1, -r * 0.14 + beard * 0.5, r * 1.5, beard, r * 1.7);
  cairo_curve_to(cr, r * 0.06 + beard * 0.7, r * 1.5, r * 0.34, r * 1.1, r * 0.3, r * 0.7);
  cairo_curve_to(cr, r * 0.12, r * 0.84, -r * 0.12, r * 0.84, -r * 0.3, r * 0.7);
  cairo_close_path(cr);
  paint(cr, darker(pal::tan, 0.05), r * 0.7, r * 1.7, lw);
  for (int k = -1; k <= 1; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, k * r * 0.12, r * 0.95);
    cairo_line_to(cr, k * r * 0.07 + beard * 0.7, r * 1.4);
    strokeLine(cr, 2, pal::inkSoft);
  }
  FaceRig rig{"goat", 0, -r * 0.18, r * 0.32, r * 0.2, r * 0.7, r * 0.4, 3, 0, 0.1, r * 0.55, r * 0.4, r * 0.16};
  rig.ownMouth = true;
  const Expression e = t >= 0.5 && t < 0.6 ? Expression::Surprised : skip > 0.2 ? Expression::Laughing : callFace(bleat);
  face(cr, rig, e, blinkAt(t, 0.93));
  nose(cr, 0, r * 0.25, r * 0.13, r * 0.08, pal::pink, 2.5);
  callingMouth(cr, 0, r * 0.52, r * 0.5, bleat, 3.5);
  cairo_restore(cr);
  callLines(cr, hx - r * 1.05, hy + r * 0.4, -1, 20, bleat);
  cairo_restore(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- pig

// Stands in a mud puddle, lifts its snout to oink, wiggles from side to side with its curly
// tail spinning, and splashes the mud.
void pig(cairo_t* cr, double w, double h, double t) {
  const double lw = 4.5;
  const double ground = h - 20;
  const double oink = bump(t, 0.05, 0.3) + bump(t, 0.42, 0.3);
  const double wiggle = std::sin(kTau * t) * std::sin(kPi * t);
  // the mud puddle
  ellipse(cr, w * 0.52, ground, 104, 20);
  paint(cr, darker(pal::brown, 0.05), ground - 20, ground + 20, 4);
  // splashes, rising and falling with the wiggle
  for (int k = 0; k < 4; ++k) {
    const double u = std::fmod(t * 2 + k * 0.25, 1.0);
    const double sx = w * 0.52 + (k % 2 ? 1 : -1) * (60 + 30 * u), sy = ground - 10 - 40 * std::sin(kPi * u);
    circle(cr, sx, sy, 6 * (1 - 0.5 * u));
    paint(cr, pal::brown, sy - 6, sy + 6, 2.5);
  }
  cairo_save(cr);
  cairo_translate(cr, w * 0.52, ground);
  cairo_rotate(cr, rad(4 * wiggle));
  cairo_translate(cr, -w * 0.52, -ground);
  // curly tail at the back (right), spinning
  cairo_save(cr);
  cairo_translate(cr, w - 22, ground - 100);
  cairo_rotate(cr, kTau * t);
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double a = i / 40.0 * kTau * 1.4, rr = 4 + 8 * i / 40.0;
    const double x = rr * std::cos(a), y = rr * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  strokeLine(cr, 12, pal::ink);
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double a = i / 40.0 * kTau * 1.4, rr = 4 + 8 * i / 40.0;
    const double x = rr * std::cos(a), y = rr * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  strokeLine(cr, 6, pal::pink);
  cairo_restore(cr);
  // legs, far then near
  for (int k = 0; k < 4; ++k) {
    const bool front = k % 2 == 0;
    const double lx = (front ? 92 : w - 76) + (k < 2 ? 16 : 0);
    const Color c = k < 2 ? darker(pal::pink, 0.1) : pal::pink;
    roundedRect(cr, lx - 12, ground - 50, 24, 44, 9);
    paint(cr, c, ground - 50, ground - 6, lw);
    roundedRect(cr, lx - 12, ground - 16, 24, 12, 5);
    paint(cr, pal::rose, ground - 16, ground - 4, 3);
  }
  // round body
  ellipse(cr, w * 0.57, ground - 82, 86, 52);
  paint(cr, pal::pink, ground - 134, ground - 30, lw);
  shine(cr, w * 0.5, ground - 116, 30, 9, 0.45);
  // a mud spot on its side
  blob(cr, w * 0.66, ground - 60, 16, 6, 0.3, 2);
  setColor(cr, withAlpha(pal::brown, 0.8));
  cairo_fill(cr);
  // head at the front (left); the snout lifts to oink
  const double hx = 70, hy = ground - 112 - 6 * oink, r = 46;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, rad(-8 * oink));
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, s * r * 0.6, -r * 0.8);
    cairo_rotate(cr, rad(s * (8 + 16 * oink)));
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.26, r * 0.1);
    cairo_line_to(cr, s * r * 0.24, -r * 0.34);
    cairo_line_to(cr, r * 0.26, r * 0.16);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint(cr, pal::pink, -r * 1.2, -r * 0.6, lw);
  }
  circle(cr, 0, 0, r);
  paint(cr, pal::pink, -r, r, lw);
  shine(cr, -r * 0.4, -r * 0.6, r * 0.3, r * 0.15);
  FaceRig rig{"pig", 0, -r * 0.3, r * 0.38, r * 0.19, r * 0.9, r * 0.4, 3, 0, 0.1, r * 0.62, r * 0.45, r * 0.18};
  rig.ownMouth = true;
  face(cr, rig, callFace(oink), blinkAt(t, 0.92));
  const double snoutY = r * (0.2 - 0.08 * oink);
  ellipse(cr, 0, snoutY, r * (0.4 + 0.04 * oink), r * 0.28);
  paint(cr, pal::rose, snoutY - r * 0.28, snoutY + r * 0.28, lw);
  for (int s : {-1, 1}) {
    ellipse(cr, s * r * 0.13, snoutY, r * 0.06, r * 0.1);
    setColor(cr, darker(pal::rose, 0.4));
    cairo_fill(cr);
  }
  callingMouth(cr, 0, r * 0.6, r * 0.4, oink, 3.5);
  cairo_restore(cr);
  cairo_restore(cr);
  callLines(cr, hx - r * 1.05, hy + r * 0.3, -1, 20, oink);
}

const Series kSeries[] = {
    // the played frames, 1-8 and 10, of the board's series
    {assets::animals::kFrames[0].base, 9, 260, 300, monkey}, {assets::animals::kFrames[1].base, 9, 220, 230, frog},
    {assets::animals::kFrames[2].base, 9, 210, 270, rabbit}, {assets::animals::kFrames[3].base, 9, 300, 250, lion},
    {assets::animals::kFrames[4].base, 9, 290, 250, cow},    {assets::animals::kFrames[5].base, 9, 250, 220, dog},
    {assets::animals::kFrames[6].base, 9, 240, 280, goat},   {assets::animals::kFrames[7].base, 9, 250, 210, pig},
};

}  // namespace

ASSETGEN_SET(animals_art) {
  using namespace assetgen;
  // the played frames skip 0009
  for (const Series& a : kSeries) addSeries(a, 14, {1, 2, 3, 4, 5, 6, 7, 8, 10});
}
