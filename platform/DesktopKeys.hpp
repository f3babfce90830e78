#pragma once
// The desktop keyboard, the same for the window and the headless runner (whose script
// names keys as SDL does): what each key is to the app, and the lock a child at the
// keyboard meets.
//
// Escape, Backspace and the device's back key are the back key (KEY_BACK); letters and
// digits are their own keys; the space bar is KEY_SPACE and every other key that types a
// character KEY_SYMBOL; F11 switches full screen. Keys go to the app pressed and released,
// without the repeats of a key held down. While the app locks its window
// (Application::locksWindow, Parent Mode) the keys that change the window (F11) do
// nothing at all; the others go to the app as always (what the back key does under
// Parent Mode is the app's: it has to be held).

#include "engine/Events.hpp"

#include <cstdint>
#include <functional>

namespace platform {

struct KeyMeaning {
    enum class Kind {
        None,        // nothing: a modifier, a function key, an arrow...
        App,         // `code` goes to the app
        FullScreen,  // the host switches full screen
    };
    Kind kind = Kind::None;
    engine::KeyCode code = engine::KeyCode::KEY_NONE;
    constexpr bool operator==(const KeyMeaning&) const = default;
};

// By the key's SDL keycode (`key`, its character in the keyboard's layout) and SDL
// scancode (`place`, where it sits on the keyboard): a digit is also told by its place on the top row, so the row counts on
// layouts whose top row types symbols unless shifted.
[[nodiscard]] KeyMeaning meaningOf(std::int32_t key, std::int32_t place);

// True while the running app locks its window (false with no app).
[[nodiscard]] bool windowLocked();

class DesktopKeys {
public:
    // `switchFullScreen` is the host's: it switches the window in or out of full screen.
    explicit DesktopKeys(std::function<void()> switchFullScreen) : switchFullScreen_(std::move(switchFullScreen)) {}

    // One key event of the keyboard. Repeats (a key held down) do nothing.
    void key(std::int32_t key, std::int32_t place, bool pressed, bool repeat);

private:
    std::function<void()> switchFullScreen_;
};

} // namespace platform
