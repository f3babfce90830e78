// The truck builder: the workshop, three truck bodies waiting for their wheels (a box
// lorry, a tipper, a tanker), the nine parts (three stickers, three flags, three sets of
// tyres), the twelve buttons that show what they choose, and the sixteen little pictures
// of the builder's bursts (bolts, nuts, gears, spanners, cones, stars, hearts …).
#include "art/Art.hpp"
#include "art/Scenery.hpp"
#include "art/Strokes.hpp"
#include "art/TruckArt.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace art;
namespace t = art::trucks;

// Each picture is drawn by a plain function that takes a cairo context, and the set at the end
// ties those functions to file names and sizes. Whole drawings are reused at other scales: a truck
// button shrinks a body and lays a set of tyres over it, a flag button and one burst shrink a
// flag, and another burst is a small sticker. The bodies and the tyres are separate pictures that
// meet only through the shared constants in the trucks namespace, so a wheel moved there moves in
// both. Within a function the order of calls is the layering, with later shapes covering earlier
// ones.
constexpr double kLw = 5;
// One rubber colour for the large tyres and the small tyre among the bursts, so the two stay
// alike.
const Color kTyre = mix(pal::greyDark, pal::ink, 0.55);

// Pads the number to three digits, so stem "flag_big_" with 2 gives "flag_big_002.png" under the
// trucks' folder. The button and body names are built without padding, so they don't go through
// here.
std::string numbered(const char* stem, int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return std::string(t::kDir) + stem + digits + ".png";
}

// ---------------------------------------------------------------- bodies

enum class Body { Lorry, Tipper, Tanker };

// Drawn in the body's own coordinates, facing right. Its foot at 214 reaches 14 below the chassis
// top at 200, so no gap shows between them. It begins at x = 360, just clear of the lorry's box,
// which ends at 350.
void cab(cairo_t* cr, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 360, 214);
  cairo_line_to(cr, 360, 70);
  cairo_curve_to(cr, 360, 62, 364, 60, 372, 60);
  cairo_line_to(cr, 468, 60);
  cairo_curve_to(cr, 484, 60, 492, 70, 500, 84);
  cairo_line_to(cr, 528, 136);
  cairo_curve_to(cr, 544, 142, 548, 150, 548, 166);
  cairo_line_to(cr, 548, 214);
  cairo_close_path(cr);
  paint(cr, c, 60, 214, kLw);
  cairo_new_path(cr);
  cairo_move_to(cr, 382, 80);
  cairo_line_to(cr, 466, 80);
  cairo_line_to(cr, 500, 134);
  cairo_line_to(cr, 382, 134);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, lighter(pal::sky, 0.3), 80, 134, kLw * 0.8);
  shine(cr, 410, 94, 18, 7, 0.6);
  roundedRect(cr, 396, 152, 30, 10, 5);
  paintFlat(cr, darker(c, 0.3), 2);
  // Centre 536 plus radius 12 gives 548, so the lamp sits flush with the cab's front edge.
  circle(cr, 536, 180, 12);
  paint(cr, pal::lemon, 168, 192, kLw * 0.7);
  shine(cr, 380, 160, 12, 30, 0.25);
}

