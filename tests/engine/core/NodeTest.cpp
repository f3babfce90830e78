// The node tree: order, geometry, drawing, and what happens to nodes that leave it.

#include "SceneGraphFixture.hpp"

#include "engine/Actions.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Covers the node tree from child order and transforms to drawing and node lifetime. Drawing is
// checked by visiting nodes with a renderer that records its draw calls, and geometry by running a
// table of cases through one parameterised test. The lifetime tests need a running scene and
// advance time in frames, 60 to a second. Some of them pass a counter to their nodes to see when
// these are destroyed, so they let go of their own references first and leave the tree holding the
// last one.
class NodeTest : public SceneGraphTest {};

// Gives the stored order of the direct children, which can be compared with the drawing order
// without visiting anything.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.getChildren()) out.push_back(c->getName());
    return out;
}

TEST_F(NodeTest, ChildrenSortByZAndKeepArrivalOrderAndVisitDrawsNegativeZFirst) {
    std::vector<std::string> drawn;
    auto root = make<ProbeNode>("root", &drawn);
    root->addChild(make<ProbeNode>("a", &drawn), 0);
    root->addChild(make<ProbeNode>("b", &drawn), -1);
    root->addChild(make<ProbeNode>("c", &drawn), 2);
    root->addChild(make<ProbeNode>("d", &drawn), 0);
    root->addChild(make<ProbeNode>("e", &drawn), -1);
    EXPECT_THAT(names(*root), ElementsAre("b", "e", "a", "d", "c"));

    RecordingRenderer r;
    // Children with negative z are drawn before their parent, and those at zero or above after it.
    root->visit(r, AffineTransform::identity(), 255);
    EXPECT_THAT(drawn, ElementsAre("b", "e", "root", "a", "d", "c"));

    // A new z counts as a new arrival: "a" now follows "d".
    root->getChildByName("a")->setLocalZOrder(0);
    // The z of "a" was 0 already, so even setting the same value moves it behind its equals.
    EXPECT_THAT(names(*root), ElementsAre("b", "e", "d", "a", "c"));
    // Going from 2 to -5 puts "c" ahead of "b" and "e", which sit at -1.
    root->getChildByName("c")->setLocalZOrder(-5);
    EXPECT_THAT(names(*root), ElementsAre("c", "b", "e", "d", "a"));

    // Invisible nodes draw nothing below them.
    auto* d = root->getChildByName("d");
    d->addChild(make<ProbeNode>("under-d", &drawn));
    d->setVisible(false);
    drawn.clear();
    root->visit(r, AffineTransform::identity(), 255);
    // Both "d" and its child are missing, while the siblings around them are still drawn.
    EXPECT_THAT(drawn, ElementsAre("c", "b", "e", "root", "a"));
}

