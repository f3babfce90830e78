#pragma once
// Pitch and tempo changes of a recorded voice, by the Rubber Band library (offline, its
// finer engine): a syllable moved onto a note keeps its length, a voice made higher keeps
// its speed. Deterministic: the same input gives the same samples.

#include "sound/Audio.hpp"

namespace assetgen {

// Shifts a mono sound by `semitones` and stretches its length by `timeRatio` (2 = twice
// as long). keepFormants keeps the voice's own colour (a singer moved onto a note);
// without it the whole voice moves (a higher, smaller-sounding voice: a child's).
Audio shiftPitch(const Audio& audio, double semitones, bool keepFormants, double timeRatio = 1.0);

} // namespace assetgen
