// The game scene frame, through a probe game built on it with the menu page's layout
// (it has "btn" buttons and the boat "kids_in_boat0001").

#include "core/CommonLayer.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "harness/Harness.hpp"
#include "games/frame/GameFrame.hpp"
#include "menus/MenuPage.hpp"
#include "games/assets/Shared.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kFreeX = 504, kFreeY = 630;  // nothing of the layout there

// Adds nothing to the frame but a record of released tags and access to the boat, so what the
// tests see comes from GameFrame acting on the profile it was given.
class FrameProbe : public GameFrame {
public:
    explicit FrameProbe(SceneProfile profile) : GameFrame(std::move(profile)) {}
    [[nodiscard]] std::string_view className() const override { return "FrameProbe"; }
    std::vector<int> released;
    // Gives out the live boat, not a copy: a test reads its speed as it changes and can move its
    // node. The reference is good only while the game layer exists.
    Boat& boat() { return boat_; }

protected:
    void onButtonReleased(engine::ui::Widget* /*widget*/, int tag) override { released.push_back(tag); }
};

// Most tests copy this profile and change a few fields, and their expectations are computed from
// its values: the volume 0.2, the hidden tag 103, the home button at a tenth of the screen. A
// change here has to be followed through those tests.
SceneProfile baseProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Window;
    p.layout = "MainScene.csb";
    p.hiddenTag = 103;
    p.homePosition = {0.1f, 0.1f};
    p.homeTag = 1001;
    p.returnPage = 1;
    // Choosing between the two tracks costs the first random draw of a scene, taken modulo 2.
    // Tests with a fixed seed therefore count their own draws from index 1.
    p.tracks = {assets::shared::kMusic[0], assets::shared::kMusic[1]};
    p.musicVolume = 0.2f;
    // The number of effects matters: the feedback test picks the expected sound with a draw modulo
    // 5.
    p.feedback.effects = {"sounds/FunnySounds/random1.mp3", "sounds/FunnySounds/random2.mp3",
                          "sounds/FunnySounds/random3.mp3", "sounds/FunnySounds/random4.mp3",
                          "sounds/FunnySounds/random5.mp3"};
    p.feedback.vibration = 500;
    p.boat.source = BoatProfile::Source::Layout;
    // With speed 0 the boat stands still until a tap on it draws a speed.
    p.boat.speed = 0;
    return p;
}

// When init() fails, the scene comes back without a child rather than as null. game() then returns
// nullptr, which is how a test recognises a refused profile.
engine::RefPtr<engine::Scene> probeScene(const SceneProfile& profile) {
    auto scene = engine::Scene::create();
    auto layer = engine::make<FrameProbe>(profile);
    if (layer->init()) scene->addChild(layer);
    return scene;
}

// The factory captures its own copy of the profile, so the scene can be made after the caller's
// variable is gone. Each call registers the same name again, and tests that loop over profiles
// rely on the latest one being used. Returning the name lets the call stand directly in the
// Harness constructor.
std::string probe(SceneProfile profile) {
    engine::SceneRegistry::add("FrameProbe", [profile] { return probeScene(profile); });
    return "FrameProbe";
}

// A game whose own creation step fails.
class FailingProbe : public GameFrame {
public:
    FailingProbe() : GameFrame(baseProfile()) {}
    [[nodiscard]] std::string_view className() const override { return "FailingProbe"; }
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<FailingProbe>(); }

protected:
    // Makes init() fail from inside the game's own step, while the profile itself is a valid one.
    bool initGame() override { return false; }
};

