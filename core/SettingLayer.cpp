/*
 * Loads the popup's layout, finds its buttons by name prefix and gives them all one touch handler.
 * A completed touch is dispatched by the widget's tag, which ties the layout to the code: the same
 * numbers set the initial look in init() and choose the action later. Switch states live in the
 * sound manager and the game data, not here, so the buttons only mirror them. A close button and
 * an outside event share one closing method.
 */
#include "core/SettingLayer.hpp"

#include "core/GameData.hpp"
#include "core/KZAdsHelper.hpp"
#include "core/ParentGate.hpp"
#include "core/SoundLists.hpp"
#include "core/SoundManager.hpp"
#include "engine/Device.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layout.hpp"

#include <cstdlib>

using engine::RefPtr;
using TouchType = engine::ui::Widget::TouchEventType;

RefPtr<SettingLayer> SettingLayer::create() {
    RefPtr<SettingLayer> layer = engine::make<SettingLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

SettingLayer::SettingLayer()
    : tracks_(sounds::backgroundTracks()) {}

bool SettingLayer::init() {
    if (!initWithColor({0, 0, 0, 125})) return false;

    RefPtr<engine::Node> root = engine::layout::load(kLayout);
    if (!root) return false;  // the loader has said why
    root->setPosition(engine::Director::getInstance()->getVisibleOrigin());
    layoutRoot_ = root.get();
    addChild(root);

    SoundManager* sound = SoundManager::getInstance();
    GameData* data = GameData::instance();
    for (const RefPtr<engine::Node>& child : layoutRoot_->getChildren()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Children with other names, and those that are no widgets, get no handler.
        if (child->getName().rfind("btn", 0) != 0) continue;
        auto* widget = dynamic_cast<engine::ui::Widget*>(child.get());
        if (!widget) continue;
        widget->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onButtonTouch(sender, type); });
        // The bright look stands for "on", so each switch opens showing its stored state.
        switch (widget->getTag()) {
        case 31: widget->setBright(sound->isSndEnable()); break;
        case 32: widget->setBright(sound->isMusicEnable()); break;
        case 33: widget->setBright(data->isVibrationOn()); break;
        case 36: widget->setVisible(false); break;
        case 37:
            parentModeButton_ = dynamic_cast<engine::ui::Button*>(widget);
            // The cast gives null when the layout's node is not a button; the switch then still
            // works but has no picture to change.
            if (parentModeButton_) {
                const char* picture = data->isParentMode() ? kParentModeOn : kParentModeOff;
                parentModeButton_->loadTextures(picture, picture, "");
            }
            break;
        case 38: infoButton_ = dynamic_cast<engine::ui::Button*>(widget); break;
        default: break;
        }
    }

    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        engine::EventListenerCustom::create(kCloseEvent, [this](engine::EventCustom*) { CloseSettingPopUp(this); }), 1,
        this);
    return true;
}

void SettingLayer::onButtonTouch(engine::Ref* sender, TouchType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    switch (type) {
    case TouchType::BEGAN: widget->setScale(0.9f); break;
    case TouchType::MOVED: break;
    // A cancelled touch restores the size without acting.
    case TouchType::CANCELED: widget->setScale(1.0f); break;
    case TouchType::ENDED:
        // The size is restored before acting, because the action may close the popup and release
        // the widget.
        widget->setScale(1.0f);
        act(widget);
        break;
    }
}

void SettingLayer::act(engine::ui::Widget* widget) {
    SoundManager* sound = SoundManager::getInstance();
    GameData* data = GameData::instance();
    switch (widget->getTag()) {
    case 31:
        sound->setSoundEnable(!sound->isSndEnable());
        // The look is read back from the manager after the change, so it shows the state actually
        // held.
        widget->setBright(sound->isSndEnable());
        break;
    case 32:
        if (sound->isMusicEnable()) {
            // Stopped explicitly, since turning the switch off does not silence a track already
            // playing.
            sound->stopMusic();
            sound->setMusinEnable(false);
            widget->setBright(false);
        } else {
            // The switch must be on before the track is started: playMusic does nothing while
            // music is off.
            sound->setMusinEnable(true);
            // The remainder picks index 0 to 4, so the list must hold at least five tracks.
            sound->playMusic(tracks_[static_cast<std::size_t>(lrand48() % 5)], true);  // at full volume
            widget->setBright(true);
        }
        break;
    case 33:
        data->setVibrationStatus(!data->isVibrationOn());
        widget->setBright(data->isVibrationOn());
        break;
    case 35: CloseSettingPopUp(widget); break;
    case 37: {
        // The new state is computed once, so the picture and the stored value agree.
        const bool on = !data->isParentMode();
        if (parentModeButton_) {
            const char* picture = on ? kParentModeOn : kParentModeOff;
            parentModeButton_->loadTextures(picture, picture, "");
        }
        data->SetParentMode(on);
        break;
    }
    case 38: ShowInfo(); break;
    // The lambda captures nothing from the popup, so it does not depend on the popup still being
    // there when the gate is passed.
    case 39: openGate([] { KZAdsHelper::getAdsHelper()->OpenFBPage(); }); break;
    case 40: openGate([] { KZAdsHelper::getAdsHelper()->OpenYoutube(); }); break;
    default: break;
    }
}

// If the gate cannot be made, nothing is shown and the way out is dropped, so the page stays
// closed.
void SettingLayer::openGate(std::function<void()> wayOut) {
    // The gate takes every touch while it is shown, so no second one can be asked for.
    if (RefPtr<ParentGate> gate = ParentGate::create(std::move(wayOut))) addChild(gate, ParentGate::kZOrder);
}

void SettingLayer::CloseSettingPopUp(engine::Ref* /*sender*/) {
    if (closed_) return;
    // Set before the event goes out, so a listener that asks for closing again gets no second
    // event or removal.
    closed_ = true;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kClosedEvent);
    // Comes last because leaving the parent may release the popup; no member is touched
    // afterwards.
    removeFromParentAndCleanup(true);
}

void SettingLayer::ShowInfo() { engine::Device::messageBox("Enables \"Hold to Exit\" on Games.", "Parent Mode"); }
