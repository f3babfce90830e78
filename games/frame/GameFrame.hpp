#pragma once
// The frame every game scene is built on: one layer class per game, configured by a
// SceneProfile value instead of nineteen copies of the same wiring. The frame lays out
// the scene (music, measured size, layout or background, layout buttons, home button,
// boat), installs the touch and key listeners, answers the back key, gives the tap
// feedback for touches no target of the game claims, and drifts the boat.
//
//   class AnimalSounds : public GameFrame {
//   public:
//       static engine::RefPtr<engine::Scene> createScene() { return makeScene<AnimalSounds>(); }
//       std::string_view className() const override { return "AnimalSounds"; }
//       AnimalSounds() : GameFrame(animalProfile()) {}  // a free function of the game's .cpp
//   protected:
//       bool initGame() override;                    // the game's own objects
//       bool onTouchBegan(engine::Touch*, engine::Event*) override;
//       void onButtonReleased(engine::ui::Widget*, int tag) override;
//   };
//
// The profile states only where the game differs from SceneProfile's defaults; the
// creation runs in one order (init) with hooks a game fills in (prepare, initGame,
// initAfterHome). docs/game-frame.md walks through it. Everything the frame adds belongs
// to the scene graph; the layer keeps non-owning references (layoutRoot_, boat_), valid
// while it lives. Random choices are entry lrand48() % n of a list. Main thread only.

#include "engine/Events.hpp"
#include "games/kit/KeyPlay.hpp"
#include "games/frame/Shared.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Widget.hpp"
#include "games/assets/Shared.hpp"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>


// --- the profile -------------------------------------------------------------------------


struct SceneProfile {
    enum class Measure { Window, Visible };
    enum class StopOnBack {
        None,
        SimpleAudio,              // all effects and the background music (simple audio interface)
        AllSound,                 // all sound (sound manager)
        AllSoundThenMusic,        // all sound, then the music (sound manager)
    };
    static constexpr int kNoTag = -1000000;  // no layout button is hidden

    // The defaults are what most games have; a game's profile states only where it differs.
    Measure measure = Measure::Window;
    // A ".csb" layout whose root is added at z 0, or else a picture added centred.
    std::string layout;
    std::string background;
    int hiddenTag = kNoTag;
    float pressedScale = 0.9f, restScale = 1.0f;

    // Home button overlay: position as fractions of the measured size, tag, return page.
    bool homeButton = true;
    engine::Vec2 homePosition{0.9f, 0.91f};
    int homeTag = -1;
    int returnPage = 1;

    // A random entry is started looping; then the volume, when one is given.
    std::vector<std::string> tracks = sounds::backgroundTracks();  // empty: no music
    std::optional<float> musicVolume = 0.2f;

    // One-by-one listener (began always; moved and ended when asked), or all at once.
    bool allAtOnce = false;
    bool touchMoved = false, touchEnded = false;
    bool swallowTouches = true;

    // The common form with the funny sounds and a vibration of 30.
    TapFeedback feedback{.effects = sounds::funnySounds()};
    // A key that types something and presses no button (GameFrame::buttonForKey) gives
    // the tap feedback at a free point, a few a second at most.
    bool keyFeedback = true;
    BoatProfile boat;

    // Back key: a full-page ad, the sounds stopped, a progress-out-in transition of 1.0 s.
    bool adOnBack = true;
    StopOnBack stopOnBack = StopOnBack::None;
    bool transitionOnBack = false;
};

// --- the frame -----------------------------------------------------------------------------

class CommonLayer;

class GameFrame : public engine::Layer {
public:
    static constexpr const char* kHomePicture = assets::shared::kHomeButton;
    static constexpr int kHomeZ = 5;
    static constexpr double kKeyFeedbackInterval = ::kKeyFeedbackInterval;

    // A new scene holding a new layer of the game; null, with one log line naming the
    // layer class, when the layer's creation step fails. Callers then stay where they
    // are: a player is never sent to an empty scene without a home button or back key.
    template <class Game>
    static engine::RefPtr<engine::Scene> makeScene() {
        return makeLayerScene<Game>();
    }

    // The creation step, in the creation order every game follows: Layer::init, measured
    // size, prepare(), music (the track is drawn; it starts once the scene is on stage),
    // layout or background, layout buttons, initGame(), the touch and key listeners, home
    // button, initAfterHome(), boat. A game fills in the hooks; it does not re-run the
    // order. A profile with neither a layout nor a background (the empty default, what a
    // constructor handing the frame an unbuilt profile gives) fails at once, with a log
    // line naming the game's class. A hook that returns false ends the creation there.
    bool init() final;
    // The scene is on stage (the scene that was left is gone): the music drawn at
    // creation starts, then its volume is set, once.
    void onEnterTransitionDidFinish() override;

    // Leaves for the return page: ad, sounds stopped, new menu page (with a transition
    // where the profile says so).
    virtual void keyBackPressed();
    // The boat's endless frame animation (small boat, nine frames without 0009, 0.2 s).
    virtual void BoatAnimation();
    // The boat step (or nothing without a boat); games with more motion override it and
    // call stepBoat() themselves.
    void update(float dt) override;

