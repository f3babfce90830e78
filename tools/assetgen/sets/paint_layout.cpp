// "PaintLayer.csb", the painting page: the wooden tray along the bottom 22 % of the screen
// with two rows of colour splats (tags 103-112, five to a row), the three brush sizes
// (114-116, resting at their scale 0.7) and the bin (113), and the hidden spare button (117).
// Above the tray the easel holds a sheet of paper in its frame (a sprite, first, under
// everything); the game lays its canvas over it.

#include "sets/BoardLayout.hpp"

#include "games/assets/Shared.hpp"
#include "games/layouts/PaintLayout.hpp"

#include <cmath>
#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kTray = "res/D_Colour_drawing/tray.png";
constexpr const char* kHome = assets::shared::kHomeButton;
constexpr const char* kBin = "res/D_Colour_drawing/buttons/bin.png";
constexpr const char* kSizeNames[] = {"small", "medium", "large"};
constexpr double kUpperRow = 205, kLowerRow = 95;  // the tray's two rows of wells (art/paint.cpp)

std::string colourButton(int i) { return std::string("res/D_Colour_drawing/buttons/") + layout::paint::kColourNames[i] + ".png"; }
std::string sizeButton(int i) { return std::string("res/D_Colour_drawing/buttons/size_") + kSizeNames[i] + ".png"; }

std::string paintLayout() {
    json children = json::array();
    const double trayTop = std::floor(1280 * layout::paint::kTrayShare);
    children.push_back(sprite("easel", layout::paint::kEasel, 384, trayTop + (1280 - trayTop) / 2));
    children.push_back(sprite("tray", kTray, 384, 1280 * layout::paint::kTrayShare / 2));
    for (int i = 0; i < int(layout::paint::kColourNames.size()); ++i) {
        const std::string name = std::string("btn_") + layout::paint::kColourNames[i];
        children.push_back(button(name, layout::paint::kFirstColour + i, 60 + 95 * (i % 5), i < 5 ? kUpperRow : kLowerRow,
                                  colourButton(i), colourButton(i)));
    }
    for (int i = 0; i < 3; ++i) {
        json b = button(std::string("btn_size_") + kSizeNames[i], layout::paint::kSizes[i], 540 + 87 * i, kUpperRow,
                        sizeButton(i), sizeButton(i));
        b["scale"] = {layout::paint::kSizeRestScale, layout::paint::kSizeRestScale};
        children.push_back(std::move(b));
    }
    children.push_back(button("btn_bin", layout::paint::kClear, 627, kLowerRow, kBin, kBin));
    children.push_back(button("btn_home", layout::paint::kSpare, 691, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(paint_layout) {
    const std::string by = layout::paint::kFile;
    needPicture(layout::paint::kEasel, by);
    needPicture(kTray, by);
    needPicture(kHome, by);
    needPicture(kBin, by);
    for (int i = 0; i < int(layout::paint::kColourNames.size()); ++i) needPicture(colourButton(i), by);
    for (int i = 0; i < 3; ++i) needPicture(sizeButton(i), by);
    file(layout::paint::kFile, paintLayout);
}
