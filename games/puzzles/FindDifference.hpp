#pragma once
// Find the difference: nine tiles of one animal fly out of the middle of the screen into
// a 3 x 3 grid; eight show the animal as it always looks, one shows it with something
// changed. A tap on an ordinary tile plays the animal's grumpy call and wiggles the tile;
// a tap on the different one plays its happy call, fades the others, grows the found tile
// to the middle, says a word of praise, fires the celebration bursts and then brings the
// next animal in the same scene. The eight animals come in an order drawn once per scene
// and then cycle.
//
// Opened from icon 22 of menu page one; the back key and home go back there (with a
// full-page ad). The tiles are children of the layout root and are reused for every
// animal; the layer keeps non-owning references to them and to the title, valid while
// the scene lives. Main thread only.

#include "games/frame/PuzzleCommon.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <string>
#include <vector>

class FindDifference : public puzzle::PuzzleFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<FindDifference>(); }
    [[nodiscard]] std::string_view className() const override { return "FindDifference"; }

    static constexpr int kAnimals = 8;
    static constexpr int kTiles = 9;
    static constexpr const char* kTitle = "Find The Difference";
    static constexpr const char* kTitleFont = "fonts/BD_Cartoon_Shout.ttf";

    FindDifference();

    // The first puzzle: the animal order and the different tile drawn, the tiles flying in.
    void InitObjects();
    // The next puzzle with the same tiles: a new different tile, the next animal.
    void Restart();
    // The different tile was found: it grows to the middle, the others fade, the praise
    // and the bursts are set going.
    void Animation();
    void PlayCongratsSound();
    // A burst a second; the run after the fifth brings the next animal.
    void ShowParticles(float dt) override;

    // What the scene shows, for tests and tools.
    [[nodiscard]] const std::vector<engine::Sprite*>& tiles() const { return tiles_; }
    [[nodiscard]] const std::array<int, kTiles>& tileKinds() const { return kinds_; }
    [[nodiscard]] int differentTile() const { return different_; }
    [[nodiscard]] int currentAnimal() const { return current_; }
    [[nodiscard]] int animalCounter() const { return counter_; }
    [[nodiscard]] bool found() const { return found_; }
    [[nodiscard]] const std::vector<std::string>& normalPictures() const { return normal_; }
    [[nodiscard]] const std::vector<std::string>& differentPictures() const { return differentPicture_; }
    [[nodiscard]] const std::vector<std::string>& goodSounds() const { return good_; }
    [[nodiscard]] const std::vector<std::string>& badSounds() const { return bad_; }
    [[nodiscard]] engine::ui::Text* title() const { return title_; }

protected:
    bool initGame() override;
    // Tiles (until the different one is found), the boat, the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // Every tile's picture for the current animal, then all of them fly in from the middle.
    void layOutTiles();
    [[nodiscard]] engine::Vec2 place(int tile) const;

    std::vector<std::string> normal_, differentPicture_, good_, bad_;  // aligned, one per animal
    std::vector<std::string> praise_;
    std::array<int, kTiles> kinds_{};  // 0: the different tile, 1: an ordinary one
    std::vector<engine::Sprite*> tiles_;  // grid order, top row first, left to right
    int different_ = 0;
    int counter_ = 0;  // the next animal's place in the shuffled lists
    int current_ = 0;  // the animal shown
    bool found_ = false;
    engine::ui::Text* title_ = nullptr;
};
