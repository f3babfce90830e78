// The home button overlay over a small probe game: taps, Parent Mode holds, the hint,
// and the texture clean-up once its scene is on stage.

#include "core/CommonLayer.hpp"
#include "core/SoundManager.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "harness/Harness.hpp"
#include "games/frame/GameFrame.hpp"
#include "menus/MenuPage.hpp"
#include "games/assets/Shared.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr int kHomeTag = 29;
constexpr const char* kUnused = "res/Q_Well_done/play_again_btn.png";

class HomeProbe : public engine::Layer {
public:
    explicit HomeProbe(int page) : page_(page) {}
    [[nodiscard]] std::string_view className() const override { return "HomeProbe"; }
    bool init() override {
        if (!Layer::init()) return false;
        // A picture of "the scene that was left": nothing uses it.
        (void)engine::TextureCache::instance().addImage(kUnused);
        engine::RefPtr<CommonLayer> home = CommonLayer::create();
        home->setPosition(0, 0);
        home->SetHomeButton({0.9f * 768, 0.91f * 1280}, assets::shared::kHomeButton, assets::shared::kHomeButton,
                            kHomeTag, [page = page_] { return createMenuPage(page); });
        addChild(home, 5);
        return true;
    }

private:
    int page_;
};

// "HomeProbe<page>", registered on first use.
std::string probe(int page) {
    std::string name = "HomeProbe" + std::to_string(page);
    engine::SceneRegistry::add(name, [page] {
        auto scene = engine::Scene::create();
        auto layer = engine::make<HomeProbe>(page);
        if (layer->init()) scene->addChild(layer);
        return scene;
    });
    return name;
}

engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

int countHints(const engine::Node* node) {
    int n = 0;
    if (auto* s = dynamic_cast<const engine::Sprite*>(node)) {
        const std::string& path = s->getResourcePath();
        if (path.size() >= 8 && path.compare(path.size() - 8, 8, "top_.png") == 0) ++n;
    }
    for (const auto& child : node->getChildren()) n += countHints(child.get());
    return n;
}

int hints() { return countHints(engine::Director::getInstance()->getRunningScene()); }

// The picture every node of the running scene draws, from the scene dump.
void collectPictures(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_null()) return;
    if (node["texture"].is_string()) out.insert(node["texture"].get<std::string>());
    for (const auto& child : node["children"]) collectPictures(child, out);
}

std::set<std::string> picturesShown(const Harness& h) {
    std::set<std::string> out;
    collectPictures(h.dump(), out);
    return out;
}

} // namespace

TEST(HomeButton, TapLeavesForTheReturnPageUnlessParentMode) {
    struct Case {
        int page;
        bool parentMode;
        const char* expected;  // layer class shown after the tap
    };
    const Case cases[] = {
        {1, false, "MainScene"},
        {2, false, "MainScene2"},
        {3, false, "HomeProbe"},  // no such page: nothing is left
        {1, true, "HomeProbe"},   // a quick tap does nothing under Parent Mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.parentMode ? ", Parent Mode" : ""));
        Harness h{probe(c.page), {.settings = {{"Parent Mode", c.parentMode}}}};
        h.tap(h.nodeByTag(kHomeTag));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), c.expected);
        // Leaving stops every sound first (also for a page that does not exist); a quick
        // tap under Parent Mode stops nothing.
        auto log = h.events();
        std::size_t stopAt = log.size(), leftAt = log.size();
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].value("ev", "") == "stop_all" && stopAt == log.size()) stopAt = i;
            if (log[i].value("ev", "") == "scene" && log[i].value("name", "") != "HomeProbe") leftAt = i;
        }
        EXPECT_EQ(stopAt < log.size(), !c.parentMode);
        EXPECT_EQ(leftAt < log.size(), c.page != 3 && !c.parentMode);
        if (leftAt < log.size()) {
            EXPECT_LT(stopAt, leftAt);
        }
        h.advance(3.0);
        EXPECT_EQ(h.sceneName(), c.expected) << "nothing more happens later";
    }
}

