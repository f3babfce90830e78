// The drawing kit: palette, paths, fills, faces, nature, lettering.
#include "Kit.hpp"
#include "engine/Math.hpp"

#include "core/Audit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {
using engine::kPi;
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
Color lighter(Color c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Color darker(Color c, double t) {
  Color d = pal::ink;
  d.a = c.a;
  return mix(c, d, t);
}
Color withAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

double Rng::next() {
  // xorshift32: cheap and the same everywhere.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return (s & 0xFFFFFF) / double(0x1000000);
}

// ---------------------------------------------------------------- paths

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, rad(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, rad(90));
  cairo_arc(cr, x + r, y + h - r, r, rad(90), rad(180));
  cairo_arc(cr, x + r, y + r, r, rad(180), rad(270));
  cairo_close_path(cr);
}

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
  const int n = points * 2;
  std::vector<std::pair<double, double>> p(n);
  for (int i = 0; i < n; ++i) {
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
    double t = roundness * 0.5;
    double ax = x1 + (x0 - x1) * t, ay = y1 + (y0 - y1) * t;
    double bx = x1 + (x2 - x1) * t, by = y1 + (y2 - y1) * t;
    if (i == 0)
      cairo_move_to(cr, ax, ay);
    else
      cairo_line_to(cr, ax, ay);
    cairo_curve_to(cr, x1, y1, x1, y1, bx, by);
  }
  cairo_close_path(cr);
}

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
  const int n = std::max(lobes, 3);
  std::vector<double> rr(n);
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
    cairo_curve_to(cr, xb + (xc - xa) / 6, yb + (yc - ya) / 6, xc - (xd - xb) / 6,
                   yc - (yd - yb) / 6, xc, yc);
  }
  cairo_close_path(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h) {
  // Overlapping round puffs, drawn as one outline.
  cairo_new_sub_path(cr);
  double x0 = cx - w / 2, y1 = cy + h / 2;
  double r1 = h * 0.36, r2 = h * 0.5, r3 = h * 0.42;
  cairo_move_to(cr, x0 + r1, y1);
  cairo_arc(cr, x0 + r1, y1 - r1, r1, rad(90), rad(250));
  cairo_arc(cr, cx - w * 0.1, cy + h / 2 - r2 - h * 0.05, r2, rad(200), rad(320));
  cairo_arc(cr, cx + w * 0.22, cy + h / 2 - r3, r3, rad(230), rad(350));
  cairo_arc(cr, cx + w / 2 - r1 * 0.9, y1 - r1 * 0.9, r1 * 0.9, rad(280), rad(90));
  cairo_close_path(cr);
}

void waveBand(cairo_t* cr, double x0, double x1, double y, double amp, double wavelength,
              double phase, double bottom) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, bottom);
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
  cairo_move_to(cr, -10, bottom);
  const int steps = int(w / 4) + 6;
  for (int i = 0; i <= steps; ++i) {
    double x = -10 + (w + 20) * i / steps;
    double t = x / wavelength + phase;
    double y = baseY - amp * (0.65 * std::sin(2 * kPi * t) + 0.35 * std::sin(2 * kPi * t * 2.3 + 1));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w + 10, bottom);
  cairo_close_path(cr);
}

// ---------------------------------------------------------------- fills

