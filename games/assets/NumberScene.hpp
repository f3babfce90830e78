/*
 * Lists the counting board's files as compile-time constants, one row per number, so that a single
 * index reaches a number's animation, sounds, button pictures and burst picture together. The song
 * stands outside the table because it belongs to no number. Its path is the only one here without
 * the leading "res/", so it must not go through searched(), which asserts that prefix.
 */
#pragma once
// The numbers board's files: the board, and for each number 1 to 10 its animation (frames
// 1 … 10, played without 0009), its two sayings (in one breath; the number, then the
// things), its button (up and pressed) and the bit its burst throws; the song button and
// the counting song.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::numbers {

inline constexpr const char* kBackground = "res/F_Game_counting/counting_bg.png";

// Rows are filled by position, and the last three members share one type, so swapping two of them
// still compiles and shows the wrong picture.
struct Number {
    // The count stays 10 although one frame is left out, so a plain walk from 1 to count would
    // include frame 9; the code that plays the series has to skip it.
    Series frames;
    // Index 0 holds the file whose name ends in 1, index 1 the one ending in 2.
    std::array<const char*, 2> sounds;
    const char* button;
    const char* pressed;
    const char* particle;
};
// Number n is at kNumbers[n - 1], so 7 is at index 6. The number's own digits run straight into
// the four frame digits: frame(3) of 7 gives 7/70003.png and frame(10) of 10 gives 10/100010.png.
// Keep ten full rows, since a missing one would compile as null paths and a count of 0.
inline constexpr std::array<Number, 10> kNumbers{{
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/1/1", 10}, {"res/sounds/Numbers/Onerabbit1.mp3", "res/sounds/Numbers/Onerabbit2.mp3"},
     "res/F_Game_counting/Buttons/1.png", "res/F_Game_counting/Buttons/1_d.png", "res/Particles/counting/1_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/2/2", 10}, {"res/sounds/Numbers/Twomonkeys1.mp3", "res/sounds/Numbers/Twomonkeys2.mp3"},
     "res/F_Game_counting/Buttons/2.png", "res/F_Game_counting/Buttons/2_d.png", "res/Particles/counting/2_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/3/3", 10}, {"res/sounds/Numbers/Threepigs1.mp3", "res/sounds/Numbers/Threepigs2.mp3"},
     "res/F_Game_counting/Buttons/3.png", "res/F_Game_counting/Buttons/3_d.png", "res/Particles/counting/3_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/4/4", 10}, {"res/sounds/Numbers/Fourants1.mp3", "res/sounds/Numbers/Fourants2.mp3"},
     "res/F_Game_counting/Buttons/4.png", "res/F_Game_counting/Buttons/4_d.png", "res/Particles/counting/4_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/5/5", 10}, {"res/sounds/Numbers/Fivetrucks1.mp3", "res/sounds/Numbers/Fivetrucks2.mp3"},
     "res/F_Game_counting/Buttons/5.png", "res/F_Game_counting/Buttons/5_d.png", "res/Particles/counting/5_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/6/6", 10}, {"res/sounds/Numbers/Sixlions1.mp3", "res/sounds/Numbers/Sixlions2.mp3"},
     "res/F_Game_counting/Buttons/6.png", "res/F_Game_counting/Buttons/6_d.png", "res/Particles/counting/6_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/7/7", 10}, {"res/sounds/Numbers/Sevencows1.mp3", "res/sounds/Numbers/Sevencows2.mp3"},
     "res/F_Game_counting/Buttons/7.png", "res/F_Game_counting/Buttons/7_d.png", "res/Particles/counting/7_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/8/8", 10}, {"res/sounds/Numbers/Eightpuppies1.mp3", "res/sounds/Numbers/Eightpuppies2.mp3"},
     "res/F_Game_counting/Buttons/8.png", "res/F_Game_counting/Buttons/8_d.png", "res/Particles/counting/8_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/9/9", 10}, {"res/sounds/Numbers/Ninefrogs1.mp3", "res/sounds/Numbers/Ninefrogs2.mp3"},
     "res/F_Game_counting/Buttons/9.png", "res/F_Game_counting/Buttons/9_d.png", "res/Particles/counting/9_p.png"},
    {{"res/F_Game_counting/COUNTING-ANIMATIONS/10/10", 10}, {"res/sounds/Numbers/TenIcecreamcones1.mp3", "res/sounds/Numbers/TenIcecreamcones2.mp3"},
     "res/F_Game_counting/Buttons/10.png", "res/F_Game_counting/Buttons/10_d.png", "res/Particles/counting/10_p.png"},
}};

// Follows the number buttons' naming, where the pressed picture adds _d to the same stem.
inline constexpr const char* kSongButton = "res/F_Game_counting/Buttons/song.png";
inline constexpr const char* kSongButtonPressed = "res/F_Game_counting/Buttons/song_d.png";
// Asked for through the search path, as the board has always done.
inline constexpr const char* kSong = "sounds/Numbers/CountingTrim.mp3";

} // namespace assets::numbers
