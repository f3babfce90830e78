/*
 * Keeps a fixed set of bubbles rising in two columns, reusing each sprite. A timed step sends a
 * bubble back below the screen when it has passed the top or has no action left, and also moves
 * the boat. A tapped bubble stops, swells and then goes to blast(), which leaves a flash in its
 * place and restarts it from below. Touches are offered to the bubbles first, then to the boat,
 * and the rest get a particle burst and a funny sound.
 */
#include "games/play/BubblesGame.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/TextureCache.hpp"
#include "games/assets/BubblesGame.hpp"
#include "games/assets/Shared.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"

#include <algorithm>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr const auto& kBubblePaths = assets::bubbles::kBubbles;
constexpr int kBubblePictures = static_cast<int>(kBubblePaths.size());
constexpr int kBurstPictures = 6;  // the burst takes its texture from pictures 01-06
constexpr float kBlastFrameTime = 0.05f;
constexpr const char* kBurstFile = assets::shared::kParticleGrape;
constexpr int kBurstZ = 3;
constexpr long kBurstVibration = 30;

constexpr float kBoatSpeed = 3.0f;  // units a step, so 30 a second

// Where a bubble starts: its column's side of the centre and its depth by tag.
constexpr float kColumnGap = 100;
constexpr long kColumnSpread = 200;
// Depth grows with the tag, so the bubbles arrive spread out: tag 1 starts at y -290 to -339, tag
// 2 at -520 to -619.
constexpr long kEvenDepth = 260, kOddDepth = 290;         // units below the bottom per tag
constexpr long kEvenDepthSpread = 100, kOddDepthSpread = 50;
constexpr float kTargetLow = 1.1f, kTargetHigh = 1.2f;    // of the visible height
constexpr int kShortestRise = 12, kLongestRise = 20;      // seconds, [12, 20)
constexpr float kTopMargin = 150;                         // above the height: start again

// The swell of a tapped bubble, by the pop counter (the last row for 4 and above).
struct SwellRow {
    int pop;        // pop sound 1-4
    float scale;
    float seconds;
    int next;       // the pop counter afterwards
};
// Indexed by the pop counter, which next moves on: from 0 the pop sounds run 1, 2, 3, 4, 1, and
// then 1, 2 again, because the last row returns to 0.
constexpr SwellRow kSwellTable[] = {
    {1, 2.0f, 2.0f, 1},
    {2, 1.3f, 0.1f, 2},
    {3, 2.5f, 2.9f, 3},
    {4, 1.2f, 0.1f, 4},
    {1, 2.0f, 2.0f, 0},
};

SceneProfile bubblesProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Visible;
    p.background = assets::bubbles::kBackground;
    p.homePosition = {0.9f, 0.92f};
    p.homeTag = 1000;
    p.boat.speed = kBoatSpeed;  // the scene makes the boat itself and steps it with its bubbles
    return p;
}

} // namespace

// b is excluded and must be greater than a, since b - a is the divisor. RandomRange(12, 20) adds a
// remainder of 0 to 7 and gives 12 to 19.
int BubblesGame::RandomRange(int a, int b) { return a + static_cast<int>(lrand48() % (b - a)); }

BubblesGame::BubblesGame() : GameFrame(bubblesProfile()) {
    for (int i = 1; i <= 4; ++i) popSounds_.push_back("res/sounds/BalloonPop/pop" + std::to_string(i) + ".mp3");
    funnySounds_ = {assets::shared::kDing};
    funnySounds_.insert(funnySounds_.end(), assets::shared::kFunnySounds.begin(), assets::shared::kFunnySounds.end());
    funnySounds_.emplace_back(assets::shared::kSqueakyShoe);
}

bool BubblesGame::initGame() {
    blastFrames_ = kit::makeAnimation(kit::frameSeries(assets::bubbles::kBlast), kBlastFrameTime);
    // The start places and targets are computed from measured_, so the size must be known by now.
    addObjects();
    return true;
}

bool BubblesGame::initAfterHome() {
    makeBoat();  // its own, stepped with the bubbles
    schedule([this](float) { step(); }, kStepSeconds, "bubbles");
    // burst() picks from this list by a remainder of 6, so it needs at least six entries.
    for (int i = 1; i <= kBubblePictures; ++i) bubblePictures_.emplace_back(kBubblePaths[static_cast<std::size_t>(i - 1)]);
    popCounter_ = 0;
    boat_.speed = kBoatSpeed;
    return true;
}

void BubblesGame::addObjects() {
    bubbles_.clear();
    for (int t = 1; t <= kBubbles; ++t) {
        RefPtr<engine::Sprite> bubble = engine::Sprite::create(kBubblePaths[static_cast<std::size_t>((t - 1) % kBubblePictures)]);
        // The tag must be set before the next call, which reads it to choose the column and depth.
        bubble->setTag(t);
        initializeBubblePostion(bubble.get());
        addChild(bubble, 0);
        bubbles_.push_back(bubble.get());
    }
}

