#pragma once
// "res/BooScene.csb", peekaboo: the playroom, the character "boo" in the middle, the six
// character buttons (81 puppy … 86 kitty) resting at scale 0.6, and a hidden button (87)
// that would leave.

#include <array>

namespace layout::boo {

inline constexpr const char* kFile = "res/BooScene.csb";
inline constexpr const char* kCharacter = "boo";
// puppy, joker, bear, rabbit, tiger, kitty
inline constexpr std::array<int, 6> kCharacterButtons{81, 82, 83, 84, 85, 86};
inline constexpr int kHidden = 87;
inline constexpr float kButtonScale = 0.6f;  // the buttons' rest scale, in the layout and after every press

} // namespace layout::boo
