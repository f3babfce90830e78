/*
 * Hands page two's values to MenuPage: rightward swipe, vibrating flyers, and a frame step
 * scheduled last.
 */
#include "menus/MainScene2.hpp"

#include "games/frame/Shared.hpp"

MainScene2::MainScene2()
    : MenuPage({.number = 2, .layout = "MainScene2.csb", .swipeDirection = +1, .flyerVibrates = true,
                .updateAfterBoat = false}) {}

engine::RefPtr<engine::Scene> MainScene2::createScene() { return makeLayerScene<MainScene2>(); }
