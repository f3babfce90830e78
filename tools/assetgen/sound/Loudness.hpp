#pragma once
// Loudness: every sound leaves the generator at the loudness of its kind, measured the
// way broadcast meters measure it (ITU-R BS.1770 with K-weighting and gating, by
// libebur128), with its true peak (the peak between the samples, which the decoder's
// reconstruction reaches) held under -1 dBTP.
//
// The kinds sit at different levels so that speech is always the clearest thing and
// nothing startles: words on top, effects under them, the loud celebration effects
// (fireworks, which a solve fires several at a time) lower still, and music in between
// (the games play it at a fraction of full volume on top of that).
//
// A sound shorter than one 400 ms measuring block is measured over one block, with
// silence after it: a short pop counts as the short sound it is.

#include "core/Registry.hpp"
#include "sound/Audio.hpp"

namespace assetgen {

inline constexpr double kPeakCeilingDb = -1.0;  // dBTP, every file after decoding

// The loudness a kind is brought to, and the window a generated file must lie in.
struct LoudnessWindow {
    double target;       // LUFS, integrated
    double tolerance;    // LU either side of the target the decoded file may lie
    double maxMomentary; // LUFS: no 400 ms stretch louder than this
};
LoudnessWindow loudnessWindow(SoundKind kind);

// What libebur128 measures of a sound (channels as they are: a mono sound is one channel).
struct LoudnessMeasure {
    double integrated = -120;  // LUFS; -120 for silence
    double maxMomentary = -120;
    double truePeak = -120;    // dBTP
};
LoudnessMeasure measureLoudness(const Audio& audio);

// Integrated loudness in LUFS (-120 for silence), and the true peak in dBTP.
double loudnessLufs(const Audio& audio);
double truePeakDb(const Audio& audio);

// Brings the sound to its kind's target. Effects and speech get a look-ahead peak limiter
// and 3 ms fades at both ends; music (which loops) a memoryless soft clip, so its first
// and last samples still meet.
void normalise(Audio& audio, SoundKind kind);

// Within one file the words are never quieter than the effect around them: scales
// `effect` down, when it needs it, so that neither its loudness nor its loudest 400 ms
// stretch comes within `marginLu` of the words' (each measured on its own).
void keepUnderWords(const Audio& words, Audio& effect, double marginLu = 2.0);

// --- the earlier, plain measures; kept for the recipes that use them ---

inline constexpr double kTargetRmsDb = -17.0;  // dBFS
// Gated RMS in dBFS (20 ms blocks, gates at -60 dBFS and 10 dB under the mean of the loud
// blocks, channels mixed); -120 for silence.
double gatedRmsDb(const Audio& audio);
// Highest absolute sample in dBFS.
double peakDb(const Audio& audio);

} // namespace assetgen
