// The picture puzzle: eight pictures (a lion, a cow, a big boat, a jet, a duck, an apple, an
// elephant and a fish, each in its own place), and for each the base with three shaped
// empty places, the three pieces that fill them, and the finished picture; the strip's
// buttons, the table the puzzle lies on, and the eight particle pictures of its taps.
//
// A piece is cut out of the finished picture's pixels, so laid in its place it shows what
// the base is missing. An empty place is a pale hole with a dashed rim, plainly waiting.
#include "art/Bodies.hpp"
#include "art/Kit.hpp"
#include "art/PicturePuzzleArt.hpp"
#include "core/Registry.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace art;
using namespace art::picturepuzzle;

constexpr double kFrame = 8;  // the picture's rounded frame
constexpr double kCorner = 40;

std::string folder(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "res/PUZZLE/PUZZLE-%03d/", n + 1);
  return buf;
}

// ---------------------------------------------------------------- the pictures

void sky(cairo_t* cr, double w, double h, Color top, Color bottom) { vgradientRect(cr, 0, 0, w, h, top, bottom); }

void puff(cairo_t* cr, double x, double y, double w, double h) {
  cloud(cr, x, y, w, h);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

void acacia(cairo_t* cr, double x, double groundY, double s) {
  roundedRect(cr, x - s * 0.04, groundY - s * 0.7, s * 0.08, s * 0.7, s * 0.03);
  paint(cr, pal::brown, groundY - s * 0.7, groundY, 4);
  ellipse(cr, x, groundY - s * 0.74, s * 0.42, s * 0.12);
  paint(cr, pal::leaf, groundY - s * 0.86, groundY - s * 0.62, 4);
}

void ground(cairo_t* cr, double w, double h, double y, Color c, double phase) {
  hillBand(cr, w, y, 8, 260, phase, h + 10);
  paint(cr, c, y - 10, h, 0);
}

void scene(cairo_t* cr, int n) {
  const double w = kPictureW, h = kPictureH;
  switch (n) {
    case 0:  // the lion on the savanna
      sky(cr, w, h, lighter(pal::orange, 0.65), lighter(pal::yellow, 0.7));
      sun(cr, 170, 58, 32, 0.2, true);  // clear of the tail's tip at the top left
      acacia(cr, 440, 250, 160);
      ground(cr, w, h, 250, mix(pal::yellow, pal::lime, 0.35), 0.4);
      grassTufts(cr, 0, w, 370, 14, darker(mix(pal::yellow, pal::lime, 0.35), 0.2), 7);
      body(cr, Body::Lion, 250, 350, 390);
      break;
    case 1:  // the cow on the farm
      sky(cr, w, h, lighter(pal::sky, 0.2), lighter(pal::sky, 0.6));
      puff(cr, 90, 50, 120, 48);
      house(cr, 70, 180, 110, pal::red);
      for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 150 + i * 62, 196, 12, 60, 5);
        paint(cr, pal::cream, 196, 256, 3);
      }
      cairo_rectangle(cr, 140, 210, 380, 10);
      paint(cr, pal::cream, 210, 220, 3);
      ground(cr, w, h, 250, pal::green, 1.2);
      for (double x : {40.0, 470.0}) flower(cr, x, 356, 12, pal::pink, pal::yellow);
      body(cr, Body::Cow, 260, 350, 390);
      break;
    case 2: {  // the big boat on the sea
      sky(cr, w, h, lighter(pal::skyDeep, 0.3), lighter(pal::sky, 0.6));
      sun(cr, 456, 60, 30, 0.6, true);
      puff(cr, 110, 56, 130, 50);
      for (auto [x, y, r] : {std::tuple{372.0, 70.0, 16.0}, {392.0, 46.0, 20.0}, {420.0, 26.0, 24.0}}) {
        circle(cr, x, y, r);
        paintFlat(cr, lighter(pal::grey, 0.5), 3);
      }
      waveBand(cr, -10, w + 10, 250, 6, 130, 0.3, h + 10);
      paint(cr, pal::water, 250, h, 0);
      body(cr, Body::BigBoat, 250, 300, 440);
      waveBand(cr, -10, w + 10, 292, 9, 110, 0.8, h + 10);
      paint(cr, pal::waterDeep, 290, h, 0);
      waveCrests(cr, 20, w - 20, 296, 10, 0.2);
      waveCrests(cr, 40, w - 40, 350, 9, 0.7);
      break;
    }
    case 3: {  // the jet in the sky
      sky(cr, w, h, lighter(pal::skyDeep, 0.1), lighter(pal::sky, 0.55));
      puff(cr, 90, 300, 150, 56);
      puff(cr, 420, 330, 130, 50);
      puff(cr, 330, 60, 110, 44);
      // its trail
      for (double y : {160.0, 180.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y + 16);
        cairo_curve_to(cr, 20, y + 12, 40, y + 4, 60, y);
        setColor(cr, withAlpha(pal::white, 0.85));
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
      body(cr, Body::Jet, 262, 350, 420);
      break;
    }
    case 4: {  // the duck on the pond
      sky(cr, w, h, lighter(pal::sky, 0.2), lighter(pal::sky, 0.65));
      puff(cr, 400, 60, 140, 52);
      ground(cr, w, h, 190, pal::lime, 0.9);
      for (double x : {30.0, 56.0, 470.0, 496.0}) {
        roundedRect(cr, x - 4, 150, 8, 100, 4);
        paint(cr, pal::leaf, 150, 250, 3);
        ellipse(cr, x, 150, 8, 22);
        paint(cr, pal::brown, 128, 172, 3);
      }
      ellipse(cr, w / 2, 300, 300, 110);
      paint(cr, pal::water, 190, h, 5);
      body(cr, Body::Duck, 250, 310, 330);
      waveCrests(cr, 80, 440, 312, 10, 0.3);
      for (double x : {92.0, 420.0}) {
        ellipse(cr, x, 340, 30, 11);
        paintFlat(cr, pal::lime, 3);
      }
      break;
    }
    case 5: {  // the apple on a picnic blanket
      sky(cr, w, h, lighter(pal::sky, 0.25), lighter(pal::sky, 0.65));
      sun(cr, 70, 60, 30, 0.1, true);
      tree(cr, 450, 220, 170, pal::green);
      ground(cr, w, h, 210, pal::lime, 0.2);
      // a red and white checked blanket
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, 70, 280);
      cairo_line_to(cr, 450, 280);
      cairo_line_to(cr, 500, 384);
      cairo_line_to(cr, 20, 384);
      cairo_close_path(cr);
      cairo_clip_preserve(cr);
      setColor(cr, pal::white);
      cairo_fill(cr);
      for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, i * 40, 270, 20, 120);
        setColor(cr, withAlpha(pal::red, 0.55));
        cairo_fill(cr);
      }
      for (int j = 0; j < 4; ++j) {
        cairo_rectangle(cr, 0, 280 + j * 28, w, 14);
        setColor(cr, withAlpha(pal::red, 0.55));
        cairo_fill(cr);
      }
      cairo_restore(cr);
      body(cr, Body::Apple, 260, 336, 300);
      break;
    }
    case 6:  // the elephant on the savanna
      sky(cr, w, h, lighter(pal::skyDeep, 0.35), lighter(pal::yellow, 0.75));
      sun(cr, 450, 60, 30, 0.4, true);
      acacia(cr, 70, 250, 150);
      ground(cr, w, h, 250, mix(pal::yellow, pal::lime, 0.45), 2.0);
      grassTufts(cr, 0, w, 372, 14, darker(mix(pal::yellow, pal::lime, 0.45), 0.2), 17);
      body(cr, Body::Elephant, 256, 350, 380);
      break;
    case 7: {  // the fish in the sea
      sky(cr, w, h, lighter(pal::water, 0.2), pal::waterDeep);
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 + i * 110, h);
        cairo_curve_to(cr, 20 + i * 110, h - 60, 60 + i * 110, h - 100, 40 + i * 110, h - 150 + (i % 2) * 40);
        setColor(cr, pal::ink);
        cairo_set_line_width(cr, 18);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, i % 2 ? pal::green : pal::leaf);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
      }
      ellipse(cr, w / 2, h + 10, 320, 50);
      paint(cr, pal::sand, h - 40, h, 4);
      for (auto [x, y, r] : {std::tuple{440.0, 120.0, 12.0}, {458.0, 88.0, 8.0}, {446.0, 62.0, 6.0}, {70.0, 80.0, 9.0}}) {
        circle(cr, x, y, r);
        paintFlat(cr, withAlpha(pal::white, 0.4), 3);
      }
      body(cr, Body::Fish, 250, 320, 400);
      break;
    }
    default: break;
  }
}

