#pragma once
// The registry of everything the generator writes: pictures, frame series, sounds and
// plain files (particle files, layouts, the font). Each asset set is one .cpp file under
// tools/assetgen/ (sets/, art/, sound/…) that defines its items in an ASSETGEN_SET block;
// adding a game is adding a file, the build globs them. Registration only records a
// recipe; the generator runs every recipe later, in parallel, and writes the results
// under the asset root (${CMAKE_BINARY_DIR}/assets).
//
// Paths are the ones the game code uses, capitals included. A path that does not start
// with "res/" is one the game finds through the "res" search path, so it is written
// under res/: "sounds/FunnySounds/random1.mp3" and "res/sounds/FunnySounds/random1.mp3"
// are the same file, "MainScene.csb" is res/MainScene.csb. Registering the same path
// twice is an error (the generator stops and names both sets).
//
// For the pictures (tools/assetgen/art/):
//
//   ASSETGEN_SET(shared_art) {
//       using namespace assetgen;
//       picture("res/top_.png", 600, 110, [](cairo_t* cr, int w, int h) { ... });
//       // kids_in_boat0001.png … kids_in_boat0010.png, frame = 1 … 10
//       frames("res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat", 10, 360, 240,
//              [](cairo_t* cr, int w, int h, int frame) { ... });
//   }
//
// The draw function gets a cleared ARGB32 surface of exactly w × h pixels in cairo's
// usual orientation (origin top left, y down) and paints on it; the generator saves it
// as PNG (straight alpha). Recipes run on worker threads at the same time: use only the
// cairo_t you are given and your own locals; no shared mutable state, no rand() (use
// assetgen::Random with a fixed seed so every run gives the same bytes). Text: use
// assetgen::setDisplayFont(cr) (Font.hpp), the same rounded font the games use.
//
// Pictures named by other files: the layouts and the particle files written by the
// shared set name pictures that art/ draws. The generator checks after registration
// that every such picture is registered and lists what is missing (`assetgen --missing`,
// and the tests fail on it). docs/art.md lists those names with the sizes the layouts
// assume; pictureSize() lets a layout place children by the registered size.

#include "games/assets/Paths.hpp"

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Audio;  // sound/Audio.hpp

using DrawFn = std::function<void(cairo_t* cr, int w, int h)>;
using FrameDrawFn = std::function<void(cairo_t* cr, int w, int h, int frame)>;
using AudioFn = std::function<Audio()>;
using BytesFn = std::function<std::string()>;

// What a sound is for; it sets the sound's loudness (sound/Loudness.hpp) and its encoding:
// effects, speech and celebrations are encoded mono at 80 kbps, music at 128 kbps.
// Celebration is for the effects that are loud by nature (fireworks, a fanfare): they are
// brought to a lower loudness than the other effects so that they never startle.
enum class SoundKind { Effect, Speech, Music, Celebration };

// A picture of w × h pixels at path (".png"). It is stored as a palette PNG where that
// looks the same as full colour (core/PaletteImage.hpp), else in full colour.
void picture(std::string path, int w, int h, DrawFn draw);
// The same, always stored in full colour: for pictures that must match another one pixel
// for pixel (a jigsaw's tiles and its whole picture, the two tiles of a difference), which
// palettes chosen picture by picture would set apart.
void exactPicture(std::string path, int w, int h, DrawFn draw);

// A frame series: base + four-digit frame number + ".png" for frame = 1 … count, each
// w × h; base is the path up to the number, e.g. "res/B_Menu_page/TurtleAnimation/T"
// gives T0001.png … T0009.png. Every frame is a separate job.
void frames(std::string base, int count, int w, int h, FrameDrawFn draw);

// The same for the series the games name too (games/assets/): all its frames.
void frames(const assets::Series& series, int w, int h, FrameDrawFn draw);

// The path of frame n of a series: framePath("res/x/T", 3) == "res/x/T0003.png"
// (assets::framePath, the one format of the generator and the games).
std::string framePath(const std::string& base, int frame);

// For series whose animation skips frames (the boats play 1–8 and 10, never 0009): the
// place of frame n in the played cycle as a fraction in [0, 1). A skipped frame gets the
// phase of the frame before it, so drawing it is harmless.
double cyclePhase(int frame, int count, std::initializer_list<int> skipped = {});

// A sound (".mp3"), synthesised by make(), then loudness-normalised for its kind and
// encoded with LAME.
void sound(std::string path, SoundKind kind, AudioFn make);

// A file whose bytes make() returns (particle files, layouts, property lists).
void file(std::string path, BytesFn make);

// A file copied from outside the tree (the font and its licence). The source is an
// input of the build: its change regenerates the assets.
void copy(std::string path, std::string sourceFile);

// A picture path another file names; checked against the registered pictures.
void needPicture(std::string path, std::string neededBy);

// The size of a registered picture (or of the frames of a series, by any frame's path),
// for layouts. Only valid inside a recipe (all sets are registered by then).
std::optional<std::pair<int, int>> pictureSize(const std::string& path);

// The asset-root path a game path is written to ("sounds/a.mp3" -> "res/sounds/a.mp3").
std::string assetPath(const std::string& gamePath);

// One asset set. Use the macro; the object registers the set's function before main.
struct Set {
    Set(const char* name, void (*define)());
};

} // namespace assetgen

#define ASSETGEN_CONCAT2(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT2(a, b)
#define ASSETGEN_SET(name)                                                         \
    static void ASSETGEN_CONCAT(assetgenDefine_, name)();                          \
    static const ::assetgen::Set ASSETGEN_CONCAT(assetgenSet_, name){              \
        #name, &ASSETGEN_CONCAT(assetgenDefine_, name)};                           \
    static void ASSETGEN_CONCAT(assetgenDefine_, name)()
