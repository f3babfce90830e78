#pragma once
// Menus of items made of two sprites. The menu's own one-by-one touch listener (bound to
// the menu, swallowing) picks the item under a finger that goes down: the item is
// selected (showing its selected sprite) while the finger stays on it, unselected when the
// finger slides off (and selected again when it comes back), and activated, calling its
// callback, when the finger is lifted over it. An item the finger slid off before lifting
// is not activated. isSelected() may be read at any frame.

#include "engine/Layer.hpp"

#include <functional>

namespace engine {

class Touch;
class EventListenerTouchOneByOne;

class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // `selected` may be null: the normal sprite is shown while selected too. The content
    // size is the normal sprite's size; the anchor is the centre.
    static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback);

    [[nodiscard]] std::string_view className() const override { return "MenuItemSprite"; }

    [[nodiscard]] bool isSelected() const { return selected_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    [[nodiscard]] Node* getNormalImage() const { return normal_; }
    [[nodiscard]] Node* getSelectedImage() const { return selectedImage_; }

    virtual void selected();
    virtual void unselected();
    // Calls the callback (if enabled).
    virtual void activate();

    // The rectangle that takes touches, in the parent's space.
    [[nodiscard]] Rect rect() const { return getBoundingBox(); }

    MenuItemSprite();

private:
    void updateImages();

    Node* normal_ = nullptr;         // children of the item
    Node* selectedImage_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class Menu : public Layer {
public:
    // A menu with no items, placed at the centre of the visible area.
    static RefPtr<Menu> create();
    static RefPtr<Menu> createWithItem(RefPtr<MenuItemSprite> item);

    [[nodiscard]] std::string_view className() const override { return "Menu"; }

    // A disabled menu ignores touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    // The item being pressed, or null.
    [[nodiscard]] MenuItemSprite* getSelectedItem() const { return selectedItem_.get(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    Menu();

protected:
    ~Menu() override;

private:
    [[nodiscard]] MenuItemSprite* itemForTouch(const Touch* touch) const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItemSprite> selectedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine
