#pragma once
// Menu page one, the home of the app (MenuPage.hpp): the landscape of "MainScene.csb";
// a leftward swipe or the arrow leads to page two.

#include "menus/MenuPage.hpp"

class MainScene : public MenuPage {
public:
    static engine::RefPtr<engine::Scene> createScene();
    [[nodiscard]] std::string_view className() const override { return "MainScene"; }
    MainScene();
};
