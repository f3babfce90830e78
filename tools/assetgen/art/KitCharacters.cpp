// The drawing kit's characters: the children, the menu pages' moving characters, the
// animals' heads and the board creatures, drawn from the kit's primitives and faces.
#include "Kit.hpp"
#include "KitInternal.hpp"
#include "Motion.hpp"

#include <algorithm>
#include <cmath>

namespace art {

using kit::kPi;
using kit::rad;

// ---------------------------------------------------------------- characters

void childHead(cairo_t* cr, double cx, double cy, double r, Color skinTone, Color hairColor,
               Hair hair, double blink, Expression e) {
  // The outline scales with the head but never drops below 2, so a tiny head keeps a visible edge:
  // r = 12 gives 2 rather than 1.2, while r = 40 gives 4.
  const double lw = std::max(2.0, r * 0.1);
  // hair behind the head
  if (hair == Hair::Pigtails) {
    // Pigtails go down before the head disc, which then hides their inner part: each is centred r
    // from the middle with radius 0.36r, so only the part from about r out to 1.36r stays in
    // sight.
    for (int s : {-1, 1}) {
      circle(cr, cx + s * r * 1.0, cy - r * 0.1, r * 0.36);
      paint(cr, hairColor, cy - r * 0.5, cy + r * 0.3, lw);
      circle(cr, cx + s * r * 0.86, cy - r * 0.28, r * 0.12);
      paintFlat(cr, pal::pink, lw * 0.7);
    }
  }
  if (hair == Hair::Bun) {
    // The bun is also painted before the head. It is centred 1.02r up with radius 0.34r, so the
    // head covers its lower half and it rises to 1.36r above the middle. A caller that places a
    // head near an edge has to leave that room.
    circle(cr, cx, cy - r * 1.02, r * 0.34);
    paint(cr, hairColor, cy - r * 1.3, cy - r * 0.7, lw);
  }
  // ears
  for (int s : {-1, 1}) {
    circle(cr, cx + s * r * 0.94, cy + r * 0.08, r * 0.2);
    paint(cr, skinTone, cy - r * 0.1, cy + r * 0.3, lw);
  }
  // The head disc comes after the ears, pigtails and bun because it hides their roots, and before
  // the cap or fringe, which have to lie on it. Moving it either way breaks one of the two groups.
  circle(cr, cx, cy, r);
  paint(cr, skinTone, cy - r, cy + r, lw);
  // hair on top
  cairo_new_path(cr);
  // Cap and Curly have shapes of their own. Every other style, Pigtails and Bun included, falls to
  // the default fringe, since what sets those two apart was already drawn behind the head.
  switch (hair) {
    case Hair::Cap: {
      // Cairo's y axis points down, so the arc from 180 to 360 degrees runs over the top of the
      // head from left to right. It ends at the right side, where the next curve carries on out to
      // form the peak. The cap is painted red and takes no notice of hairColor.
      cairo_arc(cr, cx, cy - r * 0.05, r * 1.02, rad(180), rad(360));
      cairo_curve_to(cr, cx + r * 1.6, cy - r * 0.1, cx + r * 1.6, cy + r * 0.08, cx + r * 0.9,
                     cy + r * 0.02);
      cairo_line_to(cr, cx - r * 1.0, cy - r * 0.05);
      cairo_close_path(cr);
      paint(cr, pal::red, cy - r, cy, lw);
      circle(cr, cx, cy - r * 1.02, r * 0.12);
      paintFlat(cr, pal::yellow, lw * 0.7);
      break;
    }
    case Hair::Curly: {
      for (int i = 0; i < 7; ++i) {
        // Seven puffs 31.5 degrees apart run from 175 to 364 degrees, a little more than the upper
        // half circle, so the curls come down just past the middle on both sides. The larger
        // circle after the loop fills the crown between them, and one paint call follows all eight
        // circles.
        double a = rad(175 + i * 31.5);
        circle(cr, cx + r * 0.86 * std::cos(a), cy - r * 0.05 + r * 0.86 * std::sin(a), r * 0.3);
      }
      circle(cr, cx, cy - r * 0.55, r * 0.5);
      paint(cr, hairColor, cy - r * 1.2, cy, lw);
      break;
    }
    default: {
      // The first curve goes over the crown from left to right and the next three come back as the
      // scalloped fringe. A Bezier curve stays short of its control points: with controls at 1.3r
      // and ends 0.05r below the middle, the top lies at 0.75 * 1.3 - 0.25 * 0.05, about 0.96r up.
      cairo_move_to(cr, cx - r * 1.0, cy + r * 0.05);
      cairo_curve_to(cr, cx - r * 1.1, cy - r * 1.3, cx + r * 1.1, cy - r * 1.3, cx + r * 1.0,
                     cy + r * 0.05);
      cairo_curve_to(cr, cx + r * 0.85, cy - r * 0.4, cx + r * 0.5, cy - r * 0.45, cx + r * 0.25,
                     cy - r * 0.55);
      cairo_curve_to(cr, cx + r * 0.05, cy - r * 0.3, cx - r * 0.3, cy - r * 0.35, cx - r * 0.45,
                     cy - r * 0.5);
      cairo_curve_to(cr, cx - r * 0.65, cy - r * 0.35, cx - r * 0.85, cy - r * 0.3, cx - r * 1.0,
                     cy + r * 0.05);
      cairo_close_path(cr);
      paint(cr, hairColor, cy - r * 1.1, cy, lw);
      break;
    }
  }
  shine(cr, cx - r * 0.4, cy - r * 0.75, r * 0.3, r * 0.14, 0.35);
  // The rig is filled by position, in the same order as in the animals' face() helper below: name,
  // middle x, eye line, eye offset, eye radius, mouth offset from the eye line, mouth width, line
  // width and so on. For r = 50 the eyes sit 2.5 below cy, 18 to each side, with radius 13.
  // Reordering the values would still compile but misplace the features.
  FaceRig f{"child", cx, cy + r * 0.05, r * 0.36, r * 0.26, r * 0.43, r * 0.5, lw * 0.8, 0.2, 0.1, r * 0.58, r * 0.37, r * 0.22};
  f.mouthOpen = 0.5;
  face(cr, f, e, blink);
}

namespace {

// One rower: body in the boat, arms reaching to an oar handle; the oar pivots at (px, py).
void rower(cairo_t* cr, double cx, double seatY, double r, Color shirt, Color skinTone,
           Color hairColor, Hair hair, double angleDeg, double px, double py, double oarLen,
           double lw, double bob) {
  // The whole figure hangs from the seat line: the head's middle is 1.9r above it and the torso
  // ends at headY + 2.3r, so 0.4r below the seat. rowingBoat() passes the top of the hull as seatY
  // and paints the hull afterwards, which hides that lower end.
  double headY = seatY - r * 1.9 + bob;
  // body
  roundedRect(cr, cx - r * 0.75, headY + r * 0.7, r * 1.5, r * 1.6, r * 0.5);
  paint(cr, shirt, headY + r * 0.7, headY + r * 2.3, lw);
  // oar: handle end towards the child, blade in the water
  double a = rad(angleDeg);
  // (dx, dy) is the unit vector from handle to blade. With y pointing down, an angle between 90
  // and 180 degrees points down and to the left: 125 degrees gives about (-0.57, 0.82), which puts
  // the blade low on the left and the handle high on the right.
  double dx = std::cos(a), dy = std::sin(a);
  // The pivot splits the oar into 32% on the handle side and 68% on the blade side. Both ends come
  // from the same angle, so the hand and the blade always move in opposite directions about (px,
  // py).
  double hx = px - dx * oarLen * 0.32, hy = py - dy * oarLen * 0.32;  // handle
  double bx = px + dx * oarLen * 0.68, by = py + dy * oarLen * 0.68;  // blade tip
  cairo_new_path(cr);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, bx, by);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is kept so that the narrower tan line can run over the same shaft. The ink line is
  // 3.2 lw wide and the tan one 1.6 lw, which leaves an edge of 0.8 lw on each side.
  cairo_stroke_preserve(cr);
  setColor(cr, pal::tan);
  cairo_set_line_width(cr, lw * 1.6);
  cairo_stroke(cr);
  // blade
  cairo_save(cr);
  // The blade is centred a tenth of the oar's length back from the tip, but its half length is
  // 0.14 of it, so it reaches 0.04 of the oar's length past the end of the shaft and covers the
  // round cap there.
  cairo_translate(cr, bx - dx * oarLen * 0.1, by - dy * oarLen * 0.1);
  cairo_rotate(cr, a);
  ellipse(cr, 0, 0, oarLen * 0.14, oarLen * 0.055);
  // Restoring brings back the unrotated matrix but leaves the path in place, since cairo does not
  // keep the path in the saved state. paint() can therefore take its y range in the picture's
  // coordinates.
  cairo_restore(cr);
  paint(cr, pal::orange, by - 10, by + 10, lw);
  // arm from the shoulder to the handle
  double sx = cx + r * 0.2, sy = headY + r * 1.05;
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, hx, hy);
  setColor(cr, pal::ink);
  // Ink at r * 0.5 + lw * 2 under a sleeve of r * 0.5 leaves exactly lw of outline on each side of
  // the arm. The same two strokes over one path give the limbs, necks, tails and trunk further
  // down their outlines.
  cairo_set_line_width(cr, r * 0.5 + lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, shirt);
  cairo_set_line_width(cr, r * 0.5);
  cairo_stroke(cr);
  circle(cr, hx, hy, r * 0.26);
  paintFlat(cr, skinTone, lw);
  // The head is drawn last so that it lies over the torso, the shoulder and whatever part of the
  // oar or arm passes behind it.
  childHead(cr, cx, headY, r, skinTone, hairColor, hair);
}

}  // namespace

