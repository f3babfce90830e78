#pragma once
// The page's pointer events as engine touches. Every finger on a touch screen is a touch
// of its own, several at once; the mouse is one finger while its main button is held
// (other buttons do nothing); a pen is a finger. A touch gets the smallest touch id not in
// use (0 for a lone finger or the mouse, as on the desktop), at most kMaxTouches at once.
// A press on the black bars beside the picture is no touch; a finger that began on the
// picture is followed wherever it goes. Points arrive in canvas pixels from the top left
// and leave in design units (Letterbox).

#include "engine/Events.hpp"
#include "engine/Types.hpp"
#include "platform/web/Letterbox.hpp"

#include <functional>
#include <map>

namespace platform::web {

class PointerInput {
public:
    static constexpr int kMaxTouches = 10;
    using Sink = std::function<void(engine::TouchPhase, int touchId, engine::Vec2 design)>;

    explicit PointerInput(Sink sink) : sink_(std::move(sink)) {}
    void setLetterbox(const Letterbox& box) { box_ = box; }

    // `button` is the pointer event's: 0 for a finger, a pen or the mouse's main button.
    void down(int pointerId, int button, engine::Vec2 output);
    void move(int pointerId, engine::Vec2 output);
    void up(int pointerId, engine::Vec2 output);
    // The browser took the pointer away (a system gesture): its touch is cancelled.
    void cancel(int pointerId);
    // Forgets every touch without a word: the host cancels them in the dispatcher (the
    // page went to the background, the window lost focus).
    void forgetAll() { touches_.clear(); }

    [[nodiscard]] int activeTouches() const { return int(touches_.size()); }

private:
    Sink sink_;
    Letterbox box_;
    struct Active {
        int id;
        engine::Vec2 last;  // design units
    };
    std::map<int, Active> touches_;  // by pointer id
};

} // namespace platform::web
