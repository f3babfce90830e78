/*
 * Plays actions one after another as a single interval whose duration is their sum. The
 * constructor notes when each part starts; update() turns progress into seconds and moves through
 * the parts, keeping the current index and whether that part is started. Each part gets start,
 * updates, a final update(1) and stop, even when one frame skips past it.
 */
#include "engine/actions/Sequence.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    double sum = 0;
    for (const auto& a : actions) sum += a->getDuration();
    return static_cast<float>(sum);
}

} // namespace

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    assert(std::none_of(actions.begin(), actions.end(), [](const auto& a) { return !a; }) &&
           "Sequence: null action");
    // Where asserts are compiled out, null entries are dropped here, before durations are read.
    std::erase_if(actions, [](const auto& a) { return !a; });
    float duration = totalDuration(actions);
    return RefPtr<Sequence>(new Sequence(std::move(actions), duration));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    // Start times are running sums: parts of 1, 2 and 0.5 seconds start at 0, 1 and 3.
    double at = 0;
    for (const auto& a : actions_) {
        starts_.push_back(at);
        at += a->getDuration();
    }
}

RefPtr<Action> Sequence::clone() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    for (const auto& a : actions_) copies.push_back(detail::narrowed<FiniteTimeAction>(a->clone()));
    return withTag(create(std::move(copies)));
}

RefPtr<Action> Sequence::reverse() const {
    std::vector<RefPtr<FiniteTimeAction>> reversed;
    // Both the order and each part are reversed.
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        reversed.push_back(detail::narrowed<FiniteTimeAction>((*it)->reverse()));
    return withTag(create(std::move(reversed)));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the part under way needs stopping; earlier ones were stopped when they ended, later
    // ones never started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    // Taken before any part runs, to notice afterwards that a part's update ended or restarted
    // this run; going on would then spoil the new state.
    const auto run = runId();
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    // Parts that end at or before `now` are played to their end (an instant part ends
    // where it starts), then the part `now` falls in is brought to its point. Parts
    // already finished are not played again if t goes back.
    while (current_ < actions_.size()) {
        FiniteTimeAction& part = *actions_[current_];
        // A part starts only when its turn comes, so one that reads the node at its start, as
        // RotateTo does, sees what the earlier parts left.
        if (!currentStarted_) {
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = starts_[current_];
        const double length = part.getDuration();
        // With parts of 1 and 2 seconds, t = 0.5 is 1.5 seconds: the first part ends and the
        // second gets 0.25. At t >= 1 all remaining parts end, whatever the rounding of their
        // start times.
        if (t >= 1 || now + kTimeEpsilon >= start + length) {
            part.update(1);
            if (runId() != run) return;  // the part stopped or restarted us
            part.stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        part.update(std::clamp(static_cast<float>((now - start) / length), 0.0f, 1.0f));
        return;
    }
}

} // namespace engine
