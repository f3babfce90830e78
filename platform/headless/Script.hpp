#pragma once
// The headless runner's script: one command a line, read strictly.
//
//   # open the letters, tap A, look
//   wait 1.5
//   tap 120 1100
//   set Parent Mode true
//   shot out/a.png
//
// Blank lines and lines whose first non-blank character is '#' are skipped. Numbers are
// plain decimals (no '+', no hex, no inf/nan); a line that cannot be read is an error
// naming its line number, and nothing of a script with an error runs. The commands and
// their timing are described in docs/headless.md; Runner carries them out.

#include "engine/Types.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

// One frame of simulated time.
inline constexpr double kFrameSeconds = 1.0 / 60.0;
// Longest span one command may cover: an hour of frames.
inline constexpr std::uint64_t kMaxFrames = 60ull * 60 * 60;

// Frames that `seconds` of simulated time take: rounded up, so that at least that much
// time has passed afterwards (1.0 s is 60 frames, 0.01 s one frame, 0 none).
[[nodiscard]] std::uint64_t framesFor(double seconds);

struct Command {
    enum class Kind {
        Wait,        // frames: how many
        Frames,      // frames
        Tap,         // a
        Down,        // a, id
        Move,        // a, id
        Up,          // a, id
        Drag,        // a -> b, frames: the moves
        KeyBack,     // the back key, pressed and released
        Key,         // key, place; keyAction
        Window,      // a: the window's size in pixels
        Click,       // a: a window point in pixels from the top left
        Background,
        Foreground,
        Set,         // text: the key, value
        Shot,        // text: the path
        Dump,        // text: the path
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;              // 1-based line in the script (0 when built in code)
    std::uint64_t frames = 0;
    engine::Vec2 a, b;         // design units, origin bottom left
    int id = 0;                // touch id
    std::string text;
    bool value = false;
    // Key: the SDL keycode and scancode the name stands for, and whether the key goes down
    // and up (Tap) or only one of the two.
    enum class KeyAction { Tap, Down, Up };
    std::int32_t key = 0, place = 0;
    KeyAction keyAction = KeyAction::Tap;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedLine {
    std::optional<Command> command;  // empty for blank and comment lines
    std::optional<ScriptError> error;
};

// One line (without its newline; a trailing '\r' is ignored).
[[nodiscard]] ParsedLine parseLine(std::string_view line, int lineNumber);

struct Script {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first line that could not be read
};

[[nodiscard]] Script parseScript(std::string_view text);

// "script:12: tap needs X Y" — the form the runner prints.
[[nodiscard]] std::string describe(const ScriptError& error);

} // namespace platform::headless
