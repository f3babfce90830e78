#pragma once
// A scroll view: a window of its content size onto an inner container that a drag moves.
// Children added with addChild go into the inner container. Buttons inside still take
// taps; once a finger has moved more than a few units (kDragThreshold) the drag scrolls the
// container and the button's touch ends as CANCELED. The container is kept within the
// content (its edges never come inside the view), unless bounce is on, which lets it
// go past by a little while dragging and springs it back at release. What lies outside
// the window is neither drawn nor touchable.
//
// A scene looks a strip's buttons up through the scroll view itself: on a ScrollView,
// getChildren, getChildrenCount, getChildByTag and getChildByName see the inner
// container's children (the nodes a layout file lists under the view). Through a plain
// Node the view's one child is the inner container.

#include "engine/ui/Widget.hpp"

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { HORIZONTAL, VERTICAL };
    static constexpr float kDragThreshold = 10;

    static RefPtr<ScrollView> create();

    [[nodiscard]] std::string_view className() const override { return "ScrollView"; }

    void setDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Direction getDirection() const { return direction_; }
    // At least the view's own size.
    void setInnerContainerSize(Size size);
    [[nodiscard]] Size getInnerContainerSize() const;
    [[nodiscard]] Node* getInnerContainer() const { return inner_.get(); }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    [[nodiscard]] bool isBounceEnabled() const { return bounce_; }
    // Shows the start (left or top) of the content.
    void jumpToLeft();
    void jumpToTop();
    [[nodiscard]] Vec2 getInnerContainerPosition() const;
    // Moves the container, kept within the content.
    void setInnerContainerPosition(Vec2 position);
    [[nodiscard]] bool isScrolling() const { return dragging_; }

    void setContentSize(Size size) override;
    // The content is drawn clipped to the view's window.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;

    // The inner container's children, in drawing order.
    [[nodiscard]] std::vector<RefPtr<Node>> getChildren() const { return inner_->getChildren(); }
    [[nodiscard]] std::size_t getChildrenCount() const { return inner_->getChildrenCount(); }
    [[nodiscard]] Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    [[nodiscard]] Node* getChildByName(std::string_view name) const { return inner_->getChildByName(name); }
    template <class T>
    [[nodiscard]] T* getChildByTag(int tag) const { return inner_->getChildByTag<T>(tag); }
    template <class T>
    [[nodiscard]] T* getChildByName(std::string_view name) const { return inner_->getChildByName<T>(name); }

    // Into the inner container.
    void addChild(RefPtr<Node> child) { addChildToInner(std::move(child), 0); }
    void addChild(RefPtr<Node> child, int localZOrder) { addChildToInner(std::move(child), localZOrder); }
    void addChild(RefPtr<Node> child, int localZOrder, int tag);
    void addChild(RefPtr<Node> child, int localZOrder, std::string_view name);

    ScrollView();

protected:
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    [[nodiscard]] bool acceptsTouchInside(Vec2 worldPoint) const override { return hitTest(worldPoint); }
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    void addChildToInner(RefPtr<Node> child, int z);
    void dragBegan(Vec2 world);
    // True while the touch is a drag.
    bool dragMoved(Vec2 world, Widget* pressed);
    void dragEnded();
    [[nodiscard]] Vec2 clamped(Vec2 position, float slack) const;

    RefPtr<Node> inner_;
    Direction direction_ = Direction::HORIZONTAL;
    bool bounce_ = false;
    bool dragging_ = false;
    Vec2 dragStart_, dragLast_;
};

} // namespace engine::ui
