// The director: scene replacement and what it destroys, transitions, the frame loop
// and its clock.

#include "SceneGraphFixture.hpp"

#include "engine/ActionManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Events.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Sprite.hpp"
#include "engine/Transition.hpp"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Tests drive the shared director frame by frame and read back counters, raw pointers, the event
// log and recorded draw calls. Scene changes asked for through replaceScene take effect at the end
// of a frame, so a test calls frames(1) before it checks the new state. Destruction is counted
// through an int handed to ProbeLayer, which works when the test has let go of its own references
// to that scene and layer.
class DirectorTest : public SceneGraphTest {
protected:
    // A game layer with a listener, a timer and an action, all counting into `hits`.
    RefPtr<ProbeLayer> busyLayer(int* destroyed, std::string_view cls, int* hits) {
        // The returned layer is not yet on stage, so its timer and action wait until its scene is
        // entered. The counters behind destroyed and hits are borrowed and must outlive the layer.
        // A single busy layer accounts for two listeners, one timer and one running action, the
        // numbers the tests compare against.
        auto layer = make<ProbeLayer>(destroyed, cls);
        auto touch = EventListenerTouchOneByOne::create();
        // With a counter that starts at 0 the incremented value is above 0, so the listener
        // returns true and claims the touch.
        touch->onTouchBegan = [hits](Touch*, Event*) { return ++*hits > 0; };
        dispatcher().addEventListenerWithSceneGraphPriority(touch, layer.get());
        auto custom = EventListenerCustom::create("PopUp", [hits](EventCustom*) { ++*hits; });
        dispatcher().addEventListenerWithSceneGraphPriority(custom, layer.get());
        layer->schedule([hits](float) { ++*hits; }, "tick");
        auto child = Sprite::create();
        // The 0.01 s delay is shorter than a 1/60 s frame, so a few frames on stage are enough for
        // the action to add hits.
        child->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.01f), CallFunc::create([hits] { ++*hits; }))));
        layer->addChild(child);
        return layer;
    }
};

TEST_F(DirectorTest, ReplaceSceneDestroysTheOldSceneWithItsListenersTimersAndActions) {
    int oldDestroyed = 0, oldHits = 0, newHits = 0;
    director().runWithScene(sceneWith(busyLayer(&oldDestroyed, "MainScene", &oldHits)));
    frames(2);
    dispatcher().dispatchCustomEvent("PopUp");
    EXPECT_GT(oldHits, 0);
    EXPECT_EQ(dispatcher().listenerCount(), 2u);

    auto next = busyLayer(nullptr, "AlphabetScene", &newHits);
    Node* nextPtr = next.get();
    // The reference is moved into the scene so the test does not keep the layer alive. nextPtr
    // stays valid because the scene owns the layer, and its getParent() identifies the new scene.
    director().replaceScene(sceneWith(std::move(next)));
    // Applied at the end of the next frame, not at once.
    EXPECT_EQ(oldDestroyed, 0);
    EXPECT_NE(director().getRunningScene(), nextPtr->getParent());
    frames(1);
    EXPECT_EQ(oldDestroyed, 1);
    EXPECT_EQ(director().getRunningScene(), nextPtr->getParent());
    EXPECT_TRUE(nextPtr->isRunning());
    // Only the new scene's listeners, timers and actions remain.
    EXPECT_EQ(dispatcher().listenerCount(), 2u);
    EXPECT_EQ(director().getScheduler()->timerCount(), 1u);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 1u);

    // Ten frames give ten timer ticks on the new layer; the action, the touch and the custom event
    // push newHits above 10, while the old counter must not move.
    const int before = oldHits;
    frames(10);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    dispatcher().dispatchCustomEvent("PopUp");
    EXPECT_EQ(oldHits, before);
    EXPECT_GT(newHits, 10);

    // The log names a scene after the layer inside it, in the order the scenes were requested.
    EXPECT_THAT(eventLines("\"scene\""), ElementsAre(HasSubstr("\"name\":\"MainScene\""), HasSubstr("\"name\":\"AlphabetScene\"")));
}

