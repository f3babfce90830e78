#pragma once
// The prize wheel: twelve picture sections and a lever. A tap pulls the lever and spins
// the wheel; it races, slows down step by step and stops on a section drawn at random;
// half a second later a ding sounds, the section's own sound plays and the section's
// thing loops at the bottom of the screen. Taps while the wheel turns only scatter
// particles; a tap on the looping thing plays its sound again.
//
// Opened from icon 28 of menu page one; the back key and home go back there (a full-page
// ad, then a 1.0 s progress transition). The wheel, the lever and the animation sprite
// belong to the layout root; the layer keeps non-owning references, valid while it lives.
// Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Animation.hpp"
#include "engine/Sprite.hpp"

#include <array>

class WheelScene : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<WheelScene>(); }
    [[nodiscard]] std::string_view className() const override { return "WheelScene"; }

    static constexpr int kSectionCount = 12;
    static constexpr int kDecelerationSteps = 47;

    WheelScene();


    // Draws the section and starts the spin and, on the layer, its delayed end.
    void spinTheWheel();
    // Half a second after the wheel stopped: the ding, the section's sound, its animation
    // at the bottom. Each spin's end shows the section that spin drew.
    void EndOfSpin(int section);
    // Replaces what the animation sprite shows with the section's looping animation; for
    // a value outside 0-11 it only empties the frame list and stops the sprite.
    void Animations(int section);

    // The wheel's slowing steps: degrees a second of each 15-degree step, after the first
    // two turns at 360 degrees a second.
    static std::array<float, kDecelerationSteps> decelerationSpeeds();
    // The angle the wheel turns by after the rotate-to: x = 360 - 30 s (720 added if negative).
    static float turnFor(int section);

    // What the scene shows, for tests and tools.
    [[nodiscard]] int currentSection() const { return section_; }
    [[nodiscard]] engine::Node* wheel() const { return wheel_; }
    [[nodiscard]] engine::Node* lever() const { return lever_; }
    [[nodiscard]] engine::Sprite* picture() const { return picture_; }
    [[nodiscard]] const engine::Animation* frameList() const { return frames_.get(); }
    [[nodiscard]] engine::Size frameSize() const { return frameSize_; }

protected:
    bool prepare() override;
    bool initGame() override;
    bool initAfterHome() override;
    // The animation sprite's sound, else particles while the wheel turns, else a spin.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    int section_ = 0;                        // drawn by the latest spin
    engine::Node* wheel_ = nullptr;
    engine::Node* lever_ = nullptr;
    engine::Sprite* picture_ = nullptr;      // the section's animation
    engine::RefPtr<engine::Animation> frames_;
    engine::Size frameSize_;
};
