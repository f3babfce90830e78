#pragma once
// Rotations in degrees, clockwise. RotateBy turns by an angle (any size: 720 is two
// turns); RotateTo turns the shorter way to an angle. RotateBy with a Vec3 turns the
// node's rotation3D: (0, a, 0) is a turn about the vertical axis, drawn as a horizontal
// squash, as a card flip uses.
//
// RotateBy stacks as MoveBy does: each step applies only its own change since its last
// step, so two overlapping turns add up (a second wiggle started during the first leaves
// the node where it began), and an angle set meanwhile is kept.

#include "engine/Action.hpp"
#include "engine/Types.hpp"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    static RefPtr<RotateBy> create(float duration, Vec3 degrees);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, Vec3 degrees, bool is3D) : ActionInterval(duration), delta_(degrees), is3D_(is3D) {}
    [[nodiscard]] Vec3 current() const;

    Vec3 delta_;  // z is the 2D angle
    bool is3D_;
    Vec3 start_;
    Vec3 previous_;  // the angles this turn set last
    Vec3 drift_;     // what others turned the node by meanwhile
};

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);

    [[nodiscard]] RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    float end_;
    float start_ = 0;
    float delta_ = 0;
};

} // namespace engine
