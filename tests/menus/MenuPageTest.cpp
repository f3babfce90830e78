// The two menu pages: the settings button's hold, the popup blocking icons and the
// arrow, swipes, the back key, the tap feedback's draws, flyers and the turtle.

#include "app/GameIcons.hpp"
#include "core/SettingLayer.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "harness/Harness.hpp"
#include "menus/MenuPage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Node tags handed to nodeByTag. kClose belongs to the settings popup, so looking it up gives null
// while the popup is closed, and one test relies on that.
constexpr int kArrow = 30, kSettings = 102, kClose = 35;
// A spot of the landscape that holds nothing: between the icon rows and columns.
constexpr float kFreeX = 504, kFreeY = 630;

// The page is taken to be the first child of the running scene. Null comes back when there is no
// scene, when it is empty, or when that child is of another type. The scene owns the page, so call
// this again after a page turn instead of keeping the pointer.
MenuPage* page() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<MenuPage*>(scene->getChildren().front().get());
}

// The bounding box is in the parent's coordinates, so the parent does the conversion and the node
// must have one. Using the middle of the box rather than the node's position gives the centre
// whatever the anchor point.
engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test has to come first: with a tail longer than s the unsigned subtraction would
    // wrap round.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Looks at direct children only, so a hint counts only when it hangs on the given node itself.
int hintsOn(const engine::Node* node) {
    int n = 0;
    for (const auto& child : node->getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(child.get()); s && endsWith(s->getResourcePath(), "top_.png"))
            ++n;
    return n;
}

// A button under the point (visible, layout's or popup's), which takes the touch first.
bool underButton(const engine::Node* node, engine::Vec2 world) {
    // A hidden node hides its whole subtree, so visible children of a hidden parent do not count.
    if (!node->isVisible()) return false;
    // The parent is asked only once the node is known to be a widget; the scene at the root goes
    // through here too and has no parent to convert with.
    if (dynamic_cast<const engine::ui::Widget*>(node) &&
        node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world)))
        return true;
    for (const auto& child : node->getChildren())
        if (underButton(child.get(), world)) return true;
    return false;
}

// Runs frames until the centre of the moving node is well on screen and no button covers
// it; false when that does not happen within 10 s.
bool waitUntilClear(Harness& h, const engine::Node* node) {
    // 600 frames at 60 a second are the 10 s. The test comes before the step, so a node that is
    // already clear costs no frame.
    for (int i = 0; i < 600; ++i) {
        engine::Vec2 c = centreOf(node);
        // The limits keep the centre 60 units inside both edges of the 768 wide page: 0 + 60 and
        // 768 - 60.
        if (c.x > 60 && c.x < 708 && !underButton(engine::Director::getInstance()->getRunningScene(), c)) return true;
        h.frames(1);
    }
    return false;
}

// Holds the settings button for `seconds`, then lifts the finger.
void holdSettings(Harness& h, double seconds) {
    // The point is worked out once, before the press, so the finger comes up exactly where it went
    // down even if the popup has opened meanwhile.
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
            // 1.9 s held plus 0.7 s is over 2.6 s from the press, past both the 2 s at which the
            // popup would have opened and the 2.5 s of the hint.
            h.advance(0.7);
            EXPECT_EQ(hintsOn(page()), 0);
            EXPECT_FALSE(page()->isPopupOpen()) << "the timer of a released press opens nothing";
            EXPECT_EQ(h.nodeByTag(kClose), nullptr);
        }
        {
            Harness h{scene};
            engine::Vec2 p = centreOf(h.nodeByTag(kSettings));
            h.down(p.x, p.y);
            // One frame more than 2 s, so that a timer due at exactly 2.0 s has surely run.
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
    // Stops at the first icon of page one that has a game. When none has, game stays null and the
    // arrow serves as the check at the end.
    for (int tag = 21; tag <= 29 && !game; ++tag) game = gameForIcon(1, tag);
    if (game) {
        h.tap(h.nodeByTag(game->iconTag));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "MainScene") << "icon " << game->iconTag;
    }
    // A second long hold while it is open opens no second popup.
    holdSettings(h, 2.1);
    // isPopupOpen gives the same answer for one popup or two, so the layers themselves are
    // counted.
    int popups = 0;
    for (const auto& child : page()->getChildren()) popups += dynamic_cast<SettingLayer*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1);

    h.tap(h.nodeByTag(kClose));
    h.frames(1);
    EXPECT_FALSE(page()->isPopupOpen());
    // The same tap that did nothing under the popup must work now; otherwise a dead icon would
    // pass for a blocked one.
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

