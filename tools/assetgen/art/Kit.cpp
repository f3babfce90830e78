// The drawing kit's palette and primitives: colours, paths, fills, nature, objects,
// buttons, and the drawing the generator's checks can see. Faces are in KitFaces.cpp, the
// characters and animals in KitCharacters.cpp.
#include "Kit.hpp"
#include "KitInternal.hpp"

#include "core/Audit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

using kit::kPi;
using kit::rad;

// Moves each channel, alpha included, the fraction t of the way from a to b: 0 gives a, 1 gives b,
// and from 0.5 to 1.0 with t = 0.2 gives 0.6. t is not clamped, so values outside 0 to 1
// overshoot.
Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// The white carries c's own alpha, so the mix leaves the transparency unchanged.
Color lighter(Color c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
// Mixes towards the outline ink rather than black, so shades stay in tune with the outlines. The
// ink copy takes c's alpha first, for otherwise darkening a translucent colour would also change
// how opaque it is.
Color darker(Color c, double t) {
  Color d = pal::ink;
  d.a = c.a;
  return mix(c, d, t);
}
Color withAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Returns a number from 0 up to but not including 1: the low 24 bits of the state over 2^24. The
// state must not be 0, since xorshift turns 0 into 0 again. Seeded shapes depend on the exact
// sequence, so changing a shift or adding a draw alters the pictures made with it.
double Rng::next() {
  // xorshift32: cheap and the same everywhere.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return (s & 0xFFFFFF) / double(0x1000000);
}

// ---------------------------------------------------------------- paths

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side, so opposite corners cannot overlap: a 40 x 20 box
  // asked for 15 gets 10. A radius of 0 leaves square corners, which giftBox uses for its ribbon.
  r = std::min({r, w / 2, h / 2});
  // Starts a separate piece of path; without it the first arc would be joined by a line to
  // wherever the path last ended. The straight sides need no calls, as cairo links one arc's end
  // to the next arc's start.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, rad(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, rad(90));
  cairo_arc(cr, x + r, y + h - r, r, rad(90), rad(180));
  cairo_arc(cr, x + r, y + r, r, rad(180), rad(270));
  cairo_close_path(cr);
}

// Builds a unit circle under a stretched matrix and restores the matrix before anyone strokes it.
// Path points are fixed as they are added, so the shape stays an ellipse while the later outline
// has an even width. Neither radius may be 0, as cairo rejects a zero scale and then stops
// drawing.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation, double roundness) {
  // Corners alternate between the outer and inner radius: 5 points make 10 corners, 36 degrees
  // apart.
  const int n = points * 2;
  std::vector<std::pair<double, double>> p(n);
  for (int i = 0; i < n; ++i) {
    // The quarter turn taken off puts the first point straight up when rotation is 0, as y runs
    // down.
    double a = rad(rotation) - kPi / 2 + i * kPi / points;
    double r = (i % 2 == 0) ? outer : inner;
    p[i] = {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
  // Rounded corners: cut each corner and bridge it with a curve through the corner point.
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    auto [x0, y0] = p[(i + n - 1) % n];
    auto [x1, y1] = p[i];
    auto [x2, y2] = p[(i + 1) % n];
    // Half of roundness, because both ends of an edge are cut: at 1 the two cuts meet in the
    // middle of the edge, at 0 the corners stay sharp, and above 1 the cuts would cross.
    double t = roundness * 0.5;
    double ax = x1 + (x0 - x1) * t, ay = y1 + (y0 - y1) * t;
    double bx = x1 + (x2 - x1) * t, by = y1 + (y2 - y1) * t;
    if (i == 0)
      cairo_move_to(cr, ax, ay);
    else
      cairo_line_to(cr, ax, ay);
    // Both control points sit on the corner itself, so the curve bows towards it and rounds it off
    // without reaching it.
    cairo_curve_to(cr, x1, y1, x1, y1, bx, by);
  }
  cairo_close_path(cr);
}

// s is the full width. The path starts at the bottom tip, climbs the left side to the notch and
// comes down the right: with s = 100 the tip is 31 below cy and the notch 26 above. The right half
// mirrors the left number for number, so change both together.
void heart(cairo_t* cr, double cx, double cy, double s) {
  double w = s / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.62 * w);
  cairo_curve_to(cr, cx - 0.35 * w, cy + 0.35 * w, cx - 1.0 * w, cy + 0.05 * w, cx - 1.0 * w,
                 cy - 0.35 * w);
  cairo_curve_to(cr, cx - 1.0 * w, cy - 0.85 * w, cx - 0.25 * w, cy - 1.0 * w, cx,
                 cy - 0.52 * w);
  cairo_curve_to(cr, cx + 0.25 * w, cy - 1.0 * w, cx + 1.0 * w, cy - 0.85 * w, cx + 1.0 * w,
                 cy - 0.35 * w);
  cairo_curve_to(cr, cx + 1.0 * w, cy + 0.05 * w, cx + 0.35 * w, cy + 0.35 * w, cx,
                 cy + 0.62 * w);
  cairo_close_path(cr);
}

void blob(cairo_t* cr, double cx, double cy, double r, int lobes, double wobble,
          std::uint32_t seed) {
  Rng rng(seed);
  // Fewer than three points would enclose no area, so a smaller count is raised to 3.
  const int n = std::max(lobes, 3);
  std::vector<double> rr(n);
  // The random factor runs from 1 - wobble to 1 + wobble: r = 100 with wobble 0.12 gives radii
  // from 88 to 112. The same seed gives the same outline again.
  for (auto& v : rr) v = r * (1.0 + wobble * (rng.next() * 2 - 1));
  auto pt = [&](int i, double& x, double& y) {
    double a = 2 * kPi * i / n;
    x = cx + rr[i % n] * std::cos(a);
    y = cy + rr[i % n] * std::sin(a);
  };
  // Catmull-Rom through the points, as cubic curves.
  cairo_new_sub_path(cr);
  double x0, y0;
  pt(0, x0, y0);
  cairo_move_to(cr, x0, y0);
  for (int i = 0; i < n; ++i) {
    double xa, ya, xb, yb, xc, yc, xd, yd;
    pt((i + n - 1) % n, xa, ya);
    pt(i, xb, yb);
    pt((i + 1) % n, xc, yc);
    pt((i + 2) % n, xd, yd);
    // The curve runs from point i to point i + 1. Each control point is offset by a sixth of the
    // line between the neighbours on either side, which makes the direction agree where two pieces
    // meet. The indices wrap, so the last piece ends smoothly on the first point.
    cairo_curve_to(cr, xb + (xc - xa) / 6, yb + (yc - ya) / 6, xc - (xd - xb) / 6,
                   yc - (yd - yb) / 6, xc, yc);
  }
  cairo_close_path(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h) {
  // Overlapping round puffs, drawn as one outline.
  cairo_new_sub_path(cr);
  // y1 is the flat underside: the first puff starts on it, the last one ends on it, and closing
  // the path draws the straight base between them.
  double x0 = cx - w / 2, y1 = cy + h / 2;
  double r1 = h * 0.36, r2 = h * 0.5, r3 = h * 0.42;
  cairo_move_to(cr, x0 + r1, y1);
  cairo_arc(cr, x0 + r1, y1 - r1, r1, rad(90), rad(250));
  cairo_arc(cr, cx - w * 0.1, cy + h / 2 - r2 - h * 0.05, r2, rad(200), rad(320));
  cairo_arc(cr, cx + w * 0.22, cy + h / 2 - r3, r3, rad(230), rad(350));
  // The end angle is smaller than the start, so cairo adds a full turn and sweeps from 280 to 450
  // degrees, round the right side and down to the base.
  cairo_arc(cr, cx + w / 2 - r1 * 0.9, y1 - r1 * 0.9, r1 * 0.9, rad(280), rad(90));
  cairo_close_path(cr);
}

// Traces a sine line from x0 to x1 and closes it down to bottom. phase counts whole waves, so 0
// and 1 give the same line and an animation running from 0 towards 1 loops without a jump.
void waveBand(cairo_t* cr, double x0, double x1, double y, double amp, double wavelength,
              double phase, double bottom) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, bottom);
  // One sample about every 4 units, with at least 8 for a narrow band: a width of 400 gets 100.
  // The loop below includes the last index, so the line ends exactly at x1.
  const int steps = std::max(8, int((x1 - x0) / 4));
  for (int i = 0; i <= steps; ++i) {
    double x = x0 + (x1 - x0) * i / steps;
    cairo_line_to(cr, x, y + amp * std::sin(2 * kPi * (x / wavelength + phase)));
  }
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
}

