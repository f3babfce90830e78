#pragma once
// The music: five background tracks that loop, and the two songs of the learning boards.
//
// A track is an exact whole number of bars long. It is rendered a few seconds longer
// (notes ring on, the room echoes) and that tail is mixed back onto the head, so the
// last sample runs on into the first and the loop has no click.
//
// The songs follow the boards' schedules: the alphabet song sings letter k (0 = A …
// 25 = Z) at 0.1 + 0.55·k s and is over before the board's 12 s tail after the last
// step ends; the counting song sings number k (1–10) at 0.1 + 1.9·(k − 1) s and ends
// within the 2.0 s tail after its last step.

#include "sound/Audio.hpp"

namespace assetgen::music {

// The schedule a song keeps: step k at firstStep + k · step, `steps` steps, then the
// end-of-song step one interval after the last, then `tail` seconds until the board
// returns to its start (and starts a background track).
struct Schedule {
    double firstStep;
    double step;
    int steps;
    double tail;

    [[nodiscard]] double stepTime(int k) const { return firstStep + step * k; }
    [[nodiscard]] double endStep() const { return stepTime(steps); }
    [[nodiscard]] double boardReturn() const { return endStep() + tail; }
};

inline constexpr Schedule kAlphabetSchedule{0.1, 0.55, 26, 12.0};
inline constexpr Schedule kCountingSchedule{0.1, 1.9, 10, 2.0};

// Background track n (1–5): stereo, 30–60 s, a whole number of bars.
Audio backgroundTrack(int n);
// The length of track n's loop in frames (what backgroundTrack(n).frames() is).
std::size_t trackFrames(int n);

// The alphabet song and the counting song (stereo).
Audio alphabetSong();
Audio countingSong();

} // namespace assetgen::music
