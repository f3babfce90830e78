#pragma once
// A sound-step counter: a scene that steps through a short list of sounds (an animal's
// three calls, a vehicle's horns, a number's two phrases) keeps one int and asks it which
// entry plays now. While the counter is inside the list it plays that entry and moves on;
// once it has run past the end it is set back to 0 and entry 0 plays without moving on, so
// entry 0 comes twice at every wrap:
//
//   int cursor = 0;
//   for (...) play(calls[kit::nextSound(cursor, 3)]);   // 0, 1, 2, 0, 0, 1, 2, 0, 0, ...
//
// The counter is the scene's own (one shared by all its buttons, or one per object).

namespace kit {

// The entry of a list of `count` sounds to play now; `counter` moves on as above.
[[nodiscard]] constexpr int nextSound(int& counter, int count) {
    if (counter >= 0 && counter <= count - 1) return counter++;
    counter = 0;
    return 0;
}

} // namespace kit
