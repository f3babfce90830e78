#pragma once
// The simple audio interface: stops by kind of sound, over the same sounds as the
// id-based audio engine (AudioEngine.hpp). "Effects" are the sounds played as effects
// (AudioEngine::Kind::Effect, the default), "background music" the ones played as music
// (the sound manager's tracks); stopping both is the same as AudioEngine::stopAll().
// Logged as "stop_effects", "stop_music" and "preload". Main thread only.

#include <string_view>

namespace engine {

class SimpleAudio {
public:
    static void stopAllEffects();
    static void stopBackgroundMusic();
    // The same as AudioEngine::preload.
    static void preloadEffect(std::string_view path);
};

} // namespace engine
