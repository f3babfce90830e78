#pragma once
// Small pieces for writing the game boards' layouts (".csb", docs/layout-format.md): the
// document wrapper, pictures, buttons, plain place-holder nodes and the children's boat.
// Used by the letters, numbers and jigsaw layouts.

#include "core/Registry.hpp"
#include "games/assets/Shared.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace assetgen::board {

using nlohmann::json;

// The small boat every game board floats across the bottom of the screen.
inline const std::string kSmallBoat = assets::shared::kSmallBoat.first();

inline std::string document(json root) {
    return json{{"format", "plumbrook-layout"}, {"version", 1}, {"root", std::move(root)}}.dump(2) + "\n";
}

inline json screen(json children) {
    return {{"kind", "Node"}, {"name", "Scene"}, {"size", {768, 1280}}, {"children", std::move(children)}};
}

inline json sprite(const std::string& name, const std::string& picture, double x, double y) {
    return {{"kind", "Sprite"}, {"name", name}, {"position", {x, y}}, {"picture", picture}};
}

// A button whose pressed look is its normal picture (it only shrinks while held).
inline json button(const std::string& name, int tag, double x, double y, const std::string& normal,
                   const std::string& disabled) {
    return {{"kind", "Button"}, {"name", name}, {"tag", tag}, {"position", {x, y}},
            {"normal", normal}, {"pressed", normal}, {"disabled", disabled}};
}

// A node that only marks a place (its position is all that is read).
inline json place(const std::string& name, int tag, double x, double y) {
    return {{"kind", "Node"}, {"name", name}, {"tag", tag}, {"position", {x, y}}};
}

// The boat, "kids_in_boat0001", resting on the water at the bottom with its left end near x0.
inline json boat(double x0) {
    auto [w, h] = pictureSize(kSmallBoat).value_or(std::pair{200, 138});
    return sprite("kids_in_boat0001", kSmallBoat, x0 + w / 2.0, h / 2.0 + 8);
}

} // namespace assetgen::board
