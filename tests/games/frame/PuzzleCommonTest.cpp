// The puzzles' shared pieces: the minimal standard generator and its shuffle, the clock
// seed, the well-done popup's styles and the data-driven popup button handler.

#include "core/SoundManager.hpp"
#include "engine/Clock.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Sprite.hpp"
#include "games/frame/PuzzleCommon.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using puzzle::MinStd;

namespace {

engine::Node* runningLayer() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return scene->getChildren().front().get();
}

} // namespace

TEST(MinStd, KnownSequenceAndSeedReduction) {
    // The generator's published check: from seed 1 the 10 000th value is 1 043 618 065.
    MinStd rng(1);
    EXPECT_EQ(rng.next(), 16807u);
    EXPECT_EQ(rng.next(), 282475249u);
    EXPECT_EQ(rng.next(), 1622650073u);
    std::uint32_t v = 0;
    for (int i = 3; i < 10000; ++i) v = rng.next();
    EXPECT_EQ(v, 1043618065u);

    // Seeds are taken modulo 2^31 - 1 and a seed of 0 becomes 1.
    struct Case {
        std::uint64_t seed;
        std::uint64_t same;
    };
    for (Case c : {Case{0, 1}, Case{MinStd::kModulus, 1}, Case{MinStd::kModulus + 5ull, 5}, Case{1ull << 40, (1ull << 40) % MinStd::kModulus}}) {
        MinStd a(c.seed), b(c.same);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(a.next(), b.next()) << "seed " << c.seed;
    }
}

TEST(MinStd, ClockSeedIsNanosecondsModuloTheModulus) {
    struct Case {
        std::int64_t ns;
        std::uint32_t seed;
    };
    const std::int64_t m = MinStd::kModulus;
    const Case cases[] = {{123, 123}, {0, 1}, {m, 1}, {3 * m + 7, 7}, {-1, MinStd::kModulus - 1},
                          {1700000000123456789, static_cast<std::uint32_t>(1700000000123456789 % m)}};
    for (const Case& c : cases) {
        engine::clock::setSource([ns = c.ns] { return ns; });
        EXPECT_EQ(puzzle::clockSeed(), c.seed) << "clock " << c.ns;
    }
    engine::clock::setSource({});
}

TEST(Shuffle, EveryPermutationEquallyLikely) {
    // 12 000 seeds over five entries: all 120 orders appear (a shuffle that never leaves an
    // entry in place, or draws from too narrow a range, misses some), each entry lands in
    // each place about a fifth of the time, and no order is far off its share.
    constexpr int kSeeds = 12000;
    std::map<std::array<int, 5>, int> orders;
    int place[5][5] = {};
    for (int s = 1; s <= kSeeds; ++s) {
        std::vector<int> v{0, 1, 2, 3, 4};
        puzzle::shuffle(v, static_cast<std::uint32_t>(s) * 7919u);
        std::array<int, 5> key{v[0], v[1], v[2], v[3], v[4]};
        ++orders[key];
        for (int i = 0; i < 5; ++i) ++place[i][v[static_cast<std::size_t>(i)]];
    }
    EXPECT_EQ(orders.size(), 120u);
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, kSeeds / 120, 45);
    for (auto& row : place)
        for (int n : row) EXPECT_NEAR(n, kSeeds / 5, 180);
}

TEST(Shuffle, SameSeedKeepsListsAligned) {
    // Lists of different kinds shuffled with one seed receive one permutation.
    for (std::uint32_t seed : {1u, 42u, 2147483646u}) {
        std::vector<int> values(8);
        std::iota(values.begin(), values.end(), 0);
        std::vector<std::string> names;
        for (int v : values) names.push_back("picture" + std::to_string(v));
        puzzle::shuffle(values, seed);
        puzzle::shuffle(names, seed);
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(names[i], "picture" + std::to_string(values[i]));
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 8u) << "a permutation";
    }
    // One entry and none: nothing to do, nothing drawn out of range.
    std::vector<int> one{5}, none;
    puzzle::shuffle(one, 3);
    puzzle::shuffle(none, 3);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(MinStd, BelowStaysInRange) {
    MinStd rng(99);
    for (std::uint32_t n : {1u, 2u, 3u, 5u, 7u, 1000u, MinStd::kModulus - 1}) {
        for (int i = 0; i < 200; ++i) ASSERT_LT(rng.below(n), n) << "n " << n;
    }
}

