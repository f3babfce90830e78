/*
 * Shows a window onto a larger inner container and lets a finger drag that container along one
 * axis. Children added to the view go into the container, and drawing is clipped to the view's
 * rectangle. Touches come either directly or through interceptTouchEvent() from a pressed child
 * widget, and both routes feed the same begin, move and end steps. Every move of the container
 * goes through clamped(), which stops it at the ends of the content, or a little past them during
 * a bouncing drag.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/Events.hpp"
#include "ui/ClipRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// How far past its end the content may be pulled while bouncing, as a share of the view.
constexpr float kBounceSlack = 0.2f;
} // namespace

ScrollView::ScrollView() {
    setAnchorPoint({0, 0});
    inner_ = Node::create();
    inner_->setName("InnerContainer");
    // The qualified call is needed: this class's own addChild() would put the container inside
    // itself.
    Node::addChild(inner_);
    setTouchEnabled(true);
}

RefPtr<ScrollView> ScrollView::create() { return make<ScrollView>(); }

void ScrollView::addChildToInner(RefPtr<Node> child, int z) { inner_->addChild(std::move(child), z); }

void ScrollView::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    inner_->addChild(std::move(child), localZOrder, tag);
}

void ScrollView::addChild(RefPtr<Node> child, int localZOrder, std::string_view name) {
    inner_->addChild(std::move(child), localZOrder, name);
}

void ScrollView::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (!inner_) return;
    const Size in = inner_->getContentSize();
    // The container grows to cover the view but does not shrink here: a 300 x 200 container in a
    // 400 x 100 view becomes 400 x 200.
    inner_->setContentSize({std::max(in.width, size.width), std::max(in.height, size.height)});
    inner_->setPosition(clamped(inner_->getPosition(), 0));
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // y points up, so a taller container has to move down to keep its top in place. At y -300 and
    // height 500 the top is at 200; with height 800, y becomes -600 and the top is still at 200.
    const float oldTop = inner_->getPositionY() + inner_->getContentSize().height;
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // A vertical strip keeps showing the same top edge.
    Vec2 p = inner_->getPosition();
    if (direction_ == Direction::VERTICAL) p.y = oldTop - inner_->getContentSize().height;
    inner_->setPosition(clamped(p, 0));
}

Size ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerPosition(Vec2 position) { inner_->setPosition(clamped(position, 0)); }

void ScrollView::jumpToLeft() { inner_->setPosition(clamped({0, inner_->getPositionY()}, 0)); }

void ScrollView::jumpToTop() {
    // The tops line up when y is view minus content: a 200 high view on 500 high content gives
    // -300.
    const float top = getContentSize().height - inner_->getContentSize().height;
    inner_->setPosition(clamped({inner_->getPositionX(), top}, 0));
}

Vec2 ScrollView::clamped(Vec2 p, float slack) const {
    // The container's position runs from (view - content) (its far end showing) to 0.
    const Size view = getContentSize(), in = inner_->getContentSize();
    const float sx = slack * view.width, sy = slack * view.height;
    // For a 200 long view on 500 long content the range is -300 to 0, and a slack of 0.2 widens it
    // to -340 to 40. The min with 0 covers content shorter than the view, where the lower bound
    // would otherwise pass the upper one, which std::clamp does not allow.
    p.x = std::clamp(p.x, std::min(0.0f, view.width - in.width) - sx, sx);
    p.y = std::clamp(p.y, std::min(0.0f, view.height - in.height) - sy, sy);
    return p;
}

void ScrollView::dragBegan(Vec2 world) {
    // Points are kept in world space and converted at each move, so both ends of a delta use the
    // view's current transform.
    dragStart_ = dragLast_ = world;
    dragging_ = false;
}

bool ScrollView::dragMoved(Vec2 world, Widget* pressed) {
    const Vec2 local = convertToNodeSpace(world);
    if (!dragging_) {
        const Vec2 fromStart = local - convertToNodeSpace(dragStart_);
        const float along = direction_ == Direction::HORIZONTAL ? fromStart.x : fromStart.y;
        // Until the finger has gone further than the threshold along the scroll axis, the touch
        // stays an ordinary press of the child.
        if (std::fabs(along) <= kDragThreshold) return false;
        dragging_ = true;
        // The content follows the finger from where it went down.
        dragLast_ = dragStart_;
        // The pressed child gets its CANCELED now and will not report a click on release. It is
        // null when the touch began on the view itself.
        if (pressed) pressed->cancelTouch();
    }
    const Vec2 delta = local - convertToNodeSpace(dragLast_);
    dragLast_ = world;
    Vec2 p = inner_->getPosition();
    if (direction_ == Direction::HORIZONTAL) p.x += delta.x;
    else p.y += delta.y;
    inner_->setPosition(clamped(p, bounce_ ? kBounceSlack : 0));
    return true;
}

void ScrollView::dragEnded() {
    dragging_ = false;
    // With zero slack, content pulled past its end jumps back into range on release.
    inner_->setPosition(clamped(inner_->getPosition(), 0));
}

// A child widget's touch stops here and is not handed on to outer widgets, unlike in the base
// class.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
    case TouchEventType::BEGAN: dragBegan(touch->getLocation()); break;
    case TouchEventType::MOVED: dragMoved(touch->getLocation(), sender); break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED: dragEnded(); break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    dragBegan(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    dragMoved(touch->getLocation(), nullptr);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Widget::onTouchEnded(touch);
    dragEnded();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Widget::onTouchCancelled(touch);
    dragEnded();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
    if (!isVisible()) return;
    const Size s = getContentSize();
    // The clip window is needed in world space, so it is computed from the same transforms before
    // the children are drawn.
    const Rect window = (parentToWorld * getNodeToParentTransform()).applyToRect({0, 0, s.width, s.height});
    detail::ClipRenderer clipped(renderer, window);
    Widget::visit(clipped, parentToWorld, parentOpacity);
}

} // namespace engine::ui
