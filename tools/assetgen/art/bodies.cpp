// Whole animals and things for the drag puzzles (Bodies.hpp). Each is designed in a box of
// 240 × 192 units: x from -120 to 120, y from -192 up to the ground at 0 (cairo's y grows
// downwards), outlines 5 units thick; body() scales that box to the size asked for.
#include "art/Bodies.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using engine::kPi;
constexpr double kLw = 5;  // outline, in design units
// Cairo measures angles from the positive x axis towards positive y, which points down here, so
// positive degrees turn clockwise on screen: 90 points at the ground and 270 at the sky.
double rad(double deg) { return deg * kPi / 180.0; }

// A leg standing on the ground: a rounded bar from `top` down to the ground, with a hoof
// or paw of `foot` at its end when foot has colour.
void leg(cairo_t* cr, double x, double top, double w, Color c, Color foot = {0, 0, 0, 0}) {
  // `top` has to be negative, since y shrinks upwards and -top becomes the height of the bar. A
  // call with x -38, top -72 and w 26 gives a bar from x -51 to -25, 72 tall, standing on y 0.
  roundedRect(cr, x - w / 2, top, w, -top, w * 0.45);
  paint(cr, c, top, 0, kLw);
  // The default foot colour has zero alpha, which is what leaves a leg without a hoof. The hoof is
  // laid over the lower end of the leg and its height follows the width: a leg 24 wide gets one
  // 10.8 high.
  if (foot.a > 0) {
    roundedRect(cr, x - w / 2, -w * 0.45, w, w * 0.45, w * 0.2);
    paint(cr, foot, -w * 0.45, 0, kLw);
  }
}

// A thick rounded stroke along the current path, outlined: tails, trunks, limbs.
void rope(cairo_t* cr, double width, Color c) {
  // The caller builds the path first, and it is used up here. The ink goes down first and wider,
  // then the colour over its middle: width 10 gives 20 of ink under 10 of colour, so 5 units show
  // on each side. Stroking with preserve keeps the path for the second pass. The round cap and
  // join stay set in the context afterwards, until something changes them or body() restores its
  // state.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width + 2 * kLw);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Meant to follow rope(), centred near the end of the tail so that it covers the rounded tip. The
// shading spans the nominal radius, y - r to y + r, whatever the uneven edge of the blob does.
void tuft(cairo_t* cr, double x, double y, double r, Color c) {
  blob(cr, x, y, r, 7, 0.22, 11);
  paint(cr, c, y - r, y + r, kLw);
}

// ---------------------------------------------------------------- animals

void drawLion(cairo_t* cr, Expression e) {
  const Color coat = mix(pal::yellow, pal::orange, 0.35), far = darker(coat, 0.12);
  leg(cr, -38, -72, 26, far);
  leg(cr, 50, -72, 26, far);
  cairo_new_path(cr);
  cairo_move_to(cr, -72, -88);
  cairo_curve_to(cr, -100, -92, -108, -110, -104, -138);
  rope(cr, 10, coat);
  tuft(cr, -103, -146, 15, pal::orange);
  ellipse(cr, -5, -92, 80, 40);
  paint(cr, coat, -132, -52, kLw);
  shine(cr, -35, -112, 30, 9, 0.35);
  leg(cr, -64, -68, 26, coat);
  leg(cr, 24, -68, 26, coat);
  animalHead(cr, Animal::Lion, 62, -126, 46, e);
}

void drawRhino(cairo_t* cr) {
  const Color skin = mix(pal::grey, pal::skyDeep, 0.18), far = darker(skin, 0.12);
  leg(cr, -48, -62, 32, far, lighter(pal::sand, 0.3));
  leg(cr, 40, -62, 32, far, lighter(pal::sand, 0.3));
  cairo_new_path(cr);
  cairo_move_to(cr, -92, -100);
  cairo_curve_to(cr, -104, -96, -110, -84, -108, -70);
  rope(cr, 6, skin);
  tuft(cr, -108, -66, 7, darker(skin, 0.3));
  ellipse(cr, -18, -90, 82, 48);
  paint(cr, skin, -138, -42, kLw);
  shine(cr, -50, -116, 30, 10, 0.35);
  // a fold behind the shoulder
  cairo_new_path(cr);
  // This crease is an open curve drawn after the body and before the near legs, so the front leg
  // can overlap its lower end.
  cairo_move_to(cr, 22, -126);
  cairo_curve_to(cr, 12, -108, 12, -80, 22, -60);
  setColor(cr, darker(skin, 0.3));
  cairo_set_line_width(cr, kLw * 0.7);
  cairo_stroke(cr);
  leg(cr, -76, -58, 32, skin, lighter(pal::sand, 0.3));
  leg(cr, 12, -58, 32, skin, lighter(pal::sand, 0.3));
  // the head in profile, snout to the right, two horns on it
  auto horn = [&](double x0, double x1, double base, double tipX, double tipY) {
    // The base runs from x0 to x1 at height `base`, and the tip must lie above it, so tipY is the
    // smaller number and also the top of the shading. The first horn rises from -126 to -150, 24
    // units, and the one nearer the snout from -96 to -150, 54 units. Both are called after the
    // head is painted, so their bases lie over it.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0 + 2, base - 20, tipX - 8, tipY + 14, tipX, tipY);
    cairo_curve_to(cr, tipX + 2, tipY + 18, x1, base - 14, x1, base);
    cairo_close_path(cr);
    paint(cr, lighter(pal::sand, 0.3), tipY, base, kLw);
  };
  cairo_new_path(cr);
  cairo_move_to(cr, 30, -128);
  cairo_curve_to(cr, 50, -142, 84, -132, 104, -108);
  cairo_curve_to(cr, 118, -92, 120, -72, 108, -62);
  cairo_curve_to(cr, 92, -50, 58, -52, 40, -64);
  cairo_close_path(cr);
  paint(cr, skin, -140, -52, kLw);
  horn(68, 84, -126, 82, -150);
  horn(92, 112, -96, 110, -150);
  // The rotation applies while the ear's path is being built and is undone before painting. Cairo
  // keeps the current path across cairo_restore, so the ear stays tilted while its shading range
  // and outline are measured in upright units. Minus 25 degrees leans the top of the ear to the
  // left, away from the snout.
  cairo_save(cr);
  cairo_translate(cr, 42, -134);
  cairo_rotate(cr, rad(-25));
  ellipse(cr, 0, 0, 8, 16);
  cairo_restore(cr);
  paint(cr, skin, -150, -120, kLw);
  ellipse(cr, 42, -136, 3.5, 9);
  setColor(cr, pal::pink);
  cairo_fill(cr);
  eye(cr, 70, -102, 10, 0.4, 0.1);
  cheeks(cr, 82, 82, -82, 8);
  cairo_new_path(cr);
  // Going from 40 to 130 degrees passes through 90, the lowest point of the circle, so the arc
  // sags into a smile. It runs from about (109, -70) through y -66 to about (92, -69).
  cairo_arc(cr, 100, -78, 12, rad(40), rad(130));
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.8);
  cairo_stroke(cr);
}