// 5 percent of the 768 wide page is 38.4 units, so a drag of 40 turns the page and one of 36 does
// not. The rows with 120 go far enough but the wrong way for their page.
TEST(MenuPage, SwipeTurnsThePageOnlyPast5PercentInItsDirection) {
    struct Case {
        const char* from;
        float dx;             // + rightwards
        const char* expected;
        // Null when the page is expected to stay.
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
        // The drag starts on the free spot, so no button takes the touch before the page sees it.
        h.drag(kFreeX, kFreeY, kFreeX + c.dx, kFreeY, 0.2);
        EXPECT_EQ(h.sceneName(), c.expected);
        auto* running = engine::Director::getInstance()->getRunningScene();
        // While a transition runs, it is itself the running scene, so className names the
        // transition, whereas sceneName already gives the page being turned to.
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
    // Repeats the draws the app makes from the same seed. The position of a draw is what gives it
    // its meaning: one more random draw anywhere before the tap's sound would shift the indices
    // used below.
    for (int i = 0; i < 4; ++i) r.push_back(::lrand48());  // track, file, picture, sound

    // The order of both tables matters, as the draw modulo the table's length picks the entry: 7
    // effects here, 11 pictures below.
    const char* effects[] = {"Ding.mp3",    "random1.mp3", "random2.mp3",    "random3.mp3",
                             "random4.mp3", "random5.mp3", "SqueakyShoe.mp3"};
    const char* pictures[] = {"ball.png", "1.png", "2.png", "3.png", "4.png", "5.png",
                              "6.png",    "7.png", "8.png", "9.png", "particle_heart.png"};
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        Harness h{"MainScene", {.seed = kSeed, .settings = {{"vibration_status", vibration}}}};
        EXPECT_EQ(h.playedSounds().size(), 1u) << "the page's track";
        // Tapped straight away: the first flyer comes after 1.0 s and takes a draw of its own,
        // which would upset the sequence.
        h.tap(kFreeX, kFreeY);
        auto played = h.playedSounds();
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[1], std::string("res/sounds/FunnySounds/") + effects[r[3] % 7]);

        engine::ParticleSystem* burst = nullptr;
        // The burst is recognised by its z-order of 3, which sets it apart from other particle
        // systems the page may hold.
        for (const auto& child : page()->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get()); p && child->getLocalZOrder() == 3) burst = p;
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->getPositionX(), kFreeX, 0.01);
        ASSERT_NE(burst->getTexture(), nullptr);
        EXPECT_TRUE(endsWith(burst->getTexture()->path(), std::string("Common/") + pictures[r[2] % 11]))
            << burst->getTexture()->path();

        auto log = h.events();
        // The log's size stands for "not found". The loop keeps the last match, so playAt ends on
        // the tap's sound and not on the page's track, which was played earlier.
        std::size_t vibrateAt = log.size(), playAt = log.size();
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].value("ev", "") == "vibrate") vibrateAt = i;
            if (log[i].value("ev", "") == "play") playAt = i;
        }
        if (vibration) {
            ASSERT_LT(vibrateAt, log.size());
            EXPECT_LT(vibrateAt, playAt) << "the vibration comes first";
            EXPECT_EQ(log[vibrateAt].value("ms", 0), 30);
        } else {
            EXPECT_EQ(vibrateAt, log.size());
        }
    }
}

TEST(MenuPage, FlyersThatLeaveTheSkyLeaveTheLayer) {
    Harness h{"MainScene", {.seed = 5}};
    // Flyers are the page's children at z-order 2. Comparing this count with flyerCount shows up a
    // flyer dropped from one place but left in the other.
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
    // Stops just short of 2.0 s after the first tap; the 4 frames that follow step over that
    // moment, while the second tap's own restore is still about a second off.
    h.advance(54.0 / 60);
    EXPECT_EQ(page()->turtleSpeed(), 2.0f);
    h.advance(4.0 / 60);  // 2.0 s after the first tap, 1.0 s before the second one's restore
    EXPECT_EQ(page()->turtleSpeed(), 0.3f) << "the first tap's restore wins";
}

