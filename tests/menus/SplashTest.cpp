// The launch: splash timing, the loading bar, first-launch defaults, background and
// foreground, as the program runs it (Harness with no scene launches the app).

#include "app/SplashScene.hpp"
#include "core/GameData.hpp"
#include "core/SoundManager.hpp"
#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Looked up afresh on each call, as the first child of the running scene. The answer is null when
// no scene runs, when it has no children, or when that first child is of another type, which is
// how the tests notice that the splash has gone. The pointer is a plain one, so fetch it again
// after advancing time.
SplashScene* splash() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<SplashScene*>(scene->getChildren().front().get());
}

engine::ui::LoadingBar* bar() {
    SplashScene* s = splash();
    if (!s) return nullptr;
    // Searches the splash's direct children in order and takes the first loading bar; one nested
    // deeper would not be found.
    for (const auto& child : s->getChildren())
        if (auto* b = dynamic_cast<engine::ui::LoadingBar*>(child.get())) return b;
    return nullptr;
}

} // namespace

TEST(Splash, PreloadsOneFilePerStepThenShowsMenuPageOne) {
    Harness h{""};
    ASSERT_EQ(h.sceneName(), "SplashScene");
    EXPECT_TRUE(engine::Resources::instance().exists("sounds/FunnySounds/random1.mp3"))
        << "a path without res/ is found under res";

    // 107 steps of 0.05 s make 5.35 s, and the pause brings that to 6.35 s: 6.3 s falls just short
    // of the change and 6.45 s just past it.
    h.advance(6.3);
    EXPECT_EQ(h.sceneName(), "SplashScene");
    h.advance(0.15);  // 107 steps of 0.05 s and the 1.0 s pause: about 6.4 s
    EXPECT_EQ(h.sceneName(), "MainScene");
    EXPECT_FALSE(h.inTransition());

    // Every sound, in list order, one per step.
    std::vector<std::string> preloaded;
    std::vector<double> times;
    for (const auto& e : h.events("preload")) {
        preloaded.push_back(e.value("path", ""));
        times.push_back(e.value("t", 0.0));
    }
    EXPECT_EQ(preloaded, SplashScene::preloadSoundList());
    // Of the 107 steps, 104 log a preload event; the 3 picture steps leave none in this list.
    ASSERT_EQ(times.size(), 104u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.05, 0.002) << i;
}

TEST(Splash, BarReachesOneHundredAtTheLastStep) {
    Harness h{""};
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getPercent(), 0.0f);
    // Per step: (steps done, percent shown).
    std::vector<std::pair<int, float>> shown;
    // The splash is looked up again after the frame because that frame may have replaced the
    // scene.
    while (splash() && splash()->stepsDone() < splash()->stepTotal()) {
        h.frames(1);
        if (!splash()) break;
        // A step can last several frames, so a count is recorded the first time it shows; step 0
        // is left out.
        if (splash()->stepsDone() > 0 && (shown.empty() || shown.back().first != splash()->stepsDone()))
            shown.emplace_back(splash()->stepsDone(), bar()->getPercent());
    }
    ASSERT_TRUE(splash());
    EXPECT_EQ(splash()->stepTotal(), 107) << "104 sounds and the 3 pictures that are loaded";
    ASSERT_EQ(shown.size(), 107u) << "one step at a time";
    EXPECT_EQ(shown.front().second, 0.0f);  // step 1: 100 / 107 rounds down
    // Index 105 is step 106: 10600 / 107 = 99.07, shown as 99.
    EXPECT_EQ(shown[105].second, 99.0f);
    EXPECT_EQ(shown.back().second, 100.0f);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i].second, shown[i - 1].second);
    h.advance(0.9);
    EXPECT_EQ(h.sceneName(), "SplashScene") << "the 1.0 s pause shows the full bar";
}

TEST(Splash, FirstLaunchDefaultsOnlyOnTheFirstLaunch) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> stored;
        bool music, effects, vibration;
    };
    const Case cases[] = {
        {"fresh store", {}, true, true, false},
        {"later launch",
         {{"just_installed", false}, {"sav_music_enable", false}, {"sav_snd_enable", false}, {"vibration_status", true}},
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{"", {.settings = c.stored}};
        // False for the fresh store too: the flag has been cleared by the time the harness is up.
        EXPECT_FALSE(GameData::instance()->justInstalled());
        EXPECT_EQ(SoundManager::getInstance()->isMusicEnable(), c.music);
        EXPECT_EQ(SoundManager::getInstance()->isSndEnable(), c.effects);
        EXPECT_EQ(GameData::instance()->isVibrationOn(), c.vibration);
    }
}

TEST(Splash, BackgroundStopsEverythingAndTheSplashGoesOnAfterwards) {
    constexpr long kSeed = 9;
    ::srand48(kSeed);
    // Seeding with the harness's own seed and drawing once foretells the app's first random
    // number, which picks the music track below. An earlier draw in the app would shift it.
    const long draw = ::lrand48();  // the splash draws nothing before

    Harness h{"", {.seed = kSeed}};
    h.advance(1.0);
    h.background();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(h.events("stop_all").size(), 1u);
    EXPECT_EQ(h.events("stop").size(), 1u) << "the music first";
    // Longer than the whole 6.35 s splash, so staying on it shows that time stood still.
    h.advance(10.0);
    EXPECT_EQ(h.sceneName(), "SplashScene");

    h.foreground();
    auto plays = h.events("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].value("path", ""), "res/sounds/BGMusic/BGMusic" + std::to_string(draw % 5 + 1) + ".mp3");
    EXPECT_TRUE(plays[0].value("loop", false));
    auto volumes = h.events("volume");
    ASSERT_EQ(volumes.size(), 1u);
    // The two defaults differ, so events without an id cannot pass as equal.
    EXPECT_EQ(volumes[0].value("id", -2), plays[0].value("id", -3));
    EXPECT_NEAR(volumes[0].value("volume", 0.0), 0.3, 1e-6);

    // The splash takes up where it was: 1.0 s were shown before the break.
    h.advance(5.25);
    // 1.0 + 5.25 = 6.25 s of shown time, short of 6.35 s; the next 0.2 s go past it.
    EXPECT_EQ(h.sceneName(), "SplashScene");
    h.advance(0.2);
    EXPECT_EQ(h.sceneName(), "MainScene");
}

TEST(Splash, ATouchOnTheSplashGetsTheQuietRing) {
    Harness h{""};
    h.advance(0.5);
    const std::size_t sounds = h.playedSounds().size();
    h.tap(300, 700);
    const auto ripples = h.events("ripple");
    ASSERT_EQ(ripples.size(), 1u);
    EXPECT_EQ(ripples[0].value("x", 0.0), 300.0);
    EXPECT_EQ(ripples[0].value("y", 0.0), 700.0);
    EXPECT_EQ(h.playedSounds().size(), sounds) << "silent";
    EXPECT_EQ(h.sceneName(), "SplashScene") << "and nothing else changes";
}
