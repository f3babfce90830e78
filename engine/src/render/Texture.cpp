#include "engine/Texture.hpp"

#include <cassert>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path)
    : width_(width), height_(height), pixels_(std::move(rgba)), path_(std::move(path)) {
    assert(width_ >= 0 && height_ >= 0);
    assert(pixels_.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
}

void Texture::syncFromDevice() const {
    // Read once: on failure the device's drawing is lost to the CPU side, not asked for again.
    if (device_.handle && device_.readBack) device_.readBack(device_.handle, pixels_.data());
    device_.ahead = false;
}

Texture::~Texture() {
    if (device_.handle && device_.destroy) device_.destroy(device_.handle);
}

} // namespace engine
