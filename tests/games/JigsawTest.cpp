// The jigsaw through the headless harness: the drawn animal and turns, the rotation
// accounting, the ready flag, completion only at the end of a turn, the closing and
// celebration timeline, the clock-seeded burst order, play again and leaving.

#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "games/puzzles/Jigsaw.hpp"
#include "harness/Harness.hpp"
#include "games/assets/FindDifference.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "games/assets/Jigsaw.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Each animal's files, in the game's order: cow, elephant, frog, monkey, pig, rabbit, rhino, tortoise.
const assets::jigsaw::Animal& filesOf(int animal) { return assets::jigsaw::kAnimals[static_cast<std::size_t>(animal)]; }
// The layout's tile places: 250-unit tiles 10 units off each side of the tray's centre (384, 540).
const engine::Vec2 kPlaces[] = {{249, 675}, {519, 675}, {249, 405}, {519, 405}};

Jigsaw* game() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<Jigsaw*>(scene->getChildren().front().get());
}

std::vector<long> draws(long seed, int n) {
    ::srand48(seed);
    std::vector<long> r;
    for (int i = 0; i < n; ++i) r.push_back(::lrand48());
    return r;
}

bool isFunny(const std::string& path) { return path.rfind("sounds/FunnySounds/random", 0) == 0; }
bool isBang(const std::string& path) { return path.rfind("res/sounds/Firecracker/", 0) == 0; }

// The events after index `from`.
std::vector<nlohmann::json> since(const Harness& h, std::size_t from) {
    auto log = h.events();
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
}

std::size_t countEvents(const std::vector<nlohmann::json>& log, const char* ev) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const nlohmann::json& e) { return e.value("ev", "") == ev; }));
}

// Particle systems on the game layer at z.
std::vector<engine::Node*> particlesAt(int z) {
    std::vector<engine::Node*> out;
    for (const auto& child : game()->getChildren())
        if (child->getLocalZOrder() == z && dynamic_cast<engine::ParticleSystem*>(child.get())) out.push_back(child.get());
    return out;
}

void setTurns(std::initializer_list<float> degrees) {
    std::size_t i = 0;
    for (float d : degrees) game()->tiles()[i++]->setRotation(d);
}

// Taps a tile and lets its quarter turn finish.
void turn(Harness& h, std::size_t tile) {
    h.tap(game()->tiles()[tile]);
    h.advance(0.1);
}

// Puts the tiles one quarter turn short of upright and makes the last turn; returns the
// frame in which the grid closed.
std::uint64_t solve(Harness& h) {
    setTurns({0, 360, 0, 270});
    h.tap(game()->tiles()[3]);
    EXPECT_FALSE(game()->completed()) << "the turn is still running";
    for (int i = 0; i < 10 && !game()->completed(); ++i) h.frames(1);
    EXPECT_TRUE(game()->completed());
    return h.frame();
}

} // namespace

TEST(Jigsaw, CreationDrawsTheAnimalAndTheTurns) {
    for (long seed : {1L, 5L, 23L}) {
        SCOPED_TRACE(seed);
        // Draws in order: the background track, the animal, one turn per tile.
        const auto r = draws(seed, 6);
        Harness h{"Jigsaw", {.seed = seed}};
        Jigsaw* j = game();
        ASSERT_NE(j, nullptr);

        auto plays = h.events("play");
        ASSERT_FALSE(plays.empty());
        EXPECT_EQ(plays[0].value("path", ""), "res/sounds/BGMusic/BGMusic" + std::to_string(r[0] % 5 + 1) + ".mp3");
        EXPECT_TRUE(plays[0].value("loop", false));
        ASSERT_EQ(h.events("volume").size(), 1u);
        EXPECT_NEAR(h.events("volume")[0].value("volume", 0.0), 0.2, 1e-6);

        EXPECT_EQ(j->animal(), r[1] % 8);
        ASSERT_EQ(j->tiles().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const engine::Sprite* tile = j->tiles()[i];
            EXPECT_EQ(tile->getTag(), 36 + static_cast<int>(i));
            EXPECT_EQ(tile->getResourcePath(), filesOf(j->animal()).tiles[i]);
            EXPECT_FLOAT_EQ(tile->getRotation(), 90.0f * static_cast<float>(r[2 + i] % 4));
            EXPECT_FLOAT_EQ(tile->getPositionX(), kPlaces[i].x);
            EXPECT_FLOAT_EQ(tile->getPositionY(), kPlaces[i].y);
            EXPECT_EQ(tile->getParent()->getParent(), j) << "a child of the layout root";
        }
        EXPECT_TRUE(j->ready());
        EXPECT_FALSE(j->completed());
        EXPECT_FALSE(h.nodeByTag(41)->isVisible()) << "the spare layout button is hidden";
        EXPECT_FLOAT_EQ(h.nodeByTag(29)->getPositionX(), 0.9f * 768) << "home button";
        EXPECT_FLOAT_EQ(h.nodeByTag(29)->getPositionY(), 0.91f * 1280);
    }
}