// The finished picture: the scene in a rounded frame.
void finished(cairo_t* cr, int n) {
  const double w = kPictureW, h = kPictureH;
  cairo_save(cr);
  roundedRect(cr, kFrame / 2, kFrame / 2, w - kFrame, h - kFrame, kCorner);
  cairo_clip(cr);
  scene(cr, n);
  cairo_restore(cr);
  roundedRect(cr, kFrame / 2, kFrame / 2, w - kFrame, h - kFrame, kCorner);
  outline(cr, kFrame);
}

// ---------------------------------------------------------------- the shaped places

// The path of a place's shape, centred on (cx, cy).
void cutPath(cairo_t* cr, Cut cut, double cx, double cy, double s) {
  cairo_new_path(cr);
  switch (cut) {
    case Cut::Circle: circle(cr, cx, cy, s / 2); break;
    case Cut::Square: roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.16); break;
    case Cut::Triangle: {
      // a triangle with rounded corners, point up
      const double r = s * 0.1;
      const double pts[3][2] = {{cx, cy - s * 0.5}, {cx + s * 0.5, cy + s * 0.4}, {cx - s * 0.5, cy + s * 0.4}};
      for (int i = 0; i < 3; ++i) {
        const double* a = pts[(i + 2) % 3];
        const double* b = pts[i];
        const double* c = pts[(i + 1) % 3];
        auto toward = [r](const double* from, const double* to, double* out) {
          const double dx = to[0] - from[0], dy = to[1] - from[1], len = std::hypot(dx, dy);
          out[0] = from[0] + dx / len * r * 1.8;
          out[1] = from[1] + dy / len * r * 1.8;
        };
        double p1[2], p2[2];
        toward(b, a, p1);
        toward(b, c, p2);
        if (i == 0) cairo_move_to(cr, p1[0], p1[1]);
        else cairo_line_to(cr, p1[0], p1[1]);
        cairo_curve_to(cr, b[0], b[1], b[0], b[1], p2[0], p2[1]);
      }
      cairo_close_path(cr);
      break;
    }
    case Cut::Star: star(cr, cx, cy + s * 0.04, s * 0.52, s * 0.25, 5, 0, 0.3); break;
    case Cut::Heart: heart(cr, cx, cy, s); break;
  }
}

