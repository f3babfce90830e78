/*
 * Drives one drag at a time over a list of pieces addressed by index. A pick-up records the piece,
 * the finger and the grip offset; each move reads them back, and a drop, a snap or a glide ends
 * the hold. The hold is shared state, so a call from another finger, or after a snap has ended the
 * drag, changes nothing.
 */
#include "games/kit/Draggable.hpp"

#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"

namespace kit {

// Compares squares, so no root is needed, and the edge counts: with radius 50, points 30 and 40
// apart on the axes give 2500 <= 2500, true.
bool within(engine::Vec2 a, engine::Vec2 b, float radius) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy <= radius * radius;
}

// A null node still takes an index, so indices keep matching the order of the caller's adds; it is
// never picked up.
int DragSet::add(engine::Node* n) {
    pieces_.push_back(Piece{n, n ? n->getPosition() : engine::Vec2{}, n ? n->getLocalZOrder() : 0});
    return static_cast<int>(pieces_.size()) - 1;
}

void DragSet::clear() {
    pieces_.clear();
    held_ = finger_ = kNone;
}

engine::Node* DragSet::node(int i) const { return valid(i) ? pieces_[static_cast<std::size_t>(i)].node.get() : nullptr; }
engine::Vec2 DragSet::home(int i) const { return valid(i) ? pieces_[static_cast<std::size_t>(i)].home : engine::Vec2{}; }
void DragSet::setHome(int i, engine::Vec2 h) { if (valid(i)) pieces_[static_cast<std::size_t>(i)].home = h; }
bool DragSet::placed(int i) const { return valid(i) && pieces_[static_cast<std::size_t>(i)].placed; }
void DragSet::setPlaced(int i, bool p) { if (valid(i)) pieces_[static_cast<std::size_t>(i)].placed = p; }

int DragSet::pieceAt(engine::Vec2 world) const {
    int best = kNone;
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        const Piece& p = pieces_[static_cast<std::size_t>(i)];
        const engine::Node* n = p.node.get();
        if (p.placed || !n || !n->isVisible() || !hitsWorld(n, world)) continue;
        if (best == kNone || p.node->getLocalZOrder() >= node(best)->getLocalZOrder()) best = i;
    }
    return best;
}

bool DragSet::pickUp(int finger, engine::Vec2 world, int raisedZ) {
    if (held_ != kNone) return false;
    return pickUpPiece(pieceAt(world), finger, world, raisedZ);
}

bool DragSet::pickUpPiece(int i, int finger, engine::Vec2 world, int raisedZ) {
    if (held_ != kNone || !valid(i) || placed(i) || !node(i)) return false;
    engine::Node* n = node(i);
    held_ = i;
    finger_ = finger;
    // Both terms are in the parent's space. A piece at (100, 100) gripped at (110, 95) gives (-10,
    // 5); when the finger reaches (150, 95), dragTo puts the piece at (140, 100) and it doesn't
    // jump under the finger.
    offset_ = n->getPosition() - inParentSpace(n, world);
    n->setLocalZOrder(raisedZ);
    return true;
}

bool DragSet::dragTo(int finger, engine::Vec2 world) {
    if (held_ == kNone || finger != finger_) return false;
    engine::Node* n = heldNode();
    if (!n) {  // removed while held
        held_ = finger_ = kNone;
        return false;
    }
    n->setPosition(inParentSpace(n, world) + offset_);
    return true;
}

int DragSet::drop(int finger) {
    if (held_ == kNone || finger != finger_) return kNone;
    return dropAny();
}

int DragSet::dropAny() {
    const int i = held_;
    if (i == kNone) return kNone;
    // Goes back to the z recorded by add, not the one it had just before the pick-up.
    if (engine::Node* n = node(i)) n->setLocalZOrder(pieces_[static_cast<std::size_t>(i)].restZ);
    held_ = finger_ = kNone;
    return i;
}

void DragSet::snap(int i, engine::Vec2 place) {
    if (!valid(i)) return;
    // Ending the hold first restores the resting z and makes the touch's later dragTo and drop do
    // nothing, so the usual glide home after a drop doesn't pull the piece off its place.
    if (held_ == i) dropAny();
    Piece& p = pieces_[static_cast<std::size_t>(i)];
    p.placed = true;
    if (engine::Node* n = p.node.get()) n->setPosition(place);
}

engine::Action* DragSet::glideHome(int i, float seconds) {
    engine::Node* n = node(i);
    if (!n) return nullptr;
    if (held_ == i) dropAny();
    const engine::Vec2 h = home(i);
    if (seconds <= 0) {
        n->setPosition(h);
        return nullptr;
    }
    return n->runAction(engine::MoveTo::create(seconds, h));
}

} // namespace kit
