// "res/PuzzleLayer.csb", the picture puzzle: the room, the strip of eight puzzle buttons
// (tags 199-206) in the scroll view "ScrollView" along the top, the base "puzzle_base_2"
// on the table, the three pieces "shape_001" ... "shape_003" (the scene scatters them) and
// a hidden spare button (211). And "Shapes.plist": for each puzzle "Shape1" ... "Shape8",
// the places of its three pieces in the layout root's space, where the base shows them.

#include "sets/BoardLayout.hpp"

#include "art/PicturePuzzleArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/PuzzleLayerLayout.hpp"

#include <cstdio>
#include <string>

using namespace assetgen;
using namespace assetgen::board;
namespace pp = art::picturepuzzle;
namespace lay = layout::picturepuzzle;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;

std::string thumbPath(int n) { return "res/PUZZLE/Buttons/puzzle_" + std::to_string(n + 1) + ".png"; }

std::string piecePath(int n, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "res/PUZZLE/PUZZLE-%03d/shape_%03d.png", n + 1, i + 1);
    return buf;
}

std::string puzzleLayout() {
    json children = json::array();
    children.push_back(sprite("bg", pp::kBackground, 384, 640));
    // The strip: a window the width of the screen onto a row of eight buttons.
    json strip = json::array();
    for (int n = 0; n < lay::kPuzzles; ++n) {
        const double x = pp::kThumbStep / 2.0 + n * pp::kThumbStep;
        strip.push_back(button("btn_puzzle_" + std::to_string(n + 1), lay::kFirstPuzzleButton + n, x, pp::kStripH / 2.0,
                               thumbPath(n), thumbPath(n)));
    }
    children.push_back({{"kind", "ScrollView"}, {"name", lay::kStrip}, {"position", {384, pp::kStripY}},
                        {"anchor", {0.5, 0.5}}, {"size", {768, pp::kStripH}},
                        {"inner", {pp::kThumbStep * lay::kPuzzles, pp::kStripH}}, {"direction", "horizontal"},
                        {"bounce", true}, {"children", std::move(strip)}});
    children.push_back(sprite(lay::kBase, "res/PUZZLE/PUZZLE-001/puzzle_base.png", pp::kBaseX, pp::kBaseY));
    for (int i = 0; i < 3; ++i) children.push_back(sprite(lay::kPieces[static_cast<std::size_t>(i)], piecePath(0, i), 384, 900));
    children.push_back(button("btn_home", lay::kSpare, 691, 90, kHome, kHome));
    return document(screen(std::move(children)));
}

std::string real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string shapesPlist() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n";
    for (int n = 0; n < pp::kPuzzles; ++n) {
        out += "\t<key>" + std::string(lay::kTargetKey) + std::to_string(n + 1) + "</key>\n\t<array>\n";
        for (const pp::Place& p : pp::kPlaces[static_cast<std::size_t>(n)]) {
            const auto [x, y] = pp::target(p);
            out += "\t\t<dict>\n\t\t\t<key>x</key>\n\t\t\t<real>" + real(x) + "</real>\n\t\t\t<key>y</key>\n\t\t\t<real>" +
                   real(y) + "</real>\n\t\t</dict>\n";
        }
        out += "\t</array>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

} // namespace

ASSETGEN_SET(picture_puzzle_layout) {
    const std::string by = lay::kFile;
    needPicture(pp::kBackground, by);
    needPicture(kHome, by);
    needPicture("res/PUZZLE/PUZZLE-001/puzzle_base.png", by);
    for (int n = 0; n < lay::kPuzzles; ++n) needPicture(thumbPath(n), by);
    for (int i = 0; i < 3; ++i) needPicture(piecePath(0, i), by);
    file(lay::kFile, puzzleLayout);
    file(lay::kTargets, shapesPlist);
}
