#pragma once
// The renderer on SDL's 2D renderer: the same code draws into the window (accelerated)
// and into an off-screen software surface (headless runs, screenshots, tests).
//
// Design units (768 x 1280 unless set otherwise, origin bottom left, y up) are stretched
// exactly onto the output, whatever its pixel size, or onto the viewport a host sets. Consecutive triangles with the same
// texture and blend function go to SDL in one call.
//
// Device copies. A Texture keeps its pixels on the CPU side; the renderer keeps an SDL
// texture of each picture it draws, by the rules every renderer shares (DeviceCopies.hpp):
// uploaded when first drawn and again when its version() changed, moved to whichever
// renderer drew it last, freed with the texture or the renderer.
//
// Render targets stay on the device: drawing into a texture leaves the result in its device
// copy, ahead of the CPU pixels, and the same renderer then shows it without any upload.
// The pixels come back from the device only when something reads them
// (Texture::pixels()), when another renderer takes the picture over, or when this renderer
// goes, so the picture survives the renderer that drew it.
//
// Blending. Pictures are straight alpha. The normal function (SRC_ALPHA,
// ONE_MINUS_SRC_ALPHA) is SDL's blend mode, an additive one (dst ONE) SDL's add mode. A
// source factor ONE is read as SRC_ALPHA: files spell it for pictures whose colours are
// already multiplied by their alpha, which ours are not. Other pairs use a composed custom
// mode where the SDL backend supports it, else the nearest of blend and add.
//
// Draw calls. A quad (four corners drawn as two triangles, one colour) goes to SDL by the
// cheapest call that draws it exactly: a filled rectangle for a colour layer, a plain copy
// for a sprite neither turned nor mirrored (scaled or not), the rotated copy for one that
// is, and triangles only for what none of them draws (a skew, a part of a texel, several
// colours). Triangles with the same texture and blend go in one batch.
//
// On a software renderer SDL's blits are the cost, so three quads go a cheaper way that
// gives the same pixels: a picture whose every texel is opaque, at full strength, is copied
// without blending; a stretched one is drawn from a copy of it stretched once to the size
// it is shown at, made when that whole-pixel size is asked for twice running and dropped
// when the picture changes (SDL blends a stretched translucent picture up to 2 levels
// differently from a plain one); a translucent colour over the whole off-screen output is
// blended by our own loop (render/SoftwareFill.hpp).
//
// Frame: beginFrame(clear) ... drawTriangles ... endFrame() [readPixels / savePng] present().
// Owned by the host (a unique_ptr); never shared with the scene graph.

#include "engine/DeviceCopies.hpp"
#include "engine/Renderer.hpp"
#include "engine/TargetRenderer.hpp"
#include "engine/Texture.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

namespace quad {
struct Plan;
}

