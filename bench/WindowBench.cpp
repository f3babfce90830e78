// The cost of the letter-box on a landscape laptop screen (1366 x 768): menu page one drawn
// into the middle of the output and its two bands painted, against the same frame drawn
// onto a surface of the design's own shape (no bands). With "every frame" the bands read
// the picture's edges anew each frame (the window does so only after a change and every
// three seconds), which bounds what the reading costs. Software renderer, off-screen.

#include "engine/Director.hpp"
#include "engine/SdlRenderer.hpp"
#include "platform/AppFactory.hpp"
#include "platform/LetterBox.hpp"
#include "platform/headless/Runner.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_LetterBoxedFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));  // 0: no bands, 1: as the window, 2: read every frame
    platform::headless::Runner runner({.seed = 1, .start = "MainScene", .app = platform::makeApplication});
    if (!runner.start()) {
        state.SkipWithError(runner.error().c_str());
        return;
    }
    const engine::Size window = mode == 0 ? engine::Size{461, 768} : engine::Size{1366, 768};
    auto renderer = engine::SdlRenderer::offscreen(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    const platform::LetterBox box = platform::LetterBox::fit({768, 1280}, window);
    renderer->setViewport(box.viewport);
    platform::EdgeBands bands;
    auto* director = engine::Director::getInstance();

    Clock::duration scene{}, edges{};
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        auto t0 = Clock::now();
        renderer->beginFrame({0, 0, 0, 255});
        director->drawScene(*renderer);
        renderer->endFrame();
        auto t1 = Clock::now();
        bands.paint(*renderer, box, mode == 2);
        renderer->endFrame();
        edges += Clock::now() - t1;
        scene += t1 - t0;
    }
    bands.reset();
    const double n = static_cast<double>(state.iterations());
    state.counters["scene_us"] = std::chrono::duration<double, std::micro>(scene).count() / n;
    state.counters["bands_us"] = std::chrono::duration<double, std::micro>(edges).count() / n;
    state.SetLabel(mode == 0 ? "461 x 768, no bands" : mode == 1 ? "1366 x 768, bands" : "1366 x 768, edges read every frame");
}

BENCHMARK(BM_LetterBoxedFrame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
