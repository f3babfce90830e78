/*
 * Draws the engine's triangles on the page's WebGL canvas and into textures, through the GLES2
 * API. drawTriangles() turns vertices into output pixels at once and collects them in one batch;
 * flush() sends the batch when texture, blending or destination changes, when it is full, or when
 * a frame or target ends. Vertices in the batch rely on the clip size, row direction, scissor and
 * framebuffer in force when they were added, so a change of destination has to flush first.
 * Textures live on the GPU as copies kept by copies_, which calls back here to make, fill, read
 * and free them. beginTarget() and endTarget() come in pairs, do not nest, and belong outside
 * beginFrame() and endFrame() calls.
 */
#include "platform/web/browser/WebGlRenderer.hpp"

#include "engine/Log.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace platform::web {

using engine::BlendFunc;
namespace gl = engine::gl;

// The GPU side of one texture. Destroying a Copy does not delete the GL texture: freeCopy() does
// that, since triangles still in the batch may have to go out first.
struct WebGlRenderer::Copy final : engine::DeviceCopies::Copy {
    explicit Copy(GLuint n) : name(n) {}
    GLuint name;
    // Filtering is state of the GL texture itself, so flush() sets it again only when this differs
    // from the renderer's wish. It starts true because makeCopy() sets linear filtering; the two
    // must agree.
    bool smooth = true;  // its filter now
};

// GL names that belong to one context. build() fills a fresh one each time, so nothing from a lost
// context is used with the new one. Uniform locations belong to a program, hence a clip location
// for each of the two.
struct WebGlRenderer::Gl {
    GLuint textured = 0, plain = 0;  // programs
    GLint texturedClip = -1, plainClip = -1, sampler = -1;
    GLuint buffer = 0;
    GLuint white = 0;
};

namespace {

// One count, failures_, is shared by failed uploads (debug builds), read-backs and render targets:
// after five in total they are silent, so a failure that repeats every frame does not flood the
// log.
constexpr int kMaxRepeatedLogs = 5;
// 10000 triangles. The limit is tested before a draw is added: with 29998 vertices waiting, a draw
// of 6 flushes first. A single larger draw still goes out whole as one batch, which works because
// the vertices are drawn without an index buffer.
constexpr std::size_t kMaxBatchVertices = 3 * 10000;

// uClip holds the scale in xy and the offset in zw that take output pixels to clip space. On a
// canvas 768 wide x is scaled by 2/768 and moved by -1: pixel 0 gives -1, 384 gives 0, 768 gives
// 1.
constexpr const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uClip;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPos * uClip.xy + uClip.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

constexpr const char* kTexturedShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; })";

constexpr const char* kPlainShader = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = vColor; })";

// Gives 0 when the shader does not compile, which is never a valid shader name, so link() can test
// for it. The log keeps at most the first 511 characters of the driver's message.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        engine::log("renderer: a shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect only at the next link, so they are bound before glLinkProgram(). Both
    // programs get the same three, which lets flush() set up the vertex layout one way whichever
    // program draws.
    glBindAttribLocation(program, 0, "aPos");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // The program keeps attached shaders alive; deleting them here only marks them, and they go
    // when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        engine::log("renderer: the shaders do not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLenum glFactor(std::uint32_t f) {
    switch (f) {
    case gl::ZERO: return GL_ZERO;
    case gl::ONE: return GL_ONE;
    case gl::SRC_COLOR: return GL_SRC_COLOR;
    case gl::ONE_MINUS_SRC_COLOR: return GL_ONE_MINUS_SRC_COLOR;
    case gl::SRC_ALPHA: return GL_SRC_ALPHA;
    case gl::ONE_MINUS_SRC_ALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case gl::DST_ALPHA: return GL_DST_ALPHA;
    case gl::ONE_MINUS_DST_ALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case gl::DST_COLOR: return GL_DST_COLOR;
    case gl::ONE_MINUS_DST_COLOR: return GL_ONE_MINUS_DST_COLOR;
    default: return GL_ONE;
    }
}

// Tells whether glFactor() has a real translation. The range test relies on the engine's constants
// from SRC_COLOR to ONE_MINUS_DST_COLOR being consecutive numbers.
bool knownFactor(std::uint32_t f) {
    return f == gl::ZERO || f == gl::ONE || (f >= gl::SRC_COLOR && f <= gl::ONE_MINUS_DST_COLOR);
}