// A game that fills in the creation order's hooks and notes what each one finds; the one
// named `failAt` returns false.
class HookProbe : public GameFrame {
public:
    explicit HookProbe(std::string failAt = {}) : GameFrame(baseProfile()), failAt_(std::move(failAt)) {}
    [[nodiscard]] std::string_view className() const override { return "HookProbe"; }
    std::vector<std::string> seen;  // "<hook>: <what was there>"

protected:
    bool prepare() override { return note("prepare"); }
    bool initGame() override { return note("initGame"); }
    bool initAfterHome() override { return note("initAfterHome"); }

private:
    // Records the state before deciding the result, so the failing hook is also in `seen`, as its
    // last entry. The overlay is searched for among the children by type, and the flags print as 0
    // or 1, as in "prepare: measured 1 layout 0 home 0 boat 0".
    bool note(const std::string& hook) {
        bool home = false;
        for (const auto& child : getChildren()) home = home || dynamic_cast<CommonLayer*>(child.get()) != nullptr;
        seen.push_back(hook + ": measured " + std::to_string(measured_.width > 0) + " layout " +
                       std::to_string(layoutRoot_ != nullptr) + " home " + std::to_string(home) + " boat " +
                       std::to_string(boat_.node != nullptr));
        return hook != failAt_;
    }
    std::string failAt_;
};

// Looks the game up afresh on each call, since the running scene may have changed. The result is
// null when there is no scene, when the scene is empty, or when its first child is some other kind
// of layer.
FrameProbe* game() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<FrameProbe*>(scene->getChildren().front().get());
}

// Foretells the random choices of a game: lrand48 has one state for the whole process, so seeding
// it alike gives the same numbers again. Call it before the Harness is made, because it resets and
// advances that shared state.
std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test must come first: the sizes are unsigned, so 3 - 5 would wrap to a huge
    // position and compare() would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The index of the first event `ev` at or after `from`, or the log's size.
std::size_t indexOf(const std::vector<nlohmann::json>& log, const char* ev, std::size_t from = 0) {
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].value("ev", "") == ev) return i;
    return log.size();
}

// A game written as the docs show: its profile comes from a free function of its own
// file. Named `profile`, the function must not be hidden by a member of the frame (that
// would hand the frame its own, not yet built, profile).
SceneProfile profile() { return baseProfile(); }

class FreeFunctionGame : public GameFrame {
public:
    FreeFunctionGame() : GameFrame(profile()) {}
    [[nodiscard]] std::string_view className() const override { return "FreeFunctionGame"; }
};

} // namespace

TEST(GameFrame, AnEmptyProfileFailsLoudlyAndAGamesOwnProfileFunctionIsTheOneCalled) {
    // The empty default: no layer, and a log line naming the class.
    {
        // The Harness lives in a block of its own, so it is gone before the next one starts.
        Harness h{probe(SceneProfile{})};
        EXPECT_EQ(game(), nullptr);
        bool named = false;
        for (const auto& e : h.events("log")) {
            const std::string text = e.value("text", "");
            // Both pieces of text have to be in the same log entry; two entries with one piece
            // each do not count.
            named = named || (text.find("FrameProbe") != std::string::npos &&
                              text.find("empty scene profile") != std::string::npos);
        }
        EXPECT_TRUE(named);
        EXPECT_TRUE(h.events("play").empty()) << "nothing starts before the check";
    }
    // A background alone is a profile too.
    {
        SceneProfile p;
        p.background = assets::shared::kHomeButton;
        Harness h{probe(p)};
        EXPECT_NE(game(), nullptr);
    }
    // The game's own free function is the one its constructor calls.
    engine::SceneRegistry::add("FreeFunctionGame", [] { return GameFrame::makeScene<FreeFunctionGame>(); });
    Harness h{"FreeFunctionGame"};
    auto* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<FreeFunctionGame*>(scene->getChildren().front().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sceneProfile().layout, "MainScene.csb");
    EXPECT_EQ(h.events("play").size(), 1u);
}

