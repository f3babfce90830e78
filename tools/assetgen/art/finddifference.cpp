// Find the difference: for each of eight animals its ordinary tile and its different tile,
// and the board's background (a banner under the title, a board behind the 3 x 3 grid).
//
// A different tile is its ordinary tile with one big change a small child can point at:
// the cow wears a party hat, the dog sunglasses, the elephant a bow, the frog a crown,
// the monkey holds a banana, the pig has a flower on its head, the rabbit has lost an
// ear and the rhino its horn. Everything else is the same drawing, pixel for pixel.
//
// The tiles touch each other in the grid: 234 units square, the grid 702 wide, centred.
#include "art/Kit.hpp"
#include "art/Scenery.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace art;

using engine::kPi;
constexpr int kTile = 234;

enum class Who { Cow, Dog, Elephant, Frog, Monkey, Pig, Rabbit, Rhino };

struct Tile {
  Who who;
  const char* folder;
  const char* name;  // file names are <name>_main.png and <name>_different.png
  Color ground;      // the tile's own colour
};

const Tile kTiles[] = {
    {Who::Cow, "Cow", "cow", pal::lime},          {Who::Dog, "Dog", "dog", pal::sky},
    {Who::Elephant, "Elephant", "elephant", pal::sand}, {Who::Frog, "Frog", "frog", pal::teal},
    {Who::Monkey, "Monkey", "monkey", pal::green},  {Who::Pig, "Pig", "pig", pal::lilac},
    {Who::Rabbit, "Rabbit", "rabbit", pal::lemon},  {Who::Rhino, "Rhino", "rhino", pal::orange},
};

// Where each head sits and how big (fractions of the tile).
struct Head {
  double cx, cy, r;
};
Head headOf(Who who) {
  const double s = kTile;
  switch (who) {
    case Who::Cow: return {s * 0.5, s * 0.57, s * 0.26};
    case Who::Dog: return {s * 0.5, s * 0.54, s * 0.27};
    case Who::Elephant: return {s * 0.5, s * 0.47, s * 0.25};
    case Who::Frog: return {s * 0.5, s * 0.58, s * 0.3};
    case Who::Monkey: return {s * 0.47, s * 0.46, s * 0.26};
    case Who::Pig: return {s * 0.5, s * 0.55, s * 0.29};
    case Who::Rabbit: return {s * 0.5, s * 0.64, s * 0.23};
    case Who::Rhino: return {s * 0.5, s * 0.53, s * 0.29};
  }
  return {s * 0.5, s * 0.5, s * 0.25};
}

double lineOf(double r) { return std::max(2.5, r * 0.08); }  // the heads' outline width

void head(cairo_t* cr, Who who) {
  const Head h = headOf(who);
  switch (who) {
    case Who::Cow: animalHead(cr, Animal::Cow, h.cx, h.cy, h.r); break;
    case Who::Dog: animalHead(cr, Animal::Puppy, h.cx, h.cy, h.r); break;
    case Who::Elephant: elephantHead(cr, h.cx, h.cy, h.r, 0.5, 0.6); break;
    case Who::Frog: animalHead(cr, Animal::Frog, h.cx, h.cy, h.r); break;
    case Who::Monkey: animalHead(cr, Animal::Monkey, h.cx, h.cy, h.r); break;
    case Who::Pig: animalHead(cr, Animal::Pig, h.cx, h.cy, h.r); break;
    case Who::Rabbit: animalHead(cr, Animal::Rabbit, h.cx, h.cy, h.r); break;
    case Who::Rhino: animalHead(cr, Animal::Rhino, h.cx, h.cy, h.r); break;
  }
}

// --- the things that make a tile different ---

void partyHat(cairo_t* cr, double cx, double baseY, double w, double height) {
  const double lw = 4;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, baseY);
  cairo_curve_to(cr, cx - w / 2, baseY + w * 0.12, cx + w / 2, baseY + w * 0.12, cx + w / 2, baseY);
  cairo_line_to(cr, cx, baseY - height);
  cairo_close_path(cr);
  shadeFill(cr, pal::purple, baseY - height, baseY);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (int i = 0; i < 3; ++i) {  // yellow stripes round the cone
    const double y = baseY - height * (0.22 + 0.26 * i);
    cairo_rectangle(cr, cx - w, y - height * 0.06, 2 * w, height * 0.12);
  }
  setColor(cr, pal::yellow);
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, lw);
  circle(cr, cx, baseY - height, w * 0.16);
  paint(cr, pal::red, baseY - height - w * 0.16, baseY - height + w * 0.16, lw);
}