void drawFrog(cairo_t* cr) {
  // sitting up, ready to jump: a long folded hind leg, big eyes on top, a wide smile
  const Color skin = pal::green, far = darker(skin, 0.12);
  // The far front leg comes first so that the body hides its upper end at y -70; the near one is
  // drawn in the lighter skin after the body.
  cairo_new_path(cr);
  cairo_move_to(cr, 58, -70);
  cairo_line_to(cr, 76, -10);
  rope(cr, 11, far);
  // body and head as one shape: outlined together, then filled over the inner lines
  auto shape = [&] {
    // The new path starts before the save, so the tilted body and the level head collect in one
    // path. Restoring the state drops the rotation but not the path, which leaves the head ellipse
    // in plain design coordinates.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, -2, -70);
    cairo_rotate(cr, rad(-28));
    ellipse(cr, 0, 0, 70, 44);
    cairo_restore(cr);
    ellipse(cr, 64, -100, 40, 27);
  };
  // The stroke is 2 * kLw wide and centred on the edge, so 5 units fall outside and 5 inside. The
  // fill that follows covers the inner half, along with the lines where body and head cross, and
  // leaves one outline of normal width round both. cairo_stroke clears the path, which is why
  // shape() has to run again before the fill.
  shape();
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, 2 * kLw);
  cairo_stroke(cr);
  shape();
  shadeFill(cr, skin, -128, -26);
  cairo_new_path(cr);
  cairo_save(cr);
  // The offset (6, 16) is measured in the tilted frame, so the patch slides along the slope of the
  // body. Turned by -28 degrees it becomes about (13, 11), which puts the centre of the belly near
  // (23, -51).
  cairo_translate(cr, 10, -62);
  cairo_rotate(cr, rad(-28));
  ellipse(cr, 6, 16, 46, 20);
  cairo_restore(cr);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  shine(cr, -24, -98, 26, 8, 0.4);
  for (auto [x, y, r] : {std::tuple{-30.0, -88.0, 7.0}, {-4.0, -104.0, 5.0}, {-50.0, -66.0, 5.0}}) {
    circle(cr, x, y, r);
    setColor(cr, darker(skin, 0.25));
    cairo_fill(cr);
  }
  // the folded hind leg and its long foot flat on the ground
  cairo_save(cr);
  cairo_translate(cr, -46, -42);
  cairo_rotate(cr, rad(-12));
  ellipse(cr, 0, 0, 42, 28);
  cairo_restore(cr);
  paint(cr, skin, -70, -14, kLw);
  roundedRect(cr, -86, -17, 104, 15, 7);
  paint(cr, skin, -17, -2, kLw);
  // Here dy is a reference height and not the centre: the toe is centred at dy + 2 with radius 6,
  // so it spans dy - 4 to dy + 8. For -14 that is -18 to -6. The two toes sit at x 20, just past
  // the end of the foot at 18.
  for (double dy : {-14.0, -6.0}) {
    circle(cr, 20, dy + 2, 6);
    paint(cr, skin, dy - 4, dy + 8, kLw * 0.7);
  }
  // the near front leg with its fingers on the ground
  cairo_new_path(cr);
  cairo_move_to(cr, 42, -70);
  cairo_line_to(cr, 58, -10);
  rope(cr, 12, skin);
  for (double dx : {-9.0, 0.0, 9.0}) {
    circle(cr, 60 + dx, -5, 5.5);
    paint(cr, skin, -11, 0, kLw * 0.7);
  }
  // the bulging eyes on top of its head
  for (auto [x, y] : {std::pair{70.0, -126.0}, std::pair{44.0, -134.0}}) {
    // The two sockets overlap, being about 27 units apart with a radius of 21. The one at x 44 is
    // drawn second and so lies in front of the one at x 70.
    circle(cr, x, y, 21);
    paint(cr, skin, y - 21, y + 21, kLw);
    eye(cr, x + 2, y - 2, 14, 0.4, 0.0);
  }
  cheeks(cr, 84, 84, -92, 8);
  cairo_new_path(cr);
  cairo_move_to(cr, 98, -102);
  cairo_curve_to(cr, 88, -86, 64, -82, 44, -88);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void drawToad(cairo_t* cr) {
  // squat, flat and wide, brown-orange and warty all over (the frog sits up slim and
  // green): warts stand out of its outline along the back, its heavy-lidded eyes sit low,
  // its front legs splay wide
  const Color skin = mix(pal::orange, pal::brown, 0.55), warts = darker(skin, 0.28);
  const Color belly = lighter(pal::sand, 0.2);
  // the splayed far front leg
  cairo_new_path(cr);
  cairo_move_to(cr, 70, -40);
  cairo_line_to(cr, 104, -8);
  rope(cr, 14, darker(skin, 0.12));
  // the warty back: bumps that stand out of the outline, all along it
  const double bumps[][3] = {{-100, -52, 12}, {-88, -76, 13}, {-64, -94, 14}, {-34, -104, 13},
                             {-4, -106, 13},  {26, -100, 12}, {-108, -28, 10}};
  for (const auto& b : bumps) {
    circle(cr, b[0], b[1], b[2]);
    paint(cr, skin, b[1] - b[2], b[1] + b[2], kLw);
  }
  ellipse(cr, -6, -50, 104, 48);
  paint(cr, skin, -98, -2, kLw);
  for (const auto& b : bumps) {
    circle(cr, b[0] + 2, b[1] + 4, b[2] - 4);
    setColor(cr, skin);
    cairo_fill(cr);
  }
  // the broad flat head at the front, as one with the body
  ellipse(cr, 58, -58, 54, 34);
  paint(cr, skin, -92, -24, kLw);
  ellipse(cr, -6, -50, 100, 44);
  setColor(cr, skin);
  cairo_fill(cr);
  ellipse(cr, 20, -20, 66, 16);
  setColor(cr, belly);
  cairo_fill(cr);
  // warts all over, darker, each with a little light
  for (auto [x, y, r] : {std::tuple{-60.0, -70.0, 8.0}, {-30.0, -82.0, 9.0}, {-76.0, -44.0, 7.0}, {0.0, -84.0, 7.0},
                         {-44.0, -50.0, 6.0}, {-12.0, -60.0, 7.0}, {24.0, -76.0, 6.0}, {-90.0, -66.0, 5.0}}) {
    circle(cr, x, y, r);
    paint(cr, warts, y - r, y + r, kLw * 0.45);
    circle(cr, x - r * 0.3, y - r * 0.35, r * 0.3);
    setColor(cr, withAlpha(pal::white, 0.35));
    cairo_fill(cr);
  }
  // the big folded hind leg and its flat foot
  ellipse(cr, -58, -28, 46, 26);
  paint(cr, skin, -54, -2, kLw);
  circle(cr, -66, -34, 6);
  paint(cr, warts, -40, -28, kLw * 0.45);
  ellipse(cr, -48, -7, 46, 9);
  paint(cr, skin, -16, 2, kLw);
  // the near front leg, splayed out, its toes on the ground
  cairo_new_path(cr);
  cairo_move_to(cr, 50, -36);
  cairo_line_to(cr, 82, -8);
  rope(cr, 15, skin);
  for (double dx : {-10.0, 0.0, 10.0}) {
    circle(cr, 88 + dx, -5, 6);
    paint(cr, skin, -11, 1, kLw * 0.7);
  }
  // the heavy-lidded eyes, low on the head
  for (auto [x, y] : {std::pair{76.0, -84.0}, std::pair{52.0, -90.0}}) {
    circle(cr, x, y, 15);
    paint(cr, skin, y - 15, y + 15, kLw);
    eye(cr, x + 2, y + 2, 10, 0.4, 0.3, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, x + 2, y + 1, 12, rad(185), rad(355));
    setColor(cr, warts);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // a wide, wide mouth across the front of the head
  cairo_new_path(cr);
  cairo_move_to(cr, 110, -60);
  cairo_curve_to(cr, 100, -44, 70, -40, 40, -50);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cheeks(cr, 92, 92, -66, 7);
}

void drawMonkey(cairo_t* cr, Expression e) {
  const Color fur = pal::brown;
  // the long tail curling up behind
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -30);
  cairo_curve_to(cr, -92, -28, -112, -70, -104, -112);
  cairo_curve_to(cr, -98, -146, -60, -150, -62, -124);
  cairo_curve_to(cr, -64, -108, -80, -110, -80, -122);
  rope(cr, 10, fur);
  ellipse(cr, -6, -70, 48, 58);
  paint(cr, fur, -128, -12, kLw);
  ellipse(cr, 4, -62, 28, 38);
  setColor(cr, pal::tan);
  cairo_fill(cr);
  // feet on the ground
  for (double x : {-32.0, 30.0}) {
    ellipse(cr, x, -9, 22, 10);
    paint(cr, pal::tan, -19, 1, kLw);
  }
  // an arm up holding a banana
  cairo_new_path(cr);
  cairo_move_to(cr, 26, -92);
  cairo_curve_to(cr, 50, -96, 60, -110, 66, -124);
  rope(cr, 14, fur);
  cairo_new_path(cr);
  cairo_move_to(cr, 60, -150);
  cairo_curve_to(cr, 88, -146, 102, -126, 100, -100);
  cairo_curve_to(cr, 92, -118, 78, -132, 60, -136);
  cairo_close_path(cr);
  paint(cr, pal::yellow, -150, -100, kLw);
  circle(cr, 66, -126, 9);
  paint(cr, pal::tan, -135, -117, kLw);
  animalHead(cr, Animal::Monkey, -6, -146, 38, e);
}

