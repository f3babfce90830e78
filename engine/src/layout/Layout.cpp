/*
 * Turns a layout description into a tree of live nodes. load reads the document and hands its root
 * to build, which calls makeNode for the right kind of node, applies the values common to all
 * kinds, and then calls itself for each child. A child is therefore complete, with its own subtree
 * attached, before its parent takes it.
 */
#include "engine/Layout.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"

namespace engine::layout {

namespace {

TextHAlignment alignment(TextAlign a) {
    switch (a) {
    case TextAlign::Left: return TextHAlignment::LEFT;
    case TextAlign::Center: return TextHAlignment::CENTER;
    case TextAlign::Right: return TextHAlignment::RIGHT;
    }
    // Reached only by a value that matches no case above; such text is set to the left.
    return TextHAlignment::LEFT;
}

// The node of one kind with its kind's own values; sizes and the common values follow.
RefPtr<Node> makeNode(const LayoutNode& d) {
    switch (d.kind) {
    case LayoutKind::Node: return Node::create();
    case LayoutKind::Sprite: {
        auto sprite = d.picture.empty() ? Sprite::create() : Sprite::create(d.picture);
        return sprite;
    }
    case LayoutKind::Button: {
        auto button = ui::Button::create(d.normal, d.pressed, d.disabled);
        button->setZoomScale(d.zoomScale);
        button->setPressedActionEnabled(d.pressedAction);
        button->setEnabled(d.enabled);
        button->setBright(d.bright);
        return button;
    }
    case LayoutKind::LoadingBar: {
        auto bar = ui::LoadingBar::create(d.picture, d.percent);
        bar->setDirection(d.barDirection == BarDirection::Left ? ui::LoadingBar::Direction::LEFT
                                                               : ui::LoadingBar::Direction::RIGHT);
        return bar;
    }
    case LayoutKind::Text: {
        auto text = ui::Text::create(d.text, d.font, d.fontSize);
        text->setTextHorizontalAlignment(alignment(d.align));
        // A text's colour is the colour of its letters, not a tint.
        text->setTextColor({d.color.r, d.color.g, d.color.b, 255});
        // The size of a text is the area its letters are laid out in, so build leaves it alone
        // afterwards.
        if (d.size) text->setTextAreaSize(*d.size);
        return text;
    }
    case LayoutKind::ScrollView: {
        auto view = ui::ScrollView::create();
        view->setDirection(d.scrollDirection == ScrollDirection::Horizontal ? ui::ScrollView::Direction::HORIZONTAL
                                                                             : ui::ScrollView::Direction::VERTICAL);
        view->setBounceEnabled(d.bounce);
        if (d.size) view->setContentSize(*d.size);
        // Without an inner size the container is as large as the view, which is why the view's own
        // size has to be set first.
        view->setInnerContainerSize(d.inner.value_or(view->getContentSize()));
        // The top can only be found once both the view and its inner container have their sizes.
        if (d.scrollDirection == ScrollDirection::Vertical) view->jumpToTop();
        return view;
    }
    }
    return Node::create();
}

} // namespace

RefPtr<Node> build(const LayoutNode& d) {
    RefPtr<Node> node = makeNode(d);
    node->setName(d.name);
    node->setTag(d.tag);
    // makeNode has already used the size of a text or a scroll view. For the other kinds a missing
    // size leaves the one the node was created with.
    if (d.size && d.kind != LayoutKind::Text && d.kind != LayoutKind::ScrollView) node->setContentSize(*d.size);
    node->setAnchorPoint(d.anchorOrDefault());
    node->setPosition(d.position);
    node->setScale(d.scale.x, d.scale.y);
    node->setRotation(d.rotation);
    node->setVisible(d.visible);
    node->setLocalZOrder(d.z);
    node->setOpacity(d.opacity);
    // A text got this colour for its letters in makeNode.
    if (d.kind != LayoutKind::Text) node->setColor(d.color);

    // A scroll view takes its children into its inner container.
    auto* view = dynamic_cast<ui::ScrollView*>(node.get());
    for (const LayoutNode& child : d.children) {
        RefPtr<Node> c = build(child);
        // Read before the handle is moved from: inside the addChild call, c could already be empty
        // when its order is asked for.
        const int z = c->getLocalZOrder();
        if (view) view->addChild(std::move(c), z);
        else node->addChild(std::move(c), z);
    }
    return node;
}

RefPtr<Node> load(std::string_view path) {
    // The document reader reports a missing or malformed file in one line.
    std::optional<LayoutNode> document = loadLayoutDocument(path);
    if (!document) return nullptr;
    return build(*document);
}

} // namespace engine::layout
