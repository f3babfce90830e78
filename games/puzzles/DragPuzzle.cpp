/*
 * Deals shuffled pictures out to the outlines and lets the child bring one object into the
 * matching outline, by a tap or by a drag. InitObjects sets up the round; the touch handlers then
 * send the object on through snapInto or, after a drag that missed, back through goHome. From
 * snapInto, timed actions lead to AnimationComplete and on to WellDone. finishing_ is set at the
 * snap and closes the outlines and the object to touches, so that a round is won once.
 */
#include "games/puzzles/DragPuzzle.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"
#include "games/assets/FindDifference.hpp"

#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;
namespace lay = layout::dragpuzzle;

namespace {

// The four files of one kind. The constructor splits the rows into four lists, in which the same
// index has to keep meaning the same kind.
struct KindRow {
    const char* outline;
    const char* object;
    const char* yes;
    const char* no;
};

constexpr KindRow kKindTable[DragPuzzle::kKinds] = {
    {"res/E_Drag_Puzzle/object_01/object_hidden.png", "res/E_Drag_Puzzle/object_01/object_visible.png",
     "res/sounds/AnimalSound/lion1.mp3", "res/sounds/AnimalSound/lion2.mp3"},
    {"res/E_Drag_Puzzle/object_02/object_hidden.png", "res/E_Drag_Puzzle/object_02/object_visible.png",
     assets::finddifference::kHappy[7], assets::finddifference::kGrumpy[7]},
    {"res/E_Drag_Puzzle/object_03/object_hidden.png", "res/E_Drag_Puzzle/object_03/object_visible.png",
     assets::finddifference::kHappy[3], assets::finddifference::kGrumpy[3]},
    {"res/E_Drag_Puzzle/object_04/object_hidden.png", "res/E_Drag_Puzzle/object_04/object_visible.png",
     assets::finddifference::kHappy[4], assets::finddifference::kGrumpy[4]},
    {"res/E_Drag_Puzzle/object_05/object_hidden.png", "res/E_Drag_Puzzle/object_05/object_visible.png",
     "res/sounds/AnimalSound/goat1.mp3", "res/sounds/AnimalSound/goat2.mp3"},
    {"res/E_Drag_Puzzle/object_06/object_hidden.png", "res/E_Drag_Puzzle/object_06/object_visible.png",
     assets::finddifference::kHappy[1], assets::finddifference::kGrumpy[1]},
    {"res/E_Drag_Puzzle/object_07/object_hidden.png", "res/E_Drag_Puzzle/object_07/object_visible.png",
     assets::finddifference::kHappy[5], assets::finddifference::kGrumpy[5]},
    {"res/E_Drag_Puzzle/object_08/object_hidden.png", "res/E_Drag_Puzzle/object_08/object_visible.png",
     assets::finddifference::kHappy[6], assets::finddifference::kGrumpy[6]},
};

constexpr float kSnapTime = 0.5f;      // the object glides into the right outline
constexpr float kHomeTime = 0.3f;      // and back home after a miss
constexpr float kSettleTime = 0.1f;    // home, back to its own size
constexpr float kShrinkTime = 0.3f;    // in the outline, back to its own size
constexpr float kFirstBurst = 0.3f;

SceneProfile dragProfile() {
    SceneProfile p = puzzle::baseProfile(lay::kFile);
    p.touchMoved = true;
    p.touchEnded = true;
    // A tap elsewhere: vibration, the common particle, a funny sound.
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Particle, FeedbackStep::Sound};
    p.boat.speed = 0;  // it rocks in place until the first tap
    return p;
}

puzzle::PuzzleProfile dragPuzzle() {
    puzzle::PuzzleProfile p;
    p.playAgain = &DragPuzzle::createScene;
    p.backTags = {puzzle::PuzzleFrame::kHomeTag, lay::kSpare};
    p.wellDone.z = std::nullopt;
    p.wellDone.randomPicture = true;
    p.wellDone.scale = 0.8f;
    p.wellDone.end = puzzle::WellDoneStyle::End::BelowTop;
    return p;
}

} // namespace

DragPuzzle::DragPuzzle() : PuzzleFrame(dragProfile(), dragPuzzle()) {
    for (const KindRow& row : kKindTable) {
        outlinePictures_.emplace_back(row.outline);
        objectPictures_.emplace_back(row.object);
        yesSounds_.emplace_back(row.yes);
        noSounds_.emplace_back(row.no);
    }
}

bool DragPuzzle::initGame() {
    finishing_ = false;
    InitObjects();
    return true;
}

