// The drawing kit's faces: eyes, mouths, cheeks and whiskers, which every character's
// face is made of.
#include "Kit.hpp"
#include "KitInternal.hpp"

#include "core/Audit.hpp"

#include <algorithm>
#include <cmath>

namespace art {

using kit::kPi;
using kit::rad;

// ---------------------------------------------------------------- faces

void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double open) {
  const double lw = std::max(1.5, r * 0.22);
  // Under 0.15 the oval gives way to a single curve, and lookX and lookY no longer matter.
  if (open < 0.15) {
    // A closed, happy eye: a curve like an upside-down smile.
    cairo_new_path(cr);
    // Cairo's y axis points down, so 200 to 340 degrees passes over the top of the circle; the
    // lowered centre keeps the curve near cy.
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
  // The white oval becomes the clip, so a half-closed eye cuts off the pupil and its glints.
  cairo_clip_preserve(cr);
  // With lookX at 1 the pupil just reaches the side of the white: 0.28 r of shift plus its own
  // 0.58 r equals the oval's half width, 0.86 r.
  double px = cx + lookX * r * 0.28, py = cy + lookY * r * 0.3;
  cairo_new_path(cr);
  circle(cr, px, py, r * 0.58);
  setColor(cr, mix(pal::ink, {0.1, 0.1, 0.2}, 0.5));
  cairo_fill(cr);
  circle(cr, px - r * 0.2, py - r * 0.22, r * 0.2);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // The smaller glint needs no setColor, because a fill leaves the white source in place.
  circle(cr, px + r * 0.2, py + r * 0.2, r * 0.09);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
  cairo_restore(cr);
}

// An eye with no white, gaze or lid. The glint stays inside the dot: its centre lies about 0.49 r
// out and its radius is 0.38 r.
void dotEye(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  setColor(cr, mix(pal::ink, {0.1, 0.1, 0.2}, 0.5));
  cairo_fill(cr);
  circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.38);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

void smile(cairo_t* cr, double cx, double cy, double w, double open, double lw) {
  // Zero or less asks for a width derived from the mouth: w = 40 gives 4.8, and small mouths stop
  // at 1.5.
  if (lw <= 0) lw = std::max(1.5, w * 0.12);
  if (open <= 0) {
    cairo_new_path(cr);
    // 25 to 155 degrees passes through the bottom of the circle; raising the centre by w / 4 puts
    // the corners close to cy.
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
  // A cubic reaches three quarters of its control points' depth, so with w = 40 and open = 1 the
  // lip drops 19.5, not 26.
  cairo_curve_to(cr, cx - r, cy + r * 1.3 * open, cx + r, cy + r * 1.3 * open, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.12, cx - r * 0.5, cy + r * 0.12, cx - r, cy);
  cairo_close_path(cr);
  setColor(cr, {0.55, 0.16, 0.20});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The tongue is centred near the lower lip and relies on the clip to trim it; the extra 1 keeps
  // it visible when the mouth is barely open.
  ellipse(cr, cx, cy + r * 1.0 * open, r * 0.55, r * 0.45 * open + 1);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
}

void cheeks(cairo_t* cr, double cx1, double cx2, double cy, double r) {
  for (double x : {cx1, cx2}) {
    // The gradient is fixed to this cheek's coordinates, so each cheek needs its own. It reaches
    // zero alpha exactly at r, which leaves no visible edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, cy, 0, x, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.45, 0.52, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.45, 0.52, 0.0);
    cairo_set_source(cr, g);
    circle(cr, x, cy, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one from its
    // creation.
    cairo_pattern_destroy(g);
  }
}

// ---------------------------------------------------------------- the face rig

const char* expressionName(Expression e) {
  // face() hands these names to the audit; a value outside the enumerators falls through to "?".
  switch (e) {
    case Expression::Happy: return "happy";
    case Expression::Surprised: return "surprised";
    case Expression::Laughing: return "laughing";
    case Expression::EyesClosed: return "eyes closed";
  }
  return "?";
}

namespace {

// A closed eye seen at rest: a soft downward curve with three short lashes under it.
void restingEye(cairo_t* cr, double cx, double cy, double r) {
  // The factor of 1.2 matches the closed curve in eye(), so both kinds of shut eye have equally
  // heavy lids.
  const double lw = std::max(1.5, r * 0.22) * 1.2;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - r * 0.25, r * 0.78, rad(25), rad(155));
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int k = -1; k <= 1; ++k) {
    // The lashes sit at 50, 90 and 130 degrees, within the lid's 25 to 155, and point straight out
    // from its centre.
    const double a = rad(90 + k * 40);
    const double x0 = cx + std::cos(a) * r * 0.78, y0 = cy - r * 0.25 + std::sin(a) * r * 0.78;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + std::cos(a) * r * 0.32, y0 + std::sin(a) * r * 0.32);
  }
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
}

// A brow over an eye: an arc, raised and round when surprised.
void brow(cairo_t* cr, double cx, double cy, double r, double lift, double lw) {
  cairo_new_path(cr);
  // The two 0.9 r terms cancel for the centre, which lies r * lift above cy; the top of the arc is
  // therefore r * (0.9 + lift) above it.
  cairo_arc(cr, cx, cy - r * (0.9 + lift) + r * 0.9, r * 0.9, rad(215), rad(325));
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A round "oh" mouth: a dark oval with the tongue at its bottom.
void ohMouth(cairo_t* cr, double cx, double cy, double rx, double ry, double lw) {
  ellipse(cr, cx, cy, rx, ry);
  setColor(cr, {0.55, 0.16, 0.20});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The tongue reaches 1.2 ry below the centre, so the clip to the oval is what gives it the
  // mouth's lower edge.
  ellipse(cr, cx, cy + ry * 0.75, rx * 0.75, ry * 0.45);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
}

}  // namespace

// Places everything relative to the midpoint between the eyes. Later parts paint over earlier
// ones: eyes and brows, then cheeks, then mouth. Here blink is how far the eyes are open, so 0 is
// shut.
void face(cairo_t* cr, const FaceRig& f, Expression e, double blink) {
  if (assetgen::PictureAudit* audit = assetgen::currentAudit())
    audit->faces.push_back({f.who, expressionName(e)});
  const double browW = std::max(1.5, f.eyeR * 0.3);
  for (int s : {-1, 1}) {
    const double ex = f.x + s * f.eyeGap, ey = f.y;
    switch (e) {
      case Expression::Happy:
        // With lookIn the sign flips per side, so a positive lookX turns both pupils inward. Only
        // the right-hand eye winks: a wink of 0.9 caps its opening at 0.1, which eye() draws as
        // closed.
        eye(cr, ex, ey, f.eyeR, f.lookIn ? -s * f.lookX : f.lookX, f.lookY, s > 0 ? std::min(blink, 1 - f.wink) : blink);
        break;
      case Expression::Surprised:
        // wide, round eyes looking a little up, the brows lifted high
        eye(cr, ex, ey, f.eyeR * 1.18, f.lookX * 0.5, -0.2, blink < 0.15 ? blink : 1.15);
        if (f.brows) brow(cr, ex, ey, f.eyeR * 1.1, 0.75, browW);
        break;
      case Expression::Laughing:
        eye(cr, ex, ey, f.eyeR, 0, 0, 0);  // squeezed shut in happy arcs
        break;
      case Expression::EyesClosed:
        restingEye(cr, ex, ey, f.eyeR);
        break;
    }
  }
  if (f.cheekR > 0) {
    // a laugh blushes more
    const double k = e == Expression::Laughing ? 1.25 : 1.0;
    cheeks(cr, f.x - f.cheekDx, f.x + f.cheekDx, f.y + f.cheekDy, f.cheekR * k);
  }
  // The audit entry, eyes and cheeks are already done by now; only the mouth is left to the
  // caller.
  if (f.ownMouth) return;
  const double my = f.y + f.mouthDy;
  switch (e) {
    case Expression::Happy: smile(cr, f.x, my, f.mouthW, f.mouthOpen, f.lw); break;
    // A mouthW of 50 gives an oval with radii 11 and 15, centred 6 lower than a smile would be.
    case Expression::Surprised: ohMouth(cr, f.x, my + f.mouthW * 0.12, f.mouthW * 0.22, f.mouthW * 0.3, f.lw); break;
    // A laugh is fully open whatever mouthOpen says.
    case Expression::Laughing: smile(cr, f.x, my - f.mouthW * 0.05, f.mouthW * 1.25, 1.0, f.lw); break;
    case Expression::EyesClosed: smile(cr, f.x, my, f.mouthW * 0.7, 0, f.lw); break;
  }
}

// Draws two whiskers a side, with from and to as multiples of r from cx. The upper one rises
// outward by 0.08 r; the lower one droops only when spread exceeds 0.2.
void whiskers(cairo_t* cr, double cx, double cy, double r, double from, double to, double spread, double width) {
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + s * r * from, cy + r * (0.3 + k * 0.12));
      cairo_line_to(cr, cx + s * r * to, cy + r * (0.22 + k * spread));
      setColor(cr, pal::inkSoft);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
}

}  // namespace art