void shadeFill(cairo_t* cr, Color c, double y0, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = lighter(c, 0.28), bottom = darker(c, 0.14);
  cairo_pattern_add_color_stop_rgba(g, 0.0, top.r, top.g, top.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1.0, bottom.r, bottom.g, bottom.b, c.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

void outline(cairo_t* cr, double width) {
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void paint(cairo_t* cr, Color c, double y0, double y1, double lineWidth) {
  shadeFill(cr, c, y0, y1);
  if (lineWidth > 0)
    outline(cr, lineWidth);
  else
    cairo_new_path(cr);
}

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
  cairo_rotate(cr, rad(-25));
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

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
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// ---------------------------------------------------------------- faces

void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double open) {
  const double lw = std::max(1.5, r * 0.22);
  if (open < 0.15) {
    // A closed, happy eye: a curve like an upside-down smile.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.35, r * 0.8, rad(200), rad(340));
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  cairo_save(cr);
  ellipse(cr, cx, cy, r * 0.86, r * open);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  double px = cx + lookX * r * 0.28, py = cy + lookY * r * 0.3;
  cairo_new_path(cr);
  circle(cr, px, py, r * 0.58);
  setColor(cr, mix(pal::ink, {0.1, 0.1, 0.2}, 0.5));
  cairo_fill(cr);
  circle(cr, px - r * 0.2, py - r * 0.22, r * 0.2);
  setColor(cr, pal::white);
  cairo_fill(cr);
  circle(cr, px + r * 0.2, py + r * 0.2, r * 0.09);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
  cairo_restore(cr);
}

void dotEye(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  setColor(cr, mix(pal::ink, {0.1, 0.1, 0.2}, 0.5));
  cairo_fill(cr);
  circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.38);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

void smile(cairo_t* cr, double cx, double cy, double w, double open, double lw) {
  if (lw <= 0) lw = std::max(1.5, w * 0.12);
  if (open <= 0) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - w * 0.25, w * 0.5, rad(25), rad(155));
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  // Open mouth: a half moon with a pink tongue.
  double r = w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_curve_to(cr, cx - r, cy + r * 1.3 * open, cx + r, cy + r * 1.3 * open, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.12, cx - r * 0.5, cy + r * 0.12, cx - r, cy);
  cairo_close_path(cr);
  setColor(cr, {0.55, 0.16, 0.20});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy + r * 1.0 * open, r * 0.55, r * 0.45 * open + 1);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
}

void cheeks(cairo_t* cr, double cx1, double cx2, double cy, double r) {
  for (double x : {cx1, cx2}) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, cy, 0, x, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.45, 0.52, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.45, 0.52, 0.0);
    cairo_set_source(cr, g);
    circle(cr, x, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// ---------------------------------------------------------------- nature

void sun(cairo_t* cr, double cx, double cy, double r, double rayPhase, bool face) {
  glow(cr, cx, cy, r * 2.0, pal::lemon, 0.55);
  const int rays = 12;
  for (int i = 0; i < rays; ++i) {
    double a = 2 * kPi * (i + rayPhase) / rays;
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
  for (double x = x0; x < x1; x += h * rng.range(0.9, 1.8)) {
    double hh = h * rng.range(0.6, 1.0);
    cairo_new_path(cr);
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
  cairo_set_line_width(cr, lw * 2.2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::leaf);
  cairo_set_line_width(cr, lw * 0.9);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    double a = 2 * kPi * i / 5 - kPi / 2;
    circle(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.48);
    paint(cr, petals, cy - r, cy + r, lw);
  }
  circle(cr, cx, cy, r * 0.4);
  paint(cr, middle, cy - r * 0.4, cy + r * 0.4, lw);
}

void tree(cairo_t* cr, double x, double groundY, double h, Color crown) {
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
  double cy = groundY - h * 0.66, cr0 = h * 0.34;
  blob(cr, x, cy, cr0, 9, 0.12, std::uint32_t(x * 13 + h));
  paint(cr, crown, cy - cr0, cy + cr0, lw);
  shine(cr, x - cr0 * 0.35, cy - cr0 * 0.4, cr0 * 0.45, cr0 * 0.28, 0.3);
  // a few apples or blossoms
  Rng rng(std::uint32_t(x * 7 + 3));
  for (int i = 0; i < 4; ++i) {
    double a = rng.range(0, 2 * kPi), d = rng.range(0.25, 0.7) * cr0;
    circle(cr, x + d * std::cos(a), cy + d * std::sin(a), h * 0.03);
    paintFlat(cr, crown.g > 0.6 ? pal::red : pal::pink, lw * 0.6);
  }
}

void pineTree(cairo_t* cr, double x, double groundY, double h) {
  const double lw = std::max(2.0, h * 0.025);
  cairo_rectangle(cr, x - h * 0.05, groundY - h * 0.22, h * 0.1, h * 0.22);
  paint(cr, pal::brown, groundY - h * 0.2, groundY, lw);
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
    double a = rad(-170 + i * 34 + (i > 2 ? 12 : 0));
    double len = h * 0.42;
    double ex = topX + len * std::cos(a), ey = topY + len * std::sin(a) + len * 0.35;
    double mx = topX + len * 0.55 * std::cos(a), my = topY + len * 0.55 * std::sin(a) - h * 0.06;
    double nx = -std::sin(a) * h * 0.06, ny = std::cos(a) * h * 0.06;
    cairo_new_path(cr);
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx + nx, my + ny, ex + nx * 0.3, ey + ny * 0.3, ex, ey);
    cairo_curve_to(cr, ex - nx * 0.3, ey - ny * 0.3, mx - nx, my - ny, topX, topY);
    cairo_close_path(cr);
    paint(cr, i % 2 ? pal::green : pal::leaf, topY - h * 0.1, topY + h * 0.3, lw);
  }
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
  for (double x = x0 + std::fmod(phase, 1.0) * size * 4; x < x1; x += size * 4) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y + size * 0.6, size * 0.7, rad(210), rad(330));
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- characters

void childHead(cairo_t* cr, double cx, double cy, double r, Color skinTone, Color hairColor,
               Hair hair, double blink) {
  const double lw = std::max(2.0, r * 0.1);
  // hair behind the head
  if (hair == Hair::Pigtails) {
    for (int s : {-1, 1}) {
      circle(cr, cx + s * r * 1.0, cy - r * 0.1, r * 0.36);
      paint(cr, hairColor, cy - r * 0.5, cy + r * 0.3, lw);
      circle(cr, cx + s * r * 0.86, cy - r * 0.28, r * 0.12);
      paintFlat(cr, pal::pink, lw * 0.7);
    }
  }
  if (hair == Hair::Bun) {
    circle(cr, cx, cy - r * 1.02, r * 0.34);
    paint(cr, hairColor, cy - r * 1.3, cy - r * 0.7, lw);
  }
  // ears
  for (int s : {-1, 1}) {
    circle(cr, cx + s * r * 0.94, cy + r * 0.08, r * 0.2);
    paint(cr, skinTone, cy - r * 0.1, cy + r * 0.3, lw);
  }
  circle(cr, cx, cy, r);
  paint(cr, skinTone, cy - r, cy + r, lw);
  // hair on top
  cairo_new_path(cr);
  switch (hair) {
    case Hair::Cap: {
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
        double a = rad(175 + i * 31.5);
        circle(cr, cx + r * 0.86 * std::cos(a), cy - r * 0.05 + r * 0.86 * std::sin(a), r * 0.3);
      }
      circle(cr, cx, cy - r * 0.55, r * 0.5);
      paint(cr, hairColor, cy - r * 1.2, cy, lw);
      break;
    }
    default: {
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
  eye(cr, cx - r * 0.36, cy + r * 0.05, r * 0.26, 0.2, 0.1, blink);
  eye(cr, cx + r * 0.36, cy + r * 0.05, r * 0.26, 0.2, 0.1, blink);
  cheeks(cr, cx - r * 0.58, cx + r * 0.58, cy + r * 0.42, r * 0.22);
  smile(cr, cx, cy + r * 0.48, r * 0.5, 0.5, lw * 0.8);
}

namespace {

// One rower: body in the boat, arms reaching to an oar handle; the oar pivots at (px, py).
void rower(cairo_t* cr, double cx, double seatY, double r, Color shirt, Color skinTone,
           Color hairColor, Hair hair, double angleDeg, double px, double py, double oarLen,
           double lw, double bob) {
  double headY = seatY - r * 1.9 + bob;
  // body
  roundedRect(cr, cx - r * 0.75, headY + r * 0.7, r * 1.5, r * 1.6, r * 0.5);
  paint(cr, shirt, headY + r * 0.7, headY + r * 2.3, lw);
  // oar: handle end towards the child, blade in the water
  double a = rad(angleDeg);
  double dx = std::cos(a), dy = std::sin(a);
  double hx = px - dx * oarLen * 0.32, hy = py - dy * oarLen * 0.32;  // handle
  double bx = px + dx * oarLen * 0.68, by = py + dy * oarLen * 0.68;  // blade tip
  cairo_new_path(cr);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, bx, by);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::tan);
  cairo_set_line_width(cr, lw * 1.6);
  cairo_stroke(cr);
  // blade
  cairo_save(cr);
  cairo_translate(cr, bx - dx * oarLen * 0.1, by - dy * oarLen * 0.1);
  cairo_rotate(cr, a);
  ellipse(cr, 0, 0, oarLen * 0.14, oarLen * 0.055);
  cairo_restore(cr);
  paint(cr, pal::orange, by - 10, by + 10, lw);
  // arm from the shoulder to the handle
  double sx = cx + r * 0.2, sy = headY + r * 1.05;
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, hx, hy);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, r * 0.5 + lw * 2);
  cairo_stroke_preserve(cr);
  setColor(cr, shirt);
  cairo_set_line_width(cr, r * 0.5);
  cairo_stroke(cr);
  circle(cr, hx, hy, r * 0.26);
  paintFlat(cr, skinTone, lw);
  childHead(cr, cx, headY, r, skinTone, hairColor, hair);
}

}  // namespace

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
  const double gunY = h * 0.52 + bob;  // top edge of the hull
  // stroke: the oar sweeps back and forth; the angle is a smooth loop
  double sweep = std::sin(t);
  double ang1 = 55 + 28 * sweep;   // degrees below horizontal, pointing back-left
  double oarLen = w * 0.5;
  // back rower (left) with its oar, the front rower (middle) with its oar, a waving child in front
  Color hairs[] = {pal::brown, {0.95, 0.78, 0.35}, {0.25, 0.16, 0.12}};
  // oars hang over the side nearest the viewer, drawn after the children so they show
  // Children first (behind the hull)
  double cx1 = w * 0.27, cx2 = w * 0.52, cx3 = w * 0.76;
  // the front child waves
  {
    double headY = gunY - r * 1.9 + bob * 0.5;
    double wave = std::sin(t * 2) * 0.5;
    roundedRect(cr, cx3 - r * 0.75, headY + r * 0.7, r * 1.5, r * 1.6, r * 0.5);
    paint(cr, pal::yellow, headY + r * 0.7, headY + r * 2.3, lw);
    double sx = cx3 + r * 0.55, sy = headY + r * 1.0;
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
  rower(cr, cx1, gunY, r, pal::green, pal::skin2, hairs[0], Hair::Cap,
        180 - ang1, cx1 - r * 0.2, gunY + h * 0.02, oarLen * 0.9, lw, -bob);

  // hull
  cairo_new_path(cr);
  double x0 = w * 0.05, x1 = w * 0.95;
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
  cairo_move_to(cr, x0, gunY - h * 0.04);
  cairo_curve_to(cr, x0 + w * 0.3, gunY + h * 0.01, x1 - w * 0.3, gunY + h * 0.01, x1, gunY - h * 0.07);
  cairo_curve_to(cr, x1 - w * 0.04, gunY + h * 0.2, x1 - w * 0.12, gunY + h * 0.3, x1 - w * 0.25,
                 gunY + h * 0.31);
  cairo_line_to(cr, x0 + w * 0.18, gunY + h * 0.31);
  cairo_curve_to(cr, x0 + w * 0.08, gunY + h * 0.28, x0 + w * 0.02, gunY + h * 0.16, x0, gunY - h * 0.04);
  cairo_close_path(cr);
  cairo_clip(cr);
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
    star(cr, w * (0.3 + i * 0.2), gunY + h * 0.1, h * 0.035, h * 0.016, 5);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  shine(cr, w * 0.3, gunY + h * 0.03, w * 0.16, h * 0.02, 0.5);
  // water in front of the hull
  cairo_new_path(cr);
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
  const double bob = std::abs(std::sin(t)) * h * 0.03;
  // shadow
  ellipse(cr, w * 0.52, groundY, w * 0.36, h * 0.035);
  setColor(cr, withAlpha(pal::ink, 0.18));
  cairo_fill(cr);
  // legs: diagonal pairs step together, the turtle walks left
  auto leg = [&](double x, double ph, Color c) {
    double s = std::sin(t + ph);
    double lift = std::max(0.0, s) * h * 0.06;
    double fx = x - s * w * 0.05;
    roundedRect(cr, fx - w * 0.055, groundY - h * 0.28 - bob, w * 0.11, h * 0.28 + bob - lift,
                w * 0.05);
    paint(cr, c, groundY - h * 0.3, groundY, lw);
  };
  Color legC = pal::lime, legBack = darker(pal::lime, 0.15);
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
  cheeks(cr, hx + w * 0.03, hx + w * 0.03, hy + h * 0.05, h * 0.035);
  // shell
  double sx = w * 0.53, sy = groundY - h * 0.32 - bob;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, sy + h * 0.08);
  cairo_curve_to(cr, w * 0.22, sy - h * 0.62, w * 0.84, sy - h * 0.62, w * 0.86, sy + h * 0.08);
  cairo_close_path(cr);
  paint(cr, pal::green, sy - h * 0.5, sy + h * 0.08, lw);
  // shell pattern: rounded plates
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, sy + h * 0.08);
  cairo_curve_to(cr, w * 0.22, sy - h * 0.62, w * 0.84, sy - h * 0.62, w * 0.86, sy + h * 0.08);
  cairo_close_path(cr);
  cairo_clip(cr);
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
    cairo_restore(cr);
    paint(cr, c, cy - h * 0.5, cy, lw);
  };
  double flap = std::cos(t);  // +1: wings up, -1: wings down
  double scaleY = 0.25 + 0.75 * std::abs(flap);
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
  cairo_translate(cr, 0, bob);
  const double cy = h * 0.55;
  // back wing (far side)
  roundedRect(cr, w * 0.34, cy - h * 0.12, w * 0.26, h * 0.08, h * 0.04);
  paint(cr, darker(pal::red, 0.2), cy - h * 0.12, cy - h * 0.04, lw);
  // tail fin (at the right: the plane flies left)
  cairo_new_path(cr);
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
  cairo_curve_to(cr, px + w * 0.12, py + h * 0.08 + std::sin(t * 2) * h * 0.03, px + w * 0.18,
                 py + h * 0.14 - std::sin(t * 2) * h * 0.03, px + w * 0.24, py + h * 0.1);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, h * 0.05 + lw * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::rose);
  cairo_set_line_width(cr, h * 0.05);
  cairo_stroke(cr);
  childHead(cr, px, py, h * 0.12, pal::skin1, pal::brown, Hair::Short);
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
    double len = h * 0.34 * std::cos(a);
    cairo_save(cr);
    cairo_translate(cr, nx - w * 0.015, ny);
    double wB = w * 0.018 + w * 0.012 * std::abs(std::sin(a));
    cairo_new_path(cr);
    if (std::abs(len) < 2) len = len < 0 ? -2 : 2;
    ellipse(cr, 0, -len / 2, wB, std::abs(len) / 2);
    cairo_restore(cr);
    paint(cr, pal::tan, ny - h * 0.34, ny + h * 0.34, lw);
  };
  blade(t * 2);
  blade(t * 2 + kPi);
  ellipse(cr, nx, ny, w * 0.04, h * 0.08);
  paint(cr, pal::red, ny - h * 0.08, ny + h * 0.08, lw);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- animals