// A phase from 0 to 1 is one loop. The motions set here use sin(t) or sin(2t), which have the same
// value at both ends, so the last frame runs into the first. The picture is built from back to
// front: ripples, waving child, rowers, hull, then the water in front.
void rowingBoat(cairo_t* cr, double w, double h, double phase) {
  const double lw = std::max(2.5, w * 0.012);
  const double t = 2 * kPi * phase;
  const double bob = std::sin(t) * h * 0.015;
  const double waterY = h * 0.80;
  // water ripples under the boat
  cairo_save(cr);
  ellipse(cr, w * 0.5, waterY + h * 0.06, w * 0.48, h * 0.07);
  setColor(cr, withAlpha(pal::waterDeep, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);

  const double r = h * 0.13;
  // The hull, the children and the oars are all placed from gunY, so they take the bob from it.
  // waterY does not contain the bob, which is why the boat rises and sinks against a steady
  // waterline.
  const double gunY = h * 0.52 + bob;  // top edge of the hull
  // stroke: the oar sweeps back and forth; the angle is a smooth loop
  double sweep = std::sin(t);
  // The angle swings between 27 and 83 degrees. The rowers get 180 minus this, so the oars point
  // down and to the left at anything from 153 degrees, rather flat, to 97 degrees, nearly straight
  // down.
  double ang1 = 55 + 28 * sweep;   // degrees below horizontal, pointing back-left
  double oarLen = w * 0.5;
  // back rower (left) with its oar, the front rower (middle) with its oar, a waving child in front
  Color hairs[] = {pal::brown, {0.95, 0.78, 0.35}, {0.25, 0.16, 0.12}};
  // oars hang over the side nearest the viewer, drawn after the children so they show
  // Children first (behind the hull)
  double cx1 = w * 0.27, cx2 = w * 0.52, cx3 = w * 0.76;
  // the front child waves
  {
    // gunY already contains the bob, so adding half of it again makes this child move one and a
    // half times as far as the hull.
    double headY = gunY - r * 1.9 + bob * 0.5;
    double wave = std::sin(t * 2) * 0.5;
    roundedRect(cr, cx3 - r * 0.75, headY + r * 0.7, r * 1.5, r * 1.6, r * 0.5);
    paint(cr, pal::yellow, headY + r * 0.7, headY + r * 2.3, lw);
    double sx = cx3 + r * 0.55, sy = headY + r * 1.0;
    // The arm points up and to the right at 60 degrees above the horizontal and swings by half a
    // radian, about 29 degrees, to either side. It follows sin(2t), so the child waves twice in
    // each loop.
    double ha = rad(-60) + wave;
    double ex = sx + std::cos(ha) * r * 1.3, ey = sy + std::sin(ha) * r * 1.3;
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, r * 0.5 + lw * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::yellow);
    cairo_set_line_width(cr, r * 0.5);
    cairo_stroke(cr);
    circle(cr, ex, ey, r * 0.3);
    paintFlat(cr, pal::skin1, lw);
    childHead(cr, cx3, headY, r, pal::skin1, hairs[1], Hair::Pigtails);
  }
  rower(cr, cx2, gunY, r, pal::blue, pal::skin3, hairs[2], Hair::Curly,
        180 - (ang1 + 0), cx2 - r * 0.2, gunY + h * 0.02, oarLen * 0.9, lw, bob);
  // The bob is passed with its sign turned, which cancels the one inside gunY: this rower's head
  // stays at a fixed height while the rower in the middle moves twice as far as the hull. Both row
  // with the same angle, so it is the bodies, not the oars, that differ.
  rower(cr, cx1, gunY, r, pal::green, pal::skin2, hairs[0], Hair::Cap,
        180 - ang1, cx1 - r * 0.2, gunY + h * 0.02, oarLen * 0.9, lw, -bob);

  // hull
  cairo_new_path(cr);
  double x0 = w * 0.05, x1 = w * 0.95;
  // The hull is painted over the children and the oars, so it hides the torsos' lower ends and any
  // part of an oar that lies within its outline. Drawing it earlier would leave the children
  // standing in front of the boat.
  cairo_move_to(cr, x0, gunY - h * 0.04);
  cairo_curve_to(cr, x0 + w * 0.3, gunY + h * 0.01, x1 - w * 0.3, gunY + h * 0.01, x1, gunY - h * 0.07);
  cairo_curve_to(cr, x1 - w * 0.04, gunY + h * 0.2, x1 - w * 0.12, gunY + h * 0.3, x1 - w * 0.25,
                 gunY + h * 0.31);
  cairo_line_to(cr, x0 + w * 0.18, gunY + h * 0.31);
  cairo_curve_to(cr, x0 + w * 0.08, gunY + h * 0.28, x0 + w * 0.02, gunY + h * 0.16, x0, gunY - h * 0.04);
  cairo_close_path(cr);
  paint(cr, pal::red, gunY, gunY + h * 0.31, lw * 1.3);
  // stripe and planks
  cairo_save(cr);
  cairo_new_path(cr);
  // The hull's outline is built a second time, now to serve as a clip. It has to match the painted
  // one point for point, otherwise the stripe and the plank line would stop short of the edge or
  // spill over it.
  cairo_move_to(cr, x0, gunY - h * 0.04);
  cairo_curve_to(cr, x0 + w * 0.3, gunY + h * 0.01, x1 - w * 0.3, gunY + h * 0.01, x1, gunY - h * 0.07);
  cairo_curve_to(cr, x1 - w * 0.04, gunY + h * 0.2, x1 - w * 0.12, gunY + h * 0.3, x1 - w * 0.25,
                 gunY + h * 0.31);
  cairo_line_to(cr, x0 + w * 0.18, gunY + h * 0.31);
  cairo_curve_to(cr, x0 + w * 0.08, gunY + h * 0.28, x0 + w * 0.02, gunY + h * 0.16, x0, gunY - h * 0.04);
  cairo_close_path(cr);
  cairo_clip(cr);
  // The stripe and the plank line can simply run the full width of the picture, because the clip
  // trims them to the hull. The clip holds until the matching restore, and without that restore
  // the shine and the water would be cut to the hull too.
  cairo_rectangle(cr, 0, gunY + h * 0.07, w, h * 0.06);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, gunY + h * 0.2);
  cairo_line_to(cr, w, gunY + h * 0.2);
  setColor(cr, darker(pal::red, 0.3));
  cairo_set_line_width(cr, lw * 0.8);
  cairo_stroke(cr);
  // port holes / stars
  for (int i = 0; i < 3; ++i) {
    // The stripe lies from 0.07h to 0.13h below gunY, so 0.1h puts the stars on its middle line.
    // They stand at 0.3, 0.5 and 0.7 of the width. A change to the stripe's place needs the same
    // change here.
    star(cr, w * (0.3 + i * 0.2), gunY + h * 0.1, h * 0.035, h * 0.016, 5);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  shine(cr, w * 0.3, gunY + h * 0.03, w * 0.16, h * 0.02, 0.5);
  // water in front of the hull
  cairo_new_path(cr);
  // This band is never painted itself. It becomes the clip for the ellipse that follows, so the
  // translucent water shows only where the two overlap: the band shapes its surface and the
  // ellipse rounds off its ends. The save after it does not disturb the path.
  waveBand(cr, 0, w, waterY, h * 0.018, w * 0.25, phase, h);
  cairo_save(cr);
  cairo_clip(cr);
  ellipse(cr, w * 0.5, waterY + h * 0.03, w * 0.5, h * 0.11);
  setColor(cr, withAlpha(pal::water, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  waveCrests(cr, w * 0.08, w * 0.92, waterY - h * 0.01, h * 0.03, phase);
}

void turtle(cairo_t* cr, double w, double h, double phase) {
  const double lw = std::max(2.5, w * 0.018);
  const double t = 2 * kPi * phase;
  const double groundY = h * 0.94;
  // The absolute value lifts the body twice per loop, once for each diagonal pair of legs, and
  // never takes it below its resting height. The peaks of 0.03h come at phase 0.25 and 0.75.
  const double bob = std::abs(std::sin(t)) * h * 0.03;
  // shadow
  ellipse(cr, w * 0.52, groundY, w * 0.36, h * 0.035);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill(cr);
  // legs: diagonal pairs step together, the turtle walks left
  auto leg = [&](double x, double ph, Color c) {
    double s = std::sin(t + ph);
    double lift = std::max(0.0, s) * h * 0.06;
    // While s is positive the foot is off the ground and to the left, the way the turtle walks.
    // While s is negative it stays down and to the right of its resting place.
    double fx = x - s * w * 0.05;
    // The top edge rises with the bob and the height grows by the same amount, so the bottom
    // always comes out at groundY - lift. A planted foot thus stays on the ground however high the
    // body is.
    roundedRect(cr, fx - w * 0.055, groundY - h * 0.28 - bob, w * 0.11, h * 0.28 + bob - lift,
                w * 0.05);
    paint(cr, c, groundY - h * 0.3, groundY, lw);
  };
  Color legC = pal::lime, legBack = darker(pal::lime, 0.15);
  // The far front leg gets a phase of pi and the far hind leg 0, while the near legs at the end
  // get 0 in front and pi behind. Far front and near hind therefore move together, and the other
  // two take the opposite half of the step. The far pair is drawn first so that the shell covers
  // its upper ends.
  leg(w * 0.30, kPi, legBack);
  leg(w * 0.66, 0, legBack);
  // tail
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.82, groundY - h * 0.3 - bob);
  cairo_curve_to(cr, w * 0.9, groundY - h * 0.3 - bob, w * 0.93, groundY - h * 0.24 - bob, w * 0.95,
                 groundY - h * 0.2 - bob);
  cairo_curve_to(cr, w * 0.9, groundY - h * 0.18 - bob, w * 0.86, groundY - h * 0.2 - bob, w * 0.8,
                 groundY - h * 0.22 - bob);
  cairo_close_path(cr);
  paint(cr, legC, groundY - h * 0.3, groundY - h * 0.2, lw);
  // head on its neck, nodding
  double hx = w * 0.14, hy = groundY - h * 0.48 - bob + std::sin(t * 2) * h * 0.015;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.28, groundY - h * 0.36 - bob);
  cairo_curve_to(cr, w * 0.22, groundY - h * 0.4 - bob, hx + w * 0.06, hy + h * 0.08, hx + w * 0.04,
                 hy);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, h * 0.14 + lw * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, legC);
  cairo_set_line_width(cr, h * 0.14);
  cairo_stroke(cr);
  ellipse(cr, hx, hy, w * 0.1, h * 0.13);
  paint(cr, legC, hy - h * 0.13, hy + h * 0.13, lw);
  shine(cr, hx - w * 0.02, hy - h * 0.07, w * 0.04, h * 0.03, 0.5);
  // blink once per loop, at the end of the cycle
  double open = (phase > 0.80 && phase < 0.92) ? 0.1 : 1.0;
  eye(cr, hx - w * 0.035, hy - h * 0.02, h * 0.055, -0.6, 0, open);
  smile(cr, hx - w * 0.03, hy + h * 0.05, w * 0.07, 0, lw * 0.8);
  // cheeks() takes an x for each of two cheeks. In a side view only one is seen, so both get the
  // same place. The other animals drawn from the side do the same.
  cheeks(cr, hx + w * 0.03, hx + w * 0.03, hy + h * 0.05, h * 0.035);
  // shell
  double sx = w * 0.53, sy = groundY - h * 0.32 - bob;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, sy + h * 0.08);
  // The dome's control points lie 0.62h above sy and its ends 0.08h below, so its top is at 0.75 *
  // 0.62 - 0.25 * 0.08, about 0.45h above sy. The plates have to fit under that height.
  cairo_curve_to(cr, w * 0.22, sy - h * 0.62, w * 0.84, sy - h * 0.62, w * 0.86, sy + h * 0.08);
  cairo_close_path(cr);
  paint(cr, pal::green, sy - h * 0.5, sy + h * 0.08, lw);
  // shell pattern: rounded plates
  cairo_save(cr);
  cairo_new_path(cr);
  // The dome's outline again, as a clip for the plates. Change both copies together, or the outer
  // plates will be cut in the wrong place.
  cairo_move_to(cr, w * 0.2, sy + h * 0.08);
  cairo_curve_to(cr, w * 0.22, sy - h * 0.62, w * 0.84, sy - h * 0.62, w * 0.86, sy + h * 0.08);
  cairo_close_path(cr);
  cairo_clip(cr);
  // Each entry holds x as a share of the width, y as a share of the height measured from sy, and
  // the radius as a share of the width. Only the first one names std::tuple, and the rest take
  // their type from it, so it cannot be shortened to bare braces.
  for (auto [px, py, pr] : {std::tuple{0.53, -0.24, 0.11}, {0.36, -0.1, 0.085}, {0.70, -0.1, 0.085},
                            {0.44, -0.37, 0.07}, {0.62, -0.37, 0.07}}) {
    blob(cr, w * px, sy + h * py, w * pr, 6, 0.05, 7);
    setColor(cr, pal::lime);
    cairo_fill_preserve(cr);
    setColor(cr, darker(pal::green, 0.3));
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  shine(cr, w * 0.42, sy - h * 0.36, w * 0.12, h * 0.06, 0.45);
  // shell rim
  roundedRect(cr, w * 0.17, sy, w * 0.72, h * 0.1, h * 0.05);
  paint(cr, pal::yellow, sy, sy + h * 0.1, lw);
  // The near legs come after the shell and its rim, so they lie in front of both.
  leg(w * 0.38, 0, legC);
  leg(w * 0.74, kPi, legC);
  (void)sx;
}

