#pragma once
// The stand-in application until the app's own delegate exists: two small demo pages
// built from engine parts only (colour layers, sprites made in memory, actions, touch
// and key listeners, transitions), so that the hosts have something to run and show.
//
// Page one ("DemoLayer"): toys on a meadow that jump and turn when tapped; a tap beside
// them leaves a fading spark. Page two ("DemoLayer2"): toys on a carousel that spin when
// tapped. The back key switches pages, sliding in from the right and from the left.

#include "engine/Application.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

namespace platform::demo {

// Adds "DemoLayer" and "DemoLayer2" to the scene registry.
void registerScenes();

class DemoApp : public engine::Application {
public:
    DemoApp();  // registers the demo scenes
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// A demo page. Tags of its toys: 1, 2, 3, ... in the order they are laid out.
class DemoLayer : public engine::LayerColor {
public:
    static engine::RefPtr<engine::Scene> createScene(int page);
    [[nodiscard]] std::string_view className() const override { return page_ == 1 ? "DemoLayer" : "DemoLayer2"; }

    explicit DemoLayer(int page) : page_(page) {}
    bool init() override;

private:
    bool onTouchBegan(engine::Vec2 point);
    void keyBackPressed();
    void spark(engine::Vec2 point);

    int page_;
    bool leaving_ = false;  // a page change was asked for; it happens at the end of the frame
};

} // namespace platform::demo