void drawGoat(cairo_t* cr, Expression e) {
  const Color coat = pal::cream, far = darker(coat, 0.1), hoof = pal::greyDark;
  leg(cr, -40, -64, 18, far, hoof);
  leg(cr, 46, -64, 18, far, hoof);
  // a short tail flicked up
  cairo_new_path(cr);
  cairo_move_to(cr, -80, -100);
  cairo_line_to(cr, -98, -128);
  rope(cr, 8, coat);
  ellipse(cr, -8, -88, 78, 38);
  paint(cr, coat, -126, -50, kLw);
  // a tan saddle patch
  cairo_save(cr);
  ellipse(cr, -8, -88, 78, 38);
  cairo_clip(cr);
  blob(cr, -20, -114, 30, 6, 0.2, 5);
  setColor(cr, lighter(pal::tan, 0.2));
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, -8, -88, 78, 38);
  outline(cr, kLw);
  shine(cr, -40, -106, 26, 7, 0.35);
  leg(cr, -60, -62, 18, coat, hoof);
  leg(cr, 26, -62, 18, coat, hoof);
  animalHead(cr, Animal::Goat, 76, -124, 38, e);
}

void drawPuppy(cairo_t* cr) {
  const Color coat = pal::sand, far = darker(coat, 0.12);
  leg(cr, -38, -62, 22, far);
  leg(cr, 42, -62, 22, far);
  // the tail up and wagging
  cairo_new_path(cr);
  cairo_move_to(cr, -70, -96);
  cairo_curve_to(cr, -96, -104, -104, -128, -98, -150);
  rope(cr, 11, coat);
  ellipse(cr, -8, -84, 72, 34);
  paint(cr, coat, -118, -50, kLw);
  cairo_save(cr);
  ellipse(cr, -8, -84, 72, 34);
  cairo_clip(cr);
  blob(cr, -28, -108, 26, 6, 0.2, 8);
  setColor(cr, pal::brown);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, -8, -84, 72, 34);
  outline(cr, kLw);
  leg(cr, -58, -58, 22, coat);
  leg(cr, 24, -58, 22, coat);
  for (double x : {-58.0, 24.0}) {
    ellipse(cr, x + 4, -6, 15, 8);
    paint(cr, coat, -14, 2, kLw);
  }
  // the head in profile: a long muzzle out in front with the nose at its tip, a floppy ear
  // hanging behind the eye (seen from the front its ears would read as an elephant's)
  const double hx = 58, hy = -122, r = 32;
  circle(cr, hx, hy, r);
  paint(cr, coat, hy - r, hy + r, kLw);
  roundedRect(cr, hx + r * 0.3, hy - r * 0.05, r * 1.45, r * 0.78, r * 0.36);
  paint(cr, coat, hy - r * 0.05, hy + r * 0.73, kLw);
  ellipse(cr, hx + r * 0.9, hy + r * 0.52, r * 0.62, r * 0.22);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  circle(cr, hx + r * 1.72, hy + r * 0.08, r * 0.22);
  paint(cr, pal::ink, hy - r * 0.14, hy + r * 0.3, kLw * 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, hx - r * 0.35, hy - r * 0.75);
  cairo_curve_to(cr, hx - r * 0.05, hy - r * 1.05, hx + r * 0.2, hy - r * 0.5, hx + r * 0.02, hy + r * 0.2);
  cairo_curve_to(cr, hx - r * 0.1, hy + r * 0.55, hx - r * 0.45, hy + r * 0.5, hx - r * 0.5, hy + r * 0.15);
  cairo_curve_to(cr, hx - r * 0.6, hy - r * 0.2, hx - r * 0.55, hy - r * 0.55, hx - r * 0.35, hy - r * 0.75);
  cairo_close_path(cr);
  paint(cr, pal::brown, hy - r, hy + r * 0.55, kLw);
  eye(cr, hx + r * 0.5, hy - r * 0.28, r * 0.24, 0.4, 0.1);
  cheeks(cr, hx + r * 0.55, hx + r * 0.55, hy + r * 0.25, r * 0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, hx + r * 0.9, hy + r * 0.62);
  cairo_curve_to(cr, hx + r * 1.15, hy + r * 0.78, hx + r * 1.45, hy + r * 0.74, hx + r * 1.6, hy + r * 0.55);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A pig's head seen from the side, facing right: a round head with its flat snout standing
