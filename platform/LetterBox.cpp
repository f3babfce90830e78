/*
 * Fits a design area into a window, maps points both ways, and paints the left-over bands from the
 * picture's own edge colours. Each paint() call runs a chain: sample() reads two strips into
 * target_ when a countdown allows it, blend() moves shown_ towards target_, upload() turns shown_
 * into two small textures, and the canvas stretches these over the bands. haveColours_ says that a
 * reading is there to show; dirty_ and uploaded_ decide whether the textures are made again.
 * Because the pixels are read back, the scene has to be drawn before paint() runs.
 */
#include "platform/LetterBox.hpp"

#include "engine/Director.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// The smaller of the two ratios wins, so the picture fills the window along one axis and leaves
// its bands on the other. The sides of `design` are divided by and must be above zero.
LetterBox LetterBox::fit(Size design, Size window) {
    LetterBox box;
    box.design = design;
    box.window = {std::max(window.width, 1.0f), std::max(window.height, 1.0f)};
    const float scale = std::min(box.window.width / design.width, box.window.height / design.height);
    // The upper limit keeps rounding from reaching past the window, the lower one keeps toDesign()
    // from dividing by zero.
    const float w = std::clamp(std::round(design.width * scale), 1.0f, box.window.width);
    const float h = std::clamp(std::round(design.height * scale), 1.0f, box.window.height);
    // An odd pixel goes to the right or bottom band: 1366 - 461 leaves 905, so 452 on the left and
    // 453 on the right.
    box.viewport = {std::floor((box.window.width - w) / 2), std::floor((box.window.height - h) / 2), w, h};
    return box;
}

// v grows downwards while design y grows upwards, hence 1 - v. With the 461 x 768 picture at x
// 452, pixel (0, 0) gives u = 0 and v = 0, which is the design point (0, 1280).
Vec2 LetterBox::toDesign(Vec2 pixel) const {
    const float u = std::clamp((pixel.x - viewport.origin.x) / viewport.size.width, 0.0f, 1.0f);
    const float v = std::clamp((pixel.y - viewport.origin.y) / viewport.size.height, 0.0f, 1.0f);
    return {u * design.width, (1 - v) * design.height};
}

// Undoes toDesign() for points in the picture, but clamps nothing: a point outside the design area
// lands on a band or beyond the window.
Vec2 LetterBox::toWindow(Vec2 point) const {
    return {viewport.origin.x + point.x / design.width * viewport.size.width,
            viewport.origin.y + (1 - point.y / design.height) * viewport.size.height};
}

// --- the bands -------------------------------------------------------------------------------

