// "NumberLayer.csb", the counting board: its background, the number buttons 1 to 10 (tags
// 31 to 40) in two rows of five, the song button (41) under them, a hidden spare button
// (1001) and the boat "kids_in_boat0001" on the water. The number picture is not in the
// layout: the scene hangs it from the top edge.
//
// A button's disabled picture is its dimmed look, which marks the number being sung or
// the one last chosen.

#include "sets/BoardLayout.hpp"

#include "games/assets/NumberScene.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/NumberLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

namespace counting = assets::numbers;
constexpr const char* kBackground = counting::kBackground;
constexpr const char* kHome = assets::shared::kHomeButton;

// Five columns 140 apart; 1-5 on the upper row, 6-10 below, the song button under them.
constexpr double kColumn0 = 384 - 2 * 140.0, kColumnStep = 140;
constexpr double kRows[] = {700, 550};
constexpr double kSongY = 400;

std::string numberLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    for (int n = 1; n <= 10; ++n) {
        const std::string v = std::to_string(n);
        const double x = kColumn0 + ((n - 1) % 5) * kColumnStep, y = kRows[(n - 1) / 5];
        const counting::Number& files = counting::kNumbers[std::size_t(n - 1)];
        children.push_back(button("btn_" + v, layout::number::kFirstNumber - 1 + n, x, y, files.button, files.pressed));
    }
    children.push_back(button("btn_song", layout::number::kSong, 384, kSongY, counting::kSongButton,
                              counting::kSongButtonPressed));
    children.push_back(button("btn_home", layout::number::kSpare, 77, 128, kHome, kHome));
    children.push_back(boat(200));  // clear of the home button in the bottom left corner
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(numbers_layout) {
    const std::string by = layout::number::kFile;
    needPicture(kBackground, by);
    for (const counting::Number& files : counting::kNumbers) {
        needPicture(files.button, by);
        needPicture(files.pressed, by);
    }
    needPicture(counting::kSongButton, by);
    needPicture(counting::kSongButtonPressed, by);
    needPicture(kHome, by);
    needPicture(kSmallBoat, by);
    file(layout::number::kFile, numberLayout);
}