void sunglasses(cairo_t* cr, double cx, double eyeY, double dx, double r) {
  const double lw = 4;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - dx + r * 0.9, eyeY - r * 0.35);
  cairo_curve_to(cr, cx - r * 0.3, eyeY - r * 0.6, cx + r * 0.3, eyeY - r * 0.6, cx + dx - r * 0.9, eyeY - r * 0.35);
  setColor(cr, pal::ink);
  cairo_set_line_width(cr, lw * 1.4);
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    roundedRect(cr, cx + s * dx - r, eyeY - r * 0.8, 2 * r, r * 1.6, r * 0.6);
    paint(cr, pal::navy, eyeY - r, eyeY + r, lw);
    shine(cr, cx + s * dx - r * 0.35, eyeY - r * 0.35, r * 0.35, r * 0.18, 0.7);
  }
}

void bow(cairo_t* cr, double cx, double cy, double s, Color c) {
  const double lw = 4;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * s * 0.3, cy - s * 0.55, cx + side * s * 0.75, cy - s * 0.45, cx + side * s * 0.7, cy);
    cairo_curve_to(cr, cx + side * s * 0.75, cy + s * 0.45, cx + side * s * 0.3, cy + s * 0.55, cx, cy);
    cairo_close_path(cr);
    paint(cr, c, cy - s * 0.5, cy + s * 0.5, lw);
    circle(cr, cx + side * s * 0.42, cy - s * 0.12, s * 0.07);
    setColor(cr, withAlpha(pal::white, 0.8));
    cairo_fill(cr);
  }
  circle(cr, cx, cy, s * 0.17);
  paint(cr, darker(c, 0.15), cy - s * 0.17, cy + s * 0.17, lw);
}

void crown(cairo_t* cr, double cx, double baseY, double w, double h) {
  const double lw = 4, x0 = cx - w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, baseY);
  cairo_line_to(cr, x0 - w * 0.04, baseY - h);
  cairo_line_to(cr, x0 + w * 0.25, baseY - h * 0.5);
  cairo_line_to(cr, cx, baseY - h * 1.1);
  cairo_line_to(cr, x0 + w * 0.75, baseY - h * 0.5);
  cairo_line_to(cr, x0 + w * 1.04, baseY - h);
  cairo_line_to(cr, x0 + w, baseY);
  cairo_close_path(cr);
  paint(cr, pal::yellow, baseY - h, baseY, lw);
  for (double t : {-0.04, 0.5, 1.04}) {
    circle(cr, x0 + w * t, baseY - h * (t == 0.5 ? 1.1 : 1.0), w * 0.07);
    paint(cr, pal::orange, baseY - h * 1.2, baseY - h * 0.9, 3);
  }
  circle(cr, cx, baseY - h * 0.3, w * 0.09);
  paint(cr, pal::red, baseY - h * 0.4, baseY - h * 0.2, 3);
  shine(cr, x0 + w * 0.25, baseY - h * 0.3, w * 0.1, h * 0.08, 0.6);
}

void banana(cairo_t* cr, double cx, double cy, double len, double angle) {
  const double lw = 4;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * kPi / 180);
  cairo_new_path(cr);
  cairo_move_to(cr, -len * 0.5, -len * 0.02);
  cairo_curve_to(cr, -len * 0.25, len * 0.4, len * 0.25, len * 0.4, len * 0.5, -len * 0.02);
  cairo_curve_to(cr, len * 0.25, len * 0.02, -len * 0.25, len * 0.02, -len * 0.5, -len * 0.02);
  cairo_close_path(cr);
  cairo_restore(cr);
  paint(cr, pal::yellow, cy - len * 0.3, cy + len * 0.3, lw);
  // the stalk and the tip
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * kPi / 180);
  roundedRect(cr, len * 0.46, -len * 0.1, len * 0.1, len * 0.1, len * 0.03);
  cairo_restore(cr);
  paint(cr, pal::brown, cy - len * 0.2, cy, 3);
}

void blossom(cairo_t* cr, double cx, double cy, double r, Color petals) {
  const double lw = 4;
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * kPi * i / 5 - kPi / 2;
    circle(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.48);
    paint(cr, petals, cy - r, cy + r, lw);
  }
  circle(cr, cx, cy, r * 0.4);
  paint(cr, pal::yellow, cy - r * 0.4, cy + r * 0.4, lw);
}