// A view for render textures: everything goes to the page's one renderer.
class View final : public engine::TargetRenderer {
public:
    // Keeps a reference only, so the renderer must outlive its views. Since target state is the
    // renderer's, a target begun through one view is seen as open by all the others.
    explicit View(WebGlRenderer& to) : to_(to) {}
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, BlendFunc blend) override {
        to_.drawTriangles(texture, vertices, indices, blend);
    }
    void beginTarget(engine::Texture& target, std::optional<engine::Rect> area,
                     std::optional<engine::Color4B> clear) override {
        to_.beginTarget(target, area, clear);
    }
    void endTarget() override { to_.endTarget(); }
    bool drawingToTarget() const override { return to_.drawingToTarget(); }

protected:
    // A view has no copies of its own, so it answers no for every texture.
    bool holds(const engine::Texture&) const override { return false; }

private:
    WebGlRenderer& to_;
};

} // namespace

// Null when the shaders cannot be built; the half-built renderer is then destroyed, which is fine
// because GL ignores deleting the name 0. The reserve is a starting size, not a limit.
std::unique_ptr<WebGlRenderer> WebGlRenderer::create() {
    std::unique_ptr<WebGlRenderer> r(new WebGlRenderer());
    if (!r->build()) return nullptr;
    r->batch_.reserve(4096);
    return r;
}

