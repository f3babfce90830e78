// What the shape puzzle's pictures and its layout agree on.
#pragma once

namespace art::dragpuzzle {

inline constexpr const char* kBackground = "res/E_Drag_Puzzle/drag_puzzle_bg.png";
// An outline card and the picture dragged onto it: the same size, the animal at the same place.
inline constexpr int kCardW = 300, kCardH = 250;
inline constexpr double kAnimalSize = 250;  // the animal's box width on the card
// The sandy patch of the background where the picture waits, in design units from the bottom.
inline constexpr double kHomeX = 384, kHomeY = 330;

}  // namespace art::dragpuzzle
