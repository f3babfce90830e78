#pragma once
// Plays an Animation on a sprite (see Animation.hpp for the timing). The target must be
// a Sprite. The duration is frames * delay * loops as set when the action is created;
// with loops = Animation::kLoopForever the action never finishes and can only be stopped.

#include "engine/Action.hpp"
#include "engine/Animation.hpp"

#include <cstddef>

namespace engine {

class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);

    [[nodiscard]] RefPtr<Action> clone() const override;
    // The frames in the opposite order.
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

    [[nodiscard]] Animation* getAnimation() const { return animation_.get(); }
    // The index of the frame shown, or -1 before the first step.
    [[nodiscard]] int getCurrentFrameIndex() const { return shown_; }

    ~Animate() override;

private:
    explicit Animate(RefPtr<Animation> animation);
    void advance(double seconds);
    void show(std::size_t index);

    RefPtr<Animation> animation_;
    bool endless_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;  // kept when the animation restores it
    int shown_ = -1;
    std::size_t frame_ = 0;
    unsigned loop_ = 0;
    double phase_ = 0;     // time spent in the current frame
    double lastTime_ = 0;  // for update(t): the time of the previous call
};

} // namespace engine
