// Match through the headless harness: the three lists shuffled alike by the clock seed,
// a turn by tap (with its place sound) and by drop (silent), a double tap while the
// picture glides that must end the turn only once, wrong picks wiggling, eight turns and
// then the bursts and the popup, the scene's own boat sounds, nothing vibrating, leaving.

#include "BoardTestSupport.hpp"

#include "engine/Sprite.hpp"
#include "games/puzzles/Match.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using board_test::since;

Match* game() { return board_test::runningLayer<Match>(); }

const char* const kPlaceSounds[] = {"elephant", "rhino", "frog", "frog", "monkey", "rabbit", "cow", "pig"};

// The picture number (1-8) a board or match picture path belongs to.
int numberOf(const std::string& path) {
    const auto at = path.find("image_0");
    return at == std::string::npos ? -1 : path[at + 7] - '0';
}

engine::Vec2 centre(const engine::Node* n) { return board_test::centreOf(n); }

// The board picture that belongs to the match picture shown now.
std::size_t rightIndex() {
    const auto& board = game()->board();
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i]->getTag() == game()->matchPicture()->getTag()) return i;
    return board.size();
}
std::size_t wrongIndex() { return (rightIndex() + 1) % game()->board().size(); }

// A finger on the match picture, moved over it, carried to `to` and lifted (handled in
// the next frame).
void dropAt(Harness& h, engine::Vec2 to) {
    const engine::Vec2 from = centre(game()->matchPicture());
    h.down(from.x, from.y);
    h.frames(1);
    h.move(from.x + 4, from.y + 4);
    h.frames(1);
    h.move(to.x, to.y);
    h.frames(1);
    h.up(to.x, to.y);
}

bool isFunny(const std::string& path) { return path.rfind("sounds/FunnySounds/random", 0) == 0; }

} // namespace

TEST(Match, TheThreeListsAreShuffledAlikeForAClockSeed) {
    for (std::int64_t clock : {std::int64_t{3}, std::int64_t{987654321}, std::int64_t{1'700'000'000'000'000'777}}) {
        SCOPED_TRACE(clock);
        ::srand48(15);
        ::lrand48();  // the background track
        const long first = ::lrand48() % 8;
        Harness h{"Match", {.seed = 15, .clockNs = clock}};
        Match* g = game();
        ASSERT_NE(g, nullptr);
        std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8};
        puzzle::shuffle(order, static_cast<std::uint32_t>(clock % puzzle::MinStd::kModulus));

        ASSERT_EQ(g->board().size(), 8u);
        std::set<int> tags;
        for (std::size_t i = 0; i < 8; ++i) {
            const engine::Sprite* picture = g->board()[i];
            const int n = order[i];
            EXPECT_EQ(numberOf(picture->getResourcePath()), n) << i;
            EXPECT_FALSE(picture->getResourcePath().ends_with("_match.png"));
            EXPECT_EQ(picture->getTag(), 54 + n) << "the tag of its own match record";
            EXPECT_EQ(g->placeSounds()[i], std::string("res/sounds/CommonAnimalSound/") + kPlaceSounds[n - 1] + ".mp3");
            EXPECT_EQ(picture->getPosition(), h.nodeByTag(55 + static_cast<int>(i))->getPosition());
            tags.insert(picture->getTag());
        }
        EXPECT_EQ(tags.size(), 8u);

        // The first match picture is record `first` of the shuffled eight, at home.
        const int n = order[static_cast<std::size_t>(first)];
        EXPECT_EQ(g->matchPicture()->getTag(), 54 + n);
        EXPECT_EQ(g->matchPicture()->getResourcePath(),
                  "res/G_Match_it/image_0" + std::to_string(n) + "/image_0" + std::to_string(n) + "_match.png");
        EXPECT_EQ(g->matchPicture()->getPosition(), h.nodeByTag(63)->getPosition());
        EXPECT_EQ(g->records().size(), 7u);
        EXPECT_EQ(g->matches(), 0);
        EXPECT_FALSE(h.nodeByTag(29)->isVisible()) << "the layout's spare button";
        EXPECT_TRUE(h.events("volume").empty()) << "the track keeps its volume";
        EXPECT_TRUE(h.events("play").at(0).value("loop", false));
    }
}

