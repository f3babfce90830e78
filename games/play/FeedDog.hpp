#pragma once
// Feed the rabbit: a hungry rabbit sits in the middle of a garden with six foods round it
// (carrots, lettuce, corn, acorns, nuts, leaves). A tap on a food says its name and flies
// it to the rabbit's mouth in 1 s; there it vanishes, the rabbit chews (0.9 s) with an
// eating sound, and the food fades back in at its place. While the rabbit chews, food
// taps do nothing. A tap on the rabbit makes it giggle and chew; a tap elsewhere gives
// the common burst, a funny sound and a vibration.
//
// Opened from icon 22 of menu page two; the back key and home go back there with a
// full-page ad and a 1 s progress transition. The rabbit and the foods belong to the
// layout root; the layer keeps non-owning references to them. Main thread only.

#include "engine/Animation.hpp"
#include "engine/Node.hpp"
#include "games/frame/GameFrame.hpp"

#include <array>
#include <string>
#include <vector>

class FeedDog : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<FeedDog>(); }
    [[nodiscard]] std::string_view className() const override { return "FeedDog"; }

    static constexpr int kFoods = 6;
    static constexpr float kFlightSeconds = 1.0f;

    FeedDog();

    // The end of a flight (n is the food) or of a rabbit tap (n is the layer): a food
    // vanishes; the rabbit chews unless it is chewing already; a food goes back home,
    // invisible, fades in after 1 s over 2 s, and its eating sound plays.
    void animationDone(engine::Node* n);

    // What the scene shows, for tests and tools.
    [[nodiscard]] engine::Node* animal() const { return animal_; }
    [[nodiscard]] engine::Node* food(int i) const { return foods_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] engine::Vec2 home(int i) const { return homes_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] engine::Vec2 mouth() const { return mouth_; }
    [[nodiscard]] bool chewing() const;

protected:
    bool initGame() override;
    // Foods first (in tag order), then the rabbit, then the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    // The food's index, or -1 for a node that is no food.
    [[nodiscard]] int foodIndex(const engine::Node* n) const;

    std::vector<std::string> nameSounds_, eatingSounds_;  // per food
    std::vector<std::string> rabbitSounds_;               // the giggles of a rabbit tap

    engine::Node* animal_ = nullptr;                      // "rabbit"
    std::array<engine::Node*, kFoods> foods_{};           // tags 51-56
    std::array<engine::Vec2, kFoods> homes_{};
    engine::Vec2 mouth_;
    engine::RefPtr<engine::Animation> chewing_;           // nine frames, 0.1 s each, once
};
