// The bubbles game: eight soap bubbles, and the seven-frame blast of a bursting bubble;
// the garden pond they rise over is drawn in art/backgrounds/garden_pond.cpp.
//
// A bubble is see-through: a faint sky tint in the middle, a rim that shimmers through the
// rainbow (each of the eight starts its rainbow at another angle and has its own size), a
// big window-shaped shine at the top left and a small one at the bottom right. The blast
// starts as the bubble wobbling out of round, breaks into rainbow arcs that fly apart and
// ends in droplets and twinkles that fade.
#include "art/Kit.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/BubblesGame.hpp"

#include <cmath>
#include <string>

namespace {

using namespace art;

using engine::kPi;
constexpr int kBubbleSizes[8] = {150, 136, 160, 144, 170, 130, 156, 140};
constexpr int kBlast = 240;

const Color kRainbow[] = {pal::pink, pal::orange, pal::lemon, pal::lime, pal::sky, pal::lilac};
constexpr int kBands = int(std::size(kRainbow));

// The rainbow colour at angle a (radians), starting at `start`.
Color rainbowAt(double a, double start) {
  double u = std::fmod((a - start) / (2 * kPi) + 10.0, 1.0) * kBands;
  const int i = int(u) % kBands;
  return mix(kRainbow[i], kRainbow[(i + 1) % kBands], u - std::floor(u));
}

// A rainbow ring (or part of one) of radius r and width w; `from` and `to` in radians.
void rainbowArc(cairo_t* cr, double cx, double cy, double r, double w, double from, double to, double start,
                double alpha) {
  const int steps = std::max(4, int((to - from) / (2 * kPi) * 72));
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int k = 0; k < steps; ++k) {
    const double a0 = from + (to - from) * k / steps, a1 = from + (to - from) * (k + 1) / steps + 0.01;
    setColor(cr, withAlpha(rainbowAt((a0 + a1) / 2, start), alpha));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
  }
}

void bubble(cairo_t* cr, double s, double start) {
  const double c = s / 2, r = s / 2 - 4;
  // the see-through body: clear in the middle, faintly tinted towards the rim
  cairo_pattern_t* body = cairo_pattern_create_radial(c - r * 0.2, c - r * 0.25, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgba(body, 0.0, 1, 1, 1, 0.06);
  cairo_pattern_add_color_stop_rgba(body, 0.7, pal::sky.r, pal::sky.g, pal::sky.b, 0.12);
  cairo_pattern_add_color_stop_rgba(body, 1.0, pal::skyDeep.r, pal::skyDeep.g, pal::skyDeep.b, 0.3);
  cairo_set_source(cr, body);
  circle(cr, c, c, r);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // the shimmering rim: a wide soft band and a narrow bright one
  rainbowArc(cr, c, c, r - r * 0.1, r * 0.16, 0, 2 * kPi, start, 0.35);
  rainbowArc(cr, c, c, r - r * 0.05, r * 0.07, 0, 2 * kPi, start, 0.75);
  // a thin soft edge
  circle(cr, c, c, r);
  setColor(cr, withAlpha(pal::inkSoft, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // the window shine at the top left, a curved sliver at the bottom right
  cairo_save(cr);
  cairo_translate(cr, c - r * 0.42, c - r * 0.42);
  cairo_rotate(cr, -kPi / 4);
  roundedRect(cr, -r * 0.2, -r * 0.13, r * 0.4, r * 0.26, r * 0.1);
  setColor(cr, withAlpha(pal::white, 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
  circle(cr, c - r * 0.12, c - r * 0.62, r * 0.06);
  setColor(cr, withAlpha(pal::white, 0.8));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r * 0.72, kPi * 0.1, kPi * 0.38);
  setColor(cr, withAlpha(pal::white, 0.6));
  cairo_set_line_width(cr, r * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Blast frame k of 1-7.
void blast(cairo_t* cr, double s, int frame) {
  const double c = s / 2;
  const double p = (frame - 1) / 6.0;  // 0 at the first frame, 1 at the last
  const double base = 70;              // the bubble's radius as it bursts
  if (frame == 1) {
    // the bubble wobbling out of round, the moment before
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, 1.12, 0.9);
    cairo_translate(cr, -c, -c);
    rainbowArc(cr, c, c, base, 12, 0, 2 * kPi, 0.5, 0.8);
    cairo_restore(cr);
    shine(cr, c - base * 0.4, c - base * 0.45, base * 0.25, base * 0.13, 0.8);
  } else {
    // arcs of the rim flying apart, thinning as they go
    const double rr = base * (1.0 + 0.55 * p);
    const double arcLen = (kPi / 4) * (1.0 - 0.6 * p);
    const double alpha = 0.9 * (1.0 - 0.75 * p);
    for (int k = 0; k < 6; ++k) {
      const double mid = k * kPi / 3 + 0.3;
      rainbowArc(cr, c, c, rr, 10 * (1.0 - 0.5 * p), mid - arcLen / 2, mid + arcLen / 2, 0.5, alpha);
    }
  }
  // droplets shooting out and shrinking, then twinkles
  Rng rng(77);
  for (int k = 0; k < 14; ++k) {
    const double a = k * 2 * kPi / 14 + rng.range(-0.15, 0.15);
    const double reach = rng.range(0.75, 1.0);
    const double d = base * (0.6 + 1.0 * p * reach) + 6;
    const double size = (frame == 1 ? 0 : 7.0) * (1.0 - 0.7 * p) * rng.range(0.7, 1.2);
    if (size <= 0.5) continue;
    circle(cr, c + d * std::cos(a), c + d * std::sin(a), size);
    setColor(cr, withAlpha(lighter(kRainbow[k % kBands], 0.2), 0.9 * (1.0 - 0.6 * p)));
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(pal::inkSoft, 0.4 * (1.0 - p)));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  if (frame >= 3) {
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * kPi / 5 + 0.6;
      const double d = base * (0.5 + 0.9 * p);
      const double size = 9 * std::sin(kPi * (p - 0.2) / 0.8);
      if (size <= 1) continue;
      star(cr, c + d * std::cos(a), c + d * std::sin(a), size, size * 0.45, 4, 0, 0.2);
      setColor(cr, withAlpha(pal::white, 0.95));
      cairo_fill(cr);
    }
  }
}


}  // namespace

ASSETGEN_SET(bubbles_art) {
  using namespace assetgen;
  for (int i = 0; i < 8; ++i) {
    const int s = kBubbleSizes[i];
    picture(assets::bubbles::kBubbles[std::size_t(i)], s, s,
            [s, i](cairo_t* cr, int, int) { bubble(cr, s, i * 2 * kPi / 8); });
  }
  frames(assets::bubbles::kBlast, kBlast, kBlast,
         [](cairo_t* cr, int w, int, int frame) { blast(cr, w, frame); });
}