TEST(Match, ATapSaysTheAnimalADropDoesNot) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop);
        Harness h{"Match", {.seed = 16, .clockNs = 11}};
        Match* g = game();
        const std::size_t right = rightIndex();
        engine::Sprite* target = g->board()[right];
        const std::string look = g->matchPicture()->getResourcePath();
        const std::size_t mark = h.events().size();
        if (drop) dropAt(h, centre(target) + engine::Vec2{20, 10});
        else h.down(centre(target).x, centre(target).y);
        h.frames(1);
        EXPECT_TRUE(g->gliding());
        h.frames(31);
        EXPECT_EQ(g->matches(), 1);
        EXPECT_EQ(target->getResourcePath(), look) << "the board picture takes the match picture's look";
        EXPECT_EQ(target->getContentSize(), g->matchPicture()->getContentSize());
        EXPECT_EQ(g->matchPicture()->getPosition(), g->home()) << "the next one waits at home";
        EXPECT_NE(g->matchPicture()->getResourcePath(), look);
        EXPECT_EQ(g->records().size(), 6u);

        std::vector<std::string> sounds;
        for (const auto& e : since(h, mark, "play"))
            if (!isFunny(e.value("path", ""))) sounds.push_back(e.value("path", ""));
        if (drop) EXPECT_TRUE(sounds.empty()) << "a drop is silent";
        else EXPECT_EQ(sounds, (std::vector<std::string>{g->placeSounds()[right]}));
    }
}

// A toddler's double tap: the second tap on the right picture while the match picture is
// still gliding there must not end the turn a second time.
TEST(Match, ADoubleTapWhileThePictureGlidesEndsTheTurnOnce) {
    Harness h{"Match", {.seed = 17, .clockNs = 12}};
    Match* g = game();
    const std::size_t right = rightIndex();
    engine::Sprite* target = g->board()[right];
    const std::string look = g->matchPicture()->getResourcePath();
    const std::size_t mark = h.events().size();
    h.tap(target);
    h.frames(4);
    h.tap(target);  // the glide takes 0.5 s
    // Nor does a finger dragging over the gliding picture take it.
    const engine::Vec2 p = centre(g->matchPicture());
    h.down(p.x, p.y, 1);
    h.frames(1);
    h.move(p.x + 3, p.y + 3, 1);
    h.frames(1);
    EXPECT_FALSE(g->dragging());
    h.up(p.x + 3, p.y + 3, 1);
    h.advance(1.0);

    EXPECT_EQ(g->matches(), 1);
    EXPECT_EQ(g->records().size(), 6u) << "no record used up unseen";
    EXPECT_EQ(target->getResourcePath(), look);
    EXPECT_EQ(g->matchPicture()->getPosition(), g->home());
    const auto plays = since(h, mark, "play");
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [&](const auto& e) { return e.value("path", "") == g->placeSounds()[right]; }),
              1);
    // The new match picture belongs to a board picture not yet matched.
    const std::size_t next = rightIndex();
    ASSERT_LT(next, 8u);
    EXPECT_NE(next, right);
    EXPECT_FALSE(g->board()[next]->getResourcePath().ends_with("_match.png"));
}

