// The shape puzzle: eight animals, each as an outline (its shadow on a pale card, the place
// it belongs) and as the picture the child drags, and the board's meadow.
//
// The outline and the picture are the same size and the animal stands at the same place in
// both, so the picture laid on its card covers its shadow exactly.
#include "art/Bodies.hpp"
#include "art/Kit.hpp"
#include "art/DragPuzzleArt.hpp"
#include "core/Registry.hpp"

#include <string>

namespace {

using namespace art;

constexpr Body kKinds[] = {Body::Lion, Body::Rhino, Body::Frog, Body::Monkey,
                           Body::Goat, Body::Puppy, Body::Pig,  Body::Rabbit};

void animal(cairo_t* cr, int kind) {
  using namespace art::dragpuzzle;
  body(cr, kKinds[kind], kCardW / 2.0, kCardH - 22.0, kAnimalSize);
}

void card(cairo_t* cr) {
  using namespace art::dragpuzzle;
  const double lw = 5;
  roundedRect(cr, lw, lw + 4, kCardW - 2 * lw, kCardH - 2 * lw - 2, 30);
  setColor(cr, withAlpha(pal::ink, 0.2));
  cairo_fill(cr);
  roundedRect(cr, lw, lw, kCardW - 2 * lw, kCardH - 2 * lw - 2, 30);
  paint(cr, lighter(pal::lemon, 0.55), lw, kCardH - lw, lw);
  // a dashed line round the inside: something goes here
  roundedRect(cr, 16, 16, kCardW - 32, kCardH - 34, 20);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, withAlpha(pal::tan, 0.8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void outlinePicture(cairo_t* cr, int kind) {
  using namespace art::dragpuzzle;
  card(cr);
  shadowOf(cr, kCardW, kCardH, [kind](cairo_t* s) { animal(s, kind); }, withAlpha(mix(pal::navy, pal::purple, 0.35), 0.75));
}

// A meadow under a wide sky, a path to the object's home and water for the boat.
void background(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h * 0.5, lighter(pal::skyDeep, 0.35), lighter(pal::sky, 0.55));
  sun(cr, 90, 90, 48, 0.1, true);
  for (auto [x, y, cw, ch] : {std::tuple{300.0, 70.0, 170.0, 70.0}, {560.0, 150.0, 130.0, 54.0}}) {
    cloud(cr, x, y, cw, ch);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  hillBand(cr, w, h * 0.24, 26, 380, 0.3, h);
  paint(cr, lighter(pal::lime, 0.15), h * 0.2, h, 0);
  hillBand(cr, w, h * 0.36, 18, 300, 1.9, h);
  paint(cr, pal::lime, h * 0.32, h, 0);
  tree(cr, 40, h * 0.3, 150, pal::green);
  tree(cr, w - 36, h * 0.33, 130, pal::leaf);
  for (double fx : {0.06, 0.3, 0.52, 0.74, 0.95})
    flower(cr, w * fx, h * 0.47 + fx * 30, 12, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  // the home spot: a soft sandy patch
  ellipse(cr, w / 2.0, h - 330, 200, 110);
  paint(cr, lighter(pal::sand, 0.2), h - 440, h - 220, 0);
  grassTufts(cr, 0, w, h * 0.86, 16, pal::leaf, 23);
  waveBand(cr, -10, w + 10, h * 0.885, 8, 170, 0.2, h + 10);
  shadeFill(cr, pal::water, h * 0.88, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.885, 10, 0.4);
}

}  // namespace

ASSETGEN_SET(drag_puzzle_art) {
  using namespace assetgen;
  using namespace art::dragpuzzle;
  for (int k = 0; k < int(std::size(kKinds)); ++k) {
    const std::string dir = "res/E_Drag_Puzzle/object_0" + std::to_string(k + 1) + "/";
    picture(dir + "object_hidden.png", kCardW, kCardH, [k](cairo_t* cr, int, int) { outlinePicture(cr, k); });
    picture(dir + "object_visible.png", kCardW, kCardH, [k](cairo_t* cr, int, int) { animal(cr, k); });
  }
  picture(kBackground, 768, 1280, [](cairo_t* cr, int w, int h) { background(cr, w, h); });
}