TEST_F(NodeTest, LookupByTagAndNameAndRemoval) {
    auto root = Node::create();
    auto sprite = Sprite::create();
    root->addChild(sprite, 0, 7);
    // The name given here replaces the one the node was made with, so lookups use "boat_0001".
    root->addChild(make<ProbeNode>("boat"), 1, "boat_0001");
    EXPECT_EQ(root->getChildByTag(7), sprite.get());
    EXPECT_EQ(root->getChildByTag<Sprite>(7), sprite.get());
    EXPECT_EQ(root->getChildByName<Sprite>("boat_0001"), nullptr);  // wrong type
    ASSERT_NE(root->getChildByName("boat_0001"), nullptr);
    EXPECT_EQ(root->getChildByTag(8), nullptr);

    // The local reference keeps the sprite alive after the parent lets go, so it can be inspected
    // and added again.
    root->removeChildByTag(7);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->addChild(sprite);  // a removed node can be added again
    EXPECT_EQ(sprite->getParent(), root.get());
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

// One row of the geometry table. The world point leaves out the parent's own offset, which the
// test adds, and the description is printed when a check fails.
struct GeometryCase {
    const char* what;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Vec3 rotation3D;
    Rect box;          // expected bounding box in the parent
    Vec2 local, world;  // a node point and where it lands
};

class NodeGeometry : public NodeTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(NodeGeometry, BoundingBoxAndSpaceConversion) {
    const GeometryCase& c = GetParam();
    auto parent = Node::create();
    // The large offset keeps parent space and world space apart: the bounding box must ignore it,
    // while world points must include it.
    parent->setPosition(1000, 2000);
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(200, 300);
    node->setAnchorPoint(c.anchor);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    // The 3D setter also takes the turn in the plane, so the plain rotation is passed as z to keep
    // it from being overwritten. Rows without a turn about y use only the 2D setter, and the z of
    // the 3D column is not read.
    if (c.rotation3D.y != 0) node->setRotation3D({c.rotation3D.x, c.rotation3D.y, c.rotation});
    parent->addChild(node);

    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3) << c.what;
    EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3) << c.what;
    EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3) << c.what;
    EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3) << c.what;

    const Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, 1000 + c.world.x, 1e-3) << c.what;
    EXPECT_NEAR(world.y, 2000 + c.world.y, 1e-3) << c.what;
    // Converting back must return the starting point, which checks the inverse transform against
    // the forward one.
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;

    // The anchor point sits at the position; the AR forms measure from it.
    const Vec2 anchorWorld = node->convertToWorldSpaceAR({0, 0});
    // Whatever the anchor, scale or rotation, this is the parent's position plus the node's: 1000
    // + 200 and 2000 + 300.
    EXPECT_NEAR(anchorWorld.x, 1200, 1e-3) << c.what;
    EXPECT_NEAR(anchorWorld.y, 2300, 1e-3) << c.what;
    const Vec2 ar = node->convertToNodeSpaceAR(world);
    // The AR result is the node point less the anchor in content units. With a centred anchor on
    // the 100 by 50 node, (100, 25) becomes (50, 0).
    EXPECT_NEAR(ar.x, c.local.x - c.anchor.x * 100, 1e-3) << c.what;
    EXPECT_NEAR(ar.y, c.local.y - c.anchor.y * 50, 1e-3) << c.what;
}

