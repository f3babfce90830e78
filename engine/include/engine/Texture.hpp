#pragma once
// A picture in memory: RGBA 8888 pixels, straight (not premultiplied) alpha, rows from
// the top. The pixels stay on the CPU side for the texture's whole life, so a renderer
// can be lost and re-created (or be a software one) without losing any picture; each
// renderer keeps its own device copy, refreshed when `version()` changes.
//
// A picture drawn into on the device (a render target) is ahead of its CPU pixels until
// something reads them: pixels() and mutablePixels() first bring the drawing back from
// the device, once, and so does a renderer that gives the copy up (another renderer takes
// the picture, or the renderer goes). Nothing is copied back while only the renderer that
// holds the copy draws and shows it.
// Owned by RefPtr: the texture cache holds one reference, every sprite using it another.

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture : public Ref {
public:
    // `rgba` holds width * height * 4 bytes.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path = {});

    [[nodiscard]] int pixelsWide() const { return width_; }
    [[nodiscard]] int pixelsHigh() const { return height_; }
    [[nodiscard]] Size contentSize() const { return {float(width_), float(height_)}; }
    // The picture path it was loaded from ("" for pictures made in memory).
    [[nodiscard]] const std::string& path() const { return path_; }

    // The pixels, brought back from the device first when it is ahead.
    [[nodiscard]] const std::uint8_t* pixels() const {
        if (device_.ahead) syncFromDevice();
        return pixels_.data();
    }
    // For writing the pixels on the CPU side; call markDirty() when done, so the device
    // copy is refreshed from them.
    [[nodiscard]] std::uint8_t* mutablePixels() {
        if (device_.ahead) syncFromDevice();
        return pixels_.data();
    }
    void markDirty() { ++version_; }
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // Backend slot: the renderer that drew it last keeps its device copy here.
    struct DeviceCopy {
        const void* owner = nullptr;
        void* handle = nullptr;
        std::uint64_t version = ~0ull;
        void (*destroy)(void* handle) = nullptr;
        // The copy holds drawing the CPU pixels have not got yet; readBack writes the copy's
        // pixels (width * height * 4 bytes, rows from the top) into `into`.
        bool ahead = false;
        bool (*readBack)(void* handle, std::uint8_t* into) = nullptr;
    };
    DeviceCopy& deviceCopy() const { return device_; }

    ~Texture() override;

private:
    void syncFromDevice() const;

    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    std::string path_;
    std::uint64_t version_ = 0;
    mutable DeviceCopy device_;
};

} // namespace engine
