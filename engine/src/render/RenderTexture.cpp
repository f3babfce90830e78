#include "engine/RenderTexture.hpp"

#include "engine/Log.hpp"
#include "engine/TargetRenderer.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Sides beyond this are refused (taken as this): a picture of 64 MB at most.
constexpr int kMaxSide = 4096;

// What draws outside begin() / end() land in.
class DroppingRenderer final : public Renderer {
public:
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>, BlendFunc) override {}
};

DroppingRenderer& dropping() {
    static DroppingRenderer r;
    return r;
}

} // namespace

RefPtr<RenderTexture> RenderTexture::create(int w, int h) { return make<RenderTexture>(w, h); }

RenderTexture::RenderTexture(int w, int h) {
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        log("render texture: size %dx%d out of range, using %dx%d", w, h, std::clamp(w, 1, kMaxSide),
            std::clamp(h, 1, kMaxSide));
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    texture_ = make<Texture>(w, h, std::vector<std::uint8_t>(size_t(w) * size_t(h) * 4, 0));
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setPosition({float(w) / 2, float(h) / 2});
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({float(w), float(h)});
    addChild(sprite_);
}

RenderTexture::~RenderTexture() {
    if (drawing_) end();
    // renderer_ goes first (members die in reverse order): it clears the device-copy slots
    // it filled while the textures are still alive.
}

void RenderTexture::begin() {
    if (drawing_) return;
    // The renderer that shows the picture draws into it; else our own.
    active_ = TargetRenderer::holding(*texture_);
    if (!active_) {
        if (!renderer_ && !rendererFailed_) {
            renderer_ = TargetRenderer::make();
            if (!renderer_) {
                rendererFailed_ = true;
                log("render texture: no renderer to draw with; drawing into it shows nothing");
            }
        }
        active_ = renderer_.get();
    }
    drawing_ = true;
    if (active_) active_->beginTarget(*texture_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!drawing_) return;
    if (active_ && active_->drawingToTarget()) active_->endTarget();
    active_ = nullptr;
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const bool wasDrawing = drawing_;
    if (wasDrawing) end();  // what was drawn so far is overwritten
    const Color4B c = Color4F{r, g, b, a}.toBytes();
    if (TargetRenderer* holder = TargetRenderer::holding(*texture_)) {
        // Where the picture lives on a device, it is cleared there.
        holder->beginTarget(*texture_, std::nullopt, c);
        holder->endTarget();
    } else {
        std::uint8_t* p = texture_->mutablePixels();
        const size_t n = size_t(texture_->pixelsWide()) * size_t(texture_->pixelsHigh());
        for (size_t i = 0; i < n; ++i, p += 4) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
        texture_->markDirty();
    }
    if (wasDrawing) begin();
}

Renderer& RenderTexture::getRenderer() {
    if (drawing_ && active_) return *active_;
    return dropping();
}

void RenderTexture::draw(Node* node) {
    if (!node || !drawing_ || !active_) return;
    // Its own picture cannot be drawn into itself.
    if (node == this || node == sprite_.get()) return;
    node->visit(*active_, AffineTransform::identity(), 255);
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= texture_->pixelsWide() || y >= texture_->pixelsHigh()) return {0, 0, 0, 0};
    const std::uint8_t* p = texture_->pixels() + (size_t(y) * size_t(texture_->pixelsWide()) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace engine