namespace {

constexpr float kStripUnits = 10;      // how deep into the picture an edge is read, in design units
constexpr int kBlurRadius = 4;         // samples, each way, in each of two passes
constexpr float kOuterMix = 0.5f;      // how far the outer end fades into the band's average
constexpr float kOuterShade = 0.9f;    // and how much darker that average is
constexpr float kShadow = 0.07f;       // a soft shadow where the band meets the picture
constexpr float kBlendStep = 0.12f;    // of the way to new colours, each frame

using Colour = EdgeBands::Colour;
using Edge = std::array<Colour, EdgeBands::kSamples>;

// Two passes of a 9-sample mean let a sample draw on others up to 8 away, the nearest weighing
// most. Past either end the last sample is counted again.
void blur(Edge& edge) {
    for (int pass = 0; pass < 2; ++pass) {
        // A copy, because edge is overwritten while neighbours still need its old values.
        const Edge in = edge;
        for (int i = 0; i < EdgeBands::kSamples; ++i) {
            Colour sum{};
            for (int k = -kBlurRadius; k <= kBlurRadius; ++k) {
                const Colour& c = in[static_cast<std::size_t>(std::clamp(i + k, 0, EdgeBands::kSamples - 1))];
                for (int ch = 0; ch < 3; ++ch) sum[ch] += c[ch];
            }
            for (int ch = 0; ch < 3; ++ch) edge[static_cast<std::size_t>(i)][ch] = sum[ch] / (2 * kBlurRadius + 1);
        }
    }
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

// target_ and shown_ keep their numbers, but with haveColours_ false paint() draws nothing until a
// new reading has replaced them.
void EdgeBands::reset() {
    own_.reset();
    ownFor_ = nullptr;
    uploaded_ = false;
    haveColours_ = false;
    dirty_ = true;
    untilSample_ = 0;
    scene_ = nullptr;
}

// On failure shown_ and haveColours_ stay as they were.
bool EdgeBands::sample(Canvas& canvas, const LetterBox& box) {
    const Rect& v = box.viewport;
    const bool sides = box.sideBands();
    const int along = static_cast<int>(sides ? v.size.height : v.size.width);
    const int across = static_cast<int>(sides ? v.size.width : v.size.height);
    const float scale = v.size.width / box.design.width;
    // At a scale of 0.6 the 10 units become 6 pixels. The limits keep the strip at least one pixel
    // deep and, on any but a tiny picture, within a quarter of its extent.
    const int depth = std::clamp(static_cast<int>(std::lround(kStripUnits * scale)), 1, std::max(1, across / 4));
    if (along < 1) return false;

    for (int band = 0; band < 2; ++band) {
        struct { int x, y, w, h; } r{};
        const int x0 = static_cast<int>(v.origin.x), y0 = static_cast<int>(v.origin.y);
        if (sides) r = {band == 0 ? x0 : x0 + across - depth, y0, depth, along};
        else r = {x0, band == 0 ? y0 : y0 + across - depth, along, depth};
        strip_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4);
        if (!canvas.read(r.x, r.y, r.w, r.h, strip_.data())) return false;
        // Each sample is the average of its stretch of the strip.
        Edge& edge = target_[static_cast<std::size_t>(band)];
        for (int i = 0; i < kSamples; ++i) {
            // An edge of 768 pixels gives each sample 16 of them. On an edge shorter than 48 some
            // stretches would be empty; from + 1 gives those one pixel, so n cannot be 0.
            const int from = i * along / kSamples, to = std::max(from + 1, (i + 1) * along / kSamples);
            Colour sum{};
            int n = 0;
            for (int a = from; a < to; ++a)
                for (int d = 0; d < depth; ++d) {
                    const int x = sides ? d : a, y = sides ? a : d;
                    const std::uint8_t* p = &strip_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w) +
                                                     static_cast<std::size_t>(x)) * 4];
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += p[ch];
                    ++n;
                }
            for (int ch = 0; ch < 3; ++ch) edge[static_cast<std::size_t>(i)][ch] = sum[ch] / static_cast<float>(n);
        }
        blur(edge);
    }
    // The first reading is shown as it is; later ones only move target_ and leave blend() to close
    // the gap.
    if (!haveColours_) shown_ = target_;
    haveColours_ = true;
    dirty_ = true;
    return true;
}

bool EdgeBands::blend() {
    bool changed = false;
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t i = 0; i < kSamples; ++i)
            for (std::size_t ch = 0; ch < 3; ++ch) {
                float& s = shown_[b][i][ch];
                const float t = target_[b][i][ch];
                // Snapping the last half step ends the approach, so that paint() can stop
                // uploading once the colours have settled.
                if (std::fabs(t - s) < 0.5f) {
                    changed = changed || s != t;
                    s = t;
                } else {
                    // A gap of 100 shrinks to 88, then to about 77, and falls under 0.5 after 42
                    // steps.
                    s += (t - s) * kBlendStep;
                    changed = true;
                }
            }
    return changed;
}

