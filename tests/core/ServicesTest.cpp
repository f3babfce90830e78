// The process-wide services: settings flags, sound manager, platform bridge and the
// particle collection, each driven inside a headless run of the app.

#include "core/GameData.hpp"
#include "core/KZAdsHelper.hpp"
#include "core/ParticleCollection.hpp"
#include "core/SoundManager.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "harness/Harness.hpp"
#include "games/assets/Shared.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An empty scene to run the services in; registered on first use.
std::string probe() {
    // A function-local static runs its initializer once per process, so the many tests that call
    // this share one registration instead of adding the scene again for each harness.
    static const bool registered = [] {
        engine::SceneRegistry::add("ServicesProbe", [] {
            auto scene = engine::Scene::create();
            // The plain layer is not decoration: the burst test below takes the scene's first
            // child as the parent for its particles, so the scene must have one.
            scene->addChild(engine::Layer::create());
            return scene;
        });
        return true;
    }();
    return registered ? "ServicesProbe" : "";
}

const std::string kTone = std::string(PLUMBROOK_TEST_DATA) + "/audio/tone_250ms.mp3";

// A settings file that outlives one harness, removed with the fixture.
class TempFolder {
public:
    TempFolder() {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // fixtures within one process apart: process 812 gets "plumbrook-core-812-0", then
        // "plumbrook-core-812-1".
        path_ = fs::temp_directory_path() / ("plumbrook-core-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports failure through ec instead of throwing. A
        // destructor is noexcept by default, so an exception leaving it would end the whole test
        // run.
        fs::remove_all(path_, ec);
    }
    // Only builds the path and creates nothing, so the first harness given this name starts with
    // no file there.
    [[nodiscard]] std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
    // Shared by all instances and never reset, so a folder name is not used twice in one process
    // even after its folder was removed.
    static inline int next_ = 0;
};

} // namespace

TEST(GameData, FreshStoreDefaultsAndWriteThrough) {
    Harness h{probe()};
    GameData* data = GameData::instance();
    EXPECT_TRUE(data->justInstalled());
    EXPECT_FALSE(data->isParentMode());
    EXPECT_TRUE(data->isVibrationOn());

    // Each setter is read back at once, both ways.
    for (bool value : {true, false, true}) {
        // Parent mode gets the value and the other two its opposite. With defaults of false, true
        // and true, each of the nine writes therefore changes what is stored; round one writes
        // true, false, false.
        data->SetParentMode(value);
        EXPECT_EQ(data->isParentMode(), value);
        data->setVibrationStatus(!value);
        EXPECT_EQ(data->isVibrationOn(), !value);
        data->setJustInstalled(!value);
        EXPECT_EQ(data->justInstalled(), !value);
    }
    // Exactly the keys of the store, "Parent Mode" with its space.
    std::vector<std::string> keys;
    for (const auto& e : h.events("setting")) keys.push_back(e.value("key", ""));
    // Three rounds of three setters make nine writes, and reading back adds none. The assert also
    // protects the indexing below, which needs at least three keys; the first round shows them
    // all.
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys[0], "Parent Mode");
    EXPECT_EQ(keys[1], "vibration_status");
    EXPECT_EQ(keys[2], "just_installed");
}

TEST(GameData, SettingsSurviveARestart) {
    // Declared before every harness, so it is destroyed after them and the settings file stays in
    // place for the whole test.
    TempFolder folder;
    const std::string file = folder.file("settings.json");
    {
        Harness h{probe(), {.settingsFile = file}};
        // All five values are the opposite of their defaults. A write that got lost would read
        // back as the default in the second run and fail there.
        GameData::instance()->SetParentMode(true);
        GameData::instance()->setVibrationStatus(false);
        GameData::instance()->setJustInstalled(false);
        SoundManager::getInstance()->setSoundEnable(false);
        SoundManager::getInstance()->setMusinEnable(false);
    }
    {
        Harness h{probe(), {.settingsFile = file}};
        EXPECT_TRUE(GameData::instance()->isParentMode());
        EXPECT_FALSE(GameData::instance()->isVibrationOn());
        EXPECT_FALSE(GameData::instance()->justInstalled());
        EXPECT_FALSE(SoundManager::getInstance()->isSndEnable());
        EXPECT_FALSE(SoundManager::getInstance()->isMusicEnable());
    }
    // A run with a new store starts from the defaults again.
    Harness fresh{probe()};
    // The settings file still exists at this point but is not passed in, so these defaults show
    // that the process-wide objects carry nothing over from the earlier runs.
    EXPECT_TRUE(SoundManager::getInstance()->isSndEnable());
    EXPECT_TRUE(SoundManager::getInstance()->isMusicEnable());
    EXPECT_FALSE(GameData::instance()->isParentMode());
}

