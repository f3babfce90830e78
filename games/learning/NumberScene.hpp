#pragma once
// The counting board: a button for each number 1–10 and a song button. A number button
// shows that number's animation (the numeral with that many things: one rabbit, two
// monkeys, …) and says one of its two phrases; a tap on the picture says the next phrase
// with a burst of the number's particles; the song button plays the counting song and
// steps through 1 to 10 with it, 2 s after the last one returning to 1. Background music
// keeps playing while numbers are chosen; the boat starts moving at once. The keys 1 to 9
// press those numbers' buttons, and 0 presses ten.

#include "games/frame/BoardCommon.hpp"

class NumberScene : public LearningBoard {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<NumberScene>(); }
    [[nodiscard]] std::string_view className() const override { return "NumberScene"; }
    NumberScene();

    void SetAnimationParameters(int tag) override;

protected:
    bool initGame() override;
    [[nodiscard]] std::string firstFrameOf(int tag) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;
    [[nodiscard]] int buttonForKey(engine::KeyCode key) const override;

private:
    // The current number's next phrase: 0, 1, then 0 twice at every wrap (0, 1, 0, 0, 1, …),
    // counted across buttons, picture taps and numbers.
    void numberSoundStep();

    int soundCursor_ = 0;
};
