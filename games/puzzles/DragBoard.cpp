/*
 * Lets one finger at a time carry a single node, kept as piece 0 of a drag set that also remembers
 * the holding finger.
 */
#include "games/puzzles/DragBoard.hpp"

#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"

namespace puzzle {

engine::RefPtr<engine::Action> wiggle() {
    return engine::Sequence::create(engine::RotateBy::create(0.1f, 15.0f), engine::RotateBy::create(0.2f, -30.0f),
                                    engine::RotateBy::create(0.1f, 15.0f));
}

void DragObject::set(engine::Node* node) {
    // Cleared first so that the new node becomes piece 0, the index that node() and pickUpUnder
    // use.
    set_.clear();
    set_.add(node);
}

bool DragObject::pickUpUnder(int finger, engine::Vec2 world) {
    engine::Node* n = node();
    if (!n || held() || !n->isVisible() || !kit::hitsWorld(n, world)) return false;
    // A glide still running would keep moving the node against the finger.
    n->stopAllActions();
    // Taken at its own centre: the offset is nothing, so it jumps under the finger.
    const engine::Vec2 centre = n->getParent()->convertToWorldSpace(n->getPosition());
    return set_.pickUpPiece(0, finger, centre, n->getLocalZOrder());
}

bool DragObject::follow(int finger, engine::Vec2 world) { return set_.dragTo(finger, world); }

bool DragObject::drop(int finger) { return set_.drop(finger) != kit::DragSet::kNone; }

} // namespace puzzle
