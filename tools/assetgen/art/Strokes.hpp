// Outlined strokes for the play scenes' pictures (the wheel's things, the bear's clothes,
// the trucks): the current path, or a line, stroked thick in a colour over a wider stroke
// of the outline colour, with round caps and joins, as the kit's filled shapes are.
#pragma once

#include "Kit.hpp"
#include "engine/Math.hpp"

#include <cairo.h>

namespace art {

using engine::kPi;
inline double degrees(double d) { return d * kPi / 180.0; }

// Strokes the current path (and clears it): `width` of c inside an outline of lw a side.
inline void strokeWithOutline(cairo_t* cr, double width, Color c, double lw) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, width + 2 * lw);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

inline void thickLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c,
                      double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  strokeWithOutline(cr, width, c, lw);
}

}  // namespace art
