// The moving characters of the menu pages and the game scenes: the children's boats, the
// walking turtle, the aeroplane and the sparrow. Each is a frame series whose last frame leads
// smoothly back into the first: the drawing takes the frame's phase in the played loop.
#include "Art.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

using engine::kPi;

// The hull of the children's boat, as a path: gunwale at gunY, keel below it.
void hullPath(cairo_t* cr, double w, double h, double gunY) {
  const double x0 = w * 0.04, x1 = w * 0.96;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, gunY - h * 0.05);
  cairo_curve_to(cr, x0 + w * 0.3, gunY + h * 0.01, x1 - w * 0.3, gunY + h * 0.01, x1, gunY - h * 0.08);
  cairo_curve_to(cr, x1 - w * 0.04, gunY + h * 0.2, x1 - w * 0.12, gunY + h * 0.3, x1 - w * 0.25,
                 gunY + h * 0.31);
  cairo_line_to(cr, x0 + w * 0.18, gunY + h * 0.31);
  cairo_curve_to(cr, x0 + w * 0.08, gunY + h * 0.28, x0 + w * 0.02, gunY + h * 0.16, x0, gunY - h * 0.05);
  cairo_close_path(cr);
}

// Three children in a red rowing boat, seen from the side, going right. Two of them pull
// big oars over the near side (the blades dip in on the stroke and lift out on the way
// back); the child in the bow waves. phase 0..1 is one stroke and wraps cleanly.
void kidsBoat(cairo_t* cr, double w, double h, double phase) {
  const double lw = std::max(2.0, h * 0.014);
  const double t = 2 * kPi * phase;
  const double bob = std::sin(t) * h * 0.015;
  const double waterY = h * 0.80;
  const double gunY = h * 0.50 + bob;
  const double r = h * 0.12;  // the children's head radius

  // the boat's shadow in the water
  ellipse(cr, w * 0.5, waterY + h * 0.07, w * 0.47, h * 0.07);
  setColor(cr, withAlpha(pal::waterDeep, 0.35));
  cairo_fill(cr);

  struct Child {
    double x;
    Color shirt, skin, hair;
    Hair style;
  };
  const Child kids[3] = {{w * 0.24, pal::green, pal::skin2, pal::brown, Hair::Cap},
                         {w * 0.50, pal::blue, pal::skin3, {0.25, 0.16, 0.12}, Hair::Curly},
                         {w * 0.76, pal::yellow, pal::skin1, {0.95, 0.78, 0.35}, Hair::Pigtails}};
  // The stroke: the blades swing from forward (right) to back (left) in the water, then
  // come forward again lifted out of it. The handles ride the other way.
  const double sweep = 0.62 * std::cos(t);                    // radians from straight down
  const double lift = std::max(0.0, -std::sin(t)) * h * 0.13;  // blades out of the water
  // (the blades dip into the water and stay inside the picture, tip and outline too)
  const double above = h * 0.12, below = h * 0.35;
  double handX[2], handY[2], pivX[2];
  for (int i = 0; i < 2; ++i) {
    pivX[i] = kids[i].x + w * 0.07;
    const double dx = std::sin(sweep), dy = std::cos(sweep);
    // lifting a blade tips the oar about its oarlock: the handle dips as the blade rises
    handX[i] = pivX[i] - dx * (above - lift * 0.35);
    handY[i] = gunY - dy * (above - lift * 0.35);
  }
  // bodies and heads, behind the hull; the rowers lean with the stroke
  for (int i = 0; i < 3; ++i) {
    const Child& k = kids[i];
    const double lean = i < 2 ? -std::sin(sweep) * r * 0.35 : 0.0;
    const double headY = gunY - r * 2.0 + (i == 1 ? -bob * 0.5 : bob * 0.3);
    roundedRect(cr, k.x - r * 0.8 + lean * 0.5, headY + r * 0.75, r * 1.6, r * 1.7, r * 0.55);
    paint(cr, k.shirt, headY + r * 0.75, headY + r * 2.4, lw);
    // the stern rower laughs as the blades dip in, the middle one shuts her eyes pulling
    // hard, the bow child laughs at the top of each wave
    const Expression e = i == 0   ? (std::cos(t) > 0.8 ? Expression::Laughing : Expression::Happy)
                         : i == 1 ? (std::sin(t) > 0.6 ? Expression::EyesClosed : Expression::Happy)
                                  : (std::sin(2 * t) > 0.5 ? Expression::Laughing : Expression::Happy);
    childHead(cr, k.x + lean, headY, r, k.skin, k.hair, k.style,
              (i == 2 && phase > 0.62 && phase < 0.72) ? 0.1 : 1.0, e);
  }
  // the bow child waves: two waves per stroke
  {
    const Child& k = kids[2];
    const double headY = gunY - r * 2.0 + bob * 0.3;
    const double sx = k.x + r * 0.65, sy = headY + r * 1.05;
    const double a = -1.15 + 0.45 * std::sin(2 * t);
    const double ex = sx + std::cos(a) * r * 1.45, ey = sy + std::sin(a) * r * 1.45;
    limb(cr, sx, sy, ex, ey, r * 0.48, k.shirt, lw);
    circle(cr, ex, ey, r * 0.3);
    paintFlat(cr, k.skin, lw);
  }
  // hull with a white stripe and yellow stars
  hullPath(cr, w, h, gunY);
  paint(cr, pal::red, gunY, gunY + h * 0.31, lw * 1.3);
  cairo_save(cr);
  hullPath(cr, w, h, gunY);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, gunY + h * 0.06, w, h * 0.06);
  setColor(cr, pal::white);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    star(cr, w * (0.33 + i * 0.17), gunY + h * 0.09, h * 0.034, h * 0.016, 5);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  shine(cr, w * 0.3, gunY + h * 0.025, w * 0.16, h * 0.018, 0.5);
  // oars over the near side: shaft from the hands through the oarlock into the water
  for (int i = 0; i < 2; ++i) {
    const double dx = std::sin(sweep), dy = std::cos(sweep);
    const double bx = pivX[i] + dx * (below - lift), by = gunY + dy * (below - lift);
    limb(cr, handX[i], handY[i], bx - dx * h * 0.06, by - dy * h * 0.06, h * 0.035, pal::tan, lw);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, -sweep);
    ellipse(cr, 0, 0, h * 0.05, h * 0.11);
    cairo_restore(cr);
    paint(cr, pal::orange, by - h * 0.11, by + h * 0.11, lw);
    // oarlock
    circle(cr, pivX[i], gunY, h * 0.018);
    paintFlat(cr, pal::greyDark, lw * 0.6);
  }
  // the rowers' arms reach to the handles
  for (int i = 0; i < 2; ++i) {
    const Child& k = kids[i];
    const double lean = -std::sin(sweep) * r * 0.35;
    const double headY = gunY - r * 2.0 + (i == 1 ? -bob * 0.5 : bob * 0.3);
    const double sx = k.x + lean * 0.5 + r * 0.1, sy = headY + r * 1.1;
    limb(cr, sx, sy, handX[i], handY[i], r * 0.46, k.shirt, lw);
    circle(cr, handX[i], handY[i], r * 0.28);
    paintFlat(cr, k.skin, lw);
  }
  // water in front of the hull and the blades, see-through
  waveBand(cr, 0, w, waterY, h * 0.016, w / 4, phase, h);
  cairo_save(cr);
  cairo_clip(cr);
  ellipse(cr, w * 0.5, waterY + h * 0.04, w * 0.47, h * 0.12);
  setColor(cr, withAlpha(pal::water, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  // splashes where the blades bite, just after they dip in
  const double splash = std::max(0.0, std::cos(t - 0.5)) ;
  if (splash > 0.6) {
    const double a = (splash - 0.6) / 0.4;
    for (int i = 0; i < 2; ++i) {
      const double bx = pivX[i] + std::sin(sweep) * (below - lift);
      for (int d = -1; d <= 1; ++d) {
        circle(cr, bx + d * h * 0.05, waterY - h * (0.04 + 0.03 * (1 - std::abs(d))) * a, h * 0.016);
        setColor(cr, withAlpha(pal::white, 0.9 * a));
        cairo_fill(cr);
      }
    }
  }
  // little crests along the waterline
  setColor(cr, withAlpha(pal::white, 0.8));
  cairo_set_line_width(cr, std::max(1.5, h * 0.01));
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.1 + 0.2 * i) + std::sin(t + i) * w * 0.01;
    cairo_new_path(cr);
    cairo_arc(cr, x, waterY + h * 0.03, h * 0.025, kPi * 1.15, kPi * 1.85);
    cairo_stroke(cr);
  }
}

