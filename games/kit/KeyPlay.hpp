#pragma once
// Keys as play, for scenes a child bangs a keyboard in: where a key's tap feedback goes and
// how often it may come.
//
//   engine::Vec2 at = kit::freePoint(this, {origin_, measured_});  // no picture or button there
//   if (limit_.allow(director->getTotalTime())) tapFeedback(at);
//
// freePoint draws with lrand48, like every random choice of the games. Main thread only.

#include "engine/Node.hpp"
#include "engine/Types.hpp"

#include <optional>

namespace kit {

// A random point of `area` (in the space of `space`, a margin of 6 % kept from its edges)
// that no picture or button shown under `space` covers: sprites and widgets that are
// visible with all their parents and smaller than half the area, so a background is no
// cover. After `tries` covered candidates, the last one.
[[nodiscard]] engine::Vec2 freePoint(const engine::Node* space, engine::Rect area, int tries = 16);

// At most one event every `interval` seconds: allow(now) says whether one may happen at
// time `now` (seconds, never going back) and counts it when it may. Whatever comes in
// between is dropped, not queued, so a held key or a flat hand cannot pile events up.
class RateLimit {
public:
    explicit RateLimit(double interval) : interval_(interval) {}
    [[nodiscard]] bool allow(double now) {
        if (last_ && now - *last_ < interval_) return false;
        last_ = now;
        return true;
    }

private:
    double interval_;
    std::optional<double> last_;
};

} // namespace kit