TEST(Jigsaw, RotationAccounting) {
    struct Case {
        float start;
        int turns;
        float after;  // the first tile's rotation once the turns ended
        int upright;  // tiles counted upright by the last check (the other three stay at 90)
    };
    const Case cases[] = {
        {270, 1, 360, 1},  // reads 360: upright, and stays 360
        {360, 1, 90, 0},   // reads 450: set back to 90, not upright
        {0, 4, 360, 1},    // four turns from 0 read 360
        {0, 5, 90, 0},     // and a fifth reads 450
        {0, 1, 90, 0},
        {90, 2, 270, 0},
        {180, 7, 90, 0},   // 270, 360, 90, 180, 270, 360, 90: wraps, never past 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.turns);
        Harness h{"Jigsaw", {.seed = 2}};
        setTurns({c.start, 90, 90, 90});
        for (int i = 0; i < c.turns; ++i) turn(h, 0);
        EXPECT_FLOAT_EQ(game()->tiles()[0]->getRotation(), c.after);
        EXPECT_EQ(game()->uprightCount(), c.upright);
        EXPECT_FALSE(game()->completed());
        EXPECT_TRUE(game()->ready());
    }
}

TEST(Jigsaw, ReadyFlagBlocksASecondTurn) {
    Harness h{"Jigsaw", {.seed = 3}};
    setTurns({90, 90, 90, 90});
    std::size_t mark = h.events().size();
    h.tap(game()->tiles()[0]);  // two frames of its 0.1 s turn
    EXPECT_FALSE(game()->ready());
    auto first = since(h, mark);
    EXPECT_EQ(countEvents(first, "vibrate"), 0u) << "a tile turn does not vibrate";
    ASSERT_EQ(countEvents(first, "play"), 1u);
    EXPECT_TRUE(isFunny(h.playedSounds().back()));

    // The second tile while the first turns: tap-elsewhere feedback instead.
    mark = h.events().size();
    const std::size_t particles = particlesAt(3).size();
    h.tap(game()->tiles()[1]);
    auto second = since(h, mark);
    EXPECT_EQ(countEvents(second, "vibrate"), 1u);
    ASSERT_EQ(countEvents(second, "play"), 1u);
    EXPECT_TRUE(isFunny(h.playedSounds().back()));
    EXPECT_EQ(particlesAt(3).size(), particles + 1);
    EXPECT_EQ(second[0].value("ev", ""), "vibrate") << "vibration comes first";

    h.advance(0.1);
    EXPECT_FLOAT_EQ(game()->tiles()[0]->getRotation(), 180);
    EXPECT_FLOAT_EQ(game()->tiles()[1]->getRotation(), 90) << "not turned";
    EXPECT_TRUE(game()->ready());
    turn(h, 1);
    EXPECT_FLOAT_EQ(game()->tiles()[1]->getRotation(), 180) << "turns once the first is done";
}

TEST(Jigsaw, CompletionOnlyWhenATurnEnds) {
    Harness h{"Jigsaw", {.seed = 4}};
    // All four upright from the start: nothing happens by itself.
    setTurns({0, 0, 360, 0});
    h.advance(3.0);
    EXPECT_FALSE(game()->completed());
    EXPECT_EQ(game()->fullPicture(), nullptr);
    // The next turn makes the puzzle unsolved again.
    turn(h, 2);
    EXPECT_FLOAT_EQ(game()->tiles()[2]->getRotation(), 90);
    EXPECT_EQ(game()->uprightCount(), 3);
    EXPECT_FALSE(game()->completed());

    // Three more turns of that tile bring it to 360: complete when that turn ends.
    turn(h, 2);
    turn(h, 2);
    h.tap(game()->tiles()[2]);
    EXPECT_FALSE(game()->completed());
    h.advance(0.1);
    EXPECT_TRUE(game()->completed());
    EXPECT_EQ(game()->uprightCount(), 4);
}