TEST(GameFrame, CreationFollowsTheProfile) {
    constexpr long kSeed = 3;
    // One draw is enough here: creation uses it for the track.
    auto r = draws(kSeed, 1);
    Harness h{probe(baseProfile()), {.seed = kSeed}};
    ASSERT_NE(game(), nullptr);

    auto plays = h.events("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].value("path", ""), baseProfile().tracks[static_cast<std::size_t>(r[0] % 2)]);
    EXPECT_TRUE(plays[0].value("loop", false));
    auto volumes = h.events("volume");
    ASSERT_EQ(volumes.size(), 1u);
    // The two fallbacks differ on purpose: if both events lacked an id, equal fallbacks would make
    // the check pass.
    EXPECT_EQ(volumes[0].value("id", -2), plays[0].value("id", -3));
    // 0.2f is not exactly 0.2 as a double, hence the tolerance.
    EXPECT_NEAR(volumes[0].value("volume", 0.0), 0.2, 1e-6);

    EXPECT_FALSE(h.nodeByTag(103)->isVisible()) << "the hidden tag";
    EXPECT_TRUE(h.nodeByTag(30)->isVisible());

    // The home button: an overlay at z 5 with the item at the profile's fraction.
    engine::Node* item = h.nodeByTag(1001);
    ASSERT_NE(item, nullptr);
    // On the 768 x 1280 screen the fraction 0.1 gives x 76.8 and y 128.
    EXPECT_NEAR(item->getPositionX(), 0.1f * 768, 0.01);
    EXPECT_NEAR(item->getPositionY(), 0.1f * 1280, 0.01);
    int overlays = 0;
    for (const auto& child : game()->getChildren())
        if (dynamic_cast<CommonLayer*>(child.get())) overlays += child->getLocalZOrder() == GameFrame::kHomeZ;
    EXPECT_EQ(overlays, 1);

    // Layout buttons: pressed scale while down, rest scale after, then the game hears the tag.
    engine::Node* arrow = h.nodeByTag(30);
    engine::Rect box = arrow->getBoundingBox();
    // A bounding box is given in the parent's coordinates, so it is the parent, not the arrow,
    // that converts its middle to the world point to touch.
    engine::Vec2 p = arrow->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    h.down(p.x, p.y);
    h.frames(1);
    EXPECT_FLOAT_EQ(arrow->getScale(), 0.9f);
    // The press alone must not reach the game; the tag arrives with the release.
    EXPECT_TRUE(game()->released.empty());
    h.up(p.x, p.y);
    h.frames(1);
    EXPECT_FLOAT_EQ(arrow->getScale(), 1.0f);
    EXPECT_EQ(game()->released, std::vector<int>{30});
}

TEST(GameFrame, BackKeyFollowsTheProfile) {
    struct Case {
        int page;
        bool ad;
        SceneProfile::StopOnBack stop;
        bool transition;
        std::vector<std::string> expected;  // the events, in order, before the scene change
        const char* page_class;
    };
    using Stop = SceneProfile::StopOnBack;
    // The rows cover both pages, the ad on and off, each way of stopping sound named here, and
    // leaving with and without a transition.
    const Case cases[] = {
        {1, true, Stop::SimpleAudio, false, {"bridge", "stop_effects", "stop_music"}, "MainScene"},
        {2, false, Stop::AllSound, false, {"stop_all"}, "MainScene2"},
        {2, false, Stop::AllSoundThenMusic, false, {"stop_all", "stop"}, "MainScene2"},
        {1, true, Stop::None, true, {"bridge"}, "MainScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " transition " << c.transition);
        SceneProfile p = baseProfile();
        p.returnPage = c.page;
        p.adOnBack = c.ad;
        p.stopOnBack = c.stop;
        p.transitionOnBack = c.transition;
        Harness h{probe(p)};

        // Another key does nothing.
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // The press and the release are both sent, so a reaction to either half of the key would
        // show.
        dispatcher->dispatchKey(engine::KeyCode::KEY_MENU, true);
        dispatcher->dispatchKey(engine::KeyCode::KEY_MENU, false);
        h.frames(1);
        EXPECT_EQ(h.sceneName(), "FrameProbe");

        // Creating the game has already logged events, so only those from this index on belong to
        // the back key.
        const std::size_t before = h.events().size();
        h.keyBack();
        h.frames(1);
        auto log = h.events();
        // Up to the menu page's own track: the page it makes stops the music and all sound too.
        std::vector<std::string> seen;
        for (std::size_t i = before; i < log.size(); ++i) {
            std::string ev = log[i].value("ev", "");
            // The first scene change or new track ends the collection; what follows belongs to the
            // menu page already on its way.
            if (ev == "play" || ev == "scene") break;
            // rfind with position 0 is a prefix test: it accepts "stop", "stop_all",
            // "stop_effects" and "stop_music" alike.
            if (ev == "bridge" || ev.rfind("stop", 0) == 0) seen.push_back(ev);
        }
        std::vector<std::string> expected = c.expected;
        // The new menu page adds its own two stops after those of the game. For the first row the
        // whole list is bridge, stop_effects, stop_music, stop, stop_all; for the last, which
        // stops nothing itself, it is bridge, stop, stop_all.
        expected.insert(expected.end(), {"stop", "stop_all"});
        EXPECT_EQ(seen, expected);
        if (c.ad) {
            EXPECT_EQ(log[indexOf(log, "bridge", before)].value("method", ""), "nativeShowFullPageAds");
        }
        EXPECT_EQ(h.sceneName(), c.page_class);
        // During a transition the director runs the wrapping transition scene, while sceneName()
        // already reports the page inside it. That is why the two are checked separately.
        EXPECT_EQ(std::string(engine::Director::getInstance()->getRunningScene()->className()),
                  c.transition ? "TransitionProgressOutIn" : "Scene");
        // Long enough for the transition to finish; rows without one must simply stay where they
        // are.
        h.advance(1.1);
        EXPECT_EQ(h.sceneName(), c.page_class);
        EXPECT_FALSE(h.inTransition());
    }
}

TEST(GameFrame, BackKeyAndHomeButtonArriveAtTheSamePage) {
    // Each page is reached in two separate runs, one for the key and one for the button, so
    // neither can affect the other.
    for (int page : {1, 2}) {
        SceneProfile p = baseProfile();
        p.returnPage = page;
        std::string byKey, byHome;
        {
            Harness h{probe(p)};
            h.keyBack();
            h.frames(1);
            byKey = h.sceneName();
        }
        {
            Harness h{probe(p)};
            h.tap(h.nodeByTag(1001));
            h.frames(1);
            byHome = h.sceneName();
        }
        EXPECT_EQ(byKey, page == 1 ? "MainScene" : "MainScene2");
        EXPECT_EQ(byHome, byKey);
    }
}

TEST(GameFrame, BoatWaitsForItsFirstTapThenDriftsAndWraps) {
    for (bool vibrates : {false, true}) {
        SCOPED_TRACE(vibrates ? "boat tap vibrates" : "boat tap without vibration");
        constexpr long kSeed = 12;
        auto r = draws(kSeed, 6);  // track; sound, file, picture of the tap beside the boat; speed, sound
        SceneProfile p = baseProfile();
        p.boat.vibrates = vibrates;
        Harness h{probe(p), {.seed = kSeed}};
        Boat& boat = game()->boat();
        ASSERT_NE(boat.node, nullptr);
        const float x0 = boat.node->getPositionX();
        h.advance(1.0);
        EXPECT_EQ(boat.node->getPositionX(), x0) << "speed 0 waits";

        // This tap also uses up draws 1 to 3 for its sound, particle file and picture. Without it,
        // the boat's speed and sound would come from r[1] and r[2] instead of r[4] and r[5].
        h.tap(kFreeX, kFreeY);
        EXPECT_EQ(boat.speed, 0.0f) << "taps elsewhere never change the speed";

        engine::Rect box = boat.node->getBoundingBox();
        engine::Vec2 p0 = boat.node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
        // The tap beside the boat has already made a sound and a vibration, so only the increase
        // after this point tells what the boat's tap did.
        const std::size_t vibrationsBefore = h.events("vibrate").size();
        const std::size_t playsBefore = h.playedSounds().size();
        h.down(p0.x, p0.y);
        // The remainder 0 to 5 plus 1 gives a speed from 1 to 6, so a tapped boat can never stay
        // at 0.
        const float speed = static_cast<float>(r[4] % 6 + 1);
        EXPECT_EQ(boat.speed, speed);
        // No frame has run since the touch went down, so this first step comes from the press
        // itself.
        EXPECT_EQ(boat.node->getPositionX(), x0 + speed) << "a step right at once";
        ASSERT_EQ(h.playedSounds().size(), playsBefore + 1);
        EXPECT_EQ(h.playedSounds().back(), sounds::boatSounds()[static_cast<std::size_t>(r[5] % 7)]);
        EXPECT_EQ(h.events("vibrate").size(), vibrationsBefore + (vibrates ? 1 : 0));
        h.up(p0.x, p0.y);
        const float y0 = boat.node->getPositionY();
        h.frames(10);
        // One step at the press and one in each of the 10 frames make 11; at speed 3 the boat
        // would be 33 to the right of its start.
        EXPECT_FLOAT_EQ(boat.node->getPositionX(), x0 + 11 * speed);

        // Past the right edge by half its width: back at the left edge of the visible area.
        boat.node->setPositionX(768 + 0.5f * boat.size.width + 1);
        h.frames(1);
        // The frame that wraps the boat puts it exactly at the left position without a step; the
        // next frame adds the speed again.
        EXPECT_FLOAT_EQ(boat.node->getPositionX(), -0.5f * boat.size.width);
        h.frames(1);
        EXPECT_FLOAT_EQ(boat.node->getPositionX(), -0.5f * boat.size.width + speed) << "it keeps its speed";
        EXPECT_EQ(boat.node->getPositionY(), y0);
    }
}

TEST(GameFrame, TapFeedbackFormsAndTheOrderOfTheirDraws) {
    using S = FeedbackStep;
    const std::vector<std::string> ownPictures = {assets::shared::kParticlePictures[1], assets::shared::kParticlePictures[2],
                                                  assets::shared::kParticlePictures[3], assets::shared::kParticlePictures[4],
                                                  assets::shared::kParticlePictures[5], assets::shared::kParticlePictures[6]};
    const std::vector<std::string> commonPictures = {
        "Common/ball.png", "Common/1.png", "Common/2.png", "Common/3.png", "Common/4.png",          "Common/5.png",
        "Common/6.png",    "Common/7.png", "Common/8.png", "Common/9.png", "Common/particle_heart.png"};
    struct Case {
        const char* name;
        TapFeedback::Form form;
        std::optional<std::array<S, 3>> order;
        bool vibration;
        // Which of the three draws after the track picks the sound and the picture.
        int soundDraw, pictureDraw;
        // Tells whether the vibration is logged before the tap's sound.
        bool vibrateFirst;
        int z;
    };
    // In the usual order the draws are sound, particle file, picture, so the sound is draw 0 and
    // the picture draw 2. With the particle ahead of the sound they become file, picture, sound:
    // picture 1, sound 2. Vibration uses no draw, so its place in the order, or its being off,
    // shifts no index. The usual order itself depends on the form: Common vibrates after the
    // sound, OwnParticle before it.
    const Case cases[] = {
        {"common, usual order", TapFeedback::Form::Common, std::nullopt, true, 0, 2, false, 3},
        {"common, vibrate-particle-sound", TapFeedback::Form::Common, std::array{S::Vibrate, S::Particle, S::Sound}, true,
         2, 1, true, 3},
        {"own particle, usual order", TapFeedback::Form::OwnParticle, std::nullopt, true, 0, 2, true, 5},
        {"own particle, vibration off", TapFeedback::Form::OwnParticle, std::nullopt, false, 0, 2, false, 5},
    };
    constexpr long kSeed = 2024;
    auto r = draws(kSeed, 4);  // track, then three for the feedback
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneProfile p = baseProfile();
        p.feedback.form = c.form;
        p.feedback.order = c.order;
        p.feedback.particleFiles = {assets::shared::kParticleGrape, assets::shared::kParticleCommon,
                                    assets::shared::kParticleExplosion, assets::shared::kParticleHeart};
        p.feedback.particlePictures = ownPictures;
        // Vibration is switched by the player's setting here, while the profile keeps asking for
        // 500 ms in each row.
        Harness h{probe(p), {.seed = kSeed, .settings = {{"vibration_status", c.vibration}}}};
        h.tap(kFreeX, kFreeY);

        auto played = h.playedSounds();
        // The first sound is the music from creation, the second the effect of the tap.
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[1], p.feedback.effects[static_cast<std::size_t>(r[1 + c.soundDraw] % 5)]);

        engine::ParticleSystem* burst = nullptr;
        for (const auto& child : game()->getChildren())
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(child.get())) {
                EXPECT_EQ(child->getLocalZOrder(), c.z);
                burst = ps;
            }
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->isAutoRemoveOnFinish());
        EXPECT_NEAR(burst->getPositionY(), kFreeY, 0.01);
        ASSERT_NE(burst->getTexture(), nullptr);
        // The remainder must match the length of the list used: 11 common pictures, or the 6 given
        // in the profile.
        const std::string expected = c.form == TapFeedback::Form::Common
                                         ? commonPictures[static_cast<std::size_t>(r[1 + c.pictureDraw] % 11)]
                                         : ownPictures[static_cast<std::size_t>(r[1 + c.pictureDraw] % 6)];
        // Only the part from "Common/" on is compared, since the loaded texture's path may have a
        // folder in front of it.
        EXPECT_TRUE(endsWith(burst->getTexture()->path(), expected.substr(expected.find("Common/"))))
            << burst->getTexture()->path() << " vs " << expected;

        auto log = h.events();
        const std::size_t vibrateAt = indexOf(log, "vibrate");
        EXPECT_EQ(vibrateAt < log.size(), c.vibration);
        if (c.vibration) {
            EXPECT_EQ(log[vibrateAt].value("ms", 0), 500);
            // The inner search finds the music; starting one past it finds the tap's effect.
            // Comparing the two positions in the log then shows which came first.
            const std::size_t effectAt = indexOf(log, "play", indexOf(log, "play") + 1);
            EXPECT_EQ(vibrateAt < effectAt, c.vibrateFirst);
        }
    }
}

