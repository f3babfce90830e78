/*
 * Turns a node about its y axis by a given angle. Starting it makes the node two-sided and
 * remembers the y angle, from which each update works out the new one.
 */
#include "engine/actions/Flip.hpp"

#include "engine/Node.hpp"

namespace engine {

RefPtr<FlipBy> FlipBy::create(float duration, float degrees) { return RefPtr<FlipBy>(new FlipBy(duration, degrees)); }

RefPtr<Action> FlipBy::clone() const { return withTag(create(duration_, delta_)); }

RefPtr<Action> FlipBy::reverse() const { return withTag(create(duration_, -delta_)); }

void FlipBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    target->setTwoSided(true);
    start_ = target->getRotation3D().y;
}

void FlipBy::update(float t) {
    if (!target_) return;
    // Read afresh so that x and z changes made by others survive. Only y is overwritten: from 10
    // with delta 180, t = 0.5 gives 100.
    Vec3 r = target_->getRotation3D();
    r.y = start_ + delta_ * t;
    target_->setRotation3D(r);
}

} // namespace engine
