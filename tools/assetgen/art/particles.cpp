// The particle pictures. The shared ones the particle files name (ball, star, ribbon,
// firefly) are drawn light, close to white, so the particle colours tint them; the ones
// the game code swaps in (the nine common shapes, the heart, the little vehicles) keep
// their own colours. Every picture is square, with a little room round the shape, so a
// particle looks the same whatever its size.
#include <cairo.h>
#include "engine/Math.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "Art.hpp"
#include "core/Registry.hpp"
#include "games/assets/Shared.hpp"

namespace art {

namespace {

using engine::kPi;
// Turns degrees into the radians cairo_arc expects.
double rad(double deg) { return deg * kPi / 180.0; }

// ---------------------------------------------------------------- tinted shapes

// A glossy ball in near-white greys: tinted, it becomes a grape, a bubble, a sweet.
void drawBall(cairo_t* cr, double s) {
  const double c = s / 2, r = s * 0.42;
  // The light starts from a small circle set up and to the left, and spreads to the full ball. The
  // start circle must stay inside the outer one for the gradient to cover the whole disc: its
  // centre is about 0.49 r away and its radius is 0.1 r, so it reaches 0.59 r.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - r * 0.35, c - r * 0.35, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0.9, 0.9, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.72, 0.76);
  circle(cr, c, c, r);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this gives up the one from the create call and the
  // pattern does not leak.
  cairo_pattern_destroy(g);
  shine(cr, c - r * 0.35, c - r * 0.4, r * 0.3, r * 0.18, 0.9);
}

// A plump five-point star, white in the middle warming to pale yellow at the tips.
void drawStar(cairo_t* cr, double s) {
  const double c = s / 2, r = s * 0.46;
  star(cr, c, c + s * 0.02, r, r * 0.5, 5, 0, 0.3);
  // Centred on the square, while the star sits 0.02 s lower. Paint beyond radius r takes the last
  // colour, because cairo pads gradients by default.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.92, 0.55);
  cairo_set_source(cr, g);
  // Keeps the path, because the stroke below outlines this same star; a plain cairo_fill would
  // clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 0.95, 0.8, 0.4, 0.9);
  cairo_set_line_width(cr, s * 0.03);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A short strip of ribbon in white with grey edges, laid across the square in one gentle
// bend: a streamer, not a squiggle, so a handful of them flying about never knots into a
// tangle.
void drawRibbon(cairo_t* cr, double s) {
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.14, s * 0.7);
    cairo_curve_to(cr, s * 0.3, s * 0.34, s * 0.62, s * 0.66, s * 0.86, s * 0.3);
  };
  path();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.74);
  cairo_set_line_width(cr, s * 0.24);
  cairo_stroke(cr);
  path();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, s * 0.18);
  cairo_stroke(cr);
  path();
  cairo_set_source_rgba(cr, 0.86, 0.86, 0.9, 1);
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
}

// A soft glowing dot: a bright centre fading to nothing at the edge.
void drawFirefly(cairo_t* cr, double s) {
  // A twinkle of light rather than a dot: in daylight over the meadow a soft dot reads as a
  // speck of dirt, a bright four-pointed glint in a warm halo reads as a sparkle. Near white,
  // so the particle colours tint it.
  const double c = s / 2;
  // The outer radius is half the square, so the halo has faded out where it meets the middle of
  // each side.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 1, 0.85, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.97, 0.75, 0.18);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, g);
  // Paints the whole surface without a path. The corners lie beyond the radius and take the last
  // stop, whose alpha is 0, so no square edge shows.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  star(cr, c, c, s * 0.46, s * 0.07, 4, 0, 0.25);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
  // Rounds off the middle of the glint: this radius of 0.11 s is wider than the star's inner
  // radius of 0.07 s.
  circle(cr, c, c, s * 0.11);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- common shapes

void butterfly(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  // Wings go down before the body, one mirrored pair at a time. The upper pair meets at the centre
  // line (0.2 s out, 0.2 s half-width) and the lower pair stops 0.02 s short of it; the body, 0.05
  // s to either side, hides both joins.
  for (int side : {-1, 1}) {
    ellipse(cr, c + side * s * 0.2, c - s * 0.12, s * 0.2, s * 0.17);
    // The two heights passed to paint are the shape's top and bottom, and must follow it if it
    // moves. Here the wing spans c - 0.29 s to c + 0.05 s.
    paint(cr, pal::purple, c - s * 0.3, c + s * 0.05, lw);
    ellipse(cr, c + side * s * 0.16, c + s * 0.16, s * 0.14, s * 0.12);
    paint(cr, pal::pink, c + s * 0.04, c + s * 0.28, lw);
    circle(cr, c + side * s * 0.22, c - s * 0.13, s * 0.06);
    paintFlat(cr, pal::lemon, lw * 0.6);
  }
  ellipse(cr, c, c + s * 0.02, s * 0.05, s * 0.24);
  paint(cr, pal::brown, c - s * 0.22, c + s * 0.26, lw);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c, c - s * 0.2);
    cairo_curve_to(cr, c + side * s * 0.04, c - s * 0.32, c + side * s * 0.1, c - s * 0.36, c + side * s * 0.14, c - s * 0.38);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
}

