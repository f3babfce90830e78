#pragma once
// The jigsaw: one of eight animals cut into four square tiles in a 2 x 2 grid, each tile
// turned by a random quarter turn. A tap turns a tile a quarter turn clockwise; when all
// four stand upright the tiles slide together, the animal calls, five firework bursts go
// off, the whole picture fades in over the tiles and pulses, and the well-done popup
// slides down from the top (play again, home).
//
// Opened from icon 23 of menu page one; the back key and home go back there (with a
// full-page ad). The tiles are children of the layout root; the layer keeps non-owning
// references to them and to the whole picture. Main thread only.

#include "games/kit/Busy.hpp"
#include "games/layouts/JigsawLayout.hpp"
#include "games/frame/PuzzleCommon.hpp"

#include "engine/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

class Jigsaw : public puzzle::PuzzleFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<Jigsaw>(); }
    [[nodiscard]] std::string_view className() const override { return "Jigsaw"; }

    static constexpr int kAnimals = 8;
    static constexpr std::array<int, 4> kTileTags = layout::jigsaw::kTilePlaces;  // top left, top right, bottom left, bottom right

    Jigsaw();

    // Draws the animal and lays out the four tiles at the layout's places, each turned.
    void InitObjects();
    // End of a tile's turn: counts the upright tiles and, with four, closes the grid.
    void ConnectJigsawPieces();
    // 1.2 s after the grid closed: the animal's call, the bursts, the whole picture, the popup.
    void AnimationComplete();

    // What the scene shows, for tests and tools.
    [[nodiscard]] int animal() const { return animal_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& tiles() const { return tiles_; }
    [[nodiscard]] int uprightCount() const { return upright_; }
    [[nodiscard]] bool completed() const { return completed_; }
    [[nodiscard]] bool ready() const { return !turning_.busy(); }
    [[nodiscard]] engine::Sprite* fullPicture() const { return fullPicture_; }

protected:
    bool initGame() override;
    // Tiles first (while ready and not completed), then the boat, then the tap feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    std::vector<std::array<const char*, 4>> tilePictures_;  // per animal, tiles 1-4 in tag order
    std::vector<std::string> wholePictures_;   // per animal
    std::vector<std::string> animalSounds_;    // per animal

    int animal_ = 0;
    std::vector<engine::Sprite*> tiles_;       // tags 36-39 in this order
    int upright_ = 0;
    bool completed_ = false;
    kit::BusyGuard turning_;                   // busy while a tile turns
    engine::Sprite* fullPicture_ = nullptr;
};
