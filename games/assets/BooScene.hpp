#pragma once
// Peekaboo's files: the playroom, and for each of the six characters (puppy, joker, bear,
// rabbit, tiger, kitty) its hiding and its showing picture, the two halves of its
// "peek-a-boo", its button and the face its burst throws.

#include <array>

namespace assets::peekaboo {

inline constexpr const char* kBackground = "res/PEEK-A-BOO/bg.png";

struct Character {
    const char* hiding;
    const char* face;
    const char* hideSound;  // "peek …"
    const char* faceSound;  // "… a-boo!"
    const char* button;
    const char* burst;
};
inline constexpr std::array<Character, 6> kCharacters{{
    {"res/PEEK-A-BOO/001/peek.png", "res/PEEK-A-BOO/001/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Apuppypeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Bpuppyaboo.mp3", "res/PEEK-A-BOO/Buttons/puppy.png",
     "res/Particles/PEEK-A-BOO/1.png"},
    {"res/PEEK-A-BOO/002/peek.png", "res/PEEK-A-BOO/002/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Ajokerpeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Bjokeraboo.mp3", "res/PEEK-A-BOO/Buttons/joker.png",
     "res/Particles/PEEK-A-BOO/2.png"},
    {"res/PEEK-A-BOO/003/peek.png", "res/PEEK-A-BOO/003/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Abearpeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Bbearaboo.mp3", "res/PEEK-A-BOO/Buttons/bear.png",
     "res/Particles/PEEK-A-BOO/3.png"},
    {"res/PEEK-A-BOO/004/peek.png", "res/PEEK-A-BOO/004/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Arabbitpeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Brabbitaboo.mp3", "res/PEEK-A-BOO/Buttons/rabbit.png",
     "res/Particles/PEEK-A-BOO/4.png"},
    {"res/PEEK-A-BOO/005/peek.png", "res/PEEK-A-BOO/005/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Atigerpeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Btigeraboo.mp3", "res/PEEK-A-BOO/Buttons/tiger.png",
     "res/Particles/PEEK-A-BOO/5.png"},
    {"res/PEEK-A-BOO/006/peek.png", "res/PEEK-A-BOO/006/boo.png", "res/sounds/Update/PeekABooNew/Sec3_Akittypeek.mp3",
     "res/sounds/Update/PeekABooNew/Sec3_Bkittyaboo.mp3", "res/PEEK-A-BOO/Buttons/kitty.png",
     "res/Particles/PEEK-A-BOO/6.png"},
}};

} // namespace assets::peekaboo
