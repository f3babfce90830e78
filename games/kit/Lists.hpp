#pragma once
// The lists of asset paths that many games repeat, in one place: the five background
// tracks, the five funny sounds of the tap feedback and the seven boat sounds. A game
// takes a copy into its profile (and trims it where its table says so).
//
// They live in core/SoundLists.hpp, since the application, the menu pages and the frame
// use them too; this header is the kit's door to them.

#include "core/SoundLists.hpp"
