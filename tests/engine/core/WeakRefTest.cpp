// Handles and lifetime: an owning handle never hands out a pointer that dies with a
// temporary, and a weak handle reads as empty once its node is destroyed (the cases that
// would read freed memory run under AddressSanitizer in the asan build).

#include "SceneGraphFixture.hpp"

#include "engine/Actions.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/WeakRef.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using engine::testing::ProbeNode;
using engine::testing::sceneWith;

// --- what does not compile --------------------------------------------------------------

template <class P>
concept RawFromGet = requires { std::declval<P>().get(); };
template <class P>
concept RawFromDeref = requires { *std::declval<P>(); };

// `Sprite* s = Sprite::create(...)` would point at a sprite freed at the end of the line.
static_assert(!std::is_convertible_v<RefPtr<Sprite>&&, Sprite*>);
static_assert(!std::is_constructible_v<Sprite*, RefPtr<Sprite>&&>);
static_assert(!std::is_convertible_v<RefPtr<Sprite>&&, Node*>);
// Nor does a held handle turn into a raw pointer by itself: `.get()` says so.
static_assert(!std::is_convertible_v<RefPtr<Sprite>&, Sprite*>);
static_assert(!std::is_convertible_v<const RefPtr<Sprite>&, Sprite*>);
// `.get()` and `*` work on a held handle, never on a temporary one.
static_assert(RawFromGet<RefPtr<Sprite>&> && RawFromGet<const RefPtr<Sprite>&>);
static_assert(!RawFromGet<RefPtr<Sprite>> && !RawFromGet<RefPtr<Sprite>&&>);
static_assert(RawFromDeref<RefPtr<Sprite>&>);
static_assert(!RawFromDeref<RefPtr<Sprite>>);
// Handing ownership on still works, from a temporary too.
static_assert(std::is_convertible_v<RefPtr<Sprite>&&, RefPtr<Node>>);
static_assert(std::is_convertible_v<Sprite*, RefPtr<Node>>);
// A weak handle to a temporary would be empty at once.
static_assert(!std::is_constructible_v<WeakRef<Sprite>, RefPtr<Sprite>&&>);
static_assert(std::is_convertible_v<RefPtr<Sprite>&, WeakRef<Node>>);
static_assert(std::is_convertible_v<WeakRef<Sprite>, WeakRef<Node>>);
static_assert(!std::is_convertible_v<WeakRef<Node>, WeakRef<Sprite>>);

TEST(RefPtrTest, HandlesCompareByTheObjectTheyHold) {
    auto a = make<ProbeNode>("a");
    RefPtr<Node> sameAsA = a;
    auto b = make<ProbeNode>("b");
    EXPECT_TRUE(sameAsA == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == a.get());
    EXPECT_TRUE(RefPtr<Node>() == nullptr);
    EXPECT_TRUE(a != nullptr);
}

// --- weak handles -----------------------------------------------------------------------

class WeakRefTest : public engine::testing::SceneGraphTest {
protected:
    void SetUp() override {
        SceneGraphTest::SetUp();
        auto l = Layer::create();
        layer = l.get();
        director().runWithScene(sceneWith(l));
    }
    Node* addNode(const char* name, int* destroyed = nullptr) {
        auto n = make<ProbeNode>(name, nullptr, destroyed);
        layer->addChild(n);
        return n.get();
    }
    Layer* layer = nullptr;
};