TEST(SoundManager, MusicIdFollowsTheLastTrackThatPlayed) {
    Harness h{probe()};
    SoundManager* sound = SoundManager::getInstance();
    EXPECT_EQ(sound->musicId(), engine::AudioEngine::INVALID_AUDIO_ID);
    sound->stopMusic();  // before any track: nothing to stop, no harm

    sound->playMusic(kTone, true, 7);
    auto plays = h.events("play");
    ASSERT_EQ(plays.size(), 1u);
    // The fallback is the opposite of what is expected, here and for the volume, so an event that
    // lacks the field fails instead of passing by accident.
    EXPECT_TRUE(plays[0].value("loop", false));
    EXPECT_EQ(plays[0].value("volume", 0.0), 1.0);
    const int first = plays[0].value("id", -2);
    EXPECT_EQ(sound->musicId(), first);

    // Music off: nothing plays, the old id stays, and the volume goes to that old id.
    sound->setMusinEnable(false);
    EXPECT_TRUE(engine::AudioEngine::isPlaying(first)) << "switching music off stops nothing";
    sound->playMusic(kTone, true);
    // Still the one play event from before: with music off the request is dropped before it
    // reaches the audio engine, which is why the id below cannot have changed.
    EXPECT_EQ(h.events("play").size(), 1u);
    EXPECT_EQ(sound->musicId(), first);
    sound->SetBGVolume(0.2f);
    auto volumes = h.events("volume");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].value("id", -2), first);
    EXPECT_NEAR(engine::AudioEngine::getVolume(first), 0.2f, 1e-6);

    // Stopping everything silences the music too; stopMusic then has nothing left.
    sound->StopAllSoundEffects();
    EXPECT_FALSE(engine::AudioEngine::isPlaying(first));
    sound->stopMusic();
    // One event for one StopAllSoundEffects call; the stopMusic after it must not turn into a
    // second stop of everything.
    EXPECT_EQ(h.events("stop_all").size(), 1u);

    sound->setMusinEnable(true);
    sound->playMusic(kTone, false);
    EXPECT_NE(sound->musicId(), first);
}

TEST(SoundManager, EffectSwitchGatesPlayingButNotPreloading) {
    Harness h{probe()};
    SoundManager* sound = SoundManager::getInstance();
    sound->playEffect(kTone);
    const int playing = h.events("play").back().value("id", -2);
    // Effects play once. The fallback of true makes a missing field fail.
    EXPECT_FALSE(h.events("play").back().value("loop", true));

    sound->setSoundEnable(false);
    EXPECT_FALSE(sound->isSndEnable());
    EXPECT_TRUE(engine::AudioEngine::isPlaying(playing)) << "switching effects off stops nothing";
    sound->playEffect(kTone);
    sound->PreloadEffect(kTone);
    // The count stays at the one play from before the switch, while the preload still goes
    // through, so effects are ready when the switch is turned on again.
    EXPECT_EQ(h.events("play").size(), 1u);
    EXPECT_EQ(h.events("preload").size(), 1u);

    // The switches are stored under their own keys.
    auto settings = h.events("setting");
    // Playing and preloading store nothing; the single write comes from setSoundEnable.
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].value("key", ""), "sav_snd_enable");
    EXPECT_FALSE(settings[0].value("value", true));
}

