#pragma once
// The grown-up gate: a small card in front of every way out of the app (the maker's
// social page, the video channel), which a parent passes in about two seconds and a
// two-year-old does not. First "Hold the three dots for two seconds" (a bar fills while
// the finger stays on them; lifting it early empties the bar); then "Now tap the number
// seven", the number written in words, among the digits 1 to 9 in shuffled places. The
// right digit closes the gate and runs `onPassed`; a wrong digit, or a tap that starts and
// ends outside the card, closes it without a sound or a word. While it is shown it takes
// every touch, so nothing under it reacts.
//
//   RefPtr<ParentGate> gate = ParentGate::create([] { KZAdsHelper::getAdsHelper()->OpenFBPage(); });
//   if (gate) popup->addChild(gate, ParentGate::kZOrder);
//
// The asked number is lrand48's; the places of the digits come from the minimal standard
// generator seeded from the engine's real-time clock. Its pictures are named in
// games/assets/ParentGate.hpp. The gate removes itself when it
// closes; its nodes belong to the scene graph. Main thread only.

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class ParentGate : public engine::LayerColor {
public:
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr int kZOrder = 50;  // over everything of the popup that opens it
    static constexpr const char* kFont = "fonts/BD_Cartoon_Shout.ttf";
    // The names of the nodes a finger looks for.
    static constexpr const char* kDotsName = "gate_dots";
    static constexpr const char* kCardName = "gate_card";
    // The node name of digit d's key (1 to 9).
    [[nodiscard]] static std::string keyName(int digit);
    // "one" ... "nine".
    [[nodiscard]] static std::string_view numberWord(int n);

    enum class Step { Hold, Question, Closed };

    // Null when the creation step fails.
    static engine::RefPtr<ParentGate> create(std::function<void()> onPassed);
    [[nodiscard]] std::string_view className() const override { return "ParentGate"; }

    explicit ParentGate(std::function<void()> onPassed);
    bool init() override;
    void update(float dt) override;

    [[nodiscard]] Step step() const { return step_; }
    // The digit the question asks for (1 to 9), chosen when the gate is made.
    [[nodiscard]] int askedNumber() const { return asked_; }

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch, bool cancelled);
    // The child of this layer under `p` (this layer's space) among the keys or the dots.
    [[nodiscard]] int keyAt(engine::Vec2 p) const;
    [[nodiscard]] bool onDots(engine::Vec2 p) const;
    [[nodiscard]] bool onCard(engine::Vec2 p) const;
    void releaseHold();
    void ask();
    void close(bool passed);

    std::function<void()> onPassed_;
    Step step_ = Step::Hold;
    int asked_ = 1;
    float held_ = 0;
    int holdTouch_ = -1;     // the finger on the dots, or -1
    int spentTouch_ = -1;    // the finger that finished the hold: its lifting is no tap
    engine::Sprite* card_ = nullptr;
    engine::Sprite* dots_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* prompt_ = nullptr;
    std::array<engine::Sprite*, 9> keys_{};  // keys_[d - 1] is digit d's
};
