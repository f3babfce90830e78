// "res/BooScene.csb", peekaboo: the playroom, the character "boo" standing on the rug in
// the middle (the puppy hiding, character 0), the six character buttons in two rows of
// three on the rug below it, resting at scale 0.6 as the scene leaves them after every
// press, and a hidden button (87) in the top left corner.

#include "sets/BoardLayout.hpp"

#include "games/assets/BooScene.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/BooLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = assets::peekaboo::kBackground;
constexpr const char* kFirstCharacter = assets::peekaboo::kCharacters[0].hiding;
// The buttons are named after their characters, in assets::peekaboo's order.
constexpr const char* kButtons[] = {"puppy", "joker", "bear", "rabbit", "tiger", "kitty"};
constexpr const char* kHome = assets::shared::kHomeButton;
constexpr double kCharacterY = 660;
constexpr double kColumns[] = {174, 384, 594};
constexpr double kRows[] = {300, 140};

std::string buttonPicture(int i) { return assets::peekaboo::kCharacters[std::size_t(i)].button; }

std::string booLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    children.push_back(sprite(layout::boo::kCharacter, kFirstCharacter, 384, kCharacterY));
    for (int i = 0; i < 6; ++i) {
        json b = button(std::string("btn_") + kButtons[i], layout::boo::kCharacterButtons[static_cast<std::size_t>(i)],
                        kColumns[i % 3], kRows[i / 3], buttonPicture(i), buttonPicture(i));
        b["scale"] = {layout::boo::kButtonScale, layout::boo::kButtonScale};
        children.push_back(std::move(b));
    }
    children.push_back(button("btn_back", layout::boo::kHidden, 77, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(peekaboo_layout) {
    const std::string by = layout::boo::kFile;
    needPicture(kBackground, by);
    needPicture(kFirstCharacter, by);
    for (int i = 0; i < 6; ++i) needPicture(buttonPicture(i), by);
    needPicture(kHome, by);
    file(layout::boo::kFile, booLayout);
}
