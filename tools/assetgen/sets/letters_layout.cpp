// "AlphabetsLayer.csb", the letters board: its background, the 26 letter buttons (tags 201
// for A to 226 for Z) in four rows of seven, the song button (227) at the end of the last
// row, a hidden spare button (1001) and the boat "kids_in_boat0001" on the water. The
// letter picture itself is not in the layout: the scene hangs it from the top edge, over the
// space the background leaves above the buttons.
//
// A button's disabled picture is its dimmed look, which marks the letter being sung or
// the one last chosen.

#include "sets/BoardLayout.hpp"

#include "games/assets/AlphabetScene.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/AlphabetLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

namespace abc = assets::letters;
constexpr const char* kBackground = abc::kBackground;
constexpr const char* kHome = assets::shared::kHomeButton;

// Seven columns 106 apart, rows from the top.
constexpr double kColumn0 = 384 - 3 * 106.0, kColumnStep = 106;
constexpr double kRows[] = {770, 640, 510, 380};
constexpr double kSongX = 384 + 2.5 * 106, kSongY = 380;

std::string alphabetsLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, char('A' + i));
        const double x = kColumn0 + (i % 7) * kColumnStep, y = kRows[i / 7];
        const abc::Letter& files = abc::kLetters[std::size_t(i)];
        children.push_back(button("btn_" + letter, layout::alphabet::kFirstLetter + i, x, y, files.button, files.pressed));
    }
    children.push_back(button("btn_song", layout::alphabet::kSong, kSongX, kSongY, abc::kSongButton,
                              abc::kSongButtonPressed));
    children.push_back(button("btn_home", layout::alphabet::kSpare, 77, 128, kHome, kHome));
    children.push_back(boat(200));  // clear of the home button in the bottom left corner
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(letters_layout) {
    const std::string by = layout::alphabet::kFile;
    needPicture(kBackground, by);
    for (const abc::Letter& files : abc::kLetters) {
        needPicture(files.button, by);
        needPicture(files.pressed, by);
    }
    needPicture(abc::kSongButton, by);
    needPicture(abc::kSongButtonPressed, by);
    needPicture(kHome, by);
    needPicture(kSmallBoat, by);
    file(layout::alphabet::kFile, alphabetsLayout);
}
