// The gift box through the headless harness: the closed box, its wobble and its closing
// sound, the five surprises with the ribbon above the box, the ready flag while a surprise
// runs, and the feedback for taps on an open box or off it.

#include "engine/Animation.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "games/play/OpenBoxScene.hpp"
#include "harness/Harness.hpp"
#include "PlayTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using play_test::since;

constexpr const char* kClosing = "res/sounds/Update/OpenGiftBox/Sec4_closedbox.mp3";
const char* const kSurpriseSounds[] = {
    "res/sounds/Update/OpenGiftBox/Sec4_jokeroutofbox.mp3", "res/sounds/Update/OpenGiftBox/Sec4_rabbitoutofbox.mp3",
    "res/sounds/Update/OpenGiftBox/helicopter.mp3", "res/sounds/Update/OpenGiftBox/frog.mp3",
    "res/sounds/Update/OpenGiftBox/emotions_happyVO.mp3"};
const play_test::OwnFeedback kFeedback{
    30,
    {"res/Particles/GIFTBOX/BOX-OPEN-001/1.png", "res/Particles/GIFTBOX/BOX-OPEN-001/2.png",
     "res/Particles/GIFTBOX/BOX-OPEN-001/3.png", "res/Particles/GIFTBOX/BOX-OPEN-002/1.png",
     "res/Particles/GIFTBOX/BOX-OPEN-002/2.png", "res/Particles/GIFTBOX/BOX-OPEN-002/3.png",
     "res/Particles/GIFTBOX/BOX-OPEN-002/4.png"}};

OpenBoxScene* game() { return play_test::runningLayer<OpenBoxScene>(); }
std::string shown() { return game()->box()->getResourcePath(); }

std::string surpriseFrame(int s, int f) {
    char path[96];
    std::snprintf(path, sizeof path, "res/OPEN-GIFT-BOX/BOX-OPEN-%03d/box_open_%03d%04d.png", s + 1, s + 1, f);
    return path;
}
std::string closedFrame(int f) {
    char path[64];
    std::snprintf(path, sizeof path, "res/OPEN-GIFT-BOX/CLOSEBOX/box_close%04d.png", f);
    return path;
}

std::size_t closings(const Harness& h) {
    const auto played = h.playedSounds();
    return static_cast<std::size_t>(std::count(played.begin(), played.end(), kClosing));
}

// Taps the box with the next draw made to pick surprise s; returns the time of the down.
double open(Harness& h, int s) {
    ::srand48(play_test::seedDrawing(s, 5));
    return board_test::press(h, game()->box(), 1).down;
}

} // namespace

TEST(OpenBoxScene, CreationWobblesTheClosedBoxAndStopsTheRibbon) {
    Harness h{"OpenBoxScene", {.seed = 1}};
    ASSERT_NE(game(), nullptr);
    const engine::Sprite* box = game()->box();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getPositionX(), 384);
    EXPECT_FLOAT_EQ(box->getPositionY(), 640);
    EXPECT_EQ(box->getLocalZOrder(), 1);
    EXPECT_TRUE(game()->boxReady());
    EXPECT_EQ(h.playedSounds(), std::vector<std::string>{kClosing});
    std::vector<std::string> preloads;
    for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
    EXPECT_EQ(preloads, (std::vector<std::string>{kSurpriseSounds[4], kSurpriseSounds[3], kSurpriseSounds[2], kClosing,
                                                  kSurpriseSounds[0], kSurpriseSounds[1]}));

    const engine::ParticleSystem* ribbon = game()->ribbon();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_FLOAT_EQ(ribbon->getPositionY(), 0.7f * 1280);
    EXPECT_EQ(ribbon->getLocalZOrder(), 5);
    h.advance(0.5);
    EXPECT_FALSE(ribbon->isActive());
    EXPECT_EQ(ribbon->getParticleCount(), 0);

    // The wobble: 16 frames a pass at 0.1 s, over and over, with the sound only once.
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        seen.push_back(shown());
        h.advance(0.1);
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen.front(), closedFrame(1));
    EXPECT_EQ(seen.back(), closedFrame(16));
    EXPECT_EQ(closings(h), 1u);
    EXPECT_TRUE(game()->boxReady());
}