// A row can be checked by hand by taking the point relative to the anchor, scaling, turning, then
// adding (200, 300). In the scaled row (100, 50) is (50, 25) from the centre, scales to (100,
// 12.5) and lands on (300, 312.5). In the 180 row (0, 0) is (-100, -50) from the anchor, scales to
// (-200, -100), turns to (200, 100) and lands on (400, 400). Tests are named by index because the
// descriptions contain characters that test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeGeometry,
    ::testing::Values(
        GeometryCase{"plain, anchor bottom left", {0, 0}, 1, 1, 0, {}, {200, 300, 100, 50}, {100, 50}, {300, 350}},
        GeometryCase{"centred anchor", {0.5f, 0.5f}, 1, 1, 0, {}, {150, 275, 100, 50}, {100, 25}, {250, 300}},
        GeometryCase{"scaled x and y", {0.5f, 0.5f}, 2, 0.5f, 0, {}, {100, 287.5f, 200, 25}, {100, 50}, {300, 312.5f}},
        // Clockwise: the node's +x edge ends up below the anchor.
        GeometryCase{"rotated 90 clockwise", {0.5f, 0.5f}, 1, 1, 90, {}, {175, 250, 50, 100}, {100, 25}, {200, 250}},
        GeometryCase{"rotated -90 (counter-clockwise)", {0, 0}, 1, 1, -90, {}, {150, 300, 50, 100}, {100, 0}, {200, 400}},
        GeometryCase{"scaled then rotated 180", {1, 1}, 2, 2, 180, {}, {200, 300, 200, 100}, {0, 0}, {400, 400}},
        // Tiles come to rest at 450: the same place as 90.
        GeometryCase{"rotated 450 (a turn and a quarter)", {0.5f, 0.5f}, 1, 1, 450, {}, {175, 250, 50, 100}, {100, 25}, {200, 250}},
        // A turn of 60 degrees about the vertical axis halves the width, nothing else.
        GeometryCase{"3D turn about y", {0.5f, 0.5f}, 1, 1, 0, {0, 60, 0}, {175, 275, 50, 50}, {100, 50}, {225, 325}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// Whole turns leave the transform exact, so a turned picture lands on whole pixels.
TEST_F(NodeTest, WholeQuarterTurnsAreExact) {
    auto node = Node::create();
    node->setContentSize({250, 250});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(249, 675);
    // The comparisons below are exact on purpose, since the sine of a full turn computed in
    // floating point is usually slightly off zero and a tolerance would hide that.
    for (float degrees : {360.0f, 720.0f, -360.0f}) {
        node->setRotation(degrees);
        const auto& t = node->getNodeToParentTransform();
        EXPECT_EQ(t.a, 1.0f) << degrees;
        EXPECT_EQ(t.b, 0.0f) << degrees;
        EXPECT_EQ(t.c, 0.0f) << degrees;
        EXPECT_EQ(t.d, 1.0f) << degrees;
        // The centred anchor of a 250 square is 125 in from the corner, so 249 - 125 = 124 and 675
        // - 125 = 550.
        EXPECT_EQ(t.tx, 124.0f) << degrees;
        EXPECT_EQ(t.ty, 550.0f) << degrees;
    }
}

TEST_F(NodeTest, NestedTransformsAndTouchConversion) {
    auto outer = Node::create();
    outer->setPosition(100, 100);
    outer->setScale(2);
    auto inner = Node::create();
    inner->setPosition(10, 10);
    inner->setRotation(90);
    outer->addChild(inner);
    // inner (1, 0) -> rotated clockwise (0, -1) -> +(10,10) = (10, 9) -> *2 +100 = (120, 118)
    const Vec2 w = inner->convertToWorldSpace({1, 0});
    EXPECT_NEAR(w.x, 120, 1e-4);
    EXPECT_NEAR(w.y, 118, 1e-4);
    // Feeding back the world point found above must give the starting point (1, 0) again. The
    // touch is built by hand, so no dispatcher is involved.
    Touch touch(0, {120, 118});
    const Vec2 local = inner->convertTouchToNodeSpace(&touch);
    EXPECT_NEAR(local.x, 1, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
    // A plain rotation shows up as the z part of the 3D rotation.
    EXPECT_EQ(inner->getRotation3D(), (Vec3{0, 0, 90}));
}

TEST_F(NodeTest, SpriteDrawsOneQuadWithTopDownUvColourOpacityAndBlend) {
    // The picture is 4 by 2 texels with four bytes each, all at 255.
    auto texture = make<Texture>(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255), "res/pic.png");
    auto sprite = Sprite::createWithTexture(texture);
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 2}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->getResourcePath(), "res/pic.png");
    // The rectangle is measured from the top left of the picture. Columns 1 to 3 of 4 give u from
    // 0.25 to 0.75, and row 0 to 1 of 2 gives v from 0 to 0.5. It also sets the content size.
    sprite->setTextureRect({1, 0, 2, 1});  // the top row, middle two texels
    EXPECT_EQ(sprite->getContentSize(), (Size{2, 1}));
    sprite->setPosition(10, 20);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(200);
    sprite->setBlendFunc(BlendFunc::ADDITIVE);

    auto parent = Node::create();
    parent->setOpacity(128);
    parent->addChild(sprite);

    RecordingRenderer r;
    parent->visit(r, AffineTransform::identity(), 255);
    ASSERT_EQ(r.calls.size(), 1u);  // without cascade the parent's opacity stays its own
    const DrawCall& q = r.calls[0];
    EXPECT_EQ(q.texture, texture.get());
    EXPECT_EQ(q.blend, BlendFunc::ADDITIVE);
    ASSERT_EQ(q.vertices.size(), 4u);
    // bottom-left, bottom-right, top-left, top-right
    EXPECT_EQ(q.vertices[0].position, (Vec2{9, 19.5f}));
    // The 2 by 1 quad is centred on (10, 20), so it spans 9 to 11 across and 19.5 to 20.5 upwards.
    EXPECT_EQ(q.vertices[3].position, (Vec2{11, 20.5f}));
    EXPECT_EQ(q.vertices[0].uv, (Vec2{0.25f, 0.5f}));  // the bottom of the rectangle is half-way down
    EXPECT_EQ(q.vertices[1].uv, (Vec2{0.75f, 0.5f}));
    EXPECT_EQ(q.vertices[2].uv, (Vec2{0.25f, 0.0f}));  // the top row of the picture
    // Opacity goes into alpha alone, and the red stays at 255 rather than being multiplied by it.
    EXPECT_EQ(q.vertices[0].color, (Color4B{255, 0, 0, 200}));

    parent->setCascadeOpacityEnabled(true);
    // Flipping leaves the corners in place and swaps their u values, so the bottom-left vertex now
    // reads 0.75.
    sprite->setFlippedX(true);
    // The renderer keeps adding to its list, so the earlier quad has to be cleared before counting
    // again.
    r.calls.clear();
    parent->visit(r, AffineTransform::identity(), 255);
    ASSERT_EQ(r.calls.size(), 1u);
    // The exact result is about 100.4, and the fraction is dropped.
    EXPECT_EQ(r.calls[0].vertices[0].color.a, 100);  // 200 * 128 / 255
    EXPECT_EQ(r.calls[0].vertices[0].uv.x, 0.75f);
}

