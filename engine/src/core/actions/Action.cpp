/*
 * Keeps the running state of actions: an interval action turns elapsed time into progress from 0
 * to 1, and an instant one executes once per start, however often it is stepped.
 */
#include "engine/Action.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

RefPtr<Action> Action::reverse() const {
    assert(false && "this action has no reverse");
    return nullptr;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runId_;
}

void Action::stop() {
    target_ = nullptr;
    ++runId_;
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1;
    // Uses the same tolerance as isDone, so the step that finishes the action passes exactly 1.
    if (elapsed_ + kTimeEpsilon < duration_) t = std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) {
    if (done_ || !target_) return;
    done_ = true;
    execute();
}

} // namespace engine
