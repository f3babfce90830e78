/*
 * Turns single touches into presses of picture items. The menu registers one swallowing touch
 * listener when it enters the scene; a touch that begins on an item is claimed, highlights that
 * item and is followed until it ends or is cancelled. A lift over the same item runs its callback,
 * a lift elsewhere just removes the highlight. tracking_ and selectedItem_ carry the gesture from
 * one handler to the next, and leaving the scene clears both.
 */
#include "engine/Menu.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"

namespace engine {

// --- MenuItemSprite ------------------------------------------------------------------------

MenuItemSprite::MenuItemSprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback) {
    auto item = make<MenuItemSprite>();
    item->callback_ = std::move(callback);
    // The images sit on the item's own rectangle, bottom-left at its origin.
    if (normal) {
        item->normal_ = normal.get();
        normal->setAnchorPoint({0, 0});
        normal->setPosition(0, 0);
        item->setContentSize(normal->getContentSize());
        item->addChild(normal);
    }
    if (selected) {
        item->selectedImage_ = selected.get();
        selected->setAnchorPoint({0, 0});
        selected->setPosition(0, 0);
        item->addChild(selected);
    }
    item->updateImages();
    return item;
}

void MenuItemSprite::updateImages() {
    // Without a selected image the normal one stays visible during a press, so pressing does not
    // blank the item.
    if (normal_) normal_->setVisible(!selected_ || !selectedImage_);
    if (selectedImage_) selectedImage_->setVisible(selected_);
}

void MenuItemSprite::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling in mid-press removes the highlight at once. The menu's hit test skips disabled
    // items, so the later lift does not activate this one.
    if (!enabled && selected_) unselected();
}

void MenuItemSprite::selected() {
    selected_ = true;
    updateImages();
}

void MenuItemSprite::unselected() {
    selected_ = false;
    updateImages();
}

void MenuItemSprite::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the item or replace its own callback.
    RefPtr<MenuItemSprite> keep(this);
    Callback callback = callback_;
    callback(this);
}

// --- Menu ----------------------------------------------------------------------------------

Menu::Menu() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The dispatcher drops the listener when the menu is cleaned up or destroyed.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
}

Menu::~Menu() = default;

bool Menu::init() {
    if (!Layer::init()) return false;
    setAnchorPoint({0, 0});
    const Director* d = Director::getInstance();
    const Size visible = d->getVisibleSize();
    const Vec2 origin = d->getVisibleOrigin();
    // The menu's origin lands on the centre of the visible area, so item positions count from
    // there. With a 960 x 640 area at (0, 0) the menu sits at (480, 320), and an item at (0, 0)
    // appears in the middle.
    setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    return true;
}

RefPtr<Menu> Menu::create() {
    auto menu = make<Menu>();
    if (!menu->init()) return nullptr;
    return menu;
}

RefPtr<Menu> Menu::createWithItem(RefPtr<MenuItemSprite> item) {
    auto menu = create();
    if (menu && item) menu->addChild(std::move(item));
    return menu;
}

void Menu::onEnter() {
    Layer::onEnter();
    // A menu that comes back with its listener still registered must not add it twice.
    if (!listener_->isRegistered())
        if (auto* dispatcher = Director::getInstance()->getEventDispatcher())
            dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::onExit() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    // If this stayed set after leaving in mid-touch, onTouchBegan() would refuse every touch once
    // the menu returned.
    tracking_ = false;
    Layer::onExit();
}

MenuItemSprite* Menu::itemForTouch(const Touch* touch) const {
    // The items' own flags do not show that the menu or an ancestor is hidden, so the whole parent
    // chain is checked first.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return nullptr;
    const Vec2 p = touch->getLocation();
    auto children = getChildren();
    // The item drawn on top is asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size s = item->getContentSize();
        // The point is taken into the item's own space, so the test holds for a moved, scaled or
        // rotated item.
        if (Rect{0, 0, s.width, s.height}.containsPoint(item->convertToNodeSpace(p))) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // Returning false leaves the touch to other listeners. A second finger is refused here while
    // the first is still tracked.
    if (!enabled_ || tracking_) return false;
    MenuItemSprite* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || !selectedItem_) return;
    // Only the item the finger went down on follows it: selected while the finger is on
    // it, unselected while it is off.
    const bool over = itemForTouch(touch) == selectedItem_.get();
    if (over && !selectedItem_->isSelected()) selectedItem_->selected();
    else if (!over && selectedItem_->isSelected()) selectedItem_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The gesture state is emptied before the callback can run, and the local reference keeps the
    // item alive through it.
    RefPtr<MenuItemSprite> item = std::move(selectedItem_);
    if (!item) return;
    // Worked out before the item changes state. A menu disabled during the press gives false here,
    // so the item is released without being activated.
    const bool over = enabled_ && itemForTouch(touch) == item.get();
    item->unselected();
    // Activation comes last because the callback may remove the menu; no member is read after it.
    if (over) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
}

} // namespace engine
