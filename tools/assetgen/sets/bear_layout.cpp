// "BabyDressupLayer.csb", the dressing-up bear: the room, the bear's body, the ten garments
// (tags 72-81, hidden) each at its place on the bear, the head ("teddy_bear_head") over
// the clothes and under the hats, the ten garment buttons (61-70) in two columns beside
// the bear, the undo button (71) under it and a hidden spare button (82).

#include "sets/BoardLayout.hpp"

#include "art/BearArt.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/BabyDressLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;
namespace b = art::bear;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;
constexpr double kColumns[2] = {85, 683};
constexpr double kRows[5] = {960, 805, 650, 495, 340};
constexpr double kUndoX = 384, kUndoY = 95;

// A part of the figure, placed where its box lies in the figure.
json part(const std::string& name, const std::string& picture, const b::Box& box) {
    return sprite(name, picture, b::kFigureLeft + box.x + box.w / 2, b::kFigureTop - (box.y + box.h / 2));
}

std::string garmentPicture(int i) { return std::string(b::kClothes) + b::kGarments[static_cast<std::size_t>(i)].name + ".png"; }
std::string buttonPicture(int i) { return std::string(b::kButtons) + "btn_" + b::kGarments[static_cast<std::size_t>(i)].name + ".png"; }
std::string headPicture() { return framePath(b::kSmileBase, 1); }

std::string bearLayout() {
    json children = json::array();
    children.push_back(sprite("bg", b::kBackground, 384, 640));
    children.push_back(part(layout::bear::kBody, b::kBody, b::kBodyBox));
    for (int order = 0; order <= 5; ++order) {
        if (order == b::kHeadOrder) children.push_back(part(layout::bear::kHead, headPicture(), b::kHeadBox));
        for (int i = 0; i < layout::bear::kGarments; ++i) {
            const b::Garment& g = b::kGarments[static_cast<std::size_t>(i)];
            if (g.drawOrder != order) continue;
            json garment = part(g.name, garmentPicture(i), g.box);
            garment["tag"] = layout::bear::kFirstGarment + i;
            garment["visible"] = false;
            children.push_back(garment);
        }
    }
    for (int i = 0; i < layout::bear::kGarments; ++i)
        children.push_back(button(std::string("btn_") + b::kGarments[static_cast<std::size_t>(i)].name,
                                  layout::bear::kFirstButton + i, kColumns[i / 5], kRows[i % 5], buttonPicture(i),
                                  buttonPicture(i)));
    children.push_back(button("btn_undo", layout::bear::kUndo, kUndoX, kUndoY, b::kUndo, b::kUndo));
    children.push_back(button("btn_home", layout::bear::kSpare, 691, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(bear_layout) {
    const std::string by = layout::bear::kFile;
    for (const std::string& p : {std::string(b::kBackground), std::string(b::kBody), headPicture(), std::string(b::kUndo),
                                 std::string(kHome)})
        needPicture(p, by);
    for (int i = 0; i < layout::bear::kGarments; ++i) {
        needPicture(garmentPicture(i), by);
        needPicture(buttonPicture(i), by);
    }
    file(layout::bear::kFile, bearLayout);
}
