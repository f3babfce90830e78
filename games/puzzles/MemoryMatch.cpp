/*
 * Runs a card-pairs game as a chain of timed flips, where the end of one animation calls the next
 * step. A tap goes through OpenCard(), FlipAnimation1() and FlipAnimation2(), which compares the
 * turn's cards and either keeps them or sends them through ReverseFlip1(), ReverseFlip2() and
 * CloseCardDone(). The hint's cards close along that same path, so inHint_ tells them from a
 * failed turn's. flipping_, closing_ and hintActive_ together block new cards meanwhile. Card
 * numbers 0 to 7 index cards_, open_ and inHint_ directly, and the two tables after deckStart() is
 * added.
 */
#include "games/puzzles/MemoryMatch.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SimpleAudio.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Hit.hpp"
#include "games/layouts/MemoryMatchLayout.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <cstdlib>
#include <iterator>
#include <span>

using engine::RefPtr;
using engine::Vec2;

namespace {

// The card tables: entry i is a card of pair value kPairValues[i] showing kPictures[i].
constexpr int kTableSize = 16;
// Equal values sit side by side from an even index, in step with the pictures, because a match is
// decided on these numbers alone and not on the picture shown.
constexpr int kPairValues[kTableSize] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
constexpr const char* kPictures[kTableSize] = {
    assets::memory::kFronts[0], assets::memory::kFronts[0],
    assets::memory::kFronts[1], assets::memory::kFronts[1],
    assets::memory::kFronts[2], assets::memory::kFronts[2],
    assets::memory::kFronts[3], assets::memory::kFronts[3],
    assets::memory::kFronts[4], assets::memory::kFronts[4],
    assets::memory::kFronts[5], assets::memory::kFronts[5],
    assets::memory::kFronts[6], assets::memory::kFronts[6],
    assets::memory::kFronts[7], assets::memory::kFronts[7],
};
// A game uses the eight entries from one of these: four consecutive designs, each twice.
constexpr int kDeckStarts[] = {0, 2, 4, 6, 8};
// The starts are even so that no window splits a pair, and the last one, 8, plus eight cards just
// reaches the table's end at 16. Start 2, for example, gives the values 2, 2, 3, 3, 4, 4, 5, 5.
constexpr int kDecks = static_cast<int>(std::size(kDeckStarts));

// The grid: cell centres from (0.2 w, 0.7 h), a card and 50 units apart across, a card
// and 20 units apart down. The middle cell holds the hint button.
constexpr float kGridLeft = 0.2f, kGridTop = 0.7f;
constexpr float kGapX = 50, kGapY = 20;
constexpr int kMiddleRow = 1, kMiddleColumn = 1;

constexpr float kHalfFlip = 0.2f;   // from flat to the edge, or back
// Counted from fully open: a hinted card takes 0.2 + 0.2 + 2.0 + 0.2 + 0.2 = 2.8 s from its first
// flip until it is closed.
constexpr float kHintShown = 2.0f;  // the hint's cards stay open this long
constexpr float kFirstBurst = 0.1f;
constexpr int kSparkleZ = 4;

SceneProfile memoryProfile() {
    SceneProfile p = puzzle::baseProfile(layout::memory::kFile);
    // A tap elsewhere: vibration, a funny sound, the common particle.
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Sound, FeedbackStep::Particle};
    p.boat.speed = 2.0f;
    p.stopOnBack = SceneProfile::StopOnBack::SimpleAudio;
    return p;
}

puzzle::PuzzleProfile memoryPuzzle() {
    puzzle::PuzzleProfile p;
    p.playAgain = &MemoryMatch::createScene;
    p.backTags = {puzzle::PuzzleFrame::kHomeTag, layout::memory::kSpare};
    p.wellDone.z = std::nullopt;
    p.wellDone.randomPicture = true;
    p.wellDone.scale = 1.0f;
    p.wellDone.end = puzzle::WellDoneStyle::End::Centre;
    return p;
}

} // namespace

MemoryMatch::MemoryMatch() : PuzzleFrame(memoryProfile(), memoryPuzzle()) {
    // The tables are copied into members because the shuffle works in place and the constants
    // cannot change.
    pairValues_.assign(std::begin(kPairValues), std::end(kPairValues));
    pictures_.assign(std::begin(kPictures), std::end(kPictures));
}

bool MemoryMatch::prepare() {
    if (SoundManager::getInstance()->isSndEnable()) {
        engine::SimpleAudio::preloadEffect(kFlipSound);
        engine::SimpleAudio::preloadEffect(kMagicSound);
    }
    return PuzzleFrame::prepare();
}

