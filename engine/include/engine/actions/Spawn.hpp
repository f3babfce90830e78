#pragma once
// Several actions at the same time, all started together; the duration is that of the
// longest, and each part ends at its own duration.
//
//   EaseOut::create(Spawn::create(ScaleTo::create(1, 2), MoveTo::create(1, centre)), 2)

#include "engine/Action.hpp"

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    template <class... Ts>
    static RefPtr<Spawn> create(const RefPtr<Ts>&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;
};

} // namespace engine