TEST(GameFrame, TheCreationOrderRunsEachHookOnceInItsPlace) {
    Harness h{"MainScene"};
    // The probe is built and initialised by hand and never put on stage, so `seen` holds what
    // init() alone caused.
    auto made = engine::make<HookProbe>();
    ASSERT_TRUE(made->init());
    EXPECT_EQ(made->seen, (std::vector<std::string>{
                              "prepare: measured 1 layout 0 home 0 boat 0",
                              "initGame: measured 1 layout 1 home 0 boat 0",
                              "initAfterHome: measured 1 layout 1 home 1 boat 0",
                          }));
    // A hook that fails ends the creation there: no later hook, no home button, no boat.
    for (const char* hook : {"prepare", "initGame", "initAfterHome"}) {
        SCOPED_TRACE(hook);
        auto failing = engine::make<HookProbe>(hook);
        EXPECT_FALSE(failing->init());
        ASSERT_FALSE(failing->seen.empty());
        // The last entry starting with the failing hook's name proves that no later hook ran.
        EXPECT_EQ(failing->seen.back().rfind(hook, 0), 0u) << failing->seen.back();
        bool home = false;
        for (const auto& child : failing->getChildren()) home = home || dynamic_cast<CommonLayer*>(child.get());
        // The overlay is added between initGame and initAfterHome, so only a failure in the last
        // hook leaves one behind.
        EXPECT_EQ(home, std::string(hook) == "initAfterHome");
    }
}

