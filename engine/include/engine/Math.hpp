#pragma once
// The circle constant, one definition for the engine, the games and the asset generator
// (which includes this header alone: standard library only, no engine type).

#include <numbers>

namespace engine {

inline constexpr double kPi = std::numbers::pi;

} // namespace engine
