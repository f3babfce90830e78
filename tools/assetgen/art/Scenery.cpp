// The layers of a background (see Scenery.hpp).

#include "Scenery.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::scenery {

namespace {

using engine::kPi;

// Stroking also clears the path, so a shape must be filled before it comes here, and rebuilt if it
// is to be stroked again.
void strokeWith(cairo_t* cr, Color c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Depth is clamped to 0..1 and the haze share stops at 0.6, so even the farthest layer keeps some
// of its own colour. The alpha of c is put back after the mix.
Color far(Color c, double depth) {
  const double t = 0.6 * std::clamp(depth, 0.0, 1.0);
  return withAlpha(mix(c, kHaze, t), c.a);
}

// Lines thin with distance down to 35%: a width of 4 becomes 2.7 at depth 0.5 and 1.4 at depth 1.
double farLine(double lw, double depth) { return lw * (1.0 - 0.65 * std::clamp(depth, 0.0, 1.0)); }

// Fills and outlines the current path, with the shading running from y0 to y1. It leaves no path
// behind: with lw at 0 or less nothing is stroked, so the path is dropped explicitly to keep it
// out of the next shape.
void paintFar(cairo_t* cr, Color c, double y0, double y1, double lw, double depth) {
  shadeFill(cr, far(c, depth), y0, y1);
  if (lw > 0)
    strokeWith(cr, far(pal::ink, depth), farLine(lw, depth));
  else
    cairo_new_path(cr);
}

void hills(cairo_t* cr, double w, double baseY, double amp, double wavelength, double phase,
           double bottom, Color c, double depth) {
  cairo_new_path(cr);
  hillBand(cr, w, baseY, amp, wavelength, phase, bottom);
  paintFar(cr, c, baseY - amp, baseY + amp * 3, 4, depth);
}

void treeLine(cairo_t* cr, double x0, double x1, double y, double h, double depth,
              std::uint32_t seed) {
  // The order of the draws from rng fixes the picture: adding or removing one changes every tree
  // after it.
  Rng rng(seed);
  const Color crowns[] = {pal::leaf, pal::green, darker(pal::green, 0.1)};
  // h must be above 0, because the step is a multiple of it and x would otherwise never reach x1.
  for (double x = x0; x < x1; x += h * rng.range(0.55, 0.85)) {
    const double th = h * rng.range(0.7, 1.05), r = th * 0.42;
    // trunk
    cairo_new_path(cr);
    // The trunk goes first and runs up behind the crown, whose bottom is 0.16 th above y; the
    // extra 2 sinks its foot below the ground line.
    roundedRect(cr, x - th * 0.05, y - th * 0.45, th * 0.1, th * 0.45 + 2, th * 0.04);
    paintFar(cr, pal::brown, y - th * 0.45, y, 3, depth);
    blob(cr, x, y - th + r, r, 7, 0.1, seed + std::uint32_t(x));
    // The bound of 2.99 truncates to 0, 1 or 2, the valid indices of crowns.
    paintFar(cr, crowns[int(rng.range(0, 2.99))], y - th, y - th + 2 * r, 3.5, depth);
  }
}

void skyline(cairo_t* cr, double x0, double x1, double groundY, double h, double depth,
             std::uint32_t seed) {
  Rng rng(seed);
  const Color walls[] = {pal::coral, pal::sand, pal::lilac, pal::sky, pal::lemon, pal::pink};
  int k = 0;
  for (double x = x0; x < x1; ++k) {
    const double bw = h * rng.range(0.45, 0.8), bh = h * rng.range(0.45, 1.0);
    // The walk through the palette is shifted by a random 0 to 5: k = 1 with a draw of 3 gives 8 %
    // 6 = 2, lilac.
    const Color wall = walls[(k * 5 + int(rng.range(0, 5.99))) % 6];
    const bool house = rng.next() < 0.4;
    const double top = groundY - bh;
    cairo_new_path(cr);
    // The wall reaches 4 below groundY, so its rounded lower corners fall under the ground line.
    roundedRect(cr, x, top, bw, bh + 4, 4);
    paintFar(cr, wall, top, groundY, 3, depth);
    if (house) {  // a pitched roof
      cairo_new_path(cr);
      // The eaves overhang the wall by 4 on each side and overlap its top by 2, which hides the
      // joint.
      cairo_move_to(cr, x - 4, top + 2);
      cairo_line_to(cr, x + bw / 2, top - bw * 0.38);
      cairo_line_to(cr, x + bw + 4, top + 2);
      cairo_close_path(cr);
      paintFar(cr, pal::red, top - bw * 0.38, top, 3, depth);
    }
    // rows of windows
    const double ww = std::max(5.0, bw * 0.16), wh = ww * 1.2;
    for (double wy = top + wh * 0.8; wy + wh < groundY - wh * 0.6; wy += wh * 1.9)
      for (double wx = x + bw * 0.16; wx + ww < x + bw - bw * 0.1; wx += ww * 1.9) {
        cairo_new_path(cr);
        roundedRect(cr, wx, wy, ww, wh, 1.5);
        setColor(cr, far(lighter(pal::skyDeep, 0.3), depth));
        cairo_fill(cr);
      }
    // Advances past this building plus a gap of 2 to 12% of h, so walls do not overlap.
    x += bw + h * rng.range(0.02, 0.12);
  }
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Drawing a unit circle in scaled space squashes the gradient along with the shape. Both radii
  // must be non-zero, since cairo rejects a scale of 0.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.0, pal::ink.r, pal::ink.g, pal::ink.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.7, pal::ink.r, pal::ink.g, pal::ink.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1.0, pal::ink.r, pal::ink.g, pal::ink.b, 0.0);
  cairo_set_source(cr, g);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void foregroundGrass(cairo_t* cr, double x0, double x1, double y, double h, Color c,
                     std::uint32_t seed) {
  Rng rng(seed);
  for (double x = x0; x < x1; x += h * rng.range(0.18, 0.34)) {
    // Lean is a share of the blade's own height, so tall blades bend further than short ones.
    const double bh = h * rng.range(0.55, 1.0), lean = rng.range(-0.35, 0.35) * bh;
    const double bw = h * rng.range(0.08, 0.13);
    cairo_new_path(cr);
    // Blades are rooted 20 below y, which puts their cut-off bottoms under the grass line.
    cairo_move_to(cr, x - bw, y + 20);
    cairo_curve_to(cr, x - bw, y - bh * 0.4, x + lean * 0.5, y - bh * 0.8, x + lean, y - bh);
    cairo_curve_to(cr, x + lean * 0.4, y - bh * 0.7, x + bw, y - bh * 0.4, x + bw, y + 20);
    cairo_close_path(cr);
    shadeFill(cr, rng.next() < 0.5 ? c : darker(c, 0.12), y - bh, y);
    // The outline comes from c rather than the blade's chosen shade, so it is the same on all
    // blades.
    strokeWith(cr, darker(c, 0.45), 2.5);
  }
}

void foregroundLeaf(cairo_t* cr, double x, double y, double len, double angle, Color c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The leaf is built pointing straight up from its stalk at the origin, so angle 0 points up and
  // 90 points right.
  cairo_rotate(cr, angle * kPi / 180);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -len * 0.42, -len * 0.25, -len * 0.3, -len * 0.8, 0, -len);
  cairo_curve_to(cr, len * 0.3, -len * 0.8, len * 0.42, -len * 0.25, 0, 0);
  cairo_close_path(cr);
  shadeFill(cr, c, -len, 0);
  strokeWith(cr, darker(c, 0.5), 3);
  // The midrib runs from 5% to 90% of the length, stopping short of both ends.
  cairo_move_to(cr, 0, -len * 0.05);
  cairo_curve_to(cr, -len * 0.04, -len * 0.4, len * 0.02, -len * 0.7, 0, -len * 0.9);
  strokeWith(cr, withAlpha(darker(c, 0.35), 0.7), 2);
  cairo_restore(cr);
}

void reed(cairo_t* cr, double x, double y, double h, double lean) {
  const double tx = x + lean * h * 0.25, ty = y - h;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  // The control points lie straight above the root and straight below the tip, so the stem is
  // upright at both ends however far it leans.
  cairo_curve_to(cr, x, y - h * 0.5, tx, ty + h * 0.3, tx, ty);
  strokeWith(cr, pal::ink, 7);
  // The stroke has cleared the path, so the same curve is traced again; 3.5 of green over 7 of ink
  // leaves a rim of 1.75 on each side.
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x, y - h * 0.5, tx, ty + h * 0.3, tx, ty);
  strokeWith(cr, pal::leaf, 3.5);
  cairo_new_path(cr);
  roundedRect(cr, tx - 7, ty + h * 0.06, 14, h * 0.22, 7);
  paint(cr, pal::brown, ty + h * 0.06, ty + h * 0.28, 3);
}

void fence(cairo_t* cr, double x0, double x1, double groundY, double h, double spacing,
           Color wood, double depth) {
  const double pw = std::max(6.0, h * 0.16);
  // The rails come first so that the posts cover them. With h = 100 they are centred 72 and 36
  // above the ground and are 11.2 thick.
  for (double y : {groundY - h * 0.72, groundY - h * 0.36}) {
    cairo_new_path(cr);
    roundedRect(cr, x0, y - pw * 0.35, x1 - x0, pw * 0.7, pw * 0.3);
    paintFar(cr, wood, y - pw * 0.35, y + pw * 0.35, 3, depth);
  }
  // Spacing must be above 0 for the loop to end. The first post stands 0.3 of a spacing in from
  // x0.
  for (double x = x0 + spacing * 0.3; x < x1; x += spacing) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - pw / 2, groundY);
    cairo_line_to(cr, x - pw / 2, groundY - h + pw * 0.5);
    cairo_line_to(cr, x, groundY - h);
    cairo_line_to(cr, x + pw / 2, groundY - h + pw * 0.5);
    cairo_line_to(cr, x + pw / 2, groundY);
    cairo_close_path(cr);
    paintFar(cr, wood, groundY - h, groundY, 3, depth);
  }
}

}  // namespace art::scenery
