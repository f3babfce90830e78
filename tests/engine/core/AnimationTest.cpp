// Frame animations on a sprite in the running scene at 1/60 s a frame: which frame shows
// when, loop counts, endless loops, restoring the frame the sprite had, and the frame's
// rectangle becoming the sprite's.

#include "SceneGraphFixture.hpp"

#include "engine/Actions.hpp"
#include "engine/Animation.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/Texture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;
using engine::testing::sceneWith;

class AnimationTest : public engine::testing::SceneGraphTest {
protected:
    void SetUp() override {
        SceneGraphTest::SetUp();
        auto l = Layer::create();
        layer = l.get();
        director().runWithScene(sceneWith(l));
        // One 40 x 10 strip: four frames of 10 x 10 side by side.
        sheet = make<Texture>(40, 10, std::vector<std::uint8_t>(40 * 10 * 4, 255), "res/strip.png");
        for (int i = 0; i < 4; ++i) strip.push_back(SpriteFrame::createWithTexture(sheet, {float(i * 10), 0, 10, 10}));
        auto s = Sprite::createWithTexture(sheet);
        sprite = s.get();
        layer->addChild(s);
    }

    // The index in `strip` of the frame the sprite shows, -1 for another picture.
    int shown() const {
        for (std::size_t i = 0; i < strip.size(); ++i)
            if (sprite->isFrameDisplayed(strip[i].get())) return int(i);
        return -1;
    }
    // The frame shown after each of n frames.
    std::vector<int> play(int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(shown());
        }
        return seen;
    }

    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
    RefPtr<Texture> sheet;
    std::vector<RefPtr<SpriteFrame>> strip;
};

TEST_F(AnimationTest, FramesShowForTheirDelayForEveryLoopThenTheLastOneStays) {
    struct Case {
        const char* name;
        unsigned loops;
        std::vector<int> shownPerFrame;  // 0.05 s a frame of the animation: 3 frames of the game each
        bool runningAfter;
    };
    const std::vector<Case> cases = {
        {"one pass", 1, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, false},
        {"two passes", 2, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3}, false},
        {"0 counts as one pass", 0, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->runAction(Animate::create(Animation::createWithSpriteFrames(strip, 0.05f, c.loops)));
        EXPECT_EQ(play(int(c.shownPerFrame.size())), c.shownPerFrame);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), c.runningAfter ? 1u : 0u);
        sprite->stopAllActions();
    }
}

TEST_F(AnimationTest, TheLargestLoopCountPlaysWithoutEndUntilStopped) {
    auto animation = Animation::createWithSpriteFrames(strip, 0.1f, Animation::kLoopForever);
    sprite->runAction(Animate::create(animation));
    frames(60 * 60);  // a minute: 150 passes of 0.4 s
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(play(6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    sprite->stopAllActions();
    frames(12);
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimationTest, FrameRectangleBecomesTheSpritesAndTheOriginalComesBackOnRequest) {
    auto animation = Animation::createWithSpriteFrames({strip[2], strip[3]}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    frames(1);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{20, 0, 10, 10}));
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
    frames(6);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{30, 0, 10, 10}));
    frames(6);
    // Finished: the whole strip again, as before the animation.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 0, 40, 10}));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 10}));
}

TEST_F(AnimationTest, ADelayChangedWhilePlayingSetsThePaceFromThen) {
    auto animation = Animation::createWithSpriteFrames(strip, 0.5f, Animation::kLoopForever);
    sprite->runAction(Animate::create(animation));
    frames(30);
    EXPECT_EQ(shown(), 1);
    animation->setDelayPerUnit(0.05f);
    EXPECT_EQ(play(6), (std::vector<int>{1, 1, 2, 2, 2, 3}));
}

} // namespace
