/*
 * Lets a game be left by a tap or, under Parent Mode, by a hold. Two inputs feed the hold: update
 * polls the button each frame and holdBackKey is told of the key, and both end in startHold, which
 * closes hintAllowed_ and hangs a delayed call on the hint sprite. That call,
 * ButtonPressedFor3Seconds, opens the flag again and decides by what is down at that moment.
 * SetHomeButton has to run for the polling to start.
 */
#include "core/CommonLayer.hpp"

#include "core/GameData.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"

using engine::RefPtr;

RefPtr<CommonLayer> CommonLayer::create() {
    RefPtr<CommonLayer> layer = engine::make<CommonLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool CommonLayer::init() {
    if (!Layer::init()) return false;
    auto* director = engine::Director::getInstance();
    winSize_ = director->getWinSize();
    origin_ = director->getVisibleOrigin();
    hintAllowed_ = true;
    return true;
}

void CommonLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Not at creation: then the scene being left still runs and holds its pictures.
    engine::TextureCache::instance().removeUnusedTextures();
}

void CommonLayer::SetHomeButton(engine::Vec2 position, const std::string& normal, const std::string& selected, int tag,
                                Destination destination) {
    RefPtr<engine::Sprite> normalSprite = engine::Sprite::create(normal);
    RefPtr<engine::Sprite> selectedSprite = engine::Sprite::create(selected);
    selectedSprite->setScale(0.9f);

    RefPtr<engine::MenuItemSprite> item =
        engine::MenuItemSprite::create(normalSprite, selectedSprite, [this](engine::Ref* sender) { MenuCallBack(sender); });
    item->setPosition(position);
    item->setTag(tag);
    item_ = item.get();

    RefPtr<engine::Menu> menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    menu_ = menu.get();
    addChild(menu, 5);

    scheduleUpdate();
    destination_ = std::move(destination);
}

void CommonLayer::leave() {
    // Comes before the check, so effects are stopped even when no scene follows.
    SoundManager::getInstance()->StopAllSoundEffects();
    if (!destination_) return;
    if (RefPtr<engine::Scene> page = destination_()) engine::Director::getInstance()->replaceScene(page);
}

void CommonLayer::MenuCallBack(engine::Ref* /*sender*/) {
    // Under Parent Mode a tap does nothing, and the hold that went with it keeps its one
    // hint: a new hint waits for that hold's timer.
    if (GameData::instance()->isParentMode()) return;
    leave();
    hintAllowed_ = true;
}

void CommonLayer::update(float /*dt*/) {
    if (held()) startHold();
}

// Coming up only clears the flag; a running timer goes on and finds it cleared.
void CommonLayer::holdBackKey(bool down) {
    backKeyDown_ = down;
    if (down) startHold();
}

void CommonLayer::startHold() {
    if (!hintAllowed_ || !GameData::instance()->isParentMode()) return;
    // update calls in here on every frame of a hold, so without this latch 2.5 s at 60 frames a
    // second would add some 150 hints.
    hintAllowed_ = false;
    RefPtr<engine::Sprite> hint = engine::Sprite::create(kHintPicture);
    hint->setPosition(0.5f * winSize_.width, winSize_.height - 0.5f * hint->getContentSize().height);
    addChild(hint, 2);
    hint->runAction(engine::Sequence::create(engine::DelayTime::create(kHoldSeconds),
                                             engine::CallFunc::create([this] { ButtonPressedFor3Seconds(item_); }),
                                             engine::RemoveSelf::create()));
}

// Only the state at the end counts: a finger lifted and put back within the 2.5 s passes as one
// hold. With finger and key both down the button wins and the key's action does not run.
void CommonLayer::ButtonPressedFor3Seconds(engine::Ref* /*sender*/) {
    hintAllowed_ = true;
    if (item_ && item_->isSelected()) {
        leave();
    } else if (backKeyDown_) {
        backKeyDown_ = false;  // one act a hold; the key has to come up and go down again
        if (backKeyAction_) backKeyAction_();
    }
}
