// The two menu pages: the settings button's hold, the popup blocking icons and the
// arrow, swipes, the back key, the tap feedback's draws, flyers and the turtle.

#include "core/SettingLayer.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "menus/GameIcons.hpp"
#include "menus/MenuPage.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kArrow = 30, kSettings = 102, kClose = 35;
// A spot of the landscape that holds nothing: between the icon rows and columns.
constexpr float kFreeX = 504, kFreeY = 630;

MenuPage* page() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<MenuPage*>(scene->getChildren().front().get());
}

engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int hintsOn(const engine::Node* node) {
    int n = 0;
    for (const auto& child : node->getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(child.get()); s && endsWith(s->getResourcePath(), "top_.png"))
            ++n;
    return n;
}

// Holds the settings button for `seconds`, then lifts the finger.
void holdSettings(Harness& h, double seconds) {
    engine::Vec2 p = centreOf(h.nodeByTag(kSettings));
    h.down(p.x, p.y);
    h.advance(seconds);
    h.up(p.x, p.y);
    h.frames(1);
}

} // namespace

TEST(MenuPage, SettingsButtonOpensThePopupOnlyWhenHeld2Seconds) {
    for (const char* scene : {"MainScene", "MainScene2"}) {
        SCOPED_TRACE(scene);
        {
            Harness h{scene};
            holdSettings(h, 1.9);
            EXPECT_FALSE(page()->isPopupOpen());
            EXPECT_EQ(hintsOn(page()), 1) << "the hint shows for 2.5 s";
            h.advance(0.7);
            EXPECT_EQ(hintsOn(page()), 0);
            EXPECT_FALSE(page()->isPopupOpen()) << "the timer of a released press opens nothing";
            EXPECT_EQ(h.nodeByTag(kClose), nullptr);
        }
        {
            Harness h{scene};
            engine::Vec2 p = centreOf(h.nodeByTag(kSettings));
            h.down(p.x, p.y);
            h.advance(2.0 + 1.0 / 60);
            EXPECT_TRUE(page()->isPopupOpen()) << "it opens while the finger is still down";
            ASSERT_NE(h.nodeByTag(kClose), nullptr);
            h.up(p.x, p.y);
            h.frames(1);
            EXPECT_TRUE(page()->isPopupOpen());
        }
    }
}

TEST(MenuPage, OpenPopupBlocksIconsAndTheArrowUntilItCloses) {
    Harness h{"MainScene"};
    holdSettings(h, 2.1);
    ASSERT_TRUE(page()->isPopupOpen());
    h.tap(h.nodeByTag(kArrow));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene");
    const GameEntry* game = nullptr;
    for (int tag = 21; tag <= 29 && !game; ++tag) game = gameForIcon(1, tag);
    if (game) {
        h.tap(h.nodeByTag(game->iconTag));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "MainScene") << "icon " << game->iconTag;
    }
    // A second long hold while it is open opens no second popup.
    holdSettings(h, 2.1);
    int popups = 0;
    for (const auto& child : page()->getChildren()) popups += dynamic_cast<SettingLayer*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1);

    h.tap(h.nodeByTag(kClose));
    h.frames(1);
    EXPECT_FALSE(page()->isPopupOpen());
    if (game) {
        h.tap(h.nodeByTag(game->iconTag));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), game->layerClass);
    } else {
        h.tap(h.nodeByTag(kArrow));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "MainScene2");
        EXPECT_FALSE(h.inTransition()) << "the arrow turns the page without a transition";
    }
}