TEST_F(DirectorTest, AScenePassedOverBeforeItRanIsDestroyedWithItsTimersAndActions) {
    // Each passed-over scene has a timer and a running action, set up as scenes do in
    // their creation; none of them may live on (or ever run) once the scene is dropped.
    struct Case {
        const char* name;
        bool throughTransition;
    };
    const Case cases[] = {{"replaced twice in one frame", false}, {"transition replaced before its end", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The director is shared between cases, so it is reset to keep scenes, timers and
        // listeners of one case out of the counts of the next.
        director().reset();
        int skippedDestroyed = 0, skippedHits = 0, finalHits = 0;
        director().runWithScene(sceneWith(make<ProbeLayer>(nullptr, "MainScene")));
        auto skipped = sceneWith(busyLayer(&skippedDestroyed, "SkippedScene", &skippedHits));
        // Thirty frames is about half of the 1 s transition, so the skipped scene is dropped while
        // it is still incoming. In the other case no frame runs between the two replacements.
        if (c.throughTransition) {
            director().replaceScene(TransitionMoveInR::create(1.0f, skipped));
            frames(30);
        } else {
            director().replaceScene(skipped);
        }
        // Without this the test's own reference would keep the skipped scene alive and
        // skippedDestroyed would stay 0.
        skipped.reset();
        director().replaceScene(sceneWith(busyLayer(nullptr, "FinalScene", &finalHits)));
        frames(2);
        EXPECT_EQ(skippedDestroyed, 1);
        // The counts equal one busy layer, the final one; the plain MainScene layer adds no timer
        // or action.
        EXPECT_EQ(director().getScheduler()->timerCount(), 1u);
        EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(dispatcher().listenerCount(), 2u);
        frames(30);
        EXPECT_EQ(skippedHits, 0);
        EXPECT_GT(finalHits, 0);
    }
}

// A layer that notes, each time it hears that its scene is on stage, whether the scene
// it replaced had been destroyed by then.
class OnStageProbe : public Layer {
public:
    explicit OnStageProbe(const int* oldDestroyed) : oldDestroyed_(oldDestroyed) {}
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        // The value is taken at the moment of the call, so a later destruction of the old scene
        // cannot turn a false entry into true.
        heard.push_back(*oldDestroyed_ == 1);
    }
    std::vector<bool> heard;  // one entry a call: was the old scene gone?

private:
    const int* oldDestroyed_;
};

TEST_F(DirectorTest, TheNewSceneHearsItIsOnStageOnceTheOldOneIsGone) {
    for (bool transition : {false, true}) {
        SCOPED_TRACE(transition ? "through a transition" : "replaced");
        director().reset();
        int oldDestroyed = 0;
        director().runWithScene(sceneWith(make<ProbeLayer>(&oldDestroyed, "MainScene")));
        frames(1);
        auto passedOver = make<OnStageProbe>(&oldDestroyed);
        auto next = make<OnStageProbe>(&oldDestroyed);
        // This request is overtaken by the next one in the same frame. The test keeps its own
        // references to both probe layers, so their heard lists can be read even after a scene is
        // dropped.
        director().replaceScene(sceneWith(passedOver));
        RefPtr<Scene> incoming = sceneWith(next);
        if (transition) director().replaceScene(TransitionMoveInL::create(0.5f, incoming));
        else director().replaceScene(incoming);
        incoming.reset();
        // A 0.5 s transition takes 30 frames, so after 20 it is still running.
        frames(transition ? 20 : 1);
        if (transition) {
            EXPECT_TRUE(next->heard.empty()) << "not while the transition runs";
        }
        frames(40);
        // Comparing with a one-element list checks two things: the call came exactly once, and the
        // old scene was already destroyed by then.
        EXPECT_EQ(next->heard, std::vector<bool>{true});
        EXPECT_TRUE(passedOver->heard.empty()) << "a scene passed over never goes on stage";
    }
}

TEST_F(DirectorTest, SceneEventNamesTheSceneItselfWhenItHasNoChildrenAndTheIncomingSceneOfATransition) {
    director().runWithScene(Scene::create());
    director().replaceScene(TransitionProgressOutIn::create(1.0f, sceneWith(make<ProbeLayer>(nullptr, "WheelScene"))));
    // No frame has run, so both lines are expected from the calls themselves. The childless scene
    // is logged under its own class name, the transition under the layer of the scene it brings
    // in.
    EXPECT_THAT(eventLines("\"scene\""), ElementsAre(HasSubstr("\"name\":\"Scene\""), HasSubstr("\"name\":\"WheelScene\"")));
}

