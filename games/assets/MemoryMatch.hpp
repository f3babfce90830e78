#pragma once
// Memory cards' files: the back every card shows, the eight designs of the fronts, the
// hint button (lit and dimmed) and the table.

#include <array>

namespace assets::memory {

inline constexpr const char* kBackground = "res/M_Memory_match/memory_bg.png";
inline constexpr const char* kBack = "res/M_Memory_match/card_back.png";
inline constexpr std::array<const char*, 8> kFronts{
    "res/M_Memory_match/card_front_01.png", "res/M_Memory_match/card_front_02.png",
    "res/M_Memory_match/card_front_03.png", "res/M_Memory_match/card_front_04.png",
    "res/M_Memory_match/card_front_05.png", "res/M_Memory_match/card_front_06.png",
    "res/M_Memory_match/card_front_07.png", "res/M_Memory_match/card_front_08.png"};
inline constexpr const char* kHint = "res/M_Memory_match/hint_btn.png";
inline constexpr const char* kHintOff = "res/M_Memory_match/hint_btn_d.png";

} // namespace assets::memory
