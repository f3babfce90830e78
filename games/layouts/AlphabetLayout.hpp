#pragma once
// "AlphabetsLayer.csb", the letters board: 26 letter buttons, the song button, a hidden
// spare button and the boat.

namespace layout::alphabet {

inline constexpr const char* kFile = "AlphabetsLayer.csb";
inline constexpr int kFirstLetter = 201;  // A; Z is 226
inline constexpr int kLastLetter = 226;
inline constexpr int kSong = 227;
inline constexpr int kSpare = 1001;       // hidden; also the home button's tag

} // namespace layout::alphabet
