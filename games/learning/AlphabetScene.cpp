/*
 * Runs a board where each letter has a button, a looping picture and a spoken word. One table row
 * per letter drives everything: a button's tag gives the row, and the row gives the sound, frames,
 * timing and particles. A letter button stores its row in index_ before starting the animation,
 * and later taps on the picture read index_ to repeat the word. Song playing and letter choice
 * share songFlag_, which decides whether picture taps and the song button respond.
 */
#include "games/learning/AlphabetScene.hpp"

#include "core/SoundLists.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "games/kit/Frames.hpp"
#include "games/layouts/AlphabetLayout.hpp"
#include "engine/AudioEngine.hpp"

#include <array>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per letter, A to Z; the button tag is 201 + the row. Its files are the row of
// assets::letters::kLetters; the animation runs 0001 to the last frame, without 0009
// where `skips9`.
struct Letter {
    const assets::letters::Letter& files;
    // With a count of 10, a row that sets this plays 1 to 8 and then 10, so nine frames.
    bool skips9;
    float frameTime;
};

// Rows are found by arithmetic on the tag, never by search, so their order must stay that of the
// buttons.
constexpr std::array<Letter, 26> kLetters{{
    {assets::letters::kLetters[0], false, 0.2f},
    {assets::letters::kLetters[1], false, 0.15f},
    {assets::letters::kLetters[2], false, 0.1f},
    {assets::letters::kLetters[3], false, 0.1f},
    {assets::letters::kLetters[4], false, 0.1f},
    {assets::letters::kLetters[5], false, 0.1f},
    {assets::letters::kLetters[6], false, 0.1f},
    {assets::letters::kLetters[7], false, 0.15f},
    {assets::letters::kLetters[8], false, 0.1f},
    {assets::letters::kLetters[9], false, 0.15f},
    {assets::letters::kLetters[10], false, 0.15f},
    {assets::letters::kLetters[11], false, 0.15f},
    {assets::letters::kLetters[12], false, 0.15f},
    {assets::letters::kLetters[13], false, 0.2f},
    {assets::letters::kLetters[14], false, 0.2f},
    {assets::letters::kLetters[15], false, 0.2f},
    {assets::letters::kLetters[16], false, 0.2f},
    {assets::letters::kLetters[17], false, 0.2f},
    {assets::letters::kLetters[18], false, 0.2f},
    {assets::letters::kLetters[19], false, 0.1f},
    {assets::letters::kLetters[20], false, 0.1f},
    {assets::letters::kLetters[21], true, 0.1f},
    {assets::letters::kLetters[22], true, 0.1f},
    {assets::letters::kLetters[23], true, 0.2f},
    {assets::letters::kLetters[24], true, 0.2f},
    {assets::letters::kLetters[25], true, 0.2f},
}};

constexpr int kFirstTag = layout::alphabet::kFirstLetter;
constexpr int kSongTag = layout::alphabet::kSong;
constexpr int kBackTag = layout::alphabet::kSpare;
constexpr float kAPause = 1.0f;  // A waits this long before each pass
constexpr long kVibration = 500;

// The song counts in button tags, not table rows, so its first step is kFirstTag rather than 0.
constexpr BoardRules kRules{
    .firstTag = kFirstTag,
    .lastTag = layout::alphabet::kLastLetter,
    .songTag = kSongTag,
    .initialSongStep = kFirstTag,
    .song = assets::letters::kSong,
    .songDelay = 0.1f,
    .songInterval = 0.55f,
    .songTail = 12.0f,
    .returnTracks = 4,
    .returnPicksFirst = false,  // a picture tap still says the letter last chosen by a button
};

SceneProfile alphabetProfile() {
    SceneProfile p;
    p.layout = layout::alphabet::kFile;
    // The hidden button and the home button share one tag, so a single branch in onButtonReleased
    // serves both.
    p.hiddenTag = kBackTag;
    p.homePosition = {0.1f, 0.1f};
    p.homeTag = layout::alphabet::kSpare;
    p.tracks = sounds::firstTracks(4);
    p.swallowTouches = false;
    p.feedback.vibration = kVibration;
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 0;
    p.stopOnBack = SceneProfile::StopOnBack::SimpleAudio;
    return p;
}

