/*
 * Sets eight shadows in shuffled places and offers the animals one at a time through a single
 * reused sprite, pairing the two by tag. A tap on the right shadow and a drop on it both lead to
 * glideTo, whose end calls AnimationComplete; that puts the animal's picture on the shadow and has
 * RandomImage offer the next. records_ holds the animals not yet offered and shrinks with each
 * draw, so after InitObjects its indices no longer agree with board_ and placeSounds_, which keep
 * theirs. When it is empty at the end of a glide, the game is won.
 */
#include "games/puzzles/Match.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"

#include <cstdlib>
#include <optional>

using engine::RefPtr;
using engine::Vec2;
namespace lay = layout::match;

namespace {

// The tag is the only link between an animal and its shadow, as both sprites carry it. It must
// differ from row to row and from kNoRecord.
struct PictureRow {
    int tag;
    const char* match;  // the animal itself
    const char* board;  // its shadow
    const char* sound;
};

constexpr PictureRow kPictureTable[Match::kPictures] = {
    {55, "res/G_Match_it/image_01/image_01_match.png", "res/G_Match_it/image_01/image_01.png", "res/sounds/CommonAnimalSound/elephant.mp3"},
    {56, "res/G_Match_it/image_02/image_02_match.png", "res/G_Match_it/image_02/image_02.png", "res/sounds/CommonAnimalSound/rhino.mp3"},
    {57, "res/G_Match_it/image_03/image_03_match.png", "res/G_Match_it/image_03/image_03.png", "res/sounds/CommonAnimalSound/frog.mp3"},
    {58, "res/G_Match_it/image_04/image_04_match.png", "res/G_Match_it/image_04/image_04.png", "res/sounds/CommonAnimalSound/frog.mp3"},
    {59, "res/G_Match_it/image_05/image_05_match.png", "res/G_Match_it/image_05/image_05.png", "res/sounds/CommonAnimalSound/monkey.mp3"},
    {60, "res/G_Match_it/image_06/image_06_match.png", "res/G_Match_it/image_06/image_06.png", "res/sounds/CommonAnimalSound/rabbit.mp3"},
    {61, "res/G_Match_it/image_07/image_07_match.png", "res/G_Match_it/image_07/image_07.png", "res/sounds/CommonAnimalSound/cow.mp3"},
    {62, "res/G_Match_it/image_08/image_08_match.png", "res/G_Match_it/image_08/image_08.png", "res/sounds/CommonAnimalSound/pig.mp3"},
};

// The children's cheers of this scene's boat.
constexpr const char* kBoatSounds[] = {
    "res/sounds/BoatSound/Gogogo.mp3", "res/sounds/BoatSound/iloveyou.mp3", "res/sounds/BoatSound/laughing.mp3",
    "res/sounds/BoatSound/Wahoo.mp3",  "res/sounds/BoatSound/Yay.mp3",
};

constexpr float kGlideTime = 0.5f;  // onto its board picture
constexpr float kHomeTime = 0.3f;   // back home after a miss
constexpr float kFirstBurst = 0.1f;

SceneProfile matchProfile() {
    SceneProfile p = puzzle::baseProfile(lay::kFile);
    p.hiddenTag = lay::kSpare;
    p.musicVolume.reset();  // the track plays at the volume it has
    p.touchMoved = true;
    p.touchEnded = true;
    // A tap elsewhere: a funny sound and the common particle, never a vibration.
    p.feedback.vibration = 0;
    p.feedback.order = {FeedbackStep::Sound, FeedbackStep::Particle, FeedbackStep::Vibrate};
    p.boat.sounds.assign(std::begin(kBoatSounds), std::end(kBoatSounds));
    p.boat.vibrates = false;
    p.adOnBack = false;
    return p;
}

puzzle::PuzzleProfile matchPuzzle() {
    puzzle::PuzzleProfile p;
    p.playAgain = &Match::createScene;
    p.backTags = {puzzle::PuzzleFrame::kHomeTag, lay::kBack};
    p.wellDone.z = std::nullopt;
    p.wellDone.randomPicture = false;
    p.wellDone.scale = 0.9f;
    p.wellDone.end = puzzle::WellDoneStyle::End::Centre;
    return p;
}

} // namespace

Match::Match() : PuzzleFrame(matchProfile(), matchPuzzle()) {
    for (const PictureRow& row : kPictureTable) {
        records_.emplace_back(row.tag, row.match);
        boardPictures_.emplace_back(row.board);
        placeSounds_.emplace_back(row.sound);
    }
}

bool Match::initGame() {
    InitObjects();
    matches_ = 0;
    return true;
}