void hillBand(cairo_t* cr, double w, double baseY, double amp, double wavelength, double phase,
              double bottom) {
  cairo_new_sub_path(cr);
  // The band starts 10 units left of the picture and ends 10 right of it, which keeps the side
  // edges of an outline out of sight.
  cairo_move_to(cr, -10, bottom);
  const int steps = int(w / 4) + 6;
  for (int i = 0; i <= steps; ++i) {
    double x = -10 + (w + 20) * i / steps;
    double t = x / wavelength + phase;
    // The weights add up to 1, so the ridge stays within amp of baseY. The second wave runs 2.3
    // times as fast, which makes the hills uneven and also means that, unlike waveBand, a phase of
    // 1 does not look like a phase of 0.
    double y = baseY - amp * (0.65 * std::sin(2 * kPi * t) + 0.35 * std::sin(2 * kPi * t * 2.3 + 1));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w + 10, bottom);
  cairo_close_path(cr);
}

// ---------------------------------------------------------------- fills

void shadeFill(cairo_t* cr, Color c, double y0, double y1) {
  // y0 and y1 are read under the matrix in force now, not the one the path was built with, so
  // callers choose between upright and tilted shading by painting after or before a restore.
  // Beyond the two ends the gradient keeps its end colours.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = lighter(c, 0.28), bottom = darker(c, 0.14);
  // The stops take their alpha from c, so a translucent colour stays evenly translucent from top
  // to bottom.
  cairo_pattern_add_color_stop_rgba(g, 0.0, top.r, top.g, top.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1.0, bottom.r, bottom.g, bottom.b, c.a);
  cairo_set_source(cr, g);
  // The path is kept so that paint can outline the same shape; a caller using shadeFill alone has
  // to use up or clear it.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source, so this one can be dropped at once.
  cairo_pattern_destroy(g);
}