bool MemoryMatch::initGame() {
    // Fetched before InitObjects(), which moves the button into the grid.
    if (layoutRoot_) hint_ = layoutRoot_->getChildByTag<engine::ui::Widget>(layout::memory::kHint);
    InitObjects();
    // open_, inHint_ and pairsFound_ are not reset here: they hold their in-class starting values,
    // so this set-up presumes a newly constructed layer.
    previous_ = current_ = -1;
    cardsThisTurn_ = 0;
    flipping_ = hintActive_ = false;
    closing_ = 0;
    return true;
}

int MemoryMatch::deckStart() const { return kDeckStarts[deck_]; }

// Takes a card number from 0 to 7 without checking it. The highest index reached is 8 + 7 = 15,
// the last table entry.
int MemoryMatch::pairValue(int card) const { return pairValues_[static_cast<std::size_t>(deckStart() + card)]; }

const std::string& MemoryMatch::picture(int card) const {
    return pictures_[static_cast<std::size_t>(deckStart() + card)];
}

void MemoryMatch::InitObjects() {
    // lrand48() returns no negative numbers, so the remainder is a valid index, 0 to 4.
    deck_ = static_cast<int>(lrand48() % kDecks);
    // One seed for both shuffles: each picture keeps its pair value.
    const std::uint32_t seed = puzzle::clockSeed();
    const auto window = static_cast<std::size_t>(deckStart());
    puzzle::shuffle(std::span(pairValues_).subspan(window, kCards), seed);
    puzzle::shuffle(std::span(pictures_).subspan(window, kCards), seed);

    cards_.clear();
    if (!layoutRoot_) return;
    const float w = measured_.width, h = measured_.height;
    // The picture's size sets the grid's pitch: a card back 150 wide would put the columns 200
    // apart.
    const engine::Size card = engine::Sprite::create(kBack)->getContentSize();
    const auto cell = [&](int row, int column) {
        return Vec2{kGridLeft * w + static_cast<float>(column) * (card.width + kGapX),
                    kGridTop * h - static_cast<float>(row) * (card.height + kGapY)};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Skipping this cell makes the card numbers run 0, 1, 2 along the top, 3 and 4 on
            // either side of the button, and 5, 6, 7 along the bottom.
            if (row == kMiddleRow && column == kMiddleColumn) {
                if (hint_) hint_->setPosition(cell(row, column));
                continue;
            }
            RefPtr<engine::Sprite> back = engine::Sprite::create(kBack);
            back->setPosition(cell(row, column));
            // Only a bare pointer is stored; being a child of the layout root keeps the sprite
            // alive after the local reference ends with this pass of the loop.
            cards_.push_back(back.get());
            layoutRoot_->addChild(back);
        }
}

bool MemoryMatch::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!cardsBlocked()) {
        for (int k = 0; k < static_cast<int>(cards_.size()); ++k) {
            // An open card is passed over: the tap goes on to the boat and the feedback.
            if (isOpen(k) || !kit::hits(cards_[static_cast<std::size_t>(k)], touch)) continue;
            OpenCard(k);
            return true;
        }
    }
    if (boatTap(point)) return true;
    tapFeedback(point);
    return true;
}

// Shifts the last card into previous_. For a turn of cards 2 and 5, (previous_, current_) goes
// from (-1, -1) to (-1, 2) to (2, 5), which is why FlipAnimation2() puts both back to -1 when the
// turn ends.
void MemoryMatch::OpenCard(int k) {
    previous_ = current_;
    current_ = k;
    // Marked before the flip starts, so a hint pressed during the animation leaves this card out.
    open_[static_cast<std::size_t>(k)] = true;
    flipping_ = true;
    SoundManager::getInstance()->playEffect(kFlipSound);
    cards_[static_cast<std::size_t>(k)]->runAction(engine::Sequence::create(
        engine::FlipBy::create(kHalfFlip, 90), engine::CallFunc::create([this, k] { FlipAnimation1(k); })));
}

void MemoryMatch::FlipAnimation1(int k) {
    engine::Sprite* card = cards_[static_cast<std::size_t>(k)];
    card->setTexture(picture(k));
    card->runAction(engine::Sequence::create(engine::FlipBy::create(kHalfFlip, 90),
                                             engine::CallFunc::create([this] { FlipAnimation2(); })));
}

