/*
 * Routes touches, keys and named custom events to listeners, synchronously and in priority order.
 * All registrations share one flat list, listeners_. A delivery walks a copy, either one sorted by
 * ordered() or a touch's saved claimants, and tests canHear() before calling a listener, so
 * callbacks may add or remove listeners meanwhile. Touches also carry state: touches_ maps an id
 * to a record of who claimed the touch and whether it was swallowed, created on Began and dropped
 * on Ended or Cancelled. One-by-one listeners hear a touch first, and what they leave goes on to
 * the all-at-once listeners.
 */
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/Transition.hpp"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() { return make<EventListenerTouchOneByOne>(); }
RefPtr<EventListenerTouchAllAtOnce> EventListenerTouchAllAtOnce::create() { return make<EventListenerTouchAllAtOnce>(); }
RefPtr<EventListenerKeyboard> EventListenerKeyboard::create() { return make<EventListenerKeyboard>(); }
RefPtr<EventListenerCustom> EventListenerCustom::create(std::string eventName, std::function<void(EventCustom*)> callback) {
    return make<EventListenerCustom>(std::move(eventName), std::move(callback));
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (auto& l : listeners_) l->registered_ = false;
}

// --- registration ------------------------------------------------------------------------

void EventDispatcher::add(RefPtr<EventListener> listener) {
    assert(!listener->registered_ && "this listener is registered already");
    if (listener->registered_) return;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.push_back(std::move(listener));
}

// Ties the listener to a node: its turn follows the node's place in the drawn scene, and it hears
// events only while that node is running.
void EventDispatcher::addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener, Node* node) {
    assert(listener && node && "a scene-graph listener needs a listener and a node");
    if (!listener || !node) return;
    listener->sceneGraph_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    add(std::move(listener));
}

// Negative priorities are asked before the scene-graph listeners and positive ones after them,
// lower numbers first. The owner may be null; when given, it must be running for the listener to
// hear anything.
void EventDispatcher::addEventListenerWithFixedPriority(RefPtr<EventListener> listener, int priority, Node* owner) {
    assert(listener && "null listener");
    assert(priority != 0 && "fixed priority 0 is reserved for scene-graph listeners");
    if (!listener) return;
    listener->sceneGraph_ = false;
    listener->node_ = owner;
    listener->fixedPriority_ = priority;
    add(std::move(listener));
}

// Registers with priority 1, so the callback runs after scene-graph and negative-priority
// listeners of the same name. The returned pointer owns nothing and is good only while the
// listener is still held somewhere.
EventListenerCustom* EventDispatcher::addCustomEventListener(std::string eventName, std::function<void(EventCustom*)> callback,
                                                             Node* owner) {
    auto listener = EventListenerCustom::create(std::move(eventName), std::move(callback));
    EventListenerCustom* raw = listener.get();
    addEventListenerWithFixedPriority(std::move(listener), 1, owner);
    return raw;
}

void EventDispatcher::unregister(EventListener* listener) {
    // Erasing here is safe during a dispatch: dispatches walk their own ordered copies
    // and check isRegistered() before every call.
    listener->registered_ = false;
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.get() == listener; });
    if (it != listeners_.end()) listeners_.erase(it);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<EventListener> keep(listener);
    unregister(listener);
}

void EventDispatcher::removeCustomEventListeners(std::string_view eventName) {
    // Destroying a callback can run destructors that call back into the dispatcher, so the removed
    // listeners are held here until the erase has finished.
    std::vector<RefPtr<EventListener>> keep;
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        if (l->type_ != EventListener::Type::Custom || static_cast<EventListenerCustom&>(*l).name_ != eventName) return false;
        l->registered_ = false;
        keep.push_back(l);
        return true;
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    std::vector<RefPtr<EventListener>> keep;  // released after the list is consistent again
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        // Fixed-priority listeners with this owner match as well, since the test looks at node_
        // alone.
        if (l->node_ != node) return false;
        l->registered_ = false;
        l->node_ = nullptr;  // the node may be on its way out: nothing may reach it through here
        keep.push_back(l);
        return true;
    });
    if (recursive)
        for (auto& child : node->children_) removeEventListenersForTarget(child.get(), true);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> all = std::move(listeners_);
    listeners_.clear();
    for (auto& l : all) l->registered_ = false;
}

// --- ordering ------------------------------------------------------------------------------

void EventDispatcher::numberInVisitOrder(const Node* node, std::unordered_map<const Node*, int>& place, int& next) {
    // Mirrors Node::visit(): children with negative z, then the node, then the rest, so a higher
    // number means drawn later. With children at z -1 and 0, those get 0 and 2 and the parent gets
    // 1. It needs children_ sorted by z and must change together with visit().
    const auto& children = node->children_;
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZ_ < 0; ++i) numberInVisitOrder(children[i].get(), place, next);
    if (auto it = place.find(node); it != place.end()) it->second = next;
    ++next;
    for (; i < children.size(); ++i) numberInVisitOrder(children[i].get(), place, next);
}

