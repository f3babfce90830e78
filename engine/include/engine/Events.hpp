#pragma once
// Input and app events, their listeners and the dispatcher that delivers them.
//
// Touches. Hosts report each touch with dispatchTouch(phase, id, point in design units).
// One-by-one listeners are asked in priority order: fixed priorities below 0 first (lowest
// first), then the listeners bound to nodes, the node drawn on top (later in the visit
// order) first, then fixed priorities above 0. A listener that returns true from
// onTouchBegan claims the touch: only the listeners that claimed a touch hear its moves,
// end or cancellation. A claiming listener that swallows touches ends the began round:
// the listeners after it, one-by-one or all-at-once, never hear of that touch.
// All-at-once listeners then hear the touches nobody swallowed. A host whose screen reports
// several fingers in one event (they moved together) hands them over with dispatchTouches():
// each goes through the one-by-one listeners on its own, then the all-at-once listeners
// hear the ones nobody swallowed together, in one event, in the order given.
//
// Keys: every keyboard listener hears a key, in the same priority order; the back key is
// KeyCode::KEY_BACK (6). Custom events: listeners of that name, in the same order.
//
// Lifetime. Listeners are Ref objects held by the dispatcher while registered. One bound
// to a node (scene-graph priority, or a fixed priority with an owner) is skipped while
// the node is not running and removed when the node is cleaned up or destroyed; during
// each call the node is kept alive, so a callback may remove its own node. Listeners may be
// added or removed inside any callback: a removed one is never called again, an added one
// is first asked by the next event.

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// --- touches ---------------------------------------------------------------------------

class Touch : public Ref {
public:
    [[nodiscard]] int getID() const { return id_; }
    // Design units, origin bottom left.
    [[nodiscard]] Vec2 getLocation() const { return location_; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return previous_; }
    [[nodiscard]] Vec2 getStartLocation() const { return start_; }
    [[nodiscard]] Vec2 getDelta() const { return location_ - previous_; }

    Touch(int id, Vec2 start) : id_(id), location_(start), previous_(start), start_(start) {}
    void moveTo(Vec2 p) { previous_ = location_; location_ = p; }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch of a host's input event: its id and where it is, in design units.
struct TouchPoint {
    int id = 0;
    Vec2 point;
};

// --- events ----------------------------------------------------------------------------

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    [[nodiscard]] Type getType() const { return type_; }
    // The node of the listener being called (null for fixed-priority listeners).
    [[nodiscard]] Node* getCurrentTarget() const { return currentTarget_; }
    // No further listener hears this event.
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

class EventTouch : public Event {
public:
    using EventCode = TouchPhase;
    explicit EventTouch(TouchPhase code) : Event(Type::Touch), code_(code) {}
    [[nodiscard]] TouchPhase getEventCode() const { return code_; }
    [[nodiscard]] const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    friend class EventDispatcher;
    TouchPhase code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    // Key codes. The device's back key is 6; the desktop host maps Escape and Backspace to it.
    // Digits and letters carry their character's code ('0'-'9', 'A'-'Z'), whatever the
    // keyboard's layout; KEY_SYMBOL is every other key that types a character (punctuation,
    // accented letters). isPrintable() below tells the keys that type something.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_BACK = 6,
        KEY_MENU = 15,
        KEY_SPACE = 32,
        KEY_ENTER = 35,
        KEY_LEFT_ARROW = 40,
        KEY_RIGHT_ARROW = 41,
        KEY_UP_ARROW = 42,
        KEY_DOWN_ARROW = 43,
        KEY_0 = '0', KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
        KEY_F11 = 61,
        KEY_A = 'A', KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
        KEY_SYMBOL = 127,
    };
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
    [[nodiscard]] KeyCode getKeyCode() const { return code_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};
using KeyCode = EventKeyboard::KeyCode;

// The key of a letter ('A'-'Z', either case) or a digit; KEY_NONE for any other character.
[[nodiscard]] constexpr KeyCode keyForCharacter(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
    return KeyCode::KEY_NONE;
}
// The letter ('A'-'Z') or digit ('0'-'9') of a key; 0 for any other key.
[[nodiscard]] constexpr char characterOf(KeyCode key) {
    const int c = static_cast<int>(key);
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? static_cast<char>(c) : '\0';
}
// Keys that type something: letters, digits, the space bar and KEY_SYMBOL.
[[nodiscard]] constexpr bool isPrintable(KeyCode key) {
    return characterOf(key) != '\0' || key == KeyCode::KEY_SPACE || key == KeyCode::KEY_SYMBOL;
}

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData) {}
    [[nodiscard]] const std::string& getEventName() const { return name_; }
    [[nodiscard]] void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    std::string name_;
    void* userData_;
};