// Strokes the current path in ink and uses it up. The line is centred on the path, so half of the
// width lies outside the shape. The round join and cap stay set on the context afterwards.
void outline(cairo_t* cr, double width) {
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Leaves an empty path whichever branch runs: the stroke consumes it, and without a line it is
// cleared by hand. Otherwise the next shape would be filled together with this one.
void paint(cairo_t* cr, Color c, double y0, double y1, double lineWidth) {
  shadeFill(cr, c, y0, y1);
  if (lineWidth > 0)
    outline(cr, lineWidth);
  else
    cairo_new_path(cr);
}

// As paint, but in one even colour, for parts too small or too flat to shade; the path is likewise
// used up.
void paintFlat(cairo_t* cr, Color c, double lineWidth) {
  setColor(cr, c);
  cairo_fill_preserve(cr);
  if (lineWidth > 0)
    outline(cr, lineWidth);
  else
    cairo_new_path(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The turn comes before the scale, so the ellipse itself is tilted, its right end raised, and is
  // not skewed. The gradient then fades in a unit circle that the matrix stretches to rx by ry.
  cairo_rotate(cr, rad(-25));
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  // Expects an empty path: a leftover current point would be joined to the arc and filled too.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Fades to nothing at r, so no rim shows. The strength comes from alpha and c's own alpha is
// ignored: with alpha 0.55 the glow is down to about 0.30 at 35% of the radius.
void glow(cairo_t* cr, double cx, double cy, double r, Color c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void vgradientRect(cairo_t* cr, double x, double y, double w, double h, Color top, Color bottom) {
  // The gradient is tied to the rectangle's own top and bottom, and the two colours keep their own
  // alphas, so one end may be transparent.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, pal::ink);
  // The outline is the same line drawn wider underneath: width 20 with lw 3 is stroked 26 wide in
  // ink, then 20 wide in colour. The path is preserved between the strokes so that both follow it.
  // The round caps reach half the width beyond the end points.
  cairo_set_line_width(cr, width + lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void jointedLimb(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width, Color c,
                 double lw) {
  // The floor keeps the divisions below defined when both ends coincide.
  const double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-6, std::hypot(dx, dy));
  // The joint is the midpoint pushed sideways by bend, at right angles to the line between the
  // ends. A positive bend moves it left on a limb pointing down, and down on a limb pointing
  // right; a negative one moves it the other way.
  const double jx = (x0 + x1) / 2 - dy / len * bend, jy = (y0 + y1) / 2 + dx / len * bend;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // the outline under both segments, then the forearm (or shin), then the upper part over it
  for (int pass = 0; pass < 2; ++pass) {
    // Ink for both parts goes down in the first pass and colour in the second, so no ink line
    // crosses the joint. Within a pass the part from (x0, y0) is stroked first, at 1.1 times the
    // width, and the thinner part to (x1, y1) over it.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, jx, jy);
    setColor(cr, pass == 0 ? pal::ink : c);
    cairo_set_line_width(cr, width * 1.1 + (pass == 0 ? lw * 2 : 0));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, jx, jy);
    cairo_line_to(cr, x1, y1);
    setColor(cr, pass == 0 ? pal::ink : c);
    cairo_set_line_width(cr, width * 0.9 + (pass == 0 ? lw * 2 : 0));
    cairo_stroke(cr);
  }
  // a soft shade where the two parts overlap, so the bend reads as a joint
  circle(cr, jx, jy, width * 0.42);
  setColor(cr, withAlpha(darker(c, 0.25), 0.35));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- nature

void sun(cairo_t* cr, double cx, double cy, double r, double rayPhase, bool face) {
  // The glow goes down first, as it reaches to twice the radius and would otherwise wash over the
  // rays.
  glow(cr, cx, cy, r * 2.0, pal::lemon, 0.55);
  const int rays = 12;
  for (int i = 0; i < rays; ++i) {
    // rayPhase is measured in ray steps of 30 degrees. Long and short rays take turns, so a phase
    // of 1 swaps their places and the sun looks the same again at 2.
    double a = 2 * kPi * (i + rayPhase) / rays;
    // Rays start a little outside the disc, leaving a gap of 0.12 r, and end at 1.58 r or 1.42 r.
    double r0 = r * 1.12, r1 = r * (i % 2 ? 1.42 : 1.58);
    double wA = 0.13;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r0 * std::cos(a - wA), cy + r0 * std::sin(a - wA));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    cairo_line_to(cr, cx + r0 * std::cos(a + wA), cy + r0 * std::sin(a + wA));
    cairo_close_path(cr);
    setColor(cr, pal::orange);
    cairo_fill_preserve(cr);
    outline(cr, r * 0.06);
  }
  circle(cr, cx, cy, r);
  // The bright centre is shifted up and to the left, so the disc looks like a lit ball.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.70);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::yellow.r, pal::yellow.g * 0.95, pal::yellow.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  outline(cr, r * 0.08);
  if (face) {
    dotEye(cr, cx - r * 0.33, cy - r * 0.12, r * 0.12);
    dotEye(cr, cx + r * 0.33, cy - r * 0.12, r * 0.12);
    cheeks(cr, cx - r * 0.55, cx + r * 0.55, cy + r * 0.18, r * 0.2);
    smile(cr, cx, cy + r * 0.22, r * 0.6, 0, r * 0.07);
  }
}

void grassTufts(cairo_t* cr, double x0, double x1, double y, double h, Color c,
                std::uint32_t seed) {
  Rng rng(seed);
  // The gap to the next tuft is random, between 0.9 and 1.8 times h, so h must be above 0 or x
  // would not move on. Two numbers are drawn per tuft, height and then gap, and the same seed
  // gives the same row.
  for (double x = x0; x < x1; x += h * rng.range(0.9, 1.8)) {
    double hh = h * rng.range(0.6, 1.0);
    cairo_new_path(cr);
    // One closed shape with two blades, the left one leaning out to hh high and the right one
    // slightly taller; it has no outline, so tufts blend into the ground behind.
    cairo_move_to(cr, x - hh * 0.45, y);
    cairo_curve_to(cr, x - hh * 0.35, y - hh * 0.5, x - hh * 0.5, y - hh * 0.8, x - hh * 0.6, y - hh);
    cairo_curve_to(cr, x - hh * 0.1, y - hh * 0.7, x - hh * 0.05, y - hh * 0.5, x, y - hh * 0.45);
    cairo_curve_to(cr, x + hh * 0.05, y - hh * 0.8, x + hh * 0.1, y - hh * 0.9, x + hh * 0.15, y - hh * 1.05);
    cairo_curve_to(cr, x + hh * 0.3, y - hh * 0.7, x + hh * 0.35, y - hh * 0.5, x + hh * 0.45, y);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
  }
}

void flower(cairo_t* cr, double cx, double cy, double r, Color petals, Color middle) {
  const double lw = std::max(1.5, r * 0.16);
  // stem
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 1.2, cx + r * 0.2, cy + r * 1.8, cx, cy + r * 2.6);
  setColor(cr, pal::ink);
  // Ink 2.2 lw wide under green 0.9 lw wide leaves a rim of 0.65 lw on both sides. The stem is
  // drawn before the petals so that they hide its upper end.
  cairo_set_line_width(cr, lw * 2.2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::leaf);
  cairo_set_line_width(cr, lw * 0.9);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72 degrees apart, the first pointing straight up. They share one shading range
    // below, so the light falls across the whole flower and not on each petal alone.
    double a = 2 * kPi * i / 5 - kPi / 2;
    circle(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.48);
    paint(cr, petals, cy - r, cy + r, lw);
  }
  circle(cr, cx, cy, r * 0.4);
  paint(cr, middle, cy - r * 0.4, cy + r * 0.4, lw);
}

void tree(cairo_t* cr, double x, double groundY, double h, Color crown) {
  // Lines grow with the tree but stay at least 2 wide: a tree 60 high gets 2, one 200 high gets 5.
  const double lw = std::max(2.0, h * 0.025);
  double tw = h * 0.13;
  cairo_new_path(cr);
  cairo_move_to(cr, x - tw * 0.7, groundY);
  cairo_curve_to(cr, x - tw * 0.4, groundY - h * 0.2, x - tw * 0.5, groundY - h * 0.4, x - tw * 0.4,
                 groundY - h * 0.55);
  cairo_line_to(cr, x + tw * 0.4, groundY - h * 0.55);
  cairo_curve_to(cr, x + tw * 0.5, groundY - h * 0.4, x + tw * 0.4, groundY - h * 0.2, x + tw * 0.7,
                 groundY);
  cairo_close_path(cr);
  paint(cr, pal::brown, groundY - h * 0.55, groundY, lw);
  // cr0 is the crown's radius, not a context. Centre and radius put the crown's top at about the
  // full height, up to 4% more where the blob bulges, and its lower edge well below the trunk's
  // end at 0.55 h, which it hides.
  double cy = groundY - h * 0.66, cr0 = h * 0.34;
  // The seed comes from position and height, so a tree looks the same each time it is drawn in one
  // place and differs from its neighbours. Moving it changes the crown's outline.
  blob(cr, x, cy, cr0, 9, 0.12, std::uint32_t(x * 13 + h));
  paint(cr, crown, cy - cr0, cy + cr0, lw);
  shine(cr, x - cr0 * 0.35, cy - cr0 * 0.4, cr0 * 0.45, cr0 * 0.28, 0.3);
  // a few apples or blossoms
  Rng rng(std::uint32_t(x * 7 + 3));
  for (int i = 0; i < 4; ++i) {
    // Distances from 0.25 to 0.7 of the crown's radius keep the dots inside even where the blob
    // dents inwards.
    double a = rng.range(0, 2 * kPi), d = rng.range(0.25, 0.7) * cr0;
    circle(cr, x + d * std::cos(a), cy + d * std::sin(a), h * 0.03);
    // A crown with much green in its colour carries red dots, a darker one pink, so that they
    // stand out.
    paintFlat(cr, crown.g > 0.6 ? pal::red : pal::pink, lw * 0.6);
  }
}

void pineTree(cairo_t* cr, double x, double groundY, double h) {
  const double lw = std::max(2.0, h * 0.025);
  cairo_rectangle(cr, x - h * 0.05, groundY - h * 0.22, h * 0.1, h * 0.22);
  paint(cr, pal::brown, groundY - h * 0.2, groundY, lw);
  // Three tiers from the top down, each wider and painted over the one before. For h = 100 they
  // span heights 100 to 45, 78 to 33 and 56 to 21, with half widths 22, 30 and 38. The last one
  // just covers the trunk's top at 22.
  for (int i = 0; i < 3; ++i) {
    double top = groundY - h * (1.0 - i * 0.22), base = groundY - h * (0.45 - i * 0.12);
    double hw = h * (0.22 + i * 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + hw * 0.3, top + (base - top) * 0.4, x + hw, base - h * 0.03, x + hw,
                   base);
    cairo_curve_to(cr, x + hw * 0.4, base + h * 0.04, x - hw * 0.4, base + h * 0.04, x - hw, base);
    cairo_curve_to(cr, x - hw, base - h * 0.03, x - hw * 0.3, top + (base - top) * 0.4, x, top);
    cairo_close_path(cr);
    paint(cr, pal::leaf, top, base, lw);
  }
}

void palmTree(cairo_t* cr, double x, double groundY, double h, double lean) {
  const double lw = std::max(2.0, h * 0.02);
  // lean shifts the crown sideways by 0.35 h per unit: lean 1 with h = 200 moves it 70 to the
  // right, a negative lean to the left, while the foot stays at x.
  double topX = x + lean * h * 0.35, topY = groundY - h * 0.8;
  cairo_new_path(cr);
  cairo_move_to(cr, x - h * 0.05, groundY);
  cairo_curve_to(cr, x - h * 0.03, groundY - h * 0.4, topX - h * 0.05, topY + h * 0.2, topX - h * 0.025,
                 topY);
  cairo_line_to(cr, topX + h * 0.025, topY);
  cairo_curve_to(cr, topX + h * 0.05, topY + h * 0.2, x + h * 0.05, groundY - h * 0.4, x + h * 0.05,
                 groundY);
  cairo_close_path(cr);
  paint(cr, pal::tan, topY, groundY, lw);
  // rings on the trunk
  for (int i = 1; i < 7; ++i) {
    double t = i / 7.0;
    double yy = groundY + (topY - groundY) * t;
    // The sideways shift grows with the square of the height, which follows the trunk's curve:
    // near the ground the rings hardly move, near the top they reach topX.
    double xx = x + (topX - x) * t * t;
    cairo_new_path(cr);
    cairo_move_to(cr, xx - h * 0.04, yy);
    cairo_line_to(cr, xx + h * 0.04, yy - h * 0.01);
    setColor(cr, darker(pal::tan, 0.35));
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  // fronds
  for (int i = 0; i < 6; ++i) {
    // The six fronds point at -170, -136, -102, -56, -22 and 12 degrees; negative is upwards here.
    // The extra 12 degrees from the fourth on open the middle of the fan.
    double a = rad(-170 + i * 34 + (i > 2 ? 12 : 0));
    double len = h * 0.42;
    // The added share of the length makes the tip droop, while the middle point below is raised,
    // which gives the frond its arch.
    double ex = topX + len * std::cos(a), ey = topY + len * std::sin(a) + len * 0.35;
    double mx = topX + len * 0.55 * std::cos(a), my = topY + len * 0.55 * std::sin(a) - h * 0.06;
    // A step at right angles to the frond; adding it on the way out and taking it off on the way
    // back gives the leaf its width.
    double nx = -std::sin(a) * h * 0.06, ny = std::cos(a) * h * 0.06;
    cairo_new_path(cr);
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx + nx, my + ny, ex + nx * 0.3, ey + ny * 0.3, ex, ey);
    cairo_curve_to(cr, ex - nx * 0.3, ey - ny * 0.3, mx - nx, my - ny, topX, topY);
    cairo_close_path(cr);
    paint(cr, i % 2 ? pal::green : pal::leaf, topY - h * 0.1, topY + h * 0.3, lw);
  }
  // The nuts come after the fronds, so they sit in front of the place where these meet.
  for (int i = 0; i < 3; ++i) {
    circle(cr, topX - h * 0.03 + i * h * 0.035, topY + h * 0.04 + (i % 2) * h * 0.02, h * 0.035);
    paint(cr, pal::brown, topY, topY + h * 0.08, lw * 0.8);
  }
}

void bush(cairo_t* cr, double cx, double groundY, double w, Color c) {
  const double lw = std::max(2.0, w * 0.03);
  double h = w * 0.55;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, groundY);
  // Three puffs traced left to right and joined by cairo into one outline. The last arc ends at a
  // smaller angle than it starts, so it runs on through a full turn, from 250 to 420 degrees,
  // round the right side.
  cairo_arc(cr, cx - w * 0.27, groundY - h * 0.42, h * 0.42, rad(120), rad(290));
  cairo_arc(cr, cx, groundY - h * 0.55, h * 0.5, rad(200), rad(340));
  cairo_arc(cr, cx + w * 0.27, groundY - h * 0.42, h * 0.42, rad(250), rad(60));
  cairo_line_to(cr, cx + w / 2, groundY);
  cairo_close_path(cr);
  paint(cr, c, groundY - h, groundY, lw);
  shine(cr, cx - w * 0.15, groundY - h * 0.75, w * 0.16, h * 0.12, 0.3);
}

void waveCrests(cairo_t* cr, double x0, double x1, double y, double size, double phase) {
  setColor(cr, withAlpha(pal::white, 0.8));
  cairo_set_line_width(cr, std::max(1.5, size * 0.22));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Crests stand 4 sizes apart and phase shifts the row by that distance, so a phase of 1 looks
  // like 0 and a cycle loops. size must be above 0, or the loop would not advance.
  for (double x = x0 + std::fmod(phase, 1.0) * size * 4; x < x1; x += size * 4) {
    cairo_new_path(cr);
    // 210 to 330 degrees passes through 270, which is up, so the stroke is a small arch.
    cairo_arc(cr, x, y + size * 0.6, size * 0.7, rad(210), rad(330));
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- objects

void gearShape(cairo_t* cr, double cx, double cy, double r, int teeth) {
  cairo_new_sub_path(cr);
  // Four points make one tooth: two on the outer radius, then two at 0.78 of it. With 8 teeth that
  // is 32 points, 11.25 degrees apart. The result is a path alone, which the caller fills.
  const int n = teeth * 4;
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78;
    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void house(cairo_t* cr, double cx, double cy, double s, Color c) {
  const double lw = std::max(2.0, s * 0.07);
  cairo_new_path(cr);
  // s is the width across the eaves, which overhang the walls by 0.14 s on either side; the whole
  // is 0.9 s high.
  cairo_move_to(cr, cx - s * 0.5, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.48);
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.36, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.36, cy + s * 0.42);
  cairo_line_to(cr, cx - s * 0.36, cy + s * 0.42);
  cairo_line_to(cr, cx - s * 0.36, cy - s * 0.02);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cr);
  outline(cr, lw);
  // The door ends at 0.42 s below the centre, exactly on the foot of the walls.
  roundedRect(cr, cx - s * 0.11, cy + s * 0.12, s * 0.22, s * 0.3, s * 0.08);
  paintFlat(cr, pal::orange, lw * 0.8);
}

void puzzlePiece(cairo_t* cr, double x, double y, double s) {
  // A square piece with a knob on top and right, a hole on the left.
  double k = s * 0.18;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + s * 0.35, y);
  // From 140 to 40 degrees cairo goes the long way, 260 degrees over the top. The centre lies 0.55
  // k outside the edge, so the arc starts and ends almost on it and the knob gets a narrow neck.
  // For s = 100 the knobs stick out by about 28, which the picture needs as room above and to the
  // right.
  cairo_arc(cr, x + s * 0.5, y - k * 0.55, k, rad(140), rad(40));
  cairo_line_to(cr, x + s, y);
  cairo_line_to(cr, x + s, y + s * 0.35);
  cairo_arc(cr, x + s + k * 0.55, y + s * 0.5, k, rad(230), rad(130));
  cairo_line_to(cr, x + s, y + s);
  cairo_line_to(cr, x, y + s);
  cairo_line_to(cr, x, y + s * 0.65);
  // The negative direction sweeps the same 260 degrees through the inside of the piece, cutting a
  // hole the size of the knobs; cairo_arc would draw the short way round.
  cairo_arc_negative(cr, x + k * 0.55, y + s * 0.5, k, rad(130), rad(230));
  cairo_close_path(cr);
}

void balloon(cairo_t* cr, double cx, double cy, double r, Color c, double lw) {
  cairo_new_path(cr);
  // The string is drawn first, so the knot painted later covers its upper end. It hangs to 2.5 r
  // below the centre, while the balloon reaches 1.1 r above it, so leave more room below than
  // above.
  cairo_move_to(cr, cx, cy + r * 1.15);
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 1.6, cx + r * 0.3, cy + r * 1.9, cx, cy + r * 2.5);
  setColor(cr, pal::inkSoft);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
  ellipse(cr, cx, cy, r * 0.88, r * 1.1);
  paint(cr, c, cy - r, cy + r, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.15, cy + r * 1.22);
  cairo_line_to(cr, cx, cy + r * 1.08);
  cairo_line_to(cr, cx + r * 0.15, cy + r * 1.22);
  cairo_close_path(cr);
  paintFlat(cr, c, lw * 0.7);
  shine(cr, cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.38, 0.6);
}

