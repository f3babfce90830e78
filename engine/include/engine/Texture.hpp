#pragma once
// A picture in memory: RGBA 8888 pixels, straight (not premultiplied) alpha, rows from
// the top. Owned by RefPtr: the texture cache holds one reference, every sprite using it
// another.
//
// Kept once. A picture loaded from a file is held in one form at a time where it can be:
// once a renderer has its device copy, the CPU pixels are dropped (dropPixelsIfCopied),
// and whoever asks for pixels() again (a second renderer, a lost device, a test reading
// the picture) gets them decoded from the file once more; from then on the texture keeps
// them, since something reads them. Pictures made in memory (a render texture, a canvas,
// a text) have no file to come back from and always keep their pixels.
//
// Pending. A texture the cache decodes on its worker thread (TextureCache::addImageAsync)
// knows its size at once and gets its pixels when the worker is done; anything that needs
// the pixels before then (drawing it, reading it) waits for that one picture. So what is
// drawn never depends on how fast the worker was.
//
// Drawn on the device. A picture drawn into on the device (a render target) is ahead of its
// CPU pixels until something reads them: pixels() and mutablePixels() first bring the
// drawing back from the device, once, and so does a renderer that gives the copy up
// (another renderer takes the picture, or the renderer goes). Nothing is copied back while
// only the renderer that holds the copy draws and shows it.

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What every texture alive holds, for reports and benchmarks.
struct TextureMemory {
    std::size_t textures = 0;     // alive
    std::size_t pixelBytes = 0;   // CPU pixels held
    std::size_t deviceBytes = 0;  // device copies held by renderers
    [[nodiscard]] std::size_t total() const { return pixelBytes + deviceBytes; }
};

class Texture : public Ref {
public:
    // `rgba` holds width * height * 4 bytes.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path = {});

    // Where the pixels come from once they were dropped: `load` decodes the picture again
    // (empty when it cannot). Set by the texture cache for pictures loaded from files.
    using Loader = std::function<std::vector<std::uint8_t>()>;
    void setSource(Loader load) { source_ = std::move(load); }
    [[nodiscard]] bool canDropPixels() const { return source_ && !keepPixels_; }
    // The pixels stay, whatever a renderer holds (a picture something reads often).
    void keepPixels() { keepPixels_ = true; }

    [[nodiscard]] int pixelsWide() const { return width_; }
    [[nodiscard]] int pixelsHigh() const { return height_; }
    [[nodiscard]] Size contentSize() const { return {float(width_), float(height_)}; }
    // The picture path it was loaded from ("" for pictures made in memory).
    [[nodiscard]] const std::string& path() const { return path_; }

    // The pixels, width * height * 4 bytes: decoded again (and kept from then on) when
    // they had been dropped, waited for while the worker still decodes them, brought back
    // from the device first when its copy is ahead.
    [[nodiscard]] const std::uint8_t* pixels() const;
    // For drawing into the texture (render texture); call markDirty() when done. The
    // texture keeps its pixels from then on.
    [[nodiscard]] std::uint8_t* mutablePixels();
    void markDirty() { ++version_; }
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // Whether the CPU pixels are in memory now (false once dropped, or while pending).
    [[nodiscard]] bool holdsPixels() const { return !pixels_.empty(); }
    // The pixels are still being decoded on the worker.
    [[nodiscard]] bool pending() const { return pending_ != nullptr; }
    // Bytes this texture holds now: its CPU pixels and its device copy.
    [[nodiscard]] std::size_t bytesHeld() const;
    // The renderer has uploaded the current version: the CPU copy goes where it can.
    void dropPixelsIfCopied() const;

    // Backend slot: the renderer that drew it last keeps its device copy here. `bytes` is
    // what the copy holds on the device (counted in TextureMemory while set).
    struct DeviceCopy {
        const void* owner = nullptr;
        void* handle = nullptr;
        std::uint64_t version = ~0ull;
        void (*destroy)(void* handle) = nullptr;
        std::size_t bytes = 0;
        // The copy holds drawing the CPU pixels have not got yet; readBack writes the copy's
        // pixels (width * height * 4 bytes, rows from the top) into `into`.
        bool ahead = false;
        bool (*readBack)(void* handle, std::uint8_t* into) = nullptr;
    };
    DeviceCopy& deviceCopy() const { return device_; }
    // Renderers call these when they make or free a device copy of `bytes`.
    static void countDeviceBytes(std::ptrdiff_t bytes);

    // Every live texture's memory.
    [[nodiscard]] static TextureMemory memory();

    // A texture whose pixels the cache's worker is decoding: `wait` blocks until they are
    // there and hands them over (empty when the file could not be decoded).
    struct Pending {
        virtual ~Pending() = default;
        virtual std::vector<std::uint8_t> wait() = 0;
    };
    Texture(int width, int height, std::unique_ptr<Pending> pending, std::string path);

    ~Texture() override;

private:
    void adopt(std::vector<std::uint8_t> rgba, bool reported) const;
    void ensurePixels() const;
    void syncFromDevice() const;

    int width_, height_;
    // Mutable: the CPU copy comes and goes behind const access (dropped after upload,
    // decoded again on demand); the picture it shows never changes that way.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::unique_ptr<Pending> pending_;
    std::string path_;
    mutable Loader source_;
    mutable bool keepPixels_ = false;
    std::uint64_t version_ = 0;
    mutable DeviceCopy device_;
};

} // namespace engine
