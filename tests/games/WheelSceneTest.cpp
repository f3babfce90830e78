// The prize wheel through the headless harness: the spin's turns frame by frame against
// the wheel's timetable, where it stops for every section, the end of the spin half a
// second later, the section's animation without frame 0009, taps while it turns, a tap
// in the wait before the end (each end shows its own spin's section), and leaving.

#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/TextureCache.hpp"
#include "games/BackKeyCheck.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/play/WheelScene.hpp"
#include "harness/Harness.hpp"
#include "games/assets/WheelScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace board_test;

constexpr double kFrame = 1.0 / 60;
constexpr float kWheelX = 384, kWheelY = 720;  // a tap on the wheel

// The start delays, in wheel order; the frames and the sound of section s are
// assets::wheel::kSections[s].
struct Section {
    const char* frames;
    const char* sound;
    double startDelay;
};
Section section(std::size_t s, double startDelay) {
    return {assets::wheel::kSections[s].frames.base, assets::wheel::kSections[s].sound, startDelay};
}
const Section kSections[12] = {
    section(0, 0.2), section(1, 0.2), section(2, 0.2), section(3, 1.0), section(4, 0.2),  section(5, 0.2),
    section(6, 0.2), section(7, 0.2), section(8, 0.2), section(9, 0.2), section(10, 0.2), section(11, 0.2),
};

WheelScene* wheelScene() { return runningLayer<WheelScene>(); }

std::string frameOf(int section, int n) { return assets::framePath(kSections[section].frames, n); }

// A seed after which lrand48() % 12 gives the section.
long seedFor(int section) {
    for (long seed = 1;; ++seed) {
        ::srand48(seed);
        if (::lrand48() % 12 == section) return seed;
    }
}

// The wheel's speeds of the slowing steps, written out: 705, 690, ... 45, then 38 and 23.
std::vector<double> slowingSpeeds() {
    std::vector<double> v;
    for (int k = 1; k <= 45; ++k) v.push_back(720 - 15.0 * k);
    v.push_back(38);
    v.push_back(23);
    return v;
}

// The wheel's angle `t` seconds after a tap that spins it from rest at 0 to section s.
double angleAt(double t, int s) {
    const double x = 360 - 30.0 * s;
    double angle = 0;
    auto stretch = [&](double seconds, double degrees) {
        if (t <= 0) return;
        angle += degrees * std::min(1.0, t / seconds);
        t -= seconds;
    };
    stretch(0.5, 0);  // back to 0, where it already is
    stretch(x / 720, x);
    stretch(2, 720);
    for (double v : slowingSpeeds()) stretch(15 / v, 15);
    return angle;
}

double slowingSeconds() {
    double total = 2;
    for (double v : slowingSpeeds()) total += 15 / v;
    return total;
}

// Spins the wheel to section s with a tap on it; the harness's time of the touch.
double spinTo(Harness& h, int s) {
    ::srand48(seedFor(s));
    const double at = h.seconds();
    h.tap(kWheelX, kWheelY);
    return at;
}

// Runs frames until the wheel stops; the time it stopped.
double untilStopped(Harness& h) {
    for (int i = 0; i < 900 && wheelScene()->wheel()->getNumberOfRunningActions() > 0; ++i) h.frames(1);
    return h.seconds();
}

std::vector<std::string> playsSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from, "play")) out.push_back(e.value("path", ""));
    return out;
}

} // namespace

TEST(WheelScene, SlowsDownThroughItsStepsTurning1425DegreesInAbout6Seconds) {
    const auto speeds = WheelScene::decelerationSpeeds();
    const auto expected = slowingSpeeds();
    ASSERT_EQ(speeds.size(), expected.size());
    for (std::size_t k = 0; k < speeds.size(); ++k) EXPECT_FLOAT_EQ(speeds[k], expected[k]) << "step " << k + 1;
    EXPECT_NEAR(slowingSeconds(), 5.985, 0.001);
    EXPECT_EQ(720 + 15 * speeds.size(), 1425u);

    // Frame by frame, the wheel follows its timetable: the rotate-to, the turn to the
    // section, the two fast turns and each slowing step.
    constexpr int kSection = 4;
    Harness h{"WheelScene", {.seed = 1}};
    ::srand48(seedFor(kSection));
    h.down(kWheelX, kWheelY);
    const engine::Node* wheel = wheelScene()->wheel();
    for (int f = 1; f <= 60 * 8; ++f) {
        h.frames(1);
        if (f == 1) h.up(kWheelX, kWheelY);
        ASSERT_NEAR(wheel->getRotation(), angleAt(f * kFrame, kSection), 0.05) << "frame " << f;
    }
    EXPECT_EQ(wheel->getNumberOfRunningActions(), 0u);
}

