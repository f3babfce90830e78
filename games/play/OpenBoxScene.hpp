#pragma once
// Open the box: a closed gift box wobbles in the middle of a party room. A tap on it
// bursts a ribbon of confetti above it and opens it with one of five surprises (a
// jack-in-the-box, a rabbit, a helicopter, a frog, a happy face), each with its sound;
// when the surprise has gone back in, the box closes with its sound and wobbles again. A
// tap elsewhere, or on the box while it is open, gives a burst of gift pictures, a funny
// sound and a vibration.
//
// Built without a layout: the background, the box and the ribbon are the layer's own
// sprites. Opened from icon 29 of menu page two; the back key and home go back there. The
// layer keeps non-owning references to the box and the ribbon. Main thread only.

#include "engine/Animation.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "games/kit/Preload.hpp"
#include "games/frame/GameFrame.hpp"

#include <array>
#include <string>
#include <vector>

class OpenBoxScene : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<OpenBoxScene>(); }
    [[nodiscard]] std::string_view className() const override { return "OpenBoxScene"; }

    static constexpr int kSurprises = 5;
    static constexpr int kHeadFrames = 3;

    OpenBoxScene();

    // The closed box wobbles without end (16 frames at 0.1 s); the box is ready and its
    // closing sound plays.
    void BoxCloseAnimation();
    // Surprise 1-5: its 24 frames once (2.4 s) and its sound, then BoxCloseAnimation().
    void BoxAnimation1() { openWith(0); }
    void BoxAnimation2() { openWith(1); }
    void BoxAnimation3() { openWith(2); }
    void BoxAnimation4() { openWith(3); }
    void BoxAnimation5() { openWith(4); }
    // The ribbon bursts again from its place above the box.
    void ParticleRibbon();

    // What the scene shows, for tests and tools.
    [[nodiscard]] engine::Sprite* box() const { return box_; }
    [[nodiscard]] engine::ParticleSystem* ribbon() const { return ribbon_; }
    [[nodiscard]] bool boxReady() const { return boxReady_; }

protected:
    bool initGame() override;
    // A ready box opens; anything else is the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void openWith(int surprise);

    std::vector<std::string> surpriseFirstPictures_;           // per surprise
    std::vector<std::string> surpriseSounds_;                  // per surprise
    std::array<std::vector<std::string>, kSurprises> frames_;  // per surprise, 1-24
    // The wobble is built when the scene is made. Of each surprise only its first
    // kHeadFrames pictures are decoded ahead, one a frame, and kept: a tap shows them at
    // once while the texture cache's worker decodes the rest of that one surprise, well
    // before each is due. The rest go when the surprise has closed (all 120 kept at once
    // would hold 130 MB).
    engine::RefPtr<engine::Animation> closing_;
    kit::Preloader preload_;

    engine::Sprite* box_ = nullptr;
    engine::ParticleSystem* ribbon_ = nullptr;
    bool boxReady_ = false;
};
