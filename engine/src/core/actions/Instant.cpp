/*
 * Actions that do their whole work in one execute() call: run a function, or show, hide, place or
 * remove the node. The function actions carry guards that are locked just before the call; if one
 * guarded object is gone the call is skipped, otherwise all are held until it returns. The node
 * actions use the target unchecked, so they must have been started on a node.
 */
#include "engine/actions/Instant.hpp"

#include "engine/Node.hpp"

#include <vector>

namespace engine {

namespace {

// Owning handles to every guard, or nothing when one of them is gone: held while the
// call runs, so the function may remove what it guards and still use it.
std::vector<RefPtr<Ref>> holdAll(const CallGuards& guards, bool& allThere) {
    std::vector<RefPtr<Ref>> held;
    held.reserve(guards.size());
    allThere = true;
    for (const auto& guard : guards) {
        RefPtr<Ref> object = guard.lock();
        if (!object) {
            // The empty list alone would be ambiguous, since a call without guards also holds
            // nothing; the flag tells the two apart.
            allThere = false;
            return {};
        }
        held.push_back(std::move(object));
    }
    return held;
}

} // namespace

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) { return create(CallGuards{}, std::move(fn)); }
RefPtr<CallFunc> CallFunc::create(CallGuards guards, std::function<void()> fn) {
    return RefPtr<CallFunc>(new CallFunc(std::move(guards), std::move(fn)));
}
RefPtr<Action> CallFunc::clone() const { return withTag(create(guards_, fn_)); }
// A function cannot be undone from here, so the reverse calls it just the same.
RefPtr<Action> CallFunc::reverse() const { return clone(); }
void CallFunc::execute() {
    if (!fn_) return;
    bool allThere = false;
    // The handles live to the end of this method, past the call. The result has to be named: a
    // discarded temporary would release them before fn_ runs.
    const auto held = holdAll(guards_, allThere);
    if (allThere) fn_();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) { return create(CallGuards{}, std::move(fn)); }
RefPtr<CallFuncN> CallFuncN::create(CallGuards guards, std::function<void(Node*)> fn) {
    return RefPtr<CallFuncN>(new CallFuncN(std::move(guards), std::move(fn)));
}
RefPtr<Action> CallFuncN::clone() const { return withTag(create(guards_, fn_)); }
RefPtr<Action> CallFuncN::reverse() const { return clone(); }
void CallFuncN::execute() {
    if (!fn_) return;
    bool allThere = false;
    const auto held = holdAll(guards_, allThere);
    // held covers the guards only, so the node is kept alive by it just when it is one of them.
    if (allThere) fn_(target_);
}

RefPtr<Show> Show::create() { return RefPtr<Show>(new Show()); }
RefPtr<Action> Show::clone() const { return withTag(create()); }
RefPtr<Action> Show::reverse() const { return withTag(Hide::create()); }
void Show::execute() { target_->setVisible(true); }

RefPtr<Hide> Hide::create() { return RefPtr<Hide>(new Hide()); }
RefPtr<Action> Hide::clone() const { return withTag(create()); }
RefPtr<Action> Hide::reverse() const { return withTag(Show::create()); }
void Hide::execute() { target_->setVisible(false); }

RefPtr<Place> Place::create(Vec2 position) { return RefPtr<Place>(new Place(position)); }
RefPtr<Action> Place::clone() const { return withTag(create(position_)); }
void Place::execute() { target_->setPosition(position_); }

RefPtr<RemoveSelf> RemoveSelf::create() { return RefPtr<RemoveSelf>(new RemoveSelf()); }
RefPtr<Action> RemoveSelf::clone() const { return withTag(create()); }
// No former parent is remembered to put the node back under, so the reverse removes it too.
RefPtr<Action> RemoveSelf::reverse() const { return clone(); }
// This may drop the last reference to the node, so the target must not be used after it.
void RemoveSelf::execute() { target_->removeFromParent(); }

} // namespace engine
