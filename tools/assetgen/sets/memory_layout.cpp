// "MemoryMatch.csb", the memory cards' board: its background with the tray the grid of
// cards lies in, the hint button (42, which the game moves into the grid's middle cell),
// a hidden spare button (41) and the boat "kids_in_boat0001" on the water.

#include "sets/BoardLayout.hpp"

#include "games/assets/Shared.hpp"
#include "games/layouts/MemoryMatchLayout.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = assets::memory::kBackground;
constexpr const char* kHint = assets::memory::kHint;
constexpr const char* kHintOff = assets::memory::kHintOff;
constexpr const char* kHome = assets::shared::kHomeButton;

std::string memoryLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    children.push_back(button(layout::memory::kHintName, layout::memory::kHint, 384, 646, kHint, kHintOff));
    children.push_back(button("btn_home", layout::memory::kSpare, 77, 1165, kHome, kHome));
    children.push_back(boat(40));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(memory_layout) {
    const std::string by = layout::memory::kFile;
    for (const char* picture : {kBackground, kHint, kHintOff, kHome, kSmallBoat.c_str()}) needPicture(picture, by);
    file(layout::memory::kFile, memoryLayout);
}