// A wrapped sweet: a round middle and two twisted ends.
void sweet(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  // The twisted ends start 0.14 s from the centre, inside the middle's radius of 0.2 s, so the
  // circle drawn afterwards covers their inner points.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c + side * s * 0.14, c);
    cairo_line_to(cr, c + side * s * 0.42, c - s * 0.17);
    cairo_line_to(cr, c + side * s * 0.38, c);
    cairo_line_to(cr, c + side * s * 0.42, c + s * 0.17);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::orange, c - s * 0.17, c + s * 0.17, lw);
  }
  circle(cr, c, c, s * 0.2);
  paint(cr, pal::orange, c - s * 0.2, c + s * 0.2, lw);
  // A cairo clip can be narrowed but not widened again, so the save and restore pair is what takes
  // it off before the shine.
  cairo_save(cr);
  // Slightly smaller than the sweet's own 0.2 s, so the stripes stay off its outline.
  circle(cr, c, c, s * 0.18);
  cairo_clip(cr);
  // Five slanting stripes, 0.12 s apart across. They run past the circle on purpose and the clip
  // trims them.
  for (int i = -2; i <= 2; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, c + i * s * 0.12 - s * 0.2, c + s * 0.2);
    cairo_line_to(cr, c + i * s * 0.12 + s * 0.2, c - s * 0.2);
    setColor(cr, pal::lemon);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  shine(cr, c - s * 0.07, c - s * 0.09, s * 0.06, s * 0.035, 0.7);
}

// The small star is centred 0.3 s to the right with a radius of 0.12 s, so it reaches 0.42 s, no
// further than the big one.
void sparkle(cairo_t* cr, double c, double s, Color col) {
  // a four-point twinkle with a small one beside it
  star(cr, c, c, s * 0.42, s * 0.12, 4, 0, 0.15);
  paint(cr, col, c - s * 0.42, c + s * 0.42, s * 0.035);
  star(cr, c + s * 0.3, c - s * 0.28, s * 0.12, s * 0.04, 4, 0, 0.15);
  paintFlat(cr, pal::white, s * 0.025);
  shine(cr, c - s * 0.04, c - s * 0.06, s * 0.06, s * 0.04, 0.8);
}