TEST(MenuPage, SwipeTurnsThePageOnlyPast5PercentInItsDirection) {
    struct Case {
        const char* from;
        float dx;             // + rightwards
        const char* expected;
        const char* transition;
    };
    const Case cases[] = {
        {"MainScene", -40, "MainScene2", "TransitionMoveInR"},
        {"MainScene", -36, "MainScene", nullptr},
        {"MainScene", +120, "MainScene", nullptr},
        {"MainScene2", +40, "MainScene", "TransitionMoveInL"},
        {"MainScene2", +36, "MainScene2", nullptr},
        {"MainScene2", -120, "MainScene2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " dx " << c.dx);
        Harness h{c.from};
        h.drag(kFreeX, kFreeY, kFreeX + c.dx, kFreeY, 0.2);
        EXPECT_EQ(h.sceneName(), c.expected);
        auto* running = engine::Director::getInstance()->getRunningScene();
        if (c.transition) {
            ASSERT_TRUE(h.inTransition());
            EXPECT_EQ(running->className(), c.transition);
            h.advance(1.0);
            EXPECT_FALSE(h.inTransition());
            EXPECT_EQ(h.sceneName(), c.expected);
        } else {
            EXPECT_FALSE(h.inTransition());
        }
    }
}

TEST(MenuPage, BackKeyEndsTheApp) {
    for (const char* scene : {"MainScene", "MainScene2"}) {
        Harness h{scene};
        EXPECT_FALSE(h.finished());
        h.keyBack();
        EXPECT_TRUE(h.finished()) << scene;
        EXPECT_EQ(h.events("end").size(), 1u);
    }
}

TEST(MenuPage, TapFeedbackDrawsFileThenPictureThenSound) {
    constexpr long kSeed = 31;
    ::srand48(kSeed);
    std::vector<long> r;
    for (int i = 0; i < 4; ++i) r.push_back(::lrand48());  // track, file, picture, sound

    const char* effects[] = {"Ding.mp3",    "random1.mp3", "random2.mp3",    "random3.mp3",
                             "random4.mp3", "random5.mp3", "SqueakyShoe.mp3"};
    const char* pictures[] = {"ball.png", "1.png", "2.png", "3.png", "4.png", "5.png",
                              "6.png",    "7.png", "8.png", "9.png", "particle_heart.png"};
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        Harness h{"MainScene", {.seed = kSeed, .settings = {{"vibration_status", vibration}}}};
        EXPECT_EQ(h.playedSounds().size(), 1u) << "the page's track";
        h.tap(kFreeX, kFreeY);
        auto played = h.playedSounds();
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[1], std::string("res/sounds/FunnySounds/") + effects[r[3] % 7]);

        engine::ParticleSystem* burst = nullptr;
        for (const auto& child : page()->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get()); p && child->getLocalZOrder() == 3) burst = p;
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->getPositionX(), kFreeX, 0.01);
        ASSERT_NE(burst->getTexture(), nullptr);
        EXPECT_TRUE(endsWith(burst->getTexture()->path(), std::string("Common/") + pictures[r[2] % 11]))
            << burst->getTexture()->path();

        auto log = h.events();
        std::size_t vibrateAt = log.size(), playAt = log.size();
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].value("ev", "") == "vibrate") vibrateAt = i;
            if (log[i].value("ev", "") == "play") playAt = i;
        }
        if (vibration) {
            ASSERT_LT(vibrateAt, log.size());
            EXPECT_LT(vibrateAt, playAt) << "the vibration comes first";
            EXPECT_EQ(log[vibrateAt].value("seconds", 0.0), 3.0);
        } else {
            EXPECT_EQ(vibrateAt, log.size());
        }
    }
}

TEST(MenuPage, FlyersThatLeaveTheSkyLeaveTheLayer) {
    Harness h{"MainScene", {.seed = 5}};
    auto flyersInLayer = [] {
        int n = 0;
        for (const auto& child : page()->getChildren()) n += child->getLocalZOrder() == 2;
        return n;
    };
    h.advance(1.0 + 1.0 / 60);
    EXPECT_EQ(page()->flyerCount(), 1u) << "the first flyer comes after 1.0 s";
    for (int minute = 0; minute < 3; ++minute) {
        h.advance(60);
        EXPECT_LE(page()->flyerCount(), 2u);
        EXPECT_EQ(flyersInLayer(), static_cast<int>(page()->flyerCount()));
    }
}

TEST(MenuPage, TurtleTapSpeedsUpForTwoSecondsFromTheFirstTap) {
    Harness h{"MainScene"};
    engine::Node* turtle = h.nodeByName("T0001");
    ASSERT_NE(turtle, nullptr);
    h.tap(turtle);
    EXPECT_EQ(page()->turtleSpeed(), 2.0f);
    EXPECT_TRUE(endsWith(h.playedSounds().back(), "T-turtle.mp3"));
    h.advance(1.0);
    h.tap(turtle);  // 64 frames after the first
    h.advance(54.0 / 60);
    EXPECT_EQ(page()->turtleSpeed(), 2.0f);
    h.advance(4.0 / 60);  // 2.0 s after the first tap, 1.0 s before the second one's restore
    EXPECT_EQ(page()->turtleSpeed(), 0.3f) << "the first tap's restore wins";
}
