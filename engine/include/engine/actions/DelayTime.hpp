#pragma once
// A pause of a given duration: does nothing, then is done. Mostly the first part of a
// Sequence ("wait 1.0 s, then...").

#include "engine/Action.hpp"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);

    [[nodiscard]] RefPtr<Action> clone() const override;
    [[nodiscard]] RefPtr<Action> reverse() const override;

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace engine
