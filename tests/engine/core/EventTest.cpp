// Touch, key and custom event delivery: order, swallowing, claimed touches, and
// listeners or nodes that change while an event is being delivered.

#include "SceneGraphFixture.hpp"

#include "engine/Events.hpp"
#include "engine/Sprite.hpp"
#include "engine/Transition.hpp"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends touches, keys and custom events through the dispatcher to listeners hung on a small scene
// graph, then compares what the callbacks recorded with the expected order. The one-by-one
// listeners built by the fixture append strings to a shared log, which tests clear between rounds
// so that an expectation covers only the latest ones. The scene must be built before its layer or
// nodes are looked up, since the layer reference is empty until then. Callbacks capture the
// fixture or test locals by reference, so they are valid only while the test that registered them
// runs.
class EventTest : public SceneGraphTest {
protected:
    // A one-by-one listener on `node` that logs "<name>:<phase>" and claims when `claim`.
    RefPtr<EventListenerTouchOneByOne> listen(Node* node, std::string name, bool claim = true, bool swallow = false) {
        // With a null node the listener is built but not registered, which lets a caller hand it
        // to the dispatcher with a fixed priority instead.
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim flag are captured by value because the callbacks run long after
        // this function has returned. The returned flag decides whether moved, ended and cancelled
        // reach this listener for that touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        if (node) dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Both phases use the same id, which is what ties the end to the touch that was claimed at the
    // beginning.
    void tap(Vec2 p = {100, 100}, int id = 0) {
        dispatcher().dispatchTouch(TouchPhase::Began, id, p);
        dispatcher().dispatchTouch(TouchPhase::Ended, id, p);
    }
    // A running scene: layer with children a (z 0, with child a1), b (z 1), c (z -1).
    void buildScene() {
        layer = Layer::create();
        auto a = make<ProbeNode>("a");
        a->addChild(make<ProbeNode>("a1"));
        layer->addChild(a, 0);
        layer->addChild(make<ProbeNode>("b"), 1);
        layer->addChild(make<ProbeNode>("c"), -1);
        director().runWithScene(sceneWith(layer));
    }
    Node* node(std::string_view name) {
        // The node a1 hangs below a rather than directly below the layer, so it is reached in two
        // steps. The pointers returned are borrowed from the tree.
        if (name == "a1") return layer->getChildByName("a")->getChildByName("a1");
        return layer->getChildByName(name);
    }

    RefPtr<Layer> layer;
    std::vector<std::string> log;
};

TEST_F(EventTest, NodeDrawnOnTopIsAskedFirstThenFixedPriorities) {
    buildScene();
    // Registered in an order unrelated to the drawing order.
    listen(node("c"), "c", false);
    listen(node("a"), "a", false);
    listen(layer.get(), "layer", false);
    listen(node("b"), "b", false);
    listen(node("a1"), "a1", false);
    // Negative priorities are asked before the scene graph listeners and positive ones after them,
    // lowest number first: -10, -5, the nodes, then 5.
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "late", false), 5);
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "early", false), -5);
    dispatcher().addEventListenerWithFixedPriority(listen(nullptr, "earlier", false), -10);
    // Every listener here declines and none swallows, so a single round passes through all eight
    // and shows the full order.
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    // Draw order: c, layer, a, a1, b.
    EXPECT_THAT(log, ElementsAre("earlier:began", "early:began", "b:began", "a1:began", "a:began", "layer:began",
                                 "c:began", "late:began"));

    // Raising a node's z changes who is asked first.
    log.clear();
    // The node moves from z -1, below its own layer, to z 10, above b at z 1. The listener is not
    // registered again, so the dispatcher has to notice the change itself.
    node("c")->setLocalZOrder(10);
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    // Indexes 0 and 1 belong to the two negative fixed priorities, so index 2 is the first scene
    // graph listener asked.
    EXPECT_EQ(log.at(2), "c:began");
}

