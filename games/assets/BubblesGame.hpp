#pragma once
// The bubbles' files: the background, the eight bubble pictures, the blast a popped bubble
// shows and its burst.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::bubbles {

// The garden pond the bubbles rise over (its name is older than the game).
inline constexpr const char* kBackground = "res/R_Background_for_all/Find_difference_bg.png";

inline constexpr std::array<const char*, 8> kBubbles{
    "res/O_Bubble_game/bubble_01.png", "res/O_Bubble_game/bubble_02.png", "res/O_Bubble_game/bubble_03.png",
    "res/O_Bubble_game/bubble_04.png", "res/O_Bubble_game/bubble_05.png", "res/O_Bubble_game/bubble_06.png",
    "res/O_Bubble_game/bubble_07.png", "res/O_Bubble_game/bubble_08.png"};
inline constexpr Series kBlast{"res/O_Bubble_game/bubble_blast_animation/bubble_blast", 7};

} // namespace assets::bubbles
