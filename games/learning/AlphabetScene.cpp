#include "games/learning/AlphabetScene.hpp"

#include "core/SoundLists.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Frames.hpp"
#include "games/layouts/AlphabetLayout.hpp"
#include "engine/AudioEngine.hpp"

#include <array>
#include <vector>

using engine::RefPtr;
using engine::Vec2;

namespace {

// One row per letter, A to Z; the button tag is 201 + the row. `frames` is the path of a
// frame without its four digits and ".png"; the animation runs 0001 to `lastFrame`, without
// 0009 where `skips9`.
struct Letter {
    const char* sound;
    const char* frames;
    int lastFrame;
    bool skips9;
    float frameTime;
    const char* particle;
};

constexpr std::array<Letter, 26> kLetters{{
    {"res/sounds/Alphabets/A-ant.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/A/A", 14, false, 0.2f, "res/Particles/Alphabets/a_p.png"},
    {"res/sounds/Alphabets/B-baker.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/B/B", 10, false, 0.15f, "res/Particles/Alphabets/b_p.png"},
    {"res/sounds/Alphabets/C-cow.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/C/C", 10, false, 0.1f, "res/Particles/Alphabets/c_p.png"},
    {"res/sounds/Alphabets/D-dog.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/D/D", 10, false, 0.1f, "res/Particles/Alphabets/d_p.png"},
    {"res/sounds/Alphabets/E-elephant.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/E/E", 10, false, 0.1f, "res/Particles/Alphabets/e_p.png"},
    {"res/sounds/Alphabets/F-frog.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/F/F", 10, false, 0.1f, "res/Particles/Alphabets/f_p.png"},
    {"res/sounds/Alphabets/G-goat.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/G/G", 10, false, 0.1f, "res/Particles/Alphabets/g_p.png"},
    {"res/sounds/Alphabets/H-helicopter.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/H/H", 8, false, 0.15f, "res/Particles/Alphabets/h_p.png"},
    {"res/sounds/Alphabets/I-icecream.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/I/I", 10, false, 0.1f, "res/Particles/Alphabets/i_p.png"},
    {"res/sounds/Alphabets/J-joker.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/J/J", 10, false, 0.15f, "res/Particles/Alphabets/j_p.png"},
    {"res/sounds/Alphabets/K-kite.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/K/K", 10, false, 0.15f, "res/Particles/Alphabets/k_p.png"},
    {"res/sounds/Alphabets/L-lion.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/L/L", 10, false, 0.15f, "res/Particles/Alphabets/l_p.png"},
    {"res/sounds/Alphabets/M-monkey.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/M/M", 10, false, 0.15f, "res/Particles/Alphabets/m_p.png"},
    {"res/sounds/Alphabets/N-nest.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/N/N", 10, false, 0.2f, "res/Particles/Alphabets/n_p.png"},
    {"res/sounds/Alphabets/O-owl.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/O/O", 14, false, 0.2f, "res/Particles/Alphabets/o_p.png"},
    {"res/sounds/Alphabets/P-pig.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/P/P", 10, false, 0.2f, "res/Particles/Alphabets/p_p.png"},
    {"res/sounds/Alphabets/Q-queen.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/Q/Q", 10, false, 0.2f, "res/Particles/Alphabets/q_p.png"},
    {"res/sounds/Alphabets/R-rabbit.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/R/R", 10, false, 0.2f, "res/Particles/Alphabets/r_p.png"},
    {"res/sounds/Alphabets/S-ship.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/S/S", 10, false, 0.2f, "res/Particles/Alphabets/s_p.png"},
    {"res/sounds/Alphabets/T-truck.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/T/T", 10, false, 0.1f, "res/Particles/Alphabets/t_p.png"},
    {"res/sounds/Alphabets/U-umbrella.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/U/U", 10, false, 0.1f, "res/Particles/Alphabets/u_p.png"},
    {"res/sounds/Alphabets/V-van.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/V/V", 10, true, 0.1f, "res/Particles/Alphabets/v_p.png"},
    {"res/sounds/Alphabets/W-whale.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/W/W", 10, true, 0.1f, "res/Particles/Alphabets/w_p.png"},
    {"res/sounds/Alphabets/X-xylophone.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/X/X", 10, true, 0.2f, "res/Particles/Alphabets/x_p.png"},
    {"res/sounds/Alphabets/Y-yacht.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/Y/Y", 10, true, 0.2f, "res/Particles/Alphabets/y_p.png"},
    {"res/sounds/Alphabets/Z-zoo.mp3", "res/K_Alphabet/ALPHABETS-ANIMATIONS/Z/Z", 10, true, 0.2f, "res/Particles/Alphabets/z_p.png"},
}};

constexpr int kFirstTag = layout::alphabet::kFirstLetter;
constexpr int kSongTag = layout::alphabet::kSong;
constexpr int kBackTag = layout::alphabet::kSpare;
constexpr float kAPause = 1.0f;  // A waits this long before each pass
constexpr long kVibration = 500;

constexpr BoardRules kRules{
    .firstTag = kFirstTag,
    .lastTag = layout::alphabet::kLastLetter,
    .songTag = kSongTag,
    .initialSongStep = kFirstTag,
    .song = "sounds/Alphabets/AlphabetSong.mp3",
    .songDelay = 0.1f,
    .songInterval = 0.55f,
    .songTail = 12.0f,
    .returnTracks = 4,
    .returnPicksFirst = false,  // a picture tap still says the letter last chosen by a button
};

SceneProfile alphabetProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Window;
    p.layout = layout::alphabet::kFile;
    p.hiddenTag = kBackTag;
    p.pressedScale = 0.9f;
    p.restScale = 1.0f;
    p.homePosition = {0.1f, 0.1f};
    p.homeTag = layout::alphabet::kSpare;
    p.returnPage = 1;
    p.tracks = sounds::firstTracks(4);
    p.musicVolume = 0.2f;
    p.swallowTouches = false;
    p.feedback.form = TapFeedback::Form::Common;
    p.feedback.effects = sounds::funnySounds();
    p.feedback.vibration = kVibration;
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 0;
    p.boat.vibrates = false;
    p.adOnBack = true;
    p.stopOnBack = SceneProfile::StopOnBack::SimpleAudio;
    return p;
}