TEST(WellDonePopup, StylesPlaceScaleAndDressTheBody) {
    struct Case {
        puzzle::WellDoneStyle style;
        engine::Vec2 end;  // for the 620 x 520 body on 768 x 1280
        const char* label;
    };
    using End = puzzle::WellDoneStyle::End;
    const Case cases[] = {
        {{.z = 2, .randomPicture = true, .scale = 0.8f, .end = End::BelowTop}, {384, 1280 - 260}, "hanging, z 2"},
        {{.z = std::nullopt, .randomPicture = true, .scale = 1.0f, .end = End::Centre}, {384, 640}, "centred"},
        {{.z = std::nullopt, .randomPicture = false, .scale = 0.9f, .end = End::Centre}, {384, 640}, "layout's picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Harness h{"Jigsaw", {.seed = 4}};
        engine::Node* layer = runningLayer();
        ASSERT_NE(layer, nullptr);

        std::vector<std::pair<int, engine::ui::Widget::TouchEventType>> heard;
        engine::Node* body = puzzle::showWellDone(layer, {768, 1280}, c.style, [&](engine::Ref* sender, auto type) {
            heard.emplace_back(dynamic_cast<engine::Node*>(sender)->getTag(), type);
        });
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getName(), "well_done");
        EXPECT_EQ(body->getParent()->getParent(), layer);
        EXPECT_EQ(body->getParent()->getLocalZOrder(), c.style.z.value_or(0));
        EXPECT_FLOAT_EQ(body->getScale(), c.style.scale);
        EXPECT_FLOAT_EQ(body->getContentSize().height, 520);
        // Starts a whole body height above the top edge.
        EXPECT_NEAR(body->getPositionX(), 384, 1e-3);
        EXPECT_NEAR(body->getPositionY(), 1280 + 520, 1e-3);

        const std::string& texture = static_cast<engine::Sprite*>(body)->getResourcePath();
        const auto& pictures = puzzle::wellDonePictures();
        if (c.style.randomPicture)
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), texture), pictures.end()) << texture;
        else
            EXPECT_EQ(texture, "res/Q_Well_done/well_done_pop_up.png");

        h.advance(1.0);
        EXPECT_GT(body->getPositionY(), c.end.y + 1) << "still sliding";
        h.advance(1.05);
        EXPECT_NEAR(body->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(body->getPositionY(), c.end.y, 1e-3);

        // Both buttons of the body call the handler.
        h.tap(body->getChildByName("btn_play_again"));
        h.tap(body->getChildByName("btn_home"));
        using T = engine::ui::Widget::TouchEventType;
        const std::vector<std::pair<int, T>> expected{{28, T::BEGAN}, {28, T::ENDED}, {29, T::BEGAN}, {29, T::ENDED}};
        EXPECT_EQ(heard, expected);
    }
}

TEST(WellDonePopup, RandomPictureIsTheNextDrawOfTheFour) {
    for (long seed : {1L, 2L, 3L, 11L}) {
        Harness h{"Jigsaw", {.seed = seed}};
        engine::Node* layer = runningLayer();
        ASSERT_NE(layer, nullptr);
        // The next draw of the process-wide generator, then the same draw for the popup.
        ::srand48(seed * 31);
        const std::string expected = puzzle::wellDonePictures()[static_cast<std::size_t>(::lrand48() % 4)];
        ::srand48(seed * 31);
        engine::Node* body = puzzle::showWellDone(layer, {768, 1280}, {}, [](engine::Ref*, auto) {});
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(static_cast<engine::Sprite*>(body)->getResourcePath(), expected);
    }
}

