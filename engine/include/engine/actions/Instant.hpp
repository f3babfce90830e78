#pragma once
// Instant actions: they happen in the step that reaches them (the first step when run on
// their own, the step where a Sequence gets to them).
//
//   CallFunc     calls a function                    CallFuncN   ... with the node
//   Show, Hide   set the node visible / invisible    Place       sets the position
//   RemoveSelf   removes the node from its parent, with cleanup (its actions, this
//                one's sequence included, stop)
//
// What a call may capture. A call runs later, when what it captured may be gone: a popup
// closed meanwhile, a bubble popped, a card taken away. A call captures only
//   - its target (the node it runs on: alive while the action runs),
//   - the target's ancestors, the scene's layer included (the target runs only inside the
//     running scene, so they are alive too),
//   - or weak handles (WeakRef) to anything else, given as guards: the call is skipped
//     when any of them is gone, and each is held alive while the function runs.
//
//   WeakRef<Node> popup = ...;                   // a popup the child may close first
//   layer->runAction(Sequence::create(DelayTime::create(2),
//       CallFunc::create(popup, [](Node& p) { p.removeFromParent(); })));
//   CallFunc::create({popup, card}, [this] { ... });  // several guards

#include "engine/Action.hpp"
#include "engine/Types.hpp"
#include "engine/WeakRef.hpp"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// The objects a call needs: it is skipped when any of them is gone.
using CallGuards = std::vector<WeakRef<Ref>>;

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> fn);
    // Calls fn only if every guard is still there.
    static RefPtr<CallFunc> create(CallGuards guards, std::function<void()> fn);
    // Calls fn with the object, only if it is still there.
    template <class T>
    static RefPtr<CallFunc> create(WeakRef<T> object, std::type_identity_t<std::function<void(T&)>> fn) {
        return create(CallGuards{object}, [object, fn = std::move(fn)] {
            if (T* p = object.get()) fn(*p);
        });
    }

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;

private:
    CallFunc(CallGuards guards, std::function<void()> fn) : guards_(std::move(guards)), fn_(std::move(fn)) {}
    CallGuards guards_;
    std::function<void()> fn_;
};

class CallFuncN : public ActionInstant {
public:
    static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);
    // Calls fn only if every guard is still there.
    static RefPtr<CallFuncN> create(CallGuards guards, std::function<void(Node*)> fn);
    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

protected:
    void execute() override;

private:
    CallFuncN(CallGuards guards, std::function<void(Node*)> fn) : guards_(std::move(guards)), fn_(std::move(fn)) {}
    CallGuards guards_;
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