TEST_F(EventTest, SwallowingClaimEndsTheBeganRoundAndOnlyClaimantsHearTheRest) {
    buildScene();
    listen(node("c"), "c");                    // claims, but is asked last
    listen(node("a"), "a", true, true);        // claims and swallows
    listen(node("a1"), "a1", false);           // declines
    listen(node("b"), "b", true);              // claims without swallowing
    auto all = EventListenerTouchAllAtOnce::create();
    int allHeard = 0;
    // One counter serves both phases, and moves are not counted, so a tap that gets through adds
    // exactly 2.
    all->onTouchesBegan = all->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { ++allHeard; };
    dispatcher().addEventListenerWithSceneGraphPriority(all, layer.get());

    // The round goes b (claims, lets it pass), a1 (declines), a (claims and swallows) and stops
    // there, so c is never asked. The later phases go to b and a only, in the same order.
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {10, 10});
    dispatcher().dispatchTouch(TouchPhase::Moved, 0, {20, 15});
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {30, 20});
    EXPECT_THAT(log, ElementsAre("b:began", "a1:began", "a:began", "b:moved", "a:moved", "b:ended", "a:ended"));
    EXPECT_EQ(allHeard, 0);  // swallowed
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);

    // Nobody swallows: everyone asked, all-at-once listeners hear it too.
    log.clear();
    // Only the listeners of a itself go. Its child a1 is still asked in the next round.
    dispatcher().removeEventListenersForTarget(node("a"));
    tap();
    EXPECT_THAT(log, ElementsAre("b:began", "a1:began", "c:began", "b:ended", "c:ended"));
    EXPECT_EQ(allHeard, 2);
}

TEST_F(EventTest, TouchCarriesItsLocationsAndTwoTouchesAreRoutedApart) {
    buildScene();
    std::vector<Vec2> seen;
    auto l = EventListenerTouchOneByOne::create();
    // Touch 0 is declined, so its move must add nothing to the recorded values.
    l->onTouchBegan = [&](Touch* t, Event*) { return t->getID() == 1; };  // claims touch 1 only
    l->onTouchMoved = [&](Touch* t, Event* e) {
        // The current target is the node the listener was registered with.
        EXPECT_EQ(e->getCurrentTarget(), layer.get());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getDelta());
        seen.push_back(layer->convertTouchToNodeSpace(t));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, layer.get());
    // The offset makes node space differ from world space, so the conversion is really tested:
    // world (13, 14) becomes (8, 14) in the layer.
    layer->setPosition(5, 0);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {10, 10});
    dispatcher().dispatchTouch(TouchPhase::Moved, 0, {2, 2});
    dispatcher().dispatchTouch(TouchPhase::Moved, 1, {13, 14});
    // On the first move the previous location is still the start, (10, 10), and the delta is (13,
    // 14) - (10, 10) = (3, 4).
    EXPECT_THAT(seen, ElementsAre(Vec2{10, 10}, Vec2{10, 10}, Vec2{3, 4}, Vec2{8, 14}));
}

