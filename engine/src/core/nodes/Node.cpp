/*
 * Implements the scene tree: geometry, parent and child links, life cycle, drawing, and per-node
 * actions and timers. A parent owns its children through children_, which insertChild() keeps
 * sorted by local z, while parent_ is a plain back pointer. Entering the running tree resumes a
 * node's timers and actions, leaving it pauses them, and cleanup() or destruction removes them
 * along with the node's listeners. Geometry setters store a value and mark the local transform
 * dirty; getNodeToParentTransform() rebuilds it on the next read.
 */
#include "engine/Node.hpp"

#include "engine/ActionManager.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Renderer.hpp"
#include "engine/Scheduler.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Arrival stamps are global, so a child re-added anywhere counts as newest.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

} // namespace

RefPtr<Node> Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Nothing may call back into a node that is gone. A running action holds its node,
    // so only timers and listeners can still name this one here.
    stopEverything();
    // Children held elsewhere may outlive this node, so they must not keep a pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::stopEverything() {
    Director* director = Director::getInstance();
    // This also runs from the destructor, so each manager is used only if the Director has one.
    if (auto* am = director->getActionManager()) am->removeAllActionsFromTarget(this);
    if (auto* s = director->getScheduler()) s->unscheduleAllForTarget(this);
    if (auto* d = director->getEventDispatcher()) d->removeEventListenersForTarget(this);
}

// --- geometry -------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

// The z turn shares rotation_ with setRotation(), so the later call wins; the x and y turns are
// only imitated by narrowing the node.
void Node::setRotation3D(Vec3 degrees) {
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    rotation_ = degrees.z;
    transformDirty_ = true;
}

void Node::setTwoSided(bool on) {
    twoSided_ = on;
    transformDirty_ = true;
}

// Cached until a geometry setter marks it dirty. Only the node's own part is stored, so moving a
// parent need not invalidate its children.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // parent <- translate(position) * rotate(clockwise) * squash(3D turns) * scale * translate(-anchor)
    const auto squash = [this](float degrees) {
        // A turn about y narrows the width and one about x the height by its cosine: 60 degrees
        // halves it, and past 90 the negative cosine mirrors the picture unless twoSided_ is set.
        if (degrees == 0) return 1.0f;
        const float c = std::cos(radians(degrees));
        return twoSided_ ? std::abs(c) : c;
    };
    const float sx = scaleX_ * squash(rotationY_);
    const float sy = scaleY_ * squash(rotationX_);
    float cr = 1, sr = 0;
    if (const float quarters = rotation_ / 90.0f; quarters == std::round(quarters)) {
        // Whole quarter turns (the jigsaw's tiles come to rest at 360, 450, ...) are exact,
        // so a turned picture lands on whole pixels and shows no hairline seams.
        static constexpr float kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
        // Adding 4 before the remainder keeps the index from going negative: -90 degrees gives -1
        // + 4 = 3, and 450 gives 1 + 4 = 5, which wraps to 1.
        const auto q = static_cast<int>(std::fmod(quarters, 4.0f) + 4.0f) % 4;
        cr = kCos[q];
        sr = kSin[q];
    } else {
        cr = std::cos(radians(rotation_));
        sr = std::sin(radians(rotation_));
    }
    AffineTransform t;
    t.a = cr * sx;
    // The signs make positive angles turn clockwise with y pointing up: at 90 degrees the node's x
    // axis points down.
    t.b = -sr * sx;
    t.c = sr * sy;
    t.d = cr * sy;
    const Vec2 ap = getAnchorPointInPoints();
    // Puts the anchor exactly on position_. A size of 100 by 50 with anchor (0.5, 0.5), scale 2,
    // no rotation and position (200, 100) gives ap (50, 25) and a translation of (100, 50).
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through this node first and the
    // root last. The product is not cached.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

// The result is in the parent's coordinates and covers this node's own size; children that stick
// out are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
// The AR forms measure from the anchor point instead of the node's origin: with size 100 by 50 and
// a centered anchor, local (50, 25) becomes (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    assert(touch);
    return convertToNodeSpace(touch->getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    assert(touch);
    return convertToNodeSpaceAR(touch->getLocation());
}

// --- the tree -------------------------------------------------------------------------

void Node::addChild(RefPtr<Node> child) {
    const int z = child ? child->localZ_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(RefPtr<Node> child, int localZOrder) {
    assert(child && "addChild: null child");
    assert(!child->parent_ && "addChild: the child already has a parent");
    assert(child.get() != this && "addChild: a node cannot be its own child");
    Node* c = child.get();
    insertChild(std::move(child), localZOrder);
    // A child of a running parent is entered at once; otherwise it waits for the parent's
    // onEnter().
    if (running_) {
        c->onEnter();
        if (c->parent_ == this && c->running_) c->onEnterTransitionDidFinish();
    }
}

void Node::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    // Set before attaching, so the child's onEnter() can already see it.
    if (child) child->tag_ = tag;
    addChild(std::move(child), localZOrder);
}

