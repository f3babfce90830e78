#pragma once
// The real-time clock, read through the engine so that tests and the headless runner's
// --clock can pin it. Shuffles seed their generator from it.

#include <cstdint>
#include <functional>

namespace engine::clock {

// Nanoseconds since the epoch (CLOCK_REALTIME unless overridden).
[[nodiscard]] std::int64_t realtimeNs();

// Replaces the clock; an empty function restores the system clock.
void setSource(std::function<std::int64_t()> source);

} // namespace engine::clock