namespace {

// A puzzle configured like one without play again, whose only leaving tag is 41.
class PuzzleProbe : public puzzle::PuzzleFrame {
public:
    PuzzleProbe() : PuzzleFrame(puzzle::baseProfile("JigsawPuzzle.csb"), probePuzzle()) {}
    [[nodiscard]] std::string_view className() const override { return "PuzzleProbe"; }
    std::vector<int> others;

protected:
    void onOtherButton(engine::ui::Widget* /*widget*/, int tag) override { others.push_back(tag); }

private:
    static puzzle::PuzzleProfile probePuzzle() {
        puzzle::PuzzleProfile p;
        p.playAgain = nullptr;
        p.backTags = {41};
        p.wellDone.end = puzzle::WellDoneStyle::End::Centre;
        return p;
    }
};

// A puzzle whose play again opens itself afresh, as every puzzle with the button does.
class AgainProbe : public puzzle::PuzzleFrame {
public:
    AgainProbe() : PuzzleFrame(puzzle::baseProfile("JigsawPuzzle.csb"), againPuzzle()) {}
    [[nodiscard]] std::string_view className() const override { return "AgainProbe"; }
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<AgainProbe>(); }

private:
    static puzzle::PuzzleProfile againPuzzle() {
        puzzle::PuzzleProfile p;
        p.playAgain = &AgainProbe::createScene;
        return p;
    }
};

} // namespace

TEST(PuzzleButtons, PlayAgainLeavesOneMusicLoopPlaying) {
    engine::SceneRegistry::add("AgainProbe", [] { return AgainProbe::createScene(); });
    Harness h{"AgainProbe", {.seed = 3}};
    ASSERT_EQ(h.playingLoops().size(), 1u);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "play again #" << round);
        auto* before = dynamic_cast<AgainProbe*>(runningLayer());
        ASSERT_NE(before, nullptr);
        const int oldLoop = h.playingLoops().front();
        before->WellDone();
        h.advance(2.1);
        h.tap(before->wellDoneBody()->getChildByName("btn_play_again"));
        h.frames(2);
        ASSERT_NE(runningLayer(), before) << "a fresh scene";
        const std::vector<int> loops = h.playingLoops();
        ASSERT_EQ(loops.size(), 1u);
        EXPECT_NE(loops[0], oldLoop) << "the fresh scene's own track";
        // Its id is the one the sound manager keeps: it can be stopped and turned down.
        EXPECT_EQ(loops[0], SoundManager::getInstance()->musicId());
    }
}

TEST(PuzzleButtons, TagsActAsTheProfileSays) {
    engine::SceneRegistry::add("PuzzleProbe", [] { return GameFrame::makeScene<PuzzleProbe>(); });
    Harness h{"PuzzleProbe"};
    auto* probe = dynamic_cast<PuzzleProbe*>(runningLayer());
    ASSERT_NE(probe, nullptr);
    probe->WellDone();
    ASSERT_NE(probe->wellDoneBody(), nullptr);
    h.advance(2.1);

    // Without a fresh scene, 28 is just another tag; 29 is not a leaving tag here.
    h.tap(probe->wellDoneBody()->getChildByName("btn_play_again"));
    h.tap(probe->wellDoneBody()->getChildByName("btn_home"));
    h.frames(2);
    EXPECT_EQ(probe->others, (std::vector<int>{28, 29}));
    EXPECT_EQ(h.sceneName(), "PuzzleProbe");
    EXPECT_TRUE(h.events("bridge").empty());
    // Pressed at 0.9, back at rest 1.0 after the release.
    EXPECT_FLOAT_EQ(probe->wellDoneBody()->getChildByName("btn_home")->getScale(), 1.0f);
}

