// The letters' and the numbers' boards: one drawing for both. The card hangs in the sky at
// the top; below it, each board stands in its own place: far pale hills and a tree line
// behind, the light board holding the buttons in the middle, the meadow and the water the
// boat rows on in front. The letters' board stands in a meadow with a little schoolhouse far
// off; the numbers' under a rainbow, with a low fence along the meadow below it.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "core/Registry.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "games/assets/NumberScene.hpp"

#include <cstdint>
#include <functional>
#include <numbers>

namespace {

using namespace art;
namespace sc = art::scenery;

// Where a board's buttons sit, as shares of the screen's height, and its colour.
struct Board {
  double top, height;  // shares of the height
  double inset, radius;
  Color colour;
  std::uint32_t seed;
};

void schoolhouse(cairo_t* cr, double x, double ground, double depth) {
  roundedRect(cr, x - 46, ground - 52, 92, 52, 4);
  sc::paintFar(cr, pal::red, ground - 52, ground, 3.5, depth);
  cairo_move_to(cr, x - 56, ground - 48);
  cairo_line_to(cr, x, ground - 88);
  cairo_line_to(cr, x + 56, ground - 48);
  cairo_close_path(cr);
  sc::paintFar(cr, pal::brown, ground - 88, ground - 48, 3.5, depth);
  roundedRect(cr, x - 10, ground - 106, 20, 22, 3);
  sc::paintFar(cr, pal::cream, ground - 106, ground - 84, 3, depth);
  circle(cr, x, ground - 95, 5);
  setColor(cr, sc::far(pal::yellow, depth));
  cairo_fill(cr);
  for (double dx : {-28.0, 28.0}) {
    roundedRect(cr, x + dx - 9, ground - 40, 18, 16, 3);
    setColor(cr, sc::far(lighter(pal::sky, 0.3), depth));
    cairo_fill(cr);
  }
  roundedRect(cr, x - 9, ground - 30, 18, 30, 3);
  sc::paintFar(cr, pal::cream, ground - 30, ground, 3, depth);
}

void board(cairo_t* cr, int w, int h, const Board& b, const std::function<void()>& setting) {
  // back layer: the sky round the card, the far hills and a tree line
  vgradientRect(cr, 0, 0, w, h * 0.5, lighter(pal::skyDeep, 0.3), sc::kHaze);
  cloud(cr, w * 0.12, h * 0.08, 150, 70);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, w * 0.9, h * 0.22, 170, 80);
  setColor(cr, pal::white);
  cairo_fill(cr);
  setting();
  sc::hills(cr, w, h * 0.36, 24, 420, 0.7, h, pal::lime, 0.75);
  sc::treeLine(cr, -20, w + 20, h * 0.37, 50, 0.6, b.seed);
  // the meadow, richer towards the front
  hillBand(cr, w, h * 0.42, 18, 300, 2.1, h);
  paint(cr, pal::green, h * 0.4, h, 0);
  for (double fx : {0.06, 0.94}) flower(cr, w * fx, h * 0.4, 16, pal::pink, pal::yellow);
  // middle layer: the board holding the buttons, with its shadow on the meadow
  const double x = b.inset, y = h * b.top, bw = w - 2 * b.inset, bh = h * b.height;
  roundedRect(cr, x, y + h * 0.005, bw, bh, b.radius);
  setColor(cr, withAlpha(pal::ink, 0.22));
  cairo_fill(cr);
  roundedRect(cr, x, y, bw, bh, b.radius);
  shadeFill(cr, lighter(b.colour, 0.72), y, y + bh);
  outline(cr, 6);
  roundedRect(cr, x + 14, y + 14, bw - 28, bh - 28, b.radius - 10);
  setColor(cr, withAlpha(pal::white, 0.55));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The front of both boards: the meadow's grass and the water along the bottom.
void front(cairo_t* cr, int w, int h, std::uint32_t seed) {
  grassTufts(cr, 0, w, h * 0.86, 18, pal::leaf, seed);
  waveBand(cr, -10, w + 10, h * 0.885, 8, 160, 0, h + 10);
  shadeFill(cr, pal::water, h * 0.88, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.885, 10, 0.3);
  sc::foregroundGrass(cr, -10, 90, h * 0.892, 60, pal::leaf, seed + 1);
  sc::foregroundGrass(cr, 690, w + 10, h * 0.892, 60, pal::leaf, seed + 2);
}

void alphabetBoard(cairo_t* cr, int w, int h) {
  const Board b{0.335, 0.45, 10, 40, pal::yellow, 11};
  board(cr, w, h, b, [&] {
    sc::hills(cr, w, h * 0.33, 18, 360, 0.2, h, pal::green, 0.9);
    decoration(cr, "schoolhouse", [&] {
      schoolhouse(cr, 640, h * 0.34, 0.55);
    });
  });
  front(cr, w, h, b.seed);
}

void countingBoard(cairo_t* cr, int w, int h) {
  const Board b{0.39, 0.375, 20, 44, pal::sky, 23};
  board(cr, w, h, b, [&] {
    const Color bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::purple};
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, w / 2.0, h * 0.42, w * 0.62 - i * 22, std::numbers::pi, 2 * std::numbers::pi);
      setColor(cr, withAlpha(bands[i], 0.5));
      cairo_set_line_width(cr, 22);
      cairo_stroke(cr);
    }
  });
  // a low fence along the meadow below the board
  sc::fence(cr, -10, w + 10, h * 0.8 + 60, 60, 57, pal::cream, 0.0);
  front(cr, w, h, b.seed);
}

}  // namespace

ASSETGEN_SET(boards_art) {
  assetgen::picture(assets::letters::kBackground, 768, 1280, alphabetBoard);
  assetgen::picture(assets::numbers::kBackground, 768, 1280, countingBoard);
}
