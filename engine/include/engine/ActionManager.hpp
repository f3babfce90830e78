#pragma once
// The action manager: runs the actions of every node, once a frame, after the timers.
//
// Actions are kept per node. While a node has actions the manager holds a reference to
// it, so an action never outlives its target; removing the node's actions (which
// Node::cleanup() does when the node is removed from the tree, and stopAllActions())
// drops that reference, and the actions never touch the node again. A node's actions
// advance only while the node isRunning() (it is in the running scene) and its target is
// not paused here.
//
// Ordering and safety: nodes are visited in the order they got their first action, a
// node's actions in the order they were run. An action started during a tick first
// advances in the next tick. Anything may be done from inside an action (a CallFunc, a
// CallFuncN): run or stop actions on any node, stop all actions of the node whose action
// is running, remove that node from its parent. The node being advanced is kept alive
// until its actions have returned; a removed action is never stepped again.

#include "engine/Action.hpp"
#include "engine/Ref.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target at once (it reads its start values now) and steps
    // it from the next tick on. `paused` is the target's pause state if it has no
    // actions yet. An action runs on one node at a time: running an action that is
    // already running is a programming error.
    void addAction(RefPtr<Action> action, Node* target, bool paused = false);

    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    // The first action of the target with that tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);

    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    // Actions of the target that have not finished (including ones started this tick).
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    [[nodiscard]] bool isTargetPaused(const Node* target) const;

    // One frame: steps every action of every running, unpaused node.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;   // null once removed during a tick
        std::uint64_t startTick;  // actions started in the current tick wait for the next
    };
    struct Element {
        Node* target = nullptr;
        RefPtr<Node> keepAlive;
        std::vector<Entry> actions;
        std::size_t live = 0;
        bool paused = false;
        bool dead = false;
        bool holes = false;  // some entries were removed and await the sweep
    };

    Element* find(const Node* target) const;
    void removeEntry(Element& element, std::size_t index, std::vector<RefPtr<Ref>>& graveyard);
    void killElement(Element& element, std::vector<RefPtr<Ref>>& graveyard);
    void sweep();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    std::uint64_t tick_ = 0;
    bool ticking_ = false;
    bool dirty_ = false;
};

} // namespace engine