// --- listeners -------------------------------------------------------------------------

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    [[nodiscard]] Type getType() const { return type_; }
    // A disabled listener is skipped; it stays registered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isRegistered() const { return registered_; }
    // The node it is bound to, or null.
    [[nodiscard]] Node* getAssociatedNode() const { return node_; }
    // 0 for scene-graph priority.
    [[nodiscard]] int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool sceneGraph_ = false;   // ordered by its node's place in the visit order
    Node* node_ = nullptr;      // bound node: paused while not running, removed at its cleanup
    int fixedPriority_ = 0;
    std::uint64_t order_ = 0;   // order of registration, for equal priorities
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create();
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }

    // Return true to claim the touch. Without onTouchBegan the listener claims nothing.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

private:
    bool swallow_ = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static RefPtr<EventListenerTouchAllAtOnce> create();
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
    Callback onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

class EventListenerKeyboard : public EventListener {
public:
    static RefPtr<EventListenerKeyboard> create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerCustom : public EventListener {
public:
    static RefPtr<EventListenerCustom> create(std::string eventName, std::function<void(EventCustom*)> callback);
    [[nodiscard]] const std::string& getEventName() const { return name_; }
    EventListenerCustom(std::string eventName, std::function<void(EventCustom*)> callback)
        : EventListener(Type::Custom), name_(std::move(eventName)), callback_(std::move(callback)) {}

private:
    friend class EventDispatcher;
    std::string name_;
    std::function<void(EventCustom*)> callback_;
};

// --- the dispatcher ----------------------------------------------------------------------

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Bound to `node`: asked in the node's draw order, skipped while it is not running,
    // removed when it is cleaned up. A listener is registered once only.
    void addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener, Node* node);
    // `priority` must not be 0: below 0 the listener is asked before the node-bound ones,
    // above 0 after them. With an `owner`, it is also skipped while the owner is not
    // running and removed when the owner is cleaned up or destroyed.
    void addEventListenerWithFixedPriority(RefPtr<EventListener> listener, int priority, Node* owner = nullptr);
    // A custom listener with fixed priority 1; the result is owned by the dispatcher.
    EventListenerCustom* addCustomEventListener(std::string eventName, std::function<void(EventCustom*)> callback,
                                                Node* owner = nullptr);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(std::string_view eventName);
    // The listeners bound to (or owned by) `node`; with `recursive`, also its subtree's.
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void dispatchCustomEvent(std::string_view eventName, void* userData = nullptr);
    void dispatchEvent(EventCustom& event);

    // Host input. While input is disabled (a transition runs) touches and keys are dropped.
    void dispatchTouch(TouchPhase phase, int id, Vec2 designPoint);
    // Several touches in the same phase at once (fingers that moved together).
    void dispatchTouches(TouchPhase phase, std::span<const TouchPoint> touches);
    void dispatchKey(KeyCode key, bool pressed);
    void setInputEnabled(bool enabled);
    [[nodiscard]] bool isInputEnabled() const { return inputEnabled_; }
    // Every touch in progress is cancelled: its claimants hear onTouchCancelled.
    void cancelAllTouches();

    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }
    [[nodiscard]] std::size_t activeTouchCount() const { return touches_.size(); }

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimants;  // in the order they claimed
        bool swallowed = false;
    };

    void add(RefPtr<EventListener> listener);
    void unregister(EventListener* listener);
    [[nodiscard]] std::vector<RefPtr<EventListener>> ordered(EventListener::Type type, std::string_view customName = {}) const;
    [[nodiscard]] static bool canHear(const EventListener& listener);
    // The one-by-one listeners' part of a touch's phase; true when the touch goes on to
    // the all-at-once listeners (nobody swallowed it or stopped the event).
    bool deliverOneByOne(TouchPhase phase, ActiveTouch& active);
    void deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    // Numbers the nodes in `place` by their position in the draw order under `node`.
    static void numberInVisitOrder(const Node* node, std::unordered_map<const Node*, int>& place, int& next);

    std::vector<RefPtr<EventListener>> listeners_;
    std::unordered_map<int, std::shared_ptr<ActiveTouch>> touches_;
    std::uint64_t nextOrder_ = 0;
    bool inputEnabled_ = true;
};

} // namespace engine
