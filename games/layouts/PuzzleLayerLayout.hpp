#pragma once
// "res/PuzzleLayer.csb", the picture puzzle: the base picture with its three empty
// places, the three pieces, a scrolling strip of the eight puzzle buttons, a hidden spare
// button; and "Shapes.plist", where each puzzle's pieces belong.

#include <array>

namespace layout::picturepuzzle {

inline constexpr const char* kFile = "res/PuzzleLayer.csb";
inline constexpr int kSpare = 211;                // hidden; also the home button's tag
inline constexpr const char* kStrip = "ScrollView";
inline constexpr int kFirstPuzzleButton = 199;    // puzzle n is button 199 + n
inline constexpr int kPuzzles = 8;
inline constexpr const char* kBase = "puzzle_base_2";
inline constexpr std::array<const char*, 3> kPieces{"shape_001", "shape_002", "shape_003"};

// A dictionary "Shape1" ... "Shape8"; each an array of three dictionaries with "x" and
// "y", the places of pieces 1, 2, 3 in the layout root's space.
inline constexpr const char* kTargets = "Shapes.plist";
inline constexpr const char* kTargetKey = "Shape";  // followed by the puzzle number + 1

} // namespace layout::picturepuzzle