void sparrow(cairo_t* cr, double w, double h, double phase) {
  const double lw = std::max(3.0, w * 0.016);
  const double t = 2 * kPi * phase;
  const double bob = -std::sin(t) * h * 0.04;  // lifts as the wings beat down
  const double cx = w * 0.47, cy = h * 0.56 + bob;
  const Color body{0.72, 0.48, 0.30}, belly{0.98, 0.90, 0.76}, wingC{0.56, 0.36, 0.22};
  // the far wing, behind the body
  auto wing = [&](double angleDeg, Color c, double scale) {
    cairo_save(cr);
    // The wing is drawn about its own shoulder, slightly behind and above the body's middle.
    // Turning and scaling happen round that point, so the root stays on the body while the tip
    // travels.
    cairo_translate(cr, cx - w * 0.02, cy - h * 0.08);
    cairo_rotate(cr, rad(angleDeg));
    cairo_scale(cr, 1.0, scale);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.08, 0);
    cairo_curve_to(cr, w * 0.05, -h * 0.3, -w * 0.2, -h * 0.5, -w * 0.34, -h * 0.42);
    cairo_curve_to(cr, -w * 0.3, -h * 0.34, -w * 0.32, -h * 0.3, -w * 0.28, -h * 0.24);
    cairo_curve_to(cr, -w * 0.26, -h * 0.2, -w * 0.22, -h * 0.16, -w * 0.2, -h * 0.1);
    cairo_curve_to(cr, -w * 0.14, -h * 0.04, -w * 0.05, 0, w * 0.08, 0);
    cairo_close_path(cr);
    // The squash is undone before painting. The path keeps its flattened shape, but the outline is
    // stroked at its normal width instead of being squeezed along with the wing.
    cairo_restore(cr);
    paint(cr, c, cy - h * 0.5, cy, lw);
  };
  double flap = std::cos(t);  // +1: wings up, -1: wings down
  // The height of the wing runs from 1 at the ends of the beat to 0.25 halfway, for example 0.625
  // where flap is 0.5. The floor matters: a scale of 0 makes the matrix impossible to invert, and
  // cairo then puts the whole context into an error state.
  double scaleY = 0.25 + 0.75 * std::abs(flap);
  // A negative scale mirrors the wing to below the shoulder, so one shape serves for both halves
  // of the beat. Zero counts as up, which means that sign is never 0.
  double sign = flap >= 0 ? 1.0 : -1.0;
  wing(-10 - 8 * flap, darker(wingC, 0.15), scaleY * sign * 0.9);
  // tail
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.22, cy - h * 0.02);
  cairo_line_to(cr, cx - w * 0.44, cy - h * 0.12);
  cairo_curve_to(cr, cx - w * 0.46, cy - h * 0.02, cx - w * 0.45, cy + h * 0.05, cx - w * 0.42,
                 cy + h * 0.1);
  cairo_line_to(cr, cx - w * 0.2, cy + h * 0.08);
  cairo_close_path(cr);
  paint(cr, wingC, cy - h * 0.12, cy + h * 0.1, lw);
  // body
  ellipse(cr, cx, cy, w * 0.27, h * 0.25);
  paint(cr, body, cy - h * 0.25, cy + h * 0.25, lw);
  cairo_save(cr);
  ellipse(cr, cx, cy, w * 0.27, h * 0.25);
  cairo_clip(cr);
  ellipse(cr, cx + w * 0.06, cy + h * 0.13, w * 0.22, h * 0.16);
  setColor(cr, belly);
  cairo_fill(cr);
  cairo_restore(cr);
  // The belly is clipped to the body's edge, which runs along the middle of the outline, so its
  // fill covers the outline's inner half. Stroking the ellipse once more brings back the full
  // width.
  ellipse(cr, cx, cy, w * 0.27, h * 0.25);
  outline(cr, lw);
  // head
  double hx = cx + w * 0.22, hy = cy - h * 0.14;
  circle(cr, hx, hy, h * 0.18);
  paint(cr, body, hy - h * 0.18, hy + h * 0.18, lw);
  ellipse(cr, hx + w * 0.03, hy + h * 0.07, w * 0.07, h * 0.07);
  setColor(cr, belly);
  cairo_fill(cr);
  shine(cr, hx - w * 0.03, hy - h * 0.1, w * 0.05, h * 0.03, 0.5);
  // beak
  cairo_new_path(cr);
  cairo_move_to(cr, hx + w * 0.1, hy - h * 0.05);
  cairo_curve_to(cr, hx + w * 0.18, hy - h * 0.03, hx + w * 0.19, hy, hx + w * 0.2, hy + h * 0.01);
  cairo_curve_to(cr, hx + w * 0.16, hy + h * 0.04, hx + w * 0.13, hy + h * 0.05, hx + w * 0.1,
                 hy + h * 0.05);
  cairo_close_path(cr);
  paint(cr, pal::orange, hy - h * 0.05, hy + h * 0.05, lw);
  eye(cr, hx + w * 0.04, hy - h * 0.04, h * 0.065, 0.5, 0, 1.0);
  cheeks(cr, hx + w * 0.06, hx + w * 0.06, hy + h * 0.06, h * 0.04);
  // feet tucked under
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    double fx = cx + w * (0.0 + i * 0.06), fy = cy + h * 0.24;
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx - w * 0.03, fy + h * 0.07);
    setColor(cr, pal::orange);
    cairo_set_line_width(cr, lw * 1.1);
    cairo_stroke(cr);
  }
  // the near wing in front
  wing(-4 - 14 * flap, wingC, scaleY * sign);
}

void aeroplane(cairo_t* cr, double w, double h, double phase) {
  const double lw = std::max(3.0, w * 0.012);
  const double t = 2 * kPi * phase;
  const double bob = std::sin(t) * h * 0.02;
  cairo_save(cr);
  // The bob is put into the matrix, so everything below uses fixed coordinates and moves as one
  // piece. The save above stays open until the last line, and leaving the function early would
  // leave the shift on the caller's context.
  cairo_translate(cr, 0, bob);
  const double cy = h * 0.55;
  // back wing (far side)
  roundedRect(cr, w * 0.34, cy - h * 0.12, w * 0.26, h * 0.08, h * 0.04);
  paint(cr, darker(pal::red, 0.2), cy - h * 0.12, cy - h * 0.04, lw);
  // tail fin (at the right: the plane flies left)
  cairo_new_path(cr);
  // The fin is drawn before the fuselage, which then covers its base. The far wing above relies on
  // the same order.
  cairo_move_to(cr, w * 0.74, cy - h * 0.06);
  cairo_line_to(cr, w * 0.86, cy - h * 0.42);
  cairo_curve_to(cr, w * 0.9, cy - h * 0.44, w * 0.94, cy - h * 0.42, w * 0.94, cy - h * 0.36);
  cairo_line_to(cr, w * 0.93, cy - h * 0.02);
  cairo_close_path(cr);
  paint(cr, pal::red, cy - h * 0.44, cy, lw);
  star(cr, w * 0.885, cy - h * 0.22, h * 0.07, h * 0.03, 5);
  paintFlat(cr, pal::yellow, lw * 0.6);
  // fuselage
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.14, cy - h * 0.02);
  cairo_curve_to(cr, w * 0.16, cy - h * 0.2, w * 0.32, cy - h * 0.2, w * 0.5, cy - h * 0.18);
  cairo_curve_to(cr, w * 0.75, cy - h * 0.14, w * 0.9, cy - h * 0.1, w * 0.95, cy - h * 0.05);
  cairo_curve_to(cr, w * 0.96, cy + h * 0.02, w * 0.9, cy + h * 0.05, w * 0.75, cy + h * 0.08);
  cairo_curve_to(cr, w * 0.5, cy + h * 0.16, w * 0.2, cy + h * 0.18, w * 0.14, cy - h * 0.02);
  cairo_close_path(cr);
  paint(cr, pal::yellow, cy - h * 0.2, cy + h * 0.16, lw);
  shine(cr, w * 0.36, cy - h * 0.12, w * 0.14, h * 0.03, 0.55);
  // a stripe along the body
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, cy + h * 0.04);
  cairo_curve_to(cr, w * 0.45, cy + h * 0.06, w * 0.7, cy + h * 0.02, w * 0.93, cy - h * 0.02);
  setColor(cr, pal::red);
  cairo_set_line_width(cr, h * 0.035);
  cairo_stroke(cr);
  // the pilot in the open cockpit: a child with goggles, scarf flying
  double px = w * 0.44, py = cy - h * 0.27;
  cairo_new_path(cr);
  cairo_move_to(cr, px + w * 0.05, py + h * 0.12);
  // The two control points move up and down in opposite directions while both ends stay fixed, so
  // the scarf ripples twice per loop without coming loose from the neck.
  cairo_curve_to(cr, px + w * 0.12, py + h * 0.08 + std::sin(t * 2) * h * 0.03, px + w * 0.18,
                 py + h * 0.14 - std::sin(t * 2) * h * 0.03, px + w * 0.24, py + h * 0.1);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, h * 0.05 + lw * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::rose);
  cairo_set_line_width(cr, h * 0.05);
  cairo_stroke(cr);
  // Only a head is drawn here. It has a radius of 0.12h and its middle at cy - 0.27h, so the chin
  // is at cy - 0.15h. The rim painted next covers cy - 0.22h to cy - 0.1h and hides the missing
  // neck and shoulders.
  childHead(cr, px, py, h * 0.12, pal::skin1, pal::brown, Hair::Short, 1.0, reaction(phase));
  // goggles strap on the forehead
  roundedRect(cr, px - h * 0.11, py - h * 0.09, h * 0.22, h * 0.05, h * 0.02);
  paintFlat(cr, pal::brown, lw * 0.6);
  for (int s : {-1, 1}) {
    circle(cr, px + s * h * 0.05, py - h * 0.065, h * 0.035);
    paintFlat(cr, pal::sky, lw * 0.6);
  }
  // cockpit rim in front of the pilot
  cairo_new_path(cr);
  cairo_move_to(cr, px - w * 0.1, cy - h * 0.17);
  cairo_curve_to(cr, px - w * 0.05, cy - h * 0.22, px + w * 0.05, cy - h * 0.22, px + w * 0.1,
                 cy - h * 0.17);
  cairo_line_to(cr, px + w * 0.1, cy - h * 0.1);
  cairo_line_to(cr, px - w * 0.1, cy - h * 0.1);
  cairo_close_path(cr);
  paint(cr, pal::yellow, cy - h * 0.22, cy - h * 0.1, lw);
  // near wing
  cairo_new_path(cr);
  roundedRect(cr, w * 0.3, cy + h * 0.0, w * 0.3, h * 0.11, h * 0.05);
  paint(cr, pal::red, cy, cy + h * 0.11, lw);
  shine(cr, w * 0.38, cy + h * 0.03, w * 0.07, h * 0.015, 0.5);
  // wheels
  for (double wx : {0.34, 0.52}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * wx, cy + h * 0.12);
    cairo_line_to(cr, w * wx, cy + h * 0.25);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
    circle(cr, w * wx, cy + h * 0.27, h * 0.06);
    paint(cr, pal::greyDark, cy + h * 0.21, cy + h * 0.33, lw);
    circle(cr, w * wx, cy + h * 0.27, h * 0.022);
    paintFlat(cr, pal::grey, 0);
  }
  // nose cap and propeller (at the left): two blades seen edge-on turning around the axis
  double nx = w * 0.12, ny = cy - h * 0.01;
  // motion blur disc
  ellipse(cr, nx - w * 0.015, ny, w * 0.03, h * 0.36);
  setColor(cr, withAlpha(pal::white, 0.35));
  cairo_fill(cr);
  for (int b = 0; b < 2; ++b) {
    double a = t * 2 + b * kPi;  // two turns per loop
    double len = h * 0.34 * std::cos(a);
    double depth = std::sin(a);
    if (depth < 0) continue;  // blades behind the nose are hidden by it; drawn below
    (void)len;
  }
  auto blade = [&](double a) {
    // The length is the blade's height as seen from the side, and its sign tells on which side of
    // the axis it lies. At 60 degrees it is 0.17h, so the ellipse is centred 0.085h above the hub.
    // The second blade is half a turn on, gets the opposite sign and lands below.
    double len = h * 0.34 * std::cos(a);
    cairo_save(cr);
    cairo_translate(cr, nx - w * 0.015, ny);
    // The blade looks broader the more it points towards or away from the viewer: 0.018w when
    // upright, 0.03w when it has turned out of the picture plane and its length is least.
    double wB = w * 0.018 + w * 0.012 * std::abs(std::sin(a));
    cairo_new_path(cr);
    // Near a quarter turn the length passes through 0. Holding it at 2 units or more keeps the
    // ellipse from collapsing, and keeping the sign leaves the blade on its own side of the hub.
    if (std::abs(len) < 2) len = len < 0 ? -2 : 2;
    ellipse(cr, 0, -len / 2, wB, std::abs(len) / 2);
    cairo_restore(cr);
    paint(cr, pal::tan, ny - h * 0.34, ny + h * 0.34, lw);
  };
  blade(t * 2);
  blade(t * 2 + kPi);
  // The nose cap goes on last and covers the place where the two blades meet.
  ellipse(cr, nx, ny, w * 0.04, h * 0.08);
  paint(cr, pal::red, ny - h * 0.08, ny + h * 0.08, lw);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- animals

