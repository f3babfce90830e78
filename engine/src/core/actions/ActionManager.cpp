/*
 * Steps the running actions of all nodes. Each target has one element holding its actions, found
 * through byTarget_ and visited in the order of elements_. Because a step may add or remove
 * actions, or drop the node itself, removal only empties slots and marks elements dead; the sweep
 * at the end of update compacts the lists. Code that walks them therefore goes by index and checks
 * for empty slots and dead elements.
 */
#include "engine/ActionManager.hpp"

#include "engine/Node.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

// Removal never frees anything while the manager's lists are being changed: what goes
// (actions, the reference to a node) is moved into a local graveyard and released when
// the call returns, because releasing a node or an action may call back in here (a
// node's destructor cleans up its subtree, an action may own a node through a capture).
using Graveyard = std::vector<RefPtr<Ref>>;

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Both members are empty before the local list is destroyed, so a node or action destructor
    // that calls back in finds nothing to act on.
    auto elements = std::move(elements_);
    byTarget_.clear();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    assert(action && "runAction needs an action");
    assert(target && "an action needs a target");
    assert(!action->getTarget() && "the action is already running; run a clone()");
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        fresh->keepAlive = RefPtr<Node>(target);
        // The paused argument counts only when the element is created; a target that already has
        // actions keeps its current state.
        fresh->paused = paused;
        element = fresh.get();
        elements_.push_back(std::move(fresh));
        byTarget_.emplace(target, element);
    }
    Action* started = action.get();
    // The start tick keeps an action added during a tick from being stepped in it: added in tick
    // 5, it first steps in tick 6. One added between the two also carries 5 and steps in tick 6.
    element->actions.push_back({std::move(action), tick_});
    ++element->live;
    // Comes last, when the entry is listed and counted, so a start that calls back into the
    // manager finds it complete; element is not used afterwards.
    started->startWithTarget(target);
}

// Leaves an empty slot instead of erasing, so the indices of a loop further up the stack stay
// valid. Removing the last live action kills the whole element, which callers must check before
// going on.
void ActionManager::removeEntry(Element& element, std::size_t index, Graveyard& graveyard) {
    RefPtr<Action> action = std::move(element.actions[index].action);
    if (!action) return;
    element.holes = true;
    dirty_ = true;
    --element.live;
    action->stop();
    graveyard.push_back(RefPtr<Ref>(action.get()));
    if (element.live == 0) killElement(element, graveyard);
}

void ActionManager::killElement(Element& element, Graveyard& graveyard) {
    if (element.dead) return;
    // Set before any action is stopped, so a stop that leads back here returns at once.
    element.dead = true;
    dirty_ = true;
    for (auto& entry : element.actions) {
        if (!entry.action) continue;
        RefPtr<Action> action = std::move(entry.action);
        action->stop();
        graveyard.push_back(RefPtr<Ref>(action.get()));
    }
    element.live = 0;
    // The target leaves the index right away, while the dead element stays in elements_ until the
    // sweep. A new action for the same node in the meantime gets a fresh element.
    byTarget_.erase(element.target);
    graveyard.push_back(RefPtr<Ref>(element.keepAlive.get()));
    element.keepAlive.reset();
}

void ActionManager::removeAllActions() {
    Graveyard graveyard;
    // The size is read again each round, so elements appended by a stopping action are killed too.
    for (std::size_t i = 0; i < elements_.size(); ++i) killElement(*elements_[i], graveyard);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Graveyard graveyard;
    if (Element* element = find(target)) killElement(*element, graveyard);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Element* element = find(action->getTarget());
    if (!element) return;
    Graveyard graveyard;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action.get() == action) {
            removeEntry(*element, i, graveyard);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    assert(tag != Action::kInvalidTag && "no action has the invalid tag");
    Element* element = find(target);
    if (!element) return;
    Graveyard graveyard;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        const auto& action = element->actions[i].action;
        if (action && action->getTag() == tag) {
            removeEntry(*element, i, graveyard);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    assert(tag != Action::kInvalidTag && "no action has the invalid tag");
    Element* element = find(target);
    if (!element) return;
    Graveyard graveyard;
    // Removing the last live action marks the element dead, which ends the loop; its memory stays
    // valid because only the sweep frees elements.
    for (std::size_t i = 0; i < element->actions.size() && !element->dead; ++i) {
        const auto& action = element->actions[i].action;
        if (action && action->getTag() == tag) removeEntry(*element, i, graveyard);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    assert(tag != Action::kInvalidTag && "no action has the invalid tag");
    Element* element = find(target);
    if (!element) return nullptr;
    for (const auto& entry : element->actions)
        if (entry.action && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    // Uses the live count, since the list may still contain empty slots.
    return element ? element->live : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& element : elements_) n += element->live;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    assert(!ticking_ && "ActionManager::update called from inside a tick");
    ++tick_;
    ticking_ = true;
    Graveyard graveyard;
    // Elements and entries appended during the loop belong to this tick's newcomers and
    // are skipped by their start tick; nothing is erased until the sweep.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        // The element is held by unique_ptr, so this pointer stays good when an action adds a new
        // target and elements_ reallocates.
        Element* element = elements_[i].get();
        if (element->dead || element->paused || !element->target->isRunning()) continue;
        // Whatever its actions do (remove it from its parent, stop its actions), the
        // node lives until they have returned.
        RefPtr<Node> guard = element->keepAlive;
        for (std::size_t j = 0; j < element->actions.size(); ++j) {
            if (element->dead || element->paused) break;
            if (!element->actions[j].action || element->actions[j].startTick == tick_) continue;
            // A reference of its own keeps the action alive if its step removes it.
            RefPtr<Action> action = element->actions[j].action;
            action->step(dt);
            if (element->dead) break;
            // The slot is looked up again because the step may have emptied it or grown the list;
            // an action already removed must not be removed twice.
            if (element->actions[j].action == action && action->isDone()) removeEntry(*element, j, graveyard);
        }
    }
    ticking_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    // Dead elements move to a local list and are freed on return, once elements_ is consistent
    // again.
    std::vector<std::unique_ptr<Element>> dead;
    // The stable partition keeps the surviving targets in their update order.
    auto keep = std::stable_partition(elements_.begin(), elements_.end(), [](const auto& e) { return !e->dead; });
    dead.insert(dead.end(), std::make_move_iterator(keep), std::make_move_iterator(elements_.end()));
    elements_.erase(keep, elements_.end());
    for (auto& element : elements_) {
        if (!element->holes) continue;
        element->holes = false;
        std::erase_if(element->actions, [](const Entry& e) { return !e.action; });
    }
}

} // namespace engine