    // The way back from a game: a new scene of menu page `page` (1 or 2), or null. The
    // frame knows no menu page; the app hands it the maker at start (app/AppDelegate.cpp).
    using MenuPageMaker = std::function<engine::RefPtr<engine::Scene>(int page)>;
    // For every game from now on; empty: the home button and the back key lead nowhere.
    static void setMenuPageMaker(MenuPageMaker make);
    [[nodiscard]] static engine::RefPtr<engine::Scene> createMenuPage(int page);

    // Not named profile(): inside a game's class that name would hide a free function
    // `profile()` of the game, and `GameFrame(profile())` would hand the frame its own
    // profile before it is built.
    [[nodiscard]] const SceneProfile& sceneProfile() const { return profile_; }

protected:
    explicit GameFrame(SceneProfile profile);

    // --- the hooks of the creation order --------------------------------------------------
    // Before the music is drawn and the layout loaded (measured_ and origin_ are taken):
    // sounds preloaded, unused pictures dropped, a search path added, a page colour.
    virtual bool prepare() { return true; }
    // The game's own objects, found in the layout or made, under the home button (it is
    // added after them); true on success.
    virtual bool initGame() { return true; }
    // After the home button, before the boat: what a game adds or starts once the home
    // button is there.
    virtual bool initAfterHome() { return true; }

    // --- input: override what the game needs -------------------------------------------
    // Default: the boat tap, else the tap feedback. Always claims the touch.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {}
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {}
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {}
    // Keys. The back key (6) calls keyBackPressed() when it is released; under Parent
    // Mode it has to be held instead, as the home button is (CommonLayer), and acts after
    // the hold. A key that types something presses the layout button buttonForKey() names,
    // as a finger would (down with the key, released with it; a button hidden or disabled
    // is not pressed), or else is a tap at a free point (onKeyTap; profile keyFeedback).
    // Such keys count at most one every kKeyFeedbackInterval seconds, however many are
    // down; a held key does not repeat; the others are dropped, not queued. Other keys do
    // nothing.
    virtual void onKeyPressed(engine::KeyCode key);
    virtual void onKeyReleased(engine::KeyCode key);
    // The tag of the layout button a key presses; SceneProfile::kNoTag: none (the default).
    [[nodiscard]] virtual int buttonForKey(engine::KeyCode /*key*/) const { return SceneProfile::kNoTag; }
    // Layout buttons: pressed scale on began, rest scale on canceled, rest scale and then
    // onButtonReleased on ended; moved does nothing.
    virtual void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    virtual void onButtonReleased(engine::ui::Widget* /*widget*/, int /*tag*/) {}
    // True for a layout or popup button that leaves the game (a well-done panel's home
    // button): under Parent Mode it must be held 2.5 s, with the home button's hint, and
    // then leaves through keyBackPressed(); its release does nothing then.
    [[nodiscard]] virtual bool leavesGame(int /*tag*/) const { return false; }

    // --- the frame's reactions, for the games' own handlers -----------------------------
    // Play again: a fresh scene of the game from `createFresh` (its createScene) takes
    // this one's place. This scene's music stops first, so that the fresh scene's own
    // track, started on stage, is the only loop playing. Nothing happens when
    // `createFresh` is null or the fresh scene cannot be made: the game goes on as it is.
    void playAgain(engine::RefPtr<engine::Scene> (*createFresh)());
    // A touch point in layer space inside the boat's box: Boat::tap with the profile's
    // sounds, then a vibration of 30 when the profile says so. False otherwise.
    bool boatTap(engine::Vec2 point);
    // The boat's step with the measured width and the visible origin.
    void stepBoat() { boat_.step(measured_.width, origin_.x); }
    // The tap feedback of the profile at a point in layer space.
    void tapFeedback(engine::Vec2 point);
    // A key that pressed no button: a tap at `point`, a free point of the measured area
    // (layer space). Default: the tap feedback; a game whose own answer to a tap on
    // nothing differs gives that instead.
    virtual void onKeyTap(engine::Vec2 point) { tapFeedback(point); }

    SceneProfile profile_;
    engine::Size measured_;         // window or visible size, taken at creation
    engine::Vec2 origin_;           // visible origin, taken at creation
    engine::Node* layoutRoot_ = nullptr;
    Boat boat_;                     // its size is taken when it is found; some games reuse it

private:
    // --- the steps of the creation order (init) ------------------------------------------
    void takeMeasuredSize();
    // Draws a random entry of the profile's tracks, to be started on stage.
    void chooseMusic();
    void addBackground();
    // Every direct child of the layout root named "btn…": the hidden tag hidden, the others
    // call onButtonTouch.
    void wireLayoutButtons();
    void registerTouch();
    void addHomeButton();
    // Finds (or makes) the boat, takes its size, BoatAnimation(), schedules the step.
    void setUpBoat();

    // The layout button tagged `tag` when a finger could press it now, else null.
    [[nodiscard]] engine::ui::Widget* pressableButton(int tag) const;

    std::optional<std::string> music_;  // drawn at creation, started on stage
    CommonLayer* home_ = nullptr;       // the home button overlay (a child for the layer's life)
    bool backHeld_ = false;             // the back key went down under Parent Mode
    std::set<engine::KeyCode> keysDown_;          // printable keys down
    std::map<engine::KeyCode, int> keyButtons_;  // keys down, and the button each pressed
    kit::RateLimit keyLimit_{kKeyFeedbackInterval};
};
