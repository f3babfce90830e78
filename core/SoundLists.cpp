/*
 * Hands out fixed lists of sound paths, each held in a function-local static that is filled on the
 * first call and returned by const reference, so callers share one vector instead of copying it.
 */
#include "core/SoundLists.hpp"

#include <algorithm>

namespace sounds {

const std::vector<std::string>& backgroundTracks() {
    static const std::vector<std::string> tracks{
        "res/sounds/BGMusic/BGMusic1.mp3", "res/sounds/BGMusic/BGMusic2.mp3", "res/sounds/BGMusic/BGMusic3.mp3",
        "res/sounds/BGMusic/BGMusic4.mp3", "res/sounds/BGMusic/BGMusic5.mp3",
    };
    return tracks;
}

std::vector<std::string> firstTracks(std::size_t n) {
    const std::vector<std::string>& all = backgroundTracks();
    // The min keeps the end iterator inside the list, since stepping past its end is undefined: n
    // = 2 copies the first two paths, n = 9 copies all five, n = 0 gives an empty vector.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

const std::vector<std::string>& funnySounds() {
    static const std::vector<std::string> effects{
        "sounds/FunnySounds/random1.mp3", "sounds/FunnySounds/random2.mp3", "sounds/FunnySounds/random3.mp3",
        "sounds/FunnySounds/random4.mp3", "sounds/FunnySounds/random5.mp3",
    };
    return effects;
}

const std::vector<std::string>& boatSounds() {
    static const std::vector<std::string> boat{
        "res/sounds/BoatSound/rowboat1.mp3", "res/sounds/BoatSound/rowboat2.mp3", "res/sounds/BoatSound/rowboat3.mp3",
        "res/sounds/BoatSound/1.mp3",        "res/sounds/BoatSound/2.mp3",        "res/sounds/BoatSound/3.mp3",
        "res/sounds/BoatSound/4.mp3",
    };
    return boat;
}

} // namespace sounds