namespace {

void earPair(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double rx,
             double ry, double tilt, Color outer, Color inner, double lw) {
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * dx * r, cy + dy * r);
    cairo_rotate(cr, rad(s * tilt));
    ellipse(cr, 0, 0, rx * r, ry * r);
    cairo_restore(cr);
    paint(cr, outer, cy + (dy - ry) * r, cy + (dy + ry) * r, lw);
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

void face(cairo_t* cr, double cx, double cy, double r, double eyeY, double eyeDx, double eyeR,
          double mouthY, double mouthW, double open) {
  eye(cr, cx - eyeDx * r, cy + eyeY * r, eyeR * r, 0.15, 0.15);
  eye(cr, cx + eyeDx * r, cy + eyeY * r, eyeR * r, -0.15, 0.15);
  cheeks(cr, cx - r * 0.6, cx + r * 0.6, cy + r * 0.3, r * 0.2);
  smile(cr, cx, cy + mouthY * r, mouthW * r, open, std::max(2.0, r * 0.07));
}

void nose(cairo_t* cr, double cx, double cy, double rx, double ry, Color c, double lw) {
  ellipse(cr, cx, cy, rx, ry);
  paint(cr, c, cy - ry, cy + ry, lw);
  shine(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.25, 0.6);
}

}  // namespace

