#pragma once
// The animal sounds picture: eight animals (monkey, frog, rabbit, lion, cow, dog, goat,
// pig) on a farm under a jungle, and the boat. A tap on an animal plays its animation
// (unless it is still playing) and one of its three sounds; the sounds come in turn,
// counted across all the animals (0, 1, 2, 0, 0, 1, 2, ...). A tap on the boat gives it a
// new speed, a rowing sound and a short vibration; anywhere else, the tap feedback.

#include "games/kit/Frames.hpp"
#include "games/frame/GameFrame.hpp"

#include <array>

class AnimalSounds : public GameFrame {
public:
    static constexpr int kAnimalCount = 8;

    static engine::RefPtr<engine::Scene> createScene() { return makeScene<AnimalSounds>(); }
    [[nodiscard]] std::string_view className() const override { return "AnimalSounds"; }
    AnimalSounds();

    void onEnter() override;
    // Nothing to load: the splash has already preloaded the calls.
    void PreloadSounds() {}

    // Animal i of the table (0 = monkey … 7 = pig), or null.
    [[nodiscard]] engine::Sprite* animal(int i) const { return animals_.sprite(i); }
    // Which of an animal's sounds the next animal tap plays (0-2, or 3 after the third).
    [[nodiscard]] int soundCursor() const { return soundCursor_; }

protected:
    bool initGame() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    void tapAnimal(int i);

    kit::TapAnimator animals_;
    std::array<engine::Size, kAnimalCount> frameSizes_{};  // of each animal's frame 0001
    int soundCursor_ = 0;
};
