// The counting board: ten number animations (the numeral over that many of its things: one
// rabbit, two monkeys, three pigs, ...), the number buttons in their normal and dimmed
// looks, the song button and one particle picture per number. The board's background is
// drawn with the letters' in art/backgrounds/boards.cpp.
//
// Every number plays frames 0001-0008 and then 0010 (0009 is never drawn); frame i of the
// nine is drawn at phase i / 9, so the loop closes. The things hop one after another from
// left to right, as if counted, and the numeral swells a little as they go; phase 0 is the
// calm rest pose the picture shows during the pause before each pass.
#include "art/Bodies.hpp"
#include "art/Kit.hpp"
#include "art/Motion.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/NumberScene.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace art;

using engine::kPi;
constexpr double kTau = 2 * kPi;

constexpr int kPicW = 640, kPicH = 480;
constexpr int kButton = 130, kSongW = 240, kSongH = 120;
constexpr int kPlayed[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};

// A short hump of the given width starting at `at` (wrapping), 0 elsewhere.
double bump(double t, double at, double width) {
  double u = t - at;
  u -= std::floor(u);
  return u < width ? std::sin(kPi * u / width) : 0.0;
}

enum class Thing { Rabbit, Monkey, Pig, Ant, Truck, Lion, Cow, Puppy, Frog, IceCream };

// How high a thing hops, and how far it reaches above its ground line at rest, both in
// units of its size s: the cone with its cherry is the tallest, a head with its ears, horns
// or mane comes next, the ant and the truck are low.
constexpr double kHop = 0.22;
double reach(Thing thing) {
  switch (thing) {
    case Thing::IceCream: return 1.16;
    case Thing::Lion: return 0.7;
    case Thing::Ant:
    case Thing::Truck: return 0.65;
    case Thing::Cow:
    case Thing::Puppy:
    case Thing::Frog: return 1.0;  // whole animals, as tall as they are counted wide
    default: return 0.92;
  }
}

struct Number {
  int value;
  Thing thing;
  Color colour;
};

const Number kNumbers[] = {
    {1, Thing::Rabbit, pal::red},     {2, Thing::Monkey, pal::orange}, {3, Thing::Pig, pal::green},
    {4, Thing::Ant, pal::blue},       {5, Thing::Truck, pal::purple},  {6, Thing::Lion, pal::rose},
    {7, Thing::Cow, pal::teal},       {8, Thing::Puppy, pal::red},     {9, Thing::Frog, pal::orange},
    {10, Thing::IceCream, pal::green},
};

// One thing standing on the ground line at y, about s tall and wide; k tells the copies apart.
void drawThing(cairo_t* cr, Thing thing, double cx, double groundY, double s, int k, double t) {
  const double lw = std::max(2.0, s * 0.025);
  // the shadow stays on the ground while the thing hops
  ellipse(cr, cx, groundY, s * 0.34, s * 0.05);
  setColor(cr, withAlpha(pal::ink, 0.16));
  cairo_fill(cr);
  auto head = [&](Animal a, double lift) {
    double r = s * 0.31;
    double cy = groundY - s * 0.47 - lift;
    if (a == Animal::Rabbit) {  // its long ears need the room above
      r = s * 0.3;
      cy = groundY - r * 1.05 - lift;
    }
    // the copies react one after another
    animalHead(cr, a, cx, cy, r, reaction(std::fmod(t + k * 0.13, 1.0)));
  };
  switch (thing) {
    case Thing::Rabbit: head(Animal::Rabbit, 0); break;
    case Thing::Monkey: head(Animal::Monkey, 0); break;
    case Thing::Pig: head(Animal::Pig, 0); break;
    case Thing::Lion: lion(cr, cx, groundY, s * 0.95, std::fmod(t * 2 + k * 0.3, 1.0)); break;
    // seven, eight and nine are counted in two crowded rows: whole animals standing on
    // their feet read far bigger there than heads would
    case Thing::Cow: body(cr, Body::Cow, cx, groundY, s * 1.25, reaction(std::fmod(t + k * 0.13, 1.0))); break;
    case Thing::Puppy: body(cr, Body::Puppy, cx, groundY, s * 1.25); break;
    case Thing::Frog: body(cr, Body::Frog, cx, groundY, s * 1.2); break;
    case Thing::Ant: ant(cr, cx, groundY - s * 0.22, s * 1.1, std::fmod(t * 2 + k * 0.25, 1.0)); break;
    case Thing::Truck: {
      const Color cabs[] = {pal::red, pal::blue, pal::orange, pal::green, pal::purple};
      truck(cr, cx, groundY - s * 0.3, s * 0.95, cabs[k % 5], pal::yellow, lw);
      break;
    }
    case Thing::IceCream: {
      const Color scoops[] = {pal::pink, pal::lemon, pal::lime, pal::lilac, pal::coral};
      iceCreamCone(cr, cx, groundY - s * 0.5, s * 0.95, scoops[k % 5], true);
      break;
    }
  }
}

