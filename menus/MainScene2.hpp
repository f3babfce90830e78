#pragma once
// Menu page two (MenuPage.hpp): the landscape of "MainScene2.csb"; a rightward swipe or
// the arrow leads back to page one; a flyer tap also vibrates.

#include "menus/MenuPage.hpp"

class MainScene2 : public MenuPage {
public:
    static engine::RefPtr<engine::Scene> createScene();
    [[nodiscard]] std::string_view className() const override { return "MainScene2"; }
    MainScene2();
};
