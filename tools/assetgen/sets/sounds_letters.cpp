// The letters board: the 26 letter words ("A … ant") and the alphabet song.

#include "core/Registry.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "sound/Music.hpp"
#include "sound/Speech.hpp"

#include <string>

using namespace assetgen;

ASSETGEN_SET(sounds_letters) {
    static const char* const words[26] = {"ant",   "baker", "cow",   "dog",    "elephant", "frog",   "goat",
                                          "helicopter", "icecream", "joker", "kite", "lion", "monkey", "nest",
                                          "owl",   "pig",   "queen", "rabbit", "ship",     "truck",  "umbrella",
                                          "van",   "whale", "xylophone", "yacht", "zoo"};
    // How the voice says a few of them (the file names keep the game's spelling).
    auto spoken = [](const std::string& w) { return w == "icecream" ? std::string("ice cream") : w; };
    for (int k = 0; k < 26; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        const std::string word = words[k];
        sound(assets::letters::kLetters[std::size_t(k)].sound, SoundKind::Speech, [letter, word, spoken] {
            return speak("<speak>" + letter + "! <break time=\"350ms\"/> " + spoken(word) + "!</speak>");
        });
    }
    sound(assets::letters::kSong, SoundKind::Music, [] { return music::alphabetSong(); });
}
