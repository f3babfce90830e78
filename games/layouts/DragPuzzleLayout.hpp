#pragma once
// "DragPuzzleLayer.csb", the shape puzzle: four outline places, the object's home place,
// a hidden spare button and the boat.

#include <array>

namespace layout::dragpuzzle {

inline constexpr const char* kFile = "DragPuzzleLayer.csb";
// The outline places: top left, top right, bottom left, bottom right.
inline constexpr std::array<int, 4> kOutlinePlaces{36, 37, 38, 39};
inline constexpr int kHome = 35;   // where the object waits
inline constexpr int kSpare = 41;  // hidden; it leaves like the home button

} // namespace layout::dragpuzzle