// Asked again right before each call, because an earlier callback may have removed or disabled the
// listener or taken its node out of the running scene. Without a node, the two flags alone decide.
bool EventDispatcher::canHear(const EventListener& l) {
    return l.registered_ && l.enabled_ && (!l.node_ || l.node_->isRunning());
}

// Builds the calling order: negative priorities ascending, scene-graph listeners from top to
// bottom, then positive priorities ascending. Priorities 5, -3, 1 and -10 come out as -10, -3, the
// scene graph, 1, 5. The returned references keep the listeners alive for the whole walk.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type, std::string_view customName) const {
    std::vector<RefPtr<EventListener>> before, graph, after;
    for (auto& l : listeners_) {
        if (l->type_ != type) continue;
        if (type == EventListener::Type::Custom && static_cast<const EventListenerCustom&>(*l).name_ != customName) continue;
        if (l->sceneGraph_) graph.push_back(l);
        else (l->fixedPriority_ < 0 ? before : after).push_back(l);
    }
    auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // Stable sorting keeps listeners of equal priority in the order they were added.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    if (graph.size() > 1) {
        std::unordered_map<const Node*, int> place;
        // Nodes the walk does not reach keep -1, which is below every number it hands out.
        for (auto& l : graph) place.emplace(l->node_, -1);
        int next = 0;
        Scene* root = Director::getInstance()->getRunningScene();
        // During a transition both scenes are numbered in one sequence, outgoing first, so
        // listeners in the incoming scene are asked before those in the outgoing one.
        if (auto* transition = dynamic_cast<TransitionScene*>(root)) {
            if (transition->getOutScene()) numberInVisitOrder(transition->getOutScene(), place, next);
            if (transition->getInScene()) numberInVisitOrder(transition->getInScene(), place, next);
        } else if (root) {
            numberInVisitOrder(root, place, next);
        }
        // The node drawn last is on top and is asked first; a node outside the running
        // scene is asked last. Listeners of one node keep the order they were added in.
        std::stable_sort(graph.begin(), graph.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
            return place[a->node_] > place[b->node_];
        });
    }

    before.reserve(before.size() + graph.size() + after.size());
    for (auto& l : graph) before.push_back(std::move(l));
    for (auto& l : after) before.push_back(std::move(l));
    return before;
}

// --- touches -------------------------------------------------------------------------------

void EventDispatcher::setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 point) {
    const TouchPoint one{id, point};
    dispatchTouches(phase, std::span(&one, 1));
}

void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points) {
    // With input off even touches_ stays as it is: an end that arrives now is dropped, and the
    // record remains until a later end, a new touch with the same id or cancelAllTouches() clears
    // it.
    if (!inputEnabled_) return;
    // Kept alive until every listener has heard them, whatever the listeners do.
    std::vector<std::shared_ptr<ActiveTouch>> batch;
    batch.reserve(points.size());
    for (const TouchPoint& p : points) {
        if (phase == TouchPhase::Began) {
            if (auto it = touches_.find(p.id); it != touches_.end()) {
                // A second down without an up: the first touch is over.
                auto stale = it->second;
                // Leaves the map before the callbacks run, so a callback that cancels all touches
                // does not deliver this one again.
                touches_.erase(it);
                if (deliverOneByOne(TouchPhase::Cancelled, *stale))
                    deliverAllAtOnce(TouchPhase::Cancelled, {stale->touch.get()});
            }
            auto active = std::make_shared<ActiveTouch>();
            active->touch = make<Touch>(p.id, p.point);
            touches_[p.id] = active;
            batch.push_back(std::move(active));
            continue;
        }
        auto it = touches_.find(p.id);
        if (it == touches_.end()) continue;  // a touch that began while input was off, or twice ended
        auto active = it->second;
        active->touch->moveTo(p.point);
        // Ended and Cancelled forget the touch now; the batch still holds the record, so its
        // claimants can be told.
        if (phase != TouchPhase::Moved) touches_.erase(it);
        batch.push_back(std::move(active));
    }
    std::vector<Touch*> heard;
    // Touches pass the one-by-one listeners separately; those neither swallowed nor stopped are
    // gathered, so an all-at-once listener gets one call for the batch.
    for (auto& active : batch)
        if (deliverOneByOne(phase, *active)) heard.push_back(active->touch.get());
    if (!heard.empty()) deliverAllAtOnce(phase, heard);
}

