#pragma once
// "WheelLayer.csb", the prize wheel: the wheel that turns (its twelve picture sections),
// the pointer over it that never moves, the lever beside it and a hidden spare button.
//
// The wheel picture holds the sections clockwise from the top, section s centred at
// sectionCentre(s) degrees. A wheel at rest turned clockwise by 345 - 30 s degrees (mod
// 360) so shows section s under the pointer at the top.

#include <array>
#include <string_view>

namespace layout::wheel {

inline constexpr const char* kFile = "WheelLayer.csb";
inline constexpr const char* kWheel = "wheel";
inline constexpr const char* kLever = "lever";
inline constexpr int kSpare = 1001;  // hidden; it leaves like the home button

inline constexpr int kSections = 12;
inline constexpr double kSectionDegrees = 360.0 / kSections;
// Where section s sits on the wheel picture: degrees clockwise from the top.
constexpr double sectionCentre(int s) { return kSectionDegrees * s + kSectionDegrees / 2; }

// The sections' animation folders, in wheel order; the picture of each section shows
// the thing its animation shows.
inline constexpr std::array<std::string_view, kSections> kSectionFolders{
    "RATTLE", "JOKER", "TURTLE", "BIRD", "BUTTERFLY", "HELICOPTER",
    "TRAIN", "HORSE", "BALL", "SAXOPHONE", "XYLOPHONE", "DRUM"};

} // namespace layout::wheel
