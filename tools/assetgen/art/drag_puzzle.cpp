// The shape puzzle: eight animals, each as an outline (its shadow on a pale card, the place
// it belongs) and as the picture the child drags; the meadow behind is drawn in
// art/backgrounds/shape_meadow.cpp.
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
  body(cr, kKinds[kind], kCardW / 2.0, kCardH - 26.0, kAnimalSize);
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
  // the shadow, and so the animal placed on it, stays inside the card's dashed line
  framedContent(
      cr, "shape card", [&] { roundedRect(cr, 16, 16, kCardW - 32, kCardH - 34, 20); },
      [&] {
        shadowOf(cr, kCardW, kCardH, [kind](cairo_t* s) { animal(s, kind); },
                 withAlpha(mix(pal::navy, pal::purple, 0.35), 0.75));
      });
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
}
