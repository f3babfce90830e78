// Buttons: pictures by state, the touch phases a finger gives (sliding off included),
// claiming touches from the layer below, press feedback and missing pictures.

#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;
using Type = ui::Widget::TouchEventType;

// Sends touches through the dispatcher to a real button and checks what its listener hears, which
// picture it shows, how it is scaled and whether the layer underneath hears the touch too.
// addButton supplies the usual button, whose listener appends each event type to phases, and the
// tests compare that list with what a gesture should give. phases keeps growing until a test
// clears it, so its size counts everything since the last clear.
class ButtonTest : public UiTest {
protected:
    // A 100 x 100 button centred on (200, 200): it covers 150..250 both ways.
    ui::Button* addButton() {
        // The pictures are registered before create looks up their paths. Keeping the pointers
        // lets a test tell by identity which of three equally sized pictures is shown.
        normal = picture("btn/n.png", 100, 100);
        pressed = picture("btn/p.png", 100, 100);
        disabled = picture("btn/d.png", 100, 100);
        auto b = ui::Button::create("btn/n.png", "btn/p.png", "btn/d.png");
        b->setPosition(200, 200);
        b->addTouchEventListener([this](Ref*, Type t) { phases.push_back(t); });
        layer->addChild(b);
        // The local reference ends here, so from now on the layer keeps the button alive. The
        // plain pointer is good only while the button stays in a parent or is retained.
        return b.get();
    }

    Texture *normal = nullptr, *pressed = nullptr, *disabled = nullptr;
    std::vector<Type> phases;
};

