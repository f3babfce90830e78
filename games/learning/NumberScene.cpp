#include "games/learning/NumberScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/SoundStep.hpp"
#include "games/assets/NumberScene.hpp"
#include "games/layouts/NumberLayout.hpp"

#include <array>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per number, 1 to 10; the button tag is 31 + the row. Its files are the row of
// assets::numbers::kNumbers.
struct Number {
    const assets::numbers::Number& files;
    float pause;  // before each pass of the animation
};

constexpr std::array<Number, 10> kNumbers{{
    {assets::numbers::kNumbers[0], 0.2f},
    {assets::numbers::kNumbers[1], 0.2f},
    {assets::numbers::kNumbers[2], 0.2f},
    {assets::numbers::kNumbers[3], 1.0f},
    {assets::numbers::kNumbers[4], 0.2f},
    {assets::numbers::kNumbers[5], 0.2f},
    {assets::numbers::kNumbers[6], 0.2f},
    {assets::numbers::kNumbers[7], 0.2f},
    {assets::numbers::kNumbers[8], 0.2f},
    {assets::numbers::kNumbers[9], 0.2f},
}};

// Every number runs these nine frames (never 0009) at one frame time.
constexpr std::array kFrames{1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr float kFrameTime = 0.15f;

constexpr int kFirstTag = layout::number::kFirstNumber;
constexpr int kSongTag = layout::number::kSong;

constexpr BoardRules kRules{
    .firstTag = kFirstTag,
    .lastTag = layout::number::kLastNumber,
    .songTag = kSongTag,
    .initialSongStep = 0,
    .song = assets::numbers::kSong,
    .songDelay = 0.1f,
    .songInterval = 1.9f,
    .songTail = 2.0f,
    .returnTracks = 4,  // BGMusic1-4, never the fifth
    .returnPicksFirst = true,
};

SceneProfile numberProfile() {
    SceneProfile p;
    p.layout = layout::number::kFile;
    p.hiddenTag = layout::number::kSpare;
    p.homePosition = {0.1f, 0.1f};
    p.homeTag = layout::number::kSpare;
    p.swallowTouches = false;
    p.feedback.order = {FeedbackStep::Sound, FeedbackStep::Vibrate, FeedbackStep::Particle};
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 3.0f;
    p.boat.vibrates = true;  // 30
    return p;
}

// There is no range check, so callers pass a tag that isPick() accepts: 31 gives row 0 and 40
// gives row 9, while 30 would wrap to a huge index.
const Number& numberOf(int tag) { return kNumbers[static_cast<std::size_t>(tag - kFirstTag)]; }

} // namespace

NumberScene::NumberScene() : LearningBoard(numberProfile(), kRules) {}

bool NumberScene::initGame() {
    // 10001, still, until a number or the song is chosen. The picture carries the tag of
    // the first number's button.
    hangPicture(kNumbers[0].files.frames.first());
    picture_->setTag(kFirstTag);
    soundCursor_ = 0;
    return true;  // the boat, at 3 units a frame from the start, comes last
}

std::string NumberScene::firstFrameOf(int tag) const { return numberOf(tag).files.frames.first(); }

void NumberScene::numberSoundStep() {
    const Number& number = kNumbers[static_cast<std::size_t>(index_)];
    const int which = kit::nextSound(soundCursor_, static_cast<int>(number.files.sounds.size()));
    SoundManager::getInstance()->playEffect(number.files.sounds[static_cast<std::size_t>(which)]);
}

void NumberScene::SetAnimationParameters(int tag) {
    interruptSong();
    frames_.clear();
    if (!isPick(tag) || !picture_) return;

    const Number& number = numberOf(tag);
    // The sound first, before any picture work. Whatever plays goes on, the background
    // music included.
    numberSoundStep();
    RefPtr<engine::Animation> animation = buildAnimation(number.files.frames.base, kFrames, kFrameTime);
    picture_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(number.pause), engine::Animate::create(animation))));
}

bool NumberScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (boatTap(point)) return true;
    if (!songFlag_ && touchesPicture(point)) {
        // Nothing is stopped and nothing vibrates.
        numberSoundStep();
        burstAt(point, kNumbers[static_cast<std::size_t>(index_)].files.particle);
        return true;
    }
    tapFeedback(point);
    return true;
}

void NumberScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == kSongTag) {
        // A second tap during the song or its tail is ignored, so the song cannot start over
        // itself.
        if (!songFlag_) startSong();
    } else if (isPick(tag)) {
        // The old loop must end before SetAnimationParameters(): it would run on beside the new
        // one and still hold the frames that buildAnimation() drops from the cache.
        if (picture_) picture_->stopAllActions();
        // Also in the song's tail: picture taps say the number's phrases again at once.
        songFlag_ = false;
        index_ = tag - kFirstTag;
        SetAnimationParameters(tag);
    }
}

// '1' gives tag 31 and '9' gives 39; a key that is not a digit gives kNoTag.
int NumberScene::buttonForKey(engine::KeyCode key) const {
    const char c = engine::characterOf(key);
    if (c >= '1' && c <= '9') return kFirstTag + (c - '1');
    return c == '0' ? layout::number::kLastNumber : SceneProfile::kNoTag;  // 0 is ten
}
