#pragma once
// The web page's renderer: the scene's triangles through WebGL on the page's canvas, the
// design letter-boxed onto it (Letterbox.hpp), and drawn into textures for render
// textures, on the same context.
//
// It draws what the SDL renderer draws, the same way: straight-alpha pictures, the same
// blend modes (normal, additive, modulate, multiply, and the composed ones of particle
// files), consecutive triangles with one texture and one blend function in one draw call,
// a device copy of each texture kept by the rules every renderer shares (DeviceCopies.hpp).
// Render targets draw into a framebuffer bound to the texture's device copy, and the
// drawing stays there: this renderer shows it as it is, and reads it back only when the
// pixels are asked for (a painting's stroke after stroke costs no read-back). GL errors
// after an upload are asked for in debug builds only: the question waits for the GPU.
//
// One context, one renderer: the render textures' renderers (TargetRenderer::make) are
// views onto this one, so a picture is uploaded once whoever draws it.

#include "engine/DeviceCopies.hpp"
#include "engine/TargetRenderer.hpp"
#include "engine/Texture.hpp"
#include "platform/web/Letterbox.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::web {

class WebGlRenderer final : public engine::TargetRenderer, private engine::DeviceCopies::Device {
public:
    // The renderer of the page's current WebGL context (made by the host); null, with a
    // log line, when its programs cannot be built.
    [[nodiscard]] static std::unique_ptr<WebGlRenderer> create();
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // The canvas's drawing buffer size in pixels.
    void setOutputSize(int width, int height);
    [[nodiscard]] const Letterbox& letterbox() const { return box_; }
    [[nodiscard]] int outputWidth() const { return outputWidth_; }
    [[nodiscard]] int outputHeight() const { return outputHeight_; }

    // Starts a frame on the canvas: the bars black, the picture cleared to `clear`.
    void beginFrame(engine::Color4B clear = {0, 0, 0, 255});
    // Sends what is still batched.
    void endFrame();

    // The bands beside the picture (platform/LetterBox.hpp's EdgeBands), in the canvas's
    // pixels from its top left: its pixels read back (RGBA rows from the top), and a
    // picture stretched over any of it, bands included. On the canvas only.
    [[nodiscard]] bool readOutput(int x, int y, int w, int h, std::uint8_t* rgba);
    void drawOnOutput(const engine::Texture& picture, float x, float y, float w, float h);

    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::BlendFunc blend) override;

    void beginTarget(engine::Texture& target, std::optional<engine::Rect> area = std::nullopt,
                     std::optional<engine::Color4B> clear = std::nullopt) override;
    void endTarget() override;
    [[nodiscard]] bool drawingToTarget() const override { return target_ != nullptr; }

    // A view for a render texture: its draws and targets go to this renderer.
    [[nodiscard]] std::unique_ptr<engine::TargetRenderer> makeView();

    // Smooth (linear) sampling of scaled pictures, the default, as the desktop window draws;
    // off: the nearest texel, as the off-screen software surface of headless runs draws
    // (the test hooks' pictures, compared with the runner's).
    void setSmoothing(bool smooth) { smooth_ = smooth; }

    // After the browser gave back a lost WebGL context: programs and buffers made again,
    // every picture uploaded again when next drawn. False, with a log line, when it cannot.
    bool restoreContext();

    // Device copies currently held.
    [[nodiscard]] std::size_t deviceCopyCount() const { return copies_.size(); }
    // Bytes of pictures sent to the GPU so far, and read back from it.
    [[nodiscard]] std::uint64_t uploadedBytes() const { return copies_.uploadedBytes(); }
    [[nodiscard]] std::uint64_t readBackBytes() const { return copies_.readBackBytes(); }

protected:
    [[nodiscard]] bool holds(const engine::Texture& texture) const override { return copies_.holds(texture); }

private:
    struct Copy;
    struct Gl;
    WebGlRenderer() = default;

    Copy* copyFor(const engine::Texture& texture);
    // DeviceCopies::Device: GL textures made, uploaded, read back through the framebuffer, freed.
    std::unique_ptr<engine::DeviceCopies::Copy> makeCopy(const engine::Texture& texture, bool asTarget) override;
    bool upload(engine::DeviceCopies::Copy& copy, const engine::Texture& texture) override;
    bool readBack(engine::DeviceCopies::Copy& copy, std::uint8_t* into) override;
    void freeCopy(engine::DeviceCopies::Copy& copy) override;
    void flush();
    void useOutput();
    bool build();  // the programs, buffers and state on the current context
    bool contextGone_ = false;  // restoreContext() forgets the lost context's copies
    void applyBlend(engine::BlendFunc blend);

    std::unique_ptr<Gl> gl_;
    Letterbox box_;
    int outputWidth_ = 768, outputHeight_ = 1280;
    // Design units -> pixels of the current output (or target), y down: x * scale + offset.
    float scaleX_ = 1, offsetX_ = 0, scaleY_ = -1, offsetY_ = 1280;
    // Pixels -> clip space of the bound framebuffer.
    float clipW_ = 768, clipH_ = 1280;
    bool flipY_ = true;  // the canvas has its first row at the top; a target at the bottom

    engine::DeviceCopies copies_{this, *this};
    engine::Texture* target_ = nullptr;
    Copy* targetCopy_ = nullptr;
    unsigned framebuffer_ = 0;
    int failures_ = 0;
    bool smooth_ = true;

    struct GlVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    std::vector<GlVertex> batch_;
    Copy* batchTexture_ = nullptr;
    bool batchTextured_ = false;
    engine::BlendFunc batchBlend_ = engine::BlendFunc::NORMAL;
};

} // namespace platform::web
