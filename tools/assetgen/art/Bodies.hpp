// Whole animals and a few things, standing on the ground, for the drag puzzles: seen from
// the side so that the outline alone tells them apart (the lion's mane and tufted tail, the
// rhino's horns, the rabbit's ears and puff of a tail, the elephant's trunk, the goat's
// horns and beard, the pig's snout and curly tail), with the friendly faces of the board
// heads. The frog leaps and the toad sits squat and warty, so their shadows differ too.
//
// Each is drawn in a box `size` wide centred on cx, its feet (or belly, or the water
// line) on groundY, about 0.8 × size tall. Helpers only paint on the cairo_t given.
#pragma once

#include "art/Kit.hpp"

#include <functional>

namespace art {

enum class Body {
  Lion, Rhino, Frog, Toad, Monkey, Goat, Puppy, Pig, Rabbit, Elephant, Cow, Duck, Fish,
  BigBoat, Jet, Apple,
};

// e is the face of the animals with a head of the kit's rig (lion, monkey, goat, rabbit, cow).
void body(cairo_t* cr, Body b, double cx, double groundY, double size, Expression e = Expression::Happy);

// The shadow of whatever draw paints on a w × h picture: its shape filled with one colour
// and alpha, nothing else of it (used for the board's and the outlines' silhouettes).
void shadowOf(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& draw, Color shade);

}  // namespace art