namespace {

void earPair(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double rx,
             double ry, double tilt, Color outer, Color inner, double lw) {
  // The side s mirrors both the offset and the tilt, so the ears come out symmetric from one set
  // of numbers. All distances are in head radii. Callers draw the ears before the head, whose disc
  // then hides their inner edges.
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * dx * r, cy + dy * r);
    cairo_rotate(cr, rad(s * tilt));
    ellipse(cr, 0, 0, rx * r, ry * r);
    cairo_restore(cr);
    paint(cr, outer, cy + (dy - ry) * r, cy + (dy + ry) * r, lw);
    // A fully transparent inner colour leaves out the inner ear. Otherwise a smaller ellipse, 0.55
    // by 0.6 of the outer one, is filled without an outline, set slightly lower and turned by the
    // same tilt so that it stays in line.
    if (inner.a > 0) {
      cairo_save(cr);
      cairo_translate(cr, cx + s * dx * r, cy + dy * r + ry * r * 0.08);
      cairo_rotate(cr, rad(s * tilt));
      ellipse(cr, 0, 0, rx * r * 0.55, ry * r * 0.6);
      cairo_restore(cr);
      setColor(cr, inner);
      cairo_fill(cr);
    }
  }
}

// The name goes into the face rig as its first entry. The switch has no default, so a compiler
// that checks enum switches can point out an animal added without a name. A value that matches no
// case gets the plain "animal".
const char* animalName(Animal a) {
  switch (a) {
    case Animal::Cow: return "cow";
    case Animal::Pig: return "pig";
    case Animal::Frog: return "frog";
    case Animal::Rabbit: return "rabbit";
    case Animal::Bear: return "bear";
    case Animal::Lion: return "lion";
    case Animal::Puppy: return "puppy";
    case Animal::Monkey: return "monkey";
    case Animal::Cat: return "cat";
    case Animal::Goat: return "goat";
    case Animal::Rhino: return "rhino";
    case Animal::Tiger: return "tiger";
  }
  return "animal";
}

// An animal's face through the rig, its features placed in units of the head's radius r
// about its middle (cx, cy); mouthW 0: the caller draws the mouth.
void face(cairo_t* cr, Animal a, Expression e, double cx, double cy, double r, double eyeY, double eyeDx,
          double eyeR, double mouthY, double mouthW, double open) {
  // The arguments measure from the head's middle, but the rig wants the mouth measured from the
  // eye line, hence the subtraction. For the pig, eyes at -0.25 and mouth at 0.62 give 0.87r. The
  // (0.3 - eyeY) entry does the same, so it lands 0.3r below the middle for every animal.
  FaceRig f{animalName(a), cx, cy + eyeY * r, eyeDx * r, eyeR * r, (mouthY - eyeY) * r, mouthW * r,
            std::max(2.0, r * 0.07), 0.15, 0.15, r * 0.6, (0.3 - eyeY) * r, r * 0.2};
  f.lookIn = true;
  f.mouthOpen = open;
  // Among the callers here only the cow passes a mouth width of 0, because its muzzle is painted
  // after the face and would cover a mouth drawn by the rig.
  f.ownMouth = mouthW <= 0;
  // The qualifier picks the rig's own face() from the enclosing namespace rather than this helper
  // of the same name.
  art::face(cr, f, e);
}

void nose(cairo_t* cr, double cx, double cy, double rx, double ry, Color c, double lw) {
  ellipse(cr, cx, cy, rx, ry);
  paint(cr, c, cy - ry, cy + ry, lw);
  shine(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.25, 0.6);
}

}  // namespace

void rhinoHead(cairo_t* cr, double cx, double cy, double r, Expression e, bool horns) {
  const double lw = std::max(2.5, r * 0.08);
  earPair(cr, cx, cy, r, 0.7, -0.75, 0.18, 0.26, 15, pal::grey, pal::pink, lw);
  ellipse(cr, cx, cy, r * 0.9, r);
  paint(cr, pal::grey, cy - r, cy + r, lw);
  // a broad snout with nostrils, and on it the big horn curving up and over to one side
  // like a crescent (a straight flat one reads as a hippo's nose), a small one above it
  ellipse(cr, cx, cy + r * 0.55, r * 0.58, r * 0.36);
  paint(cr, lighter(pal::grey, 0.25), cy + r * 0.2, cy + r * 0.9, lw);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * r * 0.24, cy + r * 0.6, r * 0.06, r * 0.09);
    setColor(cr, pal::greyDark);
    cairo_fill(cr);
  }
  // The horns can be left off, while the rest of the head stays the same. The small one is painted
  // first, so the big one, which rises from the snout, lies over it where they meet.
  if (horns) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.04, cy - r * 0.5);
    cairo_curve_to(cr, cx - r * 0.02, cy - r * 0.66, cx + r * 0.02, cy - r * 0.74, cx + r * 0.08, cy - r * 0.82);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.7, cx + r * 0.16, cy - r * 0.6, cx + r * 0.16, cy - r * 0.5);
    cairo_close_path(cr);
    paint(cr, pal::cream, cy - r * 0.82, cy - r * 0.5, lw * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.22, cy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.26, cy - r * 0.1, cx - r * 0.26, cy - r * 0.55, cx - r * 0.42, cy - r * 0.98);
    cairo_curve_to(cr, cx - r * 0.08, cy - r * 0.72, cx + r * 0.16, cy - r * 0.3, cx + r * 0.24, cy + r * 0.3);
    cairo_curve_to(cr, cx + r * 0.08, cy + r * 0.38, cx - r * 0.08, cy + r * 0.38, cx - r * 0.22, cy + r * 0.3);
    cairo_close_path(cr);
    paint(cr, pal::cream, cy - r * 0.98, cy + r * 0.34, lw);
    shine(cr, cx - r * 0.12, cy - r * 0.3, r * 0.05, r * 0.16, 0.6);
  }
  // The face is drawn after the snout so that the mouth is seen on it: with the middle raised by
  // 0.1r, the mouth lands at cy + 0.72r, and the snout covers cy + 0.19r to cy + 0.91r.
  face(cr, Animal::Rhino, e, cx, cy - r * 0.1, r, -0.15, 0.56, 0.17, 0.82, 0.32, 0);
}

