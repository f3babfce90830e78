#pragma once
// Repetition. Repeat plays an action a number of times (its duration is that many times
// the action's); RepeatForever plays it again and again and is never done. Each round
// restarts the action from the node's state at that moment, so Repeat(MoveBy) keeps
// going in one direction. Time left over at the end of a round is carried into the next,
// so a forever-repeated 1.0 s sequence starts its rounds at exactly 1, 2, 3... seconds.

#include "engine/Action.hpp"

namespace engine {

class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    explicit RepeatForever(RefPtr<ActionInterval> action) : inner_(std::move(action)) {}

    RefPtr<ActionInterval> inner_;
};

} // namespace engine
