#include "engine/actions/Rotate.hpp"

#include "engine/Node.hpp"

#include <cmath>

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, Vec3{0, 0, degrees}, false));
}

RefPtr<RotateBy> RotateBy::create(float duration, Vec3 degrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, degrees, true));
}

RefPtr<Action> RotateBy::clone() const {
    return withTag(RefPtr<RotateBy>(new RotateBy(duration_, delta_, is3D_)));
}

RefPtr<Action> RotateBy::reverse() const {
    return withTag(RefPtr<RotateBy>(new RotateBy(duration_, delta_ * -1.0f, is3D_)));
}

Vec3 RotateBy::current() const { return is3D_ ? target_->getRotation3D() : Vec3{0, 0, target_->getRotation()}; }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = current();
    drift_ = {};
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Whatever turned the node since our last step (another turn, the game) is kept.
    drift_ = drift_ + (current() - previous_);
    const Vec3 angles = start_ + (t >= 1 ? delta_ : delta_ * t) + drift_;
    if (is3D_)
        target_->setRotation3D(angles);
    else
        target_->setRotation(angles.z);
    previous_ = angles;
}

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

RefPtr<Action> RotateTo::clone() const { return withTag(create(duration_, end_)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The shorter way round: the difference is brought into [-180, 180].
    start_ = target->getRotation();
    delta_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        // Land on the asked angle itself, moved by whole turns to where we went.
        float turns = std::round((start_ + delta_ - end_) / 360.0f);
        target_->setRotation(end_ + 360.0f * turns);
        return;
    }
    target_->setRotation(start_ + delta_ * t);
}

} // namespace engine