// Works from back to front: wheel hollows, chassis, cab, then the load. The chassis has to follow
// the hollows so that it covers any part of them reaching above its lower edge. Each load ends a
// little below 200, overlapping the chassis as the cab does.
void body(cairo_t* cr, Body kind) {
  // the empty wheel places: dark hollows with the axle's end, waiting for tyres
  for (double x : t::kWheelX) {
    circle(cr, x, t::kWheelY, t::kWheelR + 4);
    paint(cr, darker(pal::greyDark, 0.35), t::kWheelY - t::kWheelR, t::kWheelY + t::kWheelR, kLw);
    circle(cr, x, t::kWheelY, 14);
    paint(cr, pal::grey, t::kWheelY - 14, t::kWheelY + 14, kLw * 0.7);
  }
  roundedRect(cr, 14, 200, 538, 34, 12);
  paint(cr, pal::greyDark, 200, 234, kLw);
  switch (kind) {
  case Body::Lorry:
    cab(cr, pal::red);
    roundedRect(cr, 20, 40, 330, 172, 16);
    paint(cr, pal::yellow, 40, 212, kLw);
    for (double x : {30.0, 330.0}) {
      roundedRect(cr, x, 50, 10, 152, 5);
      paintFlat(cr, lighter(pal::orange, 0.2), 2);
    }
    shine(cr, 90, 60, 50, 10, 0.4);
    break;
  case Body::Tipper:
    cab(cr, pal::blue);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 58);
    cairo_line_to(cr, 352, 58);
    cairo_line_to(cr, 334, 204);
    cairo_line_to(cr, 46, 204);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::orange, 58, 204, kLw);
    for (double x : {110.0, 260.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, 64);
      cairo_line_to(cr, x - 4, 198);
      setColor(cr, darker(pal::orange, 0.2));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
    // The rim goes on after the ribs and hides their upper ends, which start at 64, inside its
    // span of 50 to 68.
    roundedRect(cr, 10, 50, 350, 18, 9);
    paint(cr, lighter(pal::orange, 0.3), 50, 68, kLw);
    // a heap of sand peeping over the top
    cairo_new_path(cr);
    // The control points at 10 and 6 only pull the curve upwards; its middle lies at (52 + 3*10 +
    // 3*6 + 52) / 8 = 19. The flat base at 52 overlaps the rim by two pixels, so the heap seems to
    // rise out of it.
    cairo_move_to(cr, 40, 52);
    cairo_curve_to(cr, 100, 10, 240, 6, 330, 52);
    cairo_close_path(cr);
    paint(cr, pal::sand, 10, 52, kLw);
    break;
  case Body::Tanker:
    cab(cr, pal::green);
    // The radius 74 is half the height 148, which makes both ends full half circles. Change one
    // and the other has to follow.
    roundedRect(cr, 18, 56, 334, 148, 74);
    paint(cr, lighter(pal::grey, 0.45), 56, 204, kLw);
    roundedRect(cr, 18, 120, 334, 22, 0);
    paintFlat(cr, pal::teal, 0);
    // The stripe covers the tank's outline where it crosses it, and its square corners stand out
    // from the round ends by up to about one pixel. Drawing the outline again hides both.
    roundedRect(cr, 18, 56, 334, 148, 74);
    outline(cr, kLw);
    cairo_new_path(cr);
    roundedRect(cr, 160, 40, 50, 20, 8);
    paint(cr, pal::greyDark, 40, 60, kLw);
    shine(cr, 100, 78, 60, 10, 0.6);
    break;
  }
}

// ---------------------------------------------------------------- parts

void sticker(cairo_t* cr, int n, double s) {
  const double c = s / 2;
  switch (n) {
  case 1:
    star(cr, c, c + 3, s * 0.46, s * 0.22, 5);
    paint(cr, pal::yellow, 0, s, kLw);
    dotEye(cr, c - 11, c, 5);
    dotEye(cr, c + 11, c, 5);
    smile(cr, c, c + 14, 20, 0, 3);
    break;
  case 2:
    heart(cr, c, c + 4, s * 0.86);
    paint(cr, pal::rose, 8, s - 8, kLw);
    shine(cr, c - 22, c - 18, 12, 7);
    break;
  default: {
    // a rainbow over two little clouds
    const Color bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue};
    // The bands step inwards by 9 but are 10 wide, so neighbours overlap by one pixel and no
    // background shows between them. With y pointing down, 180 to 360 degrees runs over the top,
    // which makes an arch.
    for (int k = 0; k < 5; ++k) {
      cairo_new_path(cr);
      cairo_arc(cr, c, c + 24, s * 0.42 - k * 9, degrees(180), degrees(360));
      setColor(cr, bands[k]);
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // One closed outline round all five bands: out along the outer edge, back along the inner one.
    // The 5 is half a band's width and 4 * 9 is the step to the last band. The inner radius, s *
    // 0.42 - 41, stays above zero only for sizes over about 98.
    cairo_arc(cr, c, c + 24, s * 0.42 + 5, degrees(180), degrees(360));
    cairo_arc_negative(cr, c, c + 24, s * 0.42 - 4 * 9 - 5, degrees(360), degrees(180));
    cairo_close_path(cr);
    outline(cr, kLw * 0.8);
    for (double x : {c - s * 0.36, c + s * 0.36}) {
      cloud(cr, x, c + 26, 40, 22);
      paint(cr, pal::white, c + 14, c + 38, kLw * 0.8);
    }
    break;
  }
  }
}

