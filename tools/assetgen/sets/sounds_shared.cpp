// The shared effects: balloon pops, the funny sounds of the tap feedback lists, the boat
// sounds (rowing and the children's cheers), the fireworks of the well-done celebration
// and the menu page's plane and bird.

#include "core/Registry.hpp"
#include "games/assets/Shared.hpp"
#include "games/assets/TransportationGame.hpp"
#include "sound/Effects.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_shared) {
    for (int i = 1; i <= 4; ++i)
        sound("res/sounds/BalloonPop/pop" + std::to_string(i) + ".mp3", SoundKind::Effect, [i] { return effects::pop(i); });

    sound(assets::shared::kDing, SoundKind::Effect, [] { return effects::ding(); });
    for (int i = 1; i <= 5; ++i)
        sound(assets::shared::kFunnySounds[i - 1], SoundKind::Effect,
              [i] { return effects::funny(i); });
    sound(assets::shared::kSqueakyShoe, SoundKind::Effect, [] { return effects::squeakyShoe(); });
    for (int i = 1; i <= 6; ++i)
        sound("res/sounds/paint/funny_noises/funny-" + std::to_string(i) + ".mp3", SoundKind::Effect,
              [i] { return effects::funnyNoise(i); });

    for (int i = 1; i <= 3; ++i)
        sound(assets::shared::kBoatSounds[i - 1], SoundKind::Effect,
              [i] { return effects::rowing(i); });
    // 1–4: the common list's cheers; the match game's five by name
    struct Cheer {
        const char* path;
        const char* words;
        int chord;
    };
    static const Cheer cheers[] = {
        {assets::shared::kBoatSounds[3], "Yay!", 0},
        {assets::shared::kBoatSounds[4], "Wahoo!", 5},
        {assets::shared::kBoatSounds[5], "Go, go, go!", 7},
        {assets::shared::kBoatSounds[6], "Hooray!", 2},
        {"res/sounds/BoatSound/Gogogo.mp3", "Go go go go!", 9},
        {"res/sounds/BoatSound/iloveyou.mp3", "I love you!", 4},
        {"res/sounds/BoatSound/Wahoo.mp3", "Wa-hoooo!", 7},
        {"res/sounds/BoatSound/Yay.mp3", "Yay, yay, yay!", 0},
    };
    for (const Cheer& c : cheers)
        sound(c.path, SoundKind::Speech, [c] { return effects::cheer(c.words, c.chord); });
    sound("res/sounds/BoatSound/laughing.mp3", SoundKind::Speech, [] { return effects::laughing(); });

    // a solve fires several at once: they are celebrations, softer than the other effects
    sound("res/sounds/Firecracker/firecracker.mp3", SoundKind::Celebration, [] { return effects::firecracker(); });
    for (int i = 2; i <= 4; ++i)
        sound("res/sounds/Firecracker/FireworksVar" + std::to_string(i) + ".mp3", SoundKind::Celebration,
              [i] { return effects::firework(i); });

    sound(assets::transport::kVehicles[assets::transport::kPlane].sounds[0], SoundKind::Effect, [] { return effects::plane(); });
    sound("res/sounds/bird.mp3", SoundKind::Effect, [] { return effects::bird(); });
}