// Section s comes to rest under the pointer: 345 - 30 s degrees clockwise, every spin
// starting again from 0. The end of the spin follows 0.5 s after the stop.
TEST(WheelScene, StopsUnderThePointerForEverySectionAndEndsHalfASecondLater) {
    Harness h{"WheelScene", {.seed = 1}};
    WheelScene* game = wheelScene();
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        const std::size_t before = h.events().size();
        const double tap = spinTo(h, s);
        EXPECT_EQ(game->currentSection(), s);
        const double stopped = untilStopped(h);
        const double rest = std::fmod(game->wheel()->getRotation(), 360.0);
        EXPECT_NEAR(std::fmod(rest + 360.0, 360.0), std::fmod(345 - 30.0 * s + 360, 360.0), 0.01);
        EXPECT_NEAR(stopped - tap, 0.5 + (360 - 30.0 * s) / 720 + slowingSeconds(), 2 * kFrame);

        h.advance(0.5 - 2 * kFrame);
        EXPECT_EQ(since(h, before, "stop_all").size(), 0u) << "the end comes half a second after the stop";
        h.advance(3 * kFrame);
        const auto ends = since(h, before, "stop_all");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0].value("t", 0.0) - tap, (360 - 30.0 * s) / 720 + slowingSeconds() + 1.0, 2 * kFrame);
        EXPECT_EQ(playsSince(h, before),
                  (std::vector<std::string>{assets::wheel::kSpin, assets::wheel::kStop, kSections[s].sound}));
    }
}

// The end of the spin moves the animation sprite to the bottom and loops the section's
// nine frames (0001-0008, 0010) at 0.15 s, starting 0.2 s later (the bird 1.0 s later).
TEST(WheelScene, EndOfSpinLoopsTheSectionsNineFramesWithoutFrame9) {
    Harness h{"WheelScene", {.seed = 1}};
    WheelScene* game = wheelScene();
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        game->EndOfSpin(s);
        const engine::Sprite* picture = game->picture();
        EXPECT_FLOAT_EQ(picture->getPositionX(), 384);
        EXPECT_FLOAT_EQ(picture->getPositionY(), 128);
        EXPECT_EQ(picture->getResourcePath(), frameOf(s, 1));

        ASSERT_NE(game->frameList(), nullptr);
        std::vector<std::string> frames;
        for (const auto& f : game->frameList()->getFrames()) frames.push_back(f->getPath());
        std::vector<std::string> expected;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10}) expected.push_back(frameOf(s, n));
        EXPECT_EQ(frames, expected);
        EXPECT_FLOAT_EQ(game->frameList()->getDelayPerUnit(), 0.15f);
        EXPECT_EQ(game->frameList()->getLoops(), engine::Animation::kLoopForever);
        EXPECT_EQ(engine::TextureCache::instance().getTextureForKey(frameOf(s, 9)), nullptr) << "frame 0009 was loaded";

        // Frame 0002 shows one frame time after the start delay, not before.
        const double delay = kSections[s].startDelay;
        h.advance(delay + 0.15 - 2 * kFrame);
        EXPECT_EQ(picture->getResourcePath(), frameOf(s, 1));
        h.advance(4 * kFrame);
        EXPECT_EQ(picture->getResourcePath(), frameOf(s, 2));
        // Still looping long after one pass: 1.35 s a pass.
        h.advance(3.0);
        EXPECT_EQ(picture->getNumberOfRunningActions(), 1u);
    }
    for (const auto& e : h.events("missing")) EXPECT_FALSE(e.value("path", "").ends_with(".png")) << e.dump();

    // A value outside the sections only empties the frame list and stops the sprite.
    game->Animations(12);
    EXPECT_EQ(game->frameList(), nullptr);
    EXPECT_EQ(game->picture()->getNumberOfRunningActions(), 0u);
}