TEST_F(NodeTest, MissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    auto sprite = Sprite::create("no/such/picture.png");
    // A missing file still yields a usable sprite object, so callers do not get null.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getResourcePath(), "");
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
    auto again = Sprite::create("no/such/picture.png");
    // Two sprites asked for the same missing file, yet it is reported only once.
    EXPECT_EQ(eventLines("\"missing\"").size(), 1u);
    RecordingRenderer r;
    sprite->visit(r, AffineTransform::identity(), 255);
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(NodeTest, LayerColorFillsTheDesignSize) {
    auto layer = LayerColor::create({10, 20, 30, 128});
    EXPECT_EQ(layer->getContentSize(), (Size{768, 1280}));
    RecordingRenderer r;
    layer->visit(r, AffineTransform::identity(), 255);
    ASSERT_EQ(r.calls.size(), 1u);
    // A plain colour fill is a quad without a texture.
    EXPECT_EQ(r.calls[0].texture, nullptr);
    EXPECT_EQ(r.calls[0].vertices[3].position, (Vec2{768, 1280}));
    EXPECT_EQ(r.calls[0].vertices[0].color, (Color4B{10, 20, 30, 128}));
}

// --- life cycle and ownership ------------------------------------------------------------

TEST_F(NodeTest, ActionsAndTimersRunOnlyWhileRunningAndStopForGoodAtCleanup) {
    auto layer = Layer::create();
    int ticks = 0;
    // The test holds this reference throughout, so the node outlives both removals below and can
    // be added back.
    auto node = make<ProbeNode>("n");
    // No interval is given, so the timer ticks once per frame.
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    layer->addChild(node);
    frames(3);  // not in a running scene yet
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    director().runWithScene(sceneWith(layer));
    EXPECT_TRUE(node->isRunning());
    frames(30);
    // Thirty frames are half a second: 30 ticks, and half of the 60-unit move. The three frames
    // before the scene ran count for neither.
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Out of the tree without cleanup: paused, and it resumes where it was.
    node->removeFromParentAndCleanup(false);
    frames(10);
    EXPECT_EQ(ticks, 30);
    layer->addChild(node);
    frames(10);
    // The 10 frames spent outside the tree add nothing, so the count goes from 30 to 40 and the
    // move goes on from 30 to 40 without a jump.
    EXPECT_EQ(ticks, 40);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);

    // With cleanup: gone for good, even when added back.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    layer->addChild(node);
    frames(10);
    // Cleanup dropped the timer and the unfinished move, so 10 more frames in a running layer
    // change nothing.
    EXPECT_EQ(ticks, 40);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
}

