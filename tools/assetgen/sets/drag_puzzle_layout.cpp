// "DragPuzzleLayer.csb", the shape puzzle's board: the meadow, the four outline places
// (tags 36 top left, 37 top right, 38 bottom left, 39 bottom right), the object's home
// (35) on the sandy patch, a hidden spare button (41) and the boat on the water.
//
// The places stand a card and a gap apart, so the outlines never overlap and a picture
// let go over one card is over no other.

#include "sets/BoardLayout.hpp"

#include "art/DragPuzzleArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/DragPuzzleLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;
constexpr const char* kFirstOutline = "res/E_Drag_Puzzle/object_01/object_hidden.png";
constexpr double kColumns[] = {200, 568};
constexpr double kRows[] = {940, 660};

std::string dragPuzzleLayout() {
    namespace lay = layout::dragpuzzle;
    json children = json::array();
    children.push_back(sprite("bg", art::dragpuzzle::kBackground, 384, 640));
    for (std::size_t i = 0; i < lay::kOutlinePlaces.size(); ++i)
        children.push_back(place("outline_place_" + std::to_string(i + 1), lay::kOutlinePlaces[i], kColumns[i % 2],
                                 kRows[i / 2]));
    children.push_back(place("home_place", lay::kHome, art::dragpuzzle::kHomeX, art::dragpuzzle::kHomeY));
    children.push_back(button("btn_home", lay::kSpare, 77, 1165, kHome, kHome));
    children.push_back(boat(40));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(drag_puzzle_layout) {
    const std::string by = layout::dragpuzzle::kFile;
    needPicture(art::dragpuzzle::kBackground, by);
    needPicture(kFirstOutline, by);
    needPicture(kHome, by);
    needPicture(kSmallBoat, by);
    file(layout::dragpuzzle::kFile, dragPuzzleLayout);
}
