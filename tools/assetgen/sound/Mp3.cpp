/*
 * Turns interleaved float samples into an MP3 byte string held in memory, and separately cuts the
 * quiet start off a sound. Encoding splits the samples into one buffer per channel, feeds them to
 * LAME in chunks, flushes what the encoder still holds, then writes the finished info frame over
 * the space at the front. Trimming works in place on the samples, so it has an effect only when it
 * runs before encoding. The mutex is the only state shared between calls.
 */
#include "sound/Mp3.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {
// LAME builds shared tables on its first initialisation; keep that step serial.
std::mutex lameInitMutex;
} // namespace

std::string encodeMp3(const Audio& audio, int kbps) {
    if (audio.channels != 1 && audio.channels != 2) throw std::runtime_error("MP3: one or two channels");
    lame_global_flags* gf = nullptr;
    {
        std::lock_guard lock(lameInitMutex);
        gf = lame_init();
        if (gf == nullptr) throw std::runtime_error("MP3: lame_init failed");
        lame_set_in_samplerate(gf, audio.rate);
        lame_set_out_samplerate(gf, audio.rate);
        lame_set_num_channels(gf, audio.channels);
        lame_set_mode(gf, audio.channels == 1 ? MONO : JOINT_STEREO);
        lame_set_VBR(gf, vbr_off);
        lame_set_brate(gf, kbps);
        lame_set_quality(gf, 2);
        lame_set_write_id3tag_automatic(gf, 0);
        // Needed even at constant bit rate: this setting makes LAME reserve the first frame, which
        // is overwritten after the flush.
        lame_set_bWriteVbrTag(gf, 1);
        if (lame_init_params(gf) < 0) {
            // The handle is a raw pointer, so each failure path from here on closes it before
            // throwing.
            lame_close(gf);
            throw std::runtime_error("MP3: lame_init_params failed");
        }
    }

    const int frames = static_cast<int>(audio.frames());
    std::vector<float> left(static_cast<std::size_t>(frames)), right;
    if (audio.channels == 2) right.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // lame_encode_buffer_ieee_float takes samples in [-1, 1].
        if (audio.channels == 1) {
            left[static_cast<std::size_t>(i)] = std::clamp(audio.samples[static_cast<std::size_t>(i)], -1.0f, 1.0f);
        } else {
            left[static_cast<std::size_t>(i)] = std::clamp(audio.samples[2 * static_cast<std::size_t>(i)], -1.0f, 1.0f);
            right[static_cast<std::size_t>(i)] = std::clamp(audio.samples[2 * static_cast<std::size_t>(i) + 1], -1.0f, 1.0f);
        }
    }

    std::string out;
    // LAME's worst case for one call is 1.25 times the samples plus 7200 bytes: 10240 + 7200 + 16
    // = 17456 for a full chunk. Raising the chunk length means raising the 8192 here too.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(1.25 * 8192 + 7200 + 16));
    const int chunk = 8192;
    for (int at = 0; at < frames; at += chunk) {
        int n = std::min(chunk, frames - at);
        int written = lame_encode_buffer_ieee_float(gf, left.data() + at, audio.channels == 2 ? right.data() + at : nullptr,
                                                    n, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            lame_close(gf);
            throw std::runtime_error("MP3: encoding failed");
        }
        // Zero bytes is a normal result, as LAME holds samples back until a frame is full.
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    int written = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
    if (written < 0) {
        lame_close(gf);
        throw std::runtime_error("MP3: flush failed");
    }
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));

    // The info frame: LAME reserved room for it at the start of the stream.
    std::vector<unsigned char> tag(4096);
    // Has to follow the flush, when the totals are final, and precede the close. Copying over the
    // reserved bytes leaves the stream's length unchanged.
    std::size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) std::copy_n(tag.data(), tagSize, out.begin());
    lame_close(gf);
    return out;
}

void trimLeadingSilence(Audio& audio, float threshold, double leadSeconds) {
    const auto channels = static_cast<std::size_t>(audio.channels);
    const std::size_t frames = audio.frames();
    std::size_t first = 0;
    while (first < frames) {
        bool loud = false;
        // One channel reaching the threshold is enough to keep the frame.
        for (std::size_t c = 0; c < channels; ++c) loud = loud || std::fabs(audio.samples[first * channels + c]) >= threshold;
        if (loud) break;
        ++first;
    }
    if (first >= frames) return;  // all quiet: nothing to start with, left as it is
    const auto lead = static_cast<std::size_t>(leadSeconds * audio.rate);
    // At 44100 Hz the default lead is 44 frames: a first loud frame of 1000 cuts 956, while one of
    // 30 cuts nothing, which also keeps the unsigned subtraction from wrapping.
    const std::size_t cut = first > lead ? first - lead : 0;
    audio.samples.erase(audio.samples.begin(), audio.samples.begin() + static_cast<std::ptrdiff_t>(cut * channels));
}

} // namespace assetgen
