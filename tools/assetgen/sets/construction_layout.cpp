// "res/ConstructionLayer.csb", the construction site: the site behind, the twelve machines
// and signs standing on the sand (each sprite showing frame 1 of its series), and a hidden
// button (68) in the top left corner.
//
// The machines are laid out in bands from the far side down to the near side, clear of
// the home button at the bottom centre: the big drill, the painter's wall and the tall
// crane; the digger and the wheelbarrow; the small drill, the two stop signs at the road
// and the dump truck; three barrier boards along the bottom. They are written in the
// reverse of the order a touch tests them, so where two boxes meet the one tested first
// is drawn on top.

#include "sets/BoardLayout.hpp"

#include "games/layouts/ConstructionLayout.hpp"

#include <array>
#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = "res/CONSTRUCTION/bg.png";
constexpr const char* kHome = "res/Q_Well_done/home_btn.png";

struct Target {
    const char* firstFrame;
    double x, y;
};

// In the order of layout::construction::kTargets.
constexpr std::array<Target, 12> kTargets{{
    {"res/CONSTRUCTION/BIG-DRILL/big_drill0001.png", 106, 832},
    {"res/CONSTRUCTION/CRANE/CRANE0001.png", 612, 992},
    {"res/CONSTRUCTION/DIGGING/digging0001.png", 210, 556},
    {"res/CONSTRUCTION/PAINTING/painting0001.png", 345, 850},
    {"res/CONSTRUCTION/SMALL-DRILL/small_drill0001.png", 104, 300},
    {"res/CONSTRUCTION/STOP/stop0001.png", 257, 305},
    {"res/CONSTRUCTION/STOP/stop0001.png", 350, 298},
    {"res/CONSTRUCTION/TRUCK/truck0001.png", 566, 330},
    {"res/CONSTRUCTION/WITH-CART/with_cart0001.png", 590, 575},
    {"res/CONSTRUCTION/construction_board/construction_board0001.png", 92, 108},
    {"res/CONSTRUCTION/construction_board/construction_board0001.png", 536, 108},
    {"res/CONSTRUCTION/construction_board/construction_board0001.png", 688, 108},
}};

std::string constructionLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    for (std::size_t i = kTargets.size(); i-- > 0;)
        children.push_back(sprite(layout::construction::kTargets[i], kTargets[i].firstFrame, kTargets[i].x, kTargets[i].y));
    children.push_back(button("btn_back", layout::construction::kHidden, 77, 1200, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(construction_layout) {
    const std::string by = layout::construction::kFile;
    needPicture(kBackground, by);
    for (const Target& t : kTargets) needPicture(t.firstFrame, by);
    needPicture(kHome, by);
    file(layout::construction::kFile, constructionLayout);
}
