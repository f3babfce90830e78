#include "render/PictureFile.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_thread.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine::picture {

std::optional<std::pair<int, int>> pngSize(const std::string& fullPath) {
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return std::nullopt;
    unsigned char h[24];
    const std::size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < sizeof h || std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [](const unsigned char* p) {
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
    };
    const std::uint32_t w = be32(h + 16), hh = be32(h + 20);
    if (!withinLimits(w, hh)) return std::nullopt;  // decoded at once, and refused there
    return std::pair<int, int>{int(w), int(hh)};
}

namespace {

bool isPng(const std::string& fullPath) {
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return false;
    unsigned char h[8];
    const std::size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return n == sizeof h && std::memcmp(h, kSignature, 8) == 0;
}

// A PNG through libpng itself: the size is checked from the header before any pixels are
// taken, and libpng's warnings come back to the caller instead of going to standard error.
Result decodePng(const std::string& fullPath) {
    Result r;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto endWith = [&](std::string error) {
        if (image.warning_or_error & PNG_IMAGE_ERROR) error += std::string(": ") + image.message;
        png_image_free(&image);
        r.error = std::move(error);
        return r;
    };
    if (!png_image_begin_read_from_file(&image, fullPath.c_str())) return endWith("not a readable PNG");
    if (!withinLimits(image.width, image.height)) return endWith(pastLimits(image.width, image.height));
    image.format = PNG_FORMAT_RGBA;
    Decoded d;
    d.width = int(image.width);
    d.height = int(image.height);
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr)) return endWith("damaged PNG");
    if (image.warning_or_error & PNG_IMAGE_WARNING) r.warning = image.message;
    png_image_free(&image);
    r.picture = std::move(d);
    return r;
}

} // namespace

Result decode(const std::string& fullPath) {
    if (isPng(fullPath)) return decodePng(fullPath);
    Result r;
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        r.error = IMG_GetError();
        return r;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        r.error = std::string("cannot convert to RGBA: ") + SDL_GetError();
        return r;
    }
    if (!withinLimits(rgba->w, rgba->h)) {
        r.error = pastLimits(rgba->w, rgba->h);
        SDL_FreeSurface(rgba);
        return r;
    }
    Decoded d;
    d.width = rgba->w;
    d.height = rgba->h;
    const std::size_t row = std::size_t(d.width) * 4;
    d.rgba.resize(row * std::size_t(d.height));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < d.height; ++y)
        std::memcpy(d.rgba.data() + row * std::size_t(y), src + std::size_t(rgba->pitch) * std::size_t(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    r.picture = std::move(d);
    return r;
}

void prepare() {
    static std::once_flag once;
    // When it fails, each decode fails with the library's reason, reported per picture.
    std::call_once(once, [] { (void)IMG_Init(IMG_INIT_PNG); });
}

bool workerThreads() { return true; }

// SDL keeps an error text per thread (a damaged picture sets one); a thread SDL did not
// make must hand it back itself before it ends.
void endWorkerThread() { SDL_TLSCleanup(); }

} // namespace engine::picture
