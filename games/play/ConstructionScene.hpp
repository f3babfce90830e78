#pragma once
// The construction site: twelve machines and signs on a busy site (a big drill, a crane,
// a digger, a painter, a small drill, two stop signs, a truck, a worker with a cart and
// three construction boards). A tap on an idle one plays its sound and its animation
// (the stop signs once, the others twice); a tap on a busy one, or on empty ground, gives
// a burst of construction pictures, a funny sound and a vibration.
//
// Opened from icon 28 of menu page two; the back key and home go back there. The targets
// belong to the layout root; the layer's animator keeps non-owning references to them.
// Main thread only.

#include "games/kit/Frames.hpp"
#include "games/frame/GameFrame.hpp"

class ConstructionScene : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<ConstructionScene>(); }
    [[nodiscard]] std::string_view className() const override { return "ConstructionScene"; }

    static constexpr int kTargets = 12;

    ConstructionScene();

    // The twelve targets in the order a touch tests them, for tests and tools.
    [[nodiscard]] const kit::TapAnimator& targets() const { return targets_; }

protected:
    bool initGame() override;
    // The first target under the finger decides: idle, it plays; busy, the feedback (the
    // targets under it are not tried). No target: the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    kit::TapAnimator targets_;
};
