// The grown-up gate over a probe page: the hold, the question, and every way it closes.

#include "core/ParentGate.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/ui/Text.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A page that shows one gate and counts its passes.
class GateProbe : public engine::Layer {
public:
    [[nodiscard]] std::string_view className() const override { return "GateProbe"; }
    bool init() override {
        if (!Layer::init()) return false;
        engine::RefPtr<ParentGate> made = ParentGate::create([this] { ++passes; });
        if (!made) return false;
        gate = made.get();
        addChild(made, ParentGate::kZOrder);
        return true;
    }
    ParentGate* gate = nullptr;  // valid while it is a child
    int passes = 0;
};

std::string probe() {
    engine::SceneRegistry::add("GateProbe", [] {
        auto scene = engine::Scene::create();
        auto layer = engine::make<GateProbe>();
        if (layer->init()) scene->addChild(layer);
        return scene;
    });
    return "GateProbe";
}

GateProbe* page() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildrenCount() ? dynamic_cast<GateProbe*>(scene->getChildren().front().get()) : nullptr;
}

bool gateShown() { return page() && page()->getChildrenCount() == 1; }

engine::Vec2 at(const Harness& h, const std::string& name) {
    const engine::Node* node = h.nodeByName(name);
    EXPECT_TRUE(node) << name;
    return node ? node->convertToWorldSpaceAR({0, 0}) : engine::Vec2{};
}

void holdDots(Harness& h, double seconds) {
    const engine::Vec2 p = at(h, ParentGate::kDotsName);
    h.down(p.x, p.y);
    h.advance(seconds);
    h.up(p.x, p.y);
    h.frames(1);
}

// The gate's words a parent reads, all of them.
std::string shownWords(const Harness& h) {
    std::string words;
    const engine::Node* gate = page() && page()->getChildrenCount() ? page()->getChildren().front().get() : nullptr;
    if (!gate) return words;
    for (const auto& child : gate->getChildren())
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(child.get()); text && text->isVisible())
            words += text->getString() + "|";
    return words;
}

} // namespace

TEST(ParentGate, AParentHoldsTheDotsThenTapsTheNumberAskedInWords) {
    for (long seed : {1L, 2L, 3L}) {
        SCOPED_TRACE(seed);
        Harness h{probe(), {.seed = seed}};
        ASSERT_TRUE(gateShown());
        const int asked = page()->gate->askedNumber();
        ASSERT_GE(asked, 1);
        ASSERT_LE(asked, 9);
        EXPECT_NE(shownWords(h).find("Hold the three dots"), std::string::npos) << shownWords(h);
        EXPECT_FALSE(h.nodeByName(ParentGate::keyName(asked))->isVisible()) << "no digits before the hold";

        holdDots(h, ParentGate::kHoldSeconds + 0.05);
        ASSERT_EQ(page()->gate->step(), ParentGate::Step::Question);
        EXPECT_NE(shownWords(h).find("Now tap the number " + std::string(ParentGate::numberWord(asked))), std::string::npos)
            << shownWords(h);
        EXPECT_EQ(page()->passes, 0);
        h.tap(h.nodeByName(ParentGate::keyName(asked)));
        EXPECT_EQ(page()->passes, 1);
        EXPECT_FALSE(gateShown());
    }
}

TEST(ParentGate, WrongAnswersAndTapsOutsideCloseItSilently) {
    struct Case {
        const char* what;
        bool hold;           // the dots held through first
        bool wrongDigit;     // then a digit other than the asked one
        engine::Vec2 tap;    // else a tap here (outside the card)
    };
    const Case cases[] = {
        {"a wrong digit", true, true, {}},
        {"a tap outside, asked the number", true, false, {384, 100}},
        {"a tap outside, before the hold", false, false, {40, 1240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h{probe(), {.seed = 4}};
        ASSERT_TRUE(gateShown());
        if (c.hold) holdDots(h, ParentGate::kHoldSeconds + 0.05);
        const std::size_t sounds = h.playedSounds().size();
        if (c.wrongDigit) h.tap(h.nodeByName(ParentGate::keyName(page()->gate->askedNumber() % 9 + 1)));
        else h.tap(c.tap.x, c.tap.y);
        h.frames(1);
        EXPECT_FALSE(gateShown());
        EXPECT_EQ(page()->passes, 0);
        EXPECT_EQ(h.playedSounds().size(), sounds) << "closing makes no sound";
        EXPECT_TRUE(h.events("message_box").empty());
    }
}

// What a toddler does: taps, short presses and a slide off the dots start no question,
// and the places where the digits will be do nothing yet.
TEST(ParentGate, TapsShortHoldsAndSlidesOffTheDotsNeverAsk) {
    Harness h{probe(), {.seed = 5}};
    const engine::Vec2 dots = at(h, ParentGate::kDotsName);
    for (int i = 0; i < 10; ++i) h.tap(dots.x, dots.y);
    holdDots(h, ParentGate::kHoldSeconds - 0.1);
    h.down(dots.x, dots.y);
    h.advance(1.0);
    h.move(dots.x, dots.y - 200);
    h.advance(1.5);
    h.up(dots.x, dots.y - 200);
    h.frames(1);
    ASSERT_TRUE(gateShown());
    EXPECT_EQ(page()->gate->step(), ParentGate::Step::Hold);
    for (int digit = 1; digit <= 9; ++digit) {
        const engine::Vec2 key = at(h, ParentGate::keyName(digit));
        h.tap(key.x, key.y);
    }
    ASSERT_TRUE(gateShown());
    EXPECT_EQ(page()->gate->step(), ParentGate::Step::Hold);
    EXPECT_EQ(page()->passes, 0);
    // A second finger that lifts during the hold does not spoil it.
    h.down(dots.x, dots.y, 0);
    h.advance(0.5);
    h.down(dots.x + 200, dots.y - 100, 1);  // on the card, on nothing
    h.frames(3);
    h.up(dots.x + 200, dots.y - 100, 1);
    h.advance(ParentGate::kHoldSeconds);
    EXPECT_EQ(page()->gate->step(), ParentGate::Step::Question);
    h.up(dots.x, dots.y, 0);  // the finger of the hold lifts: no answer
    h.frames(1);
    EXPECT_EQ(page()->gate->step(), ParentGate::Step::Question);
}
