/*
 * Turns SDL key events into what the app understands and passes them to the engine's event
 * dispatcher, except for the full-screen key, which goes to the host's callback. The meaning of a
 * key is worked out afresh for press and release, without any state kept between events.
 */
#include "platform/DesktopKeys.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"

#include <SDL_keyboard.h>

namespace platform {

using engine::KeyCode;

KeyMeaning meaningOf(std::int32_t key, std::int32_t place) {
    const auto app = [](KeyCode code) { return KeyMeaning{KeyMeaning::Kind::App, code}; };
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return app(KeyCode::KEY_BACK);
    case SDLK_F11: return {KeyMeaning::Kind::FullScreen};
    case SDLK_SPACE: return app(KeyCode::KEY_SPACE);
    default: break;
    }
    // The keypad codes run from 1 to 9 with 0 after them, so 0 needs its own test. Keypad 3 gives
    // '1' + 2, which is '3'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return app(static_cast<KeyCode>('1' + (key - SDLK_KP_1)));
    if (key == SDLK_KP_0) return app(KeyCode::KEY_0);
    // The top row by its place: 1 to 9, then 0.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return app(static_cast<KeyCode>('1' + (place - SDL_SCANCODE_1)));
    if (place == SDL_SCANCODE_0) return app(KeyCode::KEY_0);
    // Below SDLK_SCANCODE_MASK a keycode is the character the key types.
    if (key > 0 && key < 128) {
        // The top row was settled above by place, so an AZERTY key that types & there has already
        // become KEY_1 and does not end up as a symbol.
        const KeyCode code = engine::keyForCharacter(static_cast<char>(key));
        if (code != KeyCode::KEY_NONE) return app(code);
        if (key > ' ' && key < 127) return app(KeyCode::KEY_SYMBOL);
        return {};  // Tab, Enter, Delete and the other control characters
    }
    if (key >= 128 && (key & SDLK_SCANCODE_MASK) == 0) return app(KeyCode::KEY_SYMBOL);  // é, ß, ...
    return {};
}

bool windowLocked() {
    const engine::Application* app = engine::Application::getInstance();
    return app && app->locksWindow();
}

void DesktopKeys::key(std::int32_t key, std::int32_t place, bool pressed, bool repeat) {
    if (repeat) return;
    const KeyMeaning meaning = meaningOf(key, place);
    switch (meaning.kind) {
    case KeyMeaning::Kind::None: break;
    case KeyMeaning::Kind::App:
        engine::Director::getInstance()->getEventDispatcher()->dispatchKey(meaning.code, pressed);
        break;
    case KeyMeaning::Kind::FullScreen:
        // Only the press counts; acting on the release too would switch straight back. An empty
        // callback is skipped, since calling one throws.
        if (pressed && !windowLocked() && switchFullScreen_) switchFullScreen_();
        break;
    }
}

} // namespace platform
