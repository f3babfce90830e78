// What the match board's pictures and its layout agree on.
#pragma once

namespace art::match {

inline constexpr const char* kBackground = "res/G_Match_it/match_bg.png";
// A board card (the shadow) and its match card (the animal): one size, the animal at one place.
inline constexpr int kCardW = 240, kCardH = 170;
inline constexpr double kAnimalSize = 190;
// The eight places, two columns of four rows (design units from the bottom), and home.
inline constexpr double kColumnX[2] = {196, 572};
inline constexpr double kRowY[4] = {990, 812, 634, 456};
inline constexpr double kHomeX = 384, kHomeY = 262;
// The wooden board behind the eight places.
inline constexpr double kBoardLeft = 50, kBoardRight = 718, kBoardTop = 1098, kBoardBottom = 348;

}  // namespace art::match