// out in front, a floppy ear, a smile; r is the head's radius.
void pigHeadSide(cairo_t* cr, double cx, double cy, double r) {
  const Color skin = pal::pink;
  circle(cr, cx, cy, r);
  paint(cr, skin, cy - r, cy + r, kLw);
  // the snout: a short round-ended barrel out in front, its flat end a disc with nostrils
  roundedRect(cr, cx + r * 0.55, cy - r * 0.05, r * 0.75, r * 0.62, r * 0.26);
  paint(cr, skin, cy - r * 0.05, cy + r * 0.57, kLw);
  ellipse(cr, cx + r * 1.3, cy + r * 0.26, r * 0.16, r * 0.32);
  paint(cr, pal::rose, cy - r * 0.06, cy + r * 0.58, kLw);
  for (double dy : {0.14, 0.38}) {
    ellipse(cr, cx + r * 1.3, cy + r * dy, r * 0.05, r * 0.07);
    setColor(cr, darker(pal::rose, 0.45));
    cairo_fill(cr);
  }
  // the ear flopping forward over the brow
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.3, cy - r * 0.8);
  cairo_curve_to(cr, cx - r * 0.1, cy - r * 1.35, cx + r * 0.5, cy - r * 1.2, cx + r * 0.55, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.7, cx + r * 0.05, cy - r * 0.62, cx - r * 0.3, cy - r * 0.8);
  cairo_close_path(cr);
  paint(cr, darker(skin, 0.06), cy - r * 1.3, cy - r * 0.6, kLw);
  eye(cr, cx + r * 0.3, cy - r * 0.22, r * 0.2, 0.4, 0.1);
  cheeks(cr, cx + r * 0.35, cx + r * 0.35, cy + r * 0.26, r * 0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, cx + r * 0.62, cy + r * 0.72);
  cairo_curve_to(cr, cx + r * 0.8, cy + r * 0.84, cx + r * 1.0, cy + r * 0.8, cx + r * 1.1, cy + r * 0.66);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void drawPig(cairo_t* cr) {
  // a round pig seen from the side: its snout stands out in front and its curly tail, a
  // big corkscrew, behind, so its shadow says pig
  const Color skin = pal::pink, far = darker(skin, 0.1), hoof = darker(pal::rose, 0.2);
  leg(cr, -42, -44, 24, far, hoof);
  leg(cr, 44, -44, 24, far, hoof);
  // the corkscrew tail
  cairo_new_path(cr);
  cairo_move_to(cr, -82, -96);
  cairo_curve_to(cr, -104, -100, -118, -122, -104, -136);
  cairo_curve_to(cr, -90, -148, -74, -132, -86, -122);
  cairo_curve_to(cr, -96, -114, -108, -126, -100, -132);
  rope(cr, 7, skin);
  ellipse(cr, -10, -84, 80, 50);
  paint(cr, skin, -134, -34, kLw);
  shine(cr, -40, -114, 30, 10, 0.4);
  leg(cr, -64, -40, 24, skin, hoof);
  leg(cr, 22, -40, 24, skin, hoof);
  pigHeadSide(cr, 62, -100, 38);
}

