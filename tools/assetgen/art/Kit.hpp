// The drawing kit: one palette and the shapes every picture is made of.
//
// Everything a child sees is drawn with these helpers so that all pictures share one look:
// bright colours from one palette, rounded shapes, a soft thick outline in warm dark brown
// (never black), a gentle top-lit gradient on every filled shape, big eyes with highlights and
// smiles. Pictures are drawn in design units (one pixel per unit of the 768 x 1280 screen) with
// cairo's y axis pointing down. The helpers only build or fill paths on the cairo_t they are
// given; they own nothing.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Color {
  double r, g, b, a = 1.0;
};

// The palette. Every picture takes its colours from here.
namespace pal {
inline constexpr Color ink{0.30, 0.18, 0.15};        // outlines: warm dark brown
inline constexpr Color inkSoft{0.45, 0.30, 0.26};    // inner detail lines
inline constexpr Color white{1.0, 1.0, 1.0};
inline constexpr Color cream{1.0, 0.96, 0.86};
inline constexpr Color red{0.94, 0.30, 0.30};
inline constexpr Color coral{1.0, 0.49, 0.42};
inline constexpr Color orange{1.0, 0.62, 0.20};
inline constexpr Color yellow{1.0, 0.84, 0.22};
inline constexpr Color lemon{1.0, 0.93, 0.50};
inline constexpr Color lime{0.60, 0.84, 0.27};
inline constexpr Color green{0.36, 0.74, 0.33};
inline constexpr Color leaf{0.22, 0.58, 0.28};
inline constexpr Color teal{0.20, 0.72, 0.70};
inline constexpr Color sky{0.55, 0.82, 0.98};
inline constexpr Color skyDeep{0.30, 0.62, 0.93};
inline constexpr Color blue{0.26, 0.55, 0.90};
inline constexpr Color navy{0.20, 0.30, 0.60};
inline constexpr Color purple{0.62, 0.42, 0.85};
inline constexpr Color lilac{0.80, 0.66, 0.96};
inline constexpr Color pink{1.0, 0.62, 0.74};
inline constexpr Color rose{0.96, 0.40, 0.60};
inline constexpr Color brown{0.66, 0.42, 0.24};
inline constexpr Color tan{0.86, 0.66, 0.44};
inline constexpr Color sand{0.98, 0.86, 0.60};
inline constexpr Color grey{0.70, 0.70, 0.74};
inline constexpr Color greyDark{0.45, 0.45, 0.50};
inline constexpr Color skin1{1.0, 0.84, 0.70};
inline constexpr Color skin2{0.90, 0.66, 0.46};
inline constexpr Color skin3{0.62, 0.40, 0.26};
inline constexpr Color water{0.30, 0.68, 0.92};
inline constexpr Color waterDeep{0.18, 0.50, 0.80};
}  // namespace pal

Color lighter(Color c, double t);  // mix towards white by t (0..1)
Color darker(Color c, double t);   // mix towards the outline colour by t
Color mix(Color a, Color b, double t);
Color withAlpha(Color c, double a);

void setColor(cairo_t* cr, Color c);

// ---- paths (they only build the path; fill or stroke afterwards) ----
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// A rounded star of n points; roundness 0 gives sharp tips.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0.0, double roundness = 0.35);
void heart(cairo_t* cr, double cx, double cy, double size);  // size = width
// A soft irregular blob; the same seed gives the same blob.
void blob(cairo_t* cr, double cx, double cy, double r, int lobes, double wobble,
          std::uint32_t seed);
// A cloud that sits on its flat-ish bottom, centred at (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double w, double h);
// A closed band below a wavy line from x0 to x1 at height y, down to bottom.
void waveBand(cairo_t* cr, double x0, double x1, double y, double amp, double wavelength,
              double phase, double bottom);
void hillBand(cairo_t* cr, double w, double baseY, double amp, double wavelength, double phase,
              double bottom);

