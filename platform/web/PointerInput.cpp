/*
 * Keeps one entry for each pressed pointer, from down() to up() or cancel(), and passes each
 * change to the sink in design units.
 */
#include "platform/web/PointerInput.hpp"

namespace platform::web {

void PointerInput::down(int pointerId, int button, engine::Vec2 output) {
    if (button != 0 || touches_.count(pointerId) || !box_.onPicture(output)) return;
    if (int(touches_.size()) >= kMaxTouches) return;
    // The search starts over after each clash because the map is ordered by pointer, not by touch
    // id. With ids 0 and 2 in use, 0 clashes, 1 does not, and 1 is taken.
    int id = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [pointer, touch] : touches_)
            if (touch.id == id) {
                taken = true;
                ++id;
                break;
            }
    }
    const engine::Vec2 at = box_.toDesign(output);
    touches_[pointerId] = {id, at};
    sink_(engine::TouchPhase::Began, id, at);
}

void PointerInput::move(int pointerId, engine::Vec2 output) {
    auto it = touches_.find(pointerId);
    if (it == touches_.end()) return;
    it->second.last = box_.toDesign(output);
    sink_(engine::TouchPhase::Moved, it->second.id, it->second.last);
}

void PointerInput::up(int pointerId, engine::Vec2 output) {
    auto it = touches_.find(pointerId);
    if (it == touches_.end()) return;
    const int id = it->second.id;
    // Erased before the sink is called, so a sink that calls back in finds the touch gone.
    touches_.erase(it);
    sink_(engine::TouchPhase::Ended, id, box_.toDesign(output));
}

void PointerInput::cancel(int pointerId) {
    auto it = touches_.find(pointerId);
    if (it == touches_.end()) return;
    const Active gone = it->second;
    touches_.erase(it);
    sink_(engine::TouchPhase::Cancelled, gone.id, gone.last);
}

} // namespace platform::web