void car(cairo_t* cr, double cx, double cy, double w, Color body, double lw) {
  // The box is twice as wide as high, centred on (cx, cy), and the points below are fractions of
  // it. The car faces right, with its lamp at 0.93 of the width.
  double h = w * 0.5;
  double x = cx - w / 2, y = cy - h / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.06, y + h * 0.8);
  cairo_line_to(cr, x + w * 0.04, y + h * 0.5);
  cairo_curve_to(cr, x + w * 0.04, y + h * 0.42, x + w * 0.1, y + h * 0.4, x + w * 0.2, y + h * 0.4);
  cairo_line_to(cr, x + w * 0.3, y + h * 0.08);
  cairo_curve_to(cr, x + w * 0.32, y + h * 0.02, x + w * 0.36, y, x + w * 0.42, y);
  cairo_line_to(cr, x + w * 0.66, y);
  cairo_curve_to(cr, x + w * 0.72, y, x + w * 0.75, y + h * 0.04, x + w * 0.78, y + h * 0.1);
  cairo_line_to(cr, x + w * 0.86, y + h * 0.4);
  cairo_curve_to(cr, x + w * 0.94, y + h * 0.42, x + w * 0.97, y + h * 0.46, x + w * 0.97, y + h * 0.55);
  cairo_line_to(cr, x + w * 0.95, y + h * 0.8);
  cairo_close_path(cr);
  paint(cr, body, y, y + h * 0.8, lw);
  // windows
  for (auto [a, b] : {std::pair{0.34, 0.5}, {0.55, 0.74}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * a, y + h * 0.38);
    cairo_line_to(cr, x + w * (a + 0.03), y + h * 0.12);
    cairo_line_to(cr, x + w * (b - 0.03), y + h * 0.12);
    cairo_line_to(cr, x + w * b, y + h * 0.38);
    cairo_close_path(cr);
    paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.8);
  }
  shine(cr, x + w * 0.25, y + h * 0.5, w * 0.1, h * 0.05, 0.5);
  for (double wx : {0.26, 0.76}) {
    // Centre at 0.8 h and radius 0.2 h set the tyres on the lower edge of the box, so cy + w / 4
    // is the ground line, apart from the outline.
    circle(cr, x + w * wx, y + h * 0.8, h * 0.2);
    paint(cr, pal::greyDark, y + h * 0.6, y + h, lw);
    circle(cr, x + w * wx, y + h * 0.8, h * 0.08);
    paintFlat(cr, pal::grey, lw * 0.6);
  }
  circle(cr, x + w * 0.93, y + h * 0.52, h * 0.06);
  paintFlat(cr, pal::lemon, lw * 0.5);
}

