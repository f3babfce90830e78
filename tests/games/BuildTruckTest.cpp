// The truck builder through the headless harness: the truck it opens with, parts chosen
// once staying on when the body changes, the set flags deciding what shows, the old body
// moved to the new one's place, the burst for every other touch, and leaving.

#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "games/BackKeyCheck.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/play/BuildTruck.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace board_test;

constexpr int kTruck1 = 184, kTruck2 = 185, kTruck3 = 186, kSticker1 = 187, kSticker3 = 189, kFlag1 = 190,
              kFlag2 = 191, kTyres2 = 194, kTyres3 = 195;
const std::string kPictures = "res/BUILD-YOUR-TRUCK/";
const std::string kSounds = "res/sounds/Update/BuildYourTruck/";

BuildTruck* builder() { return runningLayer<BuildTruck>(); }

void press(Harness& h, int tag) {
    engine::Node* button = builder()->truck(0)->getParent()->getChildByTag(tag);
    ASSERT_NE(button, nullptr) << tag;
    h.tap(button);
}

engine::Sprite* part(engine::Sprite* truck, const char* name) {
    return dynamic_cast<engine::Sprite*>(truck->getChildByName(name));
}

// What the truck shown wears: each part's picture when it shows, "" when it is hidden.
struct Shown {
    int truck;  // 0-2
    std::string sticker, flag, tyres;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Shown& s) {
    return o << "truck_" << s.truck + 1 << " [" << s.sticker << "] [" << s.flag << "] [" << s.tyres << "]";
}

Shown shown() {
    BuildTruck* b = builder();
    Shown s{-1, "", "", ""};
    int visible = 0;
    for (int i = 0; i < 3; ++i)
        if (b->truck(i)->isVisible()) s.truck = i, ++visible;
    EXPECT_EQ(visible, 1) << "one truck shows at a time";
    if (s.truck < 0) return s;
    auto look = [](engine::Sprite* p) { return p && p->isVisible() ? p->getResourcePath() : std::string(); };
    engine::Sprite* t = b->truck(s.truck);
    s.sticker = look(part(t, "sticker"));
    s.flag = look(part(t, "horn"));
    s.tyres = look(part(t, "Tyre"));
    return s;
}

} // namespace

TEST(BuildTruck, OpensOnTheThirdTruckWithNothingOnIt) {
    Harness h{"BuildTruck", {.seed = 1}};
    BuildTruck* b = builder();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shown(), (Shown{2, "", "", ""}));
    EXPECT_EQ(b->currentTruck(), b->truck(2));
    EXPECT_EQ(b->currentTyres(), part(b->truck(2), "Tyre"));
    EXPECT_FALSE(b->stickerSet() || b->flagSet() || b->tyresSet());
    std::vector<std::string> preloads;
    for (const auto& e : h.events("preload")) preloads.push_back(e.value("path", ""));
    EXPECT_EQ(preloads, (std::vector<std::string>{kSounds + "Sec1_1truck.mp3", kSounds + "Sec1_2truck.mp3",
                                                  kSounds + "Sec1_3truck.mp3", kSounds + "Sec1_flag.mp3",
                                                  kSounds + "Sec1_sticker.mp3", kSounds + "Sec1_tire.mp3"}));
    EXPECT_TRUE(h.playedSounds().empty()) << "no music";
}

// A part chosen once is on every body shown after it, and a part never chosen stays off.
TEST(BuildTruck, ChosenPartsCarryOverToEveryBody) {
    Harness h{"BuildTruck", {.seed = 1}};
    struct Step {
        int button;
        Shown after;
        std::string sound;
    };
    const std::string sticker3 = kPictures + "sticker_big_003.png", flag1 = kPictures + "flag_big_001.png",
                      flag2 = kPictures + "flag_big_002.png", tyres2 = kPictures + "tyre_big_002.png",
                      tyres3 = kPictures + "tyre_big_003.png";
    const Step steps[] = {
        {kTyres2, {2, "", "", tyres2}, "Sec1_tire.mp3"},
        {kTruck1, {0, "", "", tyres2}, "Sec1_1truck.mp3"},
        {kSticker3, {0, sticker3, "", tyres2}, "Sec1_sticker.mp3"},
        {kTruck2, {1, sticker3, "", tyres2}, "Sec1_2truck.mp3"},
        {kFlag1, {1, sticker3, flag1, tyres2}, "Sec1_flag.mp3"},
        {kTyres3, {1, sticker3, flag1, tyres3}, "Sec1_tire.mp3"},
        {kTruck3, {2, sticker3, flag1, tyres3}, "Sec1_3truck.mp3"},
        {kFlag2, {2, sticker3, flag2, tyres3}, "Sec1_flag.mp3"},
        {kTruck1, {0, sticker3, flag2, tyres3}, "Sec1_1truck.mp3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        const std::size_t from = h.events().size();
        press(h, s.button);
        EXPECT_EQ(shown(), s.after);
        const auto plays = since(h, from, "play");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].value("path", ""), kSounds + s.sound);
    }
}