TEST(Jigsaw, CompletionTimeline) {
    constexpr std::int64_t kClock = 1'700'000'000'000'000'123;
    Harness h{"Jigsaw", {.seed = 6, .clockNs = kClock}};
    const int animal = game()->animal();
    const std::uint64_t closed = solve(h);

    // The tiles slide 10 units along both axes towards the centre in 1.0 s.
    const engine::Vec2 slide[] = {{10, -10}, {-10, -10}, {10, 10}, {-10, 10}};
    h.advance(0.5);
    EXPECT_NEAR(game()->tiles()[0]->getPositionX(), kPlaces[0].x + 5, 0.5) << "half way";
    h.advance(0.55);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(game()->tiles()[i]->getPositionX(), kPlaces[i].x + slide[i].x, 1e-3);
        EXPECT_NEAR(game()->tiles()[i]->getPositionY(), kPlaces[i].y + slide[i].y, 1e-3);
    }
    EXPECT_EQ(game()->fullPicture(), nullptr) << "nothing before the 1.2 s delay";

    // Follow the celebration frame by frame, noting each new burst on the layer at z 4.
    std::vector<engine::RefPtr<engine::Node>> bursts;
    std::vector<std::uint64_t> burstFrames;
    while (h.frame() < closed + 72 + 6 * 60) {
        h.frames(1);
        for (engine::Node* p : particlesAt(4)) {
            if (std::none_of(bursts.begin(), bursts.end(), [&](const auto& b) { return b.get() == p; })) {
                bursts.emplace_back(p);
                burstFrames.push_back(h.frame());
            }
        }
    }

    // The animal's call 1.2 s after the closing; then five bangs one second apart from 0.1 s.
    const auto plays = h.events("play");
    auto call = std::find_if(plays.begin(), plays.end(), [&](const auto& e) { return e.value("path", "") == std::string(filesOf(animal).sound); });
    ASSERT_NE(call, plays.end());
    const std::uint64_t start = call->value("f", 0ull);
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(closed + 72), 1.0);
    std::vector<std::uint64_t> bangs;
    for (const auto& e : plays)
        if (isBang(e.value("path", ""))) bangs.push_back(e.value("f", 0ull));
    ASSERT_EQ(bangs.size(), 5u) << "the scheduler's sixth run shows nothing";
    ASSERT_EQ(burstFrames.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(static_cast<double>(bangs[k]), static_cast<double>(start + 6 + 60 * k), 1.0) << "bang " << k;
        EXPECT_EQ(burstFrames[k], bangs[k]) << "burst and bang together";
    }

    // Each of the five places once, in the order the clock seed of that moment gives.
    std::vector<engine::Vec2> places{{384, 640}, {115.2f, 1088}, {652.8f, 1088}, {115.2f, 192}, {652.8f, 192}};
    const std::int64_t clockThen = kClock + static_cast<std::int64_t>((start - 1) * 1'000'000'000ull / 60);
    puzzle::shuffle(places, static_cast<std::uint32_t>(clockThen % puzzle::MinStd::kModulus));
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(bursts[k]->getPositionX(), places[k].x, 1e-2) << "burst " << k;
        EXPECT_NEAR(bursts[k]->getPositionY(), places[k].y, 1e-2) << "burst " << k;
    }

    // The whole picture over the closed grid, faded in; the tiles faded out; pulsing.
    engine::Sprite* whole = game()->fullPicture();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getResourcePath(), std::string(filesOf(animal).whole));
    EXPECT_EQ(whole->getParent(), game());
    EXPECT_EQ(whole->getLocalZOrder(), 2);
    EXPECT_NEAR(whole->getPositionX(), 384, 1e-3);
    EXPECT_NEAR(whole->getPositionY(), 540, 1e-3);
    EXPECT_EQ(whole->getOpacity(), 255);
    for (const engine::Sprite* tile : game()->tiles()) EXPECT_EQ(tile->getOpacity(), 0);

    // The popup hangs from the top edge at 0.8 in the layout root at z 2.
    engine::Node* body = game()->wellDoneBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getParent()->getParent(), game()->tiles()[0]->getParent());
    EXPECT_EQ(body->getParent()->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(body->getScale(), 0.8f);
    EXPECT_NEAR(body->getPositionY(), 1280 - body->getContentSize().height / 2, 1e-3);
    EXPECT_NEAR(body->getPositionX(), 384, 1e-3);
}

TEST(Jigsaw, WholePicturePulsesAndPopupSlides) {
    Harness h{"Jigsaw", {.seed = 8}};
    solve(h);
    h.advance(1.2);
    engine::Sprite* whole = game()->fullPicture();
    ASSERT_NE(whole, nullptr);
    engine::Node* body = game()->wellDoneBody();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->getPositionY(), 1280 + 500) << "starts above the top edge";
    // A cycle: 1.0 s rest, down to 0.8 in 1.0 s, back to 1.0 in 1.0 s; again and again.
    struct Sample {
        double at;  // seconds since the picture appeared
        float scale;
    };
    double now = 0;
    for (Sample s : {Sample{0.9, 1.0f}, Sample{2.0, 0.8f}, Sample{3.0, 1.0f}, Sample{5.0, 0.8f}, Sample{6.0, 1.0f}}) {
        h.advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(whole->getScale(), s.scale, 0.02) << "at " << s.at;
    }
    EXPECT_NEAR(body->getPositionY(), 1280 - body->getContentSize().height / 2, 1e-3);
}

