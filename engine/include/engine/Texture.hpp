#pragma once
// A picture in memory: RGBA 8888 pixels, straight (not premultiplied) alpha, rows from
// the top. The pixels stay on the CPU side for the texture's whole life, so a renderer
// can be lost and re-created (or be a software one) without losing any picture; each
// renderer keeps its own device copy, refreshed when `version()` changes.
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

    [[nodiscard]] const std::uint8_t* pixels() const { return pixels_.data(); }
    // For drawing into the texture (render texture); call markDirty() when done.
    [[nodiscard]] std::uint8_t* mutablePixels() { return pixels_.data(); }
    void markDirty() { ++version_; }
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // Backend slot: the renderer that drew it last keeps its device copy here.
    struct DeviceCopy {
        const void* owner = nullptr;
        void* handle = nullptr;
        std::uint64_t version = ~0ull;
        void (*destroy)(void* handle) = nullptr;
    };
    DeviceCopy& deviceCopy() const { return device_; }

    ~Texture() override;

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::string path_;
    std::uint64_t version_ = 0;
    mutable DeviceCopy device_;
};

} // namespace engine