bool EdgeBands::upload(Canvas& canvas, bool sides) {
    const int w = sides ? kDepth : kSamples, h = sides ? kSamples : kDepth;
    for (std::size_t band = 0; band < 2; ++band) {
        const Edge& edge = shown_[band];
        Colour calm{};
        for (const Colour& c : edge)
            for (int ch = 0; ch < 3; ++ch) calm[ch] += c[ch] * kOuterShade / kSamples;

        texels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // i along the edge; d from the picture (0) outwards.
                const int i = sides ? y : x;
                const int outward = sides ? x : y;
                // Band 0 lies before the picture, so its last column or row touches it (d = 0);
                // band 1 touches it with its first.
                const int d = band == 0 ? kDepth - 1 - outward : outward;
                const float t = static_cast<float>(d) / (kDepth - 1);
                // Rises smoothly from 0 at the picture to kOuterMix at the far end. An even edge
                // of 200 has a calm colour of 180 and so ends at 190.
                const float mix = kOuterMix * t * t * (3 - 2 * t);
                // 0.93 right at the picture, about 0.99 three texels out.
                const float shade = 1 - kShadow * std::exp(-static_cast<float>(d) / 1.5f);
                std::uint8_t* p = &texels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                            static_cast<std::size_t>(x)) * 4];
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = byte((edge[static_cast<std::size_t>(i)][ch] * (1 - mix) + calm[ch] * mix) * shade);
                p[3] = 255;
            }
        // Leaves the flags below unset, so the next paint() tries again.
        if (!canvas.upload(static_cast<int>(band), w, h, texels_.data())) return false;
    }
    sides_ = sides;
    dirty_ = false;
    uploaded_ = true;
    return true;
}

void EdgeBands::paint(Canvas& canvas, const LetterBox& box, bool now) {
    if (!box.hasBands()) return;
    canvas.finishScene();  // the scene's last triangles first: they are what is read

    // Another scene, the end of a transition or another size: look again now, and once
    // more a little later (a scene that builds itself up over its first frames).
    auto* director = engine::Director::getInstance();
    const void* scene = director->getRunningScene();
    const bool transition = director->isInTransition();
    if (scene != scene_ || transition != transition_ || !(box.viewport == viewport_)) {
        // A new scene in an unchanged viewport keeps its colours, and the old ones blend into the
        // new.
        if (!(box.viewport == viewport_) || box.sideBands() != sides_) haveColours_ = false;  // nothing to blend from
        scene_ = scene;
        transition_ = transition;
        viewport_ = box.viewport;
        untilSample_ = 0;
        secondLook_ = true;
    }
    if (now) {
        // Dropping the colours lets the reading happen even in a transition and be shown without a
        // blend.
        haveColours_ = false;
        untilSample_ = 0;
    }
    // Mid-transition the picture is two scenes at once: its colours wait for the end.
    if (untilSample_-- <= 0 && (!transition || !haveColours_)) {
        if (sample(canvas, box)) {
            untilSample_ = secondLook_ ? kSecondLookFrames : kResampleFrames;
            secondLook_ = false;
        } else {
            untilSample_ = kResampleFrames;
        }
    }
    if (!haveColours_) return;
    if (blend()) dirty_ = true;
    // Settled colours cost no upload; a switch between side and top bands needs one, since the
    // textures swap width and height.
    if ((dirty_ || box.sideBands() != sides_ || !uploaded_) && !upload(canvas, box.sideBands())) return;

    const Rect& v = box.viewport;
    struct { float x, y, w, h; } bands[2];
    if (box.sideBands()) {
        bands[0] = {0, 0, v.origin.x, box.window.height};
        bands[1] = {v.maxX(), 0, box.window.width - v.maxX(), box.window.height};
    } else {
        bands[0] = {0, 0, box.window.width, v.origin.y};
        bands[1] = {0, v.maxY(), box.window.width, box.window.height - v.maxY()};
    }
    // One band can be empty: a spare width of 1 pixel puts 0 on the left and 1 on the right.
    for (std::size_t b = 0; b < 2; ++b)
        if (bands[b].w > 0 && bands[b].h > 0) canvas.draw(static_cast<int>(b), bands[b].x, bands[b].y, bands[b].w, bands[b].h);
}

} // namespace platform