void animalHead(cairo_t* cr, Animal a, double cx, double cy, double r) {
  const double lw = std::max(2.5, r * 0.08);
  const Color none{0, 0, 0, 0};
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
      ellipse(cr, cx, cy, r * 0.88, r);
      cairo_clip(cr);
      blob(cr, cx - r * 0.55, cy - r * 0.55, r * 0.38, 6, 0.2, 3);
      blob(cr, cx + r * 0.7, cy - r * 0.05, r * 0.3, 6, 0.25, 9);
      setColor(cr, {0.35, 0.25, 0.22});
      cairo_fill(cr);
      cairo_restore(cr);
      ellipse(cr, cx, cy, r * 0.88, r);
      outline(cr, lw);
      face(cr, cx, cy - r * 0.12, r, -0.12, 0.36, 0.22, 0, 0, 0);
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
        cairo_move_to(cr, cx + s * r * 0.3, cy - r * 0.8);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 1.05);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 0.4);
        cairo_close_path(cr);
        paint(cr, pal::pink, cy - r, cy - r * 0.4, lw);
      }
      circle(cr, cx, cy, r);
      paint(cr, pal::pink, cy - r, cy + r, lw);
      shine(cr, cx - r * 0.4, cy - r * 0.6, r * 0.3, r * 0.15);
      face(cr, cx, cy, r, -0.25, 0.38, 0.2, 0.62, 0.42, 0);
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
      face(cr, cx, cy, r, -0.15, 0.38, 0.22, 0.45, 0.35, 0);
      heart(cr, cx, cy + r * 0.22, r * 0.24);
      paintFlat(cr, pal::rose, lw * 0.6);
      // teeth
      roundedRect(cr, cx - r * 0.1, cy + r * 0.5, r * 0.2, r * 0.16, r * 0.04);
      paintFlat(cr, pal::white, lw * 0.6);
      // whiskers
      for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
          cairo_new_path(cr);
          cairo_move_to(cr, cx + s * r * 0.35, cy + r * (0.3 + k * 0.12));
          cairo_line_to(cr, cx + s * r * 0.85, cy + r * (0.22 + k * 0.2));
          setColor(cr, pal::inkSoft);
          cairo_set_line_width(cr, lw * 0.5);
          cairo_stroke(cr);
        }
      break;
    }
    case Animal::Bear: {
      earPair(cr, cx, cy, r, 0.7, -0.72, 0.3, 0.3, 0, pal::brown, pal::tan, lw);
      circle(cr, cx, cy, r);
      paint(cr, pal::brown, cy - r, cy + r, lw);
      shine(cr, cx - r * 0.4, cy - r * 0.6, r * 0.3, r * 0.15, 0.3);
      ellipse(cr, cx, cy + r * 0.38, r * 0.45, r * 0.34);
      paint(cr, pal::tan, cy, cy + r * 0.7, lw);
      face(cr, cx, cy, r, -0.2, 0.38, 0.2, 0.52, 0.3, 0);
      nose(cr, cx, cy + r * 0.26, r * 0.14, r * 0.1, pal::ink, lw * 0.5);
      break;
    }
    case Animal::Lion: {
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
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * r * 0.55, cy - r * 0.8);
        cairo_curve_to(cr, cx + s * r * 1.25, cy - r * 0.85, cx + s * r * 1.3, cy + r * 0.1,
                       cx + s * r * 1.05, cy + r * 0.35);
        cairo_curve_to(cr, cx + s * r * 0.85, cy + r * 0.45, cx + s * r * 0.7, cy - r * 0.2,
                       cx + s * r * 0.55, cy - r * 0.8);
        cairo_close_path(cr);
        paint(cr, pal::brown, cy - r, cy + r * 0.4, lw);
      }
      face(cr, cx, cy, r, -0.22, 0.36, 0.2, 0.45, 0.42, 0.7);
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
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
      face(cr, cx, cy, r, -0.12, 0.3, 0.2, 0.45, 0.5, 0.6);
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
      face(cr, cx, cy, r, -0.15, 0.38, 0.22, 0.45, 0.35, 0);
      nose(cr, cx, cy + r * 0.22, r * 0.1, r * 0.07, pal::rose, lw * 0.5);
      for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
          cairo_new_path(cr);
          cairo_move_to(cr, cx + s * r * 0.4, cy + r * (0.3 + k * 0.12));
          cairo_line_to(cr, cx + s * r * 0.95, cy + r * (0.22 + k * 0.22));
          setColor(cr, pal::inkSoft);
          cairo_set_line_width(cr, lw * 0.5);
          cairo_stroke(cr);
        }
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
      face(cr, cx, cy - r * 0.1, r, -0.1, 0.32, 0.2, 0.62, 0.35, 0);
      nose(cr, cx, cy + r * 0.3, r * 0.14, r * 0.08, pal::pink, lw * 0.5);
      break;
    }
    case Animal::Rhino: {
      earPair(cr, cx, cy, r, 0.7, -0.75, 0.18, 0.26, 15, pal::grey, pal::pink, lw);
      ellipse(cr, cx, cy, r * 0.9, r);
      paint(cr, pal::grey, cy - r, cy + r, lw);
      // horn
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.22, cy + r * 0.2);
      cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.3, cx, cy - r * 0.55, cx + r * 0.05, cy - r * 0.6);
      cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.3, cx + r * 0.22, cy, cx + r * 0.22, cy + r * 0.2);
      cairo_close_path(cr);
      paint(cr, pal::cream, cy - r * 0.6, cy + r * 0.2, lw);
      face(cr, cx, cy - r * 0.1, r, -0.15, 0.45, 0.18, 0.7, 0.4, 0);
      break;
    }
    case Animal::Tiger: {
      earPair(cr, cx, cy, r, 0.72, -0.72, 0.26, 0.26, 0, pal::orange, pal::cream, lw);
      circle(cr, cx, cy, r);
      paint(cr, pal::orange, cy - r, cy + r, lw);
      cairo_save(cr);
      circle(cr, cx, cy, r);
      cairo_clip(cr);
      for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
          cairo_new_path(cr);
          cairo_move_to(cr, cx + s * r, cy - r * 0.3 + k * r * 0.28);
          cairo_line_to(cr, cx + s * r * 0.62, cy - r * 0.22 + k * r * 0.28);
          setColor(cr, pal::ink);
          cairo_set_line_width(cr, lw * 1.2);
          cairo_stroke(cr);
        }
      cairo_restore(cr);
      ellipse(cr, cx, cy + r * 0.38, r * 0.5, r * 0.34);
      paintFlat(cr, pal::cream, 0);
      face(cr, cx, cy, r, -0.2, 0.36, 0.2, 0.5, 0.32, 0);
      nose(cr, cx, cy + r * 0.22, r * 0.12, r * 0.08, pal::rose, lw * 0.5);
      break;
    }
  }
  (void)none;
}

