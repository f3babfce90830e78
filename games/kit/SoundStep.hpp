#pragma once
// A sound-step counter: which entry of a short list of sounds plays now (an animal's three
// calls, a vehicle's horns, a number's two phrases, the bear's pairs). While the counter is
// inside the list it plays that entry and moves on; once it has run past the end it is set
// back to 0 and entry 0 plays without moving on, so entry 0 comes twice at every wrap:
// with two entries 0, 1, 0, 0, 1, 0, 0, 1, ...; with three 0, 1, 2, 0, 0, 1, 2, 0, ...
// One counter may serve several lists (the bear's garments and giggles share one).
//
//   int cursor = 0;                                        // a scene's own int
//   play(calls[kit::nextSound(cursor, 3)]);
//
//   kit::SoundStep step_;                                  // or the counter as a member
//   sound->playEffect(pair[step_.next(2)]);

namespace kit {

// The entry of a list of `count` sounds to play now; `counter` moves on as above.
[[nodiscard]] constexpr int nextSound(int& counter, int count) {
    if (counter >= 0 && counter <= count - 1) return counter++;
    counter = 0;
    return 0;
}

class SoundStep {
public:
    // The entry to play now of a list of `entries`, and the counter moved on.
    int next(int entries) { return nextSound(count_, entries); }
    [[nodiscard]] int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

} // namespace kit