void animalHead(cairo_t* cr, Animal a, double cx, double cy, double r, Expression e) {
  const double lw = std::max(2.5, r * 0.08);
  const Color none{0, 0, 0, 0};
  // Each case paints from back to front and places everything in units of r, though r is not the
  // outer limit: the rabbit's ears reach about 1.86r up and the goat's beard 1.35r down. The frog
  // and the lion draw their own eyes and mouth, so the expression has no effect on them.
  switch (a) {
    case Animal::Cow: {
      // horns
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.45, cy - r * 0.75);
        cairo_curve_to(cr, cx + s * r * 0.6, cy - r * 1.15, cx + s * r * 0.8, cy - r * 1.2,
                       cx + s * r * 0.85, cy - r * 1.25);
        cairo_curve_to(cr, cx + s * r * 0.9, cy - r * 1.0, cx + s * r * 0.8, cy - r * 0.75,
                       cx + s * r * 0.65, cy - r * 0.6);
        cairo_close_path(cr);
        paint(cr, pal::cream, cy - r * 1.2, cy - r * 0.6, lw);
      }
      earPair(cr, cx, cy, r, 1.0, -0.35, 0.38, 0.2, -20, pal::white, pal::pink, lw);
      ellipse(cr, cx, cy, r * 0.88, r);
      paint(cr, pal::white, cy - r, cy + r, lw);
      // spots
      cairo_save(cr);
      // The head's ellipse serves three times: painted, as a clip that keeps the spots inside it,
      // and stroked again afterwards because the spots cover the inner half of the outline.
      ellipse(cr, cx, cy, r * 0.88, r);
      cairo_clip(cr);
      blob(cr, cx - r * 0.55, cy - r * 0.55, r * 0.38, 6, 0.2, 3);
      blob(cr, cx + r * 0.7, cy - r * 0.05, r * 0.3, 6, 0.25, 9);
      setColor(cr, {0.35, 0.25, 0.22});
      cairo_fill(cr);
      cairo_restore(cr);
      ellipse(cr, cx, cy, r * 0.88, r);
      outline(cr, lw);
      // The eyes end up at cy - 0.24r, since both the raised middle and eyeY take 0.12r off. With
      // a radius of 0.22r they stop just above the muzzle, which begins at cy + 0.12r. The smile
      // follows once the muzzle is painted.
      face(cr, a, e, cx, cy - r * 0.12, r, -0.12, 0.36, 0.22, 0, 0, 0);
      // pink muzzle with nostrils and the smile on it
      ellipse(cr, cx, cy + r * 0.52, r * 0.62, r * 0.4);
      paint(cr, pal::pink, cy + r * 0.12, cy + r * 0.92, lw);
      for (int s : {-1, 1}) {
        ellipse(cr, cx + s * r * 0.22, cy + r * 0.45, r * 0.08, r * 0.1);
        setColor(cr, darker(pal::rose, 0.3));
        cairo_fill(cr);
      }
      smile(cr, cx, cy + r * 0.62, r * 0.4, 0, lw * 0.8);
      break;
    }
    case Animal::Pig: {
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // Both lower corners of the ear lie inside the head's circle, at about 0.85r and 0.94r
        // from the middle, so the disc painted next hides the join. The cat's ears work the same
        // way.
        cairo_move_to(cr, cx + s * r * 0.3, cy - r * 0.8);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 1.05);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 0.4);
        cairo_close_path(cr);
        paint(cr, pal::pink, cy - r, cy - r * 0.4, lw);
      }
      circle(cr, cx, cy, r);
      paint(cr, pal::pink, cy - r, cy + r, lw);
      shine(cr, cx - r * 0.4, cy - r * 0.6, r * 0.3, r * 0.15);
      face(cr, a, e, cx, cy, r, -0.25, 0.38, 0.2, 0.62, 0.42, 0);
      // The snout may go over the finished face because it ends at cy + 0.51r, while the mouth is
      // centred lower, at cy + 0.62r.
      ellipse(cr, cx, cy + r * 0.25, r * 0.38, r * 0.26);
      paint(cr, pal::rose, cy, cy + r * 0.5, lw);
      for (int s : {-1, 1}) {
        ellipse(cr, cx + s * r * 0.13, cy + r * 0.25, r * 0.06, r * 0.1);
        setColor(cr, darker(pal::rose, 0.4));
        cairo_fill(cr);
      }
      break;
    }
    case Animal::Frog: {
      ellipse(cr, cx, cy + r * 0.15, r * 1.05, r * 0.82);
      paint(cr, pal::green, cy - r * 0.7, cy + r, lw);
      for (int s : {-1, 1}) {
        // The eyes sit on two bumps painted after the head. The bumps reach 0.93r above the
        // middle, higher than the flat head itself at 0.67r, which gives the frog its outline.
        circle(cr, cx + s * r * 0.48, cy - r * 0.55, r * 0.38);
        paint(cr, pal::green, cy - r * 0.95, cy - r * 0.2, lw);
        eye(cr, cx + s * r * 0.48, cy - r * 0.58, r * 0.26, -s * 0.1, 0.1);
      }
      shine(cr, cx - r * 0.4, cy - r * 0.05, r * 0.3, r * 0.12);
      cheeks(cr, cx - r * 0.7, cx + r * 0.7, cy + r * 0.35, r * 0.2);
      smile(cr, cx, cy + r * 0.2, r * 1.1, 0.35, lw);
      break;
    }
    case Animal::Rabbit: {
      for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * r * 0.38, cy - r * 1.15);
        // With y pointing down, a positive turn is clockwise, so s * 12 leans each ear outwards.
        // The pink inner ear repeats the same move and turn and has to keep the same angle to stay
        // centred.
        cairo_rotate(cr, rad(s * 12));
        ellipse(cr, 0, 0, r * 0.26, r * 0.72);
        cairo_restore(cr);
        paint(cr, pal::white, cy - r * 1.9, cy - r * 0.4, lw);
        cairo_save(cr);
        cairo_translate(cr, cx + s * r * 0.38, cy - r * 1.1);
        cairo_rotate(cr, rad(s * 12));
        ellipse(cr, 0, 0, r * 0.13, r * 0.52);
        cairo_restore(cr);
        setColor(cr, pal::pink);
        cairo_fill(cr);
      }
      ellipse(cr, cx, cy, r, r * 0.92);
      paint(cr, pal::white, cy - r, cy + r, lw);
      face(cr, a, e, cx, cy, r, -0.15, 0.38, 0.22, 0.45, 0.35, 0);
      heart(cr, cx, cy + r * 0.22, r * 0.24);
      paintFlat(cr, pal::rose, lw * 0.6);
      // teeth
      roundedRect(cr, cx - r * 0.1, cy + r * 0.5, r * 0.2, r * 0.16, r * 0.04);
      paintFlat(cr, pal::white, lw * 0.6);
      whiskers(cr, cx, cy, r, 0.35, 0.85, 0.2, lw * 0.5);
      break;
    }
    case Animal::Bear: {
      earPair(cr, cx, cy, r, 0.7, -0.72, 0.3, 0.3, 0, pal::brown, pal::tan, lw);
      circle(cr, cx, cy, r);
      paint(cr, pal::brown, cy - r, cy + r, lw);
      shine(cr, cx - r * 0.4, cy - r * 0.6, r * 0.3, r * 0.15, 0.3);
      ellipse(cr, cx, cy + r * 0.38, r * 0.45, r * 0.34);
      paint(cr, pal::tan, cy, cy + r * 0.7, lw);
      // The muzzle comes first and the face second, so the mouth at 0.52r is seen on the muzzle,
      // which covers 0.04r to 0.72r. The nose is added last, above the mouth.
      face(cr, a, e, cx, cy, r, -0.2, 0.38, 0.2, 0.52, 0.3, 0);
      nose(cr, cx, cy + r * 0.26, r * 0.14, r * 0.1, pal::ink, lw * 0.5);
      break;
    }
    case Animal::Lion: {
      // lionHead() spreads its mane to 1.45 times the radius it is given. Passing 0.82r brings the
      // mane to about 1.19r, so the lion does not outgrow the other heads too far.
      lionHead(cr, cx, cy, r * 0.82);
      break;
    }
    case Animal::Puppy: {
      circle(cr, cx, cy, r);
      paint(cr, pal::sand, cy - r, cy + r, lw);
      // a patch round one eye
      cairo_save(cr);
      circle(cr, cx, cy, r);
      cairo_clip(cr);
      blob(cr, cx + r * 0.38, cy - r * 0.25, r * 0.32, 7, 0.1, 5);
      setColor(cr, pal::brown);
      cairo_fill(cr);
      cairo_restore(cr);
      circle(cr, cx, cy, r);
      outline(cr, lw);
      // floppy ears
      for (int s : {-1, 1}) {
        // The ears hang over the sides of the head, so they are painted after the disc and its
        // renewed outline, unlike the upright ears of the other animals.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.55, cy - r * 0.8);
        cairo_curve_to(cr, cx + s * r * 1.25, cy - r * 0.85, cx + s * r * 1.3, cy + r * 0.1,
                       cx + s * r * 1.05, cy + r * 0.35);
        cairo_curve_to(cr, cx + s * r * 0.85, cy + r * 0.45, cx + s * r * 0.7, cy - r * 0.2,
                       cx + s * r * 0.55, cy - r * 0.8);
        cairo_close_path(cr);
        paint(cr, pal::brown, cy - r, cy + r * 0.4, lw);
      }
      face(cr, a, e, cx, cy, r, -0.22, 0.36, 0.2, 0.45, 0.42, 0.7);
      nose(cr, cx, cy + r * 0.22, r * 0.17, r * 0.12, pal::ink, lw * 0.5);
      break;
    }
    case Animal::Monkey: {
      earPair(cr, cx, cy, r, 0.98, 0.0, 0.28, 0.28, 0, pal::brown, pal::tan, lw);
      circle(cr, cx, cy, r);
      paint(cr, pal::brown, cy - r, cy + r, lw);
      cairo_new_path(cr);
      circle(cr, cx - r * 0.3, cy - r * 0.1, r * 0.38);
      circle(cr, cx + r * 0.3, cy - r * 0.1, r * 0.38);
      ellipse(cr, cx, cy + r * 0.35, r * 0.62, r * 0.45);
      setColor(cr, pal::tan);
      // Three overlapping shapes are filled as one tan patch. The winding rule fills their union,
      // whereas the even-odd rule would leave holes where two of them overlap.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
      face(cr, a, e, cx, cy, r, -0.12, 0.3, 0.2, 0.45, 0.5, 0.6);
      for (int s : {-1, 1}) {
        circle(cr, cx + s * r * 0.08, cy + r * 0.22, r * 0.04);
        setColor(cr, pal::ink);
        cairo_fill(cr);
      }
      break;
    }
    case Animal::Cat: {
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.25, cy - r * 0.85);
        cairo_line_to(cr, cx + s * r * 0.8, cy - r * 1.15);
        cairo_line_to(cr, cx + s * r * 0.9, cy - r * 0.35);
        cairo_close_path(cr);
        paint(cr, pal::orange, cy - r * 1.1, cy - r * 0.3, lw);
      }
      circle(cr, cx, cy, r);
      paint(cr, pal::orange, cy - r, cy + r, lw);
      // stripes on the forehead
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * r * 0.2, cy - r * 0.95);
        cairo_line_to(cr, cx + i * r * 0.16, cy - r * 0.65);
        setColor(cr, darker(pal::orange, 0.3));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
      }
      face(cr, a, e, cx, cy, r, -0.15, 0.38, 0.22, 0.45, 0.35, 0);
      nose(cr, cx, cy + r * 0.22, r * 0.1, r * 0.07, pal::rose, lw * 0.5);
      whiskers(cr, cx, cy, r, 0.4, 0.95, 0.22, lw * 0.5);
      break;
    }
    case Animal::Goat: {
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.2, cy - r * 0.8);
        cairo_curve_to(cr, cx + s * r * 0.3, cy - r * 1.4, cx + s * r * 0.8, cy - r * 1.4,
                       cx + s * r * 0.85, cy - r * 1.0);
        cairo_curve_to(cr, cx + s * r * 0.6, cy - r * 1.15, cx + s * r * 0.45, cy - r * 1.0,
                       cx + s * r * 0.45, cy - r * 0.75);
        cairo_close_path(cr);
        paint(cr, pal::tan, cy - r * 1.4, cy - r * 0.7, lw);
      }
      earPair(cr, cx, cy, r, 0.95, -0.2, 0.35, 0.15, 20, pal::cream, pal::pink, lw);
      ellipse(cr, cx, cy, r * 0.78, r);
      paint(cr, pal::cream, cy - r, cy + r, lw);
      // beard
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.18, cy + r * 0.9);
      cairo_line_to(cr, cx, cy + r * 1.35);
      cairo_line_to(cr, cx + r * 0.18, cy + r * 0.9);
      cairo_close_path(cr);
      paint(cr, pal::cream, cy + r * 0.9, cy + r * 1.35, lw);
      face(cr, a, e, cx, cy - r * 0.1, r, -0.1, 0.32, 0.2, 0.62, 0.35, 0);
      nose(cr, cx, cy + r * 0.3, r * 0.14, r * 0.08, pal::pink, lw * 0.5);
      break;
    }
    case Animal::Rhino: {
      rhinoHead(cr, cx, cy, r, e, true);
      break;
    }
    case Animal::Tiger: {
      // pointed ears with dark backs and a white spot (a bear's are round), a white
      // muzzle and cheek ruffs, and bold tapering stripes on the forehead and cheeks
      const Color stripe = darker(pal::ink, 0.2);
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.3, cy - r * 0.82);
        cairo_curve_to(cr, cx + s * r * 0.45, cy - r * 1.28, cx + s * r * 0.72, cy - r * 1.36, cx + s * r * 0.86, cy - r * 1.22);
        cairo_curve_to(cr, cx + s * r * 0.98, cy - r * 1.0, cx + s * r * 0.95, cy - r * 0.7, cx + s * r * 0.86, cy - r * 0.45);
        cairo_close_path(cr);
        paint(cr, pal::orange, cy - r * 1.3, cy - r * 0.45, lw);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.46, cy - r * 0.84);
        cairo_curve_to(cr, cx + s * r * 0.56, cy - r * 1.08, cx + s * r * 0.72, cy - r * 1.14, cx + s * r * 0.8, cy - r * 1.06);
        cairo_curve_to(cr, cx + s * r * 0.86, cy - r * 0.92, cx + s * r * 0.84, cy - r * 0.74, cx + s * r * 0.78, cy - r * 0.6);
        cairo_close_path(cr);
        setColor(cr, pal::white);
        cairo_fill(cr);
      }
      // the cheek ruffs widen the face below the eyes
      for (int s : {-1, 1}) {
        // The inner corners of each ruff lie within r of the middle, so the head painted next
        // hides the straight inner edge and only the two outer points, the upper one reaching
        // 1.22r, are left to see.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.7, cy - r * 0.1);
        cairo_line_to(cr, cx + s * r * 1.22, cy + r * 0.18);
        cairo_line_to(cr, cx + s * r * 0.98, cy + r * 0.34);
        cairo_line_to(cr, cx + s * r * 1.14, cy + r * 0.56);
        cairo_line_to(cr, cx + s * r * 0.7, cy + r * 0.7);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paint(cr, pal::cream, cy - r * 0.1, cy + r * 0.7, lw);
      }
      circle(cr, cx, cy, r);
      paint(cr, pal::orange, cy - r, cy + r, lw);
      cairo_save(cr);
      circle(cr, cx, cy, r);
      cairo_clip(cr);
      // a tapering stripe from (x0, y0) on the edge to its tip at (x1, y1), w wide at the root
      auto wedge = [&](double x0, double y0, double x1, double y1, double wide) {
        // (nx, ny) is half the root's width, at right angles to the stripe. For the middle stripe
        // dx is 0 and dy is 0.55r, so nx is -0.1r and ny is 0: the root runs from 0.1r left to
        // 0.1r right. The two ends must differ, because len divides here.
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        const double nx = -dy / len * wide / 2, ny = dx / len * wide / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + nx, y0 + ny);
        cairo_curve_to(cr, x0 + nx + dx * 0.5, y0 + ny + dy * 0.5, x1 + nx * 0.3, y1 + ny * 0.3, x1, y1);
        cairo_curve_to(cr, x1 - nx * 0.3, y1 - ny * 0.3, x0 - nx + dx * 0.5, y0 - ny + dy * 0.5, x0 - nx, y0 - ny);
        cairo_close_path(cr);
        setColor(cr, stripe);
        cairo_fill(cr);
      };
      // Each stripe starts more than r from the head's middle, so its blunt root lies outside the
      // clip and the stripe seems to grow out of the head's curved edge.
      wedge(cx, cy - r * 1.05, cx, cy - r * 0.5, r * 0.2);
      for (int s : {-1, 1}) {
        wedge(cx + s * r * 0.32, cy - r * 1.02, cx + s * r * 0.2, cy - r * 0.6, r * 0.16);
        // The three cheek stripes begin 0.26r apart, but their tips are 0.3r apart and move inward
        // less each time, so the lower ones slant more and are shorter.
        for (int k = 0; k < 3; ++k)
          wedge(cx + s * r * 1.05, cy - r * 0.2 + k * r * 0.26, cx + s * r * (0.55 + 0.04 * k), cy - r * 0.12 + k * r * 0.3,
                r * 0.17);
      }
      cairo_restore(cr);
      circle(cr, cx, cy, r);
      // The outline is stroked after the clip is gone, so it has its full width and closes off the
      // stripes cleanly.
      outline(cr, lw);
      shine(cr, cx - r * 0.42, cy - r * 0.62, r * 0.24, r * 0.1, 0.3);
      // the white muzzle of two puffs with a pink nose on top
      cairo_new_path(cr);
      circle(cr, cx - r * 0.2, cy + r * 0.42, r * 0.3);
      circle(cr, cx + r * 0.2, cy + r * 0.42, r * 0.3);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      setColor(cr, pal::white);
      cairo_fill(cr);
      for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
          // The middle one of each three dots sits 0.05r lower than its neighbours, so that they
          // do not form a straight row.
          circle(cr, cx + s * r * (0.14 + 0.1 * k), cy + r * (0.44 + 0.05 * (k % 2)), r * 0.025);
          setColor(cr, pal::inkSoft);
          cairo_fill(cr);
        }
      face(cr, a, e, cx, cy, r, -0.22, 0.36, 0.2, 0.56, 0.3, 0);
      nose(cr, cx, cy + r * 0.24, r * 0.13, r * 0.09, pal::rose, lw * 0.5);
      break;
    }
  }
  (void)none;
}