void EventDispatcher::cancelAllTouches() {
    // Taking the map first makes later moves and ends for these ids unknown, and lets callbacks
    // start new touches without disturbing the loop below.
    auto all = std::move(touches_);
    touches_.clear();
    std::vector<Touch*> heard;
    for (auto& [id, active] : all)
        if (deliverOneByOne(TouchPhase::Cancelled, *active)) heard.push_back(active->touch.get());
    if (!heard.empty()) deliverAllAtOnce(TouchPhase::Cancelled, heard);
}

// Returns true when the all-at-once listeners should hear this phase too. Swallowing is stored in
// the touch record and lasts until the touch ends, while stopping is stored in the event and
// covers this phase only.
bool EventDispatcher::deliverOneByOne(TouchPhase phase, ActiveTouch& active) {
    Touch* touch = active.touch.get();
    EventTouch event(phase);
    event.touches_ = {touch};

    auto call = [&](EventListener& l, auto&& fn) {
        RefPtr<Node> keepNode(l.node_);  // the callback may remove its own node
        event.currentTarget_ = l.node_;
        fn();
        event.currentTarget_ = nullptr;
    };

    if (phase == TouchPhase::Began) {
        for (auto& l : ordered(EventListener::Type::TouchOneByOne)) {
            if (!canHear(*l)) continue;
            auto& one = static_cast<EventListenerTouchOneByOne&>(*l);
            if (!one.onTouchBegan) continue;
            bool claimed = false;
            call(one, [&] { claimed = one.onTouchBegan(touch, &event); });
            // A listener that removed itself inside the callback gets no claim. The claim is
            // stored before the stop check, so it holds even when the walk ends here.
            if (claimed && one.registered_) {
                active.claimants.push_back(l);
                if (one.isSwallowTouches()) {
                    active.swallowed = true;
                    break;
                }
            }
            if (event.isStopped()) break;
        }
    } else {
        // Only the listeners that claimed the touch at its start hear the rest of it.
        auto claimants = active.claimants;
        for (auto& l : claimants) {
            // A claimant that is disabled or whose node is not running misses this phase but keeps
            // its claim and may hear the next.
            if (!canHear(*l)) continue;
            auto& one = static_cast<EventListenerTouchOneByOne&>(*l);
            auto& fn = phase == TouchPhase::Moved ? one.onTouchMoved
                       : phase == TouchPhase::Ended ? one.onTouchEnded
                                                    : one.onTouchCancelled;
            if (!fn) continue;
            call(one, [&] { fn(touch, &event); });
            if (event.isStopped()) break;
        }
    }
    return !active.swallowed && !event.isStopped();
}

void EventDispatcher::deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    EventTouch event(phase);
    // The Touch pointers are borrowed; the callers hold the owning records until this returns.
    event.touches_ = touches;
    for (auto& l : ordered(EventListener::Type::TouchAllAtOnce)) {
        if (!canHear(*l)) continue;
        auto& all = static_cast<EventListenerTouchAllAtOnce&>(*l);
        auto& fn = phase == TouchPhase::Began   ? all.onTouchesBegan
                   : phase == TouchPhase::Moved ? all.onTouchesMoved
                   : phase == TouchPhase::Ended ? all.onTouchesEnded
                                                : all.onTouchesCancelled;
        if (!fn) continue;
        RefPtr<Node> keepNode(l->node_);
        event.currentTarget_ = l->node_;
        fn(touches, &event);
        event.currentTarget_ = nullptr;
        if (event.isStopped()) break;
    }
}

// --- keys and custom events ----------------------------------------------------------------

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!inputEnabled_) return;
    EventKeyboard event(key, pressed);
    for (auto& l : ordered(EventListener::Type::Keyboard)) {
        if (!canHear(*l)) continue;
        auto& kb = static_cast<EventListenerKeyboard&>(*l);
        // Presses are not remembered, so a listener can hear a release without having heard the
        // press.
        auto& fn = pressed ? kb.onKeyPressed : kb.onKeyReleased;
        if (!fn) continue;
        // The callback may remove the listener's node; this reference keeps currentTarget_ valid
        // until the call returns.
        RefPtr<Node> keepNode(l->node_);
        event.currentTarget_ = l->node_;
        fn(key, &event);
        event.currentTarget_ = nullptr;
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName, void* userData) {
    // The event lives on this stack frame, so callbacks must not keep its pointer. Custom events
    // are delivered even while input is disabled.
    EventCustom event{std::string(eventName), userData};
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(EventCustom& event) {
    for (auto& l : ordered(EventListener::Type::Custom, event.getEventName())) {
        if (!canHear(*l)) continue;
        auto& custom = static_cast<EventListenerCustom&>(*l);
        if (!custom.callback_) continue;
        RefPtr<Node> keepNode(l->node_);
        event.currentTarget_ = l->node_;
        custom.callback_(&event);
        event.currentTarget_ = nullptr;
        if (event.isStopped()) break;
    }
}

} // namespace engine