TEST(MenuPage, CreationStopsEverythingStartsATrackAndSetsTheBoatOff) {
    for (const char* scene : {"MainScene", "MainScene2"}) {
        SCOPED_TRACE(scene);
        constexpr long kSeed = 77;
        ::srand48(kSeed);
        // The track is the first draw after seeding, brought into 1 to 5.
        const long track = ::lrand48() % 5 + 1;
        Harness h{scene, {.seed = kSeed}};

        std::vector<std::string> sound;
        for (const auto& e : h.events()) {
            std::string ev = e.value("ev", "");
            // The prefix test with rfind catches both "stop" and "stop_all". Other events are left
            // out, so the comparison below fixes the exact order of the sound calls.
            if (ev == "play" || ev == "volume" || ev.rfind("stop", 0) == 0) sound.push_back(ev);
        }
        EXPECT_EQ(sound, (std::vector<std::string>{"stop", "stop_all", "play", "volume"}));
        auto plays = h.events("play");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].value("path", ""), "res/sounds/BGMusic/BGMusic" + std::to_string(track) + ".mp3");
        EXPECT_TRUE(plays[0].value("loop", false));
        auto volumes = h.events("volume");
        ASSERT_EQ(volumes.size(), 1u);
        // The two defaults differ on purpose: if both events lacked an id, equal defaults would
        // let the check pass.
        EXPECT_EQ(volumes[0].value("id", -2), plays[0].value("id", -3));
        EXPECT_NEAR(volumes[0].value("volume", 0.0), 0.3, 1e-6);

        // The boat starts 20 units clear of the left edge and drifts 2.0 a frame.
        engine::Node* boat = h.nodeByName("kids_in_boat0001");
        ASSERT_NE(boat, nullptr);
        const float start = 0.5f * boat->getContentSize().width + 20;
        const float x0 = boat->getPositionX();
        // Building the harness may already have run frames, so the expected place is counted from
        // h.frame(): after 3 frames it would be start + 6.
        EXPECT_NEAR(x0, start + 2.0f * static_cast<float>(h.frame()), 1e-3) << "after " << h.frame() << " frames";
        h.frames(10);
        EXPECT_NEAR(boat->getPositionX(), x0 + 20, 1e-3);

        // The turtle walks left 0.3 a frame and comes back in on the right.
        engine::Node* turtle = h.nodeByName("T0001");
        ASSERT_NE(turtle, nullptr);
        const float half = 0.5f * turtle->getContentSize().width;
        const float t0 = turtle->getPositionX();
        h.frames(10);
        EXPECT_NEAR(turtle->getPositionX(), t0 - 3.0f, 1e-3);
        // Puts the turtle one unit past the point where its right edge leaves the screen, so the
        // next frame must bring it in again just beyond the right edge.
        turtle->setPositionX(-half - 1);
        h.frames(1);
        EXPECT_FLOAT_EQ(turtle->getPositionX(), 768 + half);
    }
}

TEST(MenuPage, FlyerTapSpeedsItUpWithItsSoundVibratingOnPageTwoOnly) {
    struct Case {
        const char* scene;
        int type;    // 1 aeroplane, 2 sparrow
        bool popup;  // the settings popup is open
        bool vibrates;
    };
    const Case cases[] = {
        {"MainScene", 1, false, false},
        {"MainScene", 2, false, false},
        {"MainScene2", 1, false, true},
        {"MainScene2", 2, false, true},
        {"MainScene", 1, true, false},
        {"MainScene2", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " type " << c.type << (c.popup ? " under the popup" : ""));
        // The first draw picks the track, the second the first flyer.
        long seed = 1;
        for (;; ++seed) {
            ::srand48(seed);
            ::lrand48();
            // An even second draw gives type 1, an odd one type 2; seeds are tried upwards until
            // the wanted type comes first.
            if (::lrand48() % 2 + 1 == c.type) break;
        }
        Harness h{c.scene, {.seed = seed, .settings = {{"vibration_status", true}}}};
        if (c.popup) {
            // The 2.1 s hold also takes the page past 1.0 s, so the first flyer is out here just
            // as in the other branch.
            holdSettings(h, 2.1);
            ASSERT_TRUE(page()->isPopupOpen());
        } else {
            h.advance(1.0 + 1.0 / 60);
        }
        ASSERT_EQ(page()->flyerCount(), 1u);
        engine::Node* flyer = nullptr;
        for (const auto& child : page()->getChildren())
            if (child->getLocalZOrder() == 2) flyer = child.get();
        ASSERT_NE(flyer, nullptr);
        EXPECT_EQ(flyer->getTag(), c.type);
        ASSERT_TRUE(waitUntilClear(h, flyer)) << "the flyer crosses a free stretch of sky";

        // Units a frame, the sign giving the direction. A tap triples it: -5 becomes -15 and 3
        // becomes 9, while under the popup it stays as it was.
        const float speed = c.type == 1 ? -5.0f : 3.0f;
        // Counted after the wait and right before the tap, so that the differences below belong to
        // this tap alone.
        const std::size_t sounds = h.playedSounds().size(), vibrations = h.events("vibrate").size();
        h.tap(flyer);
        // Read after the tap, which may run frames itself, so that exactly one frame's movement is
        // measured.
        float x = flyer->getPositionX();
        h.frames(1);
        EXPECT_NEAR(flyer->getPositionX() - x, c.popup ? speed : 3 * speed, 1e-3);
        if (c.popup) {
            EXPECT_EQ(h.playedSounds().size(), sounds) << "no sound, no tap feedback";
        } else {
            ASSERT_EQ(h.playedSounds().size(), sounds + 1);
            EXPECT_EQ(h.playedSounds().back(), c.type == 1 ? "res/sounds/Transport/Plane1.mp3" : "res/sounds/bird.mp3");
        }
        EXPECT_EQ(h.events("vibrate").size(), vibrations + (c.vibrates ? 1 : 0));

        if (c.popup) {
            // The boat and the turtle still answer.
            engine::Node* boat = h.nodeByName("kids_in_boat0001");
            // Moved to the middle of the page, as the boat may have drifted anywhere by now.
            boat->setPositionX(384);
            ASSERT_TRUE(waitUntilClear(h, boat));
            h.tap(boat);
            ASSERT_EQ(h.playedSounds().size(), sounds + 1);
            EXPECT_NE(h.playedSounds().back().find("BoatSound"), std::string::npos);
            engine::Node* turtle = h.nodeByName("T0001");
            ASSERT_TRUE(waitUntilClear(h, turtle));
            h.tap(turtle);
            EXPECT_EQ(page()->turtleSpeed(), 2.0f);
            // One vibration each for the boat and the turtle; the flyer's tap added none in these
            // rows.
            EXPECT_EQ(h.events("vibrate").size(), vibrations + 2);
        }
    }
}