void DragPuzzle::InitObjects() {
    // Has to come before the sprites are made: from here on index i stands for the picture and
    // both sounds of outline i, and target_ is such an index too.
    puzzle::shuffleAligned(puzzle::clockSeed(), outlinePictures_, objectPictures_, yesSounds_, noSounds_);
    outlines_.clear();
    if (!layoutRoot_) return;  // no layout, no places
    for (int tag : lay::kOutlinePlaces) {
        // Subtracting the first place's tag turns a tag into a list index: the first place takes
        // entry 0, and a tag two above it takes entry 2.
        RefPtr<engine::Sprite> outline = engine::Sprite::create(outlinePictures_[static_cast<std::size_t>(tag - lay::kOutlinePlaces[0])]);
        if (engine::Node* place = layoutRoot_->getChildByTag(tag)) outline->setPosition(place->getPosition());
        outline->setTag(tag);
        outlines_.push_back(outline.get());
        layoutRoot_->addChild(outline);
    }
    // Drawn among the outlines and not among all the kinds, so that the object has its match on
    // the board.
    target_ = static_cast<int>(lrand48() % kOutlines);
    RefPtr<engine::Sprite> object = engine::Sprite::create(objectPictures_[static_cast<std::size_t>(target_)]);
    if (engine::Node* place = layoutRoot_->getChildByTag(lay::kHome)) home_ = place->getPosition();
    object->setPosition(home_);
    object_ = object.get();
    layoutRoot_->addChild(object);
    carried_.set(object_);
}

void DragPuzzle::snapInto(const engine::Sprite* outline) {
    // Set before the glide starts, so that the touch handlers leave the object alone. Releasing
    // the finger and stopping what runs, such as a glide home, leaves the new MoveTo as the one
    // thing that moves the object.
    finishing_ = true;
    carried_.release();
    object_->stopAllActions();
    object_->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapTime, outline->getPosition()),
                                                engine::CallFunc::create([this] { AnimationComplete(); })));
}

// The object glides for 0.3 s and then shrinks for 0.1 s, so it is at rest after 0.4 s. Stopping
// the old actions first keeps two glides from pulling at it together.
void DragPuzzle::goHome() {
    object_->stopAllActions();
    object_->runAction(engine::Sequence::create(engine::MoveTo::create(kHomeTime, home_), engine::ScaleTo::create(kSettleTime, 1.0f)));
}

bool DragPuzzle::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    // While a finger holds the object, or once it is on its way in, the outlines do not answer,
    // and a tap falls through to the boat and the common feedback.
    if (!finishing_ && !carried_.held()) {
        for (std::size_t i = 0; i < outlines_.size(); ++i) {
            engine::Sprite* outline = outlines_[i];
            if (!kit::hits(outline, touch)) continue;
            if (static_cast<int>(i) == target_) {
                // A tap skips the pick-up in onTouchMoved, so the lifted size is set here;
                // AnimationComplete brings it back to 1.
                object_->setScale(kLifted);
                snapInto(outline);
            } else {
                SoundManager::getInstance()->playEffect(noSounds_[i]);
                outline->runAction(puzzle::wiggle());
            }
            return true;
        }
    }
    if (boatTap(point)) return true;
    tapFeedback(point);
    return true;
}

void DragPuzzle::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // object_ stays null without a layout root. onTouchEnded needs no such test, as its drop
    // succeeds only after a pick-up made here.
    if (finishing_ || !object_) return;
    if (carried_.pickUpUnder(touch->getID(), touch->getLocation())) object_->setScale(kLifted);
    carried_.follow(touch->getID(), touch->getLocation());
}

void DragPuzzle::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (finishing_ || !carried_.drop(touch->getID())) return;
    // The outlines in order against the point the object was let go at.
    const Vec2 at = object_->getPosition();
    // Object and outlines are children of the layout root, so the position and the boxes are in
    // one space. What counts is the object's position, not its edges: merely overlapping an
    // outline is a miss. Where two boxes overlap, the first in the list decides.
    for (std::size_t i = 0; i < outlines_.size(); ++i) {
        engine::Sprite* outline = outlines_[i];
        if (!outline->getBoundingBox().containsPoint(at)) continue;
        if (static_cast<int>(i) == target_) {
            snapInto(outline);
        } else {
            goHome();
            SoundManager::getInstance()->playEffect(noSounds_[i]);
            outline->runAction(puzzle::wiggle());
        }
        return;
    }
    goHome();  // let go over no outline: home without a word
}

void DragPuzzle::AnimationComplete() {
    if (!finishing_) {
        object_->runAction(engine::ScaleTo::create(kShrinkTime, 1.0f));
        return;
    }
    // The glide took 0.5 s and the shrink below takes 0.3 s, so this sound comes half a second
    // after snapInto and WellDone 0.8 s after it.
    SoundManager::getInstance()->playEffect(yesSounds_[static_cast<std::size_t>(target_)]);
    startBursts(kFirstBurst);
    object_->runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkTime, 1.0f),
                                                engine::CallFunc::create([this] { WellDone(); })));
}