// The numeral, swelling as the counting runs, over that many things hopping in turn.
void numeralAndThings(cairo_t* cr, const Number& n, double t) {
  const double w = kPicW, h = kPicH;
  // the numeral swells as the counting runs
  const double swell = 1.0 + 0.08 * (0.5 - 0.5 * std::cos(kTau * t));
  cairo_save(cr);
  // (well below the card's top, which the scene hangs at the screen's edge)
  cairo_translate(cr, w / 2, 110);
  cairo_scale(cr, swell, swell);
  lettering(cr, std::to_string(n.value), 0, 0, 130, n.colour, 9);
  cairo_restore(cr);

  // the things, one or two rows, each hopping in its turn from left to right
  const int count = n.value;
  const int top = count <= 4 ? count : (count + 1) / 2;
  const int rows = count <= 4 ? 1 : 2;
  const double areaW = w - 70, areaTop = 190, areaBottom = h - 24;
  const double rowH = (areaBottom - areaTop) / rows;
  const double cellW = areaW / top;
  const double cell = std::min(cellW, rowH);
  double s = std::min(cell * 0.95, 230.0);
  // with two rows, a thing of the lower row at the top of its hop stays clear of the resting
  // row above it and that row's shadows
  if (rows == 2) {
    constexpr double kRowGap = 10, kShadow = 0.05;
    s = std::min(s, (rowH - kRowGap) / (reach(n.thing) + kHop + kShadow));
  }
  int k = 0;
  for (int row = 0; row < rows; ++row) {
    const int inRow = row == 0 ? top : count - top;
    // the ground lines keep the things and their shadows well inside the card's border
    const double groundY = areaTop + rowH * (row + 1) - (rows == 1 ? 26 : 14);
    // spread over the card's width, with room between neighbours
    const double step = std::min(cellW, s * 1.45);
    const double x0 = w / 2 - step * inRow / 2 + step / 2;
    for (int i = 0; i < inRow; ++i, ++k) {
      double hop = bump(t, 0.9 * k / count, std::max(0.22, 1.6 / count));
      double x = x0 + i * step;
      cairo_save(cr);
      cairo_translate(cr, 0, -hop * s * kHop);
      // squash a little as it leaves and lands
      double squash = 1.0 - 0.06 * hop * (1 - hop) * 4;
      cairo_translate(cr, x, groundY);
      cairo_scale(cr, 1.0 / squash, squash);
      cairo_translate(cr, -x, -groundY);
      drawThing(cr, n.thing, x, groundY, s, k, t);
      cairo_restore(cr);
    }
  }
}

void numberFrame(cairo_t* cr, const Number& n, double t) {
  const double w = kPicW, h = kPicH;
  // a card hanging from the top edge: a soft sky over a strip of grass the things stand on
  roundedRect(cr, 10, -40, w - 20, h + 40 - 12, 46);
  setColor(cr, withAlpha(pal::ink, 0.22));
  cairo_fill(cr);
  roundedRect(cr, 10, -40, w - 20, h + 40 - 18, 46);
  shadeFill(cr, lighter(n.colour, 0.85), 0, h);
  cairo_save(cr);
  cairo_clip(cr);
  hillBand(cr, w, h * 0.82, 8, 260, n.value * 0.7, h + 10);
  shadeFill(cr, pal::lime, h * 0.8, h);
  cairo_new_path(cr);
  cairo_restore(cr);
  roundedRect(cr, 10, -40, w - 20, h + 40 - 18, 46);
  outline(cr, 6);

  framedContent(cr, "card", [cr] { roundedRect(cr, 13, -37, kPicW - 26, kPicH + 40 - 24, 43); },
                [&] { numeralAndThings(cr, n, t); });
}

