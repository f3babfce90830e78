/*
 * Runs a three-piece drag puzzle on nodes taken from the layout. initGame() finds the base and the
 * pieces and adds the hidden finished picture; SetPieces() then dresses those same nodes for the
 * puzzle wanted, so it has to come later. Touches go to the DragSet, a snap lowers remaining_, and
 * a touch end that finds it at 0 calls finish(), which schedules ChangePuzzle() and so leads back
 * to SetPieces(). One index, 0 to 2, means the same piece in pieceNodes_, pieces_, targets_ and
 * the picture names.
 */
#include "games/puzzles/PuzzleLayer.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/PropertyList.hpp"
#include "engine/TextureCache.hpp"
#include "engine/ui/ScrollView.hpp"
#include "games/kit/Hit.hpp"
#include "games/kit/SearchPath.hpp"
#include "games/assets/Shared.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

using engine::RefPtr;
using engine::Vec2;
namespace lay = layout::picturepuzzle;

namespace {

struct PuzzleRow {
    const char* folder;  // its pictures: puzzle_base, full_image, shape_001 ... shape_003
    const char* sound;
};

// The row number is the puzzle number: the strip buttons pick by it and the automatic change draws
// from the first five rows, so reordering the rows alters both.
constexpr PuzzleRow kPuzzleTable[PuzzleLayer::kPuzzles] = {
    {"res/PUZZLE/PUZZLE-001/", "sounds/Update/Puzzle/lion.mp3"},
    {"res/PUZZLE/PUZZLE-002/", "sounds/Update/Puzzle/cow.mp3"},
    {"res/PUZZLE/PUZZLE-003/", "sounds/Update/Puzzle/bigboat.mp3"},
    {"res/PUZZLE/PUZZLE-004/", "sounds/Update/Puzzle/jet.mp3"},
    {"res/PUZZLE/PUZZLE-005/", "sounds/Update/Puzzle/duckTrim.mp3"},
    {"res/PUZZLE/PUZZLE-006/", "sounds/Update/Puzzle/apple.mp3"},
    {"res/PUZZLE/PUZZLE-007/", "sounds/Update/Puzzle/elephant.mp3"},
    {"res/PUZZLE/PUZZLE-008/", "sounds/Update/Puzzle/Fish.mp3"},
};

// Preloaded when the scene is made, in this order.
constexpr const char* kPreloaded[] = {"apple", "bigboat", "cow", "duckTrim", "elephant", "Fish", "jet", "lion"};

constexpr const char* kParticleFiles[] = {
    assets::shared::kParticleGrape,
    assets::shared::kParticleCommon,
    assets::shared::kParticleExplosion,
    assets::shared::kParticleHeart,
};
constexpr int kParticlePictures = 8;  // "res/Particles/PUZZLE/1.png" ... "8.png"

constexpr int kHeldZ = 2;      // a held piece, in the layout root
constexpr int kFinishedZ = 2;  // the finished picture, in the layout root
constexpr float kPulse = 1.0f; // seconds to 1.1 and as long back

// Where the loose pieces are laid: fractions of the window size.
constexpr float kLooseLeft = 0.2f, kLooseRight = 0.8f, kLooseLow = 0.55f, kLooseHigh = 0.8f;

SceneProfile puzzleProfile() {
    SceneProfile p;
    p.layout = lay::kFile;
    p.hiddenTag = lay::kSpare;
    p.homePosition = {0.9f, 0.07f};
    p.homeTag = lay::kSpare;
    p.returnPage = 2;
    p.tracks.clear();
    // Dragging and snapping happen in onTouchMoved() and the finish in onTouchEnded(), so the
    // layer asks for both kinds of event.
    p.touchMoved = true;
    p.touchEnded = true;
    p.feedback.form = TapFeedback::Form::OwnParticle;
    p.feedback.vibration = 50;
    p.feedback.particleFiles.assign(std::begin(kParticleFiles), std::end(kParticleFiles));
    for (int i = 1; i <= kParticlePictures; ++i)
        p.feedback.particlePictures.push_back("res/Particles/PUZZLE/" + std::to_string(i) + ".png");
    p.adOnBack = false;
    return p;
}

} // namespace

PuzzleLayer::PuzzleLayer() : GameFrame(puzzleProfile()) {
    // The four lists are filled together, row by row, so puzzle_ is a valid index into each of
    // them.
    for (const PuzzleRow& row : kPuzzleTable) {
        const std::string folder = row.folder;
        bases_.push_back(folder + "puzzle_base.png");
        finishedPictures_.push_back(folder + "full_image.png");
        piecePictures_.push_back({folder + "shape_001.png", folder + "shape_002.png", folder + "shape_003.png"});
        sounds_.emplace_back(row.sound);
    }
}

