// Timing for frame series that move like a cartoon: a hop crouches before it takes off,
// stretches as it rises and squashes when it lands, instead of bobbing on a sine. Phase
// t runs 0..1 over the loop; everything here is calm at 0 and 1, so loops close cleanly.
#pragma once

#include "art/Kit.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

// Where a hop is at phase t: lift 0..1 of its height, squash > 0 squashed (wide and low),
// < 0 stretched (tall and thin), 0 at rest.
struct Hop {
  double lift = 0;
  double squash = 0;
};

// A hop that crouches from `start` for `crouch`, is in the air for `air` and squashes on
// landing for `land` (all in phase units), then rests.
inline Hop hopAt(double t, double start, double crouch, double air, double land) {
  const double pi = std::numbers::pi;
  Hop h;
  double u = t - start;
  if (u < 0) return h;
  if (u < crouch) {
    h.squash = std::sin(pi / 2 * u / crouch);  // sinking into the crouch
    return h;
  }
  u -= crouch;
  if (u < air) {
    const double a = u / air;
    h.lift = std::sin(pi * a);
    // stretched as it leaves the ground, round at the top, a little long as it falls
    h.squash = a < 0.5 ? -0.8 * (1 - 2 * a) : -0.35 * (2 * a - 1);
    return h;
  }
  u -= air;
  if (u < land) h.squash = std::cos(pi / 2 * u / land);  // squashed at the touch, then springs back
  return h;
}

// Squashes (or stretches) what is drawn next about a point on the ground: wider and lower
// for squash > 0, the area about kept. Pair with cairo_restore.
inline void squashAbout(cairo_t* cr, double x, double groundY, double squash, double amount = 0.16) {
  cairo_save(cr);
  cairo_translate(cr, x, groundY);
  cairo_scale(cr, 1 + amount * squash, 1 / (1 + amount * squash));
  cairo_translate(cr, -x, -groundY);
}

// A character's face through a loop that has no reaction of its own to show: happy at
// rest, surprised as the move gets going, laughing at its height, happy again to close the
// loop.
inline Expression reaction(double t) {
  return t >= 0.15 && t < 0.3 ? Expression::Surprised : t >= 0.3 && t < 0.6 ? Expression::Laughing : Expression::Happy;
}

}  // namespace art