TEST_F(ButtonTest, TouchPhasesFollowTheFinger) {
    struct Step {
        TouchPhase phase;
        Vec2 at;
        // Also fixes the expected picture: pressed when true, normal when false.
        bool highlightedAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Type> want;
    };
    // With the button covering 150..250, (240, 160) is still on it, while x 400 is well past its
    // right edge.
    const Vec2 in{200, 200}, in2{240, 160}, out{400, 200};
    // Where the finger lifts decides the last event: inside gives ENDED, outside gives CANCELED. A
    // finger that goes down at (400, 200) never belongs to the button, so lifting it over the
    // middle gives no event at all.
    const std::vector<Case> cases = {
        {"tap", {{TouchPhase::Began, in, true}, {TouchPhase::Ended, in, false}}, {Type::BEGAN, Type::ENDED}},
        {"move within",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, in2, true}, {TouchPhase::Ended, in2, false}},
         {Type::BEGAN, Type::MOVED, Type::ENDED}},
        {"slide off, release outside",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, out, false}, {TouchPhase::Ended, out, false}},
         {Type::BEGAN, Type::MOVED, Type::CANCELED}},
        {"slide off and back",
         {{TouchPhase::Began, in, true}, {TouchPhase::Moved, out, false}, {TouchPhase::Moved, in, true},
          {TouchPhase::Ended, in, false}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}},
        {"cancelled", {{TouchPhase::Began, in, true}, {TouchPhase::Cancelled, in, false}},
         {Type::BEGAN, Type::CANCELED}},
        {"down outside", {{TouchPhase::Began, out, false}, {TouchPhase::Ended, in, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the buttons of earlier cases would still sit at the same spot and compete
        // for the touch.
        layer->removeAllChildren();
        phases.clear();
        ui::Button* b = addButton();
        for (const Step& s : c.steps) {
            dispatcher().dispatchTouch(s.phase, 0, s.at);
            EXPECT_EQ(b->isHighlighted(), s.highlightedAfter);
            // Checked after every step, because the normal picture must come back as soon as the
            // finger slides off, not just when it lifts.
            EXPECT_EQ(b->getShownTexture(), s.highlightedAfter ? pressed : normal);
        }
        EXPECT_THAT(phases, ElementsAreArray(c.want));
    }
}

TEST_F(ButtonTest, ClaimsItsTouchesSoTheLayerBelowDoesNotHearThem) {
    listenOnLayer();
    ui::Button* b = addButton();
    tap({200, 200});
    EXPECT_EQ(layerTouches, 0);
    tap({400, 400});  // beside the button
    EXPECT_EQ(layerTouches, 1);

    // Not swallowing, invisible or inside an invisible parent: the layer hears it.
    b->setSwallowTouches(false);
    tap({200, 200});
    EXPECT_EQ(layerTouches, 2);
    // Two taps landed on the button, each giving BEGAN and ENDED, which makes 4. The tap at (400,
    // 400) added nothing.
    EXPECT_EQ(phases.size(), 4u);  // the button heard both taps on it
    b->setSwallowTouches(true);

    auto parent = Node::create();
    // The layer holds the button's reference, so taking it out could destroy it. The extra
    // reference bridges the gap until the new parent holds its own, and release then gives it
    // back.
    b->retain();
    b->removeFromParentAndCleanup(false);
    parent->addChild(b);
    b->release();
    layer->addChild(parent);
    // Only the parent is hidden and the button's own flag is left alone, so this checks that
    // visibility is followed up the tree.
    parent->setVisible(false);
    // Drops the four events counted above, so that the empty check speaks for the next tap alone.
    phases.clear();
    tap({200, 200});
    EXPECT_EQ(layerTouches, 3);
    EXPECT_TRUE(phases.empty());
}

TEST_F(ButtonTest, EnabledAndBrightChooseThePictureAndWhetherTouchesCount) {
    ui::Button* b = addButton();
    struct Case {
        const char* name;
        std::function<void()> act;
        bool enabled, bright;
        // Points at the fixture's member, which addButton has filled in, and is read when the case
        // is checked.
        Texture** shown;
        bool takesTaps;
    };
    // The cases share one button and run in order, each starting from the state the last one left.
    // Disabling also turns bright off and enabling turns it back on, so the fourth case must call
    // setBright after setEnabled. Bright alone chooses the picture: a dimmed button shows the
    // disabled one yet still takes taps.
    const Case cases[] = {
        {"disabled", [&] { b->setEnabled(false); }, false, false, &disabled, false},
        {"enabled again", [&] { b->setEnabled(true); }, true, true, &normal, true},
        {"dimmed only", [&] { b->setBright(false); }, true, false, &disabled, true},
        {"bright, disabled", [&] { b->setEnabled(false); b->setBright(true); }, false, true, &normal, false},
        {"touch off", [&] { b->setEnabled(true); b->setTouchEnabled(false); }, true, true, &normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_EQ(b->isBright(), c.bright);
        EXPECT_EQ(b->getShownTexture(), *c.shown);
        phases.clear();
        tap({200, 200});
        EXPECT_EQ(phases.size(), c.takesTaps ? 2u : 0u);
    }
}

TEST_F(ButtonTest, PressGrowsByTheZoomScaleAndRestores) {
    struct Case {
        float zoom, scale;
        bool action;
        // The zoom is a share of the button's own scale, not a fixed addition: scale 2 with zoom
        // 0.25 gives 2 * 1.25 = 2.5, not 2.25. With the action off the scale stays as it was.
        float pressedScale;
    };
    for (Case c : {Case{0.1f, 1, true, 1.1f}, Case{0.25f, 2, true, 2.5f}, Case{0.1f, 1, false, 1}}) {
        SCOPED_TRACE(c.zoom);
        layer->removeAllChildren();
        ui::Button* b = addButton();
        b->setScale(c.scale);
        b->setZoomScale(c.zoom);
        b->setPressedActionEnabled(c.action);
        down({200, 200});
        EXPECT_FLOAT_EQ(b->getScaleX(), c.pressedScale);
        EXPECT_FLOAT_EQ(b->getScaleY(), c.pressedScale);
        move({500, 500});  // off: back to rest while outside
        EXPECT_FLOAT_EQ(b->getScaleX(), c.scale);
        // Coming back before lifting checks that a second entry does not leave the button enlarged
        // or make the larger size its new rest scale.
        move({200, 200});
        up({200, 200});
        EXPECT_FLOAT_EQ(b->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(b->getScaleY(), c.scale);
    }
}

// As the scenes press their buttons: 0.9 on BEGAN, the rest scale on ENDED or CANCELED,
// nothing on MOVED. A button as created (or loaded from a layout) adds no scaling of its
// own, so the scene's pressed scale holds while the finger wanders off and back.
TEST_F(ButtonTest, ByDefaultOnlyTheScenesListenerScalesAPressedButton) {
    ui::Button* b = addButton();
    EXPECT_FALSE(b->isPressedActionEnabled());
    // Neither 0.7 nor the listener's 0.9 is 1, so a button that reset itself to a default scale
    // would show up here.
    b->setScale(0.7f);  // a rest scale of its own, as the painting page's size buttons have
    b->addTouchEventListener([b](Ref*, Type t) {
        if (t == Type::BEGAN) b->setScale(0.9f);
        if (t == Type::ENDED || t == Type::CANCELED) b->setScale(0.7f);
    });
    down({200, 200});
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.9f);
    move({500, 500});
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.9f);
    move({200, 200});
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(b->getScaleY(), 0.9f);
    up({200, 200});
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.7f);
}