// While the wheel turns a tap scatters the common particle and nothing else; a tap on the
// animation sprite plays the sound of the section this spin has drawn, with no particle.
TEST(WheelScene, TapsWhileSpinningScatterParticlesOrReplayTheSound) {
    Harness h{"WheelScene", {.seed = 1, .settings = {{"vibration_status", true}}}};
    WheelScene* game = wheelScene();
    spinTo(h, 7);
    untilStopped(h);
    h.advance(1.0);  // the horse shows at the bottom

    const std::size_t before = h.events().size();
    spinTo(h, 2);
    ASSERT_EQ(game->lever()->getNumberOfRunningActions(), 1u);
    const std::size_t vibrations = h.events("vibrate").size();
    for (int i = 0; i < 3; ++i) {
        const std::size_t bursts = burstsOn(game).size();
        h.tap(600, 1000);
        const auto now = burstsOn(game);
        ASSERT_EQ(now.size(), bursts + 1);
        EXPECT_EQ(now.back()->getLocalZOrder(), 3);
        h.advance(0.3);
    }
    EXPECT_EQ(game->lever()->getNumberOfRunningActions(), 1u) << "the lever is not pulled again";
    EXPECT_EQ(h.events("vibrate").size(), vibrations) << "no vibration while spinning";
    EXPECT_EQ(game->currentSection(), 2) << "a tap while spinning spins nothing";
    EXPECT_EQ(playsSince(h, before), (std::vector<std::string>{assets::wheel::kSpin}));

    // The sprite still shows the horse; a tap on it says the turtle, the section drawn.
    EXPECT_EQ(game->picture()->getResourcePath().rfind(std::string(kSections[7].frames), 0), 0u);
    const std::size_t bursts = burstsOn(game).size();
    h.tap(game->picture());
    EXPECT_EQ(playsSince(h, before).back(), kSections[2].sound);
    EXPECT_EQ(burstsOn(game).size(), bursts) << "no particle on the animation";

    // After the end: a tap on the turtle plays its sound again.
    untilStopped(h);
    h.advance(1.0);
    const std::size_t after = h.events().size();
    h.tap(game->picture());
    EXPECT_EQ(playsSince(h, after), (std::vector<std::string>{kSections[2].sound}));
    EXPECT_EQ(game->wheel()->getNumberOfRunningActions(), 0u) << "a tap on the animation does not spin";
}

// A tap at rest pulls the lever 45 degrees over 3 s and back over 3 s, vibrates 30 and
// spins; the scene opened with a vibration of 50 and preloaded the spin sound.
TEST(WheelScene, ATapAtRestPullsTheLeverAndSpins) {
    Harness h{"WheelScene", {.seed = 1, .settings = {{"vibration_status", true}}}};
    WheelScene* game = wheelScene();
    ASSERT_EQ(h.events("vibrate").size(), 1u);
    EXPECT_EQ(h.events("vibrate")[0].value("ms", 0), 50);
    ASSERT_FALSE(h.events("preload").empty());
    EXPECT_EQ(h.events("preload")[0].value("path", ""), assets::wheel::kSpin);
    EXPECT_EQ(game->currentSection(), 0);
    EXPECT_EQ(game->picture()->getTexture(), nullptr) << "nothing shows before the first spin";

    spinTo(h, 9);
    ASSERT_EQ(h.events("vibrate").size(), 2u);
    EXPECT_EQ(h.events("vibrate")[1].value("ms", 0), 30);
    h.advance(3.0 - 2 * kFrame);
    EXPECT_NEAR(game->lever()->getRotation(), -45, 0.5);
    h.advance(3.0);
    EXPECT_NEAR(game->lever()->getRotation(), 0, 0.01);
    EXPECT_EQ(game->lever()->getNumberOfRunningActions(), 0u);
}

// A tap in the half second between the stop and the end starts the next spin. The first
// spin's end still rings for its own section and shows it; the second spin's end, when
// the wheel stops again, announces the second section.
TEST(WheelScene, EachEndOfSpinShowsItsOwnSpinsSectionEvenAfterATapInTheWait) {
    constexpr int kFirst = 10, kSecond = 5;
    Harness h{"WheelScene", {.seed = 1}};
    WheelScene* game = wheelScene();
    spinTo(h, kFirst);
    untilStopped(h);
    h.advance(0.2);
    const std::size_t before = h.events().size();
    spinTo(h, kSecond);
    EXPECT_GT(game->wheel()->getNumberOfRunningActions(), 0u) << "the tap in the wait spins again";

    h.advance(0.4);  // the first spin's end
    EXPECT_EQ(playsSince(h, before), (std::vector<std::string>{assets::wheel::kSpin, assets::wheel::kStop,
                                                                 kSections[kFirst].sound}));
    EXPECT_EQ(game->picture()->getResourcePath(), frameOf(kFirst, 1));

    const std::size_t second = h.events().size();
    untilStopped(h);
    h.advance(0.6);
    EXPECT_EQ(playsSince(h, second), (std::vector<std::string>{assets::wheel::kStop, kSections[kSecond].sound}));
    EXPECT_EQ(game->picture()->getResourcePath().rfind(std::string(kSections[kSecond].frames), 0), 0u);
}

TEST(WheelScene, BackKeyShowsAnAdAndReturnsToPageOneThroughATransition) {
    Harness h{"WheelScene", {.seed = 1}};
    spinTo(h, 3);
    h.advance(1.0);
    const BackKeyResult back = pressBack(h);
    EXPECT_EQ(back.before, (std::vector<std::string>{"bridge"}));
    EXPECT_EQ(back.page, "MainScene");
    EXPECT_TRUE(back.transition);
    h.advance(1.2);
    EXPECT_EQ(h.sceneName(), "MainScene");
}
