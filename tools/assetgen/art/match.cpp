// The match board: eight animals, each as a board card (its shadow) and as the match card
// that is laid on it (the animal in its colours), and the board's background. A matched
// place takes the match card's picture, so the board fills with colour as the child plays.
//
// Pictures 3 and 4 are the frog and the toad: the frog sits up slim and green with big
// eyes, the toad squats wide, brown and warty, so their shadows differ as well.
#include "art/Bodies.hpp"
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "art/MatchArt.hpp"
#include "core/Registry.hpp"

#include <cstdio>
#include <string>

namespace {

using namespace art;
using namespace art::match;

constexpr Body kAnimals[] = {Body::Elephant, Body::Rhino,  Body::Frog, Body::Toad,
                             Body::Monkey,   Body::Rabbit, Body::Cow,  Body::Pig};

void animal(cairo_t* cr, int k) { body(cr, kAnimals[k], kCardW / 2.0, kCardH - 14.0, kAnimalSize); }

void card(cairo_t* cr, Color c) {
  const double lw = 5;
  roundedRect(cr, lw, lw + 4, kCardW - 2 * lw, kCardH - 2 * lw - 2, 26);
  setColor(cr, withAlpha(pal::ink, 0.2));
  cairo_fill(cr);
  roundedRect(cr, lw, lw, kCardW - 2 * lw, kCardH - 2 * lw - 2, 26);
  paint(cr, c, lw, kCardH - lw, lw);
}

void boardCard(cairo_t* cr, int k) {
  card(cr, lighter(pal::cream, 0.3));
  shadowOf(cr, kCardW, kCardH, [k](cairo_t* s) { animal(s, k); }, withAlpha(mix(pal::navy, pal::purple, 0.35), 0.75));
}

constexpr const char* kNames[] = {"elephant", "rhino", "frog", "toad", "monkey", "rabbit", "cow", "pig"};

void matchCard(cairo_t* cr, int k) {
  card(cr, lighter(pal::sky, 0.7));
  shine(cr, 50, 30, 40, 12, 0.5);
  subject(cr, kNames[k], [&] { animal(cr, k); });
}

// A wooden board standing in a meadow, its eight places waiting; the match card's home on
// the grass below it, water for the boat at the bottom.
void background(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h * 0.45, lighter(pal::skyDeep, 0.35), lighter(pal::sky, 0.55));
  cloud(cr, 120, 60, 160, 64);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, 430, 110, 120, 50);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // far pale hills with a tree line and a village's roofs, the meadow nearer, a tree at
  // each side behind the board
  scenery::hills(cr, w, h * 0.33, 20, 360, 0.3, h, pal::green, 0.9);
  scenery::skyline(cr, 250, 520, h * 0.35, 56, 0.7, 9);
  scenery::treeLine(cr, -20, 260, h * 0.355, 56, 0.75, 21);
  scenery::treeLine(cr, 510, w + 20, h * 0.355, 56, 0.75, 22);
  hillBand(cr, w, h * 0.4, 20, 340, 0.8, h);
  paint(cr, scenery::far(pal::lime, 0.25), h * 0.36, h, 0);
  tree(cr, 40, h * 0.44, 170, pal::green);
  tree(cr, w - 40, h * 0.46, 150, pal::leaf);
  hillBand(cr, w, h * 0.62, 14, 280, 2.2, h);
  paint(cr, pal::green, h * 0.6, h, 0);
  // the board on its two posts, its shadow on the grass
  const double top = h - kBoardTop, bottom = h - kBoardBottom;
  scenery::groundShadow(cr, w / 2.0, bottom + 128, 240, 16);
  for (double x : {kBoardLeft + 60, kBoardRight - 60}) {
    roundedRect(cr, x - 14, bottom - 20, 28, 150, 8);
    paint(cr, pal::brown, bottom, bottom + 130, 5);
  }
  roundedRect(cr, kBoardLeft, top, kBoardRight - kBoardLeft, bottom - top, 36);
  paint(cr, pal::tan, top, bottom, 7);
  roundedRect(cr, kBoardLeft + 16, top + 16, kBoardRight - kBoardLeft - 32, bottom - top - 32, 26);
  paint(cr, lighter(pal::tan, 0.35), top, bottom, 3);
  for (double y : {top + 6.0, bottom - 6.0})
    for (double x : {kBoardLeft + 30, kBoardRight - 30}) {
      circle(cr, x, y + (y < h / 2 ? 14 : -14), 6);
      paintFlat(cr, pal::greyDark, 2);
    }
  for (double fx : {0.08, 0.9})
    flower(cr, w * fx, h - 150, 13, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  grassTufts(cr, 0, w, h * 0.865, 16, pal::leaf, 57);
  waveBand(cr, -10, w + 10, h * 0.885, 8, 170, 0.7, h + 10);
  shadeFill(cr, pal::water, h * 0.88, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.885, 10, 0.6);
  // reeds and long grass in front at both ends of the bank
  scenery::foregroundGrass(cr, -10, 90, h * 0.892, 60, pal::leaf, 14);
  scenery::reed(cr, 50, h * 0.9, 110, 0.2);
  scenery::foregroundGrass(cr, 680, w + 10, h * 0.892, 60, pal::leaf, 15);
  scenery::reed(cr, 720, h * 0.9, 120, -0.3);
}

}  // namespace

ASSETGEN_SET(match_art) {
  using namespace assetgen;
  for (int k = 0; k < int(std::size(kAnimals)); ++k) {
    char dir[64];
    std::snprintf(dir, sizeof dir, "res/G_Match_it/image_%02d/image_%02d", k + 1, k + 1);
    picture(std::string(dir) + ".png", kCardW, kCardH, [k](cairo_t* cr, int, int) { boardCard(cr, k); });
    picture(std::string(dir) + "_match.png", kCardW, kCardH, [k](cairo_t* cr, int, int) { matchCard(cr, k); });
  }
  picture(kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