TEST(GameFrame, TheRippleAnswersOnlyTheTouchesNothingElseAnswers) {
    // `from` counts ripple events only, not entries of the whole log, so a mark passed to it must
    // come from h.events("ripple").size().
    auto ripples = [](Harness& h, std::size_t from) {
        std::vector<std::pair<float, float>> at;
        const auto log = h.events("ripple");
        for (std::size_t i = from; i < log.size(); ++i) at.emplace_back(log[i].value("x", -1.0f), log[i].value("y", -1.0f));
        return at;
    };
    // A game whose tap feedback is the burst alone: a tap there is answered by nothing a
    // child hears or feels.
    SceneProfile quiet = baseProfile();
    // Sound and vibration both have to go: either one would count as an answer to the touch and
    // hold the ring back, as the last part of this test shows for the sound.
    quiet.feedback.effects.clear();
    quiet.feedback.vibration = 0;
    Harness h{probe(quiet)};
    h.tap(kFreeX, kFreeY);
    EXPECT_EQ(ripples(h, 0), (std::vector<std::pair<float, float>>{{kFreeX, kFreeY}}));
    EXPECT_TRUE(h.events("play").size() == 1u) << "only the music: the ripple is silent";
    EXPECT_TRUE(h.events("vibrate").empty());

    // A finger that stays down gets its ring after 0.1 s, still down.
    std::size_t mark = h.events("ripple").size();
    h.down(200, 400);
    // 0.05 s is still inside the 0.1 s wait; the next 0.1 s brings the total to 0.15 s and past
    // it.
    h.advance(0.05);
    EXPECT_TRUE(ripples(h, mark).empty()) << "not before the answer had its chance";
    h.advance(0.1);
    EXPECT_EQ(ripples(h, mark).size(), 1u);
    h.up(200, 400);
    h.frames(2);
    EXPECT_EQ(ripples(h, mark).size(), 1u) << "one ring a touch";

    // A drag is judged where it lifts.
    mark = h.events("ripple").size();
    h.down(200, 400);
    h.move(300, 500);
    // Three times the wait of a resting finger, so it is the movement, not a lack of time, that
    // holds the ring back.
    h.advance(0.3);
    EXPECT_TRUE(ripples(h, mark).empty()) << "a finger that drags is answered by what it moves";
    h.up(300, 500);
    h.frames(2);
    EXPECT_EQ(ripples(h, mark), (std::vector<std::pair<float, float>>{{300, 500}}));

    // Where the game answers with a sound, no ring: the frame's usual feedback.
    Harness heard{probe(baseProfile())};
    heard.tap(kFreeX, kFreeY);
    // Well beyond the 0.1 s wait, so a late ring would be noticed as well.
    heard.advance(0.5);
    EXPECT_TRUE(heard.events("ripple").empty());
    EXPECT_EQ(heard.events("play").size(), 2u) << "the music and the funny sound";
}