namespace {

// An asset root like the build's, its pictures and sounds linked in, with the page's
// layout missing or replaced by broken bytes.
class DamagedLayoutRoot {
public:
    // The layout is a file name directly under res; null contents leave that file out altogether.
    DamagedLayoutRoot(const std::string& layout, const char* contents) {
        namespace fs = std::filesystem;
        const fs::path real = fs::path(PLUMBROOK_BINARY_DIR) / "assets" / "res";
        dir_ = fs::path(::testing::TempDir()) / ("plumbrook-damaged-" + layout);
        // A directory left by a run that was cut short would make creating the links fail.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "res");
        // The layout must not be linked: writing the broken bytes through a link would overwrite
        // the real asset. Only the top level is linked, and a folder's link brings in everything
        // below it.
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != layout) fs::create_symlink(entry.path(), dir_ / "res" / entry.path().filename());
        if (contents) std::ofstream(dir_ / "res" / layout) << contents;
    }
    // remove_all deletes the links themselves and does not follow them, so the real assets stay.
    ~DamagedLayoutRoot() { std::filesystem::remove_all(dir_); }
    [[nodiscard]] std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

TEST(MenuPage, ABrokenLayoutStillGivesAPlayablePageWithALogLine) {
    struct Case {
        const char* scene;
        const char* layout;
        const char* contents;  // null: the file is missing
    };
    const Case cases[] = {
        {"MainScene", "MainScene.csb", nullptr},
        {"MainScene2", "MainScene2.csb", "{\"format\": \"csb\", \"version\": 1, \"root\": [trunc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Declared before the harness so that it is destroyed after it: the directory has to
        // outlast the app that reads from it.
        DamagedLayoutRoot root(c.layout, c.contents);
        Harness h{c.scene, {.res = root.path()}};
        ASSERT_NE(page(), nullptr) << "the page is there, not an empty scene";
        bool logged = false;
        for (const auto& e : h.events("log"))
            if (e["text"].get<std::string>().find("showing a plain page") != std::string::npos) logged = true;
        EXPECT_TRUE(logged);
        // Its icons open their games: the jigsaw is icon 23 of page one; page two's arrow
        // turns to page one.
        if (std::string(c.scene) == "MainScene") {
            h.tap(h.nodeByTag(23));
            h.advance(0.1);
            EXPECT_EQ(h.sceneName(), "Jigsaw");
        } else {
            h.tap(h.nodeByTag(kArrow));
            h.advance(1.2);
            EXPECT_EQ(h.sceneName(), "MainScene");
        }
        // Only the page one case gets here with a game open. After this both cases stand on
        // MainScene, where the back key ends the app.
        if (h.sceneName() == "Jigsaw") {
            h.keyBack();  // back to the plain page one
            h.advance(1.5);
            ASSERT_EQ(h.sceneName(), "MainScene");
        }
        h.keyBack();
        EXPECT_TRUE(h.finished()) << "the back key ends the app";
    }
}

} // namespace