// Frames 1..count of "prefix0001.png"…; frames in `skipped` are never played: they get the
// phase of the frame before them, so the played frames are spaced evenly over one loop.
void series(std::vector<Picture>& out, const std::string& prefix, int count, int w, int h,
            std::initializer_list<int> skipped,
            void (*draw)(cairo_t*, double w, double h, double phase)) {
  for (int f = 1; f <= count; ++f) {
    const double phase = assetgen::cyclePhase(f, count, skipped);
    char num[8];
    std::snprintf(num, sizeof num, "%04d", f);
    out.push_back({prefix + num + ".png", w, h,
                   [draw, w, h, phase](cairo_t* cr) { draw(cr, w, h, phase); }});
  }
}

// The aeroplane rides gentle air bumps as it flies: it rises and dips and tips its nose
// with each loop, while the propeller turns and puffs of wind stream off its tail.
void flyingPlane(cairo_t* cr, double w, double h, double phase) {
  const double t = 2 * kPi * phase;
  // wind lines behind the tail (the plane flies left), moving off to the right
  for (int i = 0; i < 3; ++i) {
    const double y = h * (0.36 + 0.12 * i) + std::sin(t) * h * 0.03;
    const double x0 = w * 0.80 + std::fmod(phase + i / 3.0, 1.0) * w * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + w * 0.07, y);
    setColor(cr, withAlpha(pal::white, 0.85));
    cairo_set_line_width(cr, h * 0.025);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2 + std::sin(t) * h * 0.04);
  cairo_rotate(cr, std::cos(t) * 3.0 * kPi / 180);
  cairo_scale(cr, 0.92, 0.92);
  cairo_translate(cr, -w / 2, -h / 2);
  aeroplane(cr, w, h, phase);
  cairo_restore(cr);
}

}  // namespace

std::vector<Picture> characterPictures() {
  std::vector<Picture> out;
  // The boats play frames 1-8 then 10; 0009 is drawn too (a copy of 0008's pose) so that
  // the series has no hole.
  series(out, "res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat", 10, 300, 200, {9}, kidsBoat);
  series(out, "res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat", 10, 210, 140,
         {9}, kidsBoat);
  series(out, "res/B_Menu_page/TurtleAnimation/T", 9, 150, 100, {}, turtle);
  // The flyers are shown at scale 0.4: drawn large so that they stay crisp.
  series(out, "res/B_Menu_page/Animations/A/A", 10, 480, 240, {}, flyingPlane);
  series(out, "res/B_Menu_page/Animations/sparrow/sparrow", 10, 300, 240, {}, sparrow);
  return out;
}

}  // namespace art

ASSETGEN_SET(character_pictures) { art::registerPictures(art::characterPictures()); }
