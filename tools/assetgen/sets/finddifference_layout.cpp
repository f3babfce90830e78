// "FindDifference.csb", the odd-one-out board: its background (a banner for the title, a
// board behind the 3 x 3 tiles), a hidden spare button (41) and the boat on the water.

#include "sets/BoardLayout.hpp"

#include "games/assets/Shared.hpp"
#include "games/layouts/FindDifferenceLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = "res/C_Find_Difference/find_difference_bg.png";
constexpr const char* kHome = assets::shared::kHomeButton;

std::string differenceLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    children.push_back(button("btn_home", layout::difference::kSpare, 77, 1178, kHome, kHome));
    children.push_back(boat(40));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(finddifference_layout) {
    const std::string by = layout::difference::kFile;
    for (const char* picture : {kBackground, kHome, kSmallBoat.c_str()}) needPicture(picture, by);
    file(layout::difference::kFile, differenceLayout);
}
