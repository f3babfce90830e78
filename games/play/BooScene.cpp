#include "games/play/BooScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/kit/Hit.hpp"
#include "games/layouts/BooLayout.hpp"
#include "games/play/PlayCommon.hpp"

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

constexpr std::array<Character, BooScene::kCharacters> kCharacterTable{{
    {81, "res/PEEK-A-BOO/001/peek.png", "res/PEEK-A-BOO/001/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Apuppypeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Bpuppyaboo.mp3"},
    {82, "res/PEEK-A-BOO/002/peek.png", "res/PEEK-A-BOO/002/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Ajokerpeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Bjokeraboo.mp3"},
    {83, "res/PEEK-A-BOO/003/peek.png", "res/PEEK-A-BOO/003/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Abearpeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Bbearaboo.mp3"},
    {84, "res/PEEK-A-BOO/004/peek.png", "res/PEEK-A-BOO/004/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Arabbitpeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Brabbitaboo.mp3"},
    {85, "res/PEEK-A-BOO/005/peek.png", "res/PEEK-A-BOO/005/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Atigerpeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Btigeraboo.mp3"},
    {86, "res/PEEK-A-BOO/006/peek.png", "res/PEEK-A-BOO/006/boo.png",
     "res/sounds/Update/PeekABooNew/Sec3_Akittypeek.mp3", "res/sounds/Update/PeekABooNew/Sec3_Bkittyaboo.mp3"},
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
    p.feedback = play::ownParticleFeedback(
        kVibration, {"res/Particles/PEEK-A-BOO/1.png", "res/Particles/PEEK-A-BOO/2.png", "res/Particles/PEEK-A-BOO/3.png",
                     "res/Particles/PEEK-A-BOO/4.png", "res/Particles/PEEK-A-BOO/5.png", "res/Particles/PEEK-A-BOO/6.png"});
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
        character_ = i;
        ChangeCharacter();
        return;
    }
    if (tag == layout::boo::kHidden) keyBackPressed();
}
