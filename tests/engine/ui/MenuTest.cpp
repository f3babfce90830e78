// Menu items of two sprites: selected while the finger is on them, activated when it is
// lifted over them, not when it slid off; the menu claims the touches it takes.

#include "UiFixture.hpp"

#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"

namespace engine::testing {
namespace {

// Runs touches through the dispatcher against a menu holding one two-picture item and checks the
// item's selected flag, which picture is visible, how often the callback ran and which touches
// reach the layer below. SetUp builds a new scene, and the item's callback adds to activations, so
// a test touches the screen and then reads that counter and the nodes through the plain pointers
// kept here.
class MenuTest : public UiTest {
protected:
    // An 80 x 80 item centred on (300, 300) in a menu at (0, 0): it covers 260..340.
    void SetUp() override {
        UiTest::SetUp();
        auto n = Sprite::createWithTexture(rendertest::solid(80, 80, {255, 0, 0, 255}));
        auto s = Sprite::createWithTexture(rendertest::solid(80, 80, {0, 255, 0, 255}));
        normalImage = n.get();
        selectedImage = s.get();
        auto it = MenuItemSprite::create(n, s, [this](Ref* sender) {
            ++activations;
            EXPECT_EQ(sender, item);
        });
        it->setPosition(300, 300);
        item = it.get();
        auto m = Menu::createWithItem(it);
        m->setPosition(0, 0);
        menu = m.get();
        layer->addChild(m);
    }

    // Plain pointers hold no reference: they stay usable while the layer keeps the menu, so a test
    // that removes the menu must not read them afterwards.
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    Node *normalImage = nullptr, *selectedImage = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, SelectedWhileTheFingerIsOnItActivatedWhenReleasedOverIt) {
    struct Step {
        TouchPhase phase;
        Vec2 at;
        bool selectedAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int activations;
    };
    // The item covers 260..340 both ways, so edge lies one unit inside its right and lower sides,
    // while out is 160 units beyond the right side.
    const Vec2 in{300, 300}, edge{339, 261}, out{500, 300};
    const std::vector<Case> cases = {
        {"tap", {{TouchPhase::Began, in, true}, {TouchPhase::Ended, in, false}}, 1},
        {"hold and move within",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, edge, true}, {TouchPhase::Ended, edge, false}}, 1},
        {"slide off",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, out, false}, {TouchPhase::Ended, out, false}}, 0},
        {"released outside without a move", {{TouchPhase::Began, in, true}, {TouchPhase::Ended, out, false}}, 0},
        {"slide off and back",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, out, false}, {TouchPhase::Moved, in, true},
          {TouchPhase::Ended, in, false}},
         1},
        {"cancelled", {{TouchPhase::Began, in, true}, {TouchPhase::Cancelled, in, false}}, 0},
        {"down beside it", {{TouchPhase::Began, out, false}, {TouchPhase::Moved, in, false}, {TouchPhase::Ended, in, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one item, so the count starts again here. Every case finishes with Ended
        // or Cancelled, which keeps a held touch from leaking into the next one.
        activations = 0;
        for (const Step& s : c.steps) {
            dispatcher().dispatchTouch(s.phase, 0, s.at);
            EXPECT_EQ(item->isSelected(), s.selectedAfter);
            EXPECT_EQ(selectedImage->isVisible(), s.selectedAfter);
            EXPECT_EQ(normalImage->isVisible(), !s.selectedAfter);
        }
        EXPECT_EQ(activations, c.activations);
    }
}

TEST_F(MenuTest, SelectionLastsAcrossFramesWhileHeld) {
    down({300, 300});
    frames(150);  // the home button's hold reads it 2.5 s later
    EXPECT_TRUE(item->isSelected());
    up({300, 300});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, ClaimsItsTouchesAndIgnoresThemWhenDisabled) {
    listenOnLayer();
    tap({300, 300});
    EXPECT_EQ(layerTouches, 0);
    tap({500, 500});
    EXPECT_EQ(layerTouches, 1);

    // One switch is off at a time: first the item's, then the menu's with the item back on. Both
    // taps fall through to the layer, so layerTouches goes from 1 to 3 while activations stays at
    // the 1 from the first tap.
    item->setEnabled(false);
    tap({300, 300});
    item->setEnabled(true);
    menu->setEnabled(false);
    tap({300, 300});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(layerTouches, 3);
}

TEST_F(MenuTest, DefaultPlaceIsTheCentreAndActivationMayRemoveTheMenu) {
    EXPECT_EQ(Menu::create()->getPosition(), (Vec2{384, 640}));
    // This replaces the counting callback and takes the menu out of the scene while its own touch
    // is still being handled.
    item->setCallback([this](Ref*) { menu->removeFromParent(); });
    tap({300, 300});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

} // namespace
} // namespace engine::testing
