#pragma once
// What the drag-onto-its-place puzzles share (the shape puzzle and match): lists that
// belong together shuffled alike, the wiggle of a place that is not the right one, and
// the one object the child moves, which a finger moving over it picks up.
//
//   puzzle::shuffleAligned(puzzle::clockSeed(), pictures, sounds);   // one permutation
//   place->runAction(puzzle::wiggle());
//
//   puzzle::DragObject object_;
//   object_.set(sprite);
//   // touch moved
//   object_.pickUpUnder(touch->getID(), touch->getLocation());
//   object_.follow(touch->getID(), touch->getLocation());
//   // touch ended
//   if (object_.drop(touch->getID())) { /* test the places against its position */ }
//
// The object belongs to the scene graph; DragObject keeps a non-owning reference, valid
// while the scene lives (keep it a member of the scene's layer). Main thread only.

#include "games/kit/Draggable.hpp"
#include "games/frame/PuzzleCommon.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Types.hpp"

#include <cassert>
#include <cstdint>

namespace puzzle {

// +15 degrees in 0.1 s, -30 in 0.2 s, +15 in 0.1 s: the place shakes its head. Turns add
// up, so wiggles started over each other bring it back upright.
[[nodiscard]] engine::RefPtr<engine::Action> wiggle();

// Every list shuffled with a generator restarted from the same seed, so all receive one
// permutation and entry i of each still belongs together. The lists are of one length.
template <class First, class... Rest>
void shuffleAligned(std::uint32_t seed, First& first, Rest&... rest) {
    assert(((rest.size() == first.size()) && ...) && "aligned lists differ in length");
    shuffle(first, seed);
    (shuffle(rest, seed), ...);
}

// The object the child drags: a finger moving over it takes it (whatever it was doing:
// a glide home stops), and from then on it sits centred under that finger until that
// finger lets go. One finger at a time; a hidden object is not taken.
class DragObject {
public:
    void set(engine::Node* node);
    [[nodiscard]] engine::Node* node() const { return set_.node(0); }

    // Finger `finger` at world point `world` takes the object if it lies over it and no
    // finger holds it yet. True when it took it now.
    bool pickUpUnder(int finger, engine::Vec2 world);
    // The object to the finger's point, when that finger holds it.
    bool follow(int finger, engine::Vec2 world);
    // That finger lets go: true when it was holding the object.
    bool drop(int finger);
    // Lets go whatever holds it (the object is sent somewhere by the game).
    void release() { set_.dropAny(); }
    [[nodiscard]] bool held() const { return set_.held() != kit::DragSet::kNone; }

private:
    kit::DragSet set_;
};

} // namespace puzzle
