// The whole app played headless against the generated asset tree: the launch through the
// splash, both menu pages (arrow and swipe), the settings popup and its switches, and
// every scene in the scene registry with taps on its nodes and on free places. Nothing a
// scene asks for may be missing, and every sound it plays must be a file of the tree.
// The scenes come from the registry, so a game wired in later is played here as well.

#include "app/GameIcons.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "games/puzzles/FindDifference.hpp"
#include "games/puzzles/Jigsaw.hpp"
#include "games/puzzles/MemoryMatch.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";
const fs::path kShots = fs::temp_directory_path() / "plumbrook-every-scene";

constexpr int kArrow = 30, kSettings = 102, kClose = 35;
constexpr float kWidth = 768, kHeight = 1280;
// Places that are usually free of buttons: corners, edges and between the rows.
constexpr engine::Vec2 kFreePlaces[] = {{40, 40}, {728, 40}, {40, 1240}, {728, 1240}, {384, 640}, {150, 900}, {620, 350}};

// A relative path is looked up under the asset root, then under "res".
bool inTree(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(kRoot) / path, ec) || fs::is_regular_file(fs::path(kRoot) / "res" / path, ec);
}

// Reads the event log of a run as it grows and fails on every "missing" path and every
// sound played that is not in the tree, naming the scene and what was being done.
class EventWatch {
public:
    explicit EventWatch(const Harness& h) : h_(h) {}

    void check(const std::string& where) {
        const auto all = h_.events();
        for (std::size_t i = seen_; i < all.size(); ++i) {
            const auto& e = all[i];
            const std::string ev = e.value("ev", "");
            const std::string path = e.value("path", "");
            if (ev == "missing") {
                ADD_FAILURE() << "missing \"" << path << "\" in " << where;
            } else if (ev == "play" && !inTree(path) && reportedSounds_.insert(path).second) {
                ADD_FAILURE() << "plays \"" << path << "\", which is not in the asset tree, in " << where;
            }
        }
        seen_ = all.size();
    }

    // The scenes the director was given, in order.
    [[nodiscard]] std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const auto& e : h_.events("scene")) out.push_back(e.value("name", ""));
        return out;
    }

private:
    const Harness& h_;
    std::size_t seen_ = 0;
    std::set<std::string> reportedSounds_;
};

std::string at(const std::string& scene, const std::string& what) { return "scene " + scene + " (" + what + ")"; }

std::string pointText(engine::Vec2 p) {
    std::ostringstream s;
    s << "tap at " << p.x << ", " << p.y;
    return s.str();
}

engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    engine::Vec2 centre{box.midX(), box.midY()};
    if (const engine::Node* parent = node->getParent()) centre = parent->convertToWorldSpace(centre);
    return centre;
}

// The on-screen centres of every visible node with a size, one per 20-unit cell, in draw
// order; then the free places.
std::vector<engine::Vec2> tapPoints() {
    std::vector<engine::Vec2> points;
    std::set<std::pair<int, int>> cells;
    auto add = [&](engine::Vec2 p) {
        if (p.x < 1 || p.y < 1 || p.x > kWidth - 1 || p.y > kHeight - 1) return;
        if (cells.insert({static_cast<int>(p.x / 20), static_cast<int>(p.y / 20)}).second) points.push_back(p);
    };
    auto walk = [&](auto& self, const engine::Node* node) -> void {
        if (!node->isVisible()) return;
        const engine::Size size = node->getContentSize();
        if (node->getParent() && size.width > 0 && size.height > 0) add(centreOf(node));
        for (const auto& child : node->getChildren()) self(self, child.get());
    };
    if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) walk(walk, scene);
    for (engine::Vec2 p : kFreePlaces) add(p);
    return points;
}

void holdSettings(Harness& h) {
    const engine::Node* button = h.nodeByTag(kSettings);
    ASSERT_NE(button, nullptr) << "no settings button on " << h.sceneName();
    const engine::Vec2 p = centreOf(button);
    h.down(p.x, p.y);
    h.advance(2.1);
    h.up(p.x, p.y);
    h.frames(1);
}

