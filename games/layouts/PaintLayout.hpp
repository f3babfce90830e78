#pragma once
// "PaintLayer.csb", the painting page: the easel with its sheet of paper above, a tray along
// the bottom 22 % of the screen with ten colour buttons, three brush-size buttons, the bin
// and a hidden spare button. The canvas over the paper is made by the game.

#include <array>

namespace layout::paint {

inline constexpr const char* kFile = "PaintLayer.csb";
// The easel and its paper, filling the screen above the tray (a sprite under the buttons).
inline constexpr const char* kEasel = "res/D_Colour_drawing/easel.png";

// The colours, in tag order 103-112: the picture NAME of each (brush stamps and buttons).
inline constexpr int kFirstColour = 103;
inline constexpr std::array<const char*, 10> kColourNames{"yellow", "d_green", "blue",    "pink",  "orange",
                                                          "purple", "red",     "l_green", "brown", "black"};
inline constexpr int kClear = 113;
// Brush sizes 0 (small), 1 (medium), 2 (large).
inline constexpr std::array<int, 3> kSizes{114, 115, 116};
inline constexpr int kSpare = 117;  // hidden; the home button has the same tag

// The drawing region is the screen above this share of its height.
inline constexpr double kTrayShare = 0.22;
// Size buttons rest at this scale once pressed; the layout already shows them so.
inline constexpr double kSizeRestScale = 0.7;

} // namespace layout::paint