// ---------------------------------------------------------------- board creatures

void ant(cairo_t* cr, double cx, double cy, double len, double phase) {
  // Three beads in a row (a big round abdomen, a small thorax, a round head) with narrow
  // waists between them, and six thin legs with knees, all from the thorax and spread
  // along it: the front pair reaching forward, the middle down, the hind pair back.
  const double L = len, lw = std::max(2.0, L * 0.022);
  // One loop is one full step for each leg. The ant faces right, and its parts are laid out along
  // its length L around cx. The body bobs, while groundY stays fixed so that planted feet do not.
  const double t = 2 * kPi * phase;
  const double bob = std::abs(std::sin(t)) * L * 0.015;
  const Color body = mix(pal::red, pal::brown, 0.35);
  const double groundY = cy + L * 0.2;
  const double tx = cx + L * 0.02, ty = cy - L * 0.02 - bob;  // the thorax
  auto leg = [&](double hipX, double kneeDx, double footDx, double ph, Color c, double w) {
    const double s = std::sin(t + ph);
    const double footX = hipX + footDx + s * L * 0.05;
    // The lift follows the cosine and the sideways motion the sine, a quarter of a cycle apart.
    // The foot is therefore raised just while it travels right, the way the ant faces, and is on
    // the ground while it slides back. Using one function for both would lose the stepping.
    const double lift = std::max(0.0, std::cos(t + ph)) * L * 0.05;
    // The knee moves half as far as the foot, 0.025L against 0.05L, and is tied to the thorax's
    // height, so the leg bends rather than shifting sideways as a whole.
    const double kneeX = hipX + kneeDx + s * L * 0.025, kneeY = ty - L * 0.04;
    cairo_new_path(cr);
    cairo_move_to(cr, hipX, ty + L * 0.02);
    cairo_line_to(cr, kneeX, kneeY);
    cairo_line_to(cr, footX, groundY - lift);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, w + lw * 1.5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  const double legW = L * 0.028;
  // the far legs, darker, a step out of time with the near ones
  const Color farLeg = darker(body, 0.3);
  // The three legs of a side are 2.1 radians apart, about a third of a cycle, and the far side
  // adds pi. The far legs are drawn before the shadow and the body, so both lie over them.
  leg(tx + L * 0.07, L * 0.14, L * 0.19, kPi, farLeg, legW * 0.85);
  leg(tx, L * 0.03, L * 0.05, kPi + 2.1, farLeg, legW * 0.85);
  leg(tx - L * 0.07, -L * 0.12, -L * 0.16, kPi + 4.2, farLeg, legW * 0.85);
  // shadow
  ellipse(cr, cx, groundY + L * 0.01, L * 0.44, L * 0.03);
  setColor(cr, withAlpha(pal::ink, 0.15));
  cairo_fill(cr);
  // abdomen, thorax, then the near legs over them
  ellipse(cr, cx - L * 0.28, cy - L * 0.05 - bob, L * 0.2, L * 0.16);
  paint(cr, body, cy - L * 0.21, cy + L * 0.11, lw);
  shine(cr, cx - L * 0.33, cy - L * 0.14 - bob, L * 0.07, L * 0.035, 0.5);
  ellipse(cr, tx, ty, L * 0.1, L * 0.075);
  paint(cr, body, ty - L * 0.075, ty + L * 0.075, lw);
  leg(tx + L * 0.06, L * 0.16, L * 0.23, 0, body, legW);
  leg(tx, L * 0.04, L * 0.07, 2.1, body, legW);
  leg(tx - L * 0.06, -L * 0.14, -L * 0.2, 4.2, body, legW);
  // the head, apart from the thorax by its own narrow neck, with feelers nodding
  const double hx = cx + L * 0.3, hy = cy - L * 0.1 - bob, hr = L * 0.13;
  // Here s is 0 or 1 and works as an offset, not a mirror. The second feeler's nod is 1.3 radians
  // out of step, so the two do not move alike. Their roots lie inside the head's circle, which is
  // painted afterwards and hides them.
  for (int s : {0, 1}) {
    double nod = std::sin(t + s * 1.3) * L * 0.03;
    double bx = hx - L * 0.02 + s * L * 0.1, by = hy - L * 0.33 + nod;
    cairo_new_path(cr);
    cairo_move_to(cr, hx - L * 0.02 + s * L * 0.05, hy - hr * 0.8);
    cairo_curve_to(cr, hx - L * 0.03 + s * L * 0.06, hy - L * 0.22, bx - L * 0.05, by + L * 0.05,
                   bx, by);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 1.1);
    cairo_stroke(cr);
    circle(cr, bx, by, L * 0.03);
    paintFlat(cr, pal::yellow, lw * 0.8);
  }
  circle(cr, hx, hy, hr);
  paint(cr, body, hy - hr, hy + hr, lw);
  shine(cr, hx - L * 0.04, hy - L * 0.065, L * 0.05, L * 0.03, 0.5);
  // The eye is nearly shut for a tenth of the loop, away from its ends, so it is open on both
  // sides of the seam.
  const double blink = (phase > 0.55 && phase < 0.65) ? 0.1 : 1.0;
  eye(cr, hx + L * 0.04, hy - L * 0.025, L * 0.05, 0.5, 0, blink);
  smile(cr, hx + L * 0.05, hy + L * 0.06, L * 0.075, 0.6, lw * 0.7);
  cheeks(cr, hx - L * 0.03, hx - L * 0.03, hy + L * 0.05, L * 0.03);
}

