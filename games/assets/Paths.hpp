#pragma once
// How the generated files' names are written, for the generator, the games and the tests.
//
// A frame series: the numbered pictures of one animation, base0001.png … base<count>.png,
// the frame number always four digits ("res/x/T" with 3 gives res/x/T0003.png). The
// generator draws every frame of a series and the games play them; both name the series
// by one constant, so a frame path is formatted here and nowhere else.
//
//   inline constexpr assets::Series kTurtle{"res/B_Menu_page/TurtleAnimation/T", 9};
//   kTurtle.frame(3);  // "res/B_Menu_page/TurtleAnimation/T0003.png"
//
// A path that starts with "res/" may also be asked for without it, through the "res"
// search path: both name one file. Where a game asks for the shorter form (the event log
// shows it), it writes searched(kName) and the file keeps its one declaration.
//
// Standard library only: the generator includes it too.

#include <cassert>
#include <string>
#include <string_view>

namespace assets {

// The path without its leading "res/": the same file, found through the search path.
[[nodiscard]] constexpr const char* searched(const char* path) {
    assert(std::string_view(path).starts_with("res/") && "a path under res/");
    return path + 4;
}

// The path of frame n of the series at base: base + four digits + ".png".
[[nodiscard]] inline std::string framePath(std::string_view base, int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    std::string out(base);
    out += digits;
    out += ".png";
    return out;
}

struct Series {
    const char* base;  // the path up to the frame number
    int count;         // frames 1 … count

    [[nodiscard]] std::string frame(int n) const { return framePath(base, n); }
    [[nodiscard]] std::string first() const { return frame(1); }
};

} // namespace assets
