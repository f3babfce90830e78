#pragma once
// The files every game and the app share: the home button, the boat that rows along the
// bottom of a game and its sounds, the background music, the funny sounds of the tap
// feedback, the balloon pops, the particle presets and the pictures their bursts throw.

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

inline constexpr std::array<const char*, 4> kBalloonPops{
    "res/sounds/BalloonPop/pop1.mp3", "res/sounds/BalloonPop/pop2.mp3", "res/sounds/BalloonPop/pop3.mp3",
    "res/sounds/BalloonPop/pop4.mp3"};

// The particle presets every scene's bursts are made from, and the pictures they throw.
inline constexpr const char* kParticleGrape = "res/Particles/particle_grape.plist";
inline constexpr const char* kParticleCommon = "res/Particles/particle_common.plist";
inline constexpr const char* kParticleExplosion = "res/Particles/particle_explosion.plist";
inline constexpr const char* kParticleHeart = "res/Particles/particle_heart.plist";
inline constexpr std::array<const char*, 11> kParticlePictures{
    "res/Particles/Common/ball.png", "res/Particles/Common/1.png", "res/Particles/Common/2.png",
    "res/Particles/Common/3.png",    "res/Particles/Common/4.png", "res/Particles/Common/5.png",
    "res/Particles/Common/6.png",    "res/Particles/Common/7.png", "res/Particles/Common/8.png",
    "res/Particles/Common/9.png",    "res/Particles/Common/particle_heart.png"};
// The vehicles game's bursts throw these.
inline constexpr std::array<const char*, 9> kVehicleParticlePictures{
    "res/Particles/transport/1.png",         "res/Particles/transport/3.png",
    "res/Particles/transport/6.png",         "res/Particles/transport/Airplane.png",
    "res/Particles/transport/Ambulance.png", "res/Particles/transport/CargoShip.png",
    "res/Particles/transport/craft.png",     "res/Particles/transport/police_p.png",
    "res/Particles/transport/train.png"};

// A bead of the ring a menu icon shows while its game's files are still on their way.
inline constexpr const char* kLoadingDot = "res/B_Menu_page/loading_dot.png";

} // namespace assets::shared
