#include "engine/SdlRenderer.hpp"

#include "engine/Log.hpp"
#include "engine/Png.hpp"
#include "render/QuadPath.hpp"
#include "render/SoftwareFill.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine {

struct SdlRenderer::Copy final : DeviceCopies::Copy {
    Copy(SdlRenderer* r, SDL_Texture* t) : renderer(r), sdl(t) {}
    SdlRenderer* renderer;
    SDL_Texture* sdl;  // made with target access when `target`, so it can be drawn into
    // Software drawing only (see drawQuadDirectly): every texel opaque, as last uploaded;
    // the picture stretched once to the size it is shown at, and the size last asked for.
    bool opaque = false;
    SDL_Texture* scaled = nullptr;
    int scaledW = 0, scaledH = 0, askedW = 0, askedH = 0;
};

// Triangles waiting to be drawn, their positions already in output pixels. Empty indices mean
// nothing is waiting; texture and mode keep their last values after a flush and count for nothing
// then.
struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The last blend function asked for and its mode: nearly every draw repeats it.
    BlendFunc lastFunc = BlendFunc::NORMAL;
    // Must be what blendModeFor() gives for lastFunc, as it is returned without a further check.
    SDL_BlendMode lastMode = SDL_BLENDMODE_BLEND;
};

namespace {

// Errors that could repeat every frame are logged a few times only.
constexpr int kMaxRepeatedLogs = 5;

// blendModeFor() passes factors through knownFactor() first, so the default is not reached from
// there.
SDL_BlendFactor sdlFactor(std::uint32_t f) {
    switch (f) {
    case gl::ZERO: return SDL_BLENDFACTOR_ZERO;
    case gl::ONE: return SDL_BLENDFACTOR_ONE;
    case gl::SRC_COLOR: return SDL_BLENDFACTOR_SRC_COLOR;
    case gl::ONE_MINUS_SRC_COLOR: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case gl::SRC_ALPHA: return SDL_BLENDFACTOR_SRC_ALPHA;
    case gl::ONE_MINUS_SRC_ALPHA: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case gl::DST_ALPHA: return SDL_BLENDFACTOR_DST_ALPHA;
    case gl::ONE_MINUS_DST_ALPHA: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case gl::DST_COLOR: return SDL_BLENDFACTOR_DST_COLOR;
    case gl::ONE_MINUS_DST_COLOR: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default: return SDL_BLENDFACTOR_ONE;
    }
}

// OpenGL numbers the eight factors from SRC_COLOR to ONE_MINUS_DST_COLOR without a gap, so a range
// test covers them.
bool knownFactor(std::uint32_t f) {
    return f == gl::ZERO || f == gl::ONE || (f >= gl::SRC_COLOR && f <= gl::ONE_MINUS_DST_COLOR);
}

// SDL looks at this hint while creating a renderer, so it has to be set before that.
void setBatchingHint() { SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); }

// ANDs the alpha bytes together: one alpha of 254 clears a bit that no later 255 can bring back. A
// texture without pixels counts as not opaque, which costs speed but not correctness.
bool allOpaque(const Texture& texture) {
    const std::uint8_t* p = texture.pixels();
    if (!p) return false;
    const std::size_t n = std::size_t(texture.pixelsWide()) * std::size_t(texture.pixelsHigh());
    std::uint8_t all = 255;
    for (std::size_t i = 0; i < n; ++i) all &= p[i * 4 + 3];
    return all == 255;
}

bool wholePixel(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// How far a size may be from a whole one and still count as it: rounding in placing the
// corners, never a visible difference.
constexpr float kWholeSize = 1e-2f;

} // namespace