// ---- fills ----
// Fill the current path with a top-lit vertical gradient of c between y0 and y1, keep the path.
void shadeFill(cairo_t* cr, Color c, double y0, double y1);
// Stroke the current path with the outline colour (soft thick outline).
void outline(cairo_t* cr, double width);
// The common step: shaded fill, then outline; clears the path.
void paint(cairo_t* cr, Color c, double y0, double y1, double lineWidth);
// Fill flat and outline.
void paintFlat(cairo_t* cr, Color c, double lineWidth);
// A soft white shine, an ellipse of light at the top left of a shape.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A round soft glow (radial gradient to transparent).
void glow(cairo_t* cr, double cx, double cy, double r, Color c, double alpha = 1.0);
void vgradientRect(cairo_t* cr, double x, double y, double w, double h, Color top, Color bottom);
// A thick line with round ends, outlined (legs, arms, oar shafts): the outline colour
// `lw` wide on each side under, the colour on top.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c, double lw);
// A limb with a joint (an elbow, a knee) from (x0, y0) to (x1, y1): two segments meeting
// at a point `bend` off the straight line's middle (to its right seen from the start for
// bend > 0), the upper one a little thicker, one outline round both so the joint is one
// rounded bend, not a tube.
void jointedLimb(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width, Color c,
                 double lw);

// ---- faces ----
// An eye: white ball, dark pupil looking at (lookX, lookY) in -1..1, two highlights.
// open 1 = wide open, 0 = closed (a happy curved line).
void eye(cairo_t* cr, double cx, double cy, double r, double lookX = 0, double lookY = 0,
         double open = 1.0);
// A simple dot eye with a highlight (for small characters).
void dotEye(cairo_t* cr, double cx, double cy, double r);
// A smile of width w; open > 0 draws an open mouth with a tongue.
void smile(cairo_t* cr, double cx, double cy, double w, double open = 0.0, double lw = 0);
void cheeks(cairo_t* cr, double cx1, double cx2, double cy, double r);
// Two whiskers each side of a muzzle: from `from` r to `to` r out of cx, fanning apart
// downwards by `spread` r (for a head of radius r centred on cx, cy).
void whiskers(cairo_t* cr, double cx, double cy, double r, double from, double to, double spread, double width);

// ---- the face rig ----
// Every character's face is drawn by one rig: its eyes, brows, cheeks and mouth placed
// once for the character, and an expression that moves them all. A frame series changes
// the expression where it reacts (a call, a giggle, a chew, a peek); a blink closes the
// eyes of any expression for a frame and is not an expression of its own.
enum class Expression {
  Happy,       // eyes open, a closed smile
  Surprised,   // eyes wide and brows up, a round "oh" mouth: the moment before a call or a hop
  Laughing,    // eyes squeezed into happy arcs, the mouth wide open with its tongue
  EyesClosed,  // eyes shut with lashes and a small smile: sleeping, savouring, peeking
};
const char* expressionName(Expression e);

// Where a character's features sit (picture units). The mouth is drawn by the rig unless
// `ownMouth` is set: a character whose call has its own mouth (a roar, a moo) draws that
// itself, and the rig draws the rest of the face for the expression.
struct FaceRig {
  const char* who;        // the character, as the generator's checks name it
  double x, y;            // the point between the eyes
  double eyeGap;          // from there to the middle of each eye
  double eyeR;            // the eyes' radius
  double mouthDy;         // the mouth's middle below (x, y)
  double mouthW;          // the width of the resting smile
  double lw;              // the mouth's line width
  double lookX = 0, lookY = 0.1;
  double cheekDx = 0, cheekDy = 0, cheekR = 0;  // blush under the eyes (radius 0: none)
  bool brows = true;      // brows show surprise (off for a face without a brow line)
  bool ownMouth = false;
  bool lookIn = false;    // the eyes look towards each other by lookX (a sweet, soft look)
  double mouthOpen = 0;   // the happy smile's opening (0 closed)
  double wink = 0;        // a happy face's right eye closing (0 open, 1 shut)
};
// Draws the face; blink 1 open, 0 closed.
void face(cairo_t* cr, const FaceRig& rig, Expression e, double blink = 1.0);

// ---- nature ----
void sun(cairo_t* cr, double cx, double cy, double r, double rayPhase = 0.0, bool face = true);
void grassTufts(cairo_t* cr, double x0, double x1, double y, double h, Color c,
                std::uint32_t seed);
