#pragma once
// Actions: things that happen to a node over time (moves, fades, frame animations) or at
// one moment (a function call, hiding), run on a node with Node::runAction() and
// advanced by the action manager once a frame.
//
//   Action               the interface: start on a target, step by the frame time, stop
//   FiniteTimeAction     an action with a duration
//   ActionInterval       spreads its change over its duration: update(t), t from 0 to 1
//   ActionInstant        happens at once, in the step that reaches it
//
// Timing: an interval action accumulates the frame time from its first step, in double
// precision, and finishes in the step where the accumulated time reaches its duration
// within kTimeEpsilon: at 1/60 s a frame a 1.0 s move finishes in exactly its 60th step.
//
// Ownership: actions are counted objects. While an action runs, its target is kept alive
// by the action manager; `getTarget()` is a non-owning view, null when the action is not
// running. Composite actions (Sequence, Spawn, Repeat, eases) own their inner actions.

#include "engine/Ref.hpp"
#include "engine/Scheduler.hpp"

#include <cassert>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy, not running, with the same parameters (and the same tag).
    [[nodiscard]] virtual RefPtr<Action> clone() const = 0;
    // The action that undoes this one, for the actions where that means something
    // (MoveBy, RotateBy, ScaleBy, FadeIn/FadeOut, Show/Hide, DelayTime, composites of
    // those...). Asking an action without a reverse (MoveTo...) is a programming error.
    [[nodiscard]] virtual RefPtr<Action> reverse() const;

    [[nodiscard]] virtual bool isDone() const { return true; }
    // Binds the action to its target and reads its start values.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; it may be started again later (on the same or another node).
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies the state at fraction t of the duration (0 = start, 1 = end).
    virtual void update(float /*t*/) {}

    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // Bumped at every start and stop. A composite that has just run a child which may
    // call out to game code (a CallFunc) compares it with the value it saw before: if it
    // changed, the composite was stopped or restarted meanwhile and must not go on.
    [[nodiscard]] std::uint32_t runId() const { return runId_; }
    // Copies the tag onto a clone.
    template <class T>
    RefPtr<T> withTag(RefPtr<T> copy) const {
        copy->setTag(tag_);
        return copy;
    }

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
    std::uint32_t runId_ = 0;
};

class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    [[nodiscard]] bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Time accumulated since the start, in seconds.
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }
    [[nodiscard]] double elapsedSeconds() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    [[nodiscard]] bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Performs the action, once per start, whatever t is.
    void update(float t) final;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool done_ = false;
};

// clone() and reverse() hand back a plain Action; these give the copy as the kind the
// caller holds, for composites that take a finite or an interval action:
//
//   auto there = MoveBy::create(1.0f, {50, 0});
//   Sequence::create(there, reverseOf(there));
//
// A copy keeps its kind; a reverse keeps its family (an interval action reverses to an
// interval action, an instant one to an instant one). Both are checked as they are made.
template <class T>
using ReverseKind = std::conditional_t<
    std::derived_from<T, ActionInterval>, ActionInterval,
    std::conditional_t<std::derived_from<T, ActionInstant>, ActionInstant,
                       std::conditional_t<std::derived_from<T, FiniteTimeAction>, FiniteTimeAction, Action>>>;

namespace detail {
template <class T>
RefPtr<T> narrowed(const RefPtr<Action>& action) {
    T* kind = dynamic_cast<T*>(action.get());
    assert((!action || kind) && "clone() or reverse() changed the kind of an action");
    return RefPtr<T>(kind);
}
} // namespace detail

template <class T>
    requires std::derived_from<T, Action>
[[nodiscard]] RefPtr<T> cloneOf(const RefPtr<T>& action) {
    return detail::narrowed<T>(action->clone());
}

template <class T>
    requires std::derived_from<T, Action>
[[nodiscard]] RefPtr<ReverseKind<T>> reverseOf(const RefPtr<T>& action) {
    return detail::narrowed<ReverseKind<T>>(action->reverse());
}

} // namespace engine