void numberButton(cairo_t* cr, int w, int h, const Number& n, bool dimmed) {
  const std::string label = std::to_string(n.value);
  const double r = w * 0.46;
  if (dimmed) {
    // pressed into the board: no shadow, paler, the numeral greyed
    circle(cr, w / 2.0, h / 2.0 + 4, r * 0.92);
    shadeFill(cr, lighter(mix(n.colour, pal::grey, 0.75), 0.35), h * 0.1, h);
    outline(cr, 4);
    letteringFit(cr, label, w / 2.0, h / 2.0 + 4, h * 0.48, w * 0.7, lighter(pal::grey, 0.5));
    return;
  }
  roundButton(cr, w / 2.0, h / 2.0, r, n.colour);
  letteringFit(cr, label, w / 2.0, h / 2.0 - 4, h * 0.5, w * 0.72, pal::white);
}

void songButton(cairo_t* cr, int w, int h, bool dimmed) {
  const Color body = dimmed ? lighter(mix(pal::blue, pal::grey, 0.75), 0.35) : pal::blue;
  if (dimmed) {
    roundedRect(cr, 6, 10, w - 12, h - 14, h * 0.4);
    shadeFill(cr, body, 10, h - 4);
    outline(cr, 4);
  } else {
    roundedRect(cr, 4, 11, w - 8, h - 13, h * 0.4);
    setColor(cr, withAlpha(pal::ink, 0.28));
    cairo_fill(cr);
    roundedRect(cr, 4, 4, w - 8, h - 13, h * 0.4);
    paint(cr, body, 4, h - 9, 5);
    shine(cr, w * 0.3, h * 0.22, w * 0.18, h * 0.07, 0.5);
  }
  const double y = h / 2.0 + (dimmed ? 2 : -4);
  musicNote(cr, h * 0.42, y, h * 0.5, dimmed ? pal::grey : pal::yellow, 2.5);
  letteringFit(cr, "123", w * 0.6, y, h * 0.42, w * 0.6,
               dimmed ? lighter(pal::grey, 0.5) : pal::white);
}


}  // namespace

ASSETGEN_SET(numbers_art) {
  using namespace assetgen;
  for (const Number& n : kNumbers) {
    const std::string v = std::to_string(n.value);
    const assets::numbers::Number& files = assets::numbers::kNumbers[std::size_t(n.value - 1)];
    const int played = int(std::size(kPlayed));
    for (int i = 0; i < played; ++i) {
      const double phase = double(i) / played;
      picture(files.frames.frame(kPlayed[i]), kPicW, kPicH,
              [&n, phase](cairo_t* cr, int, int) { numberFrame(cr, n, phase); });
    }
    picture(files.button, kButton, kButton,
            [&n](cairo_t* cr, int w, int h) { numberButton(cr, w, h, n, false); });
    picture(files.pressed, kButton, kButton,
            [&n](cairo_t* cr, int w, int h) { numberButton(cr, w, h, n, true); });
    picture(files.particle, 64, 64, [&n, v](cairo_t* cr, int w, int h) {
      glow(cr, w / 2.0, h / 2.0, w * 0.5, pal::white, 0.8);
      letteringFit(cr, v, w / 2.0, h / 2.0, h * 0.62, w * 0.95, n.colour);
    });
  }
  picture(assets::numbers::kSongButton, kSongW, kSongH,
          [](cairo_t* cr, int w, int h) { songButton(cr, w, h, false); });
  picture(assets::numbers::kSongButtonPressed, kSongW, kSongH,
          [](cairo_t* cr, int w, int h) { songButton(cr, w, h, true); });
}