void truck(cairo_t* cr, double cx, double cy, double w, Color cab, Color box, double lw) {
  double h = w * 0.6;
  double x = cx - w / 2, y = cy - h / 2;
  // The load box covers the left 62% of the width and the cab starts at 64%, leaving a gap between
  // them.
  roundedRect(cr, x, y, w * 0.62, h * 0.72, h * 0.08);
  paint(cr, box, y, y + h * 0.72, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.64, y + h * 0.72);
  cairo_line_to(cr, x + w * 0.64, y + h * 0.2);
  cairo_line_to(cr, x + w * 0.84, y + h * 0.2);
  cairo_curve_to(cr, x + w * 0.9, y + h * 0.2, x + w * 0.92, y + h * 0.25, x + w * 0.94, y + h * 0.32);
  cairo_line_to(cr, x + w * 0.99, y + h * 0.48);
  cairo_line_to(cr, x + w * 0.99, y + h * 0.72);
  cairo_close_path(cr);
  paint(cr, cab, y + h * 0.2, y + h * 0.72, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.74, y + h * 0.28);
  cairo_line_to(cr, x + w * 0.86, y + h * 0.28);
  cairo_line_to(cr, x + w * 0.91, y + h * 0.45);
  cairo_line_to(cr, x + w * 0.74, y + h * 0.45);
  cairo_close_path(cr);
  paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.8);
  shine(cr, x + w * 0.15, y + h * 0.15, w * 0.1, h * 0.05, 0.5);
  for (double wx : {0.18, 0.46, 0.82}) {
    // The wheels end at 0.95 h, a little above the bottom of the nominal box; take cy + 0.45 h as
    // the ground line when placing a truck.
    circle(cr, x + w * wx, y + h * 0.78, h * 0.17);
    paint(cr, pal::greyDark, y + h * 0.6, y + h * 0.95, lw);
    circle(cr, x + w * wx, y + h * 0.78, h * 0.07);
    paintFlat(cr, pal::grey, lw * 0.6);
  }
}

void giftBox(cairo_t* cr, double cx, double cy, double w, Color box, Color ribbon, double lw) {
  double h = w * 0.8;
  // Everything is moved down by 0.15 h to leave room for the bow: with w = 100 the lid starts 28
  // above cy and the box ends 45.6 below it.
  double x = cx - w / 2, y = cy - h / 2 + h * 0.15;
  roundedRect(cr, x + w * 0.05, y + h * 0.22, w * 0.9, h * 0.7, w * 0.06);
  paint(cr, box, y + h * 0.22, y + h * 0.92, lw);
  roundedRect(cr, x + w * 0.43, y + h * 0.22, w * 0.14, h * 0.7, 0);
  paintFlat(cr, ribbon, lw * 0.8);
  // The lid is painted after the box and its ribbon, and reaches just past their upper edge, so it
  // hides the seam.
  roundedRect(cr, x, y, w, h * 0.24, w * 0.06);
  paint(cr, box, y, y + h * 0.24, lw);
  roundedRect(cr, x + w * 0.42, y, w * 0.16, h * 0.24, 0);
  paintFlat(cr, ribbon, lw * 0.8);
  // bow
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * w * 0.15, y - h * 0.07);
    cairo_rotate(cr, rad(s * -20));
    ellipse(cr, 0, 0, w * 0.16, h * 0.1);
    // Restored before painting: the path keeps its tilt, as it is not part of the saved state,
    // while the shading runs straight down the picture for both loops.
    cairo_restore(cr);
    paint(cr, ribbon, y - h * 0.2, y, lw);
  }
  circle(cr, cx, y - h * 0.04, w * 0.07);
  paint(cr, ribbon, y - h * 0.1, y, lw);
  shine(cr, x + w * 0.22, y + h * 0.4, w * 0.1, h * 0.12, 0.35);
}

