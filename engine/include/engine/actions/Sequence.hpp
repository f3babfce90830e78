#pragma once
// One action after another. Each part starts when the one before it has finished (so a
// move in a sequence starts from where the node is at that moment); an instant part (a
// CallFunc) runs in the step that reaches it. The duration is the sum of the parts.
//
//   node->runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create(f)));
//   Sequence::create({a, b, c});
//
// The sequence owns its parts. It can be eased, repeated and reversed (the reverse plays
// the reversed parts in the opposite order).

#include "engine/Action.hpp"

#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    template <class... Ts>
    static RefPtr<Sequence> create(const RefPtr<Ts>&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return actions_; }

private:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;   // start time of each part, seconds from the start
    std::size_t current_ = 0;      // the part being played; actions_.size() once all are done
    bool currentStarted_ = false;
};

} // namespace engine
