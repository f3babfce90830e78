#pragma once
// MP3 encoding with LAME: constant bit rate, 44.1 kHz, no ID3 tags. The first frame is
// the encoder's info frame (delay and padding, no dates), which lets gapless decoders
// loop the music without a gap.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen {

// kbps: 80 for effects and speech (mono), 128 for music.
std::string encodeMp3(const Audio& audio, int kbps);

} // namespace assetgen
