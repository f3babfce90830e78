// Find the difference: each animal's happy call (the different tile found) and grumpy
// call (an ordinary tile tapped), and the four words of praise said after a find.

#include "core/Registry.hpp"
#include "sound/Dsp.hpp"
#include "sound/Puzzles.hpp"
#include "sound/Speech.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_finddifference) {
    const std::string dir = "res/sounds/FindDifference/";
    for (const char* animal : {"cow", "puppy", "elephant", "frog", "monkey", "pig", "rabbit", "rhino"}) {
        const std::string name = animal;
        sound(dir + name + "good.mp3", SoundKind::Effect, [name] { return puzzles::happyCall(name); });
        sound(dir + name + "bad.mp3", SoundKind::Effect, [name] { return puzzles::grumpyCall(name); });
    }
    struct Praise {
        const char* file;
        const char* words;
    };
    static const Praise praise[] = {
        {"amazing.mp3", "Amazing!"},
        {"congratulations.mp3", "Congratulations!"},
        {"yourthebest.mp3", "You're the best!"},
        {"niceone.mp3", "Nice one!"},
    };
    for (const Praise& p : praise)
        sound(dir + p.file, SoundKind::Speech, [p] {
            Audio a = speak(p.words, brightVoice());
            normalisePeak(a, 0.8);
            return a;
        });
}
