// The cost of one frame of menu page one (update and draw), right after it opens and
// after an hour of simulated time, against the 16.7 ms budget of a 60 Hz frame. The page
// runs headless as the program runs it (the app's delegate, the generated assets); the
// draw goes through the SDL renderer onto the off-screen software surface.
//
// The hour must not make frames dearer: a flyer that leaves the sky leaves the layer, so
// the page holds the same few nodes after an hour as after a minute. The counters give
// the frame's update and draw time, the share of the budget and the nodes in the scene.

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/SdlRenderer.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Runner.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;
constexpr double kBudgetUs = 1e6 / 60;

std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    for (const auto& child : node->getChildren()) n += countNodes(child.get());
    return n;
}

void BM_MenuPageFrame(benchmark::State& state) {
    const std::int64_t minutes = state.range(0);
    platform::headless::Runner runner({.seed = 1, .start = "MainScene", .app = platform::makeApplication});
    if (!runner.start()) {
        state.SkipWithError(runner.error().c_str());
        return;
    }
    if (minutes > 0 && !runner.apply({.kind = platform::headless::Command::Kind::Frames,
                                      .frames = static_cast<std::uint64_t>(minutes) * 60 * 60}))
        state.SkipWithError(runner.error().c_str());

    auto renderer = engine::SdlRenderer::offscreen(768, 1280);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto* director = engine::Director::getInstance();
    const std::size_t nodes = countNodes(director->getRunningScene());

    Clock::duration update{}, draw{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        director->mainLoop(kDt);
        auto t1 = Clock::now();
        renderer->beginFrame({0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
        auto t2 = Clock::now();
        update += t1 - t0;
        draw += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double updateUs = std::chrono::duration<double, std::micro>(update).count() / n;
    const double drawUs = std::chrono::duration<double, std::micro>(draw).count() / n;
    state.counters["update_us"] = updateUs;
    state.counters["draw_us"] = drawUs;
    state.counters["budget_share"] = (updateUs + drawUs) / kBudgetUs;
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetLabel(minutes == 0 ? "at the start" : "after " + std::to_string(minutes) + " min");
}

BENCHMARK(BM_MenuPageFrame)->ArgName("minutes")->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