// The pole is 8 wide, so the cloth starts at px + 4, its right edge. The knob follows the pole and
// covers its upper end. A number other than 1 or 2 gives the green flag.
void flag(cairo_t* cr, int n, double w, double h) {
  const double px = t::kFlagPoleX;
  thickLine(cr, px, h - 4, px, 16, 8, pal::grey, 3.5);
  circle(cr, px, 12, 9);
  paint(cr, pal::yellow, 3, 21, 3.5);
  const double top = 22, bottom = 92;
  cairo_new_path(cr);
  switch (n) {
  case 1:  // a red pennant
    cairo_move_to(cr, px + 4, top);
    cairo_curve_to(cr, px + 40, top + 12, w - 20, top + 24, w - 6, (top + bottom) / 2);
    cairo_curve_to(cr, w - 20, bottom - 24, px + 40, bottom - 12, px + 4, bottom);
    cairo_close_path(cr);
    paint(cr, pal::red, top, bottom, kLw);
    star(cr, px + 30, (top + bottom) / 2, 14, 6, 5);
    paintFlat(cr, pal::white, 2.5);
    break;
  case 2: {  // a chequered flag, waving
    // One full sine wave across the cloth, 6 pixels each way: a quarter of the way from pole to
    // edge the cloth is 6 lower, at three quarters 6 higher. Both edges and the checks use it, so
    // they ripple together.
    auto wave = [&](double x) { return 6 * std::sin((x - px) / (w - px) * 2 * kPi); };
    cairo_move_to(cr, px + 4, top + wave(px + 4));
    // Traces the top edge left to right, then the bottom edge right to left, so the path runs
    // round the cloth without crossing itself.
    for (double x = px + 4; x <= w - 6; x += 4) cairo_line_to(cr, x, top + wave(x));
    for (double x = w - 6; x >= px + 4; x -= 4) cairo_line_to(cr, x, bottom + wave(x));
    cairo_close_path(cr);
    cairo_save(cr);
    // The path is kept after clipping because the white fill needs it too. The clip then trims the
    // checks to the wavy edge.
    cairo_clip_preserve(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
    const double cell = (bottom - top) / 4;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 4; ++j)
        if ((i + j) % 2 == 0) {
          const double x = px + 4 + i * cell;
          // Each column of checks moves as a stiff block, by the wave at its middle. The extra 2
          // pixels above and below reach past the cloth's curved edges, where the clip cuts them
          // off; without them slivers of white could show there.
          cairo_rectangle(cr, x, top + j * cell + wave(x + cell / 2) - 2, cell, cell + 4);
          setColor(cr, pal::navy);
          cairo_fill(cr);
        }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The white fill used up the first path, so it is traced again. The outline comes after the
    // restore, since the clip would have cut away the outer half of its line.
    cairo_move_to(cr, px + 4, top + wave(px + 4));
    for (double x = px + 4; x <= w - 6; x += 4) cairo_line_to(cr, x, top + wave(x));
    for (double x = w - 6; x >= px + 4; x -= 4) cairo_line_to(cr, x, bottom + wave(x));
    cairo_close_path(cr);
    outline(cr, kLw);
    cairo_new_path(cr);
    break;
  }
  default:  // a green flag with a yellow heart
    roundedRect(cr, px + 4, top, w - px - 10, bottom - top, 10);
    paint(cr, pal::lime, top, bottom, kLw);
    heart(cr, (px + w) / 2, (top + bottom) / 2 + 2, 38);
    paint(cr, pal::yellow, top + 12, bottom - 12, 3);
    break;
  }
}

