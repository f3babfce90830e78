// What the kit's own files share and no picture needs: the circle constant and degrees.
#pragma once

#include "engine/Math.hpp"

namespace art::kit {
using engine::kPi;
inline double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace art::kit
