/*
 * Gives the time in nanoseconds since the system clock's epoch, or whatever a source installed
 * with setSource returns; installing an empty function brings the system clock back.
 */
#include "engine/Clock.hpp"

#include <chrono>

namespace engine::clock {
namespace {
std::function<std::int64_t()>& source() {
    static std::function<std::int64_t()> s;
    return s;
}
} // namespace

std::int64_t realtimeNs() {
    if (auto& s = source()) return s();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void setSource(std::function<std::int64_t()> s) { source() = std::move(s); }

} // namespace engine::clock