TEST_F(ButtonTest, MissingPicturesDrawNothingAndAreReportedOnce) {
    picture("btn/n.png", 100, 100);
    auto b = ui::Button::create("btn/n.png", "btn/none_pressed.png", "btn/none_disabled.png");
    auto gone = ui::Button::create("btn/none.png");
    auto again = ui::Button::create("btn/none.png");
    b->setPosition(200, 200);
    layer->addChild(b);
    layer->addChild(gone);
    layer->addChild(again);
    // The three are the pressed, the disabled and the lone normal picture. Two buttons ask for
    // btn/none.png, but it counts once.
    EXPECT_EQ(countEvents("missing"), 3);
    EXPECT_EQ(gone->getContentSize(), (Size{0, 0}));

    RecordingRenderer r;
    layer->visit(r, AffineTransform::identity(), 255);
    EXPECT_EQ(r.calls.size(), 1u);  // b's normal picture only

    down({200, 200});  // pressed picture missing: nothing drawn, still a button
    EXPECT_TRUE(b->isHighlighted());
    // The recorder keeps calls from earlier visits, so it is emptied before each new count.
    r.calls.clear();
    layer->visit(r, AffineTransform::identity(), 255);
    // A pressed picture that was named but not found is not replaced by the normal one. The
    // fallback is for a path that was left out, as the next test shows.
    EXPECT_TRUE(r.calls.empty());
    up({200, 200});
    b->setBright(false);
    r.calls.clear();
    layer->visit(r, AffineTransform::identity(), 255);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(b->className(), "Button");
}

TEST_F(ButtonTest, WithoutPressedOrDisabledPicturesTheNormalOneStandsIn) {
    Texture* n = picture("btn/only.png", 40, 30);
    auto b = ui::Button::create("btn/only.png");
    b->setPosition(100, 100);
    layer->addChild(b);
    EXPECT_EQ(b->getContentSize(), (Size{40, 30}));
    down({100, 100});
    EXPECT_EQ(b->getShownTexture(), n);
    up({100, 100});
    b->setBright(false);
    EXPECT_EQ(b->getShownTexture(), n);
    // Paths left out of create are not looked up, so they do not count as missing.
    EXPECT_EQ(countEvents("missing"), 0);
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    ui::Button* b = addButton();
    int calls = 0;
    b->addTouchEventListener([&](Ref* sender, Type t) {
        ++calls;
        // The button leaves the layer while its own callback is still running, and that may drop
        // its last reference. The touch must still finish cleanly, and b must not be used after
        // this tap.
        if (t == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    tap({200, 200});
    // One call for BEGAN and one for ENDED. The second tap adds none, as no button is left there.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    tap({200, 200});
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace engine::testing
