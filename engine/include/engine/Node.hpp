#pragma once
// The scene graph's node: a position, an anchor, a size, a transform and an ordered list
// of children, drawn back to front.
//
// Ownership. A parent owns its children (RefPtr); `getParent()` and the pointers handed
// around are non-owning. A node is "running" while it sits in the running scene: only
// then do its actions, timers and event listeners act. Taking a node out of the tree with
// cleanup (the default), or destroying it, stops its actions, timers and listeners for
// good, for the node and its whole subtree, so nothing ever calls into a node that left.
//
// Order. Children are kept sorted by local z; equal z keeps the order in which they were
// added (or last given a z). visit() draws the children with negative z first, then the
// node itself, then the others, so a later child is drawn on top and is asked first for
// touches (see EventDispatcher).
//
// Geometry. Design units, y up. The position is where the anchor point (a fraction of the
// content size) sits in the parent. Rotation is in degrees, clockwise. A 3D rotation about
// the vertical axis (rotation3D.y) is drawn as a horizontal squash by cos(angle); about the
// horizontal axis (rotation3D.x) as a vertical one; rotation3D.z is the 2D rotation. Past
// 90° such a squash mirrors the node, as a sheet of glass seen from behind, unless the
// node is two-sided (a card: each face is seen the right way round).

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();

    [[nodiscard]] virtual std::string_view className() const { return "Node"; }

    // --- identity ---------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& getName() const { return name_; }

    // --- geometry ---------------------------------------------------------------------
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor_; }
    // The anchor in node units: anchor * content size.
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return contentSize_; }

    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    // The x scale; getScale() assumes a uniform scale.
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }
    // x and y: turns about the horizontal and vertical axes (drawn as squashes); z: the 2D rotation.
    void setRotation3D(Vec3 degrees);
    [[nodiscard]] Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotation_}; }
    // Two-sided: the 3D turns squash by |cos| and never mirror, so a card turned to 180°
    // shows the face the game put in at the edge the right way round. Off by default.
    void setTwoSided(bool on);
    [[nodiscard]] bool isTwoSided() const { return twoSided_; }

    // --- appearance -------------------------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] std::uint8_t getOpacity() const { return opacity_; }
    // When on, the children are drawn with their opacity multiplied by this node's
    // displayed opacity. Off by default.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    [[nodiscard]] Color3B getColor() const { return color_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }

    // --- the tree ---------------------------------------------------------------------
    // The child must not have a parent. Added to a running node, it is entered at once.
    void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int localZOrder);
    void addChild(RefPtr<Node> child, int localZOrder, int tag);
    void addChild(RefPtr<Node> child, int localZOrder, std::string_view name);

    // Exits the child (if running) and, with cleanup, stops its actions, timers and
    // listeners and those of its subtree. The parent's reference is dropped last.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // The first child (in draw order) with that tag / name, or null.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    template <class T>
    [[nodiscard]] T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }

    // A snapshot of the children in draw order: safe to iterate while adding or removing
    // children, and each child stays alive until the snapshot goes.
    [[nodiscard]] std::vector<RefPtr<Node>> getChildren() const { return children_; }
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getParent() const { return parent_; }

    // Equal z keeps the order of arrival; setting a z counts as arriving again.
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZ_; }

    // --- transforms -------------------------------------------------------------------
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // (0, 0, content size) in the parent's space.
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const;
    // As above, with node coordinates measured from the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 local) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- life cycle -------------------------------------------------------------------
    [[nodiscard]] bool isRunning() const { return running_; }
    // Overrides must call the base version.
    virtual void onEnter();
    // The node is on stage: its scene is the one shown, and the scene it replaced has
    // exited, been cleaned up and been released (after a transition, once it ends). A
    // scene's nodes hear it once, when the scene goes on stage; a node added to a
    // running parent hears it as it is added. A scene passed over never hears it. The
    // place for what must wait for the old scene to go: starting the scene's music,
    // dropping pictures that nothing uses any more.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions, timers and listeners of this node and its subtree, for good.
    virtual void cleanup();

    // Called every frame once scheduleUpdate() was called, while running.
    virtual void update(float /*dt*/) {}

    // --- drawing ----------------------------------------------------------------------
    // Draws the subtree: negative z children, the node, the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity);
    // Draws the node itself; the base node draws nothing.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/, std::uint8_t /*displayedOpacity*/) {}

    // --- actions (ActionManager of the director) --------------------------------------
    // Starts the action on this node; it runs while the node is running. Returns the action.
    Action* runAction(RefPtr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- timers (Scheduler of the director) -------------------------------------------
    static constexpr unsigned kRepeatForever = UINT_MAX;
    void scheduleUpdate();
    void unscheduleUpdate();
    // `repeat` n runs the function n + 1 times; interval 0 means every frame. Scheduling an
    // existing key again only updates its interval.
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay, std::string key);
    void schedule(std::function<void(float)> fn, float interval, std::string key);
    void schedule(std::function<void(float)> fn, std::string key);
    void scheduleOnce(std::function<void(float)> fn, float delay, std::string key);
    void unschedule(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Node();

protected:
    ~Node() override;

    // The node's displayed opacity for a given parent opacity.
    [[nodiscard]] std::uint8_t displayedOpacity(std::uint8_t parentOpacity) const {
        return static_cast<std::uint8_t>((unsigned(opacity_) * parentOpacity + 127) / 255);
    }
    void markTransformDirty() { transformDirty_ = true; }

private:
    friend class EventDispatcher;  // walks the tree in visit order
    void insertChild(RefPtr<Node> child, int z);
    void detachChild(std::size_t index, bool cleanup);
    [[nodiscard]] std::size_t indexOf(const Node* child) const;
    void stopEverything();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;  // sorted by (localZ_, arrival_)
    std::string name_;
    int tag_ = kInvalidTag;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    bool twoSided_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    Color3B color_ = Color3B::WHITE;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool visible_ = true;
    bool running_ = false;
};

} // namespace engine
