#pragma once
// A menu page: a landscape from a layout file with nine game icons, an arrow to the other
// page, a settings button that opens the settings popup only when held for 2.0 s, a turtle
// walking along the bank, the children's boat on the water, an aeroplane or a sparrow
// crossing the sky every 7 s, and fireflies. Taps on the boat, the turtle and the flyers
// give sounds, other taps the tap feedback; a horizontal swipe of more than 5 % of the
// width turns the page; the back key ends the app (under Parent Mode only when held as long
// as the home button, with the same hint); a key that types something gives the tap
// feedback at a free point, a few a second at most (as a game's frame does).
//
// The games behind the icons are not the menus' to know: the app hands the pages its
// table of games at start (setGameOpener; app/GameIcons.cpp), and an icon opens whatever
// scene the opener makes for it.
//
// The two pages (MainScene, MainScene2) differ only in the values of a MenuPage::Page;
// everything else is this class. The nodes belong to the scene graph; the page keeps
// non-owning references to them, valid while it lives. Flyers that leave the lists leave
// the layer too, so a page that stays open for hours does not pile them up.

#include "engine/Animation.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"
#include "games/kit/KeyPlay.hpp"
#include "games/frame/Shared.hpp"
#include "menus/GameLoading.hpp"

#include <functional>
#include <string>
#include <vector>

// The scene of a menu page: 1 = MainScene, 2 = MainScene2; null for any other page.
engine::RefPtr<engine::Scene> createMenuPage(int page);

class MenuPage : public engine::Layer {
public:
    // The values in which the two pages differ.
    struct Page {
        int number;               // 1 or 2
        const char* layout;       // "MainScene.csb" / "MainScene2.csb"
        int swipeDirection;       // -1: a leftward drag turns the page; +1: a rightward one
        bool flyerVibrates;       // a flyer tap also vibrates
        bool updateAfterBoat;     // the frame step is scheduled right after the boat
    };

    static constexpr const char* kHintPicture = "res/top_.png";
    static constexpr float kSettingsHoldSeconds = 2.0f;

    // A new scene of the game behind icon `iconTag` (21-29) of page `page`, or null: the
    // icon has no game, or the game could not be made (then the page stays, and its
    // music plays on).
    using GameOpener = std::function<engine::RefPtr<engine::Scene>(int page, int iconTag)>;
    // For every page from now on; empty: the icons open nothing.
    static void setGameOpener(GameOpener opener);
    // The files a game needs, by the name of its group (engine/Content.hpp): an icon whose
    // game's files are still on their way waits for them (GameLoading) before it opens the
    // game. Empty, or a function that gives "": every game opens at once.
    using GameGroups = std::function<std::string(int page, int iconTag)>;
    static void setGameGroups(GameGroups groups);

    bool init() override;

    void registerTouch();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The settings button's hold timer (it fires 2.0 s after the press).
    void ButtonPressedFor3Seconds(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BoatAnimation();
    void TurtleAnimation();
    void CreateAnimal(float dt);
    void CreateAnimation(int type);
    void RestoreTurtleSpeed();
    void update(float dt) override;

    // --- read by tests and the benchmark -------------------------------------------------
    [[nodiscard]] bool isPopupOpen() const { return popupOpen_; }
    [[nodiscard]] std::size_t flyerCount() const { return flyers_.size(); }
    [[nodiscard]] float boatSpeed() const { return boat_.speed; }
    [[nodiscard]] float turtleSpeed() const { return turtleSpeed_; }
    [[nodiscard]] const GameLoading& gameLoading() const { return loading_; }

protected:
    explicit MenuPage(Page page);

    // The page when its layout cannot be loaded: a plain sky with the nine icons and the
    // arrow at their usual tags.
    [[nodiscard]] engine::RefPtr<engine::Node> plainPage() const;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyPressed(engine::KeyCode key);
    void onKeyReleased(engine::KeyCode key);
    // The back key's hold under Parent Mode is over: the app ends if the key is still down.
    void backKeyHeld();
    // An icon, the arrow or the settings button was released (also the settings timer).
    void buttonEnded(engine::ui::Widget* widget);
    void openOtherPage(bool slide);
    // Opens the game behind icon `tag`, if it can be made.
    void openGame(int tag);
    // Frees the flyer at `index` from the lists and the layer.
    void dropFlyer(std::size_t index);

    Page page_;
    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Node* layoutRoot_ = nullptr;
    Boat boat_;
    engine::Node* turtle_ = nullptr;
    engine::RefPtr<engine::Animation> turtleAnimation_;
    float turtleSpeed_ = 0.3f;
    std::vector<engine::Sprite*> flyers_;
    std::vector<float> flyerSpeeds_;
    std::vector<int> flyerDirections_;
    bool settingsArmed_ = true;
    bool settingsFired_ = false;
    bool popupOpen_ = false;
    engine::Vec2 dragStart_, dragPoint_;
    bool dragging_ = false;
    bool backHeld_ = false;       // the back key is down, pressed under Parent Mode
    bool backHintShown_ = false;  // its hint (and timer) runs
    kit::RateLimit keyLimit_{kKeyFeedbackInterval};

    // Filled in the constructor.
    std::vector<std::string> effects_;
    std::vector<std::string> tracks_;
    std::vector<std::string> boatSounds_;
    TapFeedback feedback_;
    GameLoading loading_;
};