TEST_F(DirectorTest, ReplacingFromInsideTheOldScenesOwnCallbacksIsSafe) {
    int destroyed = 0;
    auto first = make<ProbeLayer>(&destroyed, "SplashScene");
    // The callback captures a raw pointer so that the action holds no reference to the layer it
    // runs on.
    auto* firstPtr = first.get();
    first->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([firstPtr, this] {
                                          director().replaceScene(sceneWith(make<ProbeLayer>(nullptr, "MainScene")));
                                          firstPtr->setPosition(3, 3);  // still alive in its own callback
                                      })));
    director().runWithScene(sceneWith(first));
    first.reset();
    // 0.5 s is 30 frames, so after 29 the callback has not fired yet.
    frames(29);
    EXPECT_EQ(destroyed, 0);
    frames(1);  // the 0.5 s callback replaces the scene; applied at the end of this frame
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(director().getRunningScene()->getChildrenCount(), 1u);
    EXPECT_EQ(director().getRunningScene()->getChildren()[0]->className(), "MainScene");
}

TEST_F(DirectorTest, TransitionKeepsTwoScenesForItsDurationThenOnlyTheIncomingOne) {
    int oldDestroyed = 0, oldHits = 0, newHits = 0;
    director().runWithScene(sceneWith(busyLayer(&oldDestroyed, "MainScene", &oldHits)));
    auto next = busyLayer(nullptr, "MainScene2", &newHits);
    Node* nextPtr = next.get();
    director().replaceScene(TransitionMoveInR::create(1.0f, sceneWith(std::move(next))));
    frames(1);
    ASSERT_TRUE(director().isInTransition());
    // The incoming scene is drawn but not entered: its timers, actions and listeners wait.
    EXPECT_FALSE(nextPtr->isRunning());
    // The first frame put the transition on stage at its end, so these 30 frames bring it to
    // 30/60.
    frames(30);

    // Half-way: the incoming scene's layer is drawn shifted right, on top of the outgoing one.
    RecordingRenderer r;
    // The layers so far draw nothing; a coloured one gives the incoming scene a single draw call
    // whose first vertex shows the shift.
    auto colour = LayerColor::create({0, 0, 255, 255});
    nextPtr->addChild(colour);
    director().drawScene(r);
    ASSERT_EQ(r.calls.size(), 1u);
    const float x = r.calls.back().vertices[0].position.x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 768);

    // 30 + 29 = 59 frames into the transition, one short of its end; the draw above does not
    // advance the clock.
    frames(29);
    EXPECT_EQ(newHits, 0);
    EXPECT_EQ(oldDestroyed, 0);
    EXPECT_GT(oldHits, 0);  // the outgoing scene still runs under the transition
    dispatcher().dispatchCustomEvent("PopUp");  // custom events still flow; only running nodes hear them
    EXPECT_EQ(newHits, 0);

    frames(1);  // 60 frames of 1/60 s after the transition started
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(oldDestroyed, 1);
    EXPECT_EQ(director().getRunningScene(), nextPtr->getParent());
    EXPECT_TRUE(nextPtr->isRunning());
    EXPECT_EQ(dispatcher().listenerCount(), 2u);
    frames(5);
    EXPECT_GT(newHits, 0);

    // The recorder keeps earlier calls, so it is emptied before the size is checked again.
    r.calls.clear();
    director().drawScene(r);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].vertices[0].position, (Vec2{0, 0}));
}

