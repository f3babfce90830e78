#pragma once
// The home button overlay every game lays over itself (at z 5): a tap on the button goes
// back to the game's menu page, which the game hands over as a function making that
// page's scene (the overlay knows no menu). Under Parent Mode a tap does nothing; the
// button has to be held: a hint appears at the top of the screen and, if the finger is
// still on the button 2.5 s later, the game is left. Once its scene is on stage (the scene that was
// left is gone), it also has the texture cache drop every picture no node uses any more.
//
// The keyboard's back key under Parent Mode is held the same way: the game reports it
// down and up (holdBackKey), the same hint shows, and if the key is still down 2.5 s
// later the game's own back-key action runs. A finger and a key share the one hold.
//
//   RefPtr<CommonLayer> home = CommonLayer::create();
//   home->setPosition(0, 0);
//   home->SetHomeButton({0.9f * w, 0.91f * h}, "res/Q_Well_done/home_btn.png",
//                       "res/Q_Well_done/home_btn.png", 29, [] { return createMenuPage(1); });
//   addChild(home, 5);
//
// The menu and its item belong to the scene graph; the overlay keeps non-owning
// references. Main thread only.

#include "engine/Layer.hpp"
#include "engine/Menu.hpp"
#include "engine/Scene.hpp"

#include <functional>
#include <string>

class CommonLayer : public engine::Layer {
public:
    static constexpr const char* kHintPicture = "res/top_.png";
    static constexpr float kHoldSeconds = 2.5f;

    // Makes the scene the button leaves for; a null scene leaves nothing.
    using Destination = std::function<engine::RefPtr<engine::Scene>()>;

    // Null when the creation step fails.
    static engine::RefPtr<CommonLayer> create();
    [[nodiscard]] std::string_view className() const override { return "CommonLayer"; }

    bool init() override;
    // The scene is on stage: the pictures of the scene that was left go now.
    void onEnterTransitionDidFinish() override;

    // Builds the button at `position` (overlay space) with `tag`; leaving makes the scene
    // of `destination` (the game's menu page) and shows it. Empty: nothing is left.
    void SetHomeButton(engine::Vec2 position, const std::string& normal, const std::string& selected, int tag,
                       Destination destination);

    // A tap released on the button.
    void MenuCallBack(engine::Ref* sender);
    // The Parent Mode timer, 2.5 s after a hold started: leaves if the finger is still down.
    void ButtonPressedFor3Seconds(engine::Ref* sender);
    // Watches for a Parent Mode hold.
    void update(float dt) override;

    // The back key went down or up (the game calls it under Parent Mode); a hold starts
    // at once. `action` runs when the hold ends with the key still down.
    void holdBackKey(bool down);
    void setBackKeyAction(std::function<void()> action) { backKeyAction_ = std::move(action); }
    [[nodiscard]] bool backKeyHeld() const { return backKeyDown_; }

    [[nodiscard]] engine::MenuItemSprite* homeItem() const { return item_; }

    CommonLayer() = default;

private:
    void leave();
    // A hold under Parent Mode: a finger on the button or the back key down.
    [[nodiscard]] bool held() const { return (item_ && item_->isSelected()) || backKeyDown_; }
    // The hint and its timer, once per hold (nothing while one runs or out of Parent Mode).
    void startHold();

    engine::Size winSize_;
    engine::Vec2 origin_;
    bool hintAllowed_ = true;
    engine::MenuItemSprite* item_ = nullptr;
    engine::Menu* menu_ = nullptr;
    Destination destination_;
    bool backKeyDown_ = false;
    std::function<void()> backKeyAction_;
};