// Sets up everything that depends on the context, for the first one and again after a loss. Depth
// test and culling are off: later triangles cover earlier ones, and their winding does not matter,
// which mirrored nodes need. It ends in useOutput(), so the renderer is ready to draw on the
// canvas.
bool WebGlRenderer::build() {
    gl_ = std::make_unique<Gl>();
    Gl& g = *gl_;
    g.textured = link(kTexturedShader);
    g.plain = link(kPlainShader);
    if (!g.textured || !g.plain) return false;
    g.texturedClip = glGetUniformLocation(g.textured, "uClip");
    g.plainClip = glGetUniformLocation(g.plain, "uClip");
    g.sampler = glGetUniformLocation(g.textured, "uTexture");
    glGenBuffers(1, &g.buffer);
    glGenFramebuffers(1, &framebuffer_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    useOutput();
    return true;
}

bool WebGlRenderer::restoreContext() {
    // Everything the old context held is gone: the device copies are made again from the
    // pictures' pixels when next drawn (a picture from a file decodes again; a render
    // texture keeps the pixels it last had on this side, its drawing since then is lost
    // with the context).
    batch_.clear();
    // The batch and the pointers into the copies are dropped before copies_.clear(). Otherwise
    // freeCopy() would find its copy still in use and flush into programs that no longer exist.
    batchTexture_ = nullptr;
    target_ = nullptr;
    targetCopy_ = nullptr;
    // While this is set readBack() refuses at once, so clearing the copies does not try to save
    // pixels from textures that died with the old context.
    contextGone_ = true;
    copies_.clear();
    contextGone_ = false;
    framebuffer_ = 0;
    // GL can hold several error flags and gives one a call. Left alone, they would be blamed on
    // the first upload in a debug build. The bound of 16 ends the loop if the context goes on
    // reporting errors.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {}  // what the lost context left flagged
    if (build()) return true;
    engine::log("renderer: cannot draw again after the page's WebGL came back");
    return false;
}

WebGlRenderer::~WebGlRenderer() {
    // Drawings only the GPU holds come back to their pixels, and every slot is cleared:
    // those textures may outlive the renderer.
    target_ = nullptr;
    targetCopy_ = nullptr;
    // Has to come before the programs and the framebuffer are deleted: freeing a copy may flush
    // the batch, and reading one back needs framebuffer_.
    copies_.clear();
    if (gl_) {
        glDeleteBuffers(1, &gl_->buffer);
        glDeleteProgram(gl_->textured);
        glDeleteProgram(gl_->plain);
    }
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

std::unique_ptr<engine::TargetRenderer> WebGlRenderer::makeView() { return std::make_unique<View>(*this); }

void WebGlRenderer::setOutputSize(int width, int height) {
    // A canvas that is hidden or not laid out can report 0; at least 1 keeps the later divisions
    // by the output size valid.
    outputWidth_ = width > 0 ? width : 1;
    outputHeight_ = height > 0 ? height : 1;
    box_ = Letterbox::fit(outputWidth_, outputHeight_);
    // While a target is open the mapping and viewport are the target's and must stay; endTarget()
    // calls useOutput() and picks up the new size then.
    if (!target_) useOutput();
}

// Design units onto the letter-boxed picture, y down from the canvas's top row.
void WebGlRenderer::useOutput() {
    // Example: on a 1536 x 1280 canvas the picture is 768 x 1280 at x 384. Both scales have size
    // 1, offsetX_ is 384 and offsetY_ 1280, so the design point (0, 0) lands on pixel (384, 1280),
    // the bottom left, and (0, 1280) on (384, 0).
    const engine::Size design = box_.design;
    scaleX_ = float(box_.width) / design.width;
    offsetX_ = float(box_.x);
    scaleY_ = -float(box_.height) / design.height;
    offsetY_ = float(box_.y + box_.height);
    clipW_ = float(outputWidth_);
    clipH_ = float(outputHeight_);
    flipY_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, outputWidth_, outputHeight_);
    // Nothing lands on the bars: a node off the design's edge stays off the picture.
    glEnable(GL_SCISSOR_TEST);
    // GL counts the scissor from the bottom row, the box from the top. With a canvas 1500 high and
    // a box of 1280 at y 110 the lower edge is 1500 - 110 - 1280 = 110.
    glScissor(box_.x, outputHeight_ - box_.y - box_.height, box_.width, box_.height);
}

void WebGlRenderer::beginFrame(engine::Color4B clear) {
    assert(!target_ && "beginFrame() while drawing into a target");
    flush();
    useOutput();
    // glClear() obeys the scissor: the first clear, without it, blackens the whole canvas with the
    // bars, the second colours the picture only.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WebGlRenderer::endFrame() {
    assert(!target_ && "endFrame() while drawing into a target; call endTarget() first");
    flush();
}

// The rectangle is in canvas pixels from the top left and must lie wholly on the canvas, else
// nothing is read and the result is false. `rgba` needs room for w * h * 4 bytes and gets the top
// row first.
bool WebGlRenderer::readOutput(int x, int y, int w, int h, std::uint8_t* rgba) {
    assert(!target_ && "readOutput() while drawing into a target");
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > outputWidth_ || y + h > outputHeight_) return false;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, outputHeight_ - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // WebGL's rows run from the bottom.
    const std::size_t row = std::size_t(w) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends towards the middle. With 5 rows, 0 and 4 then 1 and 3 change
    // places and row 2 stays.
    for (int r = 0; r < h / 2; ++r) {
        std::uint8_t* a = rgba + std::size_t(r) * row;
        std::uint8_t* b = rgba + std::size_t(h - 1 - r) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    return true;
}

void WebGlRenderer::drawOnOutput(const engine::Texture& picture, float x, float y, float w, float h) {
    assert(!target_ && "drawOnOutput() while drawing into a target");
    flush();
    // The rectangle is given in canvas pixels, y down, so the mapping is set to change nothing,
    // and with the scissor off the picture may cover the bars. The second flush must come before
    // useOutput(), which turns the scissor on again.
    scaleX_ = 1;
    offsetX_ = 0;
    scaleY_ = 1;
    offsetY_ = 0;
    glDisable(GL_SCISSOR_TEST);
    const engine::Color4B white{255, 255, 255, 255};
    const engine::Vertex quad[4] = {{{x, y}, {0, 0}, white}, {{x + w, y}, {1, 0}, white},
                                    {{x, y + h}, {0, 1}, white}, {{x + w, y + h}, {1, 1}, white}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    drawTriangles(&picture, quad, indices, BlendFunc::NORMAL);
    flush();
    useOutput();
}

// --- device copies -------------------------------------------------------------------

WebGlRenderer::Copy* WebGlRenderer::copyFor(const engine::Texture& texture) {
    // Any GL texture can be drawn into through the framebuffer.
    return static_cast<Copy*>(copies_.copyFor(texture, true));
}

std::unique_ptr<engine::DeviceCopies::Copy> WebGlRenderer::makeCopy(const engine::Texture&, bool) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GLES2 samples a texture whose sides are not powers of two only when it is clamped and its
    // filter uses no mipmaps. The defaults, repeat and a mipmap filter, would make such pictures
    // come out black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto copy = std::make_unique<Copy>(name);
    // Marks the copy as one that can be drawn into, matching the `true` that copyFor() asks for,
    // so a texture needs no second copy when it becomes a target.
    copy->target = true;
    return copy;
}

bool WebGlRenderer::upload(engine::DeviceCopies::Copy& copy, const engine::Texture& texture) {
    auto& c = static_cast<Copy&>(copy);
    if (batchTexture_ == &c) flush();  // earlier triangles show the old pixels
    glBindTexture(GL_TEXTURE_2D, c.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.pixelsWide(), texture.pixelsHigh(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels());
#ifndef NDEBUG
    // Asking waits for the GPU to catch up: only debug builds ask, after every upload.
    if (glGetError() != GL_NO_ERROR) {
        if (failures_++ < kMaxRepeatedLogs)
            engine::log("renderer: cannot upload %s", texture.path().empty() ? "(picture in memory)" : texture.path().c_str());
        return false;
    }
#endif
    return true;
}

bool WebGlRenderer::readBack(engine::DeviceCopies::Copy& copy, std::uint8_t* into) {
    auto& c = static_cast<Copy&>(copy);
    if (contextGone_) return false;  // nothing to read: the old context's copies are gone
    flush();  // triangles still batched may draw into it
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.name, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A target's first row is at the bottom of its framebuffer: GL's rows come top first.
    if (ok) glReadPixels(0, 0, c.texture->pixelsWide(), c.texture->pixelsHigh(), GL_RGBA, GL_UNSIGNED_BYTE, into);
    else if (failures_++ < kMaxRepeatedLogs) engine::log("renderer: cannot read a texture back");
    // Back to what was bound: the target being drawn into, or the canvas.
    if (targetCopy_) {
        // The framebuffer is shared by targets and read-backs, so the attachment must be put back;
        // otherwise the rest of an open target's drawing would land in the texture just read.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetCopy_->name, 0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return ok;
}

void WebGlRenderer::freeCopy(engine::DeviceCopies::Copy& copy) {
    auto& c = static_cast<Copy&>(copy);
    assert(&c != targetCopy_ && "a render target was destroyed before endTarget()");
    if (batchTexture_ == &c) flush();  // triangles still batched with it go out first
    glDeleteTextures(1, &c.name);
}

// --- blending ------------------------------------------------------------------------

// The SDL renderer's modes, as blend functions: colour and alpha apart, the alpha of the
// output kept by every mode but the normal one.
void WebGlRenderer::applyBlend(BlendFunc f) {
    // Our pictures are straight alpha: ONE on the source side is read as SRC_ALPHA.
    const std::uint32_t src = f.src == gl::ONE ? gl::SRC_ALPHA : f.src;
    // The first matching case wins, so {ONE, ONE_MINUS_SRC_ALPHA} is drawn as normal blending.
    // DST_COLOR with ZERO and ZERO with SRC_COLOR both multiply the two colours and share one
    // function. Other pairs of known factors apply to alpha as well as colour; a pair with an
    // unknown factor falls back to adding when dst is ONE, else to normal. Adding a red of 200 at
    // alpha 0.5 to 50 gives 150.
    const std::uint32_t dst = f.dst;
    if (src == gl::SRC_ALPHA && dst == gl::ONE_MINUS_SRC_ALPHA)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (src == gl::SRC_ALPHA && dst == gl::ONE) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else if ((src == gl::DST_COLOR && dst == gl::ZERO) || (src == gl::ZERO && dst == gl::SRC_COLOR))
        glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    else if (src == gl::DST_COLOR && dst == gl::ONE_MINUS_SRC_ALPHA)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else if (knownFactor(src) && knownFactor(dst))
        glBlendFuncSeparate(glFactor(src), glFactor(dst), glFactor(src), glFactor(dst));
    else if (dst == gl::ONE) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// --- drawing -------------------------------------------------------------------------

void WebGlRenderer::drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                                  std::span<const int> indices, BlendFunc blend) {
    assert(indices.size() % 3 == 0 && "drawTriangles() takes three indices a triangle");
    if (vertices.empty() || indices.empty()) return;
    if (target_ && !targetCopy_) return;  // the target could not be made: its draws are dropped
    Copy* c = nullptr;
    if (texture) {
        assert(texture != target_ && "a render target cannot be drawn into itself");
        // Fetched before the batch is compared, because this may upload new pixels, and upload()
        // flushes a batch that still shows the old ones.
        c = copyFor(*texture);
        if (!c) return;
    }
    if (!batch_.empty() &&
        (batchTexture_ != c || batchTextured_ != (c != nullptr) || !(batchBlend_ == blend) ||
         batch_.size() + indices.size() > kMaxBatchVertices))
        flush();
    batchTexture_ = c;
    batchTextured_ = c != nullptr;
    batchBlend_ = blend;
    const float sx = scaleX_, ox = offsetX_, sy = scaleY_, oy = offsetY_;
    // The indices are resolved here, so a shared corner is stored once for each triangle using it:
    // a quad of 4 vertices and 6 indices adds 6. The caller's arrays are not needed after the
    // call.
    for (int i : indices) {
        assert(i >= 0 && std::size_t(i) < vertices.size() && "drawTriangles() index out of range");
        const engine::Vertex& v = vertices[std::size_t(i)];
        batch_.push_back({v.position.x * sx + ox, v.position.y * sy + oy, v.uv.x, v.uv.y, v.color.r, v.color.g,
                          v.color.b, v.color.a});
    }
}

void WebGlRenderer::flush() {
    if (batch_.empty()) return;
    const Gl& g = *gl_;
    const GLuint program = batchTextured_ ? g.textured : g.plain;
    glUseProgram(program);
    // Pixels (y down) to clip space; a target's first row is at the bottom of its framebuffer.
    const float yScale = flipY_ ? -2.0f / clipH_ : 2.0f / clipH_;
    // On the canvas y is turned over: pixel 0 goes to 1, the top, and clipH_ to -1. In a target
    // pixel 0 goes to -1, GL's first row, which is also where an uploaded picture has its first
    // row, so both kinds of texture are sampled with the same uv.
    glUniform4f(batchTextured_ ? g.texturedClip : g.plainClip, 2.0f / clipW_, yScale, -1.0f, flipY_ ? 1.0f : -1.0f);
    if (batchTextured_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTexture_->name);
        if (batchTexture_->smooth != smooth_) {
            const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            batchTexture_->smooth = smooth_;
        }
        glUniform1i(g.sampler, 0);
    }
    applyBlend(batchBlend_);
    glBindBuffer(GL_ARRAY_BUFFER, g.buffer);
    // New storage for every batch lets the driver keep the previous data until the GPU has
    // finished with it, with no wait.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(GlVertex)), batch_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(offsetof(GlVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(offsetof(GlVertex, u)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), reinterpret_cast<void*>(offsetof(GlVertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    batch_.clear();
    batchTexture_ = nullptr;
}

// --- render targets ------------------------------------------------------------------

void WebGlRenderer::beginTarget(engine::Texture& target, std::optional<engine::Rect> area,
                                std::optional<engine::Color4B> clear) {
    assert(!target_ && "render targets do not nest");
    flush();
    // Set even if the target then cannot be made: with target_ set and targetCopy_ null,
    // drawTriangles() drops the draws instead of putting them on the canvas, and the caller's
    // endTarget() still matches.
    target_ = &target;
    targetCopy_ = copyFor(target);
    if (!targetCopy_) return;
    const int w = target.pixelsWide(), h = target.pixelsHigh();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetCopy_->name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (failures_++ < kMaxRepeatedLogs) engine::log("renderer: cannot draw into a %dx%d texture", w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        targetCopy_ = nullptr;
        return;
    }
    // The scissor box is the canvas picture's and would cut the target; with it off the clear
    // below fills the whole texture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    const engine::Rect a = area.value_or(engine::Rect{0, 0, float(w), float(h)});
    assert(a.size.width > 0 && a.size.height > 0 && "a target area must not be empty");
    // The area's bottom-left corner lands on the texture's bottom row.
    scaleX_ = float(w) / a.size.width;
    // Example: the area at (10, 20) of size 100 x 200 on a 200 x 400 texture has scales 2 and -2,
    // offsetX_ -20 and offsetY_ 220 * 400 / 200 = 440. The point (10, 20) lands on (0, 400), the
    // bottom edge, and (10, 220) on (0, 0).
    offsetX_ = -a.minX() * scaleX_;
    scaleY_ = -float(h) / a.size.height;
    offsetY_ = a.maxY() * float(h) / a.size.height;
    clipW_ = float(w);
    clipH_ = float(h);
    flipY_ = false;
    if (clear) {
        glClearColor(clear->r / 255.0f, clear->g / 255.0f, clear->b / 255.0f, clear->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void WebGlRenderer::endTarget() {
    assert(target_ && "endTarget() without beginTarget()");
    // Must run while the target's framebuffer and mapping are still in force, and before
    // drawnInto() declares the copy up to date.
    flush();
    if (targetCopy_) {
        // The drawing stays on the GPU: the picture's new version is in its copy, and the
        // pixels get it when they are next read.
        copies_.drawnInto(*target_);
        // Detaching acts on the framebuffer bound now, so it has to precede useOutput(), which
        // binds the canvas.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    target_ = nullptr;
    targetCopy_ = nullptr;
    useOutput();
}

} // namespace platform::web