void tapTag(Harness& h, int tag) {
    const engine::Node* node = h.nodeByTag(tag);
    ASSERT_NE(node, nullptr) << "no node tagged " << tag << " on " << h.sceneName();
    h.tap(node);
    h.advance(0.3);
}

} // namespace

// A child's first minute: the splash, page one, its settings popup with every switch
// turned and turned back, the arrow to page two, its popup, and swipes both ways.
TEST(EveryScene, LaunchMenusAndSettingsNeedNothingMissing) {
    Harness h{"", {.seed = 7}};
    ASSERT_TRUE(h.started());
    EventWatch watch(h);
    h.advance(3.0);
    watch.check(at("SplashScene", "preloading"));
    h.advance(4.0);
    ASSERT_EQ(h.sceneName(), "MainScene");
    watch.check(at("MainScene", "after the splash"));

    for (const char* page : {"MainScene", "MainScene2"}) {
        ASSERT_EQ(h.sceneName(), page);
        h.advance(8.0);  // a flyer crosses every 7 s
        watch.check(at(page, "its animals and flyers"));
        holdSettings(h);
        watch.check(at(page, "settings button held"));
        ASSERT_NE(h.nodeByTag(kClose), nullptr) << "the settings popup did not open on " << page;
        h.shot((kShots / (std::string(page) + "-settings.png")).string());
        for (int tag : {31, 32, 33, 37}) {
            tapTag(h, tag);
            tapTag(h, tag);
        }
        for (int tag : {38, 39, 40}) tapTag(h, tag);
        watch.check(at(page, "settings popup switches"));
        tapTag(h, kClose);
        EXPECT_EQ(h.nodeByTag(kClose), nullptr) << "the popup did not close on " << page;
        if (std::string(page) == "MainScene") {
            tapTag(h, kArrow);
            h.advance(1.0);
            watch.check(at(page, "arrow to page two"));
        }
    }
    // Swipes: page two back to page one (rightwards), and page one on to page two.
    h.drag(500, 630, 620, 630, 0.2);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "MainScene");
    watch.check(at("MainScene2", "swipe to page one"));
    h.drag(500, 630, 380, 630, 0.2);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "MainScene2");
    watch.check(at("MainScene", "swipe to page two"));
    h.shot((kShots / "MainScene2-after-swipes.png").string());
    watch.check(at("MainScene2", "drawn"));
}