// Draws the picture whose file name is the number n. Line widths grow with s: at 64 pixels lw is
// 2.24.
void drawCommon(cairo_t* cr, double s, int n) {
  const double c = s / 2, lw = s * 0.035;
  switch (n) {
  case 1:  // a yellow star
    star(cr, c, c + s * 0.02, s * 0.42, s * 0.2, 5, 0, 0.3);
    paint(cr, pal::yellow, c - s * 0.4, c + s * 0.4, lw);
    shine(cr, c - s * 0.08, c - s * 0.08, s * 0.08, s * 0.05, 0.7);
    break;
  case 2:  // a pink flower
    // the flower's head alone (its stem would run off the square)
    for (int i = 0; i < 5; ++i) {
      // Petals are 72 degrees apart. The quarter turn taken off puts the first one straight up,
      // since y grows downwards: for i = 0 the cosine is 0 and the sine -1, giving a centre 0.62 r
      // above the middle.
      const double a = 2 * kPi * i / 5 - kPi / 2, r = s * 0.36;
      circle(cr, c + r * 0.62 * std::cos(a), c + r * 0.62 * std::sin(a), r * 0.48);
      // The petals are given the whole head's top and bottom rather than their own. The 1.5 floor
      // keeps the outline visible on small pictures; at 64 pixels the width is about 3.7, so it
      // does not come into play.
      paint(cr, pal::pink, c - r, c + r, std::max(1.5, r * 0.16));
    }
    // Covers the gap where the petals do not quite meet: their inner edges are 0.14 r from the
    // middle and this disc has a radius of 0.4 r.
    circle(cr, c, c, s * 0.36 * 0.4);
    paint(cr, pal::yellow, c - s * 0.15, c + s * 0.15, std::max(1.5, s * 0.36 * 0.16));
    break;
  case 3:  // a red balloon
    balloon(cr, c, c - s * 0.17, s * 0.3, pal::red, lw);
    break;
  case 4:
    butterfly(cr, c, s);
    break;
  case 5:  // an orange twinkle (the explosion's own picture)
    sparkle(cr, c, s, pal::orange);
    break;
  case 6:
    sweet(cr, c, s);
    break;
  case 7:  // a blue music note
    musicNote(cr, c, c, s * 0.7, pal::blue, lw);
    break;
  case 8:  // a green leaf
    cairo_new_path(cr);
    cairo_move_to(cr, c - s * 0.36, c + s * 0.3);
    cairo_curve_to(cr, c - s * 0.36, c - s * 0.2, c, c - s * 0.4, c + s * 0.38, c - s * 0.36);
    cairo_curve_to(cr, c + s * 0.36, c, c + s * 0.1, c + s * 0.34, c - s * 0.36, c + s * 0.3);
    cairo_close_path(cr);
    paint(cr, pal::lime, c - s * 0.36, c + s * 0.3, lw);
    // The vein stops short of both tips, so it stays within the leaf's outline.
    cairo_new_path(cr);
    cairo_move_to(cr, c - s * 0.3, c + s * 0.24);
    cairo_curve_to(cr, c - s * 0.05, c, c + s * 0.1, c - s * 0.15, c + s * 0.3, c - s * 0.3);
    setColor(cr, pal::leaf);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    break;
  // Number 9 lands here, and so would any number without a case of its own.
  default:  // a smiling purple bubble
    circle(cr, c, c, s * 0.38);
    paint(cr, pal::lilac, c - s * 0.38, c + s * 0.38, lw);
    dotEye(cr, c - s * 0.12, c - s * 0.05, s * 0.05);
    dotEye(cr, c + s * 0.12, c - s * 0.05, s * 0.05);
    smile(cr, c, c + s * 0.1, s * 0.2, 0, lw);
    shine(cr, c - s * 0.16, c - s * 0.2, s * 0.1, s * 0.06, 0.7);
    break;
  }
}

void drawHeart(cairo_t* cr, double s) {
  const double c = s / 2;
  heart(cr, c, c + s * 0.02, s * 0.8);
  paint(cr, pal::rose, c - s * 0.35, c + s * 0.4, s * 0.035);
  shine(cr, c - s * 0.18, c - s * 0.16, s * 0.1, s * 0.06, 0.7);
}

// ---------------------------------------------------------------- little vehicles

void ambulance(cairo_t* cr, double c, double s, bool police) {
  // One car serves both vehicles; the police flag picks its body colour, roof light and side
  // marking.
  const double lw = s * 0.035;
  car(cr, c, c + s * 0.06, s * 0.86, police ? pal::blue : pal::white, lw);
  // the light on the roof, and a red cross or a white stripe
  const double top = c + s * 0.06 - s * 0.86 * 0.25;
  // The light stands on top, which repeats the car's centre and width from the call above: 0.06 s
  // - 0.86 s * 0.25 = -0.155 s from the middle. Change the car and top must change with it.
  roundedRect(cr, c - s * 0.06, top - s * 0.1, s * 0.12, s * 0.1, s * 0.03);
  paintFlat(cr, police ? pal::red : pal::blue, lw * 0.8);
  if (police) {
    roundedRect(cr, c - s * 0.36, c + s * 0.1, s * 0.72, s * 0.06, s * 0.02);
    paintFlat(cr, pal::white, lw * 0.6);
  } else {
    const double x = c - s * 0.18, y = c + s * 0.13;
    // Two bars centred on the same point make the cross. They are filled without an outline, which
    // would otherwise show as a line where they meet. The red set once serves both fills.
    roundedRect(cr, x - s * 0.02, y - s * 0.07, s * 0.04, s * 0.14, s * 0.01);
    setColor(cr, pal::red);
    cairo_fill(cr);
    roundedRect(cr, x - s * 0.07, y - s * 0.02, s * 0.14, s * 0.04, s * 0.01);
    cairo_fill(cr);
  }
}