const Letter& letterOf(int tag) { return kLetters[static_cast<std::size_t>(tag - kFirstTag)]; }

} // namespace

AlphabetScene::AlphabetScene() : LearningBoard(alphabetProfile(), kRules) {}

bool AlphabetScene::init() {
    if (!Layer::init()) return false;
    chooseMusic();
    for (const Letter& l : kLetters) engine::AudioEngine::preload(l.sound);
    takeMeasuredSize();
    addBackground();
    wireLayoutButtons();
    registerTouch();
    index_ = 0;
    songStep_ = kFirstTag;
    songFlag_ = false;
    addHomeButton();
    // A0001, still and silent, until a letter or the song is chosen.
    hangPicture(assets::framePath(kLetters[0].frames, 1));
    setUpBoat();
    return true;
}

std::string AlphabetScene::firstFrameOf(int tag) const { return assets::framePath(letterOf(tag).frames, 1); }

void AlphabetScene::SetAnimationParameters(int tag) {
    interruptSong();
    frames_.clear();
    if (!isPick(tag) || !picture_) return;

    const Letter& letter = letterOf(tag);
    // The word first: the frames below are only asked for, but the child hears at once.
    SoundManager* sound = SoundManager::getInstance();
    sound->StopAllSoundEffects();
    sound->playEffect(letter.sound);
    std::vector<int> numbers;
    for (int n = 1; n <= letter.lastFrame; ++n)
        if (!(letter.skips9 && n == 9)) numbers.push_back(n);
    RefPtr<engine::Animation> animation = buildAnimation(letter.frames, numbers, letter.frameTime);
    if (tag == kFirstTag) {
        // Frame 0001 already shows during the pause.
        picture_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(kAPause), engine::Animate::create(animation))));
    } else {
        animation->setLoops(engine::Animation::kLoopForever);
        picture_->runAction(engine::Animate::create(animation));
    }
}

bool AlphabetScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (boatTap(point)) return true;
    if (!songFlag_ && touchesPicture(point)) {
        const Letter& letter = kLetters[static_cast<std::size_t>(index_)];
        SoundManager* sound = SoundManager::getInstance();
        sound->StopAllSoundEffects();
        sound->playEffect(letter.sound);
        burstAt(point, letter.particle);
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
        if (picture_) picture_->stopAllActions();
        SetAnimationParameters(tag);
    } else if (tag == kBackTag) {
        keyBackPressed();
    }
}

int AlphabetScene::buttonForKey(engine::KeyCode key) const {
    const char c = engine::characterOf(key);
    return c >= 'A' && c <= 'Z' ? kFirstTag + (c - 'A') : SceneProfile::kNoTag;
}
