// The two popup layouts and the game font.
//
// "SettingLayer.csb": the settings panel over the dimmed screen. Its switches, close,
// info and page buttons are direct children of the root named "btn…" with the tags the
// popup looks up (31 effects, 32 music, 33 vibration, 35 close, 36 a spare the popup
// hides, 37 Parent Mode, 38 info, 39 social page, 40 video channel). A switch's disabled
// picture is its "off" look, which the popup shows by dimming it. The labels are text
// nodes in the game font; the pictures carry no words.
//
// "WellDone.csb": the puzzle games' well-done popup. Its body is the sprite "well_done";
// the play-again (28) and home (29) buttons are the body's own children, so they slide in
// with it.
//
// The font "fonts/BD_Cartoon_Shout.ttf" is copied from a freely licensed rounded display
// font of a Debian package, with its licence beside it.

#include "core/Font.hpp"
#include "core/Registry.hpp"

#include <nlohmann/json.hpp>

#include <string>

using namespace assetgen;
using nlohmann::json;

namespace {

constexpr const char* kFont = "fonts/BD_Cartoon_Shout.ttf";
const json kInk = {77, 46, 38};

json document(json root) {
    return {{"format", "plumbrook-layout"}, {"version", 1}, {"root", std::move(root)}};
}

json sprite(const std::string& name, const std::string& picture, double x, double y) {
    return {{"kind", "Sprite"}, {"name", name}, {"position", {x, y}}, {"picture", picture}};
}

json button(const std::string& name, int tag, double x, double y, const std::string& normal,
            const std::string& disabled = "") {
    json b = {{"kind", "Button"}, {"name", name}, {"tag", tag}, {"position", {x, y}},
              {"normal", normal}, {"pressed", normal}};
    if (!disabled.empty()) b["disabled"] = disabled;
    return b;
}

// A label starting at x (left-aligned), centred on y.
json label(const std::string& name, const std::string& text, double x, double y, double size,
           const json& colour = kInk) {
    return {{"kind", "Text"}, {"name", name}, {"position", {x, y}}, {"anchor", {0, 0.5}},
            {"text", text}, {"font", kFont}, {"fontSize", size}, {"align", "left"}, {"color", colour}};
}

std::string settingsLayout() {
    const std::string dir = "res/P_settings/";
    const double cx = 384, cy = 640;
    auto [panelW, panelH] = pictureSize(dir + "settings_bg.png").value_or(std::pair{660, 980});
    const double top = cy + panelH / 2.0, right = cx + panelW / 2.0;
    const double switchX = 250, labelX = 345;

    json children = json::array();
    children.push_back(sprite("settings_bg", dir + "settings_bg.png", cx, cy));
    children.push_back({{"kind", "Text"}, {"name", "title"}, {"position", {cx, top - 80}},
                        {"text", "Settings"}, {"font", kFont}, {"fontSize", 72}, {"align", "center"},
                        {"color", {255, 255, 255}}});
    struct Switch {
        const char* name;
        int tag;
        double y;
        const char* picture;
        const char* text;
    };
    for (const Switch& s : {Switch{"btn_sound", 31, 920, "sound", "Sound"},
                            Switch{"btn_music", 32, 760, "music", "Music"},
                            Switch{"btn_vibration", 33, 600, "vibration", "Vibration"}}) {
        children.push_back(button(s.name, s.tag, switchX, s.y, dir + s.picture + "_on.png",
                                  dir + s.picture + "_off.png"));
        children.push_back(label(std::string("label_") + s.picture, s.text, labelX, s.y, 56));
    }
    children.push_back(button("btn_parent_mode", 37, switchX, 440, dir + "Parent-Mode_btn_uncheck.png"));
    // the same size as the other labels; the info button has the row below to itself, beside
    // the social and video buttons, so the label has room
    children.push_back(label("label_parent_mode", "Parent Mode", labelX, 440, 56));
    children.push_back(button("btn_info", 38, 636, 270, dir + "info_btn.png"));
    // The spare button: the popup hides it at once.
    json spare = button("btn_spare", 36, 640, 600, dir + "info_btn.png");
    spare["visible"] = false;
    children.push_back(spare);
    children.push_back(button("btn_social", 39, 300, 270, dir + "social_btn.png"));
    children.push_back(button("btn_video", 40, 468, 270, dir + "video_btn.png"));
    // Close sits on the panel's top right corner.
    children.push_back(button("btn_close", 35, right - 24, top - 20, dir + "close_btn.png"));

    json root = {{"kind", "Node"}, {"name", "SettingLayer"}, {"size", {768, 1280}}, {"children", children}};
    return document(root).dump(2) + "\n";
}

std::string wellDoneLayout() {
    const std::string dir = "res/Q_Well_done/";
    json body = sprite("well_done", dir + "well_done_pop_up.png", 384, 640);
    // Centres from the body's bottom left corner; the popup pictures keep their bottom
    // 200 pixels plain for them.
    body["children"] = json::array({button("btn_play_again", 28, 190, 110, dir + "play_again_btn.png"),
                                    button("btn_home", 29, 430, 110, dir + "home_btn.png")});
    json root = {{"kind", "Node"}, {"name", "WellDone"}, {"size", {768, 1280}}, {"children", json::array({body})}};
    return document(root).dump(2) + "\n";
}

// Every picture a layout names, for the generator's check.
void needPictures(const json& node, const std::string& layout) {
    for (const char* key : {"picture", "normal", "pressed", "disabled"})
        if (node.contains(key)) needPicture(node[key].get<std::string>(), layout);
    if (node.contains("children"))
        for (const auto& child : node["children"]) needPictures(child, layout);
}

} // namespace

ASSETGEN_SET(popups_layout) {
    // The documents are built once here only to list their pictures; the recipes build
    // them again on the worker threads, where the registered sizes are known.
    file("SettingLayer.csb", settingsLayout);
    file("WellDone.csb", wellDoneLayout);
    needPictures(json::parse(settingsLayout())["root"], "SettingLayer.csb");
    needPictures(json::parse(wellDoneLayout())["root"], "WellDone.csb");

    copy(kFont, displayFontFile());
    copy("fonts/BD_Cartoon_Shout.LICENSE", displayFontLicence());
}