// aeroplane takes a size but no position, so the drawing is moved down by shifting the context,
// about 10 pixels at 64. The restore keeps the shift from reaching later drawing.
void aeroplaneSmall(cairo_t* cr, double c, double s) {
  cairo_save(cr);
  cairo_translate(cr, 0, s * 0.16);
  aeroplane(cr, s, s * 0.66, 0.0);
  cairo_restore(cr);
}

// The boxes and the cabin end at c + 0.02 s, exactly the deck line, and the hull is painted after
// them so that its top edge covers their feet. Move the deck and these heights must move too.
void cargoShip(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  static constexpr Color boxes[] = {pal::red, pal::yellow, pal::green, pal::blue};
  for (int i = 0; i < 4; ++i) {
    // Boxes 0.12 s wide at steps of 0.13 s leave a thin gap between them. The last one ends at c +
    // 0.21 s, just before the cabin at c + 0.24 s.
    double x = c - s * 0.3 + i * s * 0.13;
    roundedRect(cr, x, c - s * 0.12, s * 0.12, s * 0.14, s * 0.02);
    paintFlat(cr, boxes[i], lw * 0.7);
  }
  roundedRect(cr, c + s * 0.24, c - s * 0.26, s * 0.14, s * 0.28, s * 0.03);
  paint(cr, pal::white, c - s * 0.26, c, lw);
  roundedRect(cr, c + s * 0.26, c - s * 0.34, s * 0.06, s * 0.1, s * 0.02);
  paintFlat(cr, pal::red, lw * 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, c - s * 0.46, c + s * 0.02);
  cairo_line_to(cr, c + s * 0.46, c + s * 0.02);
  cairo_line_to(cr, c + s * 0.36, c + s * 0.22);
  cairo_line_to(cr, c - s * 0.38, c + s * 0.22);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::navy, c, c + s * 0.22, lw);
  cairo_new_path(cr);
  // The stripe's ends follow the sloping hull, which at this height is about 0.44 s wide on either
  // side. Lowering the stripe means shortening it.
  cairo_move_to(cr, c - s * 0.44, c + s * 0.07);
  cairo_line_to(cr, c + s * 0.44, c + s * 0.07);
  setColor(cr, pal::red);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  waveCrests(cr, c - s * 0.42, c + s * 0.42, c + s * 0.28, s * 0.07, 0.2);
}

