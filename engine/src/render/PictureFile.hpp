#pragma once
// Reading picture files: the size from a PNG's header alone, and the whole picture
// decoded to straight-alpha RGBA 8888, rows from the top. Safe on any thread (no logging,
// no engine state): the texture cache's worker decodes with it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine::picture {

// The largest picture decoded: each side at most kMaxSide pixels and the decoded RGBA at
// most kMaxBytes. Ours are at most the 768 x 1280 screen; a file past either (a damaged
// or hostile header can declare 20000 x 20000, 1.5 GiB) is refused before any pixel
// memory is taken: the cache logs its path and nothing is drawn for it.
inline constexpr int kMaxSide = 4096;
inline constexpr std::size_t kMaxBytes = std::size_t(32) << 20;

// Whether a picture of w x h pixels is within the limits above.
[[nodiscard]] constexpr bool withinLimits(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && std::size_t(w) * std::size_t(h) * 4 <= kMaxBytes;
}
// What a refused picture's log line says.
[[nodiscard]] inline std::string pastLimits(long long w, long long h) {
    return std::to_string(w) + " x " + std::to_string(h) + " pixels is past the largest picture (" +
           std::to_string(kMaxSide) + " pixels a side, " + std::to_string(kMaxBytes >> 20) + " MiB decoded)";
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// The width and height a PNG file's header gives; nothing when it is not a PNG or too
// short (the picture is then decoded at once instead of on the worker).
[[nodiscard]] std::optional<std::pair<int, int>> pngSize(const std::string& fullPath);

// The decoded picture, or the reason it cannot be decoded; what the decoder warned
// about on the way (a PNG with a damaged chunk still decodes), for the caller to log.
struct Result {
    std::optional<Decoded> picture;
    std::string error;
    std::string warning;
};
[[nodiscard]] Result decode(const std::string& fullPath);

// Sets the image library up once, on the calling thread. Its per-format set-up runs
// lazily on the first decode and is not safe on two threads at once, so the cache calls
// this before its decoding thread starts; later calls do nothing.
void prepare();

// Whether pictures may be decoded on a thread of their own: not in the web build, which
// has no threads (the cache then decodes at once).
[[nodiscard]] bool workerThreads();
// What a thread that decoded pictures hands back before it ends.
void endWorkerThread();

} // namespace engine::picture
