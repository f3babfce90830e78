/*
 * Gives the construction scene its picture and sound paths as compile-time constants, with nothing
 * loaded here. A machine pairs a frame series with one sound, and each machine is a constant of
 * its own instead of a row in a table, so code picks it by name and their order carries no
 * meaning.
 */
#pragma once
// The construction site's files: the site, the nine machines' animations with the sound
// each makes when tapped, and the bits its bursts throw.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::construction {

inline constexpr const char* kBackground = "res/CONSTRUCTION/bg.png";

struct Machine {
    // Holds only a base path and a count; frame(n) builds the path as a new std::string on each
    // call and doesn't check n against the count.
    Series frames;
    const char* sound;
};
inline constexpr Machine kBigDrill{{"res/CONSTRUCTION/BIG-DRILL/big_drill", 9},
                                   "res/sounds/Update/Construction/Sec2_bigdrill.mp3"};
// The base repeats the folder's capitals, which matter where file names are case-sensitive:
// frame(10) gives res/CONSTRUCTION/CRANE/CRANE0010.png.
inline constexpr Machine kCrane{{"res/CONSTRUCTION/CRANE/CRANE", 10}, "res/sounds/Update/Construction/Sec2_crane.mp3"};
inline constexpr Machine kDigging{{"res/CONSTRUCTION/DIGGING/digging", 12},
                                  "res/sounds/Update/Construction/Sec2_digging.mp3"};
inline constexpr Machine kPainting{{"res/CONSTRUCTION/PAINTING/painting", 18},
                                   "res/sounds/Update/Construction/paintbrush1.mp3"};
// The shortest series here: frame(7) is its last, and frame(8) would still return a path.
inline constexpr Machine kSmallDrill{{"res/CONSTRUCTION/SMALL-DRILL/small_drill", 7},
                                     "res/sounds/Update/Construction/Sec2_smalldrill.mp3"};
inline constexpr Machine kStop{{"res/CONSTRUCTION/STOP/stop", 18}, "res/sounds/Update/Construction/Sec2_stop.mp3"};
inline constexpr Machine kTruck{{"res/CONSTRUCTION/TRUCK/truck", 10}, "res/sounds/Update/Construction/truck.mp3"};
inline constexpr Machine kCart{{"res/CONSTRUCTION/WITH-CART/with_cart", 13},
                               "res/sounds/Update/Construction/Sec2_cart.mp3"};
inline constexpr Machine kBoard{{"res/CONSTRUCTION/construction_board/construction_board", 10},
                                "res/sounds/Update/Construction/Sec2_board.mp3"};

// The bits a tap on the site throws.
inline constexpr std::array<const char*, 9> kBurstBits{
    "res/Particles/CONSTRUCTION/bigdrill/1.png", "res/Particles/CONSTRUCTION/board/1.png",
    "res/Particles/CONSTRUCTION/crane/1.png",    "res/Particles/CONSTRUCTION/DIGGING/1.png",
    "res/Particles/CONSTRUCTION/painting/1.png", "res/Particles/CONSTRUCTION/stop/1.png",
    "res/Particles/CONSTRUCTION/truck/1.png",    "res/Particles/CONSTRUCTION/WITH-CART/1.png",
    "res/Particles/CONSTRUCTION/WITH-CART/2.png"};

} // namespace assets::construction
