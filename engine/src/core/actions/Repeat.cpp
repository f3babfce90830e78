/*
 * Plays an inner action over and over, a set number of times or without end. The counted form is
 * driven by progress and works out from it which round is due; the endless one passes frame time
 * to the inner action and carries any surplus into the next round. Both start and stop the inner
 * action anew for each round. After each inner call that may stop or restart the repeat itself,
 * they compare runId() and leave if it changed.
 */
#include "engine/actions/Repeat.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    assert(action && "Repeat: null action");
    return RefPtr<Repeat>(new Repeat(std::move(action), times));
}

// The base duration covers all rounds: 2 seconds played 3 times makes 6.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(static_cast<float>(double(action->getDuration()) * times)), inner_(std::move(action)),
      times_(times) {}

RefPtr<Action> Repeat::clone() const {
    return withTag(create(detail::narrowed<FiniteTimeAction>(inner_->clone()), times_));
}

RefPtr<Action> Repeat::reverse() const {
    return withTag(create(detail::narrowed<FiniteTimeAction>(inner_->reverse()), times_));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    // Between rounds the inner action is already stopped and must not be stopped again.
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    const auto run = runId();
    const double round = inner_->getDuration();
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    // One call may finish several rounds. With 3 rounds of 2 seconds, t = 0.75 is 4.5 seconds: two
    // rounds are played to their end and the third gets 0.25. With zero times the inner action
    // never starts.
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double start = completed_ * round;
        // A round of no length always passes this test, so the division below doesn't meet a zero.
        if (t >= 1 || now + kTimeEpsilon >= start + round) {
            inner_->update(1);
            if (runId() != run) return;
            inner_->stop();
            innerStarted_ = false;
            ++completed_;
            continue;
        }
        inner_->update(std::clamp(static_cast<float>((now - start) / round), 0.0f, 1.0f));
        return;
    }
}

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
    assert(action && "RepeatForever: null action");
    return RefPtr<RepeatForever>(new RepeatForever(std::move(action)));
}

RefPtr<Action> RepeatForever::clone() const { return withTag(create(detail::narrowed<ActionInterval>(inner_->clone()))); }

RefPtr<Action> RepeatForever::reverse() const {
    return withTag(create(detail::narrowed<ActionInterval>(inner_->reverse())));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    const auto run = runId();
    inner_->step(dt);
    if (runId() != run) return;
    const double round = inner_->getDuration();
    // A long frame can span several rounds: with 1-second rounds and 2.5 seconds elapsed, 1.5 is
    // left over, which completes another round and leaves 0.5.
    while (inner_->isDone()) {
        // The time past the end of this round is the start of the next one.
        const double leftover = inner_->elapsedSeconds() - round;
        inner_->stop();
        inner_->startWithTarget(target_);
        // Without this return a zero-length round would be done again at once and the loop would
        // not end.
        if (round <= kTimeEpsilon) return;  // a round of no length: once a frame
        inner_->step(static_cast<float>(leftover));
        if (runId() != run) return;
    }
}

} // namespace engine
