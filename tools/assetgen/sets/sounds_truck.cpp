// The truck builder's words: each body named after a toot of its horn, and the sticker,
// the flag and the tyres.

#include "core/Registry.hpp"
#include "sound/Dsp.hpp"
#include "sound/Speech.hpp"
#include "sound/Synth.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::synth;

namespace {

constexpr const char* kDir = "res/sounds/Update/BuildYourTruck/";

// Two friendly toots of a truck's horn: two reedy notes a third apart, played together.
Audio horn() {
    Audio out(static_cast<std::size_t>(0.5 * kSampleRate));
    for (int k = 0; k < 2; ++k)
        for (double hz : {392.0, 494.0}) {
            Audio toot = note(Wave::Square, hz, 0.12, Adsr{0.01, 0.04, 0.8, 0.05}, 0.3);
            Biquad::lowPass(1800).apply(toot);
            mixInto(out, toot, 0.2 * k);
        }
    return out;
}

Audio named(const std::string& words) {
    Audio out = horn();
    Audio voice = speak(words);
    normalisePeak(voice, 0.8);
    normalisePeak(out, 0.45);
    mixInto(out, voice, out.seconds() + 0.05);
    return out;
}

} // namespace

ASSETGEN_SET(sounds_truck) {
    struct Line {
        const char* file;
        const char* words;
        bool horn;
    };
    static const Line lines[] = {
        {"Sec1_1truck", "Red truck!", true},
        {"Sec1_2truck", "Blue dump truck!", true},
        {"Sec1_3truck", "Green tanker truck!", true},
        {"Sec1_sticker", "A sticker!", false},
        {"Sec1_flag", "A flag!", false},
        {"Sec1_tire", "New tires!", false},
    };
    for (const Line& l : lines)
        sound(std::string(kDir) + l.file + ".mp3", SoundKind::Speech,
              [l] { return l.horn ? named(l.words) : speak(l.words); });
}