TEST(HomeButton, ParentModeNeedsAHoldOf2_5Seconds) {
    struct Case {
        double hold;
        bool leaves;
    };
    for (Case c : {Case{2.4, false}, Case{2.5 + 2.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold << " s");
        Harness h{probe(1), {.settings = {{"Parent Mode", true}}}};
        engine::Vec2 p = centreOf(h.nodeByTag(kHomeTag));
        h.down(p.x, p.y);
        h.frames(2);
        EXPECT_EQ(hints(), 1) << "the hint shows as soon as the hold starts";
        h.advance(c.hold - 2.0 / 60);
        h.up(p.x, p.y);
        h.frames(2);
        EXPECT_EQ(h.sceneName(), c.leaves ? "MainScene" : "HomeProbe");
        if (!c.leaves) {
            EXPECT_EQ(hints(), 1) << "the hint stays to the end of its 2.5 s";
            h.advance(0.2);
            EXPECT_EQ(hints(), 0);
            EXPECT_EQ(h.sceneName(), "HomeProbe");
        }
    }
}

TEST(HomeButton, OneHintPerHoldAndTheFirstTimerDecides) {
    Harness h{probe(2), {.settings = {{"Parent Mode", true}}}};
    engine::Vec2 p = centreOf(h.nodeByTag(kHomeTag));
    h.down(p.x, p.y);
    h.advance(1.0);
    h.up(p.x, p.y);
    h.advance(0.5);
    h.down(p.x, p.y);  // pressed again before the first timer fired
    h.advance(0.5);
    EXPECT_EQ(hints(), 1);
    EXPECT_EQ(h.sceneName(), "HomeProbe");
    h.advance(0.6);  // the first hold's timer fires with the finger down
    EXPECT_EQ(h.sceneName(), "MainScene2");
}

TEST(HomeButton, ParentModeIsReadEveryFrameAndSlidingOffCancels) {
    Harness h{probe(1)};
    // Sliding off the button before lifting the finger activates nothing.
    engine::Vec2 p = centreOf(h.nodeByTag(kHomeTag));
    h.down(p.x, p.y);
    h.frames(1);
    h.move(100, 100);
    h.up(100, 100);
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "HomeProbe");
    EXPECT_EQ(hints(), 0) << "no hint outside Parent Mode";

    h.set("Parent Mode", true);  // as the settings popup would, while the game shows
    h.tap(p.x, p.y);
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "HomeProbe");
    EXPECT_EQ(hints(), 1);
}

TEST(HomeButton, DropsTexturesNoNodeUsesOnceOnStage) {
    Harness h{probe(1)};
    auto& cache = engine::TextureCache::instance();
    EXPECT_EQ(cache.getTextureForKey(kUnused), nullptr);
    EXPECT_NE(cache.getTextureForKey(assets::shared::kHomeButton), nullptr) << "the button's picture stays";
}

// The drop waits for the game to be on stage: made with the game, it would find the menu
// still holding every picture of its own.
TEST(HomeButton, TheMenusPicturesGoOnceTheGameIsOnStage) {
    Harness h{"MainScene", {.seed = 1}};
    auto& cache = engine::TextureCache::instance();
    const std::set<std::string> menu = picturesShown(h);
    ASSERT_GT(menu.size(), 5u);
    for (const std::string& path : menu) ASSERT_NE(cache.getTextureForKey(path), nullptr) << path;

    h.tap(h.nodeByTag(27));  // ABC
    h.frames(2);
    ASSERT_EQ(h.sceneName(), "AlphabetScene");
    const std::set<std::string> game = picturesShown(h);
    for (const std::string& path : menu) {
        if (!game.count(path)) {
            EXPECT_EQ(cache.getTextureForKey(path), nullptr) << path << " stays after the menu left";
        }
    }
    for (const std::string& path : game) EXPECT_NE(cache.getTextureForKey(path), nullptr) << path;
}