TEST_F(EventTest, FingersThatMoveTogetherReachAllAtOnceListenersInOneEvent) {
    buildScene();
    listen(node("a"), "a", false);
    // Claims and swallows finger 2 only: the all-at-once listener never hears of it.
    auto grab = EventListenerTouchOneByOne::create();
    grab->setSwallowTouches(true);
    grab->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 2; };
    // Node b is drawn above a, so this listener is asked first and finger 2 is gone before the
    // listener on a gets its turn.
    dispatcher().addEventListenerWithSceneGraphPriority(grab, node("b"));
    std::vector<std::vector<int>> heard;
    auto all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = all->onTouchesMoved = all->onTouchesEnded = all->onTouchesCancelled =
        [&](const std::vector<Touch*>& touches, Event*) {
            // Each call adds one list, so the outer size counts events while an inner list shows
            // which fingers shared one.
            std::vector<int> ids;
            for (Touch* t : touches) ids.push_back(t->getID());
            heard.push_back(ids);
        };
    dispatcher().addEventListenerWithSceneGraphPriority(all, layer.get());

    const TouchPoint down[] = {{1, {10, 10}}, {2, {50, 50}}, {3, {90, 90}}};
    dispatcher().dispatchTouches(TouchPhase::Began, down);
    const TouchPoint moved[] = {{3, {95, 95}}, {1, {12, 12}}, {2, {55, 55}}};
    dispatcher().dispatchTouches(TouchPhase::Moved, moved);
    dispatcher().dispatchTouch(TouchPhase::Moved, 1, {14, 14});  // one finger alone
    // Fingers 1 and 3 are cancelled together in one event. Only their number is checked below, so
    // no order between them is relied on.
    dispatcher().cancelAllTouches();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_THAT(heard[0], ElementsAre(1, 3));
    EXPECT_THAT(heard[1], ElementsAre(3, 1)) << "in the order the host gave";
    EXPECT_THAT(heard[2], ElementsAre(1));
    EXPECT_EQ(heard[3].size(), 2u);
    EXPECT_THAT(log, ElementsAre("a:began", "a:began")) << "finger 2 was swallowed before it";
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(EventTest, ListenersRemovedOrAddedDuringDispatchTakeEffectSafely) {
    buildScene();
    RefPtr<EventListenerTouchOneByOne> lower = listen(node("a"), "a");
    RefPtr<EventListenerTouchOneByOne> added;
    auto top = EventListenerTouchOneByOne::create();
    top->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("top:began");
        // The listener on a was registered when the round began and is next in line, yet it must
        // not be called once it has been removed.
        dispatcher().removeEventListener(lower.get());
        lower.reset();  // the last outside reference goes too
        // The guard keeps the second round from registering another one. Node c is drawn lowest,
        // so its listener would still be asked in this round if additions took effect at once.
        if (!added) added = listen(node("c"), "added");
        // Declining lets the round go on past this listener, to where the removed one would have
        // been asked.
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(top, node("b"));
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {0, 0});
    EXPECT_THAT(log, ElementsAre("top:began"));
    log.clear();
    // The callback runs again with its reference already empty, so removing a null listener has to
    // be accepted here. The added listener claims touch 1, which matters for the end sent below.
    dispatcher().dispatchTouch(TouchPhase::Began, 1, {0, 0});
    EXPECT_THAT(log, ElementsAre("top:began", "added:began"));

    // A claimant removed before the touch ends hears nothing more.
    log.clear();
    dispatcher().removeEventListener(top.get());
    dispatcher().removeEventListener(added.get());
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    dispatcher().dispatchTouch(TouchPhase::Ended, 1, {0, 0});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(EventTest, NodeRemovedInItsOwnTouchCallbackIsFreedSafely) {
    buildScene();
    int destroyed = 0;
    {
        auto bubble = make<ProbeNode>("bubble", nullptr, &destroyed);
        layer->addChild(bubble, 5);
        auto l = EventListenerTouchOneByOne::create();
        // The node is captured as a plain pointer, since a counted reference inside the callback
        // could keep the node alive and spoil the destruction count.
        l->onTouchBegan = [n = bubble.get(), &destroyed](Touch*, Event* e) {
            EXPECT_EQ(e->getCurrentTarget(), n);
            n->removeFromParent();
            EXPECT_EQ(destroyed, 0);  // still alive until the callback returns
            // Using the node after its removal checks that the dispatcher holds it for the length
            // of the callback.
            n->setPosition(1, 1);
            return true;
        };
        l->onTouchEnded = [&](Touch*, Event*) { ADD_FAILURE() << "the removed node heard the end"; };
        dispatcher().addEventListenerWithSceneGraphPriority(l, bubble.get());
        // A second listener on the same node, asked after the first.
        listen(bubble.get(), "bubble-2");
    }
    listen(node("a"), "a");
    // The local reference ended with the block above, so the removal inside the callback drops the
    // last one held by this test. The second listener on the node goes with it and logs nothing,
    // while a is still asked because the claim did not swallow.
    tap();
    EXPECT_EQ(destroyed, 1);
    EXPECT_THAT(log, ElementsAre("a:began", "a:ended"));
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

TEST_F(EventTest, ListenersOfNodesNotRunningAreSkippedAndEndWithTheirNode) {
    buildScene();
    // This node has no parent yet, so it is not running and its listeners must stay silent.
    auto loose = make<ProbeNode>("loose");
    listen(loose.get(), "loose");
    auto key = EventListenerKeyboard::create();
    key->onKeyReleased = [&](KeyCode, Event*) { log.push_back("loose:key"); };
    dispatcher().addEventListenerWithSceneGraphPriority(key, loose.get());
    tap();
    dispatcher().dispatchKey(KeyCode::KEY_BACK, false);
    EXPECT_THAT(log, IsEmpty());
    // Joining the running layer wakes both listeners without registering them again.
    layer->addChild(loose);
    tap();
    dispatcher().dispatchKey(KeyCode::KEY_BACK, false);
    EXPECT_THAT(log, ElementsAre("loose:began", "loose:ended", "loose:key"));
    EXPECT_EQ(dispatcher().listenerCount(), 2u);
    // Removal ends the listeners in the dispatcher at once, even though the test still holds the
    // node and the key listener.
    loose->removeFromParent();
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    EXPECT_FALSE(key->isRegistered());
    // A listener kept by someone else names no node once its node has gone.
    loose.reset();
    EXPECT_EQ(key->getAssociatedNode(), nullptr);
}

TEST_F(EventTest, KeyboardHearsPressAndReleaseAndBackIsSix) {
    buildScene();
    std::vector<std::pair<int, bool>> keys;
    auto kb = EventListenerKeyboard::create();
    // Storing the code as an int pins the numeric value of the key as well as its name.
    kb->onKeyPressed = [&](KeyCode k, Event*) { keys.emplace_back(int(k), true); };
    kb->onKeyReleased = [&](KeyCode k, Event*) { keys.emplace_back(int(k), false); };
    dispatcher().addEventListenerWithSceneGraphPriority(kb, layer.get());
    dispatcher().dispatchKey(KeyCode::KEY_BACK, true);
    dispatcher().dispatchKey(KeyCode::KEY_BACK, false);
    EXPECT_THAT(keys, ElementsAre(std::pair{6, true}, std::pair{6, false}));
}

TEST_F(EventTest, CustomEventsReachListenersOfThatNameInPriorityOrder) {
    buildScene();
    int payload = 42;
    std::vector<std::string> heard;
    // This only builds a listener, and the caller chooses how to register it. The tag is copied
    // into the callback, and the address check shows that the payload pointer arrives unchanged.
    auto add = [&](std::string tag, std::string name) {
        return EventListenerCustom::create(name, [&heard, tag, &payload](EventCustom* e) {
            heard.push_back(tag);
            EXPECT_EQ(e->getUserData(), &payload);
        });
    };
    // Priorities 1 and 2 both come after the scene graph, so the layer's listener is heard first
    // although it is registered second.
    dispatcher().addEventListenerWithFixedPriority(add("fixed", "PopUp"), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(add("layer", "PopUp"), layer.get());
    dispatcher().addEventListenerWithSceneGraphPriority(add("other", "Close_Setting_Popup"), layer.get());
    // A fixed-priority listener owned by a node ends with it.
    auto owner = make<ProbeNode>("owner");
    layer->addChild(owner);
    dispatcher().addEventListenerWithFixedPriority(add("owned", "PopUp"), 2, owner.get());

    dispatcher().dispatchCustomEvent("PopUp", &payload);
    EXPECT_THAT(heard, ElementsAre("layer", "fixed", "owned"));

    heard.clear();
    owner->removeFromParent();
    dispatcher().dispatchCustomEvent("PopUp", &payload);
    EXPECT_THAT(heard, ElementsAre("layer", "fixed"));

    heard.clear();
    // Removal goes by event name and covers node-bound and fixed listeners alike, while the
    // listener for the other name stays.
    dispatcher().removeCustomEventListeners("PopUp");
    dispatcher().dispatchCustomEvent("PopUp", &payload);
    dispatcher().dispatchCustomEvent("Close_Setting_Popup", &payload);
    EXPECT_THAT(heard, ElementsAre("other"));
}

TEST_F(EventTest, InputIsIgnoredDuringATransitionAndTouchesInProgressAreCancelled) {
    buildScene();
    // This listener claims touch 0, which makes it the one to be told of the cancellation.
    listen(layer.get(), "old");
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {5, 5});

    auto next = Layer::create();
    listen(next.get(), "new");
    director().replaceScene(TransitionMoveInR::create(1.0f, sceneWith(next)));
    // One frame is enough to start the transition, and the cancellation has been delivered by
    // then.
    frames(1);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_THAT(log, ElementsAre("old:began", "old:cancelled"));
    log.clear();
    tap();
    dispatcher().dispatchKey(KeyCode::KEY_BACK, false);
    // Touch 0 was already cancelled, so its late end must not reach the old layer.
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {5, 5});
    EXPECT_THAT(log, IsEmpty());

    // At 60 frames a second this carries the one-second transition past its end.
    frames(60);
    EXPECT_FALSE(director().isInTransition());
    tap();
    EXPECT_THAT(log, ElementsAre("new:began", "new:ended"));
}

} // namespace
} // namespace engine::testing
