#pragma once
// "NumberLayer.csb", the counting board: the buttons 1 to 10, the song button, a hidden
// spare button and the boat.

namespace layout::number {

inline constexpr const char* kFile = "NumberLayer.csb";
inline constexpr int kFirstNumber = 31;   // 1; 10 is 40
inline constexpr int kLastNumber = 40;
inline constexpr int kSong = 41;
inline constexpr int kSpare = 1001;       // hidden; also the home button's tag

} // namespace layout::number
