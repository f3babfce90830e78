#pragma once
// The bubbles: fifteen soap bubbles rise from far below the screen in two columns, one
// left and one right of the centre, each at its own pace. A tapped bubble swells with a
// pop and bursts in a short blast, then starts again from below; a bubble that has
// risen past the top, or ended its rise, starts again too. The children's boat drifts
// along the bottom, one step every 0.1 s; taps elsewhere give a bubble-coloured burst,
// a funny sound and a short vibration.
//
// Opened from icon 21 of menu page one; the back key and home go back there (with a
// full-page ad). The bubbles are children of the layer, tags 1-15; the layer keeps
// non-owning references to them, valid while it lives. Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Animation.hpp"
#include "engine/Sprite.hpp"

#include <string>
#include <vector>

class BubblesGame : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<BubblesGame>(); }
    [[nodiscard]] std::string_view className() const override { return "BubblesGame"; }

    static constexpr int kBubbles = 15;
    static constexpr float kStepSeconds = 0.1f;

    // a + lrand48() % (b - a): an integer in [a, b - 1].
    static int RandomRange(int a, int b);

    BubblesGame();

    // Makes the bubbles (tags 1-15, each started from below) and the home button.
    void addObjects();
    // Puts a bubble back below the screen in its column and starts its rise.
    void initializeBubblePostion(engine::Sprite* bubble);
    // The end of a bubble's swell: the blast where it is, then the bubble starts again.
    void blast(engine::Sprite* bubble);

    // What the scene shows, for tests and tools.
    [[nodiscard]] const std::vector<engine::Sprite*>& bubbles() const { return bubbles_; }
    [[nodiscard]] int popCounter() const { return popCounter_; }
    [[nodiscard]] const Boat& boat() const { return boat_; }

protected:
    bool initGame() override;
    bool initAfterHome() override;
    // A key that types something: the burst a tap on nothing gives.
    void onKeyTap(engine::Vec2 point) override { burst(point); }
    // Bubbles first (in tag order), then the boat, then the burst. Always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // Every 0.1 s: bubbles that are done rising start again; the boat steps.
    void step();
    void makeBoat();
    void burst(engine::Vec2 point);

    std::vector<std::string> popSounds_;
    std::vector<std::string> funnySounds_;
    std::vector<std::string> bubblePictures_;
    engine::RefPtr<engine::Animation> blastFrames_;

    std::vector<engine::Sprite*> bubbles_;  // tags 1-15 in this order
    int popCounter_ = 0;
};
