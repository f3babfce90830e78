#pragma once
// A sound-step counter: which entry of a short list of sounds plays next. It counts 0, 1,
// ... up to the last entry; past the end it goes back to 0 and plays entry 0 without
// counting on, so entry 0 plays twice in a row at every wrap: with two entries 0, 1, 0,
// 0, 1, 0, 0, 1, ...; with three 0, 1, 2, 0, 0, 1, 2, 0, ... One counter may serve
// several lists (the bear's garments and giggles share one).
//
//   kit::SoundStep step_;
//   sound->playEffect(pair[step_.next(2)]);

namespace kit {

class SoundStep {
public:
    // The entry to play now of a list of `entries`, and the counter moved on.
    int next(int entries) {
        if (count_ > entries - 1) {
            count_ = 0;
            return 0;
        }
        return count_++;
    }
    [[nodiscard]] int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

} // namespace kit
