// Picture files for the web build, which has no SDL_image: PNGs decoded by stb_image
// (Debian's libstb-dev) to straight-alpha RGBA 8888, rows from the top, as the desktop does.

#include "render/PictureFile.hpp"

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace engine::picture {

std::optional<std::pair<int, int>> pngSize(const std::string& fullPath) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(fullPath.c_str(), &w, &h, &channels) || !withinLimits(w, h)) return std::nullopt;
    return std::pair<int, int>{w, h};
}

Result decode(const std::string& fullPath) {
    Result r;
    int w = 0, h = 0, channels = 0;
    // The header first: past the limits nothing is decoded.
    if (stbi_info(fullPath.c_str(), &w, &h, &channels) && !withinLimits(w, h)) {
        r.error = pastLimits(w, h);
        return r;
    }
    stbi_uc* pixels = stbi_load(fullPath.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        r.error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return r;
    }
    Decoded d;
    d.width = w;
    d.height = h;
    d.rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(pixels);
    r.picture = std::move(d);
    return r;
}

void prepare() {}

bool workerThreads() { return false; }

void endWorkerThread() {}

} // namespace engine::picture