TEST_F(NodeTest, NodeDestroyedWithTimersAndListenersIsNeverCalledAgain) {
    auto layer = Layer::create();
    director().runWithScene(sceneWith(layer));
    int destroyed = 0, calls = 0;
    {
        auto node = make<ProbeNode>("n", nullptr, &destroyed);
        layer->addChild(node);
        node->schedule([&](float) { ++calls; }, 0.1f, "slow");
        node->scheduleUpdate();
        auto touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [&](Touch*, Event*) { return ++calls > 0; };
        dispatcher().addEventListenerWithSceneGraphPriority(touch, node.get());
        // This removal comes before any frame has run, and the local reference ends with the
        // block, so the node is destroyed there with an interval timer, an update and a touch
        // listener once attached.
        node->removeFromParent();
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    EXPECT_EQ(director().getScheduler()->timerCount(), 0u);
    // Twenty frames are a third of a second, well past the 0.1 interval, so a timer left behind
    // would have fired by now.
    frames(20);
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {10, 10});
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {10, 10});
    EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, NodeRemovingItselfFromItsOwnCallbacks) {
    auto layer = Layer::create();
    director().runWithScene(sceneWith(layer));
    int destroyed = 0;
    {
        // A timer that removes its node, the last reference to it.
        auto a = make<ProbeNode>("a", nullptr, &destroyed);
        // The callback holds a plain pointer, so it does not keep the node alive. The delay of
        // 0.05 seconds passes within the five frames run below.
        a->scheduleOnce([n = a.get()](float) { n->removeFromParent(); }, 0.05f, "bye");
        layer->addChild(a);
        // An action callback that removes its node in the middle of a sequence.
        auto b = make<ProbeNode>("b", nullptr, &destroyed);
        // The move after the callback is there to catch a sequence that carries on with a node
        // that has already left.
        b->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                       MoveBy::create(1.0f, {100, 0})}));
        layer->addChild(b);
    }
    frames(5);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // Further frames would reveal a timer or action still pointing at the destroyed nodes.
    frames(5);

    // A draw step that removes its own node, the last reference to it (both sides of z 0).
    class Vanishing : public ProbeNode {
    public:
        using ProbeNode::ProbeNode;
        // The node leaves its parent's child list while the parent is still walking through it to
        // draw.
        void draw(Renderer&, const AffineTransform&, std::uint8_t) override { removeFromParent(); }
    };
    layer->addChild(make<Vanishing>("under", nullptr, &destroyed), -1);
    auto over = make<Vanishing>("over", nullptr, &destroyed);
    // This child comes after its parent's own draw step, so it is still to be handled when that
    // parent has already left the tree.
    over->addChild(make<ProbeNode>("on top", nullptr, &destroyed));
    layer->addChild(over, 1);
    // Without this the local reference would keep the node alive and the count below would fall
    // short.
    over.reset();
    RecordingRenderer r;
    director().drawScene(r);
    // The second pass checks that the first one left a tree that can still be drawn.
    director().drawScene(r);
    // Two from the timer and action part, plus "under", "over" and the child of "over".
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

// Children that change the tree from their enter and exit callbacks.
class Spawner : public Node {
public:
    // The counter belongs to the test and must outlive every spawner, since spawned siblings share
    // it.
    explicit Spawner(int* entered) : entered_(entered) {}
    void onEnter() override {
        Node::onEnter();
        ++*entered_;
        // A spawned node also runs this code on entering and finds itself under that name, which
        // ends the chain after one sibling.
        if (getParent() && !getParent()->getChildByName("spawned")) {
            auto sibling = make<Spawner>(entered_);
            // The name has to be set before the node is added, because adding to a running parent
            // enters it at once and the check above would otherwise spawn without end.
            sibling->setName("spawned");
            getParent()->addChild(sibling);
        }
    }
    void onExit() override {
        Node::onExit();
        // The parent may already be gone at this point, hence the check. When it is there, its
        // child list changes while the parent may itself be removing children.
        if (auto* p = getParent()) p->removeChildByName("spawned");
    }

private:
    int* entered_;
};

TEST_F(NodeTest, TreeChangesFromEnterAndExitCallbacksAreSafe) {
    int entered = 0;
    auto layer = Layer::create();
    layer->addChild(make<Spawner>(&entered));
    layer->addChild(make<ProbeNode>("x"));
    director().runWithScene(sceneWith(layer));
    // The original and its sibling make two. A sibling entered both when added and again by the
    // layer's own walk over its children would make three.
    EXPECT_EQ(entered, 2);  // the spawned sibling was entered exactly once
    EXPECT_EQ(layer->getChildrenCount(), 3u);
    for (auto& child : layer->getChildren()) EXPECT_TRUE(child->isRunning());
    // The spawner's exit callback removes its sibling while this call is emptying the same list,
    // and the list must still end up empty.
    layer->removeAllChildren();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

} // namespace
} // namespace engine::testing
