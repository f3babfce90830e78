#pragma once
// How long an MP3 file plays, read from its first frame without decoding: the frame
// count of a Xing/Info or VBRI header when there is one (what encoders write), else the
// length of a constant-bitrate stream estimated from the file size. The headless audio
// backend uses it to know when a sound would have finished.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::audio {

// `head` holds the start of the file (a few kilobytes after any ID3v2 tag are enough),
// `fileSize` the size of the whole file. Nothing when no MPEG audio layer III frame is
// found.
[[nodiscard]] std::optional<double> mp3DurationSeconds(std::span<const std::uint8_t> head,
                                                       std::uint64_t fileSize);

// What keeps an MP3 stream from playing, the way the mixer decodes it: no stream at all,
// or a frame whose header is broken before the end (a damaged file). Nothing when every
// frame from the first on is whole (a last frame cut short plays as far as it goes).
// Both audio backends check each sound once with it, so a damaged file gives the same
// "audio: cannot decode PATH: WHY" line on the desktop and headless.
[[nodiscard]] std::optional<std::string> mp3StreamProblem(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<std::string> soundFileProblem(const std::string& fullPath);

// Reads just enough of the file. Nothing when it cannot be read or is not MP3.
[[nodiscard]] std::optional<double> soundFileDurationSeconds(const std::string& fullPath);

} // namespace engine::audio
