#pragma once
// "MemoryMatch.csb", the memory cards' board: its background, the hint button (moved by
// the game into the grid's middle cell), a hidden spare button and the boat.

namespace layout::memory {

inline constexpr const char* kFile = "MemoryMatch.csb";
inline constexpr const char* kHintName = "btn_hint";
inline constexpr int kHint = 42;   // shows every closed card for 2 s
inline constexpr int kSpare = 41;  // hidden; it leaves like the home button

} // namespace layout::memory