void drawRabbit(cairo_t* cr, Expression e) {
  const Color fur = mix(pal::white, pal::grey, 0.2);
  circle(cr, -72, -62, 20);
  paint(cr, pal::white, -82, -42, kLw);
  ellipse(cr, -14, -60, 58, 56);
  paint(cr, fur, -116, -4, kLw);
  shine(cr, -36, -90, 22, 9, 0.4);
  // the big hind foot and the front paws
  ellipse(cr, -16, -9, 46, 11);
  paint(cr, fur, -20, 2, kLw);
  for (double x : {30.0, 46.0}) {
    ellipse(cr, x, -8, 12, 9);
    paint(cr, fur, -17, 1, kLw);
  }
  animalHead(cr, Animal::Rabbit, 30, -118, 36, e);
}

void drawElephant(cairo_t* cr) {
  const Color skin = mix(pal::grey, pal::skyDeep, 0.25), far = darker(skin, 0.12);
  const Color nails = lighter(pal::sand, 0.3);
  leg(cr, -62, -70, 34, far);
  leg(cr, 22, -70, 34, far);
  cairo_new_path(cr);
  cairo_move_to(cr, -100, -108);
  cairo_curve_to(cr, -110, -96, -112, -84, -110, -72);
  rope(cr, 5, skin);
  tuft(cr, -110, -68, 7, darker(skin, 0.3));
  ellipse(cr, -24, -102, 84, 56);
  paint(cr, skin, -158, -46, kLw);
  shine(cr, -56, -132, 32, 10, 0.35);
  leg(cr, -80, -66, 34, skin);
  leg(cr, 4, -66, 34, skin);
  // The nails belong to the near legs, whose x values -80 and 4 are repeated here. Each leg gets
  // two, 9 units either side of its middle, and they have to be drawn after the legs to be seen.
  for (double x : {-80.0, 4.0})
    for (double dx : {-9.0, 9.0}) {
      ellipse(cr, x + dx, -6, 6, 5);
      paintFlat(cr, nails, kLw * 0.5);
    }
  // the head in profile: the trunk hanging in front and curling up, a big ear, a tusk
  cairo_new_path(cr);
  // The trunk starts at (92, -124), inside the head circle that reaches x 106, and is drawn before
  // it so that the head hides the join.
  cairo_move_to(cr, 92, -124);
  cairo_curve_to(cr, 112, -108, 112, -72, 106, -46);
  cairo_curve_to(cr, 102, -30, 118, -24, 122, -40);
  rope(cr, 20, skin);
  // Each wrinkle is a short line across the trunk, 16 units long and dropping 2, which stays
  // inside its width of 20.
  for (double y : {-92.0, -76.0, -60.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 100, y);
    cairo_line_to(cr, 116, y + 2);
    setColor(cr, darker(skin, 0.3));
    cairo_set_line_width(cr, kLw * 0.6);
    cairo_stroke(cr);
  }
  circle(cr, 64, -124, 42);
  paint(cr, skin, -166, -82, kLw);
  shine(cr, 56, -150, 18, 7, 0.45);
  cairo_new_path(cr);
  cairo_move_to(cr, 84, -94);
  cairo_curve_to(cr, 92, -80, 106, -78, 114, -86);
  cairo_curve_to(cr, 104, -90, 96, -94, 92, -102);
  cairo_close_path(cr);
  paint(cr, pal::cream, -102, -80, kLw * 0.8);
  cairo_save(cr);
  cairo_translate(cr, 38, -120);
  cairo_rotate(cr, rad(8));
  ellipse(cr, 0, 0, 30, 40);
  cairo_restore(cr);
  paint(cr, skin, -160, -80, kLw);
  cairo_save(cr);
  // The pink inner ear is a smaller ellipse with the same 8 degree tilt as the outer one but its
  // own centre, so a change to the tilt has to be made in both places.
  cairo_translate(cr, 40, -118);
  cairo_rotate(cr, rad(8));
  ellipse(cr, 0, 0, 18, 27);
  cairo_restore(cr);
  setColor(cr, pal::pink);
  cairo_fill(cr);
  eye(cr, 82, -136, 10, 0.4, 0.1);
  cheeks(cr, 86, 86, -110, 8);
  cairo_new_path(cr);
  cairo_arc(cr, 80, -104, 9, rad(40), rad(140));
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, kLw * 0.8);
  cairo_stroke(cr);
}

