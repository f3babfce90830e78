#pragma once
// "FindDifference.csb", the odd-one-out board: its background, a hidden spare button that
// leaves like the home button (which carries the same tag), and the boat.

namespace layout::difference {

inline constexpr const char* kFile = "FindDifference.csb";
inline constexpr int kSpare = 41;

} // namespace layout::difference
