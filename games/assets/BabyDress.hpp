#pragma once
// Dress the bear's files so far: the bear's two face animations, a smile and a giggle.

#include "games/assets/Paths.hpp"

namespace assets::bear {

inline constexpr Series kSmile{"res/I_Dress_up/BEAR-FACE-ANIMATION/BEAR-01/bear_01", 10};
inline constexpr Series kGiggle{"res/I_Dress_up/BEAR-FACE-ANIMATION/BEAR-02/bear_02", 10};

} // namespace assets::bear
