// "res/BuildTruckLayer.csb", the truck builder: the workshop, the three truck bodies
// ("truck_1", "truck_2", "truck_3") at one place on the road, each with its "sticker",
// "horn" (the flag) and "Tyre" parts at the places they fit, the twelve buttons in four
// rows (bodies 184-186, stickers 187-189, flags 190-192, tyres 193-195) and a hidden
// spare button (196). Each body's parts start with their own kind's first picture; the
// game hides them until they are chosen.

#include "sets/BoardLayout.hpp"

#include "art/TruckArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/BuildTruckLayout.hpp"

#include <cstdio>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::board;
namespace t = art::trucks;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;

std::string part(const char* stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return std::string(t::kDir) + stem + digits + ".png";
}
std::string truckPicture(int i) { return std::string(t::kDir) + "truck_" + std::to_string(i) + ".png"; }

// The buttons' pictures, by tag from 184.
std::vector<std::string> buttonPictures() {
    std::vector<std::string> out;
    for (const char* stem : {"btn_truck_", "btn_sticker_", "btn_flag_", "btn_tyre_"})
        for (int i = 1; i <= 3; ++i) out.push_back(std::string(t::kDir) + stem + std::to_string(i) + ".png");
    return out;
}

std::string truckLayout() {
    json children = json::array();
    children.push_back(sprite("bg", t::kBackground, 384, 640));
    for (int i = 0; i < 3; ++i) {
        json truck = sprite(layout::truck::kTrucks[static_cast<std::size_t>(i)], truckPicture(i + 1), t::kTruckX, t::kTruckY);
        truck["children"] = json::array({
            sprite(layout::truck::kTyres, part("tyre_big_", 1), t::kTyresX, t::kTyresY),
            sprite(layout::truck::kSticker, part("sticker_big_", 1), t::kStickerX, t::kStickerY),
            sprite(layout::truck::kFlag, part("flag_big_", 1), t::kFlagX, t::kFlagY),
        });
        children.push_back(truck);
    }
    const std::vector<std::string> pictures = buttonPictures();
    const char* const names[4] = {"btn_truck_", "btn_sticker_", "btn_flag_", "btn_tyre_"};
    for (int k = 0; k < 12; ++k)
        children.push_back(button(names[k / 3] + std::to_string(k % 3 + 1), layout::truck::kFirstTruck + k,
                                  t::kColumns[k % 3], t::kRows[k / 3], pictures[static_cast<std::size_t>(k)],
                                  pictures[static_cast<std::size_t>(k)]));
    children.push_back(button("btn_home", layout::truck::kSpare, 691, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(truck_layout) {
    const std::string by = layout::truck::kFile;
    needPicture(t::kBackground, by);
    needPicture(kHome, by);
    for (int i = 1; i <= 3; ++i) {
        needPicture(truckPicture(i), by);
        for (const char* stem : {"tyre_big_", "sticker_big_", "flag_big_"}) needPicture(part(stem, i), by);
    }
    for (const std::string& p : buttonPictures()) needPicture(p, by);
    file(layout::truck::kFile, truckLayout);
}