void drawCow(cairo_t* cr, Expression e) {
  const Color coat = pal::white, far = darker(coat, 0.1), hoof = pal::brown;
  const Color spot{0.35, 0.25, 0.22};
  leg(cr, -56, -72, 22, far, hoof);
  leg(cr, 38, -72, 22, far, hoof);
  cairo_new_path(cr);
  cairo_move_to(cr, -86, -120);
  cairo_curve_to(cr, -100, -108, -104, -86, -102, -64);
  rope(cr, 6, coat);
  tuft(cr, -102, -60, 9, spot);
  // the udder under the belly
  ellipse(cr, -6, -64, 18, 12);
  paint(cr, pal::pink, -76, -52, kLw);
  roundedRect(cr, -90, -140, 150, 76, 36);
  paint(cr, coat, -140, -64, kLw);
  cairo_save(cr);
  roundedRect(cr, -90, -140, 150, 76, 36);
  cairo_clip(cr);
  blob(cr, -52, -118, 26, 6, 0.25, 3);
  blob(cr, 6, -88, 22, 6, 0.2, 9);
  blob(cr, -84, -80, 16, 5, 0.2, 14);
  setColor(cr, spot);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, -90, -140, 150, 76, 36);
  outline(cr, kLw);
  leg(cr, -72, -70, 22, coat, hoof);
  leg(cr, 22, -70, 22, coat, hoof);
  animalHead(cr, Animal::Cow, 74, -128, 38, e);
}

void drawDuck(cairo_t* cr) {
  // swimming: the water line is the ground
  const Color feathers = pal::yellow;
  cairo_new_path(cr);
  cairo_move_to(cr, -108, -84);
  cairo_curve_to(cr, -96, -50, -70, -8, -10, -6);
  cairo_curve_to(cr, 50, -4, 84, -30, 80, -62);
  cairo_curve_to(cr, 76, -86, 40, -92, 0, -88);
  cairo_curve_to(cr, -40, -84, -70, -76, -108, -84);
  cairo_close_path(cr);
  paint(cr, feathers, -92, -4, kLw);
  shine(cr, -20, -70, 30, 8, 0.4);
  // the wing with its feathers
  cairo_new_path(cr);
  cairo_move_to(cr, -66, -64);
  cairo_curve_to(cr, -40, -78, 10, -74, 22, -52);
  cairo_curve_to(cr, 0, -30, -40, -32, -66, -64);
  cairo_close_path(cr);
  paint(cr, mix(pal::yellow, pal::orange, 0.35), -78, -32, kLw);
  for (double x : {-36.0, -16.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, -66);
    cairo_curve_to(cr, x + 4, -56, x + 4, -50, x - 2, -42);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, kLw * 0.6);
    cairo_stroke(cr);
  }
  // neck and head
  roundedRect(cr, 38, -120, 34, 60, 16);
  // The neck is painted without an outline so that no line separates it from the head or the body.
  paint(cr, feathers, -120, -60, 0);
  circle(cr, 58, -130, 36);
  paint(cr, feathers, -166, -94, kLw);
  // The head's outline has just been drawn across the neck. This plain patch, from -104 to -64,
  // covers the bottom of that circle at -94 and the body's edge beneath it, so head, neck and body
  // flow together.
  roundedRect(cr, 40, -104, 34, 40, 16);
  setColor(cr, lighter(feathers, 0.1));
  cairo_fill(cr);
  // the flat orange bill
  cairo_new_path(cr);
  cairo_move_to(cr, 84, -132);
  cairo_curve_to(cr, 100, -136, 120, -128, 118, -116);
  cairo_curve_to(cr, 112, -108, 94, -108, 84, -112);
  cairo_close_path(cr);
  paint(cr, pal::orange, -136, -108, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, 88, -120);
  cairo_line_to(cr, 112, -120);
  setColor(cr, darker(pal::orange, 0.3));
  cairo_set_line_width(cr, kLw * 0.6);
  cairo_stroke(cr);
  eye(cr, 64, -140, 11, 0.4, 0.0);
  cheeks(cr, 74, 74, -116, 7);
}

