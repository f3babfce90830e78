/*
 * Gives UI nodes touch handling with a highlight and a callback. A widget claims a touch that
 * begins inside it while it is enabled and visible, and then follows that touch by its id. Each
 * step goes to the nearest parent widget before the widget's own callback, so a scrolling ancestor
 * can call cancelTouch() and take the gesture over. tracking_ says a touch is in progress, and
 * stolen_ that an ancestor has taken it and CANCELED was already sent.
 */
#include "engine/ui/Widget.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"

#include <utility>

namespace engine::ui {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    // The dispatcher drops this listener when the widget is cleaned up or destroyed, so the
    // captured pointer is never used after the widget is gone.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
}

Widget::~Widget() = default;

RefPtr<Widget> Widget::create() { return make<Widget>(); }

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Brightness follows the enabled state, so a different look has to be set with setBright()
    // after this call.
    bright_ = enabled;
    // Cleared directly, because setHighlighted() would call onStateChanged() a second time.
    if (!enabled && highlighted_) highlighted_ = false;
    onStateChanged();
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateListener();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->setSwallowTouches(swallow);
}

// Runs both on a touch setting change and on entering the scene, so the two may come in either
// order. Turning touch off disables the listener but leaves it registered, and turning it on again
// needs no new registration.
void Widget::updateListener() {
    listener_->setEnabled(touchEnabled_);
    if (!touchEnabled_ || !isRunning() || listener_->isRegistered()) return;
    if (auto* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::onEnter() {
    // The base call comes first because updateListener() registers nothing until the node is
    // running.
    Node::onEnter();
    updateListener();
}

void Widget::onExit() {
    // A widget that leaves mid-touch forgets the touch quietly.
    tracking_ = false;
    stolen_ = false;
    setHighlighted(false);
    Node::onExit();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size s = getContentSize();
    return Rect{0, 0, s.width, s.height}.containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Plain nodes in between are skipped, so a widget may sit several levels below the one that hears
// its touches.
Widget* Widget::parentWidget() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Passes the event up until an override handles it or the widgets run out. sender stays the
    // widget that was touched.
    if (auto* parent = parentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::fire(TouchEventType type) {
    if (!callback_) return;
    // The callback may replace itself or drop the widget: keep both alive for the call.
    RefPtr<Widget> keep(this);
    TouchCallback callback = callback_;
    callback(this, type);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onStateChanged();
}

void Widget::cancelTouch() {
    if (!tracking_ || stolen_) return;
    // Set before the callback, so a nested call does nothing. tracking_ stays on because the
    // ancestor still needs this touch's later moves and its end.
    stolen_ = true;
    setHighlighted(false);
    fire(TouchEventType::CANCELED);
}

bool Widget::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !touchEnabled_ || !isVisibleInTree()) return false;
    const Vec2 p = touch->getLocation();
    if (!hitTest(p)) return false;
    // Any widget above can refuse the point, even though it lies inside this one.
    for (Widget* w = parentWidget(); w; w = w->parentWidget())
        if (!w->acceptsTouchInside(p)) return false;

    RefPtr<Widget> keep(this);
    tracking_ = true;
    stolen_ = false;
    touchId_ = touch->getID();
    beganPos_ = movePos_ = p;
    setHighlighted(true);
    if (auto* parent = parentWidget()) parent->interceptTouchEvent(TouchEventType::BEGAN, this, touch);
    fire(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getID() != touchId_) return;
    RefPtr<Widget> keep(this);
    movePos_ = touch->getLocation();
    if (auto* parent = parentWidget()) parent->interceptTouchEvent(TouchEventType::MOVED, this, touch);
    // The parent's handling may have led to cancelTouch(), or to a callback that took the widget
    // out of the scene, where onExit() clears tracking_.
    if (stolen_ || !tracking_) return;  // the drag now belongs to a scroll view
    setHighlighted(enabled_ && isVisibleInTree() && hitTest(movePos_));
    fire(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getID() != touchId_) return;
    RefPtr<Widget> keep(this);
    // Cleared before anything is notified, so a cancelTouch() from a callback finds no touch to
    // cancel.
    tracking_ = false;
    endPos_ = touch->getLocation();
    const bool wasStolen = std::exchange(stolen_, false);
    // A widget disabled or hidden during the press counts as not hit, so the release is reported
    // as CANCELED.
    const bool inside = enabled_ && isVisibleInTree() && hitTest(endPos_);
    setHighlighted(false);
    // The parent gets ENDED even for a stolen touch or a lift outside, since a scroll view ends
    // its drag on it.
    if (auto* parent = parentWidget()) parent->interceptTouchEvent(TouchEventType::ENDED, this, touch);
    if (wasStolen) return;  // CANCELED was sent when the scroll view took the touch
    fire(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getID() != touchId_) return;
    RefPtr<Widget> keep(this);
    tracking_ = false;
    endPos_ = touch->getLocation();
    const bool wasStolen = std::exchange(stolen_, false);
    setHighlighted(false);
    if (auto* parent = parentWidget()) parent->interceptTouchEvent(TouchEventType::CANCELED, this, touch);
    if (!wasStolen) fire(TouchEventType::CANCELED);
}

} // namespace engine::ui
