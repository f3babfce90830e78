// The timing core per frame with many nodes: one Director::mainLoop (the scheduler's
// tick, the action manager's step) for N nodes in the running scene, nothing drawn.
//
//   Actions/N     every node moves back and forth and turns: three running actions each
//   Timers/N      every node has a per-frame update, an every-frame timer and a 0.5 s timer
//   Churn/N       every node starts a short action each frame and another one finishes:
//                 the cost of adding and removing, not of stepping
//   WeakList/N    a game's list of N weak handles (a tenth of the nodes removed) read
//                 every frame, live ones touched: the cost of the handle, not of a frame
//
// The counter per_node is the frame's cost divided by N.

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/WeakRef.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kDt = 1.0f / 60;

// A node with a per-frame update that does a little work, as the scenes' updates do.
class Ticker : public engine::Node {
public:
    void update(float dt) override { setPositionX(getPositionX() + dt); }
};

// A running scene of n tickers, made by `setUp` one node at a time.
template <class SetUp>
engine::Scene* sceneOf(int n, SetUp setUp) {
    auto* director = engine::Director::getInstance();
    director->reset();
    auto scene = engine::Scene::create();
    engine::Scene* raw = scene.get();
    director->runWithScene(scene);
    for (int i = 0; i < n; ++i) {
        auto node = engine::make<Ticker>();
        node->setPosition(float(i % 768), float(i % 1280));
        raw->addChild(node);
        setUp(*node, i);
    }
    return raw;
}

// Seconds of a frame per node (printed with an SI prefix: 85n is 85 ns).
void report(benchmark::State& state, int n) {
    state.counters["per_node"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Actions(benchmark::State& state) {
    const int n = int(state.range(0));
    sceneOf(n, [](engine::Node& node, int) {
        auto there = engine::MoveBy::create(1.0f, {50, 0});
        node.runAction(engine::RepeatForever::create(engine::Sequence::create(there, engine::reverseOf(there))));
        node.runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
        node.runAction(engine::EaseSineInOut::create(engine::FadeTo::create(1000.0f, 0)));
    });
    auto* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoop(kDt);
    report(state, n);
    director->reset();
}

void BM_Timers(benchmark::State& state) {
    const int n = int(state.range(0));
    long fired = 0;
    sceneOf(n, [&fired](engine::Node& node, int) {
        node.scheduleUpdate();
        node.schedule([&fired](float) { ++fired; }, "every");
        node.schedule([&fired](float) { ++fired; }, 0.5f, "half");
    });
    auto* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoop(kDt);
    benchmark::DoNotOptimize(fired);
    report(state, n);
    director->reset();
}

void BM_Churn(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Scene* scene = sceneOf(n, [](engine::Node&, int) {});
    std::vector<engine::Node*> nodes;
    for (const auto& child : scene->getChildren()) nodes.push_back(child.get());
    auto* director = engine::Director::getInstance();
    for (auto _ : state) {
        // Each lasts two frames: every frame one finishes on each node and one starts.
        for (auto* node : nodes) node->runAction(engine::DelayTime::create(2 * kDt));
        director->mainLoop(kDt);
    }
    report(state, n);
    director->reset();
}

void BM_WeakList(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Scene* scene = sceneOf(n, [](engine::Node&, int) {});
    std::vector<engine::WeakRef<engine::Node>> list;
    for (const auto& child : scene->getChildren()) list.emplace_back(child);
    for (int i = 0; i < n; i += 10) list[std::size_t(i)]->removeFromParent();
    for (auto _ : state) {
        for (const auto& weak : list)
            if (engine::Node* node = weak.get()) node->setPositionY(node->getPositionY() + 1);
        benchmark::ClobberMemory();
    }
    report(state, n);
    engine::Director::getInstance()->reset();
}

BENCHMARK(BM_Actions)->ArgName("N")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Timers)->ArgName("N")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Churn)->ArgName("N")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeakList)->ArgName("N")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
