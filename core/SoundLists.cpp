/*
 * Turns the fixed asset tables into lists of strings, each built on the first call and then shared
 * by reference.
 */
#include "core/SoundLists.hpp"

#include "games/assets/Shared.hpp"

#include <algorithm>

namespace sounds {

const std::vector<std::string>& backgroundTracks() {
    static const std::vector<std::string> tracks(assets::shared::kMusic.begin(), assets::shared::kMusic.end());
    return tracks;
}

std::vector<std::string> firstTracks(std::size_t n) {
    const std::vector<std::string>& all = backgroundTracks();
    // The smaller of n and the size keeps the end iterator inside the list: 3 copies three tracks,
    // 9 copies all five.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

const std::vector<std::string>& funnySounds() {
    static const std::vector<std::string> effects = [] {
        std::vector<std::string> searched;
        // Each path passes through assets::searched once, during the first call.
        for (const char* path : assets::shared::kFunnySounds) searched.emplace_back(assets::searched(path));
        return searched;
    }();
    return effects;
}

const std::vector<std::string>& boatSounds() {
    static const std::vector<std::string> boat(assets::shared::kBoatSounds.begin(), assets::shared::kBoatSounds.end());
    return boat;
}

} // namespace sounds
