#pragma once
// Pieces a child drags with a finger: picked up under the finger keeping where the finger
// took hold (the offset), raised above the others while held, one piece held at a time
// (by one finger: a second finger neither takes it nor moves it), snapped to a place
// within a radius, or gliding back home.
//
//   kit::DragSet pieces_;
//   pieces_.add(piece);                                   // home: where it stands now
//   // touch began
//   if (pieces_.pickUp(touch->getID(), touch->getLocation(), kHeldZ)) ...
//   // touch moved
//   pieces_.dragTo(touch->getID(), touch->getLocation());
//   if (kit::within(pieces_.heldNode()->getPosition(), place, 50)) pieces_.snap(pieces_.held(), place);
//   // touch ended
//   int i = pieces_.drop(touch->getID()); if (i >= 0) pieces_.glideHome(i, 0.5f);
//
// Points handed in are world points (a touch's location); positions and homes are in the
// pieces' parent space. A placed piece is no longer picked up. The pieces belong to the
// scene graph; the set keeps weak handles, so a piece the game removes reads as gone
// (node(i) is null, it is never picked up) instead of dangling. Main thread only.

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Types.hpp"
#include "engine/WeakRef.hpp"

#include <vector>

namespace kit {

// The two points are at most `radius` apart.
[[nodiscard]] bool within(engine::Vec2 a, engine::Vec2 b, float radius);

class DragSet {
public:
    static constexpr int kNone = -1;

    // A piece: its home is its position now, its resting z its z now. Returns its index.
    int add(engine::Node* node);
    void clear();

    [[nodiscard]] std::size_t size() const { return pieces_.size(); }
    [[nodiscard]] engine::Node* node(int i) const;
    [[nodiscard]] engine::Vec2 home(int i) const;
    void setHome(int i, engine::Vec2 home);
    [[nodiscard]] bool placed(int i) const;
    // Placed pieces are not picked up; unplacing makes a piece draggable again.
    void setPlaced(int i, bool placed);

    // The top-most free piece (highest z; the later added on a tie) whose box holds the
    // world point, or kNone.
    [[nodiscard]] int pieceAt(engine::Vec2 world) const;
    // Finger `finger` takes the piece under the point, raised to `raisedZ`: true when it
    // now holds one. Nothing when a piece is already held (by any finger).
    bool pickUp(int finger, engine::Vec2 world, int raisedZ);
    // The same for piece i whatever is under the point (a game that chose the piece).
    bool pickUpPiece(int i, int finger, engine::Vec2 world, int raisedZ);
    // The held piece follows finger `finger`, keeping its offset. False for another finger.
    bool dragTo(int finger, engine::Vec2 world);

    [[nodiscard]] int held() const { return held_; }
    [[nodiscard]] engine::Node* heldNode() const { return node(held_); }
    [[nodiscard]] int heldBy() const { return finger_; }
    // Finger `finger` lets go: the piece is back at its resting z. Its index, or kNone when
    // that finger held nothing.
    int drop(int finger);
    // Lets go whatever holds it (a game that ends the drag itself).
    int dropAny();

    // Piece i at `place`, placed (and let go of if held).
    void snap(int i, engine::Vec2 place);
    // Piece i glides back to its home in `seconds` (0: at once). The running move, or null.
    engine::Action* glideHome(int i, float seconds);

private:
    struct Piece {
        engine::WeakRef<engine::Node> node;
        engine::Vec2 home;
        int restZ;
        bool placed = false;
    };
    [[nodiscard]] bool valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < pieces_.size(); }

    std::vector<Piece> pieces_;
    int held_ = kNone;
    int finger_ = kNone;
    engine::Vec2 offset_;  // piece position - finger point, in the parent's space
};

} // namespace kit
