// The numbers board: two phrases for each number ("One rabbit") and the counting song.

#include "core/Registry.hpp"
#include "sound/Music.hpp"
#include "sound/Speech.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_numbers) {
    struct Phrase {
        const char* file;    // the game's file stem
        const char* number;  // as said
        const char* things;
    };
    static const Phrase phrases[10] = {
        {"Onerabbit", "One", "rabbit"},     {"Twomonkeys", "Two", "monkeys"},     {"Threepigs", "Three", "pigs"},
        {"Fourants", "Four", "ants"},       {"Fivetrucks", "Five", "trucks"},     {"Sixlions", "Six", "lions"},
        {"Sevencows", "Seven", "cows"},     {"Eightpuppies", "Eight", "puppies"}, {"Ninefrogs", "Nine", "frogs"},
        {"TenIcecreamcones", "Ten", "ice cream cones"},
    };
    for (const Phrase& p : phrases) {
        const std::string number = p.number, things = p.things;
        // 1: in one breath, the tune falling; 2: the number first, a pause, then the
        // things with a brighter voice and a rising tune
        sound("res/sounds/Numbers/" + std::string(p.file) + "1.mp3", SoundKind::Speech,
              [number, things] { return speak(number + " " + things + "."); });
        sound("res/sounds/Numbers/" + std::string(p.file) + "2.mp3", SoundKind::Speech, [number, things] {
            Voice v = friendlyVoice();
            v.pitch += 8;
            return speak("<speak>" + number + "! <break time=\"250ms\"/> <prosody pitch=\"+15%\">" + things +
                         "?</prosody></speak>", v);
        });
    }
    sound("sounds/Numbers/CountingTrim.mp3", SoundKind::Music, [] { return music::countingSong(); });
}
