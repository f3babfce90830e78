#pragma once
// Reading picture files: the size from a PNG's header alone, and the whole picture
// decoded to straight-alpha RGBA 8888, rows from the top. Safe on any thread (no logging,
// no engine state): the texture cache's worker decodes with it.

#include <optional>
#include <string>
#include <vector>

namespace engine::picture {

struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// The width and height a PNG file's header gives; nothing when it is not a PNG or too
// short (the picture is then decoded at once instead of on the worker).
[[nodiscard]] std::optional<std::pair<int, int>> pngSize(const std::string& fullPath);

// The decoded picture, or the reason it cannot be decoded.
struct Result {
    std::optional<Decoded> picture;
    std::string error;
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
