#pragma once
// The shape puzzle: four outlines of four different animals stand in their places; the
// picture of one of them waits at home. The child drags it onto its outline, or simply
// taps the right outline: it snaps in, the animal is praised, five firework bursts go off
// and the well-done popup slides down (play again, home). A wrong outline says which
// animal it is and shakes its head; the picture goes home.
//
// Opened from icon 25 of menu page one; the back key and home go back there (with a
// full-page ad). The boat rocks in place until its first tap. The outlines and the object
// are children of the layout root; the layer keeps non-owning references to them. Main
// thread only.

#include "games/layouts/DragPuzzleLayout.hpp"
#include "games/puzzles/DragBoard.hpp"
#include "games/frame/PuzzleCommon.hpp"

#include "engine/Sprite.hpp"

#include <string>
#include <vector>

class DragPuzzle : public puzzle::PuzzleFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<DragPuzzle>(); }
    [[nodiscard]] std::string_view className() const override { return "DragPuzzle"; }

    static constexpr int kKinds = 8;
    static constexpr int kOutlines = 4;
    static constexpr float kLifted = 1.2f;  // the object's scale while it is carried

    DragPuzzle();

    // The four lists shuffled alike, the outlines laid out, the object drawn and put home.
    void InitObjects();
    // The object has reached the right outline: praise, bursts, popup.
    void AnimationComplete();

    // What the scene shows, for tests and tools.
    [[nodiscard]] const std::vector<engine::Sprite*>& outlines() const { return outlines_; }
    [[nodiscard]] engine::Sprite* object() const { return object_; }
    [[nodiscard]] int target() const { return target_; }
    [[nodiscard]] bool finishing() const { return finishing_; }
    [[nodiscard]] bool dragging() const { return carried_.held(); }
    [[nodiscard]] engine::Vec2 home() const { return home_; }
    // The shuffled lists: kind k is shown by outline k (k < 4).
    [[nodiscard]] const std::vector<std::string>& outlinePictures() const { return outlinePictures_; }
    [[nodiscard]] const std::vector<std::string>& objectPictures() const { return objectPictures_; }
    [[nodiscard]] const std::vector<std::string>& yesSounds() const { return yesSounds_; }
    [[nodiscard]] const std::vector<std::string>& noSounds() const { return noSounds_; }

protected:
    bool initGame() override;
    // An outline (while nothing is carried or finishing), the boat, the tap feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A finger moving over the object carries it.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Where the carried object is let go decides.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void snapInto(const engine::Sprite* outline);
    void goHome();

    std::vector<std::string> outlinePictures_, objectPictures_, yesSounds_, noSounds_;
    std::vector<engine::Sprite*> outlines_;  // tags 36-39 in this order
    engine::Sprite* object_ = nullptr;
    puzzle::DragObject carried_;
    engine::Vec2 home_;
    int target_ = 0;
    bool finishing_ = false;
};
