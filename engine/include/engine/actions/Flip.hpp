#pragma once
// Turning a card over. FlipBy turns a node about its vertical axis by an angle, adding to
// its rotation3D.y (two flips of 90° leave it at 180°, two of -90° bring it back), and
// makes the node two-sided: its width is drawn scaled by |cos| of the angle, so the card
// narrows to its edge at 90° and widens again without being mirrored. The game puts in
// the other face at the edge, between two flips:
//
//   card->runAction(Sequence::create(FlipBy::create(0.2f, 90), CallFunc::create([card] {
//       card->setTexture(front);
//       card->runAction(FlipBy::create(0.2f, 90));
//   })));
//
// Only a squash of the drawn quad: it works on any renderer, the software one included.

#include "engine/Action.hpp"

namespace engine {

class FlipBy : public ActionInterval {
public:
    static RefPtr<FlipBy> create(float duration, float degrees);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    FlipBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    float delta_;
    float start_ = 0;
};

} // namespace engine