// Returns null when even the software fallback fails. The window stays the caller's: no surface is
// passed on, and the destructor destroys just the SDL renderer.
std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    assert(window && "forWindow() needs a window");
    setBatchingHint();
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        log("renderer: no accelerated renderer (%s), drawing in software", SDL_GetError());
        // The fallback asks for software alone, so a vsync request is dropped here.
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log("renderer: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

// Draws into a surface that the new object takes over. SDL's software renderer does not free its
// surface, so it is freed here on failure and in the destructor otherwise.
std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    assert(width > 0 && height > 0 && "an off-screen surface needs a size");
    setBatchingHint();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("renderer: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        log("renderer: cannot create a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), batch_(std::make_unique<Batch>()) {
    SDL_RendererInfo info{};
    // Asked of SDL instead of being passed in, because forWindow() may have ended up with either
    // kind.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Composed modes: SDL refuses them up front on backends that cannot do them.
    SDL_BlendMode probe = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Trying to set the mode is the test itself; the normal mode is put back right after. Without
    // support, blendModeFor() falls back to SDL's ready-made modes.
    customBlend_ = SDL_SetRenderDrawBlendMode(renderer_, probe) == 0;
    rotatedCopies_ = true;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Room for 256 quads before the first growth: 1024 / 4 vertices and 1536 / 6 indices.
    batch_->vertices.reserve(1024);
    batch_->indices.reserve(1536);
    updateScale();
}

SdlRenderer::~SdlRenderer() {
    if (target_) SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
    targetCopy_ = nullptr;
    // Pictures drawn into here come back to their pixels first, and every slot this
    // renderer filled is cleared: those textures may outlive it.
    copies_.clear();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Needs no flush, since batched positions are already in output pixels. While a target is bound
// the scale belongs to that target, and endTarget() takes up the new size.
void SdlRenderer::setDesignSize(Size size) {
    assert(size.width > 0 && size.height > 0 && "the design size must not be empty");
    design_ = size;
    if (!target_) updateScale();
}

// SDL answers for the bound render target if there is one, so this is the real output's width only
// outside beginTarget() and endTarget(). A failed query gives 0.
int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::setViewport(std::optional<Rect> pixels) {
    assert((!pixels || (pixels->size.width > 0 && pixels->size.height > 0)) && "a viewport must not be empty");
    flush();  // what is batched was placed for the old one
    viewport_ = pixels;
    if (!target_) updateScale();
}

// Exact fit onto the viewport (X, Y, W, H; by default the whole output):
// x' = X + x * W / w, y' = Y + (h - y) * H / h.
void SdlRenderer::updateScale() {
    Rect area;
    if (viewport_) {
        area = *viewport_;
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        area = {0, 0, float(w), float(h)};
    }
    scaleX_ = area.size.width / design_.width;
    offsetX_ = area.origin.x;
    // Negative because design y runs up and output y runs down. A 480x320 design on a 960x640
    // output gives scaleY_ = -2 and offsetY_ = 640, so y = 0 lands at 640, the bottom, and y = 320
    // at 0.
    scaleY_ = -area.size.height / design_.height;
    offsetY_ = area.origin.y + area.size.height;
}

void SdlRenderer::beginFrame(Color4B clear) {
    assert(!target_ && "beginFrame() while drawing into a target");
    // Leftover triangles go out before the clear wipes them; later they would show up in the new
    // frame.
    flush();
    // The window may have changed size since the last frame.
    updateScale();
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    // Clears the whole output, borders around the viewport included: viewport_ just shapes the
    // scale and is not handed to SDL here.
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    assert(!target_ && "endFrame() while drawing into a target; call endTarget() first");
    flush();
}

void SdlRenderer::present() {
    endFrame();
    SDL_RenderPresent(renderer_);
}

// Gives tightly packed RGBA rows from the top, or an empty vector on failure. On a window, call it
// before present(), as SDL does not promise what the back buffer holds afterwards.
std::vector<std::uint8_t> SdlRenderer::readPixels() {
    assert(!target_ && "readPixels() reads the output; endTarget() reads a target");
    flush();
    const int w = outputWidth(), h = outputHeight();
    std::vector<std::uint8_t> pixels(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        log("renderer: cannot read the output: %s", SDL_GetError());
        return {};
    }
    return pixels;
}

bool SdlRenderer::savePng(const std::string& path) {
    auto pixels = readPixels();
    if (pixels.empty()) {
        log("renderer: nothing to write to %s", path.c_str());
        return false;
    }
    return writePng(path, outputWidth(), outputHeight(), pixels.data());
}

// --- device copies ---------------------------------------------------------------

SdlRenderer* SdlRenderer::holding(const Texture& texture) {
    return dynamic_cast<SdlRenderer*>(TargetRenderer::holding(texture));
}

SdlRenderer::Copy* SdlRenderer::copyFor(const Texture& texture, bool asTarget) {
    return static_cast<Copy*>(copies_.copyFor(texture, asTarget));
}

std::unique_ptr<DeviceCopies::Copy> SdlRenderer::makeCopy(const Texture& texture, bool asTarget) {
    const int w = texture.pixelsWide(), h = texture.pixelsHigh();
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!sdl) {
        if (failures_++ < kMaxRepeatedLogs)
            log("renderer: cannot make a %dx%d device texture for %s: %s", w, h,
                texture.path().empty() ? "(picture in memory)" : texture.path().c_str(), SDL_GetError());
        return nullptr;
    }
    if (!software_) SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    auto copy = std::make_unique<Copy>(this, sdl);
    copy->target = asTarget;
    return copy;
}

bool SdlRenderer::upload(DeviceCopies::Copy& copy, const Texture& texture) {
    auto& c = static_cast<Copy&>(copy);
    if (batch_->texture == c.sdl) flush();  // earlier triangles show the old pixels
    dropScaled(c);
    if (software_ && !c.target) c.opaque = allOpaque(texture);
    if (SDL_UpdateTexture(c.sdl, nullptr, texture.pixels(), texture.pixelsWide() * 4) == 0) return true;
    if (failures_++ < kMaxRepeatedLogs) log("renderer: cannot upload %s: %s", texture.path().c_str(), SDL_GetError());
    return false;
}

bool SdlRenderer::readBack(DeviceCopies::Copy& copy, std::uint8_t* into) {
    auto& c = static_cast<Copy&>(copy);
    if (!c.target) return false;  // a copy that was never drawn into holds nothing new
    flush();                      // triangles still batched may draw into it
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous != c.sdl && SDL_SetRenderTarget(renderer_, c.sdl) != 0) {
        if (failures_++ < kMaxRepeatedLogs) log("renderer: cannot read a target back: %s", SDL_GetError());
        return false;
    }
    const int w = c.texture->pixelsWide();
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, into, w * 4) == 0;
    if (!ok && failures_++ < kMaxRepeatedLogs) log("renderer: cannot read a target back: %s", SDL_GetError());
    if (previous != c.sdl) SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