TEST(OpenBoxScene, EachSurpriseComesOutWithItsSoundAndTheBoxClosesAgain) {
    Harness h{"OpenBoxScene", {.seed = 1}};
    for (int s = 0; s < OpenBoxScene::kSurprises; ++s) {
        SCOPED_TRACE(s + 1);
        const std::size_t before = h.events().size(), closed = closings(h);
        const double at = open(h, s);
        EXPECT_FALSE(game()->boxReady());
        EXPECT_EQ(h.playedSounds()[h.playedSounds().size() - 1], kSurpriseSounds[s]);
        EXPECT_TRUE(since(h, before, "vibrate").empty());
        EXPECT_TRUE(game()->ribbon()->isActive()) << "the ribbon bursts";
        EXPECT_FLOAT_EQ(game()->ribbon()->getPositionX(), 384);
        EXPECT_FLOAT_EQ(game()->ribbon()->getPositionY(), 0.7f * 1280);
        EXPECT_EQ(shown(), surpriseFrame(s, 1));

        // 24 frames once: the last shows just before 2.4 s, then the box closes with its sound
        board_test::advanceTo(h, at + 2.35);
        EXPECT_EQ(shown(), surpriseFrame(s, 24));
        EXPECT_FALSE(game()->boxReady());
        EXPECT_EQ(closings(h), closed);
        board_test::advanceTo(h, at + 2.45);
        EXPECT_TRUE(game()->boxReady());
        EXPECT_EQ(closings(h), closed + 1);
        EXPECT_EQ(shown().rfind("res/OPEN-GIFT-BOX/CLOSEBOX/", 0), 0u) << shown();
        h.advance(1.0);
        EXPECT_EQ(closings(h), closed + 1) << "one closing sound a closing";
    }
}

TEST(OpenBoxScene, TapsWhileOpenGiveTheFeedbackAndChangeNothing) {
    Harness h{"OpenBoxScene", {.seed = 1}};
    const double at = open(h, 2);
    h.advance(0.8);
    for (engine::Vec2 p : {play_test::centreOf(game()->box()), engine::Vec2{120, 1200}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const auto r = play_test::draws(77, 3);
        ::srand48(77);
        const std::size_t before = h.events().size(), bursts = play_test::burstsOn(game()).size();
        h.down(p.x, p.y);
        play_test::expectOwnFeedback(h, before, game(), bursts, r, kFeedback, p);
        h.up(p.x, p.y);
        h.frames(1);
        EXPECT_FALSE(game()->boxReady());
    }
    // the surprise runs on to its own end
    board_test::advanceTo(h, at + 2.35);
    EXPECT_EQ(shown(), surpriseFrame(2, 24));
    board_test::advanceTo(h, at + 2.45);
    EXPECT_TRUE(game()->boxReady());
    // and a closed box tapped off it gives the feedback too
    const std::size_t before = h.events().size();
    h.tap(120, 1200);
    EXPECT_EQ(since(h, before, "vibrate").size(), 1u);
    EXPECT_TRUE(game()->boxReady());
}

TEST(OpenBoxScene, VisitsAddTheResourceFolderOnlyOnce) {
    Harness h{"OpenBoxScene", {.seed = 1}};
    for (int visit = 0; visit < 3; ++visit) {
        h.keyBack();
        h.frames(1);
        h.advance(1.0);
        h.tap(h.nodeByTag(29));
        h.frames(1);
        ASSERT_EQ(h.sceneName(), "OpenBoxScene");
    }
    const auto& paths = engine::Resources::instance().searchPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "res"), 1);
}

// Only the first pictures of each surprise are kept ahead; the rest of a surprise come
// when it starts and go once it has closed, so the five surprises never sit in memory at
// once (they would hold about 130 MB).
TEST(OpenBoxScene, SurprisesAreNotAllKeptInMemory) {
    Harness h{"OpenBoxScene", {.seed = 1}};
    std::size_t peak = 0;
    auto watch = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            h.advance(0.1);
            peak = std::max(peak, engine::Texture::memory().total());
        }
    };
    watch(3.0);  // long past the decoding ahead
    for (int s = 0; s < OpenBoxScene::kSurprises; ++s) {
        SCOPED_TRACE(s + 1);
        open(h, s);
        watch(2.7);
        EXPECT_TRUE(game()->boxReady());
    }
    EXPECT_LT(peak, std::size_t(64) << 20) << peak / (1 << 20) << " MiB";
}