TEST(Bursts, ShowEachPlaceOnceThenNothing) {
    Harness h{"Jigsaw", {.seed = 9}};
    engine::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    puzzle::Bursts bursts;
    bursts.fill({768, 1280});
    const std::vector<engine::Vec2> places = bursts.positions;
    bursts.counter = 0;
    std::vector<engine::Vec2> shown;
    for (std::size_t i = 0; i < places.size(); ++i) {
        std::set<engine::Node*> before;
        for (const auto& child : layer->getChildren()) before.insert(child.get());
        ASSERT_TRUE(bursts.showNext(layer));
        engine::Node* burst = nullptr;
        for (const auto& child : layer->getChildren())
            if (!before.count(child.get())) burst = child.get();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->className(), "ParticleSystem");
        EXPECT_EQ(burst->getLocalZOrder(), puzzle::Bursts::kZ);
        shown.push_back(burst->getPosition());
    }
    EXPECT_FALSE(bursts.showNext(layer));
    EXPECT_EQ(bursts.counter, 5);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i].x, places[i].x);
        EXPECT_FLOAT_EQ(shown[i].y, places[i].y);
    }
    const auto plays = h.playedSounds();
    const auto& bangs = puzzle::firecrackerSounds();
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [&](const std::string& p) { return std::find(bangs.begin(), bangs.end(), p) != bangs.end(); }),
              5);
}

namespace {

int hintsUnder(const engine::Node* node) {
    int n = 0;
    if (auto* s = dynamic_cast<const engine::Sprite*>(node)) {
        const std::string& path = s->getResourcePath();
        n += path.size() >= 8 && path.compare(path.size() - 8, 8, "top_.png") == 0;
    }
    for (const auto& child : node->getChildren()) n += hintsUnder(child.get());
    return n;
}

} // namespace

// Under Parent Mode the well-done panel's home button is held as the game's own home
// button is: a tap stays, with the hint; 2.5 s held leaves for the menu page.
TEST(PuzzleButtons, TheWellDoneHomeButtonIsHeldUnderParentMode) {
    struct Case {
        const char* game;
        const char* page;  // where its home leads
    };
    const Case cases[] = {{"Jigsaw", "MainScene"}, {"MemoryMatch", "MainScene"}, {"DragPuzzle", "MainScene"},
                          {"Match", "MainScene"}};
    for (const Case& c : cases) {
        for (bool parentMode : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.game << (parentMode ? " under Parent Mode" : ""));
            Harness h{c.game, {.seed = 5, .settings = {{"Parent Mode", parentMode}}}};
            auto* game = dynamic_cast<puzzle::PuzzleFrame*>(runningLayer());
            ASSERT_NE(game, nullptr);
            game->WellDone();
            h.advance(2.1);
            engine::Node* home = game->wellDoneBody()->getChildByName("btn_home");
            ASSERT_NE(home, nullptr);
            h.tap(home);
            h.frames(2);
            if (!parentMode) {
                EXPECT_EQ(h.sceneName(), c.page) << "one tap leaves";
                continue;
            }
            EXPECT_EQ(h.sceneName(), c.game) << "a tap does not leave";
            EXPECT_EQ(hintsUnder(engine::Director::getInstance()->getRunningScene()), 1) << "the home button's hint";
            h.advance(3.0);  // the hint's hold ends; a new one may start
            const engine::Rect box = home->getBoundingBox();
            const engine::Vec2 at = home->getParent()->convertToWorldSpace({box.midX(), box.midY()});
            h.down(at.x, at.y);
            h.advance(2.4);
            EXPECT_EQ(h.sceneName(), c.game) << "not before 2.5 s";
            h.advance(0.2);
            h.frames(2);
            EXPECT_EQ(h.sceneName(), c.page) << "held 2.5 s, it leaves";
            h.up(at.x, at.y);
        }
    }
}