TEST_F(DirectorTest, TransitionsMoveFromTheirSideOrShrinkOutAndGrowIn) {
    // Starts t over a red scene and hands the recorded draw calls to expect. The first of the 16
    // frames applies the replacement, which leaves 15/60, a quarter of a 1 s transition.
    auto check = [&](RefPtr<TransitionScene> t, auto&& expect) {
        Director::getInstance()->reset();
        auto out = LayerColor::create({255, 0, 0, 255});
        director().runWithScene(sceneWith(out));
        director().replaceScene(t);
        frames(16);  // 15 frames into the transition
        RecordingRenderer r;
        director().drawScene(r);
        expect(r);
    };
    auto inScene = [] { return sceneWith(LayerColor::create({0, 255, 0, 255})); };
    // The incoming scene is green and the outgoing one red, so the green channel of a vertex tells
    // them apart.
    auto isIn = [](const DrawCall& c) { return c.vertices[0].color.g == 255; };

    check(TransitionMoveInR::create(1.0f, inScene()), [&](RecordingRenderer& r) {
        ASSERT_EQ(r.calls.size(), 2u);
        EXPECT_FALSE(isIn(r.calls[0]));
        EXPECT_TRUE(isIn(r.calls[1]));
        EXPECT_GT(r.calls[1].vertices[0].position.x, 0);
        EXPECT_LT(r.calls[1].vertices[0].position.x, 768);
    });
    check(TransitionMoveInL::create(1.0f, inScene()), [&](RecordingRenderer& r) {
        ASSERT_EQ(r.calls.size(), 2u);
        EXPECT_TRUE(isIn(r.calls[1]));
        // The left edge is off screen while the right one is already past 0, so the layer is
        // partly slid in.
        EXPECT_LT(r.calls[1].vertices[0].position.x, 0);
        EXPECT_GT(r.calls[1].vertices[3].position.x, 0);
    });
    // Out-in: at a quarter only the outgoing scene shows, shrunk to half about the centre.
    check(TransitionProgressOutIn::create(1.0f, inScene()), [&](RecordingRenderer& r) {
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_FALSE(isIn(r.calls[0]));
        // Half size about the centre (384, 640) of a 768 x 1280 scene: the left edge is 384 - 192
        // = 192 and the top edge 640 + 320 = 960.
        EXPECT_NEAR(r.calls[0].vertices[0].position.x, 192, 0.5);
        EXPECT_NEAR(r.calls[0].vertices[3].position.y, 960, 0.5);
    });
    auto t = TransitionProgressOutIn::create(1.0f, inScene());
    check(t, [](RecordingRenderer&) {});
    // 15 + 30 = 45 of 60 frames. The second half grows from nothing to full size, so the scale is
    // again one half and the left edge 192.
    frames(30);  // three quarters: the incoming scene grows out of the centre
    RecordingRenderer r;
    director().drawScene(r);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_TRUE(isIn(r.calls[0]));
    EXPECT_NEAR(r.calls[0].vertices[0].position.x, 192, 0.5);
}

TEST_F(DirectorTest, StopAnimationFreezesTimeUpdatesAndActions) {
    int ticks = 0;
    auto layer = make<ProbeLayer>();
    layer->schedule([&](float) { ++ticks; }, "tick");
    // 60 units in 1 s is one unit a frame, so the x position equals the number of frames that ran.
    layer->runAction(MoveBy::create(1.0f, {60, 0}));
    director().runWithScene(sceneWith(layer));
    frames(10);
    EXPECT_EQ(director().getTotalFrames(), 10u);

    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    director().replaceScene(Scene::create());  // waits too
    // Used for comparison, not dereferenced after the scene is replaced. The new scene already
    // exists beside it, so the two addresses differ.
    Scene* frozen = director().getRunningScene();
    frames(50);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(layer->getPositionX(), 10, 1e-3);
    EXPECT_EQ(director().getTotalFrames(), 10u);
    EXPECT_NEAR(director().getTotalTime(), 10.0 / 60, 1e-6);
    EXPECT_EQ(director().getRunningScene(), frozen);

    director().startAnimation();
    frames(1);
    // One tick more, not 51: the halted frames are not caught up. The old layer still gets this
    // frame's update because the waiting replacement is applied at the frame's end.
    EXPECT_EQ(ticks, 11);
    EXPECT_NEAR(layer->getPositionX(), 11, 1e-3);
    EXPECT_EQ(director().getTotalFrames(), 11u);
    EXPECT_NE(director().getRunningScene(), frozen);
}

TEST_F(DirectorTest, EventTimeIsTheEndOfTheFrameAndEndIsLoggedOnce) {
    director().runWithScene(sceneWith(make<ProbeLayer>()));
    frames(59);
    // With a delay of 0 the callback fires in the next frame, the 60th, so the log shows 60/60 =
    // 1.000 s. The second end() must add no line.
    director().getRunningScene()->scheduleOnce([this](float) { director().end(); }, 0, "end");
    frames(1);
    director().end();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_THAT(eventLines("\"end\""), ElementsAre(HasSubstr("\"t\":1.000,\"f\":60")));
}

TEST_F(DirectorTest, DesignResolutionAndSizes) {
    director().setDesignResolutionSize(768, 1280);
    // The frame is half the design size on both axes, so the proportions match: the whole design
    // area is visible and its origin stays at 0, 0.
    director().setFrameSize(384, 640);
    EXPECT_EQ(director().getWinSize(), (Size{768, 1280}));
    EXPECT_EQ(director().getVisibleSize(), (Size{768, 1280}));
    EXPECT_EQ(director().getVisibleOrigin(), (Vec2{0, 0}));
    EXPECT_EQ(director().getFrameSize(), (Size{384, 640}));
    director().setAnimationInterval(1.0 / 60);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    // A new layer takes its size from the design resolution, not from the 384 x 640 frame.
    EXPECT_EQ(Layer::create()->getContentSize(), (Size{768, 1280}));
}

} // namespace
} // namespace engine::testing
