#pragma once
// The alphabet board: a button for each letter A–Z and a song button. A letter button
// shows that letter's looping animation at the top and says its word ("A … ant"); a tap on
// the picture says it again with a burst of the letter's particles; the song button sings
// the alphabet and steps through the 26 letters with it, 12 s after the last one returning
// to A with background music. The boat waits for its first tap. A letter key presses that
// letter's button.

#include "games/frame/BoardCommon.hpp"

class AlphabetScene : public LearningBoard {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<AlphabetScene>(); }
    [[nodiscard]] std::string_view className() const override { return "AlphabetScene"; }
    AlphabetScene();

    void SetAnimationParameters(int tag) override;

protected:
    bool prepare() override;
    bool initGame() override;
    bool initAfterHome() override;
    [[nodiscard]] std::string firstFrameOf(int tag) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;
    [[nodiscard]] int buttonForKey(engine::KeyCode key) const override;
};
