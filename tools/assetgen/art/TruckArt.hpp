// The truck builder's pictures and where the parts sit on a truck (art/truck.cpp draws
// them, sets/truck_layout.cpp places them). The three bodies share one size and one
// wheelbase, so the same sticker, flag and tyres fit whichever body is shown.
#pragma once

namespace art::trucks {

inline constexpr const char* kDir = "res/BUILD-YOUR-TRUCK/";
inline constexpr const char* kBackground = "res/BUILD-YOUR-TRUCK/build_truck_bg.png";

inline constexpr int kBodyW = 560, kBodyH = 300;
// The parts' centres in a body's own space (origin at its bottom left, y up).
inline constexpr double kStickerX = 185, kStickerY = 165;
inline constexpr double kFlagX = 485, kFlagY = 315;   // its pole stands on the cab's roof
inline constexpr double kTyresX = 285, kTyresY = 55;
inline constexpr int kStickerSize = 120;
inline constexpr int kFlagW = 110, kFlagH = 150;
inline constexpr double kFlagPoleX = 20;              // from the flag picture's left edge
inline constexpr int kTyresW = 440, kTyresH = 124;
// The wheels' centres, y down in a body's picture.
inline constexpr double kWheelX[2] = {130, 440};
inline constexpr double kWheelY = 245, kWheelR = 54;
inline constexpr double kRoofX = 450, kRoofY = 60;    // where the flag's pole stands, y down

// Where the truck stands on the screen, and the buttons' rows (bodies, stickers, flags,
// tyres, from the top) and columns.
inline constexpr double kTruckX = 384, kTruckY = 830;
inline constexpr double kRows[4] = {590, 440, 290, 140};
inline constexpr double kColumns[3] = {170, 384, 598};
inline constexpr int kButtonSize = 140;

}  // namespace art::trucks
