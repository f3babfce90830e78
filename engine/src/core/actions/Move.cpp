/*
 * Moves a node by an offset or to a point while letting others move it at the same time. Each
 * update measures how far the node has strayed from the position last set, adds that to a running
 * drift, and places the node on its own path plus the drift.
 */
#include "engine/actions/Move.hpp"

#include "engine/Node.hpp"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return RefPtr<MoveBy>(new MoveBy(duration, delta)); }

RefPtr<Action> MoveBy::clone() const { return withTag(create(duration_, delta_)); }
RefPtr<Action> MoveBy::reverse() const { return withTag(create(duration_, -delta_)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last step (the game, another move) is kept.
    drift_ += target_->getPosition() - previous_;
    // From x = 0 with delta 100 and an outside push of 5, t = 0.5 gives 55.
    Vec2 p = (t >= 1 ? endPosition() : start_ + delta_ * t) + drift_;
    target_->setPosition(p);
    previous_ = p;
}

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 position) { return RefPtr<MoveTo>(new MoveTo(duration, position)); }

RefPtr<Action> MoveTo::clone() const { return withTag(create(duration_, end_)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // start_ is filled by the base call above, so the offset can only be worked out after it.
    delta_ = end_ - start_;
}

} // namespace engine