TEST(GameFrame, TheWayBackIsTheMenuPageMakerTheAppHandedIn) {
    Harness h{probe(baseProfile())};
    std::vector<int> asked;
    // The maker is static and so shared by all frames, and this one holds a reference to the local
    // `asked`. It must be replaced before the test ends, or a later back key would write to a dead
    // vector.
    GameFrame::setMenuPageMaker([&asked](int page) {
        asked.push_back(page);
        return engine::Scene::create();
    });
    h.keyBack();
    h.frames(1);
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(game(), nullptr) << "the maker's scene replaced the game";
    // Without a maker the back key leads nowhere and the game stays.
    Harness again{probe(baseProfile())};
    GameFrame::setMenuPageMaker(nullptr);
    again.keyBack();
    again.frames(1);
    EXPECT_NE(game(), nullptr);
    // Puts the real maker back for the tests that follow; with none set, their back key would lead
    // nowhere.
    GameFrame::setMenuPageMaker(createMenuPage);
}

TEST(GameFrame, AGameThatCannotBeMadeLeavesThePlayerOnTheMenuWithALogLine) {
    Harness h{"MainScene", {.seed = 4}};
    // Only the game behind tag 21 on page 1 is the failing one; any other request gets a null
    // scene.
    MenuPage::setGameOpener([](int page, int tag) {
        return page == 1 && tag == 21 ? FailingProbe::createScene() : engine::RefPtr<engine::Scene>();
    });
    // Keeps the ids of the playing loops, not just their number, so music that was stopped and
    // started again would show as a different id.
    const std::vector<int> menuMusic = h.playingLoops();
    ASSERT_EQ(menuMusic.size(), 1u);
    const std::size_t mark = h.events().size();
    h.tap(h.nodeByTag(21));
    h.frames(2);

    EXPECT_EQ(h.sceneName(), "MainScene");
    auto log = h.events();
    std::vector<std::string> lines, seen;
    for (std::size_t i = mark; i < log.size(); ++i) {
        const std::string ev = log[i].value("ev", "");
        if (ev == "log") lines.push_back(log[i].value("text", ""));
        if (ev == "scene" || ev == "play" || ev.rfind("stop", 0) == 0) seen.push_back(ev);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("FailingProbe could not be made; the current scene stays"), std::string::npos) << lines[0];
    // GoogleTest evaluates the streamed message only when the check fails, so front() is called
    // only on a list that has an entry.
    EXPECT_TRUE(seen.empty()) << "no scene change, nothing stopped or started: " << seen.front();
    EXPECT_EQ(h.playingLoops(), menuMusic) << "the menu's music plays on";

    // The page still answers: the arrow turns it.
    h.tap(h.nodeByTag(30));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene2");
}