// Drawn from back to front: the body hides the inner end of the tail boom and the tops of the skid
// struts, so it has to come after both.
void helicopter(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  // tail boom and tail rotor
  roundedRect(cr, c + s * 0.05, c - s * 0.02, s * 0.38, s * 0.08, s * 0.04);
  paint(cr, pal::orange, c - s * 0.02, c + s * 0.06, lw);
  circle(cr, c + s * 0.42, c + s * 0.02, s * 0.07);
  paintFlat(cr, pal::grey, lw * 0.7);
  // skids
  cairo_new_path(cr);
  // Each cairo_move_to starts a separate piece of the path, so the runner and its two struts go
  // down in one stroke with no lines joining them.
  cairo_move_to(cr, c - s * 0.34, c + s * 0.3);
  cairo_line_to(cr, c + s * 0.1, c + s * 0.3);
  cairo_move_to(cr, c - s * 0.2, c + s * 0.3);
  cairo_line_to(cr, c - s * 0.16, c + s * 0.18);
  cairo_move_to(cr, c - s * 0.02, c + s * 0.3);
  cairo_line_to(cr, c - s * 0.04, c + s * 0.18);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // body with its bubble window
  ellipse(cr, c - s * 0.1, c + s * 0.04, s * 0.24, s * 0.17);
  paint(cr, pal::orange, c - s * 0.13, c + s * 0.21, lw);
  cairo_new_path(cr);
  // A pie slice: angles run clockwise on the page, so the arc goes from the left over the top to
  // the upper right, and the line back to the centre closes it. It stays within the body's
  // ellipse.
  cairo_arc(cr, c - s * 0.18, c + s * 0.02, s * 0.12, rad(180), rad(300));
  cairo_line_to(cr, c - s * 0.18, c + s * 0.02);
  cairo_close_path(cr);
  paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.7);
  // mast and rotor
  roundedRect(cr, c - s * 0.12, c - s * 0.2, s * 0.04, s * 0.08, s * 0.01);
  paintFlat(cr, pal::greyDark, lw * 0.5);
  roundedRect(cr, c - s * 0.46, c - s * 0.25, s * 0.72, s * 0.05, s * 0.025);
  paintFlat(cr, pal::greyDark, lw * 0.7);
  shine(cr, c - s * 0.02, c - s * 0.04, s * 0.06, s * 0.03, 0.6);
}

void sailboat(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  // The two sails have upright edges 0.06 s apart and feet at the same height, 0.04 s above the
  // hull, so strips of background show between the parts.
  cairo_new_path(cr);
  cairo_move_to(cr, c - s * 0.02, c - s * 0.4);
  cairo_line_to(cr, c - s * 0.02, c + s * 0.06);
  cairo_line_to(cr, c - s * 0.36, c + s * 0.06);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, pal::white, c - s * 0.4, c + s * 0.06, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, c + s * 0.04, c - s * 0.3);
  cairo_line_to(cr, c + s * 0.32, c + s * 0.06);
  cairo_line_to(cr, c + s * 0.04, c + s * 0.06);
  cairo_close_path(cr);
  paint(cr, pal::yellow, c - s * 0.3, c + s * 0.06, lw);
  cairo_new_path(cr);
  cairo_move_to(cr, c - s * 0.42, c + s * 0.1);
  cairo_line_to(cr, c + s * 0.42, c + s * 0.1);
  cairo_line_to(cr, c + s * 0.3, c + s * 0.28);
  cairo_line_to(cr, c - s * 0.3, c + s * 0.28);
  cairo_close_path(cr);
  paint(cr, pal::red, c + s * 0.1, c + s * 0.28, lw);
  waveCrests(cr, c - s * 0.4, c + s * 0.4, c + s * 0.34, s * 0.07, 0.5);
}

// Later parts overlap earlier ones: the boiler covers 0.02 s of the cab, the frame hides the feet
// of both, and the wheels go over the frame. The chimney ends at c - 0.14 s, exactly on the
// boiler's top.
void train(cairo_t* cr, double c, double s) {
  const double lw = s * 0.035;
  // chimney, cab, boiler, wheels
  roundedRect(cr, c - s * 0.3, c - s * 0.3, s * 0.1, s * 0.16, s * 0.02);
  paint(cr, pal::greyDark, c - s * 0.3, c - s * 0.14, lw);
  roundedRect(cr, c + s * 0.06, c - s * 0.3, s * 0.34, s * 0.42, s * 0.04);
  paint(cr, pal::red, c - s * 0.3, c + s * 0.12, lw);
  roundedRect(cr, c + s * 0.13, c - s * 0.22, s * 0.2, s * 0.14, s * 0.03);
  paintFlat(cr, lighter(pal::sky, 0.3), lw * 0.7);
  roundedRect(cr, c - s * 0.42, c - s * 0.14, s * 0.5, s * 0.26, s * 0.08);
  paint(cr, pal::green, c - s * 0.14, c + s * 0.12, lw);
  roundedRect(cr, c - s * 0.46, c + s * 0.1, s * 0.9, s * 0.08, s * 0.03);
  paintFlat(cr, pal::greyDark, lw * 0.7);
  // Offsets from the middle as shares of s: two wheels under the boiler and one under the cab.
  for (double x : {-0.3, -0.08, 0.22}) {
    circle(cr, c + s * x, c + s * 0.24, s * 0.1);
    paint(cr, pal::yellow, c + s * 0.14, c + s * 0.34, lw);
    circle(cr, c + s * x, c + s * 0.24, s * 0.03);
    paintFlat(cr, pal::ink, 0);
  }
  circle(cr, c - s * 0.3, c - s * 0.38, s * 0.06);
  paintFlat(cr, withAlpha(pal::white, 0.9), lw * 0.5);
  // The higher puff comes within 0.015 s of the top of the square, about one pixel at 64, so the
  // train has hardly any room to grow upwards.
  circle(cr, c - s * 0.2, c - s * 0.44, s * 0.045);
  paintFlat(cr, withAlpha(pal::white, 0.9), lw * 0.5);
}

