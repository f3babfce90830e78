// What peekaboo, the gift box, the construction site and the rabbit share with the frame,
// one row each: the icon of menu page two that opens them, the home button, and the way
// back (what is stopped, the ad, the transition).

#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "harness/Harness.hpp"
#include "PlayTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PlayScene {
    const char* name;
    int icon;                         // on menu page two
    float homeX, homeY;               // fractions of the screen
    int homeTag;
    std::vector<std::string> onBack;  // the events the back key gives before the page's own
    bool transition;
};

const PlayScene kScenes[] = {
    {"BooScene", 25, 0.9f, 0.91f, 87, {"stop_all", "stop"}, false},
    {"OpenBoxScene", 29, 0.5f, 0.07f, 68, {}, false},
    {"ConstructionScene", 28, 0.5f, 0.07f, 68, {}, false},
    {"FeedDog", 22, 0.9f, 0.91f, 1001, {"bridge"}, true},
};

} // namespace

TEST(PlayScenes, IconOpensTheSceneAndHomeSitsWhereItShould) {
    for (const PlayScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        Harness h{"MainScene2", {.seed = 1}};
        h.advance(1.0);
        h.tap(h.nodeByTag(s.icon));
        h.frames(1);
        ASSERT_EQ(h.sceneName(), s.name);
        const engine::Node* home = play_test::homeItem(play_test::runningLayer<engine::Node>());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getTag(), s.homeTag);
        EXPECT_NEAR(home->getPositionX(), s.homeX * 768, 0.01);
        EXPECT_NEAR(home->getPositionY(), s.homeY * 1280, 0.01);
    }
}

TEST(PlayScenes, BackKeyLeavesForPageTwoTheSceneOwnWay) {
    for (const PlayScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        Harness h{s.name, {.seed = 1}};
        h.advance(0.5);
        const std::size_t before = h.events().size();
        h.keyBack();
        std::vector<std::string> seen;
        for (const auto& e : play_test::since(h, before)) {
            const std::string ev = e.value("ev", "");
            if (ev == "play" || ev == "scene") break;
            if (ev == "bridge" || ev.rfind("stop", 0) == 0) seen.push_back(ev);
        }
        // then the menu page stops the music and all sound as it opens
        std::vector<std::string> want = s.onBack;
        want.insert(want.end(), {"stop", "stop_all"});
        EXPECT_EQ(seen, want);
        h.frames(1);
        EXPECT_EQ(h.sceneName(), "MainScene2");
        EXPECT_EQ(std::string(engine::Director::getInstance()->getRunningScene()->className()),
                  s.transition ? "TransitionProgressOutIn" : "Scene");
        h.advance(s.transition ? 0.9 : 0.1);
        EXPECT_EQ(h.inTransition(), s.transition) << "the transition lasts 1.0 s";
        h.advance(0.2);
        EXPECT_FALSE(h.inTransition());
        EXPECT_EQ(h.sceneName(), "MainScene2");
    }
}