void MemoryMatch::FlipAnimation2() {
    // Cleared ahead of the early return, or the turn's second card could not be tapped.
    flipping_ = false;
    if (++cardsThisTurn_ == 1) return;  // the first card of the turn stays open

    if (!CheckIfMatched()) {
        SoundManager::getInstance()->playEffect(kFlipSound);
        for (int k : {previous_, current_}) {
            if (k < 0) continue;
            ReverseFlip1(k);
            // Counts as closed at once, though turning back takes 0.4 s. For that time closing_
            // blocks taps, and the isBusy() test keeps a new hint off the card.
            open_[static_cast<std::size_t>(k)] = false;
        }
    } else if (pairsFound_ == kPairs) {
        startBursts(kFirstBurst);
        WellDone();
    }
    cardsThisTurn_ = 0;
    previous_ = current_ = -1;
}

bool MemoryMatch::CheckIfMatched() {
    // Card -1 means none chosen, and the table lookups below do not check for it.
    if (previous_ < 0 || current_ < 0) return false;
    if (pairValue(previous_) != pairValue(current_)) return false;
    SoundManager::getInstance()->playEffect(kMagicSound);
    for (int k : {previous_, current_}) {
        const engine::Sprite* card = cards_[static_cast<std::size_t>(k)];
        RefPtr<engine::ParticleSystem> sparkle = engine::ParticleSystem::create(kMagicParticle);
        sparkle->setAutoRemoveOnFinish(true);
        // The card's position is in its parent's space while the sparkle becomes a child of this
        // layer, so the point is converted by way of world space.
        sparkle->setPosition(convertToNodeSpace(card->getParent()->convertToWorldSpace(card->getPosition())));
        addChild(sparkle, kSparkleZ);
    }
    ++pairsFound_;
    return true;
}

void MemoryMatch::ReverseFlip1(int k) {
    // Goes up once for each card, after a failed turn and at the end of a hint alike.
    // CloseCardDone() takes it down again, so the two must stay paired or cards would remain
    // blocked.
    ++closing_;
    cards_[static_cast<std::size_t>(k)]->runAction(engine::Sequence::create(
        engine::FlipBy::create(kHalfFlip, -90), engine::CallFunc::create([this, k] { ReverseFlip2(k); })));
}

void MemoryMatch::ReverseFlip2(int k) {
    engine::Sprite* card = cards_[static_cast<std::size_t>(k)];
    card->setTexture(kBack);
    card->runAction(engine::Sequence::create(engine::FlipBy::create(kHalfFlip, -90),
                                             engine::CallFunc::create([this, k] { CloseCardDone(k); })));
}

void MemoryMatch::CloseCardDone(int k) {
    --closing_;
    auto& shown = inHint_[static_cast<std::size_t>(k)];
    // A failed turn's card ends here; a hint's card goes on to the count, and the last one to
    // close ends the hint.
    if (!shown) return;
    shown = false;
    if (--hintCards_ == 0) EndHint();
}

void MemoryMatch::onOtherButton(engine::ui::Widget* /*widget*/, int tag) {
    // A second press while the hint runs is ignored, so hintCards_ is not reset under cards still
    // on show.
    if (tag != layout::memory::kHint || hintActive_) return;
    if (hint_) {
        hint_->setBright(false);
        hint_->setEnabled(false);
    }
    ShowCardsOnHint();
}

void MemoryMatch::ShowCardsOnHint() {
    hintActive_ = true;
    hintCards_ = 0;
    for (int k = 0; k < static_cast<int>(cards_.size()); ++k) {
        engine::Sprite* card = cards_[static_cast<std::size_t>(k)];
        // Open cards stay as they are; a card still turning back is left to finish.
        if (isOpen(k) || kit::isBusy(card)) continue;
        inHint_[static_cast<std::size_t>(k)] = true;
        ++hintCards_;
        card->runAction(engine::Sequence::create(engine::FlipBy::create(kHalfFlip, 90),
                                                 engine::CallFunc::create([this, k] { ShowAllCards(k); })));
    }
    // With no closed card (every pair found) the button stays greyed and disabled.
}

void MemoryMatch::ShowAllCards(int k) {
    engine::Sprite* card = cards_[static_cast<std::size_t>(k)];
    card->setTexture(picture(k));
    card->runAction(engine::Sequence::create(engine::FlipBy::create(kHalfFlip, 90), engine::DelayTime::create(kHintShown),
                                             engine::CallFunc::create([this, k] { CloseAllCards(k); })));
}

void MemoryMatch::CloseAllCards(int k) { ReverseFlip1(k); }

void MemoryMatch::EndHint() {
    hintActive_ = false;
    if (hint_) {
        hint_->setEnabled(true);
        hint_->setBright(true);
    }
}
