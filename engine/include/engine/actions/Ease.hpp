#pragma once
// Eases: an interval action played along a curve instead of at an even pace. The eased
// action keeps its duration and its end state; only the way there changes.
//
//   EaseIn(rate)     t^rate                      slow start (rate 1: even)
//   EaseOut(rate)    t^(1/rate)                  slow end
//   EaseInOut(rate)  0.5 (2t)^rate in the first half, mirrored in the second
//   EaseSineIn       1 - cos(t pi/2)
//   EaseSineOut      sin(t pi/2)
//   EaseSineInOut    -0.5 (cos(pi t) - 1)
//
// Any interval action can be eased, a Sequence or a Spawn too.

#include "engine/Action.hpp"

namespace engine {

// The shared part: owns the inner action and hands it the eased fraction.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }
    // The curve: maps the fraction of time to the fraction of the change.
    [[nodiscard]] virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(RefPtr<ActionInterval> action);
    RefPtr<ActionInterval> inner_;
};

class EaseIn : public ActionEase {
public:
    static RefPtr<EaseIn> create(RefPtr<ActionInterval> action, float rate);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    EaseIn(RefPtr<ActionInterval> action, float rate) : ActionEase(std::move(action)), rate_(rate) {}
    float rate_;
};

class EaseOut : public ActionEase {
public:
    static RefPtr<EaseOut> create(RefPtr<ActionInterval> action, float rate);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    EaseOut(RefPtr<ActionInterval> action, float rate) : ActionEase(std::move(action)), rate_(rate) {}
    float rate_;
};

class EaseInOut : public ActionEase {
public:
    static RefPtr<EaseInOut> create(RefPtr<ActionInterval> action, float rate);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    EaseInOut(RefPtr<ActionInterval> action, float rate) : ActionEase(std::move(action)), rate_(rate) {}
    float rate_;
};

class EaseSineIn : public ActionEase {
public:
    static RefPtr<EaseSineIn> create(RefPtr<ActionInterval> action);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

class EaseSineOut : public ActionEase {
public:
    static RefPtr<EaseSineOut> create(RefPtr<ActionInterval> action);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

class EaseSineInOut : public ActionEase {
public:
    static RefPtr<EaseSineInOut> create(RefPtr<ActionInterval> action);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    [[nodiscard]] float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

} // namespace engine
