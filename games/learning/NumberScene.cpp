#include "games/learning/NumberScene.hpp"

#include "core/SoundLists.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/SoundStep.hpp"
#include "games/layouts/NumberLayout.hpp"

#include <array>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per number, 1 to 10; the button tag is 31 + the row. `frames` is the path of a
// frame without its four digits and ".png".
struct Number {
    const char* frames;
    float pause;  // before each pass of the animation
    std::array<const char*, 2> sounds;
    const char* particle;
};

constexpr std::array<Number, 10> kNumbers{{
    {"res/F_Game_counting/COUNTING-ANIMATIONS/1/1", 0.2f, {"res/sounds/Numbers/Onerabbit1.mp3", "res/sounds/Numbers/Onerabbit2.mp3"}, "res/Particles/counting/1_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/2/2", 0.2f, {"res/sounds/Numbers/Twomonkeys1.mp3", "res/sounds/Numbers/Twomonkeys2.mp3"}, "res/Particles/counting/2_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/3/3", 0.2f, {"res/sounds/Numbers/Threepigs1.mp3", "res/sounds/Numbers/Threepigs2.mp3"}, "res/Particles/counting/3_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/4/4", 1.0f, {"res/sounds/Numbers/Fourants1.mp3", "res/sounds/Numbers/Fourants2.mp3"}, "res/Particles/counting/4_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/5/5", 0.2f, {"res/sounds/Numbers/Fivetrucks1.mp3", "res/sounds/Numbers/Fivetrucks2.mp3"}, "res/Particles/counting/5_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/6/6", 0.2f, {"res/sounds/Numbers/Sixlions1.mp3", "res/sounds/Numbers/Sixlions2.mp3"}, "res/Particles/counting/6_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/7/7", 0.2f, {"res/sounds/Numbers/Sevencows1.mp3", "res/sounds/Numbers/Sevencows2.mp3"}, "res/Particles/counting/7_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/8/8", 0.2f, {"res/sounds/Numbers/Eightpuppies1.mp3", "res/sounds/Numbers/Eightpuppies2.mp3"}, "res/Particles/counting/8_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/9/9", 0.2f, {"res/sounds/Numbers/Ninefrogs1.mp3", "res/sounds/Numbers/Ninefrogs2.mp3"}, "res/Particles/counting/9_p.png"},
    {"res/F_Game_counting/COUNTING-ANIMATIONS/10/10", 0.2f, {"res/sounds/Numbers/TenIcecreamcones1.mp3", "res/sounds/Numbers/TenIcecreamcones2.mp3"}, "res/Particles/counting/10_p.png"},
}};

// Every number runs these nine frames (never 0009) at one frame time.
constexpr std::array kFrames{1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr float kFrameTime = 0.15f;

constexpr int kFirstTag = layout::number::kFirstNumber;
constexpr int kSongTag = layout::number::kSong;
constexpr long kVibration = 30;

constexpr BoardRules kRules{
    .firstTag = kFirstTag,
    .lastTag = layout::number::kLastNumber,
    .songTag = kSongTag,
    .initialSongStep = 0,
    .song = "sounds/Numbers/CountingTrim.mp3",
    .songDelay = 0.1f,
    .songInterval = 1.9f,
    .songTail = 2.0f,
    .returnTracks = 4,  // BGMusic1-4, never the fifth
    .returnPicksFirst = true,
};

SceneProfile numberProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Window;
    p.layout = layout::number::kFile;
    p.hiddenTag = layout::number::kSpare;
    p.pressedScale = 0.9f;
    p.restScale = 1.0f;
    p.homePosition = {0.1f, 0.1f};
    p.homeTag = layout::number::kSpare;
    p.returnPage = 1;
    p.tracks = sounds::backgroundTracks();
    p.musicVolume = 0.2f;
    p.swallowTouches = false;
    p.feedback.form = TapFeedback::Form::Common;
    p.feedback.effects = sounds::funnySounds();
    p.feedback.vibration = kVibration;
    p.feedback.order = {FeedbackStep::Sound, FeedbackStep::Vibrate, FeedbackStep::Particle};
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 3.0f;
    p.boat.vibrates = true;  // 30
    p.adOnBack = true;
    p.stopOnBack = SceneProfile::StopOnBack::None;
    return p;
}

const Number& numberOf(int tag) { return kNumbers[static_cast<std::size_t>(tag - kFirstTag)]; }

} // namespace

NumberScene::NumberScene() : LearningBoard(numberProfile(), kRules) {}

bool NumberScene::init() {
    if (!Layer::init()) return false;
    chooseMusic();
    takeMeasuredSize();
    addBackground();
    wireLayoutButtons();
    registerTouch();
    // 10001, still, until a number or the song is chosen. The picture carries the tag of
    // the first number's button.
    hangPicture(assets::framePath(kNumbers[0].frames, 1));
    picture_->setTag(kFirstTag);
    addHomeButton();
    setUpBoat();  // at 3 units a frame from the start
    soundCursor_ = 0;
    return true;
}

std::string NumberScene::firstFrameOf(int tag) const { return assets::framePath(numberOf(tag).frames, 1); }

void NumberScene::numberSoundStep() {
    const Number& number = kNumbers[static_cast<std::size_t>(index_)];
    const int which = kit::nextSound(soundCursor_, static_cast<int>(number.sounds.size()));
    SoundManager::getInstance()->playEffect(number.sounds[static_cast<std::size_t>(which)]);
}

void NumberScene::SetAnimationParameters(int tag) {
    interruptSong();
    frames_.clear();
    if (!isPick(tag) || !picture_) return;

    const Number& number = numberOf(tag);
    // The sound first, before any picture work. Whatever plays goes on, the background
    // music included.
    numberSoundStep();
    RefPtr<engine::Animation> animation = buildAnimation(number.frames, kFrames, kFrameTime);
    picture_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(number.pause), engine::Animate::create(animation))));
}

bool NumberScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (boatTap(point)) return true;
    if (!songFlag_ && touchesPicture(point)) {
        // Nothing is stopped and nothing vibrates.
        numberSoundStep();
        burstAt(point, kNumbers[static_cast<std::size_t>(index_)].particle);
        return true;
    }
    tapFeedback(point);
    return true;
}

void NumberScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == kSongTag) {
        if (!songFlag_) startSong();
    } else if (isPick(tag)) {
        if (picture_) picture_->stopAllActions();
        // Also in the song's tail: picture taps say the number's phrases again at once.
        songFlag_ = false;
        index_ = tag - kFirstTag;
        SetAnimationParameters(tag);
    }
}

int NumberScene::buttonForKey(engine::KeyCode key) const {
    const char c = engine::characterOf(key);
    if (c >= '1' && c <= '9') return kFirstTag + (c - '1');
    return c == '0' ? layout::number::kLastNumber : SceneProfile::kNoTag;  // 0 is ten
}