void drawFish(cairo_t* cr) {
  const Color scales = pal::orange;
  // the tail fin and the fins above and below
  cairo_new_path(cr);
  // The tail and the upper and lower fins come before the body, whose ellipse hides their inner
  // edges.
  cairo_move_to(cr, -64, -96);
  cairo_curve_to(cr, -86, -126, -104, -150, -118, -148);
  cairo_curve_to(cr, -108, -110, -108, -82, -118, -44);
  cairo_curve_to(cr, -104, -42, -86, -66, -64, -96);
  cairo_close_path(cr);
  paint(cr, mix(pal::orange, pal::red, 0.4), -150, -44, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, -30, -138);
  cairo_curve_to(cr, -20, -170, 20, -176, 34, -140);
  cairo_close_path(cr);
  paint(cr, mix(pal::orange, pal::red, 0.4), -176, -136, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -52);
  cairo_curve_to(cr, -16, -30, 6, -26, 14, -50);
  cairo_close_path(cr);
  paint(cr, mix(pal::orange, pal::red, 0.4), -54, -28, kLw);
  ellipse(cr, 8, -96, 80, 50);
  paint(cr, scales, -146, -46, kLw);
  // white bands
  cairo_save(cr);
  ellipse(cr, 8, -96, 80, 50);
  cairo_clip(cr);
  for (double x : {-30.0, 30.0}) {
    // The bands run from -150 to -40, beyond the body's -146 to -46, and rely on the clip to end
    // at its edge. Ink 25 wide lies under white 15 wide, which leaves a 5 unit line on each side.
    // The body outline they cross is drawn again after the restore.
    cairo_new_path(cr);
    cairo_move_to(cr, x, -150);
    cairo_curve_to(cr, x - 12, -120, x - 12, -72, x, -40);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 20 + kLw);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 20 - kLw);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  ellipse(cr, 8, -96, 80, 50);
  outline(cr, kLw);
  shine(cr, -10, -126, 30, 9, 0.45);
  eye(cr, 56, -108, 14, 0.3, 0.0);
  cheeks(cr, 62, 62, -84, 8);
  smile(cr, 74, -80, 18, 0, kLw * 0.8);
  // the side fin
  cairo_new_path(cr);
  cairo_move_to(cr, 6, -92);
  cairo_curve_to(cr, 2, -72, -14, -66, -26, -70);
  cairo_curve_to(cr, -18, -80, -8, -90, 6, -92);
  cairo_close_path(cr);
  paint(cr, mix(pal::orange, pal::red, 0.4), -92, -66, kLw * 0.8);
}

// ---------------------------------------------------------------- things

void drawBigBoat(cairo_t* cr) {
  // a big ship: red and navy hull with portholes, white decks, a striped funnel
  roundedRect(cr, -72, -128, 118, 50, 10);
  // The decks and the funnel are painted before the hull and reach below its top edge, which
  // slopes from -84 to -92, so the hull covers their lower ends.
  paint(cr, pal::white, -128, -78, kLw);
  roundedRect(cr, -46, -158, 66, 34, 8);
  paint(cr, pal::white, -158, -124, kLw);
  for (double x : {-58.0, -34.0, -10.0, 14.0}) {
    roundedRect(cr, x, -116, 16, 16, 5);
    paintFlat(cr, pal::sky, kLw * 0.6);
  }
  for (double x : {-34.0, -8.0}) {
    roundedRect(cr, x, -150, 18, 14, 5);
    paintFlat(cr, pal::sky, kLw * 0.6);
  }
  // the funnel, leaning back a little
  cairo_new_path(cr);
  cairo_move_to(cr, 56, -82);
  cairo_line_to(cr, 60, -170);
  cairo_line_to(cr, 92, -170);
  cairo_line_to(cr, 88, -82);
  cairo_close_path(cr);
  paint(cr, pal::red, -170, -82, kLw);
  // The stripe is a plain rectangle with no clip, sized to fit between the leaning sides of the
  // funnel, which lie at about 59 and 91 at height -150. Moving or tilting the funnel means
  // placing the stripe anew.
  cairo_rectangle(cr, 59, -150, 31, 14);
  setColor(cr, pal::white);
  cairo_fill(cr);
  roundedRect(cr, 58, -176, 36, 12, 5);
  paint(cr, pal::navy, -176, -164, kLw);
  // the hull, its bow lifting to the right
  auto hull = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -116, -84);
    cairo_line_to(cr, 118, -92);
    cairo_curve_to(cr, 110, -60, 96, -20, 80, -6);
    cairo_line_to(cr, -92, -6);
    cairo_curve_to(cr, -104, -24, -112, -56, -116, -84);
    cairo_close_path(cr);
  };
  // The hull is built three times: filled without an outline, used as a clip for the colours, and
  // outlined last so that the bands cannot cover the line. The red rectangle reaches down to 6 and
  // is cut at the keel at -6. The white strip sits directly on top of it, from -40 to -34, and
  // above that the navy remains.
  hull();
  paint(cr, pal::navy, -92, -6, 0);
  cairo_save(cr);
  hull();
  cairo_clip(cr);
  cairo_rectangle(cr, -130, -34, 260, 40);
  setColor(cr, pal::red);
  cairo_fill(cr);
  cairo_rectangle(cr, -130, -40, 260, 6);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cairo_restore(cr);
  hull();
  outline(cr, kLw);
  for (double x : {-80.0, -50.0, -20.0, 10.0, 40.0, 70.0}) {
    circle(cr, x, -62, 8);
    paintFlat(cr, lighter(pal::sky, 0.3), kLw * 0.7);
  }
  shine(cr, -60, -82, 34, 4, 0.35);
}