void Match::InitObjects() {
    // After this, index k means the same animal in all three lists. The loop below relies on that
    // for the tags, so it has to finish before RandomImage erases the first record.
    puzzle::shuffleAligned(puzzle::clockSeed(), records_, boardPictures_, placeSounds_);
    board_.clear();
    if (!layoutRoot_) return;  // no layout, no places
    for (int i = 0; i < kPictures; ++i) {
        const auto k = static_cast<std::size_t>(i);
        RefPtr<engine::Sprite> picture = engine::Sprite::create(boardPictures_[k]);
        if (engine::Node* place = layoutRoot_->getChildByTag(lay::kFirstPlace + i)) picture->setPosition(place->getPosition());
        picture->setTag(records_[k].first);
        board_.push_back(picture.get());
        layoutRoot_->addChild(picture);
    }
    if (engine::Node* place = layoutRoot_->getChildByTag(lay::kHome)) home_ = place->getPosition();
    // One sprite serves all eight animals; RandomImage gives it a picture, a tag and a position
    // for each turn.
    RefPtr<engine::Sprite> match = engine::Sprite::create();
    match_ = match.get();
    layoutRoot_->addChild(match);
    carried_.set(match_);
    RandomImage();
}

void Match::RandomImage() {
    // The empty test also keeps the modulo below from dividing by zero.
    if (records_.empty() || !match_) return;
    const auto n = static_cast<std::size_t>(lrand48() % static_cast<long>(records_.size()));
    match_->setTexture(records_[n].second);
    // After a match the sprite still lies on the shadow it glided to, so it is put back at once,
    // without a move.
    match_->setPosition(home_);
    match_->setTag(records_[n].first);
    // Erasing the record keeps an animal from being offered twice. The first draw leaves seven,
    // the eighth leaves none while that last animal is still to be matched.
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Match::glideTo(std::size_t i) {
    // The finger lets go first and running moves are stopped, for instance the way home after a
    // miss; otherwise they would compete with the glide for the position.
    carried_.release();
    match_->stopAllActions();
    gliding_.run(match_, engine::Sequence::create(engine::MoveTo::create(kGlideTime, board_[i]->getPosition()),
                                                  engine::CallFunc::create([this, i] { AnimationComplete(board_[i]); })));
}

bool Match::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    for (std::size_t i = 0; i < board_.size(); ++i) {
        engine::Sprite* picture = board_[i];
        if (!kit::hits(picture, touch)) continue;
        // A shadow already filled keeps its own tag, which the sprite no longer carries, so a tap
        // on it counts as wrong and only wiggles it.
        if (match_ && picture->getTag() == match_->getTag()) {
            // A second tap while the picture glides there would end the turn twice.
            if (gliding_.busy()) return true;
            SoundManager::getInstance()->playEffect(placeSounds_[i]);
            glideTo(i);
        } else {
            SoundManager::getInstance()->playEffect(randomEntry(profile_.feedback.effects));
            picture->runAction(puzzle::wiggle());
        }
        return true;
    }
    if (boatTap(point)) return true;
    tapFeedback(point);
    return true;
}

void Match::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // During a glide the position belongs to the action, and after the last match there is nothing
    // left to carry.
    if (gliding_.busy() || !match_ || match_->getTag() == kNoRecord) return;
    // Tried on each move and not at the start of the touch, so a tap alone does not begin a drag.
    carried_.pickUpUnder(touch->getID(), touch->getLocation());
    carried_.follow(touch->getID(), touch->getLocation());
}

void Match::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // A finger that carries nothing ends here, so lifting it after a tap neither disturbs a glide
    // nor sends the animal home.
    if (!carried_.drop(touch->getID())) return;
    // The animal's own position decides, not the finger's. It can be compared with the shadows'
    // boxes directly because they share the layout root as parent.
    const Vec2 at = match_->getPosition();
    std::optional<std::size_t> right;
    for (std::size_t i = 0; i < board_.size(); ++i) {
        engine::Sprite* picture = board_[i];
        if (!picture->getBoundingBox().containsPoint(at)) continue;
        if (picture->getTag() == match_->getTag()) {
            // The loop goes on after the right shadow is found, so a wrong one overlapping the
            // same point still wiggles.
            if (!right) right = i;
        } else {
            picture->runAction(puzzle::wiggle());  // silently: only a tap says the animal
        }
    }
    if (right) {
        glideTo(*right);
    } else {
        // The way home does not make gliding_ busy, so the animal can still be sent to its shadow
        // by a tap while it travels.
        match_->stopAllActions();
        match_->runAction(engine::MoveTo::create(kHomeTime, home_));
    }
}

void Match::AnimationComplete(engine::Sprite* board) {
    // Picture and texture rectangle are copied before RandomImage gives the sprite its next
    // picture.
    board->setTexture(RefPtr<engine::Texture>(match_->getTexture()));
    board->setTextureRect(match_->getTextureRect());
    ++matches_;
    // After the seventh match one record is left and is drawn here; after the eighth the list is
    // empty and the code goes on to the ending.
    if (!records_.empty()) {
        RandomImage();
        return;
    }
    // Matched all: the picture leaves the board and carries no record's tag any more, so
    // no board picture can take it a second time.
    match_->setVisible(false);
    match_->setTag(kNoRecord);
    startBursts(kFirstBurst);
    WellDone();
}