void SdlRenderer::freeCopy(DeviceCopies::Copy& copy) {
    auto& c = static_cast<Copy&>(copy);
    assert(&c != targetCopy_ && "a render target was destroyed before endTarget()");
    // Triangles still batched with this texture go out before it does.
    if (batch_->texture == c.sdl) flush();
    dropScaled(c);
    SDL_DestroyTexture(c.sdl);
}

SDL_Texture* SdlRenderer::deviceTexture(const Texture& texture) {
    Copy* c = copyFor(texture, false);
    return c ? c->sdl : nullptr;
}

std::size_t SdlRenderer::stretchedCopyCount() const {
    const auto& all = copies_.copies();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const auto& c) { return static_cast<const Copy&>(*c).scaled; }));
}

void SdlRenderer::dropScaled(Copy& c) {
    if (!c.scaled) return;
    if (batch_->texture == c.scaled) flush();
    Texture::countDeviceBytes(-static_cast<std::ptrdiff_t>(std::size_t(c.scaledW) * std::size_t(c.scaledH) * 4));
    SDL_DestroyTexture(c.scaled);
    // The asked size is kept, so after an upload of new pixels the next draw at that size rebuilds
    // the stretched copy at once.
    c.scaled = nullptr;
    c.scaledW = c.scaledH = 0;
}