void carrot(cairo_t* cr, double cx, double cy, double len, double angle, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(angle));
  // Three leaves fan out at -25, 0 and 25 degrees from the carrot's top. They are painted before
  // the body, which then covers their lower ends, and while the outer turn still holds, so their
  // shading tilts with the carrot.
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, -len * 0.5);
    cairo_rotate(cr, rad(i * 25));
    ellipse(cr, 0, -len * 0.15, len * 0.07, len * 0.2);
    cairo_restore(cr);
    paint(cr, pal::green, -len * 0.8, -len * 0.5, lw);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.16, -len * 0.48);
  cairo_curve_to(cr, -len * 0.2, -len * 0.1, -len * 0.05, len * 0.3, 0, len * 0.5);
  cairo_curve_to(cr, len * 0.05, len * 0.3, len * 0.2, -len * 0.1, len * 0.16, -len * 0.48);
  cairo_close_path(cr);
  // The body's path is already turned; restoring first makes its shading upright in the picture,
  // whatever the angle.
  cairo_restore(cr);
  paint(cr, pal::orange, cy - len * 0.5, cy + len * 0.5, lw);
}

void paintBrush(cairo_t* cr, double x0, double y0, double x1, double y1, Color paintC, double lw) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  // Turns the x axis along the brush: the bristles are at (x0, y0) and the handle ends at (x1,
  // y1), so the lengths below are shares of the distance between them. The bristle tip reaches
  // 0.02 len beyond the start.
  cairo_rotate(cr, std::atan2(dy, dx));
  roundedRect(cr, len * 0.35, -len * 0.05, len * 0.65, len * 0.1, len * 0.05);
  paint(cr, pal::yellow, -len * 0.05, len * 0.05, lw);
  roundedRect(cr, len * 0.22, -len * 0.07, len * 0.16, len * 0.14, len * 0.03);
  paint(cr, pal::grey, -len * 0.07, len * 0.07, lw);
  // The bristles come last and overlap the metal band slightly, so no gap shows where they meet.
  cairo_new_path(cr);
  cairo_move_to(cr, len * 0.23, -len * 0.07);
  cairo_curve_to(cr, len * 0.1, -len * 0.08, 0, -len * 0.03, -len * 0.02, 0);
  cairo_curve_to(cr, 0, len * 0.03, len * 0.1, len * 0.08, len * 0.23, len * 0.07);
  cairo_close_path(cr);
  cairo_restore(cr);
  paintFlat(cr, paintC, lw);
}

void speaker(cairo_t* cr, double cx, double cy, double s, Color c, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy - s * 0.15);
  cairo_line_to(cr, cx - s * 0.22, cy - s * 0.15);
  cairo_line_to(cr, cx + s * 0.08, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.08, cy + s * 0.42);
  cairo_line_to(cr, cx - s * 0.22, cy + s * 0.15);
  cairo_line_to(cr, cx - s * 0.45, cy + s * 0.15);
  cairo_close_path(cr);
  paint(cr, c, cy - s * 0.42, cy + s * 0.42, lw);
  for (int i = 1; i <= 2; ++i) {
    cairo_new_path(cr);
    // Two sound waves of radius 0.25 s and 0.45 s, opening 45 degrees up and down to the right.
    cairo_arc(cr, cx + s * 0.08, cy, s * 0.2 * i + s * 0.05, rad(-45), rad(45));
    setColor(cr, pal::ink);
    // The wide ink stroke shows as a rim of 0.7 lw on both sides of the coloured one that follows.
    cairo_set_line_width(cr, lw * 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, lw * 1.0);
    cairo_stroke(cr);
  }
}

void musicNote(cairo_t* cr, double cx, double cy, double s, Color c, double lw) {
  // two joined quavers
  double x0 = cx - s * 0.3, x1 = cx + s * 0.3;
  cairo_new_path(cr);
  // Left stem, beam and right stem are one open line, so the corners join cleanly. It is stroked
  // wide in ink and again narrower in colour.
  cairo_move_to(cr, x0 + s * 0.12, cy + s * 0.3);
  cairo_line_to(cr, x0 + s * 0.12, cy - s * 0.3);
  cairo_line_to(cr, x1 + s * 0.12, cy - s * 0.42);
  cairo_line_to(cr, x1 + s * 0.12, cy + s * 0.18);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, s * 0.1 + lw * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, s * 0.1);
  cairo_stroke(cr);
  // The heads are painted over the ends of the stems, whose x lies 0.12 s right of each head's
  // centre and so within its half width of 0.16 s.
  for (auto [x, y] : {std::pair{x0, cy + s * 0.32}, {x1, cy + s * 0.2}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rad(-20));
    ellipse(cr, 0, 0, s * 0.16, s * 0.12);
    cairo_restore(cr);
    paint(cr, c, y - s * 0.12, y + s * 0.12, lw);
  }
}

// ---------------------------------------------------------------- buttons

void roundButton(cairo_t* cr, double cx, double cy, double r, Color c) {
  const double lw = std::max(3.0, r * 0.08);
  // drop shadow
  circle(cr, cx, cy + r * 0.08, r * 0.98);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  // With r = 100 the line is 8 wide, so a disc of radius 94 reaches 98 with its outline and,
  // raised by 2, touches the top at cy - r. The shadow hangs out below to 1.06 r, for which the
  // picture needs room.
  circle(cr, cx, cy - r * 0.02, r * 0.94);
  paint(cr, c, cy - r, cy + r, lw);
  circle(cr, cx, cy - r * 0.02, r * 0.78);
  setColor(cr, withAlpha(pal::white, 0.28));
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  shine(cr, cx - r * 0.35, cy - r * 0.5, r * 0.4, r * 0.2, 0.55);
}

void tile(cairo_t* cr, double x, double y, double w, double h, Color c) {
  const double lw = std::max(4.0, w * 0.035);
  double rr = w * 0.22;
  // The shadow has the tile's size and lies one line width lower. Both stay inside the given box:
  // with w = 200, lw is 7, the tile's outline starts at y, and the shadow ends 3.5 above the
  // bottom.
  roundedRect(cr, x + lw * 0.5, y + lw * 1.5, w - lw, h - lw * 2, rr);
  setColor(cr, withAlpha(pal::ink, 0.3));
  cairo_fill(cr);
  roundedRect(cr, x + lw * 0.5, y + lw * 0.5, w - lw, h - lw * 2, rr);
  paint(cr, c, y, y + h, lw);
  roundedRect(cr, x + lw * 2.2, y + lw * 2.2, w - lw * 4.4, h - lw * 5.4, rr * 0.75);
  setColor(cr, withAlpha(pal::white, 0.7));
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  shine(cr, x + w * 0.3, y + h * 0.14, w * 0.22, h * 0.06, 0.5);
}

// ---------------------------------------------------------------- treats