// Draws one tyre round (cx, cy), so the same code serves the pair on a truck and the single one on
// a button. A number other than 1 or 2 gives the star hubs.
void tyre(cairo_t* cr, int n, double cx, double cy) {
  switch (n) {
  case 1:
    circle(cr, cx, cy, 54);
    paint(cr, kTyre, cy - 54, cy + 54, kLw);
    circle(cr, cx, cy, 28);
    paint(cr, pal::red, cy - 28, cy + 28, kLw * 0.8);
    for (int k = 0; k < 5; ++k) {
      const double a = degrees(k * 72);
      circle(cr, cx + 16 * std::cos(a), cy + 16 * std::sin(a), 4);
      paintFlat(cr, pal::white, 0);
    }
    break;
  case 2:  // big chunky tyres with treads
    for (int k = 0; k < 14; ++k) {
      // The 360.0 keeps the division in floating point; with whole numbers the steps of about 25.7
      // degrees would be rounded down and the blocks spaced unevenly.
      const double a = degrees(k * 360.0 / 14);
      cairo_save(cr);
      cairo_translate(cr, cx + 56 * std::cos(a), cy + 56 * std::sin(a));
      // Turning by the block's own angle points its x axis outwards, so 14 is its depth and 20 its
      // length along the rim. The blocks reach 56 + 7 = 63 from the centre, and the disc drawn
      // next covers their inner halves.
      cairo_rotate(cr, a);
      roundedRect(cr, -7, -10, 14, 20, 4);
      // Cairo fixes path points when they are added, so the block stays turned after the restore,
      // while the paint that follows works in upright coordinates and shades all the blocks from
      // the same top and bottom.
      cairo_restore(cr);
      paint(cr, kTyre, cy - 62, cy + 62, kLw * 0.8);
    }
    circle(cr, cx, cy, 56);
    paint(cr, kTyre, cy - 56, cy + 56, kLw);
    circle(cr, cx, cy, 30);
    paint(cr, pal::yellow, cy - 30, cy + 30, kLw * 0.8);
    circle(cr, cx, cy, 10);
    paintFlat(cr, pal::orange, 3);
    break;
  default:  // white-walled tyres with star hubs
    circle(cr, cx, cy, 54);
    paint(cr, kTyre, cy - 54, cy + 54, kLw);
    circle(cr, cx, cy, 38);
    paintFlat(cr, pal::white, 3);
    circle(cr, cx, cy, 27);
    paint(cr, pal::blue, cy - 27, cy + 27, kLw * 0.8);
    star(cr, cx, cy, 18, 8, 5);
    paintFlat(cr, pal::yellow, 2.5);
    break;
  }
  shine(cr, cx - 22, cy - 30, 14, 7, 0.3);
}

void tyres(cairo_t* cr, int n) {
  // The wheel positions are in the body's coordinates. Subtracting the left edge of the tyre
  // picture, its centre less half its width, turns them into the picture's own.
  for (double x : t::kWheelX) tyre(cr, n, x - (t::kTyresX - t::kTyresW / 2.0), t::kTyresH / 2.0);
}

// ---------------------------------------------------------------- buttons

void buttonTile(cairo_t* cr, int size, Color c) { tile(cr, 0, 0, size, size, c); }