TEST_F(WeakRefTest, AHandleReadsAsEmptyOnceItsNodeIsDestroyedAndNotBefore) {
    int destroyed = 0;
    Node* bubble = addNode("bubble", &destroyed);
    WeakRef<Node> weak = bubble;
    WeakRef<Node> copy = weak;
    WeakRef<Node> spare = weak;
    WeakRef<Node> moved = std::move(spare);
    EXPECT_EQ(weak.get(), bubble);
    EXPECT_TRUE(weak);
    EXPECT_EQ(weak->getName(), "bubble");

    // Out of the tree but still owned: still there.
    RefPtr<Node> keep = bubble;
    bubble->removeFromParent();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(weak.get(), bubble);

    keep.reset();
    ASSERT_EQ(destroyed, 1);
    for (const WeakRef<Node>* w : {&weak, &copy, &moved}) {
        EXPECT_EQ(w->get(), nullptr);
        EXPECT_FALSE(*w);
        EXPECT_TRUE(w->expired());
        EXPECT_EQ(w->lock(), nullptr);
        EXPECT_TRUE(*w == nullptr);
    }
    // A handle made from an empty one, and a handle of another type, are empty too.
    WeakRef<Ref> base = weak;
    EXPECT_EQ(base.get(), nullptr);
    WeakRef<Node> late = copy;
    EXPECT_FALSE(late);
}

TEST_F(WeakRefTest, AGameListOfNodesSeesWhichOnesWereRemoved) {
    std::vector<WeakRef<Node>> bubbles;
    std::vector<Node*> raw;
    for (const char* name : {"b0", "b1", "b2", "b3"}) {
        raw.push_back(addNode(name));
        bubbles.emplace_back(raw.back());
    }
    // Two pop (one of them from its own action), the layer keeps the others.
    raw[1]->removeFromParent();
    raw[3]->runAction(RemoveSelf::create());
    director().mainLoop(1.0f / 60);

    std::vector<std::string> left;
    for (const auto& b : bubbles)
        if (Node* n = b.get()) left.push_back(n->getName());
    EXPECT_EQ(left, (std::vector<std::string>{"b0", "b2"}));
    std::erase_if(bubbles, [](const WeakRef<Node>& b) { return b.expired(); });
    EXPECT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(bubbles[1] == raw[2]);

    // A scene change takes the rest.
    director().replaceScene(sceneWith(Layer::create()));
    director().mainLoop(1.0f / 60);
    EXPECT_TRUE(std::all_of(bubbles.begin(), bubbles.end(), [](const auto& b) { return b.expired(); }));
}

TEST_F(WeakRefTest, AHandleOutlivingItsNodeAndTheNodesOtherHandlesStaysSafe) {
    WeakRef<Node> survivor;
    {
        auto node = make<ProbeNode>("short-lived");
        WeakRef<Node> first = node;
        survivor = first;
        WeakRef<Node> other(node);
    }
    // The node and two of its handles are gone; the flag they shared lives on with the last.
    EXPECT_EQ(survivor.get(), nullptr);
    survivor.reset();
    EXPECT_EQ(survivor.get(), nullptr);
}

// What a node's destruction calls back into sees the node as gone already.
class WatchedNode : public Node {
public:
    explicit WatchedNode(std::vector<WeakRef<Node>>* watchers) : watchers_(watchers) {}
    ~WatchedNode() override {
        for (const auto& w : *watchers_) sawItself_ += w.get() == this ? 1 : 0;
        // A handle taken now is born empty.
        WeakRef<Node> late(this);
        lateWasEmpty_ = !late;
    }
    static inline int sawItself_ = 0;
    static inline bool lateWasEmpty_ = false;

private:
    std::vector<WeakRef<Node>>* watchers_;
};

TEST_F(WeakRefTest, HandlesAreEmptyBeforeTheNodesDestructorRuns) {
    std::vector<WeakRef<Node>> watchers;
    auto node = make<WatchedNode>(&watchers);
    watchers.emplace_back(node.get());
    watchers.emplace_back(node.get());
    node.reset();
    EXPECT_EQ(WatchedNode::sawItself_, 0);
    EXPECT_TRUE(WatchedNode::lateWasEmpty_);
    EXPECT_FALSE(watchers[0]);
}

TEST_F(WeakRefTest, LockKeepsTheNodeWhileTheGameStillUsesIt) {
    int destroyed = 0;
    WeakRef<Node> weak = addNode("card", &destroyed);
    if (RefPtr<Node> card = weak.lock()) {
        card->removeFromParent();
        EXPECT_EQ(destroyed, 0);
        card->setVisible(false);  // still ours until the end of the block
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(weak);
}

} // namespace
