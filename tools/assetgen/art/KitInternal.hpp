// What the kit's own files share and no picture needs: the circle constant and degrees.
#pragma once

#include <numbers>

namespace art::kit {
inline constexpr double kPi = std::numbers::pi;
inline double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace art::kit