float PuzzleLayer::randomFloatBetween(float a, float b) {
    // lrand48() runs from 0 to 2^31 - 1, and the division is done in double because a float cannot
    // hold all those values exactly. With a = 200, b = 800 and a draw of 2^30 the fraction is 0.5
    // and the result 500.
    return a + static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0) * (b - a);
}

bool PuzzleLayer::prepare() {
    engine::TextureCache::instance().removeUnusedTextures();
    // The layout's short paths are found through "res"; added once, however often the
    // puzzle is opened.
    kit::addSearchPathOnce("res");
    return true;
}

void PuzzleLayer::wireStrip() {
    if (!layoutRoot_) return;
    auto* strip = layoutRoot_->getChildByName<engine::ui::ScrollView>(lay::kStrip);
    if (!strip) return;
    for (const RefPtr<engine::Node>& child : strip->getChildren()) {
        // A search limited to position 0 is a prefix test: children whose names do not begin with
        // "btn" get no listener.
        if (child->getName().rfind("btn", 0) != 0) continue;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(child.get()))
            widget->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }
}

bool PuzzleLayer::initGame() {
    wireStrip();
    if (!layoutRoot_) return false;  // nothing to play on; the loader has said why
    base_ = layoutRoot_->getChildByName<engine::Sprite>(lay::kBase);
    for (std::size_t i = 0; i < pieceNodes_.size(); ++i)
        pieceNodes_[i] = layoutRoot_->getChildByName<engine::Sprite>(lay::kPieces[i]);
    // A missing base or piece ends the set-up here, which is why SetPieces() and finish() use
    // these pointers without testing them for null.
    if (!base_ || std::find(pieceNodes_.begin(), pieceNodes_.end(), nullptr) != pieceNodes_.end()) return false;

    // The first puzzle's picture only gives the sprite something to start with; SetPieces() swaps
    // the texture. It stands exactly where the base does, so finish() can show one and hide the
    // other.
    RefPtr<engine::Sprite> finished = engine::Sprite::create(finishedPictures_.front());
    finished->setVisible(false);
    finished->setPosition(base_->getPosition());
    finished_ = finished.get();
    layoutRoot_->addChild(finished, kFinishedZ);
    return true;
}

bool PuzzleLayer::initAfterHome() {
    SoundManager* sound = SoundManager::getInstance();
    // The path built here has to equal the one in the table, capital F of "Fish" included, so that
    // the file preloaded is the file finish() plays.
    for (const char* name : kPreloaded) sound->PreloadEffect(std::string("sounds/Update/Puzzle/") + name + ".mp3");
    SetPieces(0);
    return true;
}

void PuzzleLayer::SetPieces(int n) {
    // A number out of range is pulled to the nearest puzzle: -1 becomes 0 and 8 becomes 7.
    puzzle_ = std::clamp(n, 0, kPuzzles - 1);
    remaining_ = 3;
    const auto p = static_cast<std::size_t>(puzzle_);

    // The places of this puzzle's pieces; a file without them leaves the pieces unplaceable.
    targets_.fill(Vec2{-1e6f, -1e6f});
    if (std::optional<engine::PlistValue> shapes = engine::loadPropertyList(lay::kTargets)) {
        // The keys count from 1 and puzzle_ from 0, so puzzle 0 reads the key ending in 1.
        const engine::PlistValue* places = shapes->find(lay::kTargetKey + std::to_string(puzzle_ + 1));
        if (const engine::PlistValue::Array* list = places ? places->asArray() : nullptr) {
            // A list shorter than three leaves the far-off value for the rest, and an entry
            // lacking x or y gets it for that coordinate. Entries past the third are ignored.
            for (std::size_t i = 0; i < targets_.size() && i < list->size(); ++i)
                targets_[i] = {static_cast<float>((*list)[i].numberOr("x", -1e6)),
                               static_cast<float>((*list)[i].numberOr("y", -1e6))};
        }
    }

    // A strip button can ask for a new puzzle in the middle of a drag, so a held piece is let go
    // before the set is emptied.
    pieces_.dropAny();
    pieces_.clear();
    const float w = measured_.width, h = measured_.height;
    for (engine::Sprite* piece : pieceNodes_) {
        // In a window of 1000 x 600 the pieces land between 200 and 800 across and between 330 and
        // 480 up.
        const float x = randomFloatBetween(kLooseLeft * w, kLooseRight * w);
        const float y = randomFloatBetween(kLooseLow * h, kLooseHigh * h);
        piece->setPosition(x, y);
        // Undoes what the last puzzle left behind: a picked-up piece was given kHeldZ, and
        // finish() hid all three.
        piece->setLocalZOrder(0);
        piece->setVisible(true);
        // The order of adding fixes the number held() later returns, which is used to read
        // targets_.
        pieces_.add(piece);
    }

    base_->setTexture(bases_[p]);
    finished_->setTexture(finishedPictures_[p]);
    for (std::size_t i = 0; i < pieceNodes_.size(); ++i) pieceNodes_[i]->setTexture(piecePictures_[p][i]);
    base_->setVisible(true);
    finished_->setVisible(false);
}

