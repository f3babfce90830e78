#pragma once
// The quiet answer for a touch that nothing else answers: a soft ring that opens and
// fades at the finger, with no sound, no vibration and no change to the scene's play. A
// touch counts as answered when a sound starts, a vibration is asked for or the scene
// changes (engine::answers) before the finger lifts, or within kWait seconds of its
// touching down for a finger that stays where it is; otherwise the ring shows, and the
// event log records a "ripple" with the point (design units). A finger that drags (moves
// more than kDrag units) is answered by what the game draws under it and is judged when
// it lifts, at the point where it lifts: a drop nothing answers gets its ring there. The
// ring is hollow, so what the game draws under the finger stays in sight.
//
// The frame adds one to every game, the menu pages and the splash add one each: no game
// draws its own. It hears every touch first (a listener of fixed priority below the
// scene's), takes none away from anybody, and goes with the layer it belongs to.
// Main thread only.

#include "engine/Node.hpp"
#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

class TouchRipples : public engine::Node {
public:
    static constexpr float kWait = 0.1f;  // seconds a finger that stays waits for an answer
    static constexpr float kDrag = 12;    // design units a finger moves to be dragging
    static constexpr int kZ = 1000;       // over everything else of its layer
    static constexpr float kSeconds = 0.45f;

    // A node for `layer` (added to it at kZ), hearing every touch while it runs.
    static engine::RefPtr<TouchRipples> addTo(engine::Node* layer);
    [[nodiscard]] std::string_view className() const override { return "TouchRipples"; }

    void update(float dt) override;

private:
    struct Pending {
        int id;
        engine::Vec2 down;         // world point where it touched down
        engine::Vec2 at;           // where it is now
        std::uint64_t answers;     // engine::answers::count() when it touched down
        float age = 0;
        bool dragging = false;
        bool lifted = false;
    };

    // Shown, or not, once the pending touch has had its chance to be answered.
    void settle(const Pending& touch);
    void show(engine::Vec2 world);

    std::vector<Pending> pending_;
};
