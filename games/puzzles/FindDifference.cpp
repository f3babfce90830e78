/*
 * Runs an endless round of spot-the-odd-tile puzzles in a single scene. The constructor splits a
 * fixed animal table into parallel lists, and setup shuffles those lists alike and creates nine
 * sprites that every later round reuses. Each round deals the pictures, records which tile is the
 * odd one and flies the tiles from the middle to the grid. Finding that tile raises a flag that
 * shuts the tiles to taps, and starts the celebration. When the bursts run out, the burst callback
 * moves the animal counter on and deals the next round, which lowers the flag again.
 */
#include "games/puzzles/FindDifference.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Hit.hpp"
#include "games/layouts/FindDifferenceLayout.hpp"
#include "games/assets/FindDifference.hpp"

#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One animal's pictures and calls, kept in one row so they can't drift apart; the constructor
// splits the rows into four lists in which one index means one animal.
struct AnimalRow {
    const char* normal;
    const char* different;
    const char* good;  // the happy call
    const char* bad;   // the grumpy call
};

// The animals in their first order; a scene shuffles the four columns alike.
constexpr AnimalRow kAnimalTable[FindDifference::kAnimals] = {
    {"res/C_Find_Difference/Cow/cow_main.png", "res/C_Find_Difference/Cow/cow_different.png",
     assets::finddifference::kHappy[0], assets::finddifference::kGrumpy[0]},
    {"res/C_Find_Difference/Dog/dog_main.png", "res/C_Find_Difference/Dog/dog_different.png",
     assets::finddifference::kHappy[1], assets::finddifference::kGrumpy[1]},
    {"res/C_Find_Difference/Elephant/elephant_main.png", "res/C_Find_Difference/Elephant/elephant_different.png",
     assets::finddifference::kHappy[2], assets::finddifference::kGrumpy[2]},
    {"res/C_Find_Difference/Frog/frog_main.png", "res/C_Find_Difference/Frog/frog_different.png",
     assets::finddifference::kHappy[3], assets::finddifference::kGrumpy[3]},
    {"res/C_Find_Difference/Monkey/monkey_main.png", "res/C_Find_Difference/Monkey/monkey_different.png",
     assets::finddifference::kHappy[4], assets::finddifference::kGrumpy[4]},
    {"res/C_Find_Difference/Pig/pig_main.png", "res/C_Find_Difference/Pig/pig_different.png",
     assets::finddifference::kHappy[5], assets::finddifference::kGrumpy[5]},
    {"res/C_Find_Difference/Rabbit/rabbit_main.png", "res/C_Find_Difference/Rabbit/rabbit_different.png",
     assets::finddifference::kHappy[6], assets::finddifference::kGrumpy[6]},
    {"res/C_Find_Difference/Rhino/rhino_main.png", "res/C_Find_Difference/Rhino/rhino_different.png",
     assets::finddifference::kHappy[7], assets::finddifference::kGrumpy[7]},
};

constexpr const char* kPraise[] = {
    assets::finddifference::kPraise[0],
    assets::finddifference::kPraise[1],
    assets::finddifference::kPraise[2],
    assets::finddifference::kPraise[3],
};

// 0 is the different tile, 1 an ordinary one.
constexpr std::array<int, FindDifference::kTiles> kFirstKinds{0, 1, 1, 1, 1, 1, 1, 1, 1};

// The grid: tiles touching each other from (0.13 w + 50, 0.65 h + 50).
constexpr float kGridLeft = 0.13f, kGridTop = 0.65f, kGridShift = 50;

constexpr float kFlyIn = 0.5f;             // from the middle to the grid, growing from nothing
// The three turns add up to 15 - 30 + 15 = 0 degrees in 0.4 s, so a wiggled tile ends at the angle
// it started from.
constexpr float kWiggleSmall = 0.1f;       // +15°, then -30° in twice that, then +15°
constexpr float kFoundGrow = 1.0f;         // the found tile to the middle at double size
constexpr float kFoundEase = 2.0f;
constexpr float kFadeOthers = 0.5f;
// Counted from the tap, so the praise comes a second after the found tile has finished growing.
constexpr float kPraiseDelay = 2.0f;
constexpr float kFirstBurst = 1.2f;
constexpr float kTitleSize = 40;
constexpr int kTitleZ = 5;