// Returns the whole picture already stretched to the plan's size, or null when the ordinary draw
// should be used. A 100x50 picture shown at 150x75 has its size noted on the first draw, is
// stretched on the second and reused from then on. One draw at 160x80 in between leaves that copy
// in place for the return.
SDL_Texture* SdlRenderer::stretchedCopy(Copy& c, const quad::Plan& plan) {
    const int pw = c.texture->pixelsWide(), ph = c.texture->pixelsHigh();
    if (plan.source.x != 0 || plan.source.y != 0 || plan.source.w != pw || plan.source.h != ph) return nullptr;
    if (!wholePixel(plan.dest.x) || !wholePixel(plan.dest.y) || !wholePixel(plan.dest.w) || !wholePixel(plan.dest.h))
        return nullptr;
    const int w = static_cast<int>(std::lround(plan.dest.w)), h = static_cast<int>(std::lround(plan.dest.h));
    if (w <= 0 || h <= 0 || (w == pw && h == ph)) return nullptr;
    if (c.scaled && c.scaledW == w && c.scaledH == h) return c.scaled;
    // A size shown once (a press, a frame of a swell) is drawn as it is; one that stays
    // gets its own copy.
    if (c.askedW != w || c.askedH != h) {
        c.askedW = w;
        c.askedH = h;
        return nullptr;
    }
    dropScaled(c);
    SDL_Texture* stretched = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!stretched) return nullptr;
    // drawQuadDirectly() has flushed by now, so no waiting triangle can land in the new texture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, stretched) == 0;
    if (ok) {
        // The stretched copy must hold the plain texels: blending would mix in whatever the new
        // texture held, and a tint left by an earlier draw would be baked in.
        SDL_SetTextureBlendMode(c.sdl, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.sdl, 255);
        ok = SDL_RenderCopy(renderer_, c.sdl, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (!ok) {
        SDL_DestroyTexture(stretched);
        return nullptr;
    }
    c.scaled = stretched;
    c.scaledW = w;
    c.scaledH = h;
    Texture::countDeviceBytes(static_cast<std::ptrdiff_t>(std::size_t(w) * std::size_t(h) * 4));
    return stretched;
}

// --- blending ----------------------------------------------------------------------

int SdlRenderer::blendModeFor(BlendFunc f) {
    if (f == batch_->lastFunc) return batch_->lastMode;
    // Our pictures are straight alpha: ONE on the source side means "already weighted by
    // alpha" in files written for premultiplied pictures, which is SRC_ALPHA here.
    const std::uint32_t src = f.src == gl::ONE ? gl::SRC_ALPHA : f.src;
    const std::uint32_t dst = f.dst;
    SDL_BlendMode mode;
    // Pairs with a ready-made SDL mode come first; the rest are composed if the backend allows it.
    // {ONE, ONE_MINUS_SRC_ALPHA} becomes BLEND and {ONE, ONE} becomes ADD. Both MOD pairs mean
    // source times destination. Without composed modes, {ONE, ZERO} ends as BLEND.
    if (src == gl::SRC_ALPHA && dst == gl::ONE_MINUS_SRC_ALPHA) mode = SDL_BLENDMODE_BLEND;
    else if (src == gl::SRC_ALPHA && dst == gl::ONE) mode = SDL_BLENDMODE_ADD;
    else if ((src == gl::DST_COLOR && dst == gl::ZERO) || (src == gl::ZERO && dst == gl::SRC_COLOR))
        mode = SDL_BLENDMODE_MOD;
    else if (src == gl::DST_COLOR && dst == gl::ONE_MINUS_SRC_ALPHA) mode = SDL_BLENDMODE_MUL;
    else if (customBlend_ && knownFactor(src) && knownFactor(dst))
        mode = SDL_ComposeCustomBlendMode(sdlFactor(src), sdlFactor(dst), SDL_BLENDOPERATION_ADD, sdlFactor(src),
                                          sdlFactor(dst), SDL_BLENDOPERATION_ADD);
    else mode = dst == gl::ONE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Remembers the function as asked for, before ONE was replaced, since that is what the next
    // call compares with.
    batch_->lastFunc = f;
    batch_->lastMode = mode;
    return mode;
}

// --- drawing -----------------------------------------------------------------------

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendFunc blend) {
    assert(indices.size() % 3 == 0 && "drawTriangles() takes three indices a triangle");
    if (vertices.empty() || indices.empty()) return;
    if (target_ && !targetCopy_) return;  // the target could not be made: its draws are dropped
    SDL_Texture* sdl = nullptr;
    Copy* copy = nullptr;
    if (texture) {
        assert(texture != target_ && "a render target cannot be drawn into itself");
        copy = copyFor(*texture, false);
        if (!copy) return;
        sdl = copy->sdl;
    }
    const auto mode = static_cast<SDL_BlendMode>(blendModeFor(blend));
    // A quad that one SDL call can draw goes out at once, after what was batched before it.
    // Otherwise nothing has been drawn yet and the triangles join the batch.
    if (drawQuadDirectly(texture, copy, vertices, indices, mode)) return;
    Batch& b = *batch_;
    if (!b.indices.empty() && (b.texture != sdl || b.mode != mode)) flush();
    b.texture = sdl;
    b.mode = mode;

    // Indices count from the start of the batch: with one quad waiting, base is 4 and {0, 1, 2, 2,
    // 1, 3} becomes {4, 5, 6, 6, 5, 7}.
    const int base = static_cast<int>(b.vertices.size());
    const float sx = scaleX_, ox = offsetX_, sy = scaleY_, oy = offsetY_;
    // Placed in output pixels right away, so a later change of scale does not move them.
    for (const Vertex& v : vertices) {
        b.vertices.push_back(SDL_Vertex{{v.position.x * sx + ox, v.position.y * sy + oy},
                                        {v.color.r, v.color.g, v.color.b, v.color.a},
                                        {v.uv.x, v.uv.y}});
    }
    const int count = static_cast<int>(vertices.size());
    for (int i : indices) {
        assert(i >= 0 && i < count && "drawTriangles() index out of range");
        (void)count;
        b.indices.push_back(base + i);
    }
}