TEST(Jigsaw, AfterCompletionTilesRestAndTheBoatStillAnswers) {
    Harness h{"Jigsaw", {.seed = 10}};
    solve(h);
    h.advance(2.0);
    const std::vector<float> before{game()->tiles()[0]->getRotation(), game()->tiles()[1]->getRotation()};
    std::size_t mark = h.events().size();
    h.tap(kPlaces[0].x, kPlaces[0].y);
    h.advance(0.2);
    EXPECT_FLOAT_EQ(game()->tiles()[0]->getRotation(), before[0]) << "no turn after completion";
    auto log = since(h, mark);
    EXPECT_EQ(countEvents(log, "vibrate"), 1u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) { return isFunny(e.value("path", "")); }));

    // The boat: a new speed 1-6, a boat sound and a vibration.
    engine::Node* boat = h.nodeByName("kids_in_boat0001");
    ASSERT_NE(boat, nullptr);
    const auto r = draws(77, 2);
    ::srand48(77);
    mark = h.events().size();
    const float x0 = boat->getPositionX();
    h.tap(boat);  // down, a frame, up, a frame
    const float speed = static_cast<float>(r[0] % 6 + 1);
    EXPECT_NEAR(boat->getPositionX(), x0 + 3 * speed, 1e-3);
    log = since(h, mark);
    EXPECT_EQ(countEvents(log, "vibrate"), 1u);
    EXPECT_EQ(h.playedSounds().back(), sounds::boatSounds()[static_cast<std::size_t>(r[1] % 7)]);
}

TEST(Jigsaw, PlayAgainAndLeaving) {
    enum class Way { PlayAgain, PopupHome, BackKey, BackKeyWhilePlaying, BackKeyWhileClosing };
    struct Case {
        Way way;
        const char* scene;
        bool ad;
    };
    const Case cases[] = {
        {Way::PlayAgain, "Jigsaw", false},
        {Way::PopupHome, "MainScene", true},
        {Way::BackKey, "MainScene", true},
        {Way::BackKeyWhilePlaying, "MainScene", true},
        {Way::BackKeyWhileClosing, "MainScene", true},  // the celebration never comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        Harness h{"Jigsaw", {.seed = 12}};
        Jigsaw* first = game();
        const int animal = first->animal();
        if (c.way != Way::BackKeyWhilePlaying) solve(h);
        if (c.way != Way::BackKeyWhilePlaying && c.way != Way::BackKeyWhileClosing) h.advance(3.3);  // the popup is down
        const std::size_t mark = h.events().size();
        switch (c.way) {
        case Way::PlayAgain: h.tap(h.nodeByName("btn_play_again")); break;
        case Way::PopupHome: h.tap(h.nodeByName("well_done")->getChildByName("btn_home")); break;
        case Way::BackKey:
        case Way::BackKeyWhilePlaying:
        case Way::BackKeyWhileClosing: h.keyBack(); break;
        }
        h.frames(2);
        EXPECT_EQ(h.sceneName(), c.scene);
        auto log = since(h, mark);
        auto bridge = std::find_if(log.begin(), log.end(), [](const auto& e) { return e.value("ev", "") == "bridge"; });
        EXPECT_EQ(bridge != log.end(), c.ad);
        if (c.ad && bridge != log.end()) {
            EXPECT_EQ(bridge->value("method", ""), "nativeShowFullPageAds");
        }
        if (c.way == Way::PlayAgain) {
            ASSERT_NE(game(), nullptr);
            EXPECT_NE(game(), first);
            EXPECT_FALSE(game()->completed());
            EXPECT_EQ(game()->tiles().size(), 4u);
            EXPECT_EQ(game()->fullPicture(), nullptr);
        }
        // What the old scene still had waiting (the celebration, or the bursts yet to come
        // once the popup is down) ends with it.
        h.advance(6.0);
        auto later = since(h, mark);
        EXPECT_TRUE(std::none_of(later.begin(), later.end(), [&](const auto& e) {
            const std::string path = e.value("path", "");
            return path == std::string(filesOf(animal).sound) || isBang(path);
        }));
    }
}

TEST(Jigsaw, IconTwentyThreeOfPageOneOpensIt) {
    Harness h{"MainScene", {.seed = 1}};
    h.tap(h.nodeByTag(23));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "Jigsaw");
}
