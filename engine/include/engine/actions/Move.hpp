#pragma once
// Moves: MoveBy shifts a node by a delta, MoveTo takes it to a point, over a duration.
//
// Moves stack: each step applies only this move's own change since its last step, so
// two moves on one node add up, and a position the game sets meanwhile (a per-frame
// drift, a drag) is kept and the move carries on from there. Left alone, a node ends
// exactly at the MoveTo's point, or at start + delta for a MoveBy.

#include "engine/Action.hpp"
#include "engine/Types.hpp"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    // Where the move ends when nothing else moves the node.
    [[nodiscard]] virtual Vec2 endPosition() const { return start_ + delta_; }

    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;  // the position this move set last
    Vec2 drift_;     // what others moved the node by meanwhile
};

class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position);

    [[nodiscard]] RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

protected:
    [[nodiscard]] Vec2 endPosition() const override { return end_; }

private:
    MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}
    Vec2 end_;
};

} // namespace engine