// The rabbit with its right ear flopped down: the ear flopping behind the head, then the
// head drawn apart and laid down through a mask that leaves out the standing ear.
void rabbitWithOneEar(cairo_t* cr) {
  const Head h = headOf(Who::Rabbit);
  const double lw = lineOf(h.r);
  cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile, kTile);
  cairo_t* dcr = cairo_create(drawn);
  head(dcr, Who::Rabbit);
  cairo_destroy(dcr);

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kTile, kTile);
  cairo_t* mcr = cairo_create(mask);
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  cairo_paint(mcr);
  cairo_set_operator(mcr, CAIRO_OPERATOR_CLEAR);
  cairo_save(mcr);
  cairo_translate(mcr, h.cx + h.r * 0.38, h.cy - h.r * 1.15);
  cairo_rotate(mcr, 12 * kPi / 180);
  ellipse(mcr, 0, 0, h.r * 0.26 + lw, h.r * 0.72 + lw);
  cairo_restore(mcr);
  cairo_fill(mcr);
  cairo_set_operator(mcr, CAIRO_OPERATOR_SOURCE);
  ellipse(mcr, h.cx, h.cy, h.r + lw / 2 + 0.4, h.r * 0.92 + lw / 2 + 0.4);
  cairo_fill(mcr);
  cairo_destroy(mcr);

  // the right ear flops down beside the face instead of standing up: a change a child
  // sees at once (only missing, a white ear on a pale tile was easy to overlook)
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(cr);
    cairo_translate(cr, h.cx + h.r * 0.62, h.cy - h.r * 0.62);
    cairo_rotate(cr, 118 * kPi / 180);
    if (pass == 0) ellipse(cr, 0, -h.r * 0.62, h.r * 0.27, h.r * 0.7);
    else ellipse(cr, 0, -h.r * 0.58, h.r * 0.14, h.r * 0.5);
    cairo_restore(cr);
    if (pass == 0) paint(cr, pal::white, h.cy - h.r, h.cy + h.r * 0.3, lw);
    else {
      setColor(cr, pal::pink);
      cairo_fill(cr);
    }
  }
  cairo_set_source_surface(cr, drawn, 0, 0);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(mask);
  cairo_surface_destroy(drawn);
}

// The rhino's horn painted over with the head's own shading, and two nostrils in its place.
void rhinoWithoutHorn(cairo_t* cr) {
  const Head h = headOf(Who::Rhino);
  rhinoHead(cr, h.cx, h.cy, h.r, Expression::Happy, false);
}

void difference(cairo_t* cr, Who who) {
  const Head h = headOf(who);
  const double cx = h.cx, cy = h.cy, r = h.r;
  switch (who) {
    case Who::Cow:
      head(cr, who);
      partyHat(cr, cx, cy - r * 0.78, r * 0.78, r * 1.05);
      break;
    case Who::Dog:
      head(cr, who);
      sunglasses(cr, cx, cy - r * 0.22, r * 0.38, r * 0.27);
      break;
    case Who::Elephant:
      head(cr, who);
      bow(cr, cx, cy - r * 0.86, r * 0.72, pal::rose);
      break;
    case Who::Frog:
      head(cr, who);
      crown(cr, cx, cy - r * 0.74, r * 0.62, r * 0.46);
      break;
    case Who::Monkey:
      head(cr, who);
      banana(cr, cx + r * 0.62, cy + r * 0.82, r * 1.35, -32);
      break;
    case Who::Pig:
      head(cr, who);
      blossom(cr, cx - r * 0.5, cy - r * 0.85, r * 0.36, pal::coral);
      break;
    case Who::Rabbit: rabbitWithOneEar(cr); break;
    case Who::Rhino: rhinoWithoutHorn(cr); break;
  }
}

// The tile: a rounded square in the animal's colour, a little grass at the bottom.
void tileGround(cairo_t* cr, Color c) {
  const double s = kTile, lw = 5, rr = 30;
  cairo_save(cr);
  roundedRect(cr, lw / 2, lw / 2, s - lw, s - lw, rr);
  cairo_clip(cr);
  vgradientRect(cr, 0, 0, s, s, lighter(c, 0.72), lighter(c, 0.45));
  glow(cr, s * 0.5, s * 0.45, s * 0.45, pal::white, 0.5);
  ellipse(cr, s * 0.5, s * 1.02, s * 0.7, s * 0.16);
  setColor(cr, lighter(pal::green, 0.25));
  cairo_fill(cr);
  grassTufts(cr, 0, s, s * 0.93, 12, pal::green, 7);
  cairo_restore(cr);
  roundedRect(cr, lw / 2, lw / 2, s - lw, s - lw, rr);
  outline(cr, lw);
}