void flower(cairo_t* cr, double cx, double cy, double r, Color petals, Color middle);
void tree(cairo_t* cr, double x, double groundY, double h, Color crown);
void pineTree(cairo_t* cr, double x, double groundY, double h);
void palmTree(cairo_t* cr, double x, double groundY, double h, double lean);
void bush(cairo_t* cr, double cx, double groundY, double w, Color c);
// Little white wave crests along y from x0 to x1.
void waveCrests(cairo_t* cr, double x0, double x1, double y, double size, double phase);

// ---- characters (after the face rig, which they use) ----
enum class Hair { Short, Pigtails, Curly, Cap, Bun };
// A child's head of radius r at (cx, cy): face, hair, big eyes, smile, cheeks.
void childHead(cairo_t* cr, double cx, double cy, double r, Color skinTone, Color hairColor,
               Hair hair, double blink = 1.0, Expression e = Expression::Happy);

// A rowing boat with three children, seen from the side, facing right. The picture fills
// w x h. phase runs 0..1 over one stroke of the oars and wraps cleanly.
void rowingBoat(cairo_t* cr, double w, double h, double phase);
// A turtle walking to the left, filling w x h; phase 0..1 is one step cycle.
void turtle(cairo_t* cr, double w, double h, double phase);
// A sparrow flying to the right, filling w x h; phase 0..1 is one wing beat.
void sparrow(cairo_t* cr, double w, double h, double phase);
// A small aeroplane flying to the left with a pilot; phase 0..1 turns the propeller.
void aeroplane(cairo_t* cr, double w, double h, double phase);

enum class Animal { Cow, Pig, Frog, Rabbit, Bear, Lion, Puppy, Monkey, Cat, Goat, Rhino, Tiger };
// An animal's face of radius r (the head circle; ears and horns reach beyond it), with its
// face in the given expression.
void animalHead(cairo_t* cr, Animal a, double cx, double cy, double r, Expression e = Expression::Happy);
// The rhino's head (animalHead's Animal::Rhino), with or without its two horns.
void rhinoHead(cairo_t* cr, double cx, double cy, double r, Expression e, bool horns);

// ---- objects ----
void gearShape(cairo_t* cr, double cx, double cy, double r, int teeth);
void house(cairo_t* cr, double cx, double cy, double size, Color c);
void puzzlePiece(cairo_t* cr, double x, double y, double s);  // path of a jigsaw piece
void balloon(cairo_t* cr, double cx, double cy, double r, Color c, double lw);
void car(cairo_t* cr, double cx, double cy, double w, Color body, double lw);
void truck(cairo_t* cr, double cx, double cy, double w, Color cab, Color box, double lw);
void giftBox(cairo_t* cr, double cx, double cy, double w, Color box, Color ribbon, double lw);
void carrot(cairo_t* cr, double cx, double cy, double len, double angle, double lw);
void paintBrush(cairo_t* cr, double x0, double y0, double x1, double y1, Color paint, double lw);
void speaker(cairo_t* cr, double cx, double cy, double s, Color c, double lw);
void musicNote(cairo_t* cr, double cx, double cy, double s, Color c, double lw);

// ---- lettering ----
// Rounded display lettering drawn from strokes (capital letters, digits, ! ? . , - and space).
// The text is centred on (cx, cy) with capital height h. Returns the drawn width.
double textWidth(std::string_view text, double h);
double lettering(cairo_t* cr, std::string_view text, double cx, double cy, double h, Color fill,
                 double outlineWidth = -1, Color outlineColor = pal::ink);
// Lettering squeezed to at most maxW wide.
void letteringFit(cairo_t* cr, std::string_view text, double cx, double cy, double h, double maxW,
                  Color fill);

// ---- buttons ----
// A round glossy button body of radius r in colour c (outline, rim, shine).
void roundButton(cairo_t* cr, double cx, double cy, double r, Color c);
// A rounded-square tile (icon background) filling x, y, w, h.
void tile(cairo_t* cr, double x, double y, double w, double h, Color c);

// ---- drawing the generator's checks can see ----
// Content inside a card or frame: `inner` builds the path of the frame's inner area (on
// cr, in the current user space; it is not drawn), `draw` draws the content. Nothing is
// clipped: the content is drawn whole, and the generator's checks count what of it falls
// outside the inner area or reaches the picture's outer pixels, where the card's border
// or the picture's edge would cut it.
void framedContent(cairo_t* cr, const char* name, const std::function<void()>& inner,
                   const std::function<void()>& draw);
