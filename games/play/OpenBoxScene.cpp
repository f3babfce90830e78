#include "games/play/OpenBoxScene.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/TextureCache.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/play/PlayCommon.hpp"
#include "games/kit/SearchPath.hpp"

#include <algorithm>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

struct BoxRow {
    const char* first;  // the picture the box takes as the surprise starts
    const char* low;    // frames 1-9
    const char* high;   // frames 10 and above
    const char* sound;
};

constexpr const char* kBackground = "res/OPEN-GIFT-BOX/bg.png";
constexpr const char* kClosedPicture = "res/OPEN-GIFT-BOX/CLOSEBOX/box_close0001.png";
constexpr BoxRow kClosing{nullptr, "res/OPEN-GIFT-BOX/CLOSEBOX/box_close000%d.png",
                          "res/OPEN-GIFT-BOX/CLOSEBOX/box_close00%d.png",
                          "res/sounds/Update/OpenGiftBox/Sec4_closedbox.mp3"};
constexpr int kClosingFrames = 16;

constexpr BoxRow kSurpriseTable[OpenBoxScene::kSurprises] = {
    {"res/OPEN-GIFT-BOX/BOX-OPEN-001/box_open_0010001.png", "res/OPEN-GIFT-BOX/BOX-OPEN-001/box_open_001000%d.png",
     "res/OPEN-GIFT-BOX/BOX-OPEN-001/box_open_00100%d.png", "res/sounds/Update/OpenGiftBox/Sec4_jokeroutofbox.mp3"},
    {"res/OPEN-GIFT-BOX/BOX-OPEN-002/box_open_0020001.png", "res/OPEN-GIFT-BOX/BOX-OPEN-002/box_open_002000%d.png",
     "res/OPEN-GIFT-BOX/BOX-OPEN-002/box_open_00200%d.png", "res/sounds/Update/OpenGiftBox/Sec4_rabbitoutofbox.mp3"},
    {"res/OPEN-GIFT-BOX/BOX-OPEN-003/box_open_0030001.png", "res/OPEN-GIFT-BOX/BOX-OPEN-003/box_open_003000%d.png",
     "res/OPEN-GIFT-BOX/BOX-OPEN-003/box_open_00300%d.png", "res/sounds/Update/OpenGiftBox/helicopter.mp3"},
    {"res/OPEN-GIFT-BOX/BOX-OPEN-004/box_open_0040001.png", "res/OPEN-GIFT-BOX/BOX-OPEN-004/box_open_004000%d.png",
     "res/OPEN-GIFT-BOX/BOX-OPEN-004/box_open_00400%d.png", "res/sounds/Update/OpenGiftBox/frog.mp3"},
    {"res/OPEN-GIFT-BOX/BOX-OPEN-005/box_open_0050001.png", "res/OPEN-GIFT-BOX/BOX-OPEN-005/box_open_005000%d.png",
     "res/OPEN-GIFT-BOX/BOX-OPEN-005/box_open_00500%d.png", "res/sounds/Update/OpenGiftBox/emotions_happyVO.mp3"},
};
constexpr int kSurpriseFrames = 24;
constexpr float kFrameTime = 0.1f;

constexpr const char* kRibbonFile = "res/Particles/particle_ribbon.plist";
constexpr float kRibbonHeight = 0.7f;  // of the window height, above the box
constexpr int kBoxZ = 1;
constexpr int kRibbonZ = 5;

SceneProfile openBoxProfile() {
    SceneProfile p;
    p.background = kBackground;
    p.homePosition = {0.5f, 0.07f};
    p.homeTag = 68;
    p.returnPage = 2;
    p.feedback = play::ownParticleFeedback(
        30, {"res/Particles/GIFTBOX/BOX-OPEN-001/1.png", "res/Particles/GIFTBOX/BOX-OPEN-001/2.png",
             "res/Particles/GIFTBOX/BOX-OPEN-001/3.png", "res/Particles/GIFTBOX/BOX-OPEN-002/1.png",
             "res/Particles/GIFTBOX/BOX-OPEN-002/2.png", "res/Particles/GIFTBOX/BOX-OPEN-002/3.png",
             "res/Particles/GIFTBOX/BOX-OPEN-002/4.png"});
    p.tracks.clear();
    p.adOnBack = false;
    return p;
}

} // namespace

OpenBoxScene::OpenBoxScene() : GameFrame(openBoxProfile()) {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const BoxRow& row = kSurpriseTable[i];
        surpriseFirstPictures_.emplace_back(row.first);
        surpriseSounds_.emplace_back(row.sound);
        frames_[i] = kit::frameSeries(row.low, row.high, kSurpriseFrames);
    }
}

bool OpenBoxScene::initGame() {
    engine::TextureCache::instance().removeUnusedTextures();
    kit::addSearchPathOnce("res");

    closing_ = kit::makeAnimation(kit::frameSeries(kClosing.low, kClosing.high, kClosingFrames), kFrameTime,
                                  engine::Animation::kLoopForever);
    for (const std::vector<std::string>& frames : frames_)
        preload_.start(this, {frames.begin(), frames.begin() + std::min<std::ptrdiff_t>(kHeadFrames, std::ssize(frames))});

    RefPtr<engine::Sprite> box = engine::Sprite::create(kClosedPicture);
    box->setPosition(0.5f * measured_.width, 0.5f * measured_.height);
    box_ = box.get();
    addChild(box, kBoxZ);
    BoxCloseAnimation();

    RefPtr<engine::ParticleSystem> ribbon = engine::ParticleSystem::create(kRibbonFile);
    ribbon->setPosition(0.5f * measured_.width, kRibbonHeight * measured_.height);
    ribbon->stopSystem();
    ribbon_ = ribbon.get();
    addChild(ribbon, kRibbonZ);

    SoundManager* sound = SoundManager::getInstance();
    for (std::size_t i : {4u, 3u, 2u}) sound->PreloadEffect(surpriseSounds_[i]);  // happy, frog, helicopter
    sound->PreloadEffect(kClosing.sound);
    for (std::size_t i : {0u, 1u}) sound->PreloadEffect(surpriseSounds_[i]);      // jack, rabbit
    return true;
}

void OpenBoxScene::BoxCloseAnimation() {
    if (!box_) return;
    box_->stopAllActions();
    box_->runAction(engine::Animate::create(closing_));
    boxReady_ = true;
    SoundManager::getInstance()->playEffect(kClosing.sound);
}

void OpenBoxScene::openWith(int surprise) {
    if (!box_ || surprise < 0 || surprise >= kSurprises) return;
    const auto i = static_cast<std::size_t>(surprise);
    SoundManager::getInstance()->playEffect(surpriseSounds_[i]);
    preload_.ensure(frames_[i]);  // only the head is ever queued; the rest come from the worker
    box_->setTexture(surpriseFirstPictures_[i]);
    box_->runAction(engine::Sequence::create(engine::Animate::create(kit::makeAnimation(frames_[i], kFrameTime, 1)),
                                             engine::CallFunc::create([this] { BoxCloseAnimation(); })));
}

void OpenBoxScene::ParticleRibbon() {
    if (ribbon_) ribbon_->resetSystem();
}

bool OpenBoxScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (boxReady_ && kit::hits(box_, touch)) {
        box_->stopAllActions();
        boxReady_ = false;
        ParticleRibbon();
        openWith(static_cast<int>(lrand48() % kSurprises));
        return true;
    }
    tapFeedback(point);
    return true;
}
