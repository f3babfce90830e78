/*
 * Compile-time paths for the letters board: a table with one row per letter, and single constants
 * for what belongs to no letter. Nothing here opens a file, so a misspelt path still compiles and
 * fails only when the file is asked for. The strings are literals that live as long as the
 * program: pointers to them may be kept and must not be freed.
 */
#pragma once
// The letters board's files: the board, and for each letter A to Z its word said, its
// animation, its button (up and pressed) and the bit its burst throws; the song button and
// the alphabet song. Other games say a letter's word too (the wheel's xylophone).

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::letters {

// Starts with "res/", as the table's paths do; only the song at the end leaves it out.
inline constexpr const char* kBackground = "res/K_Alphabet/alphabet_bg.png";

// Rows fill these fields by position, so a new or moved field means editing all 26 rows. Four of
// the five are plain strings, and two of them swapped in a row would still compile.
struct Letter {
    // The word is part of the file name (A-ant, B-baker), so this path cannot be worked out from
    // the letter alone.
    const char* sound;     // "A … ant"
    // A path without number or extension, then the count: B has ".../B/B" and 10. Counts differ,
    // 14 for A and O, 8 for H and 10 for the rest, so a loop must take its end from the row.
    Series frames;         // the animation, frames 1 … its count
    const char* button;    // the letter's button
    // Named as the button's picture with "_d" added: A.png, then A_d.png.
    const char* pressed;   // the same, held down
    // The file name has the letter in lower case, a_p.png for A, unlike the button and animation
    // names; the difference matters where file names are case-sensitive.
    const char* particle;  // the bit its burst throws
};
// Rows stand in alphabetical order, so a capital letter's index is its distance from 'A': 'C' -
// 'A' is 2, the cow. Keep that order when editing. A 27th row does not compile, but a missing one
// does: the rows after it move up one place and the last entry is left with null pointers. The
// outer braces are for std::array, the inner ones for the plain array inside it.
inline constexpr std::array<Letter, 26> kLetters{{
    {"res/sounds/Alphabets/A-ant.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/A/A", 14},
     "res/K_Alphabet/Buttons/A.png", "res/K_Alphabet/Buttons/A_d.png", "res/Particles/Alphabets/a_p.png"},
    {"res/sounds/Alphabets/B-baker.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/B/B", 10},
     "res/K_Alphabet/Buttons/B.png", "res/K_Alphabet/Buttons/B_d.png", "res/Particles/Alphabets/b_p.png"},
    {"res/sounds/Alphabets/C-cow.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/C/C", 10},
     "res/K_Alphabet/Buttons/C.png", "res/K_Alphabet/Buttons/C_d.png", "res/Particles/Alphabets/c_p.png"},
    {"res/sounds/Alphabets/D-dog.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/D/D", 10},
     "res/K_Alphabet/Buttons/D.png", "res/K_Alphabet/Buttons/D_d.png", "res/Particles/Alphabets/d_p.png"},
    {"res/sounds/Alphabets/E-elephant.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/E/E", 10},
     "res/K_Alphabet/Buttons/E.png", "res/K_Alphabet/Buttons/E_d.png", "res/Particles/Alphabets/e_p.png"},
    {"res/sounds/Alphabets/F-frog.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/F/F", 10},
     "res/K_Alphabet/Buttons/F.png", "res/K_Alphabet/Buttons/F_d.png", "res/Particles/Alphabets/f_p.png"},
    {"res/sounds/Alphabets/G-goat.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/G/G", 10},
     "res/K_Alphabet/Buttons/G.png", "res/K_Alphabet/Buttons/G_d.png", "res/Particles/Alphabets/g_p.png"},
    {"res/sounds/Alphabets/H-helicopter.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/H/H", 8},
     "res/K_Alphabet/Buttons/H.png", "res/K_Alphabet/Buttons/H_d.png", "res/Particles/Alphabets/h_p.png"},
    {"res/sounds/Alphabets/I-icecream.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/I/I", 10},
     "res/K_Alphabet/Buttons/I.png", "res/K_Alphabet/Buttons/I_d.png", "res/Particles/Alphabets/i_p.png"},
    {"res/sounds/Alphabets/J-joker.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/J/J", 10},
     "res/K_Alphabet/Buttons/J.png", "res/K_Alphabet/Buttons/J_d.png", "res/Particles/Alphabets/j_p.png"},
    {"res/sounds/Alphabets/K-kite.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/K/K", 10},
     "res/K_Alphabet/Buttons/K.png", "res/K_Alphabet/Buttons/K_d.png", "res/Particles/Alphabets/k_p.png"},
    {"res/sounds/Alphabets/L-lion.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/L/L", 10},
     "res/K_Alphabet/Buttons/L.png", "res/K_Alphabet/Buttons/L_d.png", "res/Particles/Alphabets/l_p.png"},
    {"res/sounds/Alphabets/M-monkey.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/M/M", 10},
     "res/K_Alphabet/Buttons/M.png", "res/K_Alphabet/Buttons/M_d.png", "res/Particles/Alphabets/m_p.png"},
    {"res/sounds/Alphabets/N-nest.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/N/N", 10},
     "res/K_Alphabet/Buttons/N.png", "res/K_Alphabet/Buttons/N_d.png", "res/Particles/Alphabets/n_p.png"},
    {"res/sounds/Alphabets/O-owl.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/O/O", 14},
     "res/K_Alphabet/Buttons/O.png", "res/K_Alphabet/Buttons/O_d.png", "res/Particles/Alphabets/o_p.png"},
    {"res/sounds/Alphabets/P-pig.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/P/P", 10},
     "res/K_Alphabet/Buttons/P.png", "res/K_Alphabet/Buttons/P_d.png", "res/Particles/Alphabets/p_p.png"},
    {"res/sounds/Alphabets/Q-queen.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/Q/Q", 10},
     "res/K_Alphabet/Buttons/Q.png", "res/K_Alphabet/Buttons/Q_d.png", "res/Particles/Alphabets/q_p.png"},
    {"res/sounds/Alphabets/R-rabbit.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/R/R", 10},
     "res/K_Alphabet/Buttons/R.png", "res/K_Alphabet/Buttons/R_d.png", "res/Particles/Alphabets/r_p.png"},
    {"res/sounds/Alphabets/S-ship.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/S/S", 10},
     "res/K_Alphabet/Buttons/S.png", "res/K_Alphabet/Buttons/S_d.png", "res/Particles/Alphabets/s_p.png"},
    {"res/sounds/Alphabets/T-truck.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/T/T", 10},
     "res/K_Alphabet/Buttons/T.png", "res/K_Alphabet/Buttons/T_d.png", "res/Particles/Alphabets/t_p.png"},
    {"res/sounds/Alphabets/U-umbrella.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/U/U", 10},
     "res/K_Alphabet/Buttons/U.png", "res/K_Alphabet/Buttons/U_d.png", "res/Particles/Alphabets/u_p.png"},
    {"res/sounds/Alphabets/V-van.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/V/V", 10},
     "res/K_Alphabet/Buttons/V.png", "res/K_Alphabet/Buttons/V_d.png", "res/Particles/Alphabets/v_p.png"},
    {"res/sounds/Alphabets/W-whale.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/W/W", 10},
     "res/K_Alphabet/Buttons/W.png", "res/K_Alphabet/Buttons/W_d.png", "res/Particles/Alphabets/w_p.png"},
    {"res/sounds/Alphabets/X-xylophone.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/X/X", 10},
     "res/K_Alphabet/Buttons/X.png", "res/K_Alphabet/Buttons/X_d.png", "res/Particles/Alphabets/x_p.png"},
    {"res/sounds/Alphabets/Y-yacht.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/Y/Y", 10},
     "res/K_Alphabet/Buttons/Y.png", "res/K_Alphabet/Buttons/Y_d.png", "res/Particles/Alphabets/y_p.png"},
    {"res/sounds/Alphabets/Z-zoo.mp3", {"res/K_Alphabet/ALPHABETS-ANIMATIONS/Z/Z", 10},
     "res/K_Alphabet/Buttons/Z.png", "res/K_Alphabet/Buttons/Z_d.png", "res/Particles/Alphabets/z_p.png"},
}};

// In the same folder as the letters' buttons but with no row in the table, so a loop over kLetters
// does not reach it.
inline constexpr const char* kSongButton = "res/K_Alphabet/Buttons/song.png";
// Follows the "_d" naming of the letters' pressed pictures.
inline constexpr const char* kSongButtonPressed = "res/K_Alphabet/Buttons/song_d.png";
// Asked for through the search path, as the board has always done.
inline constexpr const char* kSong = "sounds/Alphabets/AlphabetSong.mp3";

} // namespace assets::letters
