// The numbers board: two phrases for each number ("One rabbit") and the counting song.

#include "core/Registry.hpp"
#include "games/assets/NumberScene.hpp"
#include "sound/Music.hpp"
#include "sound/Speech.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_numbers) {
    struct Phrase {
        const char* number;  // as said
        const char* things;
    };
    // in the order of assets::numbers::kNumbers
    static const Phrase phrases[10] = {
        {"One", "rabbit"},  {"Two", "monkeys"},  {"Three", "pigs"},    {"Four", "ants"},  {"Five", "trucks"},
        {"Six", "lions"},   {"Seven", "cows"},   {"Eight", "puppies"}, {"Nine", "frogs"}, {"Ten", "ice cream cones"},
    };
    for (std::size_t i = 0; i < std::size(phrases); ++i) {
        const Phrase& p = phrases[i];
        const auto& files = assets::numbers::kNumbers[i].sounds;
        const std::string number = p.number, things = p.things;
        // 1: in one breath, the tune falling; 2: the number first, a pause, then the
        // things with a brighter voice and a rising tune
        sound(files[0], SoundKind::Speech,
              [number, things] { return speak(number + " " + things + "."); });
        sound(files[1], SoundKind::Speech, [number, things] {
            Voice v = friendlyVoice();
            v.pitch += 8;
            return speak("<speak>" + number + "! <break time=\"250ms\"/> <prosody pitch=\"+15%\">" + things +
                         "?</prosody></speak>", v);
        });
    }
    sound(assets::numbers::kSong, SoundKind::Music, [] { return music::countingSong(); });
}