SceneProfile differenceProfile() {
    SceneProfile p = puzzle::baseProfile(layout::difference::kFile);
    p.homePosition = {0.9f, 0.92f};
    p.homeTag = layout::difference::kSpare;
    // A tap elsewhere: vibration, a funny sound, the common particle.
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Sound, FeedbackStep::Particle};
    p.boat.speed = 2.0f;
    return p;
}

puzzle::PuzzleProfile differencePuzzle() {
    puzzle::PuzzleProfile p;
    p.playAgain = nullptr;  // no popup: the next animal comes by itself
    // The same tag that differenceProfile() sets as homeTag.
    p.backTags = {layout::difference::kSpare};
    return p;
}

} // namespace

FindDifference::FindDifference() : PuzzleFrame(differenceProfile(), differencePuzzle()), kinds_(kFirstKinds) {
    for (const AnimalRow& row : kAnimalTable) {
        normal_.emplace_back(row.normal);
        differentPicture_.emplace_back(row.different);
        good_.emplace_back(row.good);
        bad_.emplace_back(row.bad);
    }
    praise_.assign(std::begin(kPraise), std::end(kPraise));
}

bool FindDifference::initGame() {
    // Must come before InitObjects(), which copies the counter into current_ to choose the first
    // animal.
    counter_ = 0;
    InitObjects();
    found_ = false;

    RefPtr<engine::ui::Text> title = engine::ui::Text::create(kTitle, kTitleFont, kTitleSize);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
    title->setPosition(0.5f * measured_.width, 0.85f * measured_.height);
    title_ = title.get();
    addChild(title, kTitleZ);
    return true;
}

// Tile k's resting place, counted row by row: k = 5 gives row 1, column 2, so it stands two tile
// widths right of tile 0 and one tile height below it. The step is the tile's own content size, so
// its picture has to be set before this is called.
Vec2 FindDifference::place(int k) const {
    const engine::Size tile = tiles_[static_cast<std::size_t>(k)]->getContentSize();
    const int row = k / 3, column = k % 3;
    return {kGridLeft * measured_.width + static_cast<float>(column) * tile.width + kGridShift,
            kGridTop * measured_.height - static_cast<float>(row) * tile.height + kGridShift};
}

void FindDifference::InitObjects() {
    current_ = counter_;
    // One seed: the tile kinds, then the four animal columns alike, so they stay aligned.
    const std::uint32_t seed = puzzle::clockSeed();
    puzzle::shuffle(std::span<int>(kinds_), seed);
    // The same seed gives the same order only because the four lists are equally long. If one
    // animal's normal picture moves to index 5, its different picture and both calls move there
    // too.
    for (std::vector<std::string>* column : {&normal_, &differentPicture_, &good_, &bad_})
        puzzle::shuffle(*column, seed);

    tiles_.clear();
    // Without a layout root tiles_ stays empty, so taps find no tile and go on to the boat and the
    // feedback.
    if (!layoutRoot_) return;
    for (int k = 0; k < kTiles; ++k) {
        RefPtr<engine::Sprite> tile = engine::Sprite::create();
        tiles_.push_back(tile.get());
        // The layout root has to take the sprite within this pass: tiles_ holds a bare pointer,
        // and the local reference ends with the loop body.
        layoutRoot_->addChild(tile);
    }
    layOutTiles();
}

// Only the tile kinds are shuffled again. The animal lists keep their order, so all eight animals
// appear before one returns. The fade left the ordinary tiles transparent, hence the opacity
// reset; the caller must have advanced counter_ already.
void FindDifference::Restart() {
    found_ = false;
    current_ = counter_;
    puzzle::shuffle(std::span<int>(kinds_), puzzle::clockSeed());
    for (engine::Sprite* tile : tiles_) {
        tile->setScale(1.0f);
        tile->setRotation(0);
        tile->setOpacity(255);
    }
    layOutTiles();
}