void drawJet(cairo_t* cr) {
  // a jet airliner flying to the right
  const Color body = lighter(pal::sky, 0.75), trim = pal::blue;
  // the far wing, behind the body
  cairo_new_path(cr);
  // The root of this wing at -112 lies within the body, which spans -132 to -84 and is painted
  // later, so the wing seems to come out from behind it. The tail fin is tucked in the same way.
  cairo_move_to(cr, 10, -112);
  cairo_line_to(cr, -30, -150);
  cairo_line_to(cr, -12, -152);
  cairo_line_to(cr, 40, -112);
  cairo_close_path(cr);
  paint(cr, darker(body, 0.12), -152, -112, kLw);
  // the tail fin
  cairo_new_path(cr);
  cairo_move_to(cr, -88, -112);
  cairo_line_to(cr, -112, -176);
  cairo_line_to(cr, -90, -176);
  cairo_line_to(cr, -52, -112);
  cairo_close_path(cr);
  paint(cr, trim, -176, -112, kLw);
  // the body: a long capsule with a rounded nose
  cairo_new_path(cr);
  cairo_move_to(cr, -116, -118);
  cairo_curve_to(cr, -100, -128, -60, -132, 60, -132);
  cairo_curve_to(cr, 100, -132, 120, -116, 120, -102);
  cairo_curve_to(cr, 120, -90, 100, -84, 60, -84);
  cairo_line_to(cr, -60, -84);
  cairo_curve_to(cr, -90, -84, -108, -100, -116, -118);
  cairo_close_path(cr);
  paint(cr, body, -132, -84, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, -100, -102);
  cairo_line_to(cr, 110, -102);
  setColor(cr, trim);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    // Seven windows at steps of 18, from x -56 to 52, which ends them before the cockpit glass at
    // 88.
    circle(cr, -56 + i * 18, -114, 5);
    paintFlat(cr, pal::skyDeep, kLw * 0.5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 88, -124);
  cairo_curve_to(cr, 102, -124, 112, -118, 114, -110);
  cairo_line_to(cr, 90, -110);
  cairo_close_path(cr);
  paintFlat(cr, pal::navy, kLw * 0.6);
  shine(cr, 20, -124, 50, 4, 0.5);
  // the near wing with its engine
  cairo_new_path(cr);
  // The near wing is painted after the body and the blue stripe so that it crosses both, and the
  // engine then goes on top of the wing.
  cairo_move_to(cr, 20, -96);
  cairo_line_to(cr, -34, -34);
  cairo_line_to(cr, -8, -32);
  cairo_line_to(cr, 56, -96);
  cairo_close_path(cr);
  paint(cr, body, -96, -32, kLw);
  roundedRect(cr, 4, -72, 46, 20, 10);
  paint(cr, pal::grey, -72, -52, kLw);
  // the tail's small wing
  cairo_new_path(cr);
  cairo_move_to(cr, -84, -106);
  cairo_line_to(cr, -112, -80);
  cairo_line_to(cr, -96, -80);
  cairo_line_to(cr, -62, -104);
  cairo_close_path(cr);
  paint(cr, body, -106, -80, kLw);
}

void drawApple(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -150);
  // The right side is drawn downwards and the left side back up with the same control points
  // mirrored in x, so a change to one side needs its twin to keep the apple even. The path starts
  // and ends in the dip at (0, -150), where the stem is planted.
  cairo_curve_to(cr, 30, -176, 92, -168, 96, -102);
  cairo_curve_to(cr, 100, -40, 50, -2, 18, -8);
  cairo_curve_to(cr, 8, -10, -8, -10, -18, -8);
  cairo_curve_to(cr, -50, -2, -100, -40, -96, -102);
  cairo_curve_to(cr, -92, -168, -30, -176, 0, -150);
  cairo_close_path(cr);
  paint(cr, pal::red, -170, -6, kLw);
  shine(cr, -44, -126, 26, 16, 0.55);
  cairo_new_path(cr);
  cairo_move_to(cr, -2, -150);
  cairo_curve_to(cr, -4, -164, 2, -178, 10, -186);
  rope(cr, 7, pal::brown);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, -170);
  cairo_curve_to(cr, 20, -192, 54, -190, 66, -176);
  cairo_curve_to(cr, 50, -160, 22, -160, 8, -170);
  cairo_close_path(cr);
  paint(cr, pal::green, -190, -160, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, -171);
  cairo_curve_to(cr, 30, -176, 44, -176, 58, -176);
  setColor(cr, darker(pal::green, 0.3));
  cairo_set_line_width(cr, kLw * 0.5);
  cairo_stroke(cr);
}

}  // namespace

void body(cairo_t* cr, Body b, double cx, double groundY, double size, Expression e) {
  cairo_save(cr);
  cairo_translate(cr, cx, groundY);
  const double k = size / 240.0;
  cairo_scale(cr, k, k);
  switch (b) {
    case Body::Lion: drawLion(cr, e); break;
    case Body::Rhino: drawRhino(cr); break;
    case Body::Frog: drawFrog(cr); break;
    case Body::Toad: drawToad(cr); break;
    case Body::Monkey: drawMonkey(cr, e); break;
    case Body::Goat: drawGoat(cr, e); break;
    case Body::Puppy: drawPuppy(cr); break;
    case Body::Pig: drawPig(cr); break;
    case Body::Rabbit: drawRabbit(cr, e); break;
    case Body::Elephant: drawElephant(cr); break;
    case Body::Cow: drawCow(cr, e); break;
    case Body::Duck: drawDuck(cr); break;
    case Body::Fish: drawFish(cr); break;
    case Body::BigBoat: drawBigBoat(cr); break;
    case Body::Jet: drawJet(cr); break;
    case Body::Apple: drawApple(cr); break;
  }
  cairo_restore(cr);
}

void shadowOf(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, Color shade) {
  // The drawing goes onto a separate transparent image so that its coverage can be used on its
  // own. `draw` gets a fresh context without the transform of `cr`, so it works in pixels of a w
  // by h picture, and whatever falls outside that is lost.
  cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* scr = cairo_create(shape);
  draw(scr);
  cairo_destroy(scr);
  cairo_surface_flush(shape);
  setColor(cr, shade);
  // The mask takes just the alpha of the image: its colours vanish, and `shade` is laid down
  // wherever something was drawn. Half transparent parts give a half strength shadow, multiplied
  // by the alpha of `shade` itself. The image is placed at the origin of `cr` and follows its
  // current transform.
  cairo_mask_surface(cr, shape, 0, 0);
  cairo_surface_destroy(shape);
}

}  // namespace art
