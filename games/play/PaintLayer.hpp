#pragma once
// The painting page: a white page on which a dragged finger leaves a trail of round brush
// stamps in the chosen colour and size, with a small burst of star sparkles following it;
// lifting the finger plays a funny noise. The tray along the bottom chooses one of ten
// colours and three brush sizes, empties the page, or leaves.
//
// Opened from icon 26 of menu page one; the back key and home go back there (with a
// full-page ad). The layer listens to all touches at once; only the first touch of a moved
// event paints. Stamps go straight into one canvas (a render texture the size of the
// window) inside one begin/end pair an event and never join the scene, so the scene's
// node count stays the same however much is painted. The canvas and the twenty sparkle
// emitters are kept by the layer and go with it. Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/RenderTexture.hpp"
#include "engine/Types.hpp"

#include <string>
#include <vector>

class PaintLayer : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<PaintLayer>(); }
    [[nodiscard]] std::string_view className() const override { return "PaintLayer"; }

    static constexpr int kEmitters = 20;
    static constexpr int kBlack = 112;     // the colour a new page starts with
    static constexpr int kLargeBrush = 2;  // the brush size a new page starts with

    // Where one moved event stamps, going from the current point p one unit at a time back
    // towards the previous point q (q itself is not stamped: it was the last event's p).
    // A move of at most one unit stamps nothing. The stroke ends at the first stamp that
    // would fall outside `region`; `cut` then says so.
    struct Stroke {
        std::vector<engine::Vec2> stamps;
        bool cut = false;
    };
    [[nodiscard]] static Stroke strokeStamps(engine::Vec2 p, engine::Vec2 q, const engine::Rect& region);

    PaintLayer();

    // What the page holds, for tests and tools.
    [[nodiscard]] int colour() const { return colour_; }
    [[nodiscard]] int brushSize() const { return brush_; }
    [[nodiscard]] engine::RenderTexture* canvas() const { return canvas_.get(); }
    [[nodiscard]] const std::vector<engine::RefPtr<engine::ParticleSystem>>& emitters() const { return emitters_; }
    [[nodiscard]] int nextEmitter() const { return nextEmitter_; }
    // The area stamps may land in: the full width above the bottom 22 %.
    [[nodiscard]] engine::Rect drawingRegion() const;
    // Stamps drawn since the page opened.
    [[nodiscard]] long stampsDrawn() const { return stamps_; }

protected:
    bool prepare() override;
    bool initGame() override;
    bool initAfterHome() override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void makeCanvas();
    void makeEmitters();
    // The brush picture of the current colour and size; empty for a colour without one.
    [[nodiscard]] std::string brushPicture() const;

    std::vector<std::vector<std::string>> brushes_;  // per colour (103-112), per size
    std::vector<std::string> funnyNoises_;
    std::vector<std::string> trashSounds_;
    std::vector<std::string> switchSounds_;

    int colour_ = kBlack;
    int brush_ = kLargeBrush;
    engine::RefPtr<engine::RenderTexture> canvas_;
    std::vector<engine::RefPtr<engine::ParticleSystem>> emitters_;
    int nextEmitter_ = 0;
    long stamps_ = 0;
};
