/*
 * Builds an action defined by its duration alone, so played backwards it is simply its own clone.
 */
#include "engine/actions/DelayTime.hpp"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float duration) { return RefPtr<DelayTime>(new DelayTime(duration)); }
RefPtr<Action> DelayTime::clone() const { return withTag(create(duration_)); }
RefPtr<Action> DelayTime::reverse() const { return clone(); }

} // namespace engine
