#pragma once
// The picture puzzle: a picture with three empty places and its three pieces scattered
// over the upper part of the screen. The child drags a piece (one at a time); it snaps
// into its place as soon as the drag brings it within 50 units. When the finger lifts and
// all three are in, the finished picture takes over, pulses once and says what it shows;
// six seconds later one of the first five puzzles is laid out at random. A scrolling strip
// of eight picture buttons picks a puzzle at once (and cancels the pending change).
//
// Opened from icon 27 of menu page two; the back key and home go back there. No music, no
// boat, no celebration. The pieces, the base and the strip come from the layout; the
// layer keeps non-owning references to them and to the finished picture. Main thread only.

#include "games/kit/Draggable.hpp"
#include "games/layouts/PuzzleLayerLayout.hpp"
#include "games/frame/GameFrame.hpp"

#include "engine/Sprite.hpp"
#include "engine/Types.hpp"

#include <array>
#include <string>
#include <vector>

class PuzzleLayer : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<PuzzleLayer>(); }
    [[nodiscard]] std::string_view className() const override { return "PuzzleLayer"; }

    static constexpr int kPuzzles = layout::picturepuzzle::kPuzzles;
    static constexpr int kRandomPuzzles = 5;   // the automatic next puzzle is one of 0-4
    static constexpr float kSnapRadius = 50;
    static constexpr float kChangeDelay = 6.0f;
    static constexpr const char* kChangeKey = "ChangePuzzle";

    PuzzleLayer();

    // Its own creation order: textures, size and listeners first, then the layout.

    // Lays out puzzle n (0-7): its pictures, the pieces scattered, their places read from
    // "Shapes.plist".
    void SetPieces(int n);
    // Scheduled once after a finish: quiet, and a random one of the first five puzzles.
    void ChangePuzzle(float dt);
    // a + lrand48() / 2^31 * (b - a): in [a, b).
    static float randomFloatBetween(float a, float b);

    // What the scene shows, for tests and tools.
    [[nodiscard]] int puzzle() const { return puzzle_; }
    [[nodiscard]] int remaining() const { return remaining_; }
    [[nodiscard]] engine::Sprite* piece(int i) const;
    [[nodiscard]] engine::Vec2 target(int i) const;
    [[nodiscard]] bool placed(int i) const { return pieces_.placed(i); }
    [[nodiscard]] int held() const { return pieces_.held(); }
    [[nodiscard]] engine::Sprite* base() const { return base_; }
    [[nodiscard]] engine::Sprite* finished() const { return finished_; }

protected:
    bool prepare() override;
    bool initGame() override;
    bool initAfterHome() override;
    // A loose piece under the finger is taken (one at a time); else the tap feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The held piece follows; within 50 units of its place it snaps in.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The piece is let go; with all three in, the finish.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Strip buttons pick their puzzle, 211 leaves; each cancels the pending change.
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;
    [[nodiscard]] bool leavesGame(int tag) const override;

private:
    void wireStrip();
    void finish();

    std::vector<std::string> bases_, finishedPictures_, sounds_;  // per puzzle
    std::vector<std::array<std::string, 3>> piecePictures_;       // per puzzle

    engine::Sprite* base_ = nullptr;
    engine::Sprite* finished_ = nullptr;
    std::array<engine::Sprite*, 3> pieceNodes_{};  // "shape_001" ... "shape_003"
    kit::DragSet pieces_;                           // the three, in this order
    std::array<engine::Vec2, 3> targets_{};
    int puzzle_ = 0;
    int remaining_ = 3;
};
