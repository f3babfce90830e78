// "WheelLayer.csb", the prize wheel: the fairground backdrop, the wheel on its stand, the
// pointer over the wheel's top, the lever standing in its box at the bottom right (turning
// about its hub), and a hidden spare button (1001). The bottom of the screen stays free
// for the section's animation the scene shows there after a spin.

#include "sets/BoardLayout.hpp"

#include "art/WheelArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/WheelLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;
constexpr double kSectionsRadius = 270;  // the wheel picture's sections end there

std::string wheelLayout() {
    json children = json::array();
    children.push_back(sprite("bg", art::wheel::kBackground, 384, 640));
    children.push_back(sprite(layout::wheel::kWheel, art::wheel::kWheel, art::wheel::kHubX, art::wheel::kHubY));
    // the pointer's tip (6 units above its picture's bottom) dips into the sections
    const int ph = pictureSize(art::wheel::kPointer).value_or(std::pair{100, 130}).second;
    children.push_back(sprite("pointer", art::wheel::kPointer, art::wheel::kHubX,
                              art::wheel::kHubY + kSectionsRadius - 14 + ph / 2.0 - 6));
    const double lh = pictureSize(art::wheel::kLever).value_or(std::pair{120, 300}).second;
    json lever = sprite(layout::wheel::kLever, art::wheel::kLever, art::wheel::kLeverX, art::wheel::kLeverY);
    lever["anchor"] = {0.5, art::wheel::kLeverPivotFromBottom / lh};
    children.push_back(lever);
    children.push_back(button("btn_home", layout::wheel::kSpare, 77, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(wheel_layout) {
    const std::string by = layout::wheel::kFile;
    for (const char* p : {art::wheel::kBackground, art::wheel::kWheel, art::wheel::kPointer, art::wheel::kLever, kHome})
        needPicture(p, by);
    file(layout::wheel::kFile, wheelLayout);
}