// ---------------------------------------------------------------- objects

void gearShape(cairo_t* cr, double cx, double cy, double r, int teeth) {
  cairo_new_sub_path(cr);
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
  roundedRect(cr, cx - s * 0.11, cy + s * 0.12, s * 0.22, s * 0.3, s * 0.08);
  paintFlat(cr, pal::orange, lw * 0.8);
}

void puzzlePiece(cairo_t* cr, double x, double y, double s) {
  // A square piece with a knob on top and right, a hole on the left.
  double k = s * 0.18;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + s * 0.35, y);
  cairo_arc(cr, x + s * 0.5, y - k * 0.55, k, rad(140), rad(40));
  cairo_line_to(cr, x + s, y);
  cairo_line_to(cr, x + s, y + s * 0.35);
  cairo_arc(cr, x + s + k * 0.55, y + s * 0.5, k, rad(230), rad(130));
  cairo_line_to(cr, x + s, y + s);
  cairo_line_to(cr, x, y + s);
  cairo_line_to(cr, x, y + s * 0.65);
  cairo_arc_negative(cr, x + k * 0.55, y + s * 0.5, k, rad(130), rad(230));
  cairo_close_path(cr);
}

void balloon(cairo_t* cr, double cx, double cy, double r, Color c, double lw) {
  cairo_new_path(cr);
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
    circle(cr, x + w * wx, y + h * 0.78, h * 0.17);
    paint(cr, pal::greyDark, y + h * 0.6, y + h * 0.95, lw);
    circle(cr, x + w * wx, y + h * 0.78, h * 0.07);
    paintFlat(cr, pal::grey, lw * 0.6);
  }
}