namespace {

// A lion's shaggy mane round (cx, cy): many soft pointed locks of hair, swept a little
// round, a darker outer layer and a lighter inner one, with a few strands drawn in.
void shaggyMane(cairo_t* cr, double cx, double cy, double r, double lw) {
  auto locks = [&](double outer, double inner, int n, double swirl) {
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
      // Tips stand at whole steps plus the swirl and valleys at half steps. With 15 locks a step
      // is 24 degrees, and a swirl of 0.12 radians pushes each tip about 7 degrees round, which
      // makes the hair look swept.
      const double a0 = 2 * kPi * (i - 0.5) / n, a1 = 2 * kPi * i / n + swirl;
      const double vx = cx + inner * std::cos(a0), vy = cy + inner * std::sin(a0);
      const double tx = cx + outer * std::cos(a1), ty = cy + outer * std::sin(a1);
      // The first pass only sets the starting point. Each later pass adds two curves, one out to
      // the tip and one back in to the next valley.
      if (i == 0) {
        cairo_move_to(cr, vx, vy);
        continue;
      }
      const double am = 2 * kPi * (i - 0.25) / n;
      // The second control point is the tip itself, and so is the first one of the next curve.
      // Neither curve rounds off towards the other, so the lock ends in a point.
      cairo_curve_to(cr, cx + outer * 0.98 * std::cos(am - 0.1), cy + outer * 0.98 * std::sin(am - 0.1),
                     tx, ty, tx, ty);
      const double an = 2 * kPi * (i + 0.5) / n;
      cairo_curve_to(cr, tx, ty, cx + inner * 1.05 * std::cos(an - 0.15), cy + inner * 1.05 * std::sin(an - 0.15),
                     cx + inner * std::cos(an), cy + inner * std::sin(an));
    }
    cairo_close_path(cr);
  };
  const Color outerHair = mix(pal::orange, pal::brown, 0.55), innerHair = mix(pal::orange, pal::brown, 0.2);
  locks(r, r * 0.74, 15, 0.12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, outerHair, cy - r, cy + r, lw);
  // The inner layer is smaller and has 13 locks against 15, with another swirl, so its tips do not
  // line up with the outer ones and the darker hair shows between them.
  locks(r * 0.84, r * 0.62, 13, 0.2);
  paintFlat(cr, innerHair, 0);
  // strands of hair
  setColor(cr, withAlpha(darker(outerHair, 0.35), 0.9));
  cairo_set_line_width(cr, lw * 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 12; ++i) {
    // Twelve strands stand 30 degrees apart, starting at 9 degrees. Each runs from 0.66r to 0.9r
    // and bends the same way as the locks, crossing from the light layer to the dark one.
    const double a = 2 * kPi * (i + 0.3) / 12;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.66 * std::cos(a), cy + r * 0.66 * std::sin(a));
    cairo_curve_to(cr, cx + r * 0.78 * std::cos(a + 0.1), cy + r * 0.78 * std::sin(a + 0.1),
                   cx + r * 0.86 * std::cos(a + 0.12), cy + r * 0.86 * std::sin(a + 0.12),
                   cx + r * 0.9 * std::cos(a + 0.2), cy + r * 0.9 * std::sin(a + 0.2));
    cairo_stroke(cr);
  }
}

// The lion's face inside its mane: round ears on the mane's edge, a golden face, a big
// cream muzzle of two round cheeks with a dark nose on top and a smile under it.
void lionFace(cairo_t* cr, double cx, double cy, double r, double lw, double blink) {
  // lion() mixes the same colour for its body and legs. The two mixes have to stay equal, or the
  // head will not match the rest of the animal.
  const Color fur = mix(pal::yellow, pal::orange, 0.35);
  earPair(cr, cx, cy, r, 0.68, -0.72, 0.24, 0.24, 0, fur, pal::coral, lw);
  ellipse(cr, cx, cy + r * 0.05, r * 0.84, r * 0.8);
  paint(cr, fur, cy - r * 0.8, cy + r * 0.85, lw);
  eye(cr, cx - r * 0.32, cy - r * 0.18, r * 0.17, 0.1, 0.1, blink);
  eye(cr, cx + r * 0.32, cy - r * 0.18, r * 0.17, -0.1, 0.1, blink);
  cheeks(cr, cx - r * 0.55, cx + r * 0.55, cy + r * 0.22, r * 0.16);
  // the muzzle
  cairo_new_path(cr);
  circle(cr, cx - r * 0.2, cy + r * 0.36, r * 0.26);
  circle(cr, cx + r * 0.2, cy + r * 0.36, r * 0.26);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, pal::cream);
  cairo_fill_preserve(cr);
  outline(cr, lw * 0.8);
  // The outline also ran through the area where the two cheeks overlap. Filling both circles
  // again, smaller by 0.4 lw, which is half the line's width, wipes out those inner arcs and
  // leaves only the outer edge of the joined shape.
  cairo_new_path(cr);
  circle(cr, cx - r * 0.2, cy + r * 0.36, r * 0.26 - lw * 0.4);
  circle(cr, cx + r * 0.2, cy + r * 0.36, r * 0.26 - lw * 0.4);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  for (int sx : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      circle(cr, cx + sx * r * (0.14 + 0.09 * k), cy + r * (0.42 + (k == 1 ? 0.06 : 0.0)), r * 0.025);
      setColor(cr, pal::inkSoft);
      cairo_fill(cr);
    }
  // the nose: a soft rounded triangle on top of the muzzle
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.15, cy + r * 0.12);
  cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.05, cx + r * 0.15, cy + r * 0.05, cx + r * 0.15, cy + r * 0.12);
  cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.18, cx + r * 0.04, cy + r * 0.27, cx, cy + r * 0.28);
  cairo_curve_to(cr, cx - r * 0.04, cy + r * 0.27, cx - r * 0.15, cy + r * 0.18, cx - r * 0.15, cy + r * 0.12);
  cairo_close_path(cr);
  paint(cr, darker(pal::brown, 0.3), cy + r * 0.06, cy + r * 0.28, lw * 0.6);
  shine(cr, cx - r * 0.05, cy + r * 0.1, r * 0.05, r * 0.025, 0.7);
  // the mouth under the muzzle
  cairo_new_path(cr);
  // A short line runs down from the tip of the nose, at 0.28r, towards the smile under it.
  cairo_move_to(cr, cx, cy + r * 0.28);
  cairo_line_to(cr, cx, cy + r * 0.42);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  smile(cr, cx, cy + r * 0.56, r * 0.32, 0, lw * 0.6);
}

}  // namespace

void lionMane(cairo_t* cr, double cx, double cy, double r) {
  // This is the mane alone, with a finer line than lionHead() uses. Here r is the mane's own outer
  // radius, while lionHead() takes the face's radius and enlarges it.
  shaggyMane(cr, cx, cy, r, std::max(2.5, r * 0.055));
}

void lionHead(cairo_t* cr, double cx, double cy, double r) {
  const double lw = std::max(2.5, r * 0.08);
  // The mane has to come first. Its inner layer is filled right across, so it would cover the
  // face, and the face in turn hides its middle.
  shaggyMane(cr, cx, cy + r * 0.05, r * 1.45, lw);
  lionFace(cr, cx, cy, r, lw, 1.0);
}

