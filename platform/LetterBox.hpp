#pragma once
// The design area in a window of any shape: scaled uniformly to fit, centred, never
// stretched. What is left over on two sides (beside a portrait picture on a landscape
// screen, above and below it in a tall window) is a band, and the bands are painted with a
// calm continuation of the picture's own edges, so they read as more of the scene's
// background and not as black bars.
//
//   LetterBox box = LetterBox::fit({768, 1280}, {1366, 768});  // 461 x 768 at x 452
//   Vec2 p = box.toDesign({mouseX, mouseY});                   // every input the same way
//
// Window points map back through the same transform; a point on a band lands on the
// nearest edge of the design area, so a tap beside the picture reaches the scene as a tap
// on its edge would. The same box serves the window's pixels (the mouse, the fingers) and
// its drawable's (drawing), which differ on a high-density screen only by a factor.
//
// EdgeBands paints the bands through the host's renderer (an SdlRenderer, or any Canvas:
// the web page's WebGL): after the scene is drawn it reads
// the picture's outermost strips now and then (a new scene, a new size, every few
// seconds), blurs them along the edge, and fades them softly outwards into their own
// average, a little darker; a change of scene blends into the new colours within a few
// frames. Main thread only.

#include "engine/Types.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class SdlRenderer;
}

namespace platform {

struct LetterBox {
    engine::Size design{768, 1280};
    engine::Size window{768, 1280};
    // Where the design area lies, in whole pixels from the window's top left.
    engine::Rect viewport{0, 0, 768, 1280};

    // `design` (units) fitted into `window` (pixels); an empty window counts as 1 x 1.
    [[nodiscard]] static LetterBox fit(engine::Size design, engine::Size window);

    // A window point (pixels from the top left) in design units (origin bottom left),
    // moved onto the design area when it lies on a band or beyond the window.
    [[nodiscard]] engine::Vec2 toDesign(engine::Vec2 pixel) const;
    // A design point in window pixels (from the top left).
    [[nodiscard]] engine::Vec2 toWindow(engine::Vec2 point) const;

    // Bands to the left and right (the window is wider than the picture) or above and
    // below it; false when the picture fills the window.
    [[nodiscard]] bool sideBands() const { return viewport.size.width < window.width; }
    [[nodiscard]] bool hasBands() const { return sideBands() || viewport.size.height < window.height; }
};

class EdgeBands {
public:
    // What the bands are read from and painted with: the host's renderer, in the window's
    // pixels from its top left.
    class Canvas {
    public:
        virtual ~Canvas() = default;  // frees the bands' pictures
        // Draws what the scene has queued: the picture read next is the whole frame.
        virtual void finishScene() = 0;
        // The window's pixels of (x, y, w, h), RGBA rows from the top; false when it cannot.
        virtual bool read(int x, int y, int w, int h, std::uint8_t* rgba) = 0;
        // Band `band`'s picture: w x h RGBA texels; false when it cannot be made.
        virtual bool upload(int band, int w, int h, const std::uint8_t* rgba) = 0;
        // Band `band`'s picture stretched, smoothly, over (x, y, w, h).
        virtual void draw(int band, float x, float y, float w, float h) = 0;
    };

    EdgeBands() = default;
    ~EdgeBands() { reset(); }
    EdgeBands(const EdgeBands&) = delete;
    EdgeBands& operator=(const EdgeBands&) = delete;

    // After the scene was drawn with `box`'s viewport and before the frame is shown: reads
    // the picture's edges when it is time to (a new scene or size, a few frames later, then
    // every kResampleFrames; at once with `now`), then paints both bands. Nothing without
    // bands. The pictures it makes belong to `canvas`: one canvas only, until reset().
    void paint(Canvas& canvas, const LetterBox& box, bool now = false);
    // The same through an SDL renderer (platform/sdl/SdlBands.cpp): one renderer only.
    void paint(engine::SdlRenderer& renderer, const LetterBox& box, bool now = false);
    // Frees the pictures (before their renderer goes) and forgets the colours.
    void reset();

    // Samples along an edge, and texels from the picture outwards.
    static constexpr int kSamples = 48, kDepth = 24;
    static constexpr int kResampleFrames = 180, kSecondLookFrames = 20;

    using Colour = std::array<float, 3>;  // 0-255
    // The colours along band 0 (left or top) or 1 (right or bottom) as shown now, from
    // the top or the left, blurred.
    [[nodiscard]] const std::array<Colour, kSamples>& edge(int band) const { return shown_[band]; }

private:
    // Reads the outermost strips of the picture into target_. False when the canvas cannot.
    bool sample(Canvas& canvas, const LetterBox& box);
    // Brings shown_ a step nearer target_; true when it changed.
    bool blend();
    // The band pictures from shown_.
    bool upload(Canvas& canvas, bool sides);

    std::array<std::array<Colour, kSamples>, 2> target_{}, shown_{};
    bool haveColours_ = false;
    bool dirty_ = true;             // the textures lag behind shown_
    int untilSample_ = 0;           // frames to the next reading
    bool secondLook_ = false;       // the next reading is the one soon after a change
    const void* scene_ = nullptr;   // the scene of the last reading (compared, never used)
    bool transition_ = false;
    engine::Rect viewport_;
    bool sides_ = true;
    bool uploaded_ = false;         // the canvas has both band pictures
    std::unique_ptr<Canvas> own_;   // the SDL renderer's canvas, for paint(SdlRenderer&)
    const void* ownFor_ = nullptr;  // the renderer it was made for (compared, never used)
    std::vector<std::uint8_t> strip_, texels_;
};

} // namespace platform