class SdlRenderer final : public TargetRenderer, private DeviceCopies::Device {
public:
    // An accelerated renderer for `window` (not owned; it must outlive the renderer),
    // falling back to SDL's software one. Null, with a log line, when SDL refuses both.
    [[nodiscard]] static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync = true);
    // A software renderer drawing into an RGBA surface of its own, `width` x `height` pixels.
    [[nodiscard]] static std::unique_ptr<SdlRenderer> offscreen(int width = 768, int height = 1280);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The design area mapped onto the whole output. Default 768 x 1280.
    void setDesignSize(Size size);
    [[nodiscard]] Size designSize() const { return design_; }
    // Where on the output the design area goes instead: a rectangle in pixels from the
    // output's top left (a window's letter-box); unset, the whole output. Drawing is not
    // clipped to it. Render targets keep their own area.
    void setViewport(std::optional<Rect> pixels);
    [[nodiscard]] std::optional<Rect> viewport() const { return viewport_; }

    // Starts a frame: the whole output cleared to `clear`.
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    // Sends what is still batched to SDL. Reading pixels is valid after it (and before present).
    void endFrame();
    // endFrame(), then shows the frame (a no-op for the off-screen surface).
    void present();

    // Output size in pixels (the window's drawable size, or the surface size).
    [[nodiscard]] int outputWidth() const;
    [[nodiscard]] int outputHeight() const;

    // The output as RGBA 8888, rows from the top, outputWidth() * outputHeight() * 4 bytes.
    // Flushes pending triangles first. Empty if SDL cannot read it (logged).
    [[nodiscard]] std::vector<std::uint8_t> readPixels();
    // The output written as a PNG file. False, with a log line naming the path, on failure.
    [[nodiscard]] bool savePng(const std::string& path);

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendFunc blend) override;

    // Render target: drawing into a texture's pixels.
    //
    //   renderer.beginTarget(*canvas, {0, 0, 768, 1280});   // design area -> whole texture
    //   renderer.drawQuad(brush, corners, BlendFunc::NORMAL);
    //   renderer.endTarget();                               // canvas->pixels() now hold it
    //
    // Between the two calls every draw lands in `target` instead of the output; `area`
    // (in the units the vertices use, y up) is stretched exactly onto the whole texture,
    // by default one unit a texel. Drawing starts from the texture's current picture, or
    // from `clear` when given. endTarget() leaves the result in the device copy, ahead of
    // the texture's CPU pixels, which get it when they are next read. Targets do not nest,
    // and a target cannot be drawn while it is bound (asserts). The texture must stay
    // alive until endTarget().
    void beginTarget(Texture& target, std::optional<Rect> area = std::nullopt,
                     std::optional<Color4B> clear = std::nullopt) override;
    void endTarget() override;
    [[nodiscard]] bool drawingToTarget() const override { return target_ != nullptr; }

    // The renderer holding the texture's device copy (the one that drew or showed it last),
    // or null.
    [[nodiscard]] static SdlRenderer* holding(const Texture& texture);

    // For hosts and benchmarks that talk to SDL directly.
    [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The up-to-date device copy of `texture` (uploading it if needed); null if SDL fails.
    [[nodiscard]] SDL_Texture* deviceTexture(const Texture& texture);
    // Whether SDL's backend takes composed blend modes (GL backends do, software does not).
    [[nodiscard]] bool supportsCustomBlend() const { return customBlend_; }
    // Device copies currently held (for tests and diagnostics).
    [[nodiscard]] size_t deviceCopyCount() const { return copies_.size(); }
    // Bytes of pictures sent to the device so far, and read back from it (diagnostics).
    [[nodiscard]] std::uint64_t uploadedBytes() const { return copies_.uploadedBytes(); }
    [[nodiscard]] std::uint64_t readBackBytes() const { return copies_.readBackBytes(); }
    // Quads drawn by a fill or a copy rather than as triangles, since the renderer was made.
    [[nodiscard]] std::uint64_t directQuads() const { return directQuads_; }
    // Pictures kept stretched to the size they are shown at (software drawing only).
    [[nodiscard]] std::size_t stretchedCopyCount() const;
    // Off: every quad goes as triangles (for comparing the two paths).
    void setDirectQuads(bool on) { quadCalls_ = on; }

protected:
    [[nodiscard]] bool holds(const Texture& texture) const override { return copies_.holds(texture); }

private:
    struct Copy;  // one device copy: its SDL texture, and what software drawing keeps of it
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    Copy* copyFor(const Texture& texture, bool asTarget);
    // DeviceCopies::Device: SDL textures made, uploaded, read back (target copies only), freed.
    std::unique_ptr<DeviceCopies::Copy> makeCopy(const Texture& texture, bool asTarget) override;
    bool upload(DeviceCopies::Copy& copy, const Texture& texture) override;
    bool readBack(DeviceCopies::Copy& copy, std::uint8_t* into) override;
    void freeCopy(DeviceCopies::Copy& copy) override;
    int blendModeFor(BlendFunc blend);
    bool drawQuadDirectly(const Texture* texture, Copy* copy, std::span<const Vertex> vertices,
                          std::span<const int> indices, int blendMode);
    // The picture of `copy` stretched to the plan's whole-pixel size, made when that size
    // is asked for a second time running; null when the plan is no such stretch.
    SDL_Texture* stretchedCopy(Copy& copy, const quad::Plan& plan);
    void dropScaled(Copy& copy);
    void flush();
    void updateScale();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, only off-screen
    Size design_{768, 1280};
    std::optional<Rect> viewport_;
    // Design units -> pixels of the current output (or target): x * scale + offset.
    float scaleX_ = 1, offsetX_ = 0, scaleY_ = -1, offsetY_ = 1280;
    bool customBlend_ = false;
    bool software_ = false;
    bool quadCalls_ = true;      // quads by their cheapest call (QuadPath.hpp)
    bool rotatedCopies_ = true;  // turned quads by the rotated copy rather than triangles
    bool tinted_ = false;        // a copy has left a colour or alpha on some texture
    std::uint64_t directQuads_ = 0;
    int failures_ = 0;  // device errors logged so far; they are not repeated every frame

    DeviceCopies copies_{this, *this};
    Texture* target_ = nullptr;
    Copy* targetCopy_ = nullptr;

    // The pending batch: SDL vertices already in pixels.
    struct Batch;
    std::unique_ptr<Batch> batch_;
};

} // namespace engine
