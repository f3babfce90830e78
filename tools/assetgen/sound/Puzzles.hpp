#pragma once
// The puzzle games' own effects: the memory cards' flip and their matching sparkle, and
// the find-the-difference animals' happy call (found it!) and grumpy call (not that one).
// Each returns mono Audio before loudness normalisation; all are deterministic.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen::puzzles {

// A card turned over: a quick papery swish and a soft tap as it lands.
Audio cardFlip();
// A matched pair: a rising shimmer of bells with sparkles.
Audio magic();

// The animal's call, quicker and higher, then a bright little rising chime. The animal is
// one of the names effects::animalCall knows.
Audio happyCall(const std::string& animal);
// The animal's call, slower, lower and softer, then two notes going down: "uh-oh".
Audio grumpyCall(const std::string& animal);

} // namespace assetgen::puzzles
