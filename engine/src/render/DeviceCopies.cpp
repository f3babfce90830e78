#include "engine/DeviceCopies.hpp"

#include <cassert>

namespace engine {
namespace {

std::size_t bytesOf(const Texture& texture) {
    return std::size_t(texture.pixelsWide()) * std::size_t(texture.pixelsHigh()) * 4;
}

} // namespace

DeviceCopies::~DeviceCopies() {
    assert(copies_.empty() && "the renderer clears its device copies while its device works");
    clear();
}

void DeviceCopies::destroyCopy(void* handle) {
    auto* copy = static_cast<Copy*>(handle);
    copy->books->release(*copy);
}

bool DeviceCopies::readBackCopy(void* handle, std::uint8_t* into) {
    auto* copy = static_cast<Copy*>(handle);
    DeviceCopies& books = *copy->books;
    const bool ok = books.device_.readBack(*copy, into);
    if (ok) books.readBack_ += bytesOf(*copy->texture);
    return ok;
}

DeviceCopies::Copy* DeviceCopies::find(const Texture& texture) const {
    const Texture::DeviceCopy& slot = texture.deviceCopy();
    if (!slot.handle || slot.owner != renderer_ || slot.destroy != &DeviceCopies::destroyCopy) return nullptr;
    return static_cast<Copy*>(slot.handle);
}

DeviceCopies::Copy* DeviceCopies::copyFor(const Texture& texture, bool asTarget) {
    Texture::DeviceCopy& slot = texture.deviceCopy();
    Copy* copy = find(texture);
    if (copy && asTarget && !copy->target) {
        release(*copy);  // made for showing only; it holds nothing the pixels lack
        copy = nullptr;
    } else if (!copy && slot.handle && slot.destroy) {
        // Another renderer's copy: this one draws the picture now, from the pixels brought
        // back from there first when that copy was drawn into.
        if (slot.ahead) (void)texture.pixels();
        slot.destroy(slot.handle);
        slot = {};
    }

    if (!copy) {
        if (texture.pixelsWide() == 0 || texture.pixelsHigh() == 0) return nullptr;
        std::unique_ptr<Copy> made = device_.makeCopy(texture, asTarget);
        if (!made) return nullptr;
        made->texture = &texture;
        made->books = this;
        made->index = copies_.size();
        copy = made.get();
        copies_.push_back(std::move(made));
        slot.owner = renderer_;
        slot.handle = copy;
        slot.version = ~texture.version();  // forces the first upload below
        slot.destroy = &DeviceCopies::destroyCopy;
        slot.ahead = false;
        slot.readBack = &DeviceCopies::readBackCopy;
        slot.bytes = bytesOf(texture);
        Texture::countDeviceBytes(static_cast<std::ptrdiff_t>(slot.bytes));
    }

    if (slot.version != texture.version()) {
        const bool uploaded = device_.upload(*copy, texture);
        // A refused upload is not tried again every frame: the picture changing tries again.
        slot.version = texture.version();
        if (uploaded) {
            uploaded_ += bytesOf(texture);
            // The device copy now holds the picture: the CPU one goes where the file can
            // bring it back.
            texture.dropPixelsIfCopied();
        }
    }
    return copy;
}

void DeviceCopies::drawnInto(Texture& texture) {
    assert(find(texture) && "drawnInto() for a texture this renderer does not hold");
    texture.markDirty();
    Texture::DeviceCopy& slot = texture.deviceCopy();
    slot.version = texture.version();
    slot.ahead = true;
}

void DeviceCopies::release(Copy& copy) {
    device_.freeCopy(copy);
    const Texture& texture = *copy.texture;
    Texture::countDeviceBytes(-static_cast<std::ptrdiff_t>(texture.deviceCopy().bytes));
    texture.deviceCopy() = {};
    const std::size_t at = copy.index;
    std::unique_ptr<Copy> doomed = std::move(copies_[at]);
    if (at + 1 != copies_.size()) {
        copies_[at] = std::move(copies_.back());
        copies_[at]->index = at;
    }
    copies_.pop_back();
}

void DeviceCopies::clear() {
    // Pictures drawn into here come back to their pixels first, so they outlive the device.
    for (const auto& copy : copies_)
        if (copy->texture->deviceCopy().ahead) (void)copy->texture->pixels();
    while (!copies_.empty()) release(*copies_.back());
}

} // namespace engine
