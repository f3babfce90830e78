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

#include "games/assets/Shared.hpp"
#include "games/assets/ConstructionScene.hpp"
#include "games/layouts/ConstructionLayout.hpp"

#include <array>
#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

namespace site = assets::construction;
constexpr const char* kBackground = site::kBackground;
constexpr const char* kHome = assets::shared::kHomeButton;

struct Target {
    const assets::Series& frames;  // the layout shows the first
    double x, y;
};

// In the order of layout::construction::kTargets.
constexpr std::array<Target, 12> kTargets{{
    {site::kBigDrill.frames, 106, 832},  {site::kCrane.frames, 612, 992},     {site::kDigging.frames, 210, 556},
    {site::kPainting.frames, 345, 850},  {site::kSmallDrill.frames, 104, 300}, {site::kStop.frames, 257, 305},
    {site::kStop.frames, 350, 298},      {site::kTruck.frames, 566, 330},     {site::kCart.frames, 590, 575},
    {site::kBoard.frames, 92, 108},      {site::kBoard.frames, 536, 108},     {site::kBoard.frames, 688, 108},
}};

std::string constructionLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    for (std::size_t i = kTargets.size(); i-- > 0;)
        children.push_back(sprite(layout::construction::kTargets[i], kTargets[i].frames.first(), kTargets[i].x, kTargets[i].y));
    children.push_back(button("btn_back", layout::construction::kHidden, 77, 1200, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(construction_layout) {
    const std::string by = layout::construction::kFile;
    needPicture(kBackground, by);
    for (const Target& t : kTargets) needPicture(t.frames.first(), by);
    needPicture(kHome, by);
    file(layout::construction::kFile, constructionLayout);
}
