#pragma once
// The lists of sound paths that the application, the menu pages, the game frame and the
// games share. Each is built once and never changes.

#include <cstddef>
#include <string>
#include <vector>

namespace sounds {

// "res/sounds/BGMusic/BGMusic1.mp3" ... "BGMusic5.mp3", in this order.
const std::vector<std::string>& backgroundTracks();
// The first n of them (all five when n is larger).
std::vector<std::string> firstTracks(std::size_t n);
// "sounds/FunnySounds/random1.mp3" ... "random5.mp3": the funny sounds of the tap feedback.
const std::vector<std::string>& funnySounds();
// The seven boat sounds most scenes use: rowboat1-3, then 1-4 (the children's cheers).
const std::vector<std::string>& boatSounds();

} // namespace sounds
