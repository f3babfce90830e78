#include "games/frame/BoardCommon.hpp"

#include "core/ParticleCollection.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/TextureCache.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"

#include <algorithm>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

LearningBoard::LearningBoard(SceneProfile profile, const BoardRules& rules)
    : GameFrame(std::move(profile)), rules_(rules), songStep_(rules.initialSongStep) {}

void LearningBoard::forEachButton(const std::function<void(engine::ui::Widget&)>& fn) const {
    if (!layoutRoot_) return;
    for (const RefPtr<engine::Node>& child : layoutRoot_->getChildren()) {
        if (child->getName().rfind("btn", 0) != 0) continue;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(child.get())) fn(*widget);
    }
}

void LearningBoard::hangPicture(const std::string& path) {
    firstFramePath_ = path;
    RefPtr<engine::Sprite> sprite = engine::Sprite::create(path);
    picture_ = sprite.get();
    engine::Node* parent = layoutRoot_ ? layoutRoot_ : static_cast<engine::Node*>(this);
    parent->addChild(sprite);
    sprite->setPosition(0.5f * measured_.width, measured_.height - 0.5f * sprite->getContentSize().height);
}

bool LearningBoard::touchesPicture(Vec2 point) const {
    return kit::hits(picture_, point, this);
}

void LearningBoard::burstAt(Vec2 point, const std::string& image) {
    RefPtr<engine::ParticleSystem> burst = ParticleCollection::getInstance()->createParticleWithSingleImage(image);
    if (!burst) return;
    burst->setPosition(point);
    addChild(burst, 3);
}

RefPtr<engine::Animation> LearningBoard::buildAnimation(const std::string& prefix, std::span<const int> frames,
                                                         float frameTime) {
    firstFramePath_ = assets::framePath(prefix, 1);
    // Decoded on the texture cache's worker, like the frames below: the tap that chose
    // them has asked for its sound already and waits for no picture.
    picture_->setTexture(engine::TextureCache::instance().addImageAsync(firstFramePath_));
    // The frame size is the boat's stored size: from now on the boat wraps by the
    // picture's width.
    boat_.size = picture_->getContentSize();
    const engine::Rect rect{0, 0, boat_.size.width, boat_.size.height};
    RefPtr<engine::Animation> animation = engine::Animation::create();
    std::vector<std::string> previous = std::move(framePaths_);
    framePaths_.clear();
    for (int n : frames) {
        framePaths_.push_back(assets::framePath(prefix, n));
        RefPtr<engine::SpriteFrame> frame = engine::SpriteFrame::create(framePaths_.back(), rect);
        if (!frame) continue;
        frames_.push_back(frame);
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(frameTime);
    releaseFrames(previous);
    return animation;
}

void LearningBoard::releaseFrames(const std::vector<std::string>& paths) {
    // The frames of the animation chosen before: its action was stopped, so nothing but
    // the cache holds them (a frame the new one shares is held by it and stays).
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const std::string& path : paths) (void)cache.removeTextureIfUnused(path);
}

void LearningBoard::PlayAnimation(int tag) {
    if (isPick(tag) && picture_) picture_->setTexture(engine::TextureCache::instance().addImageAsync(firstFrameOf(tag)));
}

void LearningBoard::UpdateButtonStatus() {
    forEachButton([this](engine::ui::Widget& w) { w.setBright(w.getTag() != selectedTag_); });
}

void LearningBoard::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    selectedTag_ = widget->getTag();
    GameFrame::onButtonTouch(sender, type);
    UpdateButtonStatus();
}

void LearningBoard::startSong() {
    SoundManager* sound = SoundManager::getInstance();
    sound->StopAllSoundEffects();
    sound->playMusic(rules_.song, false);
    songStep_ = rules_.firstTag;
    songFlag_ = true;
    if (picture_) picture_->stopAllActions();
    // A song started in an earlier song's tail (a number tap there lets the song button
    // answer again) is not cut short by that song's return.
    stopActionByTag(kTailTag);
    // One run per letter or number and one for the end of the song.
    const auto steps = static_cast<unsigned>(rules_.lastTag - rules_.firstTag + 1);
    schedule([this](float dt) { PlayABCSong(dt); }, rules_.songInterval, steps, rules_.songDelay, kSongKey);
}

void LearningBoard::PlayABCSong(float /*elapsed*/) {
    if (songStep_ <= rules_.lastTag) {
        PlayAnimation(songStep_);
        forEachButton([this](engine::ui::Widget& w) {
            if (w.getTag() == songStep_) {
                w.setBright(true);
                w.setEnabled(false);
            } else {
                w.setBright(false);
                w.setEnabled(true);
            }
        });
        ++songStep_;
        return;
    }
    // The end of the song. Every button is made normal and touchable again, the last one
    // sung included: it would otherwise look normal after the next button event but
    // ignore a child's taps.
    unschedule(kSongKey);
    forEachButton([](engine::ui::Widget& w) {
        w.setBright(false);
        w.setEnabled(true);
    });
    engine::Action* tail = runAction(engine::Sequence::create(
        engine::DelayTime::create(rules_.songTail), engine::CallFunc::create([this] { PlayAnimationComplete(); })));
    if (tail) tail->setTag(kTailTag);
}

void LearningBoard::interruptSong() {
    if (!isScheduled(kSongKey)) return;  // the tail is no interruption: the return still comes
    songFlag_ = false;
    SoundManager::getInstance()->stopMusic();
    forEachButton([](engine::ui::Widget& w) {
        w.setBright(false);
        w.setEnabled(true);
    });
    unschedule(kSongKey);
}

void LearningBoard::PlayAnimationComplete() {
    songFlag_ = false;
    selectedTag_ = rules_.firstTag;
    if (rules_.returnPicksFirst) index_ = 0;
    // An animation a tap started during the tail would otherwise go on running beside the
    // first one's on the same picture.
    if (picture_) picture_->stopAllActions();
    SetAnimationParameters(rules_.firstTag);
    const std::vector<std::string>& tracks = profile_.tracks;
    const std::size_t n = std::min(rules_.returnTracks, tracks.size());
    if (n > 0)
        SoundManager::getInstance()->playMusic(tracks[static_cast<std::size_t>(lrand48() % static_cast<long>(n))],
                                               true);
    UpdateButtonStatus();
}