void base(cairo_t* cr, int n) {
  finished(cr, n);
  for (const Place& p : kPlaces[static_cast<std::size_t>(n)]) {
    // the hole: pale, a soft shadow under its top edge, a dashed rim
    cutPath(cr, p.cut, p.x, p.y, p.size);
    setColor(cr, lighter(pal::lilac, 0.55));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, 0, 10);
    cairo_new_path(cr);
    cutPath(cr, p.cut, p.x, p.y - 10, p.size);
    setColor(cr, withAlpha(pal::ink, 0.18));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_restore(cr);
    cutPath(cr, p.cut, p.x, p.y, p.size);
    outline(cr, 4);
    cutPath(cr, p.cut, p.x, p.y, p.size - 18);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, withAlpha(pal::purple, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// Piece i: the finished picture's pixels inside the place's shape, outlined.
void piece(cairo_t* cr, int n, int i, int side) {
  const Place& p = kPlaces[static_cast<std::size_t>(n)][static_cast<std::size_t>(i)];
  const double ox = side / 2.0 - p.x, oy = side / 2.0 - p.y;
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureW, kPictureH);
  cairo_t* wcr = cairo_create(whole);
  finished(wcr, n);
  cairo_destroy(wcr);
  cutPath(cr, p.cut, side / 2.0, side / 2.0, p.size);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_set_source_surface(cr, whole, ox, oy);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(whole);
  cutPath(cr, p.cut, side / 2.0, side / 2.0, p.size);
  outline(cr, 5);
  cutPath(cr, p.cut, side / 2.0, side / 2.0, p.size - 9);
  setColor(cr, withAlpha(pal::white, 0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A strip button: the finished picture, small, on a round-cornered tile.
void thumb(cairo_t* cr, int n) {
  roundedRect(cr, 4, 6, kThumbW - 8, kThumbH - 8, 22);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  cairo_save(cr);
  roundedRect(cr, 4, 2, kThumbW - 8, kThumbH - 8, 22);
  cairo_clip(cr);
  const double k = (kThumbW - 8) / double(kPictureW);
  cairo_translate(cr, 4, 2 + (kThumbH - 8 - kPictureH * k) / 2);
  cairo_scale(cr, k, k);
  setColor(cr, pal::cream);
  cairo_paint(cr);
  scene(cr, n);
  cairo_restore(cr);
  roundedRect(cr, 4, 2, kThumbW - 8, kThumbH - 8, 22);
  outline(cr, 5);
}

// The room the puzzle is played in: a soft wall, a shelf along the top for the strip, and
// a wooden table under the picture.
void background(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h, lighter(pal::lilac, 0.6), lighter(pal::sky, 0.6));
  // little stars on the wallpaper
  Rng rng(77);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(20, w - 20), y = rng.range(220, h - 560);
    star(cr, x, y, 12, 5.5, 5, rng.range(0, 1), 0.3);
    setColor(cr, withAlpha(pal::white, 0.55));
    cairo_fill(cr);
  }
  // the strip's shelf
  const double shelfTop = h - kStripY - kStripH / 2 - 8, shelfBottom = shelfTop + kStripH + 16;
  roundedRect(cr, -20, shelfTop, w + 40, shelfBottom - shelfTop, 20);
  paint(cr, pal::tan, shelfTop, shelfBottom, 5);
  // the table
  const double tableTop = h - kBaseY - kPictureH / 2 - 60;
  roundedRect(cr, 40, tableTop, w - 80, h - tableTop + 40, 40);
  paint(cr, lighter(pal::brown, 0.25), tableTop, h, 6);
  for (double y = tableTop + 60; y < h; y += 70) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, y);
    cairo_line_to(cr, w - 60, y);
    setColor(cr, withAlpha(pal::brown, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The tap particles: eight bright little shapes.
void particle(cairo_t* cr, int k) {
  const double c = 32, lw = 3;
  switch (k) {
    case 1: star(cr, c, c + 2, 26, 12, 5, 0, 0.35); paint(cr, pal::yellow, 6, 58, lw); break;
    case 2: heart(cr, c, c + 2, 48); paint(cr, pal::rose, 10, 56, lw); break;
    case 3: circle(cr, c, c, 22); paint(cr, pal::sky, 10, 54, lw); shine(cr, 24, 22, 8, 5); break;
    case 4: puzzlePiece(cr, 14, 18, 34); paint(cr, pal::lime, 10, 54, lw); break;
    case 5: roundedRect(cr, 12, 12, 40, 40, 9); paint(cr, pal::orange, 12, 52, lw); break;
    case 6: cutPath(cr, Cut::Triangle, c, c + 2, 46); paint(cr, pal::purple, 8, 54, lw); break;
    case 7: flower(cr, c, c - 12, 16, pal::pink, pal::yellow); break;  // its stem inside the square
    default:
      cairo_new_path(cr);
      cairo_move_to(cr, c, 6);
      cairo_line_to(cr, 56, c);
      cairo_line_to(cr, c, 58);
      cairo_line_to(cr, 8, c);
      cairo_close_path(cr);
      paint(cr, pal::teal, 6, 58, lw);
      break;
  }
}

}  // namespace

ASSETGEN_SET(picture_puzzle_art) {
  using namespace assetgen;
  for (int n = 0; n < kPuzzles; ++n) {
    const std::string dir = folder(n);
    exactPicture(dir + "full_image.png", kPictureW, kPictureH, [n](cairo_t* cr, int, int) { finished(cr, n); });
    exactPicture(dir + "puzzle_base.png", kPictureW, kPictureH, [n](cairo_t* cr, int, int) { base(cr, n); });
    for (int i = 0; i < 3; ++i) {
      const int side = pieceSide(kPlaces[static_cast<std::size_t>(n)][static_cast<std::size_t>(i)]);
      char name[32];
      std::snprintf(name, sizeof name, "shape_%03d.png", i + 1);
      exactPicture(dir + name, side, side, [n, i](cairo_t* cr, int w, int) { piece(cr, n, i, w); });
    }
    char thumbPath[48];
    std::snprintf(thumbPath, sizeof thumbPath, "res/PUZZLE/Buttons/puzzle_%d.png", n + 1);
    picture(thumbPath, kThumbW, kThumbH, [n](cairo_t* cr, int w, int h) { withRoom(cr, w, h, 3, [&] { thumb(cr, n); }); });
  }
  picture(kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
  for (int k = 1; k <= 8; ++k)
    picture("res/Particles/PUZZLE/" + std::to_string(k) + ".png", 64, 64, [k](cairo_t* cr, int w, int h) {
      withRoom(cr, w, h, 6, [&] { particle(cr, k); });
    });
}
