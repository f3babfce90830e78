#pragma once
// "MatchIt.csb", the match board: eight board places in two rows of four, the match
// picture's home place, a hidden spare button and the boat.

namespace layout::match {

inline constexpr const char* kFile = "MatchIt.csb";
inline constexpr int kFirstPlace = 55;  // board picture i stands at place 55 + i
inline constexpr int kPlaces = 8;
inline constexpr int kHome = 63;        // where the match picture waits
inline constexpr int kSpare = 29;       // hidden; the home button overlay carries 29 too
inline constexpr int kBack = 64;        // a layout button with this tag leaves as well

} // namespace layout::match