void truckButton(cairo_t* cr, Body kind, int size) {
  buttonTile(cr, size, pal::sky);
  // Fits the body's width with 12 pixels free on each side; the translation below centres it in
  // height.
  const double k = (size - 24.0) / t::kBodyW;
  cairo_save(cr);
  cairo_translate(cr, 12, size / 2.0 - t::kBodyH * k / 2);
  cairo_scale(cr, k, k);
  body(cr, kind);
  // Moves to the tyre picture's corner within the body, undoing the shift made in tyres(). kTyresY
  // counts up from the body's bottom edge, so the tyres' centres land at kBodyH - kTyresY, which
  // has to match kWheelY for them to fill the hollows.
  cairo_translate(cr, t::kTyresX - t::kTyresW / 2.0, t::kBodyH - t::kTyresY - t::kTyresH / 2.0);
  tyres(cr, 1);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- bursts

void burstPicture(cairo_t* cr, int n) {
  const double c = 32, lw = 2.5;
  switch (n) {
  case 1: star(cr, c, c + 2, 26, 12, 5); paint(cr, pal::yellow, 6, 58, lw); break;
  case 2: heart(cr, c, c + 2, 48); paint(cr, pal::red, 10, 54, lw); break;
  case 3:
    gearShape(cr, c, c, 24, 8);
    paint(cr, pal::grey, 8, 56, lw);
    circle(cr, c, c, 8);
    paintFlat(cr, pal::white, lw);
    break;
  case 4: {  // a nut
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      // The 30 degree start puts corners at the top and bottom: k = 1 gives 90 degrees, the point
      // (32, 56).
      const double a = degrees(k * 60 + 30);
      if (k == 0) cairo_move_to(cr, c + 24 * std::cos(a), c + 24 * std::sin(a));
      else cairo_line_to(cr, c + 24 * std::cos(a), c + 24 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::grey, 8, 56, lw);
    circle(cr, c, c, 9);
    paintFlat(cr, pal::white, lw);
    break;
  }
  case 5:  // a bolt
    roundedRect(cr, c - 7, 22, 14, 34, 4);
    paint(cr, pal::grey, 22, 56, lw);
    roundedRect(cr, c - 17, 8, 34, 16, 5);
    paint(cr, pal::greyDark, 8, 24, lw);
    break;
  case 6:  // a spanner
    thickLine(cr, 18, 46, 42, 22, 9, pal::grey, lw);
    circle(cr, 44, 20, 12);
    paint(cr, pal::grey, 8, 32, lw);
    // Shifted along the handle's line, the white circle becomes the jaw's opening. It reaches
    // about 10.7 from the jaw's centre, leaving a thin rim of the 12 pixel disc at the far side.
    circle(cr, 48, 16, 5);
    paintFlat(cr, pal::white, 0);
    break;
  case 7:  // a tyre, small enough to be whole: chunky tread blocks round a grey rim
    for (int k = 0; k < 10; ++k) {
      const double a = degrees(k * 36.0);
      cairo_save(cr);
      // The blocks reach 23 + 4.5 = 27.5 from the centre, and half the outline brings that to
      // 28.75, within the 32 available.
      cairo_translate(cr, c + 23 * std::cos(a), c + 23 * std::sin(a));
      cairo_rotate(cr, a);
      roundedRect(cr, -4.5, -6, 9, 12, 2.5);
      cairo_restore(cr);
      paint(cr, kTyre, c - 28, c + 28, lw);
    }
    circle(cr, c, c, 23);
    paint(cr, kTyre, c - 23, c + 23, lw);
    circle(cr, c, c, 12);
    paint(cr, lighter(pal::grey, 0.2), c - 12, c + 12, lw);
    circle(cr, c, c, 4.5);
    paintFlat(cr, pal::red, lw * 0.8);
    break;
  case 8:  // a traffic cone
    cairo_new_path(cr);
    cairo_move_to(cr, c, 8);
    cairo_line_to(cr, c + 16, 50);
    cairo_line_to(cr, c - 16, 50);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::orange, 8, 50, lw);
    roundedRect(cr, c - 9, 26, 18, 8, 2);
    paintFlat(cr, pal::white, 0);
    roundedRect(cr, c - 24, 48, 48, 9, 4);
    paint(cr, pal::orange, 48, 57, lw);
    break;
  case 9: truck(cr, c, c, 56, pal::red, pal::yellow, lw); break;
  case 10:  // the whole flag, pole and all, made small
    // 0.19 is half the 0.38 scale, so the flag is centred across the square. The transform is not
    // restored here, so anything added after the flag in this case would be moved and shrunk too.
    cairo_translate(cr, 32 - t::kFlagW * 0.19, 3);
    cairo_scale(cr, 0.38, 0.38);
    flag(cr, 1, t::kFlagW, t::kFlagH);
    break;
  case 11:  // a steering wheel
    circle(cr, c, c, 24);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 22, 0, 2 * kPi);
    strokeWithOutline(cr, 6, pal::greyDark, lw);
    // Spokes point down, upper left and upper right. At 20 long they end inside the rim, which
    // spans 19 to 25, and the hub drawn last covers where they meet.
    for (double a : {90.0, 210.0, 330.0}) thickLine(cr, c, c, c + 20 * std::cos(degrees(a)), c + 20 * std::sin(degrees(a)), 5, pal::greyDark, lw * 0.6);
    circle(cr, c, c, 7);
    paint(cr, pal::red, c - 7, c + 7, lw);
    break;
  case 12:  // a traffic light
    roundedRect(cr, c - 13, 6, 26, 52, 9);
    paint(cr, pal::greyDark, 6, 58, lw);
    for (int k = 0; k < 3; ++k) {
      const Color lights[] = {pal::red, pal::yellow, pal::green};
      circle(cr, c, 16 + k * 16, 6);
      paintFlat(cr, lights[k], 1.5);
    }
    break;
  // The eyes keep their fixed offset of 11, landing at 21 and 43 on this small star.
  case 13: sticker(cr, 1, 64); break;
  case 14: star(cr, c, c + 2, 26, 12, 5); paint(cr, pal::sky, 6, 58, lw); break;
  case 15: heart(cr, c, c + 2, 48); paint(cr, pal::purple, 10, 54, lw); break;
  default:  // a horn
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 26);
    cairo_line_to(cr, 46, 12);
    cairo_line_to(cr, 46, 52);
    cairo_line_to(cr, 12, 38);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, pal::yellow, 12, 52, lw);
    circle(cr, 12, 32, 8);
    paint(cr, pal::red, 24, 40, lw);
    break;
  }
}

