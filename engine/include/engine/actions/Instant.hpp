#pragma once
// Instant actions: they happen in the step that reaches them (the first step when run on
// their own, the step where a Sequence gets to them).
//
//   CallFunc     calls a function                    CallFuncN   ... with the node
//   Show, Hide   set the node visible / invisible    Place       sets the position
//   RemoveSelf   removes the node from its parent, with cleanup (its actions, this
//                one's sequence included, stop)

#include "engine/Action.hpp"
#include "engine/Types.hpp"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> fn);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

class CallFuncN : public ActionInstant {
public:
    static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;

private:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static RefPtr<Place> create(Vec2 position);
    [[nodiscard]] RefPtr<Action> clone() const override;

protected:
    void execute() override;

private:
    explicit Place(Vec2 position) : position_(position) {}
    Vec2 position_;
};

class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create();
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;
};

} // namespace engine
