// What the picture puzzle's pictures, its layout and "Shapes.plist" agree on: the size of
// the pictures, where the base stands, and the three shaped places cut out of each picture.
#pragma once

#include <array>

namespace art::picturepuzzle {

inline constexpr int kPuzzles = 8;
inline constexpr int kPictureW = 520, kPictureH = 390;
// The base picture's centre on the screen, design units from the bottom left.
inline constexpr double kBaseX = 384, kBaseY = 352;
inline constexpr const char* kBackground = "res/PUZZLE/puzzle_bg.png";
// The strip at the top of the screen: its buttons show the finished pictures, small.
inline constexpr double kStripY = 1188, kStripH = 150;
inline constexpr int kThumbW = 150, kThumbH = 124;
inline constexpr double kThumbStep = 170;

enum class Cut { Circle, Square, Triangle, Star, Heart };

// One shaped place: its shape, its centre in the picture's pixels (from the top left) and
// its size (the width of the shape's box).
struct Place {
  Cut cut;
  double x, y, size;
};

// The pieces' places of puzzles 0-7 (lion, cow, big boat, jet, duck, apple, elephant, fish),
// in the order of the pieces "shape_001" ... "shape_003".
inline constexpr std::array<std::array<Place, 3>, kPuzzles> kPlaces{{
    {{{Cut::Circle, 368, 150, 150}, {Cut::Star, 200, 236, 150}, {Cut::Square, 96, 150, 124}}},    // lion
    {{{Cut::Circle, 382, 160, 146}, {Cut::Heart, 210, 220, 150}, {Cut::Triangle, 94, 226, 140}}}, // cow
    {{{Cut::Square, 360, 110, 130}, {Cut::Circle, 170, 244, 140}, {Cut::Star, 420, 260, 140}}},  // big boat
    {{{Cut::Circle, 428, 168, 134}, {Cut::Triangle, 100, 110, 130}, {Cut::Square, 300, 246, 120}}}, // jet
    {{{Cut::Circle, 352, 140, 144}, {Cut::Heart, 196, 248, 150}, {Cut::Star, 110, 196, 130}}},    // duck
    {{{Cut::Star, 262, 118, 150}, {Cut::Circle, 180, 248, 140}, {Cut::Heart, 352, 250, 140}}},    // apple
    {{{Cut::Circle, 382, 166, 150}, {Cut::Square, 176, 292, 124}, {Cut::Triangle, 80, 146, 120}}}, // elephant
    {{{Cut::Heart, 356, 176, 140}, {Cut::Circle, 150, 176, 140}, {Cut::Star, 256, 96, 120}}},     // fish
}};

// The piece picture's size: the shape's box and room for its outline.
inline constexpr int pieceSide(const Place& p) { return static_cast<int>(p.size) + 16; }

// Where a piece sits when it is in its place, in the layout root's space (design units,
// y up), given the base picture's centre.
inline constexpr std::array<double, 2> target(const Place& p) {
  return {kBaseX + (p.x - kPictureW / 2.0), kBaseY - (p.y - kPictureH / 2.0)};
}

}  // namespace art::picturepuzzle