engine::Sprite* PuzzleLayer::piece(int i) const {
    return i >= 0 && i < static_cast<int>(pieceNodes_.size()) ? pieceNodes_[static_cast<std::size_t>(i)] : nullptr;
}

// An index out of range gives (0, 0), unlike a piece without a place, which gives the far-off
// value.
engine::Vec2 PuzzleLayer::target(int i) const {
    return i >= 0 && i < static_cast<int>(targets_.size()) ? targets_[static_cast<std::size_t>(i)] : Vec2{};
}

bool PuzzleLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // One piece at a time: while one is held, other fingers take nothing and give nothing.
    if (pieces_.held() != kit::DragSet::kNone) return true;
    // Where loose pieces overlap, the lowest index under the finger is taken, whatever the drawing
    // order.
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        if (pieces_.placed(i) || !kit::hits(pieces_.node(i), touch)) continue;
        pieces_.pickUpPiece(i, touch->getID(), touch->getLocation(), kHeldZ);
        return true;
    }
    tapFeedback(convertTouchToNodeSpace(touch));
    return true;
}

void PuzzleLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // The index read next goes into targets_ unchecked, so a true result here has to mean that a
    // piece is held.
    if (!pieces_.dragTo(touch->getID(), touch->getLocation())) return;
    const int i = pieces_.held();
    const Vec2 place = targets_[static_cast<std::size_t>(i)];
    // It snaps in during the drag, at the first step that brings it near enough.
    if (kit::within(pieces_.heldNode()->getPosition(), place, kSnapRadius)) {
        pieces_.snap(i, place);
        // The count falls at the snap, but finish() waits for a touch to end, so the picture does
        // not change under the dragging finger.
        --remaining_;
    }
}

void PuzzleLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    pieces_.drop(touch->getID());
    if (remaining_ > 0) return;
    finish();
}

void PuzzleLayer::finish() {
    // Every touch end while the puzzle is done says it again and asks for the change
    // again; the first request's timer is the one that runs, 6 s after the finish.
    for (engine::Sprite* piece : pieceNodes_) piece->setVisible(false);
    finished_->setVisible(true);
    base_->setVisible(false);
    finished_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulse, 1.1f), engine::ScaleTo::create(kPulse, 1.0f)));
    SoundManager::getInstance()->playEffect(sounds_[static_cast<std::size_t>(puzzle_)]);
    if (!isScheduled(kChangeKey)) scheduleOnce([this](float dt) { ChangePuzzle(dt); }, kChangeDelay, kChangeKey);
}

void PuzzleLayer::ChangePuzzle(float /*dt*/) {
    SoundManager::getInstance()->StopAllSoundEffects();
    finished_->stopAllActions();
    // The draw covers 0 to 4 and takes no account of puzzle_, so the puzzle just finished can come
    // up again.
    SetPieces(static_cast<int>(lrand48() % kRandomPuzzles));
}

bool PuzzleLayer::leavesGame(int tag) const { return tag == lay::kSpare; }

void PuzzleLayer::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    // Done before the tag is looked at, so a pending change cannot replace the puzzle the child
    // has just picked.
    if (isScheduled(kChangeKey)) unschedule(kChangeKey);
    // The distance from the first button is the puzzle number: kFirstPuzzleButton + 3 lays out
    // puzzle 3, the jet.
    if (tag >= lay::kFirstPuzzleButton && tag < lay::kFirstPuzzleButton + kPuzzles) SetPieces(tag - lay::kFirstPuzzleButton);
    else if (tag == lay::kSpare) keyBackPressed();
}