void giftBox(cairo_t* cr, double cx, double cy, double w, Color box, Color ribbon, double lw) {
  double h = w * 0.8;
  double x = cx - w / 2, y = cy - h / 2 + h * 0.15;
  roundedRect(cr, x + w * 0.05, y + h * 0.22, w * 0.9, h * 0.7, w * 0.06);
  paint(cr, box, y + h * 0.22, y + h * 0.92, lw);
  roundedRect(cr, x + w * 0.43, y + h * 0.22, w * 0.14, h * 0.7, 0);
  paintFlat(cr, ribbon, lw * 0.8);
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
  cairo_restore(cr);
  paint(cr, pal::orange, cy - len * 0.5, cy + len * 0.5, lw);
}

void paintBrush(cairo_t* cr, double x0, double y0, double x1, double y1, Color paintC, double lw) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  roundedRect(cr, len * 0.35, -len * 0.05, len * 0.65, len * 0.1, len * 0.05);
  paint(cr, pal::yellow, -len * 0.05, len * 0.05, lw);
  roundedRect(cr, len * 0.22, -len * 0.07, len * 0.16, len * 0.14, len * 0.03);
  paint(cr, pal::grey, -len * 0.07, len * 0.07, lw);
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
    cairo_arc(cr, cx + s * 0.08, cy, s * 0.2 * i + s * 0.05, rad(-45), rad(45));
    setColor(cr, pal::ink);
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

