#pragma once
// "JigsawPuzzle.csb", the jigsaw board: four tile places, a hidden spare button and the
// boat.

#include <array>

namespace layout::jigsaw {

inline constexpr const char* kFile = "JigsawPuzzle.csb";
// The tile places: top left, top right, bottom left, bottom right.
inline constexpr std::array<int, 4> kTilePlaces{36, 37, 38, 39};
inline constexpr int kSpare = 41;         // hidden; it leaves like the home button

} // namespace layout::jigsaw