void Node::addChild(RefPtr<Node> child, int localZOrder, std::string_view name) {
    if (child) child->name_ = std::string(name);
    addChild(std::move(child), localZOrder);
}

// Links a child in and keeps children_ sorted by z, which visit() and the event dispatcher's
// numbering need. Adding z 0 to children at 0, 0, 5 inserts at index 2.
void Node::insertChild(RefPtr<Node> child, int z) {
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    // The newest arrival goes after every child with the same z.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const RefPtr<Node>& n) { return value < n->localZ_; });
    children_.insert(at, std::move(child));
}

std::size_t Node::indexOf(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        arrival_ = nextArrival();
        return;
    }
    // The node is taken out and put back without exit or enter callbacks. Even with an unchanged z
    // it moves behind its equals in the list and so is drawn above them.
    Node* parent = parent_;
    std::size_t i = parent->indexOf(this);
    assert(i < parent->children_.size());
    RefPtr<Node> self = std::move(parent->children_[i]);
    parent->children_.erase(parent->children_.begin() + static_cast<std::ptrdiff_t>(i));
    parent->insertChild(std::move(self), z);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(indexOf(child), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    if (index >= children_.size()) return;
    RefPtr<Node> child = children_[index];  // alive until the end of this function
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // The child still has its parent here and is unlinked last. Without cleanup its timers and
    // actions are only paused, and resume if it enters again.
    if (cleanup) child->cleanup();
    // The callbacks above may have changed the children (or removed this one already).
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    // Looked up again, because the callbacks may have shifted the index.
    std::size_t i = indexOf(child.get());
    if (i < children_.size()) children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }
void Node::removeChildByName(std::string_view name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Children added by the exit callbacks below go into the fresh list and stay.
    std::vector<RefPtr<Node>> leaving = std::move(children_);
    children_.clear();
    // These children still name this node as parent, but a callback's removeChild() on one finds
    // no index in the fresh list and does nothing.
    for (auto& child : leaving) {
        if (child->parent_ != this) continue;
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so the node may be gone when this returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children only; when several share the tag, the first in the z-sorted list
    // wins.
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// --- life cycle -----------------------------------------------------------------------
// Each walks a snapshot of the children and skips those that left or changed state
// meanwhile, so the callbacks may add and remove nodes freely.

void Node::onEnter() {
    // Set first, so a child that a callback adds to this node is entered by addChild() and skipped
    // below. An override must call this method, or the node stays marked as not running.
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    for (auto& child : getChildren())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : getChildren())
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (auto& child : getChildren())
        if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so a child that a callback adds to this node is not entered.
    running_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    for (auto& child : getChildren())
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopEverything();
    for (auto& child : getChildren())
        if (child->parent_ == this) child->cleanup();
}

// --- drawing --------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const std::uint8_t shown = displayedOpacity(parentOpacity);
    // Without cascading, children start from full opacity again and this node's fade stays its
    // own.
    const std::uint8_t forChildren = cascadeOpacity_ ? shown : 255;
    // Drawing does not change the tree; should a draw step do so anyway, the child being
    // drawn stays alive until it returns and the loop never reads past the end.
    std::size_t i = 0;
    // Because children_ is sorted by z, this loop stops at the first child with z 0 or more, and
    // the loop after draw() goes on from the same index.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        RefPtr<Node> child = children_[i];
        child->visit(renderer, toWorld, forChildren);
    }
    draw(renderer, toWorld, shown);
    for (; i < children_.size(); ++i) {
        RefPtr<Node> child = children_[i];
        child->visit(renderer, toWorld, forChildren);
    }
}

// --- actions --------------------------------------------------------------------------

Action* Node::runAction(RefPtr<Action> action) {
    assert(action && "runAction: null action");
    Action* a = action.get();
    // An action given to a node that is not running starts paused, and onEnter() resumes it.
    actions().addAction(std::move(action), this, !running_);
    return a;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) {
    if (action) actions().removeAction(action);
}
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- timers ---------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, 0, !running_); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay, std::string key) {
    assert(fn && "schedule: empty function");
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_, std::move(key));
}

void Node::schedule(std::function<void(float)> fn, float interval, std::string key) {
    schedule(std::move(fn), interval, kRepeatForever, 0.0f, std::move(key));
}

void Node::schedule(std::function<void(float)> fn, std::string key) { schedule(std::move(fn), 0.0f, std::move(key)); }

void Node::scheduleOnce(std::function<void(float)> fn, float delay, std::string key) {
    // The wait is passed as the delay, with interval and repeat count both 0.
    schedule(std::move(fn), 0.0f, 0, delay, std::move(key));
}

void Node::unschedule(std::string_view key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(std::string_view key) const { return scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

} // namespace engine
