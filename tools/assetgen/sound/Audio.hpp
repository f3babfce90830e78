#pragma once
// A sound in memory: float samples in [-1, 1], interleaved when there are two channels.
// Every recipe of the generator produces one; the encoder turns it into MP3.

#include <cstddef>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

struct Audio {
    int rate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;  // frames × channels

    Audio() = default;
    explicit Audio(std::size_t frames, int channelCount = 1)
        : channels(channelCount), samples(frames * static_cast<std::size_t>(channelCount), 0.0f) {}

    [[nodiscard]] std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / rate; }
};

} // namespace assetgen
