#pragma once
// The base of the touchable widgets (buttons, loading bars, text labels, scroll views):
// a node with an enabled flag, a bright flag, one touch callback and its own one-by-one
// touch listener, bound to the node, that claims (and by default swallows) the touches
// that begin on it.
//
// Phases heard by the callback: BEGAN when a finger goes down on the widget; MOVED for
// every move of that finger; ENDED when it is lifted over the widget; CANCELED when it is
// lifted elsewhere, when the touch is cancelled, or when a scroll view above takes the
// touch over as a drag. While the finger is outside, the widget is not highlighted.
//
// Only a widget that is enabled, touch-enabled, visible and whose ancestors are all
// visible takes touches; the hit test is its bounding box in world space.

#include "engine/Node.hpp"

#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType)>;

    static RefPtr<Widget> create();

    [[nodiscard]] std::string_view className() const override { return "Widget"; }

    // One callback; a new one replaces the old.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    // Also sets the bright flag to the same value.
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Not bright: the widget shows its disabled look.
    virtual void setBright(bool bright);
    [[nodiscard]] bool isBright() const { return bright_; }
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    // On by default: the layer below does not hear a touch the widget claimed.
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }

    // A finger is down on it right now.
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }

    [[nodiscard]] Vec2 getTouchBeganPosition() const { return beganPos_; }
    [[nodiscard]] Vec2 getTouchMovePosition() const { return movePos_; }
    [[nodiscard]] Vec2 getTouchEndPosition() const { return endPos_; }

    // The world point lies within the bounding box.
    [[nodiscard]] virtual bool hitTest(Vec2 worldPoint) const;
    // Visible, and every ancestor visible.
    [[nodiscard]] bool isVisibleInTree() const;

    // Ends the touch in progress as CANCELED (a scroll view above took it over as a drag);
    // the finger's later moves go to the scroll view only.
    void cancelTouch();

    void onEnter() override;
    void onExit() override;

    Widget();

protected:
    ~Widget() override;

    // Called when the highlighted, bright or enabled state changed.
    virtual void onStateChanged() {}
    // A widget below a scroll view lets it watch its touches; the default passes them
    // on to the nearest widget above.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Whether a touch at this world point may reach the widgets inside this one (a scroll
    // view lets through only the touches within its window).
    [[nodiscard]] virtual bool acceptsTouchInside(Vec2 /*worldPoint*/) const { return true; }
    // The nearest ancestor that is a widget, or null.
    [[nodiscard]] Widget* parentWidget() const;

    // The touch listener's steps; ScrollView takes the touches on its empty space too.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void fire(TouchEventType type);
    void setHighlighted(bool highlighted);

private:
    void updateListener();

    TouchCallback callback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    Vec2 beganPos_, movePos_, endPos_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;  // a touch began on it and is still ours
    bool stolen_ = false;    // the touch was taken over by a scroll view above
    int touchId_ = -1;
};

} // namespace engine::ui
