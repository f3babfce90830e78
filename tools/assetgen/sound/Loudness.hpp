#pragma once
// Loudness: every sound leaves the generator at the same gated RMS level, with its peaks
// held under a ceiling, so no effect, word or song is more than a few dB louder than
// another. The gated RMS ignores silence and quiet tails (20 ms blocks, an absolute gate
// at -60 dBFS and a relative gate 10 dB under the mean of the loud blocks).

#include "core/Registry.hpp"
#include "sound/Audio.hpp"

namespace assetgen {

inline constexpr double kTargetRmsDb = -17.0;   // dBFS, gated RMS
inline constexpr double kPeakCeilingDb = -1.0;  // dBFS

// Gated RMS in dBFS (channels mixed); -120 for silence.
double gatedRmsDb(const Audio& audio);
// Highest absolute sample in dBFS.
double peakDb(const Audio& audio);

// Brings the sound to the target. Effects and speech get a look-ahead peak limiter and
// 3 ms fades at both ends; music (which loops) a memoryless soft clip, so its first and
// last samples still meet.
void normalise(Audio& audio, SoundKind kind);

} // namespace assetgen