TEST(KZAdsHelper, JavaCallsAndVibrationTenths) {
    Harness h{probe()};
    KZAdsHelper* ads = KZAdsHelper::getAdsHelper();
    ads->showFullPageAds();
    ads->OpenFBPage();
    ads->OpenYoutube();
    std::vector<std::string> methods;
    for (const auto& e : h.events("bridge")) methods.push_back(e.value("method", ""));
    // Comparing the whole list checks names, order and count together, so an extra bridge call
    // fails as well as a missing one.
    EXPECT_EQ(methods, (std::vector<std::string>{"nativeShowFullPageAds", "OpenFacebookPage", "OpenYoutubePage"}));

    // The value goes to the platform in tenths (3.0), read there as hundredths of a second.
    const std::pair<long, long> cases[] = {{30, 30}, {50, 50}, {500, 500}, {39, 30}, {5, 0}};
    for (auto [value, ms] : cases) ads->vibrate(value);
    auto vibrations = h.events("vibrate");
    ASSERT_EQ(vibrations.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(vibrations[i].value("ms", -1L), cases[i].second) << "vibrate(" << cases[i].first << ")";
}

TEST(ParticleCollection, DrawsFileThenPictureForEachBurst) {
    constexpr long kSeed = 4242;
    ::srand48(kSeed);
    std::vector<long> draws;
    // Seven values: two for each of the three random bursts, and a last one that shows where the
    // sequence stands at the end.
    for (int i = 0; i < 7; ++i) draws.push_back(::lrand48());

    // Made after the draws above, with the same seed, so the generator starts over and the bursts
    // meet the same values. Starting the app must not draw from this sequence before the first
    // burst, or every index below shifts.
    Harness h{probe(), {.seed = kSeed}};
    ParticleCollection* particles = ParticleCollection::getInstance();
    // The order matters, since a draw modulo 11 indexes this table: a draw of 25 gives 3 and so
    // "Common/3.png". Adding or moving a picture in the collection means changing this table and
    // the modulus.
    const char* common[] = {"Common/ball.png", "Common/1.png", "Common/2.png", "Common/3.png",
                            "Common/4.png",    "Common/5.png", "Common/6.png", "Common/7.png",
                            "Common/8.png",    "Common/9.png", "Common/particle_heart.png"};
    const char* transport[] = {"transport/1.png",         "transport/3.png",        "transport/6.png",
                               "transport/Airplane.png",  "transport/Ambulance.png", "transport/CargoShip.png",
                               "transport/craft.png",     "transport/police_p.png",  "transport/train.png"};
    auto texturePath = [](const engine::RefPtr<engine::ParticleSystem>& p) {
        return p->getTexture() ? p->getTexture()->path() : std::string("<none>");
    };
    auto endsWith = [](const std::string& s, const std::string& tail) {
        // The size test comes first because the subtraction is unsigned and would wrap around for
        // a path shorter than the tail.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };

    // Two bursts in a row: file, picture, file, picture.
    auto a = particles->createCommonParticle();
    auto b = particles->createCommonParticle();
    auto c = particles->createTransportParticle();
    // Burst number n, counted from zero, uses draw 2n for its file and draw 2n + 1 for its
    // picture, hence the odd indexes 1, 3 and 5.
    EXPECT_PRED2(endsWith, texturePath(a), common[draws[1] % 11]);
    EXPECT_PRED2(endsWith, texturePath(b), common[draws[3] % 11]);
    EXPECT_PRED2(endsWith, texturePath(c), transport[draws[5] % 9]);
    for (const auto* p : {&a, &b, &c}) {
        EXPECT_TRUE((*p)->isAutoRemoveOnFinish());
        EXPECT_EQ((*p)->getParent(), nullptr) << "the caller places and adds the burst";
    }

    auto single = particles->createParticleWithSingleImage(assets::shared::kParticlePictures[7]);
    EXPECT_PRED2(endsWith, texturePath(single), "Common/7.png");
    // Six values are used up by the three random bursts, so the next one must be the seventh. One
    // draw too many or too few anywhere above shows here.
    EXPECT_EQ(::lrand48(), draws[6]) << "the single-image burst draws nothing";
}

TEST(ParticleCollection, BurstsLeaveTheirLayerByThemselves) {
    Harness h{probe(), {.seed = 5}};
    engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildren().front().get();
    ParticleCollection* particles = ParticleCollection::getInstance();
    // Enough common bursts to draw every preset file, and each other kind.
    for (int i = 0; i < 12; ++i) layer->addChild(particles->createCommonParticle(), 3);
    for (int i = 0; i < 4; ++i) layer->addChild(particles->createTransportParticle(), 3);
    layer->addChild(particles->createParticleWithSingleImage(assets::shared::kParticlePictures[7]), 3);

    h.advance(0.5);
    // 12 common, 4 transport and 1 single-image burst. The check guards against bursts that vanish
    // at once, which would also satisfy the empty layer below.
    EXPECT_EQ(layer->getChildrenCount(), 17u) << "the bursts are still playing";
    // Brings the total to 3 seconds, the time within which every preset has to finish and remove
    // itself.
    h.advance(2.5);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "no caller removes a finished burst";
}
