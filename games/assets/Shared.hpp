#pragma once
// The files every game and the app share: the home button, the boat that rows along the
// bottom of a game and its sounds, the background music, the funny sounds of the tap
// feedback.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::shared {

inline constexpr const char* kHomeButton = "res/Q_Well_done/home_btn.png";

// The soft ring at a finger that nothing else answered (games/frame/Ripple.hpp).
inline constexpr const char* kRipple = "res/R_Background_for_all/touch_ripple.png";

// The small boat of the games, frames 1 … 10 (the row plays 1-8 and 10).
inline constexpr Series kSmallBoat{"res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat", 10};

inline constexpr std::array<const char*, 5> kMusic{
    "res/sounds/BGMusic/BGMusic1.mp3", "res/sounds/BGMusic/BGMusic2.mp3", "res/sounds/BGMusic/BGMusic3.mp3",
    "res/sounds/BGMusic/BGMusic4.mp3", "res/sounds/BGMusic/BGMusic5.mp3"};

// The tap feedback asks for them through the search path (searched()).
inline constexpr std::array<const char*, 5> kFunnySounds{
    "res/sounds/FunnySounds/random1.mp3", "res/sounds/FunnySounds/random2.mp3", "res/sounds/FunnySounds/random3.mp3",
    "res/sounds/FunnySounds/random4.mp3", "res/sounds/FunnySounds/random5.mp3"};
inline constexpr const char* kDing = "res/sounds/FunnySounds/Ding.mp3";
inline constexpr const char* kSqueakyShoe = "res/sounds/FunnySounds/SqueakyShoe.mp3";

// The boat's splashes (the three rows) and cheers (1-4), in the order the boat plays them.
inline constexpr std::array<const char*, 7> kBoatSounds{
    "res/sounds/BoatSound/rowboat1.mp3", "res/sounds/BoatSound/rowboat2.mp3", "res/sounds/BoatSound/rowboat3.mp3",
    "res/sounds/BoatSound/1.mp3",        "res/sounds/BoatSound/2.mp3",        "res/sounds/BoatSound/3.mp3",
    "res/sounds/BoatSound/4.mp3"};

} // namespace assets::shared