// Tag 203 gives row 2, the letter C. There is no range check: the tag must lie between kFirstTag
// and kFirstTag + 25.
const Letter& letterOf(int tag) { return kLetters[static_cast<std::size_t>(tag - kFirstTag)]; }

} // namespace

AlphabetScene::AlphabetScene() : LearningBoard(alphabetProfile(), kRules) {}

bool AlphabetScene::prepare() {
    for (const Letter& l : kLetters) engine::AudioEngine::preload(l.files.sound);
    return true;
}

bool AlphabetScene::initGame() {
    index_ = 0;
    songStep_ = kFirstTag;
    songFlag_ = false;
    return true;
}

bool AlphabetScene::initAfterHome() {
    // A0001, still and silent, until a letter or the song is chosen.
    hangPicture(kLetters[0].files.frames.first());
    return true;
}

std::string AlphabetScene::firstFrameOf(int tag) const { return letterOf(tag).files.frames.first(); }

void AlphabetScene::SetAnimationParameters(int tag) {
    // This comes before the tag test, so a tag that is no letter still interrupts the song and
    // then leaves without a new animation.
    interruptSong();
    frames_.clear();
    if (!isPick(tag) || !picture_) return;

    const Letter& letter = letterOf(tag);
    // The word first: the frames below are only asked for, but the child hears at once.
    SoundManager* sound = SoundManager::getInstance();
    sound->StopAllSoundEffects();
    sound->playEffect(letter.files.sound);
    std::vector<int> numbers;
    for (int n = 1; n <= letter.files.frames.count; ++n)
        if (!(letter.skips9 && n == 9)) numbers.push_back(n);
    RefPtr<engine::Animation> animation = buildAnimation(letter.files.frames.base, numbers, letter.frameTime);
    // A's pause has to recur, so the whole sequence of pause and frames is repeated. Looping the
    // animation itself, as for the other letters, would repeat only the frames.
    if (tag == kFirstTag) {
        // Frame 0001 already shows during the pause.
        picture_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(kAPause), engine::Animate::create(animation))));
    } else {
        animation->setLoops(engine::Animation::kLoopForever);
        picture_->runAction(engine::Animate::create(animation));
    }
}

// The boat is tested first, then the picture. While songFlag_ is set, a tap on the picture falls
// through to the ordinary tap feedback.
bool AlphabetScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (boatTap(point)) return true;
    if (!songFlag_ && touchesPicture(point)) {
        const Letter& letter = kLetters[static_cast<std::size_t>(index_)];
        SoundManager* sound = SoundManager::getInstance();
        // Silencing other effects first keeps quick repeated taps from piling the word up on
        // itself.
        sound->StopAllSoundEffects();
        sound->playEffect(letter.files.sound);
        burstAt(point, letter.files.particle);
        vibrateIfOn(kVibration);
        return true;
    }
    tapFeedback(point);
    return true;
}

void AlphabetScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == kSongTag) {
        if (!songFlag_) startSong();
    } else if (isPick(tag)) {
        index_ = tag - kFirstTag;
        // The new loop is added as a further action, so the old one is stopped first; otherwise
        // both could set the picture's frame.
        if (picture_) picture_->stopAllActions();
        SetAnimationParameters(tag);
    } else if (tag == kBackTag) {
        keyBackPressed();
    }
}

// C gives kFirstTag + 2. A key outside A to Z gives kNoTag and so presses nothing.
int AlphabetScene::buttonForKey(engine::KeyCode key) const {
    const char c = engine::characterOf(key);
    return c >= 'A' && c <= 'Z' ? kFirstTag + (c - 'A') : SceneProfile::kNoTag;
}
