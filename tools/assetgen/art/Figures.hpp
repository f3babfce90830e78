// Figures for the play scenes' characters and workers: a round body
// with feet, and a worker in overalls and a hard hat whose arms reach where a picture
// needs them. They build on the kit (Kit.hpp) and, like it, only draw on the cairo_t they
// are given.
#pragma once

#include "art/Kit.hpp"

namespace art {

// A round body (a soft oval with a lighter belly) sitting on two feet, its top at `top`,
// centred on cx, `w` wide and `h` high including the feet.
void roundBody(cairo_t* cr, double cx, double top, double w, double h, Color body, Color belly, double lw);

// A construction worker seen from the front, standing with feet at (cx, groundY), `h` tall:
// blue overalls over an orange shirt, a yellow hard hat, a smile. The hands are drawn at
// the two points given (in picture space), the arms reaching to them from the shoulders.
struct Worker {
  Color skin = pal::skin1;
  Color shirt = pal::orange;
  Color overalls = pal::blue;
  double blink = 1.0;  // 1 open, 0 closed
  Expression face = Expression::Happy;
  double bob = 0;      // the body rises by this much (a step, a push)
  double stride = 0;   // -1 … 1: the left foot forward (to the right), the right foot back, or the other way
};
void worker(cairo_t* cr, double cx, double groundY, double h, double lx, double ly, double rx, double ry,
            const Worker& look);

}  // namespace art