bool SdlRenderer::drawQuadDirectly(const Texture* texture, Copy* copy, std::span<const Vertex> vertices,
                                   std::span<const int> indices, int blendMode) {
    SDL_Texture* sdl = copy ? copy->sdl : nullptr;
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (!quadCalls_ || vertices.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad))
        return false;
    const Color4B colour = vertices[0].color;
    for (const Vertex& v : vertices)
        if (!(v.color == colour)) return false;
    std::array<quad::Corner, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        corners[i] = {v.position.x * scaleX_ + offsetX_, v.position.y * scaleY_ + offsetY_, v.uv.x, v.uv.y};
    }
    const quad::Plan plan = quad::plan(corners, texture ? texture->pixelsWide() : 0, texture ? texture->pixelsHigh() : 0);
    if (plan.path == quad::Path::Geometry || (plan.path == quad::Path::CopyRotated && !rotatedCopies_)) return false;

    flush();  // what was batched before is drawn before this
    const auto mode = static_cast<SDL_BlendMode>(blendMode);
    int result = 0;
    SDL_FRect dest{plan.dest.x, plan.dest.y, plan.dest.w, plan.dest.h};
    // SDL's software copies place a rectangle at its whole pixel and cut its size to whole
    // pixels; a picture at a fractional place (its size then a hair under its own, 149.99998
    // for 150) would lose a row and be stretched to fit, by SDL's slow stretching blit. An
    // unscaled picture is drawn at its own size, where SDL would place it.
    if (software_ && plan.path == quad::Path::Copy && std::fabs(dest.w - float(plan.source.w)) < kWholeSize &&
        std::fabs(dest.h - float(plan.source.h)) < kWholeSize) {
        dest = {std::trunc(dest.x + kWholeSize), std::trunc(dest.y + kWholeSize), float(plan.source.w), float(plan.source.h)};
    }
    // A translucent layer over the whole off-screen output is blended by our own loop, onto
    // what SDL has drawn so far.
    const bool dimsWholeOutput = plan.path == quad::Path::Fill && mode == SDL_BLENDMODE_BLEND && surface_ &&
                                 !target_ && dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= float(surface_->w) &&
                                 dest.y + dest.h >= float(surface_->h);
    if (dimsWholeOutput && SDL_RenderFlush(renderer_) == 0 && render::blendFillSurface(surface_, colour)) {
        // drawn
    } else if (plan.path == quad::Path::Fill) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        result = SDL_RenderFillRectF(renderer_, &dest);
    } else {
        SDL_Rect source{plan.source.x, plan.source.y, plan.source.w, plan.source.h};
        const auto flip = SDL_RendererFlip((plan.flipH ? SDL_FLIP_HORIZONTAL : 0) | (plan.flipV ? SDL_FLIP_VERTICAL : 0));
        SDL_BlendMode use = mode;
        if (software_ && copy && !copy->target && plan.path == quad::Path::Copy) {
            // SDL's software blits: an opaque picture at full strength is copied, not
            // blended (the same pixels); a stretched one is drawn from its copy stretched
            // once to the size it is shown at (SDL's own stretch, kept while the size
            // stays), since stretching while blending costs several times a plain blend.
            if (mode == SDL_BLENDMODE_BLEND && copy->opaque && colour == Color4B{255, 255, 255, 255}) {
                use = SDL_BLENDMODE_NONE;
            } else if (SDL_Texture* stretched = stretchedCopy(*copy, plan)) {
                sdl = stretched;
                source = {0, 0, copy->scaledW, copy->scaledH};
            }
        }
        SDL_SetTextureBlendMode(sdl, use);
        SDL_SetTextureColorMod(sdl, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(sdl, colour.a);
        result = plan.path == quad::Path::Copy ? SDL_RenderCopyF(renderer_, sdl, &source, &dest)
                                               : SDL_RenderCopyExF(renderer_, sdl, &source, &dest, plan.angle, nullptr, flip);
        tinted_ = tinted_ || !(colour == Color4B{255, 255, 255, 255});
    }
    if (result != 0 && failures_++ < kMaxRepeatedLogs) log("renderer: drawing a quad failed: %s", SDL_GetError());
    ++directQuads_;
    return true;
}

