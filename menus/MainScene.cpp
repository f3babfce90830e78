#include "menus/MainScene.hpp"

#include "menus/GameFrame.hpp"

MainScene::MainScene()
    : MenuPage({.number = 1, .layout = "MainScene.csb", .swipeDirection = -1, .flyerVibrates = false,
                .updateAfterBoat = true}) {}

engine::RefPtr<engine::Scene> MainScene::createScene() { return GameFrame::makeScene<MainScene>(); }
