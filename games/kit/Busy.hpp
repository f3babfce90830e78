#pragma once
// A busy guard: an object is busy while the action the guard started on it runs, and free
// again the moment that action ends, whichever way it ends (it finishes, it is stopped,
// its node leaves the tree). Nothing has to remember to clear a flag, so a tile that was
// removed mid-turn or an animation cut short by stopAllActions() never leaves a game
// stuck.
//
//   kit::BusyGuard turning_;
//   if (turning_.busy()) return;                        // ignore the tap
//   turning_.run(tile, Sequence::create(RotateBy::create(0.1f, 90), CallFunc::create(...)));
//
// Inside the action's own last call the guard still reads busy (the action is running);
// it reads free from the next statement after the action manager has stopped it.
//
// isBusy(node) is the other busy test the games use: the node has running actions.
// Main thread only.

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Ref.hpp"

namespace kit {

class BusyGuard {
public:
    // Runs `action` on `node` and is busy until it ends. Returns the running action (null
    // when the node could not run it). A guard watches one action: running another
    // replaces the one it watches (the first goes on running).
    engine::Action* run(engine::Node* node, engine::RefPtr<engine::Action> action) {
        if (!node || !action) return nullptr;
        watched_ = action;
        return node->runAction(std::move(action));
    }
    // The watched action is still running on its node.
    [[nodiscard]] bool busy() const { return watched_ && watched_->getTarget() != nullptr; }
    // Forgets the action (it goes on running) so the guard reads free.
    void release() { watched_.reset(); }

private:
    engine::RefPtr<engine::Action> watched_;
};

// The node has actions running on it.
[[nodiscard]] inline bool isBusy(const engine::Node* node) {
    return node && node->getNumberOfRunningActions() > 0;
}

} // namespace kit