TEST(GameFrame, MusicStartsOnStageSoAScenePassedOverPlaysNone) {
    SceneProfile quiet = baseProfile();
    quiet.tracks.clear();
    // The running game has no tracks, so any "play" in the log must come from one of the two new
    // scenes.
    Harness h{probe(quiet)};
    ASSERT_TRUE(h.playingLoops().empty());
    SceneProfile first = baseProfile(), second = baseProfile();
    first.tracks = {assets::shared::kMusic[0]};
    second.tracks = {assets::shared::kMusic[1]};
    const std::size_t mark = h.events().size();

    // Two games asked for in one frame: only the second goes on stage.
    auto* director = engine::Director::getInstance();
    // Both layers are fully initialised before either call returns, so this also shows that init()
    // itself starts no music.
    director->replaceScene(probeScene(first));
    director->replaceScene(probeScene(second));
    EXPECT_TRUE(h.events("play").empty()) << "nothing starts while the old scene still runs";
    h.frames(1);

    auto log = h.events();
    std::vector<std::string> order;
    for (std::size_t i = mark; i < log.size(); ++i) {
        const std::string ev = log[i].value("ev", "");
        // Events without a path leave just the name and a space, which is why "scene " and "volume
        // " are expected with a trailing blank.
        if (ev == "scene" || ev == "play" || ev == "volume") order.push_back(ev + " " + log[i].value("path", ""));
    }
    // Both replacements are logged, yet only the second scene's track plays, and its volume is set
    // right after the start.
    EXPECT_EQ(order, (std::vector<std::string>{"scene ", "scene ", "play res/sounds/BGMusic/BGMusic2.mp3", "volume "}));
    EXPECT_EQ(h.playingLoops().size(), 1u);
}
