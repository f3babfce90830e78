// Find the difference: each animal's happy call (the different tile found) and grumpy
// call (an ordinary tile tapped), and the four words of praise said after a find.

#include "core/Registry.hpp"
#include "games/assets/FindDifference.hpp"
#include "sound/Dsp.hpp"
#include "sound/Puzzles.hpp"
#include "sound/Speech.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_finddifference) {
    using namespace assets::finddifference;
    for (std::size_t i = 0; i < kVoices.size(); ++i) {
        const std::string name = kVoices[i];
        sound(kHappy[i], SoundKind::Effect, [name] { return puzzles::happyCall(name); });
        sound(kGrumpy[i], SoundKind::Effect, [name] { return puzzles::grumpyCall(name); });
    }
    struct Praise {
        const char* file;
        const char* words;
    };
    static const Praise praise[] = {
        {kPraise[0], "Amazing!"},
        {kPraise[1], "Congratulations!"},
        {kPraise[2], "You're the best!"},
        {kPraise[3], "Nice one!"},
    };
    for (const Praise& p : praise)
        sound(p.file, SoundKind::Speech, [p] {
            Audio a = speak(p.words, brightVoice());
            normalisePeak(a, 0.8);
            return a;
        });
}