// Every registered scene, opened as --start opens it: taps on the centre of each of its
// nodes and on free places, each long enough for the sound or animation it starts. A tap
// that leaves the scene (home, an icon, the arrow) is checked in the scene it opens, and
// the rest of the taps go on in a fresh run of the first scene.
TEST(EveryScene, EveryRegisteredSceneNeedsNothingMissing) {
    std::vector<std::string> names;
    {
        Harness first{"MainScene"};  // making the app registers its scenes
        names = engine::SceneRegistry::names();
    }
    for (const char* expected : {"SplashScene", "MainScene", "MainScene2"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << " not registered";

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<engine::Vec2> points;
        std::size_t next = 0;
        bool firstRun = true;
        while (firstRun || next < points.size()) {
            Harness h{name, {.seed = 3}};
            ASSERT_TRUE(h.started());
            ASSERT_EQ(h.sceneName(), name) << "--start opens another scene";
            EventWatch watch(h);
            h.advance(2.0);
            watch.check(at(name, "opening, its music and animations"));
            if (firstRun) {
                points = tapPoints();
                firstRun = false;
                if (name != "SplashScene") {
                    EXPECT_GT(points.size(), std::size(kFreePlaces)) << "no node to tap";
                }
            }
            for (; next < points.size() && h.sceneName() == name && !h.finished(); ++next) {
                h.tap(points[next].x, points[next].y);
                h.advance(0.25);
                watch.check(at(name, pointText(points[next])));
            }
            h.advance(1.5);
            const std::string shown = h.sceneName();
            h.shot((kShots / (name + "-end.png")).string());
            watch.check(at(shown, name == shown ? "drawn after the taps" : "opened from " + name + ", drawn"));
        }
    }
}

// The puzzles' well-done popup shows only once a puzzle is solved: the jigsaw is turned
// upright tile by tile, then its popup's buttons are played.
TEST(EveryScene, SolvedJigsawAndItsPopupNeedNothingMissing) {
    const auto games = gameEntries();
    ASSERT_TRUE(std::any_of(games.begin(), games.end(),
                            [](const GameEntry& g) { return g.layerClass == "Jigsaw" && g.createScene; }))
        << "the jigsaw is not in the menu's table of games";
    Harness h{"Jigsaw", {.seed = 5}};
    ASSERT_TRUE(h.started());
    EventWatch watch(h);
    auto* game = dynamic_cast<Jigsaw*>(engine::Director::getInstance()->getRunningScene()->getChildren().front().get());
    ASSERT_NE(game, nullptr);
    h.advance(2.0);
    for (engine::Sprite* tile : game->tiles())
        for (int turns = 0; turns < 4 && std::fmod(tile->getRotation(), 360.0f) != 0; ++turns) {
            h.tap(tile);
            h.advance(0.6);
        }
    h.advance(6.0);
    ASSERT_TRUE(game->completed()) << "the tiles did not make the puzzle";
    watch.check(at("Jigsaw", "solved, celebration"));
    const engine::Node* again = h.nodeByTag(28);
    ASSERT_NE(again, nullptr) << "no play-again button";
    h.shot((kShots / "Jigsaw-well-done.png").string());
    h.tap(again);
    h.advance(2.0);
    watch.check(at("Jigsaw", "play again"));
    EXPECT_EQ(watch.scenes(), (std::vector<std::string>{"Jigsaw", "Jigsaw"})) << "play again opens a fresh jigsaw";
}

// The memory cards played to their popup (sparkles, magic, bursts, the popup's buttons)
// and find the difference through a find, its praise and bursts into the next animal.
TEST(EveryScene, SolvedMemoryAndAFoundDifferenceNeedNothingMissing) {
    {
        Harness h{"MemoryMatch", {.seed = 5}};
        ASSERT_TRUE(h.started());
        EventWatch watch(h);
        auto* game = dynamic_cast<MemoryMatch*>(engine::Director::getInstance()->getRunningScene()->getChildren().front().get());
        ASSERT_NE(game, nullptr);
        h.tap(h.nodeByTag(42));  // the hint
        h.advance(3.0);
        for (int value = 1; value <= 8; ++value)
            for (int k = 0; k < MemoryMatch::kCards; ++k)
                if (game->pairValue(k) == value) {
                    h.tap(game->cards()[static_cast<std::size_t>(k)]);
                    h.advance(0.5);
                }
        h.advance(6.0);
        ASSERT_EQ(game->pairsFound(), MemoryMatch::kPairs) << "the pairs were not found";
        watch.check(at("MemoryMatch", "solved, celebration"));
        h.shot((kShots / "MemoryMatch-well-done.png").string());
        h.tap(h.nodeByTag(28));
        h.advance(1.0);
        watch.check(at("MemoryMatch", "play again"));
    }
    {
        Harness h{"FindDifference", {.seed = 5}};
        ASSERT_TRUE(h.started());
        EventWatch watch(h);
        auto* game = dynamic_cast<FindDifference*>(engine::Director::getInstance()->getRunningScene()->getChildren().front().get());
        ASSERT_NE(game, nullptr);
        h.advance(1.0);
        h.tap(game->tiles()[static_cast<std::size_t>(game->differentTile() == 0 ? 1 : 0)]);
        h.tap(game->tiles()[static_cast<std::size_t>(game->differentTile())]);
        h.advance(3.0);
        h.shot((kShots / "FindDifference-found.png").string());
        h.advance(4.0);
        EXPECT_EQ(game->currentAnimal(), 1) << "the next animal did not come";
        watch.check(at("FindDifference", "found, celebration, next animal"));
    }
}
