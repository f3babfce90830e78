#pragma once
// Peekaboo: one of six characters (puppy, joker, bear, rabbit, tiger, kitty) hides behind
// its paws in the middle of a playroom. A tap on it shows its face with "a-boo!"; 3 s
// later it hides again with "peek". Six buttons choose the character; any other tap, or a
// tap on the face while it shows, gives a burst of peekaboo pictures, a funny sound and a
// vibration.
//
// Opened from icon 25 of menu page two; the back key and home go back there, stopping
// every sound and then the music. The character sprite belongs to the layout root; the
// layer keeps a non-owning reference to it. Main thread only.

#include "engine/Sprite.hpp"
#include "games/frame/GameFrame.hpp"

#include <string>
#include <vector>

class BooScene : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<BooScene>(); }
    [[nodiscard]] std::string_view className() const override { return "BooScene"; }

    static constexpr int kCharacters = 6;
    static constexpr float kFaceSeconds = 3.0f;

    BooScene();

    // The current character's hiding picture and its hide sound.
    void ChangeCharacter();
    // The end of a face: the face-shown flag flips back, then as ChangeCharacter().
    void ChangeBoo();

    // What the scene shows, for tests and tools.
    [[nodiscard]] int character() const { return character_; }
    [[nodiscard]] bool faceShown() const { return faceShown_; }
    [[nodiscard]] engine::Sprite* boo() const { return boo_; }

protected:
    bool initGame() override;
    // A hiding character under the finger shows its face; anything else is the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    std::vector<std::string> hidePictures_, facePictures_;  // per character
    std::vector<std::string> hideSounds_, faceSounds_;      // per character

    engine::Sprite* boo_ = nullptr;  // "boo" of the layout root
    int character_ = 0;
    bool faceShown_ = false;
};