// A decoration of a landscape (a farmhouse, a lighthouse, a boat on the sea), drawn by
// `draw` and recorded by name with the pixels it covers, so the checks can tell whether
// the buttons of the page hide it and whether it has the shape of one of them.
void decoration(cairo_t* cr, const char* name, const std::function<void()>& draw);

// The picture's subject (the animal on a card, the vehicle), drawn by `draw` and recorded
// with its outline and colours, so the checks can tell whether two pictures a child must
// tell apart are too alike.
void subject(cairo_t* cr, const char* name, const std::function<void()>& draw);

// The edges of a picture that it runs on beyond on purpose: a piece cut out of a larger
// drawing and laid back where it came from, a vine hanging from above. The edge checks
// leave those edges alone; every other edge of a picture without a frame stays clear.
enum Edge : unsigned { kTopEdge = 1, kBottomEdge = 2, kLeftEdge = 4, kRightEdge = 8, kAllEdges = 15 };
void bleeds(cairo_t* cr, unsigned edges);
// Draws `draw` scaled down about the middle of a w x h picture so that `room` pixels stay
// clear at every edge (a drawing that reached the edges keeps its look, a little smaller).
void withRoom(cairo_t* cr, double w, double h, double room, const std::function<void()>& draw);

// Deterministic pseudo-random numbers for scattered details.
struct Rng {
  std::uint32_t s;
  explicit Rng(std::uint32_t seed) : s(seed ? seed : 1u) {}
  double next();                        // 0..1
  double range(double a, double b) { return a + (b - a) * next(); }
};

// One picture of the set: its path under the asset tree, its size and how it is drawn.
// The group files list their pictures this way; the registry glue hands them on.
struct Picture {
  std::string path;
  int width;
  int height;
  std::function<void(cairo_t*)> draw;
};

// Frame series: "prefix" + four-digit frame number + ".png", for each listed frame number.
// draw receives the phase (0..1) of the frame within the loop.
void addFrames(std::vector<Picture>& out, const std::string& prefix, int width, int height,
               const std::vector<int>& frameNumbers,
               const std::function<void(cairo_t*, double phase)>& draw);

}  // namespace art

// ---- board creatures and treats (the letters, numbers and jigsaw boards) ----
namespace art {

// A smiling ant seen from the side, facing right, about len long (head to tail) and centred
// on (cx, cy); phase 0..1 is one step of its six legs and a nod of its feelers.
void ant(cairo_t* cr, double cx, double cy, double len, double phase);
// A lion's head: a golden face with a cream muzzle and a dark nose inside a shaggy mane of
// hair; r is the face's radius (the mane reaches about 1.5 r).
void lionHead(cairo_t* cr, double cx, double cy, double r);
// A lion's shaggy mane of hair round (cx, cy), r its outer radius (draw the face over it).
void lionMane(cairo_t* cr, double cx, double cy, double r);
// A standing lion facing right, about len long (tail tip to mane) and 0.75 len tall,
// standing on groundY (its shadow is the caller's); phase 0..1 steps its legs, swings its
// tail and blinks once.
void lion(cairo_t* cr, double cx, double groundY, double len, double phase);
// A rhino seen from the side, facing right, about len long (tail to snout) and 0.6 len
// tall, standing on groundY: a long head with its horn on the snout, a big body on four
// legs. phase 0..1 steps and blinks.
void rhino(cairo_t* cr, double cx, double groundY, double len, double phase);
// An ice cream cone of height h (scoops to tip) centred on (cx, cy), scoops of the given
// colour topped with a cherry; a little smiling face on the scoop when face is true.
void iceCreamCone(cairo_t* cr, double cx, double cy, double h, Color scoop, bool face);
// An elephant's face of radius r with big flapping ears and a trunk; swing -1..1 curls the
// trunk to the left or right, flap 0..1 spreads the ears.
void elephantHead(cairo_t* cr, double cx, double cy, double r, double swing, double flap);

}  // namespace art
