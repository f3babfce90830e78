#pragma once
// The device copies a renderer keeps of the textures it draws: one set of rules for the
// SDL renderer and the web page's WebGL renderer, which say only how a copy is made,
// uploaded, read back and freed on their device (Device).
//
// - A texture's copy is made the first time the renderer draws it and uploaded again
//   whenever the texture's version changed. Once uploaded, the CPU pixels go where the
//   file can bring them back (Texture::dropPixelsIfCopied). A failed upload is logged by
//   the renderer and not tried again until the picture changes. Copies count in
//   Texture::memory().
// - A texture another renderer holds moves its copy here; when that copy was drawn into,
//   its drawing is brought back to the pixels first.
// - Drawing into a texture (a render target) leaves the result on the device (drawnInto):
//   the copy is ahead of the CPU pixels, and the renderer that holds it shows it without
//   any upload. The pixels come back only when something asks for them
//   (Texture::pixels()), when another renderer takes the picture, or when this one goes.
// - A texture that dies frees its copy; the renderer frees all of its copies and clears
//   their slots before it goes (clear()), so no texture keeps a handle into a dead renderer.
//
// Owned by the renderer, main thread only.

#include "engine/Texture.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DeviceCopies {
public:
    // One copy on the device. Each renderer's own record derives from it.
    struct Copy {
        virtual ~Copy() = default;
        const Texture* texture = nullptr;
        bool target = false;  // may be drawn into

    private:
        friend class DeviceCopies;
        DeviceCopies* books = nullptr;
        std::size_t index = 0;  // place in books->copies_
    };

    // What a renderer does on its device; it logs its own failures.
    class Device {
    public:
        // A device copy of the texture's size (drawable into when asTarget), not yet
        // uploaded; null when the device cannot make one.
        virtual std::unique_ptr<Copy> makeCopy(const Texture& texture, bool asTarget) = 0;
        // The texture's current pixels into the copy; false when the device refused them.
        virtual bool upload(Copy& copy, const Texture& texture) = 0;
        // The copy's pixels (width * height * 4 bytes, rows from the top) into `into`.
        virtual bool readBack(Copy& copy, std::uint8_t* into) = 0;
        // The copy is about to go: send what is batched with it, free its device objects.
        virtual void freeCopy(Copy& copy) = 0;

    protected:
        ~Device() = default;
    };

    // `renderer` is what the texture slots name as their owner.
    DeviceCopies(const void* renderer, Device& device) : renderer_(renderer), device_(device) {}
    ~DeviceCopies();
    DeviceCopies(const DeviceCopies&) = delete;
    DeviceCopies& operator=(const DeviceCopies&) = delete;

    // The texture's copy here, made, taken over or uploaded again as needed; null when the
    // device cannot make it. A target needs a copy that can be drawn into: one made for
    // showing only is made again.
    Copy* copyFor(const Texture& texture, bool asTarget);
    // The texture's copy when this renderer holds it, else null.
    [[nodiscard]] Copy* find(const Texture& texture) const;
    [[nodiscard]] bool holds(const Texture& texture) const { return find(texture) != nullptr; }
    // The renderer has drawn into the texture's copy: the texture has a new version that
    // only the copy holds until something reads the pixels.
    void drawnInto(Texture& texture);
    // Brings back every drawing only a copy holds, then frees every copy. The renderer
    // calls it while its device still works.
    void clear();

    [[nodiscard]] std::size_t size() const { return copies_.size(); }
    [[nodiscard]] const std::vector<std::unique_ptr<Copy>>& copies() const { return copies_; }
    // Bytes sent to the device, and read back from it, so far.
    [[nodiscard]] std::uint64_t uploadedBytes() const { return uploaded_; }
    [[nodiscard]] std::uint64_t readBackBytes() const { return readBack_; }

private:
    static void destroyCopy(void* handle);
    static bool readBackCopy(void* handle, std::uint8_t* into);
    void release(Copy& copy);

    const void* renderer_;
    Device& device_;
    std::vector<std::unique_ptr<Copy>> copies_;
    std::uint64_t uploaded_ = 0, readBack_ = 0;
};

} // namespace engine
