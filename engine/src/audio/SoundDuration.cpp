#include "audio/SoundDuration.hpp"

#include <array>
#include <fstream>
#include <vector>

namespace engine::audio {
namespace {

// Layer III bitrates in kbit/s by index; index 0 (free format) and 15 are unusable.
constexpr std::array<int, 16> kBitrateMpeg1 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> kBitrateMpeg2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<int, 3> kRateMpeg1 = {44100, 48000, 32000};

struct FrameHeader {
    bool mpeg1 = true;
    int sampleRate = 0;
    int bitrateKbps = 0;
    bool mono = false;
    int samplesPerFrame = 0;
};

std::uint32_t be32(std::span<const std::uint8_t> b, size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           std::uint32_t(b[at + 3]);
}

std::optional<FrameHeader> parseHeader(std::span<const std::uint8_t> b, size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return std::nullopt;
    int version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5, 1: reserved
    int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
    int bitrateIndex = b[at + 2] >> 4;
    int rateIndex = (b[at + 2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    FrameHeader h;
    h.mpeg1 = version == 3;
    h.sampleRate = kRateMpeg1[size_t(rateIndex)] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    h.bitrateKbps = (h.mpeg1 ? kBitrateMpeg1 : kBitrateMpeg2)[size_t(bitrateIndex)];
    h.mono = (b[at + 3] >> 6) == 3;
    h.samplesPerFrame = h.mpeg1 ? 1152 : 576;
    return h;
}

size_t id3v2Size(std::span<const std::uint8_t> b) {
    if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    size_t size = size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 | size_t(b[8] & 0x7F) << 7 |
                  size_t(b[9] & 0x7F);
    bool footer = (b[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

bool tagAt(std::span<const std::uint8_t> b, size_t at, const char* tag) {
    if (at + 4 > b.size()) return false;
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] != std::uint8_t(tag[i])) return false;
    return true;
}

} // namespace

std::optional<double> mp3DurationSeconds(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    // The first frame is the first header followed by a second one where its length
    // says, or the first header at the end of the data we have; a lone 0xFFE pattern
    // inside a tag or junk is not taken for a frame.
    for (size_t at = 0; at + 4 <= head.size(); ++at) {
        auto h = parseHeader(head, at);
        if (!h) continue;

        // Encoders put a Xing/Info header (or a VBRI one) in the first frame, after the
        // side information, holding the number of frames of the stream.
        size_t sideInfo = h->mpeg1 ? (h->mono ? 17 : 32) : (h->mono ? 9 : 17);
        size_t xing = at + 4 + sideInfo;
        if (tagAt(head, xing, "Xing") || tagAt(head, xing, "Info")) {
            if (xing + 12 <= head.size() && (be32(head, xing + 4) & 1)) {
                std::uint32_t frames = be32(head, xing + 8);
                return double(frames) * h->samplesPerFrame / h->sampleRate;
            }
        }
        size_t vbri = at + 4 + 32;
        if (tagAt(head, vbri, "VBRI") && vbri + 18 <= head.size()) {
            std::uint32_t frames = be32(head, vbri + 14);
            return double(frames) * h->samplesPerFrame / h->sampleRate;
        }

        size_t frameBytes = size_t(h->samplesPerFrame / 8) * size_t(h->bitrateKbps) * 1000 / size_t(h->sampleRate);
        if (frameBytes < 4) continue;
        if (at + frameBytes + 4 <= head.size() && !parseHeader(head, at + frameBytes)) continue;

        // Constant bitrate: the length follows from the bytes from here to the end.
        if (fileSize <= at) return std::nullopt;
        return double(fileSize - at) * 8.0 / (h->bitrateKbps * 1000.0);
    }
    return std::nullopt;
}

std::optional<double> soundFileDurationSeconds(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto end = in.tellg();
    if (end <= 0) return std::nullopt;
    auto fileSize = std::uint64_t(end);

    std::vector<std::uint8_t> head(10);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()))) return std::nullopt;
    std::uint64_t skip = id3v2Size(head);
    if (skip >= fileSize) return std::nullopt;

    head.assign(size_t(std::min<std::uint64_t>(fileSize - skip, 8192)), 0);
    in.seekg(std::streamoff(skip));
    if (!in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()))) return std::nullopt;
    return mp3DurationSeconds(head, fileSize - skip);
}

std::optional<std::string> mp3StreamProblem(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return "an empty file";
    size_t at = id3v2Size(bytes);
    if (at >= bytes.size()) return "a tag and no sound";
    if (!parseHeader(bytes, at)) return "not an MP3 stream";
    size_t frames = 0;
    while (at + 4 <= bytes.size()) {
        // An ID3v1 tag closes the stream.
        if (bytes.size() - at == 128 && bytes[at] == 'T' && bytes[at + 1] == 'A' && bytes[at + 2] == 'G') break;
        auto h = parseHeader(bytes, at);
        if (!h) return "damaged at byte " + std::to_string(at);
        const size_t padding = (bytes[at + 2] >> 1) & 1;
        const size_t frameBytes = size_t(h->samplesPerFrame / 8) * size_t(h->bitrateKbps) * 1000 / size_t(h->sampleRate) + padding;
        ++frames;
        at += frameBytes;  // a last frame cut short is decoded as far as it goes
    }
    if (frames == 0) return "no complete frame";
    return std::nullopt;
}

std::optional<std::string> soundFileProblem(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    const auto end = in.tellg();
    if (end < 0) return "cannot be read";
    if (end > std::streamoff(64) << 20) return "larger than 64 MiB";
    std::vector<std::uint8_t> bytes(static_cast<size_t>(end));
    in.seekg(0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return "cannot be read";
    return mp3StreamProblem(bytes);
}

} // namespace engine::audio
