// The scroll view: taps reach its buttons, a drag scrolls the strip and cancels the
// pressed button, the strip stays within its content, and what lies outside the window
// is neither touchable nor drawn.

#include "UiFixture.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Type = ui::Widget::TouchEventType;

class ScrollViewTest : public UiTest {
protected:
    // A 300 x 100 window at (100, 100) onto a 900 x 100 strip; a 60 x 60 button centred at
    // (50, 50) of the strip (world 120..180 x 120..180) and one at (450, 50), off to the right.
    void SetUp() override {
        UiTest::SetUp();
        picture("b.png", 60, 60);
        auto v = ui::ScrollView::create();
        v->setContentSize({300, 100});
        v->setInnerContainerSize({900, 100});
        v->setPosition(100, 100);
        view = v.get();
        for (float x : {50.0f, 450.0f}) {
            auto b = ui::Button::create("b.png");
            b->setPosition(x, 50);
            b->addTouchEventListener([this, x](Ref*, Type t) { (x < 100 ? first : second).push_back(t); });
            v->addChild(b);
        }
        layer->addChild(v);
    }
    float scrolled() const { return view->getInnerContainerPosition().x; }

    ui::ScrollView* view = nullptr;
    std::vector<Type> first, second;
};

TEST_F(ScrollViewTest, ButtonsInsideTakeTapsAndSmallWobblesStayTaps) {
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 2u);
    tap({150, 150});
    down({150, 150});
    move({157, 153});  // under the drag threshold
    up({157, 153});
    EXPECT_THAT(first, ElementsAre(Type::BEGAN, Type::ENDED, Type::BEGAN, Type::MOVED, Type::ENDED));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragScrollsAndCancelsThePressedButton) {
    listenOnLayer();
    down({150, 150});
    move({140, 150});  // 10 units: still a tap
    EXPECT_EQ(scrolled(), 0);
    move({120, 150});
    EXPECT_EQ(scrolled(), -30);  // the strip follows the finger from where it went down
    move({50, 150});             // outside the window, the drag goes on
    EXPECT_EQ(scrolled(), -100);
    up({50, 150});
    EXPECT_THAT(first, ElementsAre(Type::BEGAN, Type::MOVED, Type::CANCELED));
    EXPECT_EQ(layerTouches, 0);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getChildren()[0]->getScale(), 1);  // press feedback undone
}

TEST_F(ScrollViewTest, DragsOnEmptySpaceScrollWithinTheContent) {
    struct Case {
        float from, to, want;
        bool bounce;
    };
    for (Case c : {Case{350, 250, -100, false}, Case{250, 350, 0, false}, Case{390, -2000, -600, false},
                   Case{250, 350, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        view->jumpToLeft();
        view->setBounceEnabled(c.bounce);
        down({c.from, 110});
        move({c.to, 110});
        if (c.bounce) {
            EXPECT_GT(scrolled(), 0);  // pulled past the start while held
        }
        up({c.to, 110});
        EXPECT_EQ(scrolled(), c.want);
    }
}

TEST_F(ScrollViewTest, ContentOutsideTheWindowIsNeitherTouchableNorDrawn) {
    // The second button sits at world x 520..580, outside the window (100..400).
    tap({550, 150});
    EXPECT_TRUE(second.empty());
    view->setInnerContainerPosition({-300, 0});  // now at world 220..280
    tap({250, 150});
    EXPECT_THAT(second, ElementsAre(Type::BEGAN, Type::ENDED));

    // A sprite across the window's right edge is cut there.
    auto wide = Sprite::createWithTexture(rendertest::solid(200, 20, {255, 255, 255, 255}));
    wide->setPosition(600, 50);  // strip 500..700, world 300..500 with the strip at -300
    view->addChild(wide);
    RecordingRenderer r;
    layer->visit(r, AffineTransform::identity(), 255);
    float maxX = 0;
    for (const auto& call : r.calls)
        for (const auto& v : call.vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_FLOAT_EQ(maxX, 400);
    bool sawHalfU = false;
    for (const auto& call : r.calls)
        for (const auto& v : call.vertices) sawHalfU = sawHalfU || std::abs(v.uv.x - 0.5f) < 1e-4f;
    EXPECT_TRUE(sawHalfU);  // the picture is cut, not squeezed
}

} // namespace
} // namespace engine::testing