// ---------------------------------------------------------------- the workshop

void workshop(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h, lighter(pal::sky, 0.1), lighter(pal::sky, 0.65));
  sun(cr, 120, 150, 50, 0.1, true);
  cloud(cr, 560, 140, 180, 64);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // far pale hills and the town's roofs, the nearer green bank with the garage's workshop
  // behind the road, its roller door open, then the road the truck stands on
  scenery::hills(cr, w, 330, 22, 400, 0.5, 640, pal::green, 0.9);
  scenery::skyline(cr, -20, w + 20, 372, 90, 0.7, 41);
  hillBand(cr, w, 400, 26, 420, 0.2, 640);
  paint(cr, pal::lime, 360, 640, kLw);
  const double road = h - 690.0;
  decoration(cr, "garage", [&] {
    const double gx = 520, gw = 220, gTop = road - 190;
    // The wall runs 4 pixels past the road's upper edge, and the road, drawn later, covers its
    // foot. The cones below overlap the road by 2 for the same reason.
    roundedRect(cr, gx, gTop, gw, road - 20 - gTop + 4, 8);
    paint(cr, lighter(pal::sand, 0.3), gTop, road - 16, kLw);
    cairo_move_to(cr, gx - 14, gTop + 6);
    cairo_line_to(cr, gx + gw / 2, gTop - 40);
    cairo_line_to(cr, gx + gw + 14, gTop + 6);
    cairo_close_path(cr);
    paint(cr, pal::blue, gTop - 40, gTop + 6, kLw);
    roundedRect(cr, gx + 30, gTop + 40, gw - 60, road - 20 - gTop - 40, 6);
    paint(cr, darker(pal::greyDark, 0.3), gTop + 40, road - 20, kLw * 0.8);
    roundedRect(cr, gx + 30, gTop + 40, gw - 60, 40, 6);
    paint(cr, pal::grey, gTop + 40, gTop + 80, kLw * 0.8);
    // The slats gather in one path, at 52, 62 and 72 below the wall's top, and are stroked
    // together after the loop.
    for (double y = gTop + 52; y < gTop + 78; y += 10) {
      cairo_move_to(cr, gx + 34, y);
      cairo_line_to(cr, gx + gw - 34, y);
    }
    setColor(cr, withAlpha(pal::greyDark, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
  for (double x : {40.0, 90.0}) {  // traffic cones at the road's edge
    cairo_move_to(cr, x - 14, road - 18);
    cairo_line_to(cr, x, road - 62);
    cairo_line_to(cr, x + 14, road - 18);
    cairo_close_path(cr);
    paint(cr, pal::orange, road - 62, road - 18, kLw * 0.8);
    roundedRect(cr, x - 8, road - 46, 16, 7, 3);
    paintFlat(cr, pal::white, 0);
  }
  cairo_rectangle(cr, -10, road - 20, w + 20, 70);
  paint(cr, pal::greyDark, road - 20, road + 50, kLw);
  for (int k = 0; k < 5; ++k) {
    roundedRect(cr, 20 + k * 160, road + 8, 90, 12, 6);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  // the board the buttons lie on
  roundedRect(cr, 20, road + 62, w - 40, h - road - 80, 40);
  paint(cr, pal::tan, road + 62, h - 20, kLw);
  for (int k = 0; k < 4; ++k) {
    // Rows are measured up from the bottom edge to their centres, so a row at 200 in a 1280 high
    // picture gets a strip from 1008 to 1152. The loop needs four entries in kRows.
    roundedRect(cr, 44, h - t::kRows[k] - 72, w - 88, 144, 30);
    setColor(cr, withAlpha(pal::white, 0.35));
    cairo_fill(cr);
  }
}

}  // namespace

// The outer callbacks copy their loop values, so each would still draw its own picture if it ran
// after the loop had moved on.
ASSETGEN_SET(truck_art) {
  using namespace assetgen;
  picture(t::kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { workshop(cr, w, h); });
  // The order here decides the file numbers: truck_1 and btn_truck_1 are the lorry, 2 the tipper,
  // 3 the tanker. Reordering it would change what each file shows.
  const Body bodies[3] = {Body::Lorry, Body::Tipper, Body::Tanker};
  for (int i = 0; i < 3; ++i) {
    const Body kind = bodies[i];
    const std::string n = std::to_string(i + 1);
    picture(std::string(t::kDir) + "truck_" + n + ".png", t::kBodyW, t::kBodyH,
            [kind](cairo_t* cr, int, int) {
              bleeds(cr, kBottomEdge);  // its wheels run to the bottom edge, the tyres are laid over them
              body(cr, kind);
            });
    picture(std::string(t::kDir) + "btn_truck_" + n + ".png", t::kButtonSize, t::kButtonSize,
            [kind](cairo_t* cr, int s, int) { withRoom(cr, s, s, 3, [&] { truckButton(cr, kind, s); }); });
  }
  for (int i = 1; i <= 3; ++i) {
    picture(numbered("sticker_big_", i), t::kStickerSize, t::kStickerSize,
            [i](cairo_t* cr, int s, int) { withRoom(cr, s, s, 6, [&] { sticker(cr, i, s); }); });
    picture(numbered("flag_big_", i), t::kFlagW, t::kFlagH, [i](cairo_t* cr, int w, int h) {
      bleeds(cr, kBottomEdge);  // its pole goes on down into the truck's socket
      flag(cr, i, w, h);
    });
    picture(numbered("tyre_big_", i), t::kTyresW, t::kTyresH,
            [i](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 6, [&] { tyres(cr, i); }); });
    const std::string n = std::to_string(i);
    picture(std::string(t::kDir) + "btn_sticker_" + n + ".png", t::kButtonSize, t::kButtonSize, [i](cairo_t* cr, int s, int) {
      withRoom(cr, s, s, 3, [&] {
      buttonTile(cr, s, pal::lemon);
      // The sticker is centred at full size, not scaled, so it has to be smaller than the button
      // to leave a border of tile.
      cairo_translate(cr, (s - t::kStickerSize) / 2.0, (s - t::kStickerSize) / 2.0);
      sticker(cr, i, t::kStickerSize);
      });
    });
    picture(std::string(t::kDir) + "btn_flag_" + n + ".png", t::kButtonSize, t::kButtonSize, [i](cairo_t* cr, int s, int) {
      withRoom(cr, s, s, 3, [&] {
      buttonTile(cr, s, pal::lime);
      // Fits the flag by height with 10 pixels free above and below, then centres its scaled
      // width.
      const double k = (s - 20.0) / t::kFlagH;
      cairo_translate(cr, s / 2.0 - t::kFlagW * k / 2, 10);
      cairo_scale(cr, k, k);
      flag(cr, i, t::kFlagW, t::kFlagH);
      });
    });
    picture(std::string(t::kDir) + "btn_tyre_" + n + ".png", t::kButtonSize, t::kButtonSize, [i](cairo_t* cr, int s, int) {
      withRoom(cr, s, s, 3, [&] {
      buttonTile(cr, s, pal::coral);
      cairo_translate(cr, s / 2.0, s / 2.0);
      // At this scale the chunky tyre's 63 pixel reach becomes about 54, so the button has to be
      // wider than 108 to hold it.
      cairo_scale(cr, 0.85, 0.85);
      tyre(cr, i, 0, 0);
      });
    });
  }
  for (int n = 1; n <= 16; ++n)
    picture("res/Particles/BUILD-TRUCK/" + std::to_string(n) + ".png", 64, 64,
            [n](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 8, [&] { burstPicture(cr, n); }); });
}
