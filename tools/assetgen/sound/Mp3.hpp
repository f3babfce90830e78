#pragma once
// MP3 encoding with LAME: constant bit rate, 44.1 kHz, no ID3 tags. The first frame is
// the encoder's info frame (delay and padding, no dates), which lets gapless decoders
// loop the music without a gap and start every sound on its first sample.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen {

// kbps: 80 for effects and speech (mono), 128 for music.
std::string encodeMp3(const Audio& audio, int kbps);

// A sound that starts at once: what comes before its first sample at `threshold` (of full
// scale; 0.02 is -34 dBFS) goes, all but `leadSeconds` of it, so a tap's sound is heard
// with the tap. The encoder's own delay needs nothing here: the info frame records it and
// the mixer's decoder skips it. Music keeps its start (its beats are timed from it).
void trimLeadingSilence(Audio& audio, float threshold = 0.02f, double leadSeconds = 0.001);

} // namespace assetgen
