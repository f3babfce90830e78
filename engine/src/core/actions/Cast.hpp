#pragma once
// Narrowing the RefPtr<Action> that clone() and reverse() return to the kind a composite
// holds. clone() keeps the kind; a reverse is of the same family (the reverse of an
// interval action is an interval action).

#include "engine/Action.hpp"

#include <cassert>

namespace engine::detail {

template <class T>
RefPtr<T> as(RefPtr<Action> action) {
    assert((!action || dynamic_cast<T*>(action.get())) && "action of the wrong kind");
    return RefPtr<T>(static_cast<T*>(action.get()));
}

} // namespace engine::detail
