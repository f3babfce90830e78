/*
 * Plays peekaboo with one sprite whose texture is swapped between the hiding and the face picture
 * of the current character. A tap on the hiding sprite sets a flag, shows the face and starts a
 * delay on the layer. When it ends, ChangeBoo() flips the flag back and hides the character
 * through ChangeCharacter(), which the six buttons also use.
 */
#include "games/play/BooScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"
#include "games/layouts/BooLayout.hpp"
#include "games/play/PlayCommon.hpp"
#include "games/assets/BooScene.hpp"

#include <array>

using engine::RefPtr;
using engine::Vec2;

namespace {

struct Character {
    int button;
    const char* hiding;
    const char* face;
    const char* hideSound;
    const char* faceSound;
};

constexpr Character character(int tag, const assets::peekaboo::Character& c) {
    return {tag, c.hiding, c.face, c.hideSound, c.faceSound};
}
// Position in this table is the character index used by the picture and sound lists; button 84,
// for example, is index 3.
constexpr std::array<Character, BooScene::kCharacters> kCharacterTable{{
    character(81, assets::peekaboo::kCharacters[0]),
    character(82, assets::peekaboo::kCharacters[1]),
    character(83, assets::peekaboo::kCharacters[2]),
    character(84, assets::peekaboo::kCharacters[3]),
    character(85, assets::peekaboo::kCharacters[4]),
    character(86, assets::peekaboo::kCharacters[5]),
}};

constexpr long kVibration = 50;

SceneProfile booProfile() {
    SceneProfile p;
    p.layout = layout::boo::kFile;
    p.hiddenTag = layout::boo::kHidden;
    p.pressedScale = 0.7f;
    p.restScale = layout::boo::kButtonScale;
    p.homeTag = 87;
    p.returnPage = 2;
    // The lambda runs at once and hands over a finished list with one burst picture per character.
    p.feedback = play::ownParticleFeedback(
        kVibration, [] {
            std::vector<std::string> faces;
            for (const auto& c : assets::peekaboo::kCharacters) faces.emplace_back(c.burst);
            return faces;
        }());
    p.stopOnBack = SceneProfile::StopOnBack::AllSoundThenMusic;
    p.tracks.clear();
    p.adOnBack = false;
    return p;
}

} // namespace

BooScene::BooScene() : GameFrame(booProfile()) {
    for (const Character& c : kCharacterTable) {
        hidePictures_.emplace_back(c.hiding);
        facePictures_.emplace_back(c.face);
        hideSounds_.emplace_back(c.hideSound);
        faceSounds_.emplace_back(c.faceSound);
    }
}

bool BooScene::initGame() {
    SoundManager* sound = SoundManager::getInstance();
    for (int i = 0; i < kCharacters; ++i) {
        sound->PreloadEffect(hideSounds_[static_cast<std::size_t>(i)]);
        sound->PreloadEffect(faceSounds_[static_cast<std::size_t>(i)]);
    }
    // The index starts at 0 whatever picture the layout shows, so a face tap before any button
    // shows the first character's face.
    character_ = 0;
    // It keeps the picture the layout gives it until a button or a face tap changes it.
    boo_ = layoutRoot_ ? dynamic_cast<engine::Sprite*>(layoutRoot_->getChildByName(layout::boo::kCharacter)) : nullptr;
    faceShown_ = false;
    return true;
}

bool BooScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!faceShown_ && kit::hits(boo_, touch)) {
        const auto i = static_cast<std::size_t>(character_);
        // Set along with the delay, so a second tap during the face goes to the feedback and only
        // one delay is pending. Two would flip the flag twice and leave it set.
        faceShown_ = true;
        SoundManager::getInstance()->playEffect(faceSounds_[i]);
        boo_->setTexture(facePictures_[i]);
        runAction(engine::Sequence::create(engine::DelayTime::create(kFaceSeconds),
                                           engine::CallFunc::create([this] { ChangeBoo(); })));
        return true;
    }
    tapFeedback(point);
    return true;
}

void BooScene::ChangeCharacter() {
    const auto i = static_cast<std::size_t>(character_);
    if (boo_) boo_->setTexture(hidePictures_[i]);
    SoundManager::getInstance()->playEffect(hideSounds_[i]);
}

void BooScene::ChangeBoo() {
    // Only a face tap schedules this, so the flag flips from shown back to hiding; a
    // character chosen meanwhile hides (again) with its own picture and sound.
    faceShown_ = !faceShown_;
    ChangeCharacter();
}

void BooScene::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    for (int i = 0; i < kCharacters; ++i) {
        if (kCharacterTable[static_cast<std::size_t>(i)].button != tag) continue;
        // A button leaves faceShown_ and a pending delay alone. With a face tapped at 0 s and
        // button 84 at 1 s, character 3 hides at once, taps on it give feedback until 3 s, and
        // then its hide sound plays a second time.
        character_ = i;
        ChangeCharacter();
        return;
    }
    if (tag == layout::boo::kHidden) keyBackPressed();
}
