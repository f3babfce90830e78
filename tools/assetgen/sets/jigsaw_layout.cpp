// "JigsawPuzzle.csb", the jigsaw board: its background with the tile tray, the four tile
// places (tags 36 top left, 37 top right, 38 bottom left, 39 bottom right), a hidden spare
// button (41) and the boat "kids_in_boat0001" on the water.
//
// The places form a 2 x 2 grid round the tray's centre with a gap of 10 units on each side
// of each tile, so that when the game slides every tile 10 units towards the centre along
// both axes the four close into one picture. The gap follows the tiles' registered size.

#include "sets/BoardLayout.hpp"

#include "games/assets/Jigsaw.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/JigsawLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = assets::jigsaw::kBackground;
constexpr const char* kHome = assets::shared::kHomeButton;
constexpr const char* kFirstTile = assets::jigsaw::kAnimals[0].tiles[0];
constexpr double kCentreX = 384, kCentreY = 540;  // the tray's centre in the background (art/jigsaw.cpp)
constexpr double kGap = 10;

std::string jigsawLayout() {
    const auto [tileW, tileH] = pictureSize(kFirstTile).value_or(std::pair{250, 250});
    const double dx = tileW / 2.0 + kGap, dy = tileH / 2.0 + kGap;
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));  // the whole screen
    children.push_back(place("tile_place_1", layout::jigsaw::kTilePlaces[0], kCentreX - dx, kCentreY + dy));
    children.push_back(place("tile_place_2", layout::jigsaw::kTilePlaces[1], kCentreX + dx, kCentreY + dy));
    children.push_back(place("tile_place_3", layout::jigsaw::kTilePlaces[2], kCentreX - dx, kCentreY - dy));
    children.push_back(place("tile_place_4", layout::jigsaw::kTilePlaces[3], kCentreX + dx, kCentreY - dy));
    children.push_back(button("btn_home", layout::jigsaw::kSpare, 77, 1165, kHome, kHome));
    children.push_back(boat(40));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(jigsaw_layout) {
    const std::string by = layout::jigsaw::kFile;
    needPicture(kBackground, by);
    needPicture(kFirstTile, by);
    needPicture(kHome, by);
    needPicture(kSmallBoat, by);
    file(layout::jigsaw::kFile, jigsawLayout);
}