void SdlRenderer::flush() {
    Batch& b = *batch_;
    if (b.indices.empty()) return;
    if (b.texture) {
        SDL_SetTextureBlendMode(b.texture, b.mode);
        // Triangles carry their own colours: a tint left on the texture by a copy must not
        // multiply them again.
        if (tinted_) {
            SDL_SetTextureColorMod(b.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(b.texture, 255);
        }
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(renderer_, b.mode);
    }
    if (SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size())) != 0 &&
        failures_++ < kMaxRepeatedLogs)
        log("renderer: drawing triangles failed: %s", SDL_GetError());
    // Emptied even when the draw failed, so a bad batch is not repeated. The vectors keep their
    // storage for the next one.
    b.vertices.clear();
    b.indices.clear();
}

// --- render targets ----------------------------------------------------------------

void SdlRenderer::beginTarget(Texture& target, std::optional<Rect> area, std::optional<Color4B> clear) {
    assert(!target_ && "render targets do not nest");
    // What is waiting belongs to the output and has to go there before drawing is redirected.
    flush();
    // Set even if the copy cannot be made: drawTriangles() then drops the draws, and endTarget()
    // still has its matching begin.
    target_ = &target;
    targetCopy_ = copyFor(target, true);
    if (!targetCopy_) return;
    if (SDL_SetRenderTarget(renderer_, targetCopy_->sdl) != 0) {
        if (failures_++ < kMaxRepeatedLogs) log("renderer: cannot draw into a texture: %s", SDL_GetError());
        targetCopy_ = nullptr;
        return;
    }
    const float w = float(target.pixelsWide()), h = float(target.pixelsHigh());
    const Rect a = area.value_or(Rect{0, 0, w, h});
    assert(a.size.width > 0 && a.size.height > 0 && "a target area must not be empty");
    // The area's bottom-left corner lands on the texture's bottom row.
    scaleX_ = w / a.size.width;
    offsetX_ = -a.minX() * scaleX_;
    scaleY_ = -h / a.size.height;
    offsetY_ = a.maxY() * h / a.size.height;
    if (clear) {
        SDL_SetRenderDrawColor(renderer_, clear->r, clear->g, clear->b, clear->a);
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderer::endTarget() {
    assert(target_ && "endTarget() without beginTarget()");
    flush();
    if (targetCopy_) {
        // The drawing stays on the device: the picture has a new version that its device
        // copy already shows, and the CPU pixels get it when they are next read.
        copies_.drawnInto(*target_);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    target_ = nullptr;
    targetCopy_ = nullptr;
    updateScale();
}

} // namespace engine
