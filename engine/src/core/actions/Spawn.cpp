/*
 * Plays several actions side by side on one target, as an interval as long as the longest. All
 * parts start together, and update() gives each its own progress from the shared elapsed seconds.
 * A part that reaches its end is stopped and flagged, and stays out of later updates while the
 * longer ones go on.
 */
#include "engine/actions/Spawn.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    assert(std::none_of(actions.begin(), actions.end(), [](const auto& a) { return !a; }) && "Spawn: null action");
    std::erase_if(actions, [](const auto& a) { return !a; });
    // Stays 0 for an empty list, which gives an instant action.
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a->getDuration());
    return RefPtr<Spawn>(new Spawn(std::move(actions), longest));
}

// Parts begin flagged as finished, meaning not running, so a stop() before any start touches none
// of them.
Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), 1) {}

RefPtr<Action> Spawn::clone() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    for (const auto& a : actions_) copies.push_back(detail::narrowed<FiniteTimeAction>(a->clone()));
    return withTag(create(std::move(copies)));
}

RefPtr<Action> Spawn::reverse() const {
    std::vector<RefPtr<FiniteTimeAction>> reversed;
    // Each part is reversed by itself and still starts at the beginning, so a short part is not
    // moved to the end.
    for (const auto& a : actions_) reversed.push_back(detail::narrowed<FiniteTimeAction>(a->reverse()));
    return withTag(create(std::move(reversed)));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        finished_[i] = 0;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Parts that ended during update() were stopped there already.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = 1;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const auto run = runId();
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& part = *actions_[i];
        const double length = part.getDuration();
        // With parts of 1 and 4 seconds, t = 0.5 is 2 seconds: the first ends, the second gets
        // 0.5. A zero-length part always ends here, which keeps the division below from a zero.
        if (t >= 1 || now + kTimeEpsilon >= length) {
            part.update(1);
            if (runId() != run) return;
            part.stop();
            finished_[i] = 1;
        } else {
            part.update(std::clamp(static_cast<float>(now / length), 0.0f, 1.0f));
            // Unlike in a sequence, more parts follow in this same call, so the run is checked
            // after an ordinary update too.
            if (runId() != run) return;
        }
    }
}

} // namespace engine