void FindDifference::layOutTiles() {
    const auto animal = static_cast<std::size_t>(current_);
    for (int k = 0; k < static_cast<int>(tiles_.size()); ++k) {
        engine::Sprite* tile = tiles_[static_cast<std::size_t>(k)];
        const bool odd = kinds_[static_cast<std::size_t>(k)] == 0;
        // The shuffle only moves the single 0 in kinds_ about, so exactly one tile matches in each
        // round. With the 0 at index 4, different_ becomes 4, the middle of the grid.
        if (odd) different_ = k;
        // Comes before place(k) below, which measures the tile.
        tile->setTexture(odd ? differentPicture_[animal] : normal_[animal]);
        tile->setScale(0);
        tile->setPosition(0.5f * measured_.width, 0.5f * measured_.height);
        tile->runAction(engine::Spawn::create(engine::MoveTo::create(kFlyIn, place(k)), engine::ScaleTo::create(kFlyIn, 1.0f)));
    }
}

bool FindDifference::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!found_) {
        for (int k = 0; k < static_cast<int>(tiles_.size()); ++k) {
            engine::Sprite* tile = tiles_[static_cast<std::size_t>(k)];
            // Where tiles overlap, as they do while flying out of the middle, the first hit in
            // grid order takes the tap.
            if (!kit::hits(tile, touch)) continue;
            const auto animal = static_cast<std::size_t>(current_);
            if (k == different_) {
                SoundManager::getInstance()->playEffect(good_[animal]);
                Animation();
                // From here until Restart() the tile loop is skipped, so a second tap can't start
                // the celebration twice; taps still reach the boat and the feedback.
                found_ = true;
            } else {
                SoundManager::getInstance()->playEffect(bad_[animal]);
                // A wiggle already going (or the flight in) is not started again.
                if (!kit::isBusy(tile))
                    tile->runAction(engine::Sequence::create(engine::RotateBy::create(kWiggleSmall, 15),
                                                             engine::RotateBy::create(2 * kWiggleSmall, -30),
                                                             engine::RotateBy::create(kWiggleSmall, 15)));
            }
            return true;
        }
    }
    if (boatTap(point)) return true;
    tapFeedback(point);
    return true;
}

// Relies on different_ from the last layOutTiles(). Only that one tile gets past the continue, so
// the praise and the bursts are started once although they stand inside the loop.
void FindDifference::Animation() {
    const Vec2 middle{0.5f * measured_.width, 0.5f * measured_.height};
    for (int k = 0; k < static_cast<int>(tiles_.size()); ++k) {
        engine::Sprite* tile = tiles_[static_cast<std::size_t>(k)];
        if (k != different_) {
            tile->runAction(engine::FadeOut::create(kFadeOthers));
            continue;
        }
        tile->runAction(engine::EaseOut::create(
            engine::Spawn::create(engine::ScaleTo::create(kFoundGrow, 2.0f), engine::MoveTo::create(kFoundGrow, middle)),
            kFoundEase));
        tile->runAction(engine::Sequence::create(engine::DelayTime::create(kPraiseDelay),
                                                 engine::CallFunc::create([this] { PlayCongratsSound(); })));
        startBursts(kFirstBurst);
    }
}

void FindDifference::PlayCongratsSound() { SoundManager::getInstance()->playEffect(randomEntry(praise_)); }

// While showNext() reports a burst shown there is nothing more to do. Otherwise the counter moves
// on before Restart() reads it: after animal 3 comes 4, and after 7 the counter reaches 8 and
// wraps to 0. Unscheduling then stops further runs until the next find starts the bursts again.
void FindDifference::ShowParticles(float /*dt*/) {
    if (bursts_.showNext(this)) return;
    // The run after the fifth burst: the next animal, round again after the eighth.
    if (++counter_ >= kAnimals) counter_ = 0;
    Restart();
    unschedule(puzzle::Bursts::kKey);
}