// ---------------------------------------------------------------- frames

// ---------------------------------------------------------------- checked drawing

namespace {

// The pixels of the group being drawn, in the target's device pixels: calls f(x, y,
// alpha) for every pixel whose alpha reaches `least`.
template <class F>
void groupPixels(cairo_t* cr, unsigned least, F f) {
  cairo_surface_t* g = cairo_get_group_target(cr);
  cairo_surface_flush(g);
  if (cairo_surface_get_type(g) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const unsigned char* data = cairo_image_surface_get_data(g);
  if (data == nullptr) return;
  const int gw = cairo_image_surface_get_width(g), gh = cairo_image_surface_get_height(g);
  const int stride = cairo_image_surface_get_stride(g);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(g, &ox, &oy);
  for (int j = 0; j < gh; ++j) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + j * stride);
    for (int i = 0; i < gw; ++i) {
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
    cairo_get_matrix(cr, &matrix);
    cairo_save(cr);
    cairo_new_path(cr);
    inner();
    innerPath = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  cairo_push_group(cr);
  draw();
  if (audit != nullptr) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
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
      if (edge || m[y * ms + x] < 128) {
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
  if (assetgen::PictureAudit* audit = assetgen::currentAudit()) audit->bleeds |= edges;
}

void withRoom(cairo_t* cr, double w, double h, double room, const std::function<void()>& draw) {
  const double k = std::min((w - 2 * room) / w, (h - 2 * room) / h);
  cairo_save(cr);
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
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    groupPixels(cr, 128, [&](int x, int y, unsigned) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    });
    assetgen::Decoration d;
    d.name = name;
    if (x1 >= x0) {
      d.x = x0, d.y = y0, d.w = x1 - x0 + 1, d.h = y1 - y0 + 1;
      d.mask.assign(std::size_t(d.w) * std::size_t(d.h), 0);
      groupPixels(cr, 128, [&](int x, int y, unsigned) { d.mask[std::size_t((y - d.y) * d.w + (x - d.x))] = 1; });
    }
    audit->decorations.push_back(std::move(d));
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
    std::snprintf(num, sizeof num, "%04d", frameNumbers[i]);
    double phase = double(i) / n;
    out.push_back({prefix + num + ".png", width, height, [draw, phase](cairo_t* cr) { draw(cr, phase); }});
  }
}

}  // namespace art