void BubblesGame::makeBoat() {
    RefPtr<engine::Sprite> boat = engine::Sprite::create(BoatProfile::kPicture);
    boat_.size = boat->getContentSize();
    boat->setPosition(0.5f * measured_.width, origin_.y + 0.5f * boat_.size.height);
    boat_.node = boat.get();
    addChild(boat, 0);
    BoatAnimation();
}

void BubblesGame::initializeBubblePostion(engine::Sprite* bubble) {
    // A rise or swell still running would pull the bubble away from its new start place.
    bubble->stopAllActions();
    const int t = bubble->getTag();
    float x, y;
    if (t % 2 == 0) {
        x = 0.5f * measured_.width + kColumnGap + static_cast<float>(lrand48() % kColumnSpread);
        y = static_cast<float>(-kEvenDepth * t - lrand48() % kEvenDepthSpread);
    } else {
        x = 0.5f * measured_.width - kColumnGap - static_cast<float>(lrand48() % kColumnSpread);
        y = static_cast<float>(-kOddDepth * t - lrand48() % kOddDepthSpread);
    }
    bubble->setPosition(x, y);
    const int target = RandomRange(static_cast<int>(kTargetLow * measured_.height), static_cast<int>(kTargetHigh * measured_.height));
    const int seconds = RandomRange(kShortestRise, kLongestRise);
    // x is the same at both ends, so the bubble rises straight up. The time does not depend on the
    // distance, so bubbles that start deeper tend to rise faster.
    bubble->runAction(engine::MoveTo::create(static_cast<float>(seconds), {x, static_cast<float>(target)}));
}

void BubblesGame::step() {
    // For a height of 1000 the targets are 1100 to 1199 and the margin line is 1150. A rise to
    // 1180 restarts after crossing the line; one to 1120 never reaches it and restarts once its
    // action has ended. A swelling bubble still has an action, so it does not count as finished.
    for (engine::Sprite* bubble : bubbles_) {
        // A bubble whose rise ended below the margin would otherwise hang at the top for good.
        if (bubble->getPositionY() > measured_.height + kTopMargin || !kit::isBusy(bubble)) {
            bubble->stopAllActions();
            initializeBubblePostion(bubble);
        }
    }
    stepBoat();
}

bool BubblesGame::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 at = touch->getLocation();
    engine::debugLog("GameScene::onTouchBegan id = %d, x = %f, y = %f", touch->getID(), static_cast<double>(at.x),
                static_cast<double>(at.y));
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The first hit in creation order wins, so of two overlapping bubbles the one with the lower
    // tag pops.
    for (engine::Sprite* bubble : bubbles_) {
        if (!kit::hits(bubble, touch)) continue;
        const SwellRow& row = kSwellTable[std::min(popCounter_, 4)];
        SoundManager::getInstance()->playEffect(popSounds_[static_cast<std::size_t>(row.pop - 1)]);
        popCounter_ = row.next;
        // On a bubble already swelling this also cancels the pending blast; a new swell starts
        // from the size reached, and one blast follows.
        bubble->stopAllActions();  // its rise stops where it is
        bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(row.seconds, row.scale),
                                                   engine::CallFunc::create([this, bubble] { blast(bubble); })));
        return true;
    }
    if (boatTap(point)) return true;
    burst(point);
    return true;
}

void BubblesGame::burst(Vec2 point) {
    vibrateIfOn(kBurstVibration);
    RefPtr<engine::ParticleSystem> burst = engine::ParticleSystem::create(kBurstFile);
    burst->setTexture(engine::TextureCache::instance().addImage(
        bubblePictures_[static_cast<std::size_t>(lrand48() % kBurstPictures)]));
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(point);
    addChild(burst, kBurstZ);
    SoundManager::getInstance()->playEffect(randomEntry(funnySounds_));
}

void BubblesGame::blast(engine::Sprite* bubble) {
    // The swell left the sprite enlarged, and the restart below does not touch the scale, so it is
    // reset here for the next rise.
    bubble->setScale(1.0f);
    RefPtr<engine::Sprite> flash = engine::Sprite::create(assets::bubbles::kBlast.first());
    // The position is copied before the bubble is moved back below the screen. The flash is a
    // sprite of its own, so its animation plays on there and then removes it.
    flash->setPosition(bubble->getPosition());
    addChild(flash, 0);
    if (blastFrames_) flash->runAction(engine::Sequence::create(engine::Animate::create(blastFrames_), engine::RemoveSelf::create()));
    initializeBubblePostion(bubble);
}