void iceCreamCone(cairo_t* cr, double cx, double cy, double h, Color scoop, bool withFace) {
  const double lw = std::max(2.0, h * 0.03);
  const double top = cy - h / 2, coneTop = cy - h * 0.02, tip = cy + h / 2;
  const double w = h * 0.46;
  // the waffle cone
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.5, coneTop);
  cairo_line_to(cr, cx + w * 0.5, coneTop);
  cairo_line_to(cr, cx + w * 0.06, tip - h * 0.02);
  cairo_curve_to(cr, cx + w * 0.03, tip, cx - w * 0.03, tip, cx - w * 0.06, tip - h * 0.02);
  cairo_close_path(cr);
  shadeFill(cr, pal::tan, coneTop, tip);
  cairo_save(cr);
  // The clip holds the criss-cross lines inside the cone, since they are drawn far past its sides;
  // the restore lifts it again before the scoop is drawn.
  cairo_clip_preserve(cr);
  setColor(cr, darker(pal::tan, 0.3));
  cairo_set_line_width(cr, lw * 0.6);
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, cx + i * w * 0.22 - w, coneTop);
    cairo_line_to(cr, cx + i * w * 0.22 + w, tip + h * 0.3);
    cairo_move_to(cr, cx + i * w * 0.22 + w, coneTop);
    cairo_line_to(cr, cx + i * w * 0.22 - w, tip + h * 0.3);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  outline(cr, lw);
  // the scoop with a wavy drip line, a cherry on top
  const double sy = top + h * 0.3, sr = w * 0.62;
  cairo_new_path(cr);
  cairo_arc(cr, cx, sy, sr, kPi, 2 * kPi);
  cairo_line_to(cr, cx + sr * 1.02, coneTop + h * 0.02);
  // Four drips of 0.51 sr each lead from the right edge at 1.02 sr back to the left edge at -1.02
  // sr. Their control points are 0.08 h below the ends, and a curve reaches three quarters of
  // that, so drips hang to coneTop + 0.08 h, where the shading ends.
  for (int i = 0; i < 4; ++i) {
    double x0 = cx + sr * 1.02 - (i + 1) * sr * 0.51;
    cairo_curve_to(cr, x0 + sr * 0.38, coneTop + h * 0.1, x0 + sr * 0.13, coneTop + h * 0.1, x0,
                   coneTop + h * 0.02);
  }
  cairo_close_path(cr);
  paint(cr, scoop, sy - sr, coneTop + h * 0.08, lw);
  shine(cr, cx - sr * 0.4, sy - sr * 0.45, sr * 0.3, sr * 0.16, 0.6);
  // sprinkles
  const Color bits[] = {pal::yellow, pal::blue, pal::lime, pal::white};
  for (int i = 0; i < 6; ++i) {
    // Six sprinkles spread over the upper half of the scoop, from 1.15 pi to 1.85 pi, at 0.55 and
    // 0.75 of its radius in turn.
    double a = kPi * (1.15 + i * 0.14), d = sr * (0.55 + 0.2 * (i % 2));
    double x = cx + d * std::cos(a), y = sy + d * std::sin(a) * 0.9 + (withFace ? 0 : sr * 0.3);
    // With a face the two middle sprinkles are left out, and the others are not moved down as they
    // are without one, which keeps them away from the eyes.
    if (withFace && i > 1 && i < 4) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.9);
    roundedRect(cr, -h * 0.025, -h * 0.008, h * 0.05, h * 0.016, h * 0.008);
    cairo_restore(cr);
    setColor(cr, bits[i % 4]);
    cairo_fill(cr);
  }
  circle(cr, cx + sr * 0.12, sy - sr * 1.02, h * 0.07);
  paint(cr, pal::red, sy - sr - h * 0.1, sy - sr, lw);
  cairo_new_path(cr);
  // The stalk ends above the nominal box: with h = 200 its tip is about 31 above cy - h / 2, so
  // leave that much room at the top.
  cairo_move_to(cr, cx + sr * 0.14, sy - sr * 1.02 - h * 0.06);
  cairo_curve_to(cr, cx + sr * 0.2, sy - sr - h * 0.14, cx + sr * 0.3, sy - sr - h * 0.16,
                 cx + sr * 0.4, sy - sr - h * 0.17);
  setColor(cr, pal::leaf);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  if (withFace) {
    eye(cr, cx - sr * 0.32, sy - sr * 0.05, sr * 0.17, 0, 0.2);
    eye(cr, cx + sr * 0.32, sy - sr * 0.05, sr * 0.17, 0, 0.2);
    smile(cr, cx, sy + sr * 0.28, sr * 0.4, 0.6, lw * 0.8);
    cheeks(cr, cx - sr * 0.6, cx + sr * 0.6, sy + sr * 0.25, sr * 0.14);
  }
}

// ---------------------------------------------------------------- frames

// ---------------------------------------------------------------- checked drawing

namespace {

// The pixels of the group being drawn, in the target's device pixels: calls f(x, y,
// alpha) for every pixel whose alpha reaches `least`.
template <class F>
void groupPixels(cairo_t* cr, unsigned least, F f) {
  // Reads the group itself, so it must run between the push and the pop of that group. The flush
  // makes cairo finish pending drawing before the memory is read.
  cairo_surface_t* g = cairo_get_group_target(cr);
  cairo_surface_flush(g);
  // Without an image surface there are no pixels to read, so f is not called and callers record an
  // empty result.
  if (cairo_surface_get_type(g) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const unsigned char* data = cairo_image_surface_get_data(g);
  if (data == nullptr) return;
  const int gw = cairo_image_surface_get_width(g), gh = cairo_image_surface_get_height(g);
  const int stride = cairo_image_surface_get_stride(g);
  double ox = 0, oy = 0;
  // cairo may make the group no larger than the clipped area and note the shift as a device
  // offset. A group starting at picture column 50 has an offset of -50, so its column 0 is
  // reported as x = 50.
  cairo_surface_get_device_offset(g, &ox, &oy);
  for (int j = 0; j < gh; ++j) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + j * stride);
    for (int i = 0; i < gw; ++i) {
      // The pixels are 32-bit values with alpha in the top byte, in the machine's own byte order,
      // so the shift works whatever that order is.
      const unsigned alpha = row[i] >> 24;
      if (alpha >= least) f(i - int(ox), j - int(oy), alpha);
    }
  }
}

// A content pixel counts from this alpha on (a soft shadow is about 40).
constexpr unsigned kFaint = 24;
// Content this close to the picture's edge is crowded against it.
constexpr int kEdgeRoom = 12;

}  // namespace

