#pragma once
// The application delegate: sets up the view ("Plumbrook", 768 x 1280, exact fit), the
// 1/60 s frame interval and the "res" search path, and runs the splash. Going to the
// background stops the frame loop and every sound; coming back starts the frame loop
// and a random resume track at volume 0.3 (when music is on). Under Parent Mode the app
// asks the host to lock its window (Application::locksWindow).
//
// Making the delegate registers every scene of the app with the scene registry (so the
// hosts' --start can open any of them by layer class), hands the menu pages the table of
// games (app/GameIcons.cpp) and starts a new run of the services (the sound manager
// re-reads its switches).

#include "engine/Application.hpp"

#include <string>
#include <vector>

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Under Parent Mode: a child at the keyboard cannot change the window.
    [[nodiscard]] bool locksWindow() const override;

    // SplashScene, MainScene, MainScene2 and every built game; the menus' game opener.
    static void registerScenes();

private:
    std::vector<std::string> resumeTracks_;
};
