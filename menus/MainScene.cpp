/*
 * Hands page one's values to MenuPage, which holds all the behaviour, and wraps it in a scene.
 */
#include "menus/MainScene.hpp"

#include "games/frame/Shared.hpp"

MainScene::MainScene()
    : MenuPage({.number = 1, .layout = "MainScene.csb", .swipeDirection = -1, .flyerVibrates = false,
                .updateAfterBoat = true}) {}

engine::RefPtr<engine::Scene> MainScene::createScene() { return makeLayerScene<MainScene>(); }