void framedContent(cairo_t* cr, const char* name, const std::function<void()>& inner,
                   const std::function<void()>& draw) {
  assetgen::PictureAudit* audit = assetgen::currentAudit();
  cairo_path_t* innerPath = nullptr;
  cairo_matrix_t matrix;
  if (audit != nullptr) {
    // Kept so that the frame can be drawn on the mask under the same scale and position as the
    // content.
    cairo_get_matrix(cr, &matrix);
    cairo_save(cr);
    cairo_new_path(cr);
    // inner is expected to add a path and leave the matrix as it was, since the copy is taken in
    // the coordinates of that moment. The path is cleared on both sides so that neither earlier
    // shapes nor the frame itself leak into the copy or into draw.
    inner();
    innerPath = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // The content goes into a group of its own, so the check sees it without the background already
  // on the picture. Without an audit the group is simply drawn and painted, and the picture comes
  // out the same.
  cairo_push_group(cr);
  draw();
  if (audit != nullptr) {
    // This is the picture itself, not the group, so w and h are the full size and the mask can be
    // indexed with the coordinates groupPixels reports.
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // An 8-bit coverage map of the frame's inside: 255 within, 0 outside, and values between along
    // the border.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_set_matrix(mc, &matrix);
    cairo_append_path(mc, innerPath);
    cairo_set_fill_rule(mc, CAIRO_FILL_RULE_WINDING);
    cairo_fill(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    const unsigned char* m = cairo_image_surface_get_data(mask);
    const int ms = cairo_image_surface_get_stride(mask);
    assetgen::FramedContent record;
    record.name = name;
    // faint pixels count too (a soft shadow crossing the border shows), and so do those
    // crowding the picture's edge, where the screen or a neighbour cuts them
    groupPixels(cr, kFaint, [&](int x, int y, unsigned) {
      ++record.content;
      const bool edge = x < kEdgeRoom || y < kEdgeRoom || x >= w - kEdgeRoom || y >= h - kEdgeRoom;
      // Outside means that the frame covers less than half of the pixel, or that the pixel is
      // within kEdgeRoom of the picture's edge, even if the frame covers it.
      if (edge || m[y * ms + x] < 128) {
        // Pixels arrive row by row, so the place kept is the topmost offending one, and the
        // leftmost in its row.
        if (record.outside++ == 0) record.worstX = x, record.worstY = y;
      }
    });
    cairo_surface_destroy(mask);
    cairo_path_destroy(innerPath);
    audit->frames.push_back(std::move(record));
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void bleeds(cairo_t* cr, unsigned edges) {
  (void)cr;
  // Adds the edges to those already noted, so several calls on one picture add up; without an
  // audit it does nothing.
  if (assetgen::PictureAudit* audit = assetgen::currentAudit()) audit->bleeds |= edges;
}

void withRoom(cairo_t* cr, double w, double h, double room, const std::function<void()>& draw) {
  // One factor for both directions keeps the proportions, and the smaller one wins: 400 x 200 with
  // room 20 gives 0.9 and 0.8, so 0.8, which leaves 40 at the sides and 20 above and below. room
  // must be less than half the shorter side.
  const double k = std::min((w - 2 * room) / w, (h - 2 * room) / h);
  cairo_save(cr);
  // Moving the centre to the origin, scaling and moving back shrinks the drawing about the
  // picture's middle.
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -w / 2, -h / 2);
  draw();
  cairo_restore(cr);
}

void decoration(cairo_t* cr, const char* name, const std::function<void()>& draw) {
  assetgen::PictureAudit* audit = assetgen::currentAudit();
  cairo_push_group(cr);
  draw();
  if (audit != nullptr) {
    // Starting values that the first pixel replaces. If nothing is opaque enough, x1 stays -1 and
    // the entry is recorded with its name alone.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    groupPixels(cr, 128, [&](int x, int y, unsigned) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    });
    assetgen::Decoration d;
    d.name = name;
    if (x1 >= x0) {
      d.x = x0, d.y = y0, d.w = x1 - x0 + 1, d.h = y1 - y0 + 1;
      // One cell per pixel of the bounding box, row by row. It takes a second pass over the group,
      // because the box is known only after the first.
      d.mask.assign(std::size_t(d.w) * std::size_t(d.h), 0);
      groupPixels(cr, 128, [&](int x, int y, unsigned) { d.mask[std::size_t((y - d.y) * d.w + (x - d.x))] = 1; });
    }
    audit->decorations.push_back(std::move(d));
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Besides drawing, reduces the subject to a small description for the audit: its proportions, a
// coarse 24 x 24 map of how much of each cell it fills, and the shares of its fill colours. Size
// and position drop out, so subjects from different pictures can be compared.
void subject(cairo_t* cr, const char* name, const std::function<void()>& draw) {
  assetgen::PictureAudit* audit = assetgen::currentAudit();
  cairo_push_group(cr);
  draw();
  if (audit != nullptr) {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    groupPixels(cr, 128, [&](int x, int y, unsigned) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    });
    assetgen::Subject s;
    s.name = name;
    if (x1 >= x0) {
      constexpr int kGrid = 24;
      const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
      s.aspect = double(bw) / bh;
      std::vector<float> covered(kGrid * kGrid, 0), cells(kGrid * kGrid, 0);
      // Counts how many pixels belong to each cell, as the box seldom divides evenly by 24: a
      // width of 100 gives cells of 4 or 5 columns.
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cells[std::size_t((y - y0) * kGrid / bh * kGrid + (x - x0) * kGrid / bw)] += 1;
      s.colours.assign(64, 0);
      double total = 0;
      cairo_surface_t* g = cairo_get_group_target(cr);
      const unsigned char* data = cairo_image_surface_get_data(g);
      const int stride = cairo_image_surface_get_stride(g);
      double ox = 0, oy = 0;
      cairo_surface_get_device_offset(g, &ox, &oy);
      groupPixels(cr, 128, [&](int x, int y, unsigned alpha) {
        // Counted before the ink test below, so outlines belong to the shape although they are
        // left out of the colours.
        covered[std::size_t((y - y0) * kGrid / bh * kGrid + (x - x0) * kGrid / bw)] += 1;
        // The offset is added back to turn picture coordinates into the group's own rows and
        // columns.
        const std::uint32_t px =
            reinterpret_cast<const std::uint32_t*>(data + (y + int(oy)) * stride)[x + int(ox)];
        // Undoes cairo's premultiplied alpha, which stores a channel of 127 at alpha 128 as about
        // 64: 64 * 255 / 128 = 127. alpha is at least 128 here, so the division is defined; the
        // cap catches rounding above 255.
        auto channel = [&](int shift) { return std::min(255u, ((px >> shift) & 255u) * 255u / alpha); };
        // the outlines are one colour in every picture: the colours are those of the fills
        const int dr = int(channel(16)) - int(pal::ink.r * 255), dg = int(channel(8)) - int(pal::ink.g * 255),
                  db = int(channel(0)) - int(pal::ink.b * 255);
        // A pixel whose three differences from the ink add up to less than 90 is taken as outline,
        // so a fill nearly as dark as the ink is left out as well.
        if (std::abs(dr) + std::abs(dg) + std::abs(db) < 90) return;
        // Four levels per channel make 64 bins: red 200, green 100, blue 30 become 3, 1 and 0,
        // which is bin 3 * 16 + 1 * 4 + 0 = 52.
        const unsigned r = channel(16) / 64, gr = channel(8) / 64, b = channel(0) / 64;
        s.colours[r * 16 + gr * 4 + b] += 1;
        total += 1;
      });
      s.outline.resize(covered.size());
      // Turns counts into shares from 0 to 1. In a box narrower or lower than 24 pixels some cells
      // hold none, and those are set to 0 instead of dividing by zero.
      for (std::size_t i = 0; i < covered.size(); ++i) s.outline[i] = cells[i] > 0 ? covered[i] / cells[i] : 0;
      // Shares of the counted pixels, so they add up to about 1; a subject drawn in ink alone has
      // total 0 and keeps zeros.
      for (auto& c : s.colours) c = total > 0 ? float(c / total) : 0.0f;
    }
    audit->subjects.push_back(std::move(s));
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void addFrames(std::vector<Picture>& out, const std::string& prefix, int width, int height,
               const std::vector<int>& frameNumbers,
               const std::function<void(cairo_t*, double)>& draw) {
  const int n = int(frameNumbers.size());
  for (int i = 0; i < n; ++i) {
    char num[8];
    // Pads the number to four digits, so 7 gives the file name ending 0007.png.
    std::snprintf(num, sizeof num, "%04d", frameNumbers[i]);
    // The phase follows the position in the list, not the frame number: four frames get 0, 0.25,
    // 0.5 and 0.75. It stops short of 1, so a looping animation does not show its first pose
    // twice.
    double phase = double(i) / n;
    // draw and phase are captured by value because the picture is drawn later, when this call's
    // parameters are gone.
    out.push_back({prefix + num + ".png", width, height, [draw, phase](cairo_t* cr) { draw(cr, phase); }});
  }
}

}  // namespace art
