/*
 * Draws two ready-made figures on the given cairo_t, back to front, so that later shapes cover the
 * ends and seams of earlier ones. The round body takes its feet and belly as fractions of the
 * width and height passed in, and the worker is built on a unit of a tenth of its height. The
 * worker's feet follow the ground line, its trunk and head follow the shoulder height, and its
 * hands stay at the points given, with the limbs stretched between them.
 */
#include "art/Figures.hpp"
#include "engine/Math.hpp"

#include <algorithm>
#include <cmath>

namespace art {

void roundBody(cairo_t* cr, double cx, double top, double w, double h, Color body, Color belly, double lw) {
  const double footH = h * 0.16;
  // The body stops short of the full height and overlaps the feet, which are painted first: with h
  // = 100 the feet span 84 to 100 and the body 0 to 90.4.
  const double bodyH = h - footH * 0.6;
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * w * 0.24, top + h - footH * 0.5, w * 0.2, footH * 0.5);
    paint(cr, body, top + h - footH, top + h, lw);
  }
  ellipse(cr, cx, top + bodyH / 2, w / 2, bodyH / 2);
  paint(cr, body, top, top + bodyH, lw);
  ellipse(cr, cx, top + bodyH * 0.58, w * 0.3, bodyH * 0.32);
  setColor(cr, belly);
  cairo_fill(cr);
}

void worker(cairo_t* cr, double cx, double groundY, double h, double lx, double ly, double rx, double ry,
            const Worker& look) {
  const double lw = std::max(2.0, h * 0.018);
  const double u = h / 10;  // the figure is ten units tall
  // bob lifts hips and shoulders but not the ground line or the hands, so legs and arms stretch to
  // make up for it.
  const double hipY = groundY - u * 3.6 - look.bob, shoulderY = groundY - u * 6.4 - look.bob;
  const double headR = u * 1.35, headY = shoulderY - headR * 0.95;
  // legs and boots
  for (int s : {-1, 1}) {
    // With stride 1 and u = 10, the left foot (s = -1) moves 12 to the right and lifts 5, while
    // the right foot moves 12 to the left and stays down.
    const double step = -s * look.stride * u * 1.2;
    const double lift = std::max(0.0, -s * look.stride) * u * 0.5;
    // the knee bends forward, more on the lifted leg
    jointedLimb(cr, cx + s * u * 0.7, hipY, cx + s * u * 0.8 + step, groundY - u * 0.5 - lift,
                s * (u * 0.15 + lift * 0.8), u * 1.0, look.overalls, lw);
    ellipse(cr, cx + s * u * 1.0 + step, groundY - u * 0.35 - lift, u * 0.8, u * 0.4);
    paint(cr, pal::brown, groundY - u * 0.75 - lift, groundY - lift, lw);
  }
  // shirt and overalls
  roundedRect(cr, cx - u * 1.5, shoulderY - u * 0.2, u * 3.0, hipY - shoulderY + u * 0.9, u * 0.9);
  paint(cr, look.shirt, shoulderY, hipY, lw);
  roundedRect(cr, cx - u * 1.25, shoulderY + u * 0.9, u * 2.5, hipY - shoulderY, u * 0.6);
  paint(cr, look.overalls, shoulderY + u, hipY + u, lw);
  for (int s : {-1, 1}) {
    limb(cr, cx + s * u * 0.8, shoulderY + u * 0.95, cx + s * u * 1.0, shoulderY, u * 0.3, look.overalls, lw * 0.6);
    circle(cr, cx + s * u * 0.8, shoulderY + u * 1.1, u * 0.16);
    paintFlat(cr, pal::yellow, lw * 0.5);
  }
  // arms to the hands, bent at the elbows (outwards and down), a rolled-up sleeve over
  // each shoulder
  jointedLimb(cr, cx - u * 1.2, shoulderY + u * 0.4, lx, ly, -u * 0.45, u * 0.75, look.skin, lw);
  jointedLimb(cr, cx + u * 1.2, shoulderY + u * 0.4, rx, ry, u * 0.45, u * 0.75, look.skin, lw);
  for (auto [sx, ex, ey] : {std::tuple{cx - u * 1.2, lx, ly}, std::tuple{cx + u * 1.2, rx, ry}}) {
    // The floor on len avoids a division by zero when a hand lies on its shoulder.
    const double dx = ex - sx, dy = ey - (shoulderY + u * 0.4), len = std::max(1e-6, std::hypot(dx, dy));
    limb(cr, sx, shoulderY + u * 0.4, sx + dx / len * u * 0.9, shoulderY + u * 0.4 + dy / len * u * 0.9, u * 0.95,
         look.shirt, lw);
  }
  for (auto [x, y] : {std::pair{lx, ly}, std::pair{rx, ry}}) {
    circle(cr, x, y, u * 0.48);
    paint(cr, pal::yellow, y - u * 0.48, y + u * 0.48, lw);  // work gloves
  }
  // head with a hard hat
  circle(cr, cx, headY, headR);
  paint(cr, look.skin, headY - headR, headY + headR, lw);
  FaceRig f{"builder", cx, headY + headR * 0.12, headR * 0.38, headR * 0.22, headR * 0.38, headR * 0.55, lw * 0.8, 0, 0,
            headR * 0.6, headR * 0.33, headR * 0.2};
  f.mouthOpen = 0.4;
  f.brows = false;  // under the hard hat's brim
  face(cr, f, look.face, look.blink);
  // Clears leftover path so the dome's arc is not joined to it by a line; pi to 2 pi is the upper
  // half, as y runs down.
  cairo_new_path(cr);
  cairo_arc(cr, cx, headY - headR * 0.15, headR * 1.05, engine::kPi, 2 * engine::kPi);
  cairo_close_path(cr);
  paint(cr, pal::yellow, headY - headR * 1.2, headY - headR * 0.1, lw);
  roundedRect(cr, cx - headR * 1.35, headY - headR * 0.28, headR * 2.7, headR * 0.3, headR * 0.15);
  paint(cr, pal::yellow, headY - headR * 0.28, headY, lw);
  shine(cr, cx - headR * 0.4, headY - headR * 0.85, headR * 0.3, headR * 0.12, 0.5);
}

}  // namespace art