void ordinaryTile(cairo_t* cr, const Tile& t) {
  tileGround(cr, t.ground);
  subject(cr, t.name, [&] { head(cr, t.who); });
}

void differentTile(cairo_t* cr, const Tile& t) {
  tileGround(cr, t.ground);
  difference(cr, t.who);
}

// A meadow under the sky, a purple banner where the title sits (its centre 192 from the
// top), a wooden board behind the grid and water at the bottom for the boat.
void differenceBackground(cairo_t* cr, int w, int h) {
  vgradientRect(cr, 0, 0, w, h * 0.5, lighter(pal::skyDeep, 0.25), lighter(pal::sky, 0.5));
  cloud(cr, w * 0.14, h * 0.05, 150, 62);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cloud(cr, w * 0.7, h * 0.2, 120, 50);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // far pale hills and a tree line, the meadow nearer
  scenery::hills(cr, w, h * 0.17, 20, 380, 0.2, h, pal::green, 0.9);
  scenery::treeLine(cr, -20, w + 20, h * 0.19, 56, 0.75, 27);
  hillBand(cr, w, h * 0.3, 22, 400, 0.8, h);
  paint(cr, scenery::far(pal::lime, 0.2), h * 0.28, h, 0);
  hillBand(cr, w, h * 0.45, 14, 320, 2.1, h);
  paint(cr, pal::green, h * 0.43, h, 0);

  // the banner: a ribbon with folded ends
  const double by = 192, bw = 500, bh = 80;
  for (int s : {-1, 1}) {
    const double x = w / 2.0 + s * (bw / 2 - 10);
    cairo_new_path(cr);
    cairo_move_to(cr, x, by - bh * 0.3);
    cairo_line_to(cr, x + s * 60, by - bh * 0.3);
    cairo_line_to(cr, x + s * 38, by + bh * 0.1);
    cairo_line_to(cr, x + s * 60, by + bh * 0.5);
    cairo_line_to(cr, x, by + bh * 0.5);
    cairo_close_path(cr);
    paint(cr, darker(pal::purple, 0.2), by - bh * 0.3, by + bh * 0.5, 5);
  }
  roundedRect(cr, w / 2.0 - bw / 2, by - bh / 2, bw, bh, 18);
  paint(cr, pal::purple, by - bh / 2, by + bh / 2, 5);
  shine(cr, w / 2.0 - bw * 0.3, by - bh * 0.25, bw * 0.15, bh * 0.1, 0.4);

  // the board behind the tiles: they fill 33 ... 735 across and 281 ... 983 down
  const double x0 = 16, x1 = w - 16, y0 = 262, y1 = 1002;
  roundedRect(cr, x0, y0 + 10, x1 - x0, y1 - y0, 36);
  setColor(cr, withAlpha(pal::ink, 0.25));
  cairo_fill(cr);
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 36);
  paint(cr, pal::tan, y0, y1, 7);

  for (double fx : {0.05, 0.95}) flower(cr, w * fx, h * 0.83, 13, fx < 0.5 ? pal::pink : pal::lilac, pal::yellow);
  grassTufts(cr, 0, w, h * 0.875, 16, pal::leaf, 23);
  waveBand(cr, -10, w + 10, h * 0.89, 8, 170, 0.7, h + 10);
  shadeFill(cr, pal::water, h * 0.885, h);
  cairo_new_path(cr);
  waveCrests(cr, 20, w - 20, h * 0.89, 10, 0.3);
  // long grass in front at both ends of the bank
  scenery::foregroundGrass(cr, -10, 90, h * 0.897, 58, pal::leaf, 35);
  scenery::foregroundGrass(cr, 680, w + 10, h * 0.897, 58, pal::leaf, 36);
}

}  // namespace

ASSETGEN_SET(finddifference_art) {
  using namespace assetgen;
  const std::string dir = "res/C_Find_Difference/";
  for (const Tile& t : kTiles) {
    const std::string base = dir + t.folder + "/" + t.name;
    exactPicture(base + "_main.png", kTile, kTile, [&t](cairo_t* cr, int, int) { ordinaryTile(cr, t); });
    exactPicture(base + "_different.png", kTile, kTile, [&t](cairo_t* cr, int, int) { differentTile(cr, t); });
  }
  picture(dir + "find_difference_bg.png", 768, 1280,
          [](cairo_t* cr, int w, int h) { differenceBackground(cr, w, h); });
}
