// The two menu pages' layouts, "MainScene.csb" and "MainScene2.csb" (768 × 1280, y up).
//
// What the pages look up among the root's direct children: the button widgets tagged
// 21-29 (the nine game icons, three rows of three from the top left), 30 (the arrow to the
// other page), 102 (the settings button, held to open the settings popup) and 103 (the sun,
// which only squishes); the sprite "kids_in_boat0001" (the boat, on the water) and the
// sprite "T0001" (the turtle, on the bank). The pages scale a pressed button to 0.7 and a
// released one to 0.8, so every button already rests at 0.8 here and does not shrink on
// its first tap.
//
// Drawing order: landscape, water strip, turtle, boat, then the buttons; the flyers and the
// fireflies are added over the layout by the pages themselves.

#include "core/Registry.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace assetgen;
using nlohmann::json;

namespace {

constexpr double kW = 768, kH = 1280;
constexpr double kRest = 0.8;  // the pages' rest scale for their buttons
const std::string kDir = "res/B_Menu_page/";

json sprite(const std::string& name, const std::string& picture, double x, double y) {
    return {{"kind", "Sprite"}, {"name", name}, {"position", {x, y}}, {"picture", picture}};
}

json button(const std::string& name, int tag, double x, double y, const std::string& picture) {
    return {{"kind", "Button"}, {"name", name}, {"tag", tag}, {"position", {x, y}},
            {"scale", {kRest, kRest}}, {"normal", picture}, {"pressed", picture}};
}

// The width of a registered picture as seen at the rest scale.
double shownWidth(const std::string& picture, double fallback) {
    auto size = pictureSize(picture);
    return size ? size->first * kRest : fallback;
}

std::string menuLayout(int page) {
    const bool first = page == 1;
    json children = json::array();
    children.push_back(sprite("Menu_page_bg", kDir + (first ? "Menu_page_bg.png" : "Menu_page_bg2.png"),
                              kW / 2, kH / 2));
    children.push_back(sprite("Menu_page_bg_loop", kDir + "Menu_page_bg_loop.png", kW / 2, 90));
    // The turtle walks leftwards along the bank; the boat drifts rightwards on the water.
    children.push_back(sprite("T0001", kDir + "TurtleAnimation/T0001.png", kW * 0.72, 255));
    children.push_back(sprite("kids_in_boat0001", kDir + "KIDS-BOAT-ANIMATION/kids_in_boat0001.png", 170, 120));

    // Icons: tags 21, 22, 23 on the top row, 27, 28, 29 on the bottom one.
    const double xs[3] = {144, 384, 624}, ys[3] = {960, 740, 520};
    for (int i = 0; i < 9; ++i) {
        const int number = (first ? 1 : 10) + i;
        char file[32];
        std::snprintf(file, sizeof file, "icon_%02d.png", number);
        char name[32];
        std::snprintf(name, sizeof name, "btn_icon_%02d", number);
        children.push_back(button(name, 21 + i, xs[i % 3], ys[i / 3], kDir + file));
    }
    // The arrow sits 8 units in from the side it points to, just under the bottom row of
    // icons; page two turns it round.
    const double arrowHalf = shownWidth(kDir + "Back_arrow.png", 140) / 2;
    json arrow = button("btn_arrow", 30, first ? kW - 8 - arrowHalf : 8 + arrowHalf, 368, kDir + "Back_arrow.png");
    if (!first) arrow["rotation"] = 180;
    children.push_back(arrow);
    children.push_back(button("btn_settings", 102, 75, 1205, kDir + "settings_btn.png"));
    children.push_back(button("btn_sun", 103, 670, 1150, kDir + "sun_btn.png"));

    json root = {{"kind", "Node"}, {"name", first ? "MainScene" : "MainScene2"}, {"size", {kW, kH}},
                 {"children", children}};
    json doc = {{"format", "plumbrook-layout"}, {"version", 1}, {"root", root}};
    return doc.dump(2) + "\n";
}

void needPictures(const json& node, const std::string& layout) {
    for (const char* key : {"picture", "normal", "pressed", "disabled"})
        if (node.contains(key)) needPicture(node[key].get<std::string>(), layout);
    if (node.contains("children"))
        for (const auto& child : node["children"]) needPictures(child, layout);
}

} // namespace

ASSETGEN_SET(menus_layout) {
    // Built once here only to list the pictures they name; the recipes build them again on
    // the workers, where the registered sizes are known.
    file("MainScene.csb", [] { return menuLayout(1); });
    file("MainScene2.csb", [] { return menuLayout(2); });
    needPictures(json::parse(menuLayout(1))["root"], "MainScene.csb");
    needPictures(json::parse(menuLayout(2))["root"], "MainScene2.csb");
}
