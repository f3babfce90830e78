// The jigsaw: eight animal pictures, each whole and cut into four square tiles, and the
// board's background with the tray the tiles lie in.
//
// A tile is cut out of the whole picture's pixels, so the four tiles laid edge to edge give
// back the whole picture pixel for pixel:
// 01 top left, 02 top right, 03 bottom left, 04 bottom right. Each picture has a sky at the
// top and the ground at the bottom, so a child can tell when a tile stands upright.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/Jigsaw.hpp"

#include <cmath>
#include <tuple>
#include <string>

namespace {

using namespace art;

using engine::kPi;

constexpr int kTile = 250;          // one tile; the whole picture is 2 x 2 tiles
// The tray's centre, in design units from the bottom of the screen. Low enough that the
// well-done popup sliding down from the top (its buttons end near y = 900) stays clear of
// the whole picture, which is drawn above the popup.
constexpr double kTrayCentreY = 540;
constexpr int kWhole = 2 * kTile;

enum class Place { Farm, Savanna, Pond, Jungle, Mud, Meadow, Beach };

struct JigsawAnimal {
  const char* folder;  // the tiles' folder
  const char* whole;   // the whole picture's file name
  Place place;
};

const JigsawAnimal kAnimals[] = {
    {"Cow", "Cow.png", Place::Farm},          {"Elephant", "elephant.png", Place::Savanna},
    {"Frog", "frog.png", Place::Pond},        {"Monkey", "monkey.png", Place::Jungle},
    {"Pig", "pig.png", Place::Mud},           {"Rabbit", "rabbit.png", Place::Meadow},
    {"Rhino", "rhino.png", Place::Savanna},   {"Tortoise", "tortoise.png", Place::Beach},
};

// The place behind the animal: sky and sun above, its own ground below.
void scenery(cairo_t* cr, Place place, double s) {
  const bool dry = place == Place::Savanna;
  vgradientRect(cr, 0, 0, s, s * 0.8, dry ? lighter(pal::orange, 0.7) : lighter(pal::sky, 0.2),
                dry ? lighter(pal::yellow, 0.6) : lighter(pal::sky, 0.6));
  sun(cr, s * 0.13, s * 0.13, s * 0.065, 0.0, true);
  cloud(cr, s * 0.82, s * 0.12, s * 0.26, s * 0.1);
  setColor(cr, pal::white);
  cairo_fill(cr);
  Color ground = pal::green;
  switch (place) {
    case Place::Savanna: ground = mix(pal::yellow, pal::lime, 0.35); break;
    case Place::Beach: ground = pal::sand; break;
    case Place::Mud: ground = pal::lime; break;
    case Place::Jungle: ground = pal::leaf; break;
    default: break;
  }
  if (place == Place::Beach) {
    // the sea on the horizon, then the sand
    cairo_rectangle(cr, 0, s * 0.5, s, s * 0.2);
    shadeFill(cr, pal::water, s * 0.5, s * 0.7);
    cairo_new_path(cr);
    waveCrests(cr, s * 0.05, s * 0.95, s * 0.52, s * 0.02, 0.2);
  }
  if (place == Place::Jungle) {
    for (int i = 0; i < 5; ++i) {
      double x = s * (0.05 + i * 0.23);
      ellipse(cr, x, s * 0.58, s * 0.15, s * 0.1);
      paint(cr, i % 2 ? pal::green : pal::leaf, s * 0.48, s * 0.68, s * 0.008);
    }
  }
  if (place == Place::Savanna) {
    // a flat-topped tree far away, on the left where the animal leaves room
    cairo_rectangle(cr, s * 0.12, s * 0.42, s * 0.02, s * 0.16);
    setColor(cr, pal::brown);
    cairo_fill(cr);
    ellipse(cr, s * 0.13, s * 0.42, s * 0.1, s * 0.035);
    paintFlat(cr, pal::leaf, s * 0.006);
  }
  hillBand(cr, s, s * 0.66, s * 0.02, s * 0.7, 0.3, s);
  paint(cr, ground, s * 0.62, s, 0);
  if (place == Place::Pond) {
    ellipse(cr, s * 0.5, s * 0.86, s * 0.46, s * 0.12);
    paint(cr, pal::water, s * 0.74, s * 0.98, s * 0.008);
    for (double x : {0.18, 0.8}) {
      ellipse(cr, s * x, s * 0.86, s * 0.07, s * 0.03);
      paintFlat(cr, pal::lime, s * 0.005);
    }
  }
  if (place == Place::Mud) {
    // a muddy puddle to roll in
    ellipse(cr, s * 0.5, s * 0.9, s * 0.44, s * 0.09);
    paint(cr, mix(pal::brown, pal::tan, 0.4), s * 0.81, s * 0.99, s * 0.008);
    for (double x : {0.3, 0.62}) {
      ellipse(cr, s * x, s * 0.88, s * 0.05, s * 0.015);
      setColor(cr, withAlpha(pal::white, 0.35));
      cairo_fill(cr);
    }
  }
  if (place == Place::Farm || place == Place::Meadow) {
    for (double x : {0.08, 0.9}) flower(cr, s * x, s * 0.9, s * 0.035, pal::pink, pal::yellow);
    flower(cr, s * 0.82, s * 0.78, s * 0.03, pal::white, pal::yellow);
  }
  if (place == Place::Meadow) carrot(cr, s * 0.14, s * 0.8, s * 0.14, -30, s * 0.006);
  grassTufts(cr, 0, s, s * 0.97, s * 0.03, darker(ground, 0.15), 31);
}

void animal(cairo_t* cr, int index, double s) {
  const double cx = s / 2;
  switch (index) {
    case 0: animalHead(cr, Animal::Cow, cx, s * 0.52, s * 0.3); break;
    case 1: elephantHead(cr, cx, s * 0.44, s * 0.27, 0.5, 0.6); break;
    case 2: animalHead(cr, Animal::Frog, cx, s * 0.55, s * 0.3); break;
    case 3: animalHead(cr, Animal::Monkey, cx, s * 0.5, s * 0.3); break;
    case 4: animalHead(cr, Animal::Pig, cx, s * 0.52, s * 0.3); break;
    case 5: animalHead(cr, Animal::Rabbit, cx, s * 0.6, s * 0.24); break;
    case 6:
      ellipse(cr, cx, s * 0.8, s * 0.36, s * 0.035);
      setColor(cr, withAlpha(pal::ink, 0.16));
      cairo_fill(cr);
      rhino(cr, cx - s * 0.01, s * 0.8, s * 0.76, 0.25);
      break;
    case 7:
      cairo_save(cr);
      cairo_translate(cr, s * 0.06, s * 0.3);
      turtle(cr, s * 0.88, s * 0.6, 0.25);
      cairo_restore(cr);
      break;
    default: break;
  }
}

// The whole picture: a rounded frame round the scene and its animal.
void wholePicture(cairo_t* cr, int index) {
  const double s = kWhole, lw = 8, r = 44;
  cairo_save(cr);
  roundedRect(cr, lw / 2, lw / 2, s - lw, s - lw, r);
  cairo_clip(cr);
  scenery(cr, kAnimals[index].place, s);
  cairo_restore(cr);
  framedContent(cr, "frame", [&] { roundedRect(cr, lw, lw, s - 2 * lw, s - 2 * lw, r - lw / 2); },
                [&] { animal(cr, index, s); });
  roundedRect(cr, lw / 2, lw / 2, s - lw, s - lw, r);
  outline(cr, lw);
  roundedRect(cr, lw * 1.8, lw * 1.8, s - lw * 3.6, s - lw * 3.6, r * 0.8);
  setColor(cr, withAlpha(pal::white, 0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The play area: a wooden tray centred where the four tiles lie, with grass, a fence and
// water at the bottom for the boat.
void jigsawBackground(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h * 0.55, lighter(pal::skyDeep, 0.3), lighter(pal::sky, 0.5));
  // the sky above the tray is not left empty: a rainbow arches over it, with a cloud at
  // each foot and two birds (the well-done popup covers it when it comes down)
  const Color bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::purple};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2.0, h * 0.36, w * 0.4 - i * 20, kPi, 2 * kPi);
    setColor(cr, withAlpha(bands[i], 0.8));
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
  }
  for (double fx : {0.1, 0.9}) {
    cloud(cr, w * fx, h * 0.34, 190, 80);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  cloud(cr, w * 0.18, h * 0.07, 150, 64);
  setColor(cr, pal::white);
  cairo_fill(cr);
  for (auto [bx, by, bs] : {std::tuple{0.44, 0.1, 22.0}, std::tuple{0.53, 0.13, 16.0}}) {
    cairo_new_path(cr);
    const double x = w * bx, y = h * by;
    cairo_move_to(cr, x - bs, y);
    cairo_curve_to(cr, x - bs * 0.6, y - bs * 0.55, x - bs * 0.2, y - bs * 0.5, x, y);
    cairo_curve_to(cr, x + bs * 0.2, y - bs * 0.5, x + bs * 0.6, y - bs * 0.55, x + bs, y);
    setColor(cr, pal::inkSoft);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // far pale hills and a tree line under the rainbow's feet, then the meadow nearer
  scenery::hills(cr, w, h * 0.47, 22, 380, 0.1, h, pal::green, 0.9);
  scenery::treeLine(cr, -20, w + 20, h * 0.49, 60, 0.75, 17);
  hillBand(cr, w, h * 0.5, 24, 420, 0.4, h);
  paint(cr, scenery::far(pal::lime, 0.25), h * 0.46, h, 0);
  hillBand(cr, w, h * 0.62, 16, 300, 1.7, h);
  paint(cr, pal::green, h * 0.6, h, 0);
  tree(cr, w * 0.08, h * 0.54, 150, pal::green);
  tree(cr, w * 0.93, h * 0.56, 130, pal::lime);
  for (double fx : {0.1, 0.3, 0.72, 0.9})
    flower(cr, w * fx, h * 0.82, 14, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  grassTufts(cr, 0, w, h * 0.865, 16, pal::leaf, 41);
  // the tray: its well fits the four tiles with their 10-unit gaps
  const double cx = w / 2.0, cy = h - kTrayCentreY;
  const double tray = kTile + 30, well = kTile + 12;
  roundedRect(cr, cx - tray, cy - tray + 8, 2 * tray, 2 * tray, 44);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, cx - tray, cy - tray, 2 * tray, 2 * tray, 44);
  paint(cr, pal::tan, cy - tray, cy + tray, 7);
  roundedRect(cr, cx - well, cy - well, 2 * well, 2 * well, 34);
  paint(cr, darker(pal::sand, 0.08), cy - well, cy + well, 4);
  // faint lines where the four tiles close
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - kTile);
  cairo_line_to(cr, cx, cy + kTile);
  cairo_move_to(cr, cx - kTile, cy);
  cairo_line_to(cr, cx + kTile, cy);
  setColor(cr, withAlpha(pal::brown, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  puzzlePiece(cr, cx - (kTile - 10), cy + (kTile - 50), 40);
  setColor(cr, withAlpha(pal::brown, 0.2));
  cairo_fill(cr);
  waveBand(cr, -10, w + 10, h * 0.885, 8, 170, 0.5, h + 10);
  shadeFill(cr, pal::water, h * 0.88, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.885, 10, 0.1);
  // long grass in front at both ends of the bank
  scenery::foregroundGrass(cr, -10, 90, h * 0.892, 62, pal::leaf, 12);
  scenery::foregroundGrass(cr, 680, w + 10, h * 0.892, 62, pal::leaf, 13);
}

}  // namespace

ASSETGEN_SET(jigsaw_art) {
  using namespace assetgen;
  for (int i = 0; i < int(std::size(kAnimals)); ++i) {
    const assets::jigsaw::Animal& files = assets::jigsaw::kAnimals[std::size_t(i)];
    exactPicture(files.whole, kWhole, kWhole,
            [i](cairo_t* cr, int, int) { wholePicture(cr, i); });
    for (int tileNo = 1; tileNo <= 4; ++tileNo) {
      const int col = (tileNo - 1) % 2, row = (tileNo - 1) / 2;
      exactPicture(files.tiles[std::size_t(tileNo - 1)], kTile, kTile,
              [i, col, row](cairo_t* cr, int, int) {
                // Drawn whole, then copied pixel for pixel: the rasteriser's edges are not
                // exactly the same when a drawing is merely shifted.
                cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWhole, kWhole);
                cairo_t* wcr = cairo_create(whole);
                wholePicture(wcr, i);
                cairo_destroy(wcr);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cr, whole, -col * kTile, -row * kTile);
                cairo_paint(cr);
                cairo_surface_destroy(whole);
              });
    }
  }
  picture(assets::jigsaw::kBackground, 768, 1280,
          [](cairo_t* cr, int w, int h) { jigsawBackground(cr, w, h); });
}
