#include "games/puzzles/Jigsaw.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/assets/Jigsaw.hpp"
#include "games/kit/Hit.hpp"

#include <cstdio>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

using AnimalRow = assets::jigsaw::Animal;
constexpr const auto& kAnimalTable = assets::jigsaw::kAnimals;
static_assert(assets::jigsaw::kAnimals.size() == Jigsaw::kAnimals);

constexpr float kTurns[4] = {0, 90, 180, 270};  // a tile's starting rotation, degrees
constexpr float kTurnTime = 0.1f;               // one quarter turn
constexpr float kSlideTime = 1.0f;              // the tiles close the 10-unit gaps
// Must stay longer than kSlideTime, because AnimationComplete takes the first tile's position as
// final. With less than 1 s the whole picture would be centred on a grid that is still closing.
constexpr float kCelebrationDelay = 1.2f;       // from the closing to the celebration
constexpr float kFirstBurst = 0.1f;
constexpr int kFullPictureZ = 2;
constexpr int kPopupZ = 2;                      // in the layout root

// Each tile, in tag order, slides 10 units along both axes towards the grid's centre.
constexpr Vec2 kSlides[4] = {{+10, -10}, {-10, -10}, {+10, +10}, {-10, +10}};

SceneProfile jigsawProfile() {
    SceneProfile p = puzzle::baseProfile(layout::jigsaw::kFile);
    // A tap elsewhere: vibration, a funny sound, the common particle.
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Sound, FeedbackStep::Particle};
    p.touchMoved = true;  // registered; they do nothing
    p.touchEnded = true;
    return p;
}

puzzle::PuzzleProfile jigsawPuzzle() {
    puzzle::PuzzleProfile p;
    p.playAgain = &Jigsaw::createScene;
    p.backTags = {puzzle::PuzzleFrame::kHomeTag, layout::jigsaw::kSpare};
    p.wellDone.z = kPopupZ;
    p.wellDone.randomPicture = true;
    p.wellDone.scale = 0.8f;
    p.wellDone.end = puzzle::WellDoneStyle::End::BelowTop;
    return p;
}

} // namespace

Jigsaw::Jigsaw() : PuzzleFrame(jigsawProfile(), jigsawPuzzle()) {
    for (const AnimalRow& row : kAnimalTable) {
        tilePictures_.push_back(row.tiles);
        wholePictures_.emplace_back(row.whole);
        animalSounds_.emplace_back(row.sound);
    }
}

bool Jigsaw::initGame() {
    InitObjects();
    completed_ = false;
    return true;
}

void Jigsaw::InitObjects() {
    animal_ = static_cast<int>(lrand48() % kAnimals);
    tiles_.clear();
    if (!layoutRoot_) return;  // no layout, no places for the tiles
    const std::array<const char*, 4>& pictures = tilePictures_[static_cast<std::size_t>(animal_)];
    for (int tag : kTileTags) {
        RefPtr<engine::Sprite> tile = engine::Sprite::create(pictures[static_cast<std::size_t>(tag - 36)]);
        if (engine::Node* place = layoutRoot_->getChildByTag(tag)) tile->setPosition(place->getPosition());
        tile->setRotation(kTurns[lrand48() % 4]);
        tile->setTag(tag);
        tiles_.push_back(tile.get());
        layoutRoot_->addChild(tile);
    }
}

bool Jigsaw::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    // While a tile turns, or after completion, a tap on a tile falls through to the boat and the
    // general feedback.
    if (!completed_ && ready()) {
        for (engine::Sprite* tile : tiles_) {
            if (!kit::hits(tile, touch)) continue;
            SoundManager::getInstance()->playEffect(randomEntry(profile_.feedback.effects));
            // The next tile answers once this turn and its count have ended.
            turning_.run(tile, engine::Sequence::create(engine::RotateBy::create(kTurnTime, 90.0f),
                                                       engine::CallFunc::create([this] { ConnectJigsawPieces(); })));
            return true;
        }
    }
    if (boatTap(point)) return true;
    tapFeedback(point);
    return true;
}

void Jigsaw::ConnectJigsawPieces() {
    if (completed_) return;
    // Counted afresh after each turn, since a tap can also turn an upright tile away again.
    upright_ = 0;
    for (engine::Sprite* tile : tiles_) {
        // The angle read before the reduction decides: a fourth turn reads 360 and counts,
        // a fifth reads 450, becomes 90 and does not.
        const float r = tile->getRotation();
        if (r > 360) tile->setRotation(r - 360);
        const int whole = static_cast<int>(r);
        if (whole == 0 || whole == 360) ++upright_;
    }
    // The second test keeps i within the four entries of kSlides.
    if (upright_ == static_cast<int>(kTileTags.size()) && tiles_.size() == kTileTags.size()) {
        // Set before the slide starts, so no tap can turn a tile while the grid closes or during
        // the wait for the celebration.
        completed_ = true;
        for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->runAction(engine::MoveBy::create(kSlideTime, kSlides[i]));
        runAction(engine::Sequence::create(engine::DelayTime::create(kCelebrationDelay),
                                           engine::CallFunc::create([this] { AnimationComplete(); })));
    }
}

void Jigsaw::AnimationComplete() {
    SoundManager::getInstance()->playEffect(animalSounds_[static_cast<std::size_t>(animal_)]);
    startBursts(kFirstBurst);

    if (!tiles_.empty()) {
        // The centre of the closed grid: the top-left tile's centre moved by half a tile.
        const engine::Sprite* first = tiles_.front();
        const engine::Size tile = first->getContentSize();
        // With y pointing up, the centre lies right of and below the top-left tile's centre: a 200
        // x 200 tile at (300, 500) gives (400, 400). The sum is made in the layout root's
        // coordinates, but the whole picture is a child of this layer, hence the way through world
        // space and back.
        const Vec2 centre = layoutRoot_->convertToWorldSpace(first->getPosition() +
                                                             Vec2{0.5f * tile.width, -0.5f * tile.height});
        RefPtr<engine::Sprite> whole = engine::Sprite::create(wholePictures_[static_cast<std::size_t>(animal_)]);
        whole->setPosition(convertToNodeSpace(centre));
        // Starts invisible so that the fade-in below has something to do while the tiles fade out
        // in the same 0.1 s.
        whole->setOpacity(0);
        fullPicture_ = whole.get();
        addChild(whole, kFullPictureZ);

        for (engine::Sprite* t : tiles_) t->runAction(engine::FadeOut::create(0.1f));
        fullPicture_->runAction(engine::FadeIn::create(0.1f));
        // Runs beside the fade-in. One pulse takes 3 s: a second at rest, a second down to 0.8 and
        // a second back to full size.
        fullPicture_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::ScaleTo::create(1.0f, 0.8f), engine::ScaleTo::create(1.0f, 1.0f))));
    }
    WellDone();
}