// The body shown pressed again hides and shows itself, says its name and keeps its parts;
// the body left behind moves to the new body's place.
TEST(BuildTruck, SameBodyAgainKeepsItsPartsAndTheOldBodyMovesToTheNewPlace) {
    Harness h{"BuildTruck", {.seed = 1}};
    press(h, kSticker1);
    const Shown before = shown();
    const std::size_t from = h.events().size();
    press(h, kTruck3);
    EXPECT_EQ(shown(), before);
    ASSERT_EQ(since(h, from, "play").size(), 1u);
    EXPECT_EQ(since(h, from, "play")[0].value("path", ""), kSounds + "Sec1_3truck.mp3");

    BuildTruck* b = builder();
    b->truck(0)->setPosition(200, 900);
    press(h, kTruck1);
    EXPECT_FLOAT_EQ(b->truck(2)->getPositionX(), 200);
    EXPECT_FLOAT_EQ(b->truck(2)->getPositionY(), 900);
    EXPECT_FALSE(b->truck(2)->isVisible());
    EXPECT_EQ(b->currentTruck(), b->truck(0));
}

// Any touch no button takes: a vibration of 50, a funny sound and a burst of one of the
// four particle files with one of the sixteen pictures, drawn in that order, at z 5.
TEST(BuildTruck, EveryOtherTouchBurstsWithAFunnySoundAndAVibration) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        Harness h{"BuildTruck", {.seed = 1, .settings = {{"vibration_status", vibration}}}};
        for (const engine::Vec2 p : {engine::Vec2{384, 830}, engine::Vec2{700, 400}, engine::Vec2{100, 1250}}) {
            ::srand48(40 + static_cast<long>(p.x));
            const long sound = ::lrand48(), file = ::lrand48(), picture = ::lrand48();
            ::srand48(40 + static_cast<long>(p.x));
            const std::size_t from = h.events().size();
            const std::size_t bursts = burstsOn(builder()).size();
            h.tap(p.x, p.y);
            const auto log = since(h, from);
            const auto buzz = since(h, from, "vibrate");
            ASSERT_EQ(buzz.size(), vibration ? 1u : 0u);
            if (vibration) {
                EXPECT_EQ(buzz[0].value("ms", 0), 50);
                EXPECT_EQ(log.front().value("ev", ""), "vibrate") << "the vibration comes first";
            }
            const auto plays = since(h, from, "play");
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].value("path", ""), "sounds/FunnySounds/random" + std::to_string(sound % 5 + 1) + ".mp3");

            const auto now = burstsOn(builder());
            ASSERT_EQ(now.size(), bursts + 1);
            const engine::ParticleSystem* burst = now.back();
            EXPECT_EQ(burst->getLocalZOrder(), 5);
            EXPECT_TRUE(burst->isAutoRemoveOnFinish());
            EXPECT_EQ(burst->getTexture()->path(), "res/Particles/BUILD-TRUCK/" + std::to_string(picture % 16 + 1) + ".png");
            EXPECT_NEAR(burst->getPositionX(), p.x, 0.5);
            EXPECT_NEAR(burst->getPositionY(), p.y, 0.5);
            (void)file;
        }
        EXPECT_TRUE(h.events("missing").empty());
    }
}

// The scene looks under "res" as the launch does; coming back again and again does not
// grow the list of places searched.
TEST(BuildTruck, VisitsDoNotGrowTheSearchPaths) {
    Harness h{"BuildTruck", {.seed = 1}};
    const auto paths = engine::Resources::instance().searchPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "res"), 1);
    for (int visit = 0; visit < 3; ++visit) {
        pressBack(h);
        h.advance(0.5);
        engine::Director::getInstance()->replaceScene(BuildTruck::createScene());
        h.frames(2);
        ASSERT_EQ(h.sceneName(), "BuildTruck");
    }
    EXPECT_EQ(engine::Resources::instance().searchPaths(), paths);
}

TEST(BuildTruck, BackKeyReturnsToPageTwoWithoutAnAd) {
    Harness h{"BuildTruck", {.seed = 1}};
    press(h, kTyres2);
    const BackKeyResult back = pressBack(h);
    EXPECT_TRUE(back.before.empty());
    EXPECT_EQ(back.page, "MainScene2");
    EXPECT_FALSE(back.transition);
}
