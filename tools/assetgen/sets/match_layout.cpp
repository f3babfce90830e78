// "MatchIt.csb", the match board: the meadow with its wooden board, the eight board places
// (tags 55 to 62, two columns of four rows, left to right and top to bottom), the match
// picture's home (63) on the grass below, a hidden spare button (29) and the boat.

#include "sets/BoardLayout.hpp"

#include "art/MatchArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/MatchLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;

std::string matchLayout() {
    namespace lay = layout::match;
    json children = json::array();
    children.push_back(sprite("bg", art::match::kBackground, 384, 640));
    for (int i = 0; i < lay::kPlaces; ++i)
        children.push_back(place("board_place_" + std::to_string(i + 1), lay::kFirstPlace + i, art::match::kColumnX[i % 2],
                                 art::match::kRowY[i / 2]));
    children.push_back(place("home_place", lay::kHome, art::match::kHomeX, art::match::kHomeY));
    children.push_back(button("btn_home", lay::kSpare, 77, 1165, kHome, kHome));
    children.push_back(boat(40));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(match_layout) {
    const std::string by = layout::match::kFile;
    needPicture(art::match::kBackground, by);
    needPicture(kHome, by);
    needPicture(kSmallBoat, by);
    file(layout::match::kFile, matchLayout);
}
