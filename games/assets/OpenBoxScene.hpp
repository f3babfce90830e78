#pragma once
// Open the box's files: the party room, the closed box that wobbles, the five surprises
// that spring out of it (each an animation and a sound), the bits and the ribbons of its
// bursts.

#include "games/assets/Paths.hpp"

#include <array>

namespace assets::openbox {

inline constexpr const char* kBackground = "res/OPEN-GIFT-BOX/bg.png";

inline constexpr Series kClosing{"res/OPEN-GIFT-BOX/CLOSEBOX/box_close", 16};
inline constexpr const char* kClosingSound = "res/sounds/Update/OpenGiftBox/Sec4_closedbox.mp3";

struct Surprise {
    Series frames;
    const char* sound;
};
inline constexpr std::array<Surprise, 5> kSurprises{{
    {{"res/OPEN-GIFT-BOX/BOX-OPEN-001/box_open_001", 24}, "res/sounds/Update/OpenGiftBox/Sec4_jokeroutofbox.mp3"},
    {{"res/OPEN-GIFT-BOX/BOX-OPEN-002/box_open_002", 24}, "res/sounds/Update/OpenGiftBox/Sec4_rabbitoutofbox.mp3"},
    {{"res/OPEN-GIFT-BOX/BOX-OPEN-003/box_open_003", 24}, "res/sounds/Update/OpenGiftBox/helicopter.mp3"},
    {{"res/OPEN-GIFT-BOX/BOX-OPEN-004/box_open_004", 24}, "res/sounds/Update/OpenGiftBox/frog.mp3"},
    {{"res/OPEN-GIFT-BOX/BOX-OPEN-005/box_open_005", 24}, "res/sounds/Update/OpenGiftBox/emotions_happyVO.mp3"},
}};

// The ribbons that fly up from an opening box.
inline constexpr const char* kRibbon = "res/Particles/particle_ribbon.plist";

// The bits a tap on the room throws.
inline constexpr std::array<const char*, 7> kBurstBits{
    "res/Particles/GIFTBOX/BOX-OPEN-001/1.png", "res/Particles/GIFTBOX/BOX-OPEN-001/2.png",
    "res/Particles/GIFTBOX/BOX-OPEN-001/3.png", "res/Particles/GIFTBOX/BOX-OPEN-002/1.png",
    "res/Particles/GIFTBOX/BOX-OPEN-002/2.png", "res/Particles/GIFTBOX/BOX-OPEN-002/3.png",
    "res/Particles/GIFTBOX/BOX-OPEN-002/4.png"};

} // namespace assets::openbox