// ---------------------------------------------------------------- board creatures and treats

namespace art {

void ant(cairo_t* cr, double cx, double cy, double len, double phase) {
  // Three beads in a row (a big round abdomen, a small thorax, a round head) with narrow
  // waists between them, and six thin legs with knees, all from the thorax and spread
  // along it: the front pair reaching forward, the middle down, the hind pair back.
  const double L = len, lw = std::max(2.0, L * 0.022);
  const double t = 2 * kPi * phase;
  const double bob = std::abs(std::sin(t)) * L * 0.015;
  const Color body = mix(pal::red, pal::brown, 0.35);
  const double groundY = cy + L * 0.2;
  const double tx = cx + L * 0.02, ty = cy - L * 0.02 - bob;  // the thorax
  auto leg = [&](double hipX, double kneeDx, double footDx, double ph, Color c, double w) {
    const double s = std::sin(t + ph);
    const double footX = hipX + footDx + s * L * 0.05;
    const double lift = std::max(0.0, std::cos(t + ph)) * L * 0.05;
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
      const double a0 = 2 * kPi * (i - 0.5) / n, a1 = 2 * kPi * i / n + swirl;
      const double vx = cx + inner * std::cos(a0), vy = cy + inner * std::sin(a0);
      const double tx = cx + outer * std::cos(a1), ty = cy + outer * std::sin(a1);
      if (i == 0) {
        cairo_move_to(cr, vx, vy);
        continue;
      }
      const double am = 2 * kPi * (i - 0.25) / n;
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
  locks(r * 0.84, r * 0.62, 13, 0.2);
  paintFlat(cr, innerHair, 0);
  // strands of hair
  setColor(cr, withAlpha(darker(outerHair, 0.35), 0.9));
  cairo_set_line_width(cr, lw * 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 12; ++i) {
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
  shaggyMane(cr, cx, cy, r, std::max(2.5, r * 0.055));
}

void lionHead(cairo_t* cr, double cx, double cy, double r) {
  const double lw = std::max(2.5, r * 0.08);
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
  const double bodyY = groundY - L * 0.3, bodyX = cx - L * 0.08;
  auto leg = [&](double x, double ph, Color c) {
    const double lift = std::max(0.0, std::sin(t + ph)) * L * 0.02;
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
  paint(cr, mix(pal::orange, pal::brown, 0.55), tipY - L * 0.08, tipY + L * 0.04, lw);
  // legs: the far pair first, darker; they step in turn
  auto leg = [&](double x, double ph, Color c) {
    const double lift = std::max(0.0, std::sin(t + ph)) * L * 0.03;
    roundedRect(cr, x - L * 0.05, bodyY, L * 0.1, groundY - bodyY - lift, L * 0.04);
    paint(cr, c, bodyY, groundY, lw);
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
  shaggyMane(cr, hx, hy + hr * 0.05, hr * 1.45, lw);
  lionFace(cr, hx, hy, hr, lw, blink);
}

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
    double a = kPi * (1.15 + i * 0.14), d = sr * (0.55 + 0.2 * (i % 2));
    double x = cx + d * std::cos(a), y = sy + d * std::sin(a) * 0.9 + (withFace ? 0 : sr * 0.3);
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

void elephantHead(cairo_t* cr, double cx, double cy, double r, double swing, double flap) {
  const double lw = std::max(2.5, r * 0.08);
  const Color skin = mix(pal::grey, pal::skyDeep, 0.25);
  // big round ears behind the head
  for (int s : {-1, 1}) {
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
    cairo_arc(cr, cx + s * r * 0.28, cy + r * 0.38, r * 0.12, rad(s > 0 ? 20 : 60),
              rad(s > 0 ? 120 : 160));
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
}

}  // namespace art