TEST(Match, WrongPicksWiggleAndThePictureGoesHome) {
    Harness h{"Match", {.seed = 18, .clockNs = 13}};
    Match* g = game();
    engine::Sprite* wrong = g->board()[wrongIndex()];

    // A tap: a funny sound and a wiggle, nothing else.
    std::size_t mark = h.events().size();
    h.down(centre(wrong).x, centre(wrong).y);
    h.frames(1);
    auto plays = since(h, mark, "play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(isFunny(plays[0].value("path", "")));
    h.frames(5);
    EXPECT_NEAR(wrong->getRotation(), 15, 1e-3);
    h.up(centre(wrong).x, centre(wrong).y);
    h.advance(0.5);
    EXPECT_NEAR(wrong->getRotation(), 0, 1e-3);
    EXPECT_EQ(g->matches(), 0);

    // A drop on it: silent, a wiggle, home in 0.3 s.
    dropAt(h, centre(wrong));
    mark = h.events().size();
    h.frames(3);
    EXPECT_GT(wrong->getRotation(), 1);
    EXPECT_TRUE(since(h, mark, "play").empty());
    h.frames(16);
    EXPECT_EQ(g->matchPicture()->getPosition(), g->home());

    // A drop on no board picture: home again.
    dropAt(h, {384, 1200});
    h.frames(19);
    EXPECT_EQ(g->matchPicture()->getPosition(), g->home());
    EXPECT_EQ(g->matches(), 0);
    EXPECT_EQ(g->records().size(), 7u);
}

TEST(Match, EightTurnsThenTheBurstsAndThePopup) {
    Harness h{"Match", {.seed = 19, .clockNs = 14}};
    Match* g = game();
    std::set<std::size_t> matched;
    for (int turn = 0; turn < 8; ++turn) {
        SCOPED_TRACE(turn);
        const std::size_t right = rightIndex();
        ASSERT_LT(right, 8u);
        EXPECT_TRUE(matched.insert(right).second);
        const std::string look = g->matchPicture()->getResourcePath();
        if (turn % 2) dropAt(h, centre(g->board()[right]));
        else h.tap(g->board()[right]);
        h.advance(0.6);
        EXPECT_EQ(g->matches(), turn + 1);
        EXPECT_EQ(g->board()[right]->getResourcePath(), look);
        if (turn < 7) {
            EXPECT_EQ(g->wellDoneBody(), nullptr) << "no popup before the eighth";
        }
    }
    for (const engine::Sprite* picture : g->board()) EXPECT_TRUE(picture->getResourcePath().ends_with("_match.png"));
    EXPECT_FALSE(g->matchPicture()->isVisible());

    // Bursts at 0.1, 1.1 ... 4.1 s, the popup in the middle at 0.9 with its own picture.
    ASSERT_NE(g->wellDoneBody(), nullptr);
    const std::size_t mark = h.events().size();
    h.advance(5.0);
    const auto plays = since(h, mark, "play");
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(),
                            [](const auto& e) { return e.value("path", "").rfind("res/sounds/Firecracker/", 0) == 0; }),
              4) << "the first of the five went off during the last glide's 0.6 s";
    engine::Node* body = g->wellDoneBody();
    EXPECT_FLOAT_EQ(body->getScale(), 0.9f);
    EXPECT_NEAR(body->getPositionX(), 384, 1e-3);
    EXPECT_NEAR(body->getPositionY(), 640, 1e-3);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(body)->getResourcePath(), "res/Q_Well_done/well_done_pop_up.png");

    // Afterwards the board pictures only wiggle: nothing ends a ninth turn.
    const std::size_t later = h.events().size();
    for (const engine::Sprite* picture : g->board()) h.tap(picture);  // the last matched among them
    dropAt(h, centre(g->board()[1]));
    h.advance(1.0);
    EXPECT_EQ(g->matches(), 8);
    EXPECT_EQ(g->wellDoneBody(), body);
    const auto laterPlays = since(h, later, "play");
    EXPECT_TRUE(std::none_of(laterPlays.begin(), laterPlays.end(), [&](const auto& e) {
        return std::find(g->placeSounds().begin(), g->placeSounds().end(), e.value("path", "")) != g->placeSounds().end();
    }));

    // Play again: a fresh board.
    h.tap(h.nodeByName("btn_play_again"));
    h.frames(2);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), g);
    EXPECT_EQ(game()->matches(), 0);
}

TEST(Match, NothingVibratesAndTheBoatCheersInItsOwnFive) {
    Harness h{"Match", {.seed = 20, .settings = {{"vibration_status", true}}}};
    const std::vector<std::string> cheers{"res/sounds/BoatSound/Gogogo.mp3", "res/sounds/BoatSound/iloveyou.mp3",
                                          "res/sounds/BoatSound/laughing.mp3", "res/sounds/BoatSound/Wahoo.mp3",
                                          "res/sounds/BoatSound/Yay.mp3"};
    engine::Node* boat = h.nodeByName("kids_in_boat0001");
    ASSERT_NE(boat, nullptr);
    for (int i = 0; i < 6; ++i) {
        h.tap(boat);
        EXPECT_NE(std::find(cheers.begin(), cheers.end(), h.playedSounds().back()), cheers.end()) << h.playedSounds().back();
        h.advance(0.2);
    }
    const std::size_t before = board_test::burstsOn(game()).size();
    h.tap(384, 1230);  // a miss: a funny sound and a burst
    EXPECT_TRUE(isFunny(h.playedSounds().back()));
    EXPECT_EQ(board_test::burstsOn(game()).size(), before + 1);
    h.tap(game()->board()[wrongIndex()]);
    h.tap(game()->board()[rightIndex()]);
    h.advance(1.0);
    EXPECT_TRUE(h.events("vibrate").empty());
}

TEST(Match, TheBackKeyGoesToPageOneWithoutAnAd) {
    Harness h{"Match", {.seed = 21}};
    h.keyBack();
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "MainScene");
    EXPECT_TRUE(h.events("bridge").empty());
}
