#pragma once
// The particle systems' own random numbers. Scenes draw their random choices from
// lrand48() and tests replay its sequence, so particles must never take numbers from it:
// they use this small generator instead (xorshift64*, one state shared by every system,
// a fixed seed at start so headless runs repeat exactly).

#include <cstdint>

namespace engine::particles {

void seedRandom(std::uint64_t seed);
// The state at start.
void resetRandom();
// Uniform in [-1, 1].
float randomMinus1To1();

} // namespace engine::particles
