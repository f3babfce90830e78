#include "engine/Texture.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace engine {
namespace {

// Textures are made and dropped on the main thread; the counters are atomic only so a
// report may read them from anywhere.
std::atomic<std::size_t> gTextures{0};
std::atomic<std::size_t> gPixelBytes{0};
std::atomic<std::ptrdiff_t> gDeviceBytes{0};

std::size_t expectedBytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string path)
    : width_(width), height_(height), pixels_(std::move(rgba)), path_(std::move(path)) {
    assert(width_ >= 0 && height_ >= 0);
    assert(pixels_.size() == expectedBytes(width_, height_));
    ++gTextures;
    gPixelBytes += pixels_.size();
}

Texture::Texture(int width, int height, std::unique_ptr<Pending> pending, std::string path)
    : width_(width), height_(height), pending_(std::move(pending)), path_(std::move(path)) {
    assert(width_ >= 0 && height_ >= 0 && pending_);
    ++gTextures;
}

void Texture::syncFromDevice() const {
    // Read once: on failure the device's drawing is lost to the CPU side, not asked for again.
    if (device_.handle && device_.readBack) device_.readBack(device_.handle, pixels_.data());
    device_.ahead = false;
}

Texture::~Texture() {
    if (device_.handle && device_.destroy) device_.destroy(device_.handle);
    // A decode still running is waited for by its job, not by the texture: dropping the
    // job only says nobody wants the result.
    pending_.reset();
    gPixelBytes -= pixels_.size();
    --gTextures;
}

void Texture::adopt(std::vector<std::uint8_t> rgba, bool reported) const {
    if (rgba.size() != expectedBytes(width_, height_)) {
        // The file could not be decoded again, or changed size: a transparent picture of
        // the size everyone already laid out with, rather than a wrong one.
        if (!reported) log("texture: cannot decode %s again; it shows nothing", path_.empty() ? "(picture in memory)" : path_.c_str());
        rgba.assign(expectedBytes(width_, height_), 0);
        source_ = nullptr;  // asking again would fail again
    }
    gPixelBytes -= pixels_.size();
    pixels_ = std::move(rgba);
    gPixelBytes += pixels_.size();
}

void Texture::ensurePixels() const {
    if (pending_) {
        std::unique_ptr<Pending> job = std::move(pending_);
        adopt(job->wait(), true);  // a picture that does not decode was reported by the job
        return;
    }
    if (!pixels_.empty() || width_ == 0 || height_ == 0) return;
    // Dropped after an upload and wanted again: something reads them, so they stay.
    keepPixels_ = true;
    adopt(source_ ? source_() : std::vector<std::uint8_t>{}, false);
}

const std::uint8_t* Texture::pixels() const {
    ensurePixels();
    if (device_.ahead) syncFromDevice();
    return pixels_.data();
}

std::uint8_t* Texture::mutablePixels() {
    ensurePixels();
    if (device_.ahead) syncFromDevice();
    keepPixels_ = true;
    return pixels_.data();
}

std::size_t Texture::bytesHeld() const { return pixels_.size() + (device_.handle ? device_.bytes : 0); }

void Texture::dropPixelsIfCopied() const {
    if (!source_ || keepPixels_ || pending_ || !device_.handle || device_.version != version_) return;
    gPixelBytes -= pixels_.size();
    std::vector<std::uint8_t>().swap(pixels_);
}

void Texture::countDeviceBytes(std::ptrdiff_t bytes) { gDeviceBytes += bytes; }

TextureMemory Texture::memory() {
    TextureMemory m;
    m.textures = gTextures.load();
    m.pixelBytes = gPixelBytes.load();
    m.deviceBytes = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, gDeviceBytes.load()));
    return m;
}

} // namespace engine
