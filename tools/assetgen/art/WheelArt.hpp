// What the wheel's layout needs to know of its pictures (art/wheel.cpp draws them).
#pragma once

namespace art::wheel {

inline constexpr const char* kBackground = "res/WHEEL-PAGE/wheel_bg.png";
inline constexpr const char* kWheel = "res/WHEEL-PAGE/wheel.png";
inline constexpr const char* kPointer = "res/WHEEL-PAGE/pointer.png";
inline constexpr const char* kLever = "res/WHEEL-PAGE/lever.png";
// The backdrop is drawn round these places (design units, y up from the bottom).
inline constexpr double kHubX = 384, kHubY = 720;      // the wheel's centre, on its stand
inline constexpr double kLeverX = 690, kLeverY = 255;  // the lever's pivot, in its box
// The lever turns about its hub, this far above the bottom of its picture.
inline constexpr double kLeverPivotFromBottom = 40;

}  // namespace art::wheel