void rhino(cairo_t* cr, double cx, double groundY, double len, double phase) {
  // A rhino seen from the side, facing right: a big grey barrel of a body on four thick
  // legs, a long head low in front with a snout that carries a big curved horn and a small
  // one behind it, a round ear, a friendly eye and a little tail.
  const double L = len, lw = std::max(2.5, L * 0.02);
  const double t = 2 * kPi * phase;
  const Color hide = mix(pal::grey, pal::greyDark, 0.25), hideFar = darker(hide, 0.15);
  // Heights are counted up from the ground, and the legs, tail and head are then placed from bodyX
  // and bodyY, so moving the body takes them along.
  const double bodyY = groundY - L * 0.3, bodyX = cx - L * 0.08;
  auto leg = [&](double x, double ph, Color c) {
    const double lift = std::max(0.0, std::sin(t + ph)) * L * 0.02;
    // The leg only shortens from below as it lifts and does not swing forward. Its upper end
    // starts at bodyY, within the body's ellipse, and for the far pair the body is painted over
    // it. The toes below use the same lift and so rise with the foot.
    roundedRect(cr, x - L * 0.055, bodyY, L * 0.11, groundY - bodyY - lift, L * 0.04);
    paint(cr, c, bodyY, groundY, lw);
    for (int k = -1; k <= 1; ++k) {  // toes
      circle(cr, x + k * L * 0.028, groundY - lift - L * 0.012, L * 0.012);
      setColor(cr, lighter(c, 0.45));
      cairo_fill(cr);
    }
  };
  leg(bodyX - L * 0.2, kPi, hideFar);
  leg(bodyX + L * 0.18, 0, hideFar);
  // the tail
  cairo_new_path(cr);
  cairo_move_to(cr, bodyX - L * 0.34, bodyY - L * 0.08);
  cairo_curve_to(cr, bodyX - L * 0.4, bodyY - L * 0.05, bodyX - L * 0.41, bodyY + L * 0.0,
                 bodyX - L * 0.4 + std::sin(t) * L * 0.01, bodyY + L * 0.05);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the body
  ellipse(cr, bodyX, bodyY - L * 0.05, L * 0.36, L * 0.2);
  paint(cr, hide, bodyY - L * 0.25, bodyY + L * 0.15, lw);
  shine(cr, bodyX - L * 0.1, bodyY - L * 0.18, L * 0.14, L * 0.04, 0.35);
  // skin folds
  for (double fx : {-0.12, 0.16}) {
    cairo_new_path(cr);
    // From 63 to 117 degrees, with y pointing down, the arc is the lowest part of its circle, so
    // each fold is a shallow sagging curve.
    cairo_arc(cr, bodyX + L * fx, bodyY - L * 0.04, L * 0.14, kPi * 0.35, kPi * 0.65);
    setColor(cr, withAlpha(pal::inkSoft, 0.6));
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
  }
  leg(bodyX - L * 0.25, 0, hide);
  leg(bodyX + L * 0.22, kPi, hide);
  // the head: long, low, tapering to the snout
  const double nod = std::sin(t) * L * 0.006;
  const double hx = bodyX + L * 0.32, hy = bodyY - L * 0.12 + nod;
  // The snout's tip is derived from the head's position, nod included. The horns, nostril and
  // smile are placed from it and the ear and eye from hx and hy, so the whole head nods as one.
  const double sx = hx + L * 0.3, sy = hy + L * 0.1;  // the snout's tip
  auto head = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, hx - L * 0.06, hy - L * 0.12);
    cairo_curve_to(cr, hx + L * 0.08, hy - L * 0.15, sx - L * 0.06, sy - L * 0.12, sx, sy - L * 0.04);
    cairo_curve_to(cr, sx + L * 0.03, sy, sx + L * 0.01, sy + L * 0.07, sx - L * 0.05, sy + L * 0.07);
    cairo_curve_to(cr, sx - L * 0.14, sy + L * 0.08, hx + L * 0.02, hy + L * 0.19, hx - L * 0.06, hy + L * 0.12);
    cairo_close_path(cr);
  };
  auto horn = [&](double x, double y, double h, double w, double lean) {
    cairo_new_path(cr);
    // The base reaches 0.02L below y, into the head that is already painted, so no gap shows at
    // the root. The tip stands h higher and is shifted by lean. Both calls pass a negative lean,
    // which bends the horns back towards the body.
    cairo_move_to(cr, x - w, y + L * 0.02);
    cairo_curve_to(cr, x - w * 0.6, y - h * 0.5, x + lean * 0.4, y - h * 0.9, x + lean, y - h);
    cairo_curve_to(cr, x + lean * 0.6, y - h * 0.6, x + w * 0.9, y - h * 0.3, x + w, y + L * 0.02);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, mix(pal::cream, pal::tan, 0.35), y - h, y, lw);
  };
  head();
  paint(cr, hide, hy - L * 0.15, sy + L * 0.08, lw);
  // the horns stand on the snout: a big curved one near its tip, a small one behind
  horn(sx - L * 0.065, sy - L * 0.055, L * 0.2, L * 0.05, -L * 0.06);
  horn(sx - L * 0.175, sy - L * 0.1, L * 0.1, L * 0.035, -L * 0.025);
  // the ear, the eye, the nostril and the smile
  cairo_save(cr);
  cairo_translate(cr, hx - L * 0.02, hy - L * 0.14);
  cairo_rotate(cr, -0.35);
  ellipse(cr, 0, -L * 0.04, L * 0.035, L * 0.06);
  cairo_restore(cr);
  paint(cr, hide, hy - L * 0.24, hy - L * 0.12, lw);
  cairo_save(cr);
  cairo_translate(cr, hx - L * 0.02, hy - L * 0.14);
  // The inner ear repeats the move and the turn of the outer one. -0.35 radians is about 20
  // degrees anticlockwise and leans the ear backwards, and both turns need the same value.
  cairo_rotate(cr, -0.35);
  ellipse(cr, 0, -L * 0.04, L * 0.017, L * 0.035);
  cairo_restore(cr);
  setColor(cr, pal::pink);
  cairo_fill(cr);
  const double blink = (phase > 0.6 && phase < 0.7) ? 0.1 : 1.0;
  eye(cr, hx + L * 0.08, hy - L * 0.03, L * 0.04, 0.4, 0, blink);
  ellipse(cr, sx - L * 0.025, sy + L * 0.01, L * 0.012, L * 0.018);
  setColor(cr, pal::ink);
  cairo_fill(cr);
  cheeks(cr, hx + L * 0.1, hx + L * 0.1, hy + L * 0.07, L * 0.035);
  cairo_new_path(cr);
  cairo_arc(cr, sx - L * 0.1, sy + L * 0.01, L * 0.05, kPi * 0.25, kPi * 0.75);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_stroke(cr);
}

void lion(cairo_t* cr, double cx, double groundY, double len, double phase) {
  // A standing lion facing right: a golden body on four sturdy legs, a long tail with a
  // dark tuft swinging behind, and its head (turned to the child) in a shaggy mane.
  const double L = len, lw = std::max(2.5, L * 0.022);
  const double t = 2 * kPi * phase;
  const Color fur = mix(pal::yellow, pal::orange, 0.35), furFar = darker(fur, 0.18);
  const double bodyY = groundY - L * 0.27, bodyX = cx - L * 0.06;
  // the tail, curving up behind, its tuft swinging
  const double swing = std::sin(t) * L * 0.05;
  // The tuft is placed on this tip, and the swing moves it 0.05L up and down but only 0.02L
  // sideways. The root stays fixed on the body, so the tail bends instead of sliding.
  const double tipX = bodyX - L * 0.44 + swing * 0.4, tipY = bodyY - L * 0.2 + swing;
  cairo_new_path(cr);
  cairo_move_to(cr, bodyX - L * 0.26, bodyY - L * 0.04);
  cairo_curve_to(cr, bodyX - L * 0.4, bodyY, bodyX - L * 0.42, bodyY - L * 0.08, tipX, tipY);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, L * 0.035 + lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, fur);
  cairo_set_line_width(cr, L * 0.035);
  cairo_stroke(cr);
  ellipse(cr, tipX, tipY - L * 0.02, L * 0.045, L * 0.06);
  // This is the same mix as the mane's outer layer in shaggyMane(), so the tuft and the mane
  // match.
  paint(cr, mix(pal::orange, pal::brown, 0.55), tipY - L * 0.08, tipY + L * 0.04, lw);
  // legs: the far pair first, darker; they step in turn
  auto leg = [&](double x, double ph, Color c) {
    const double lift = std::max(0.0, std::sin(t + ph)) * L * 0.03;
    roundedRect(cr, x - L * 0.05, bodyY, L * 0.1, groundY - bodyY - lift, L * 0.04);
    paint(cr, c, bodyY, groundY, lw);
    // The paw is wider than the leg and set slightly forward. It uses the same lift, so it stays
    // at the leg's lower end, and being drawn later it covers that edge.
    ellipse(cr, x + L * 0.01, groundY - lift - L * 0.015, L * 0.065, L * 0.035);
    paint(cr, c, groundY - lift - L * 0.05, groundY - lift + L * 0.02, lw);
  };
  leg(bodyX - L * 0.14, kPi, furFar);
  leg(bodyX + L * 0.2, 0, furFar);
  // the body
  ellipse(cr, bodyX, bodyY - L * 0.04, L * 0.32, L * 0.15);
  paint(cr, fur, bodyY - L * 0.19, bodyY + L * 0.11, lw);
  shine(cr, bodyX - L * 0.08, bodyY - L * 0.13, L * 0.12, L * 0.035, 0.4);
  ellipse(cr, bodyX + L * 0.02, bodyY + L * 0.03, L * 0.2, L * 0.06);
  setColor(cr, withAlpha(pal::cream, 0.7));
  cairo_fill(cr);
  leg(bodyX - L * 0.22, 0, fur);
  leg(bodyX + L * 0.12, kPi, fur);
  // the head in its mane, at the front
  const double hr = L * 0.2, hx = cx + L * 0.24, hy = bodyY - L * 0.22 + std::sin(2 * t) * L * 0.008;
  const double blink = (phase > 0.6 && phase < 0.7) ? 0.1 : 1.0;
  // The mane gets the same drop and size as in lionHead(). That function is not called here
  // because it sets its own line width and keeps the eyes open, while this lion passes the body's
  // line width and a blink.
  shaggyMane(cr, hx, hy + hr * 0.05, hr * 1.45, lw);
  lionFace(cr, hx, hy, hr, lw, blink);
}

void elephantHead(cairo_t* cr, double cx, double cy, double r, double swing, double flap) {
  const double lw = std::max(2.5, r * 0.08);
  const Color skin = mix(pal::grey, pal::skyDeep, 0.25);
  // big round ears behind the head
  for (int s : {-1, 1}) {
    // One flap value moves the ear outwards, turns it and widens it at the same time. From 0 to 1
    // the angle goes from 10 to 22 degrees and the half width from 0.62r to 0.70r. The pink inner
    // ear uses the same angle so that it stays in place. Unlike swing, flap is not limited.
    double ex = cx + s * r * (0.95 + flap * 0.12), ey = cy - r * 0.05;
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_rotate(cr, rad(s * (10 + flap * 12)));
    ellipse(cr, 0, 0, r * (0.62 + flap * 0.08), r * 0.78);
    cairo_restore(cr);
    paint(cr, skin, ey - r * 0.8, ey + r * 0.8, lw);
    cairo_save(cr);
    cairo_translate(cr, ex + s * r * 0.04, ey);
    cairo_rotate(cr, rad(s * (10 + flap * 12)));
    ellipse(cr, 0, 0, r * (0.42 + flap * 0.06), r * 0.56);
    cairo_restore(cr);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  ellipse(cr, cx, cy, r * 0.86, r * 0.92);
  paint(cr, skin, cy - r, cy + r, lw);
  shine(cr, cx - r * 0.35, cy - r * 0.55, r * 0.28, r * 0.14, 0.5);
  // the trunk hangs from between the eyes and curls up at its end
  const double sw = std::clamp(swing, -1.0, 1.0);
  const double tx = cx + sw * r * 0.45, ty = cy + r * 1.05;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + r * 0.05);
  // At a swing of 1 the trunk comes down to 0.45r right of the middle and 1.05r below it, then
  // curls up to 0.70r and 0.73r. A negative swing mirrors this, and at 0 both curves lie on one
  // vertical line, so the trunk hangs straight without a curl.
  cairo_curve_to(cr, cx, cy + r * 0.6, tx - sw * r * 0.1, ty - r * 0.1, tx, ty);
  cairo_curve_to(cr, tx + sw * r * 0.12, ty - r * 0.05, tx + sw * r * 0.22, ty - r * 0.2,
                 tx + sw * r * 0.25, ty - r * 0.32);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, r * 0.3 + lw * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, skin);
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
  // folds across the trunk
  for (int i = 1; i <= 3; ++i) {
    double fy = cy + r * (0.35 + i * 0.15);
    // The folds lie 0.5r, 0.65r and 0.8r below the middle. Each is shifted a little more than the
    // one above, up to 0.24r at full swing, so that they follow the bend of the trunk.
    double fx = cx + sw * r * 0.08 * i;
    cairo_new_path(cr);
    cairo_move_to(cr, fx - r * 0.1, fy);
    cairo_curve_to(cr, fx - r * 0.04, fy + r * 0.04, fx + r * 0.04, fy + r * 0.04, fx + r * 0.1,
                   fy);
    setColor(cr, darker(skin, 0.35));
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  eye(cr, cx - r * 0.34, cy - r * 0.22, r * 0.2, 0.1, 0.1);
  eye(cr, cx + r * 0.34, cy - r * 0.22, r * 0.2, -0.1, 0.1);
  cheeks(cr, cx - r * 0.55, cx + r * 0.55, cy + r * 0.22, r * 0.18);
  // a small smile on each side of the trunk
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    // cairo_arc() runs towards growing angles, so the left arc is mirrored by taking 180 minus
    // each bound and swapping them: 20 to 120 becomes 60 to 160. Swapping only the sides of cx
    // would give two arcs that slant the same way.
    cairo_arc(cr, cx + s * r * 0.28, cy + r * 0.38, r * 0.12, rad(s > 0 ? 20 : 60),
              rad(s > 0 ? 120 : 160));
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
}

}  // namespace art
