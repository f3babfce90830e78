/*
 * Runs a whole mono recording through Rubber Band in two passes over the same blocks of 4096
 * frames. The first pass only studies the sound; the second processes it and empties the stretcher
 * after each block. Offline mode needs the full study before the first process call.
 */
#include "sound/Stretch.hpp"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen {

Audio shiftPitch(const Audio& audio, double semitones, bool keepFormants, double timeRatio) {
    if (audio.channels != 1) throw std::invalid_argument("shiftPitch: mono only");
    // Too small a change to be worth the engine: the input comes back as it is.
    if (std::fabs(semitones) < 1e-3 && std::fabs(timeRatio - 1.0) < 1e-4) return audio;
    using RB = RubberBand::RubberBandStretcher;
    RB::Options options = RB::OptionProcessOffline | RB::OptionEngineFiner | RB::OptionThreadingNever |
                          RB::OptionPitchHighQuality | RB::OptionChannelsTogether;
    if (keepFormants) options |= RB::OptionFormantPreserved;
    // The pitch scale is a frequency ratio: 12 semitones give 2, and -12 give 0.5.
    RB stretcher(static_cast<std::size_t>(audio.rate), 1, options, timeRatio, std::pow(2.0, semitones / 12.0));
    const std::size_t frames = audio.frames();
    stretcher.setExpectedInputDuration(frames);
    const std::size_t block = 4096;
    for (std::size_t at = 0; at < frames; at += block) {
        const float* in = audio.samples.data() + at;
        // The last block must carry the final flag. With 10000 frames that is the third one, which
        // starts at 8192 and holds 1808.
        stretcher.study(&in, std::min(block, frames - at), at + block >= frames);
    }
    Audio out;
    out.rate = audio.rate;
    std::vector<float> buf(block);
    auto drain = [&] {
        for (int avail = stretcher.available(); avail > 0; avail = stretcher.available()) {
            float* o = buf.data();
            const std::size_t got = stretcher.retrieve(&o, std::min<std::size_t>(static_cast<std::size_t>(avail), block));
            out.samples.insert(out.samples.end(), buf.begin(), buf.begin() + static_cast<long>(got));
        }
    };
    for (std::size_t at = 0; at < frames; at += block) {
        const float* in = audio.samples.data() + at;
        stretcher.process(&in, std::min(block, frames - at), at + block >= frames);
        drain();
    }
    drain();  // offline and unthreaded: the last block's output is all there now
    return out;
}

} // namespace assetgen