// Picks the drawing by the picture's file name, matching case exactly. A name not listed here gets
// the train without any error, so a new vehicle needs a branch here as well as an entry in
// particlePictures.
void drawTransport(cairo_t* cr, double s, const std::string& name) {
  const double c = s / 2, lw = s * 0.035;
  if (name == "1") car(cr, c, c, s * 0.86, pal::red, lw);
  else if (name == "3") truck(cr, c, c, s * 0.86, pal::blue, pal::yellow, lw);
  else if (name == "6") sailboat(cr, c, s);
  else if (name == "Airplane") aeroplaneSmall(cr, c, s);
  else if (name == "Ambulance") ambulance(cr, c, s, false);
  else if (name == "CargoShip") cargoShip(cr, c, s);
  else if (name == "craft") helicopter(cr, c, s);
  else if (name == "police_p") ambulance(cr, c, s, true);
  else train(cr, c, s);
}

}  // namespace

std::vector<Picture> particlePictures() {
  std::vector<Picture> out{
      {assets::shared::kParticlePictures[0], 64, 64, [](cairo_t* cr) { drawBall(cr, 64); }},
      {assets::shared::kParticlePictures[10], 64, 64, [](cairo_t* cr) { drawHeart(cr, 64); }},
      {"res/Particles/firefly.png", 32, 32, [](cairo_t* cr) { drawFirefly(cr, 32); }},
      {"res/Particles/star.png", 48, 48, [](cairo_t* cr) { drawStar(cr, 48); }},
      {"res/Particles/ribbon.png", 48, 48, [](cairo_t* cr) { drawRibbon(cr, 48); }},
  };
  for (int n = 1; n <= 9; ++n) {
    out.push_back({assets::shared::kParticlePictures[std::size_t(n)], 64, 64,
                   [n](cairo_t* cr) { drawCommon(cr, 64, n); }});
  }
  // drawn by the name of their file
  const char* const vehicles[] = {"1", "3", "6", "Airplane", "Ambulance", "CargoShip", "craft", "police_p", "train"};
  for (std::size_t i = 0; i < std::size(vehicles); ++i) {
    std::string n = vehicles[i];
    out.push_back({assets::shared::kVehicleParticlePictures[i], 64, 64, [n](cairo_t* cr) { drawTransport(cr, 64, n); }});
  }
  return out;
}

}  // namespace art

ASSETGEN_SET(particle_art) {
  // The list is a temporary that lasts until the loop ends, so each callback takes its own copy of
  // the draw function rather than a reference into the list.
  for (auto& p : art::particlePictures()) {
    // a little room round every shape, so a particle is never cut at its square's edge
    assetgen::picture(p.path, p.width, p.height, [draw = p.draw](cairo_t* cr, int w, int h) {
      // Shrinks the drawing to nine tenths about the centre of the picture: move the centre to the
      // origin, scale, move back. On a 64 pixel picture 0 lands at 3.2, 64 at 60.8 and 32 stays
      // put. Without the two moves the shape would shrink towards the top left corner. Line widths
      // shrink too, and the drawing functions still work in the full size.
      cairo_translate(cr, w / 2.0, h / 2.0);
      cairo_scale(cr, 0.9, 0.9);
      cairo_translate(cr, -w / 2.0, -h / 2.0);
      draw(cr);
    });
  }
}
