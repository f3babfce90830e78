// The cost of opening a play scene: its creation step with the layout, the pictures and
// the frame series it prepares (a tap only starts prepared work), from an empty texture
// cache, as the icon of menu page two opens it. The counters give the pictures held and
// the memory the process grew by while the scene opened (resident set, megabytes), so a
// scene that decodes too much, or too large, shows here; and the slowest of the frames
// (update only) in the 2.5 s after it opened, while pictures it decodes ahead come in.

#include "engine/Director.hpp"
#include "engine/TextureCache.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Runner.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kScenes[] = {"BooScene", "OpenBoxScene", "ConstructionScene", "FeedDog"};

// The resident set of this process in megabytes.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_PlaySceneOpen(benchmark::State& state) {
    const char* scene = kScenes[state.range(0)];
    double textures = 0, grewMb = 0, slowestMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            platform::headless::Runner warm(
                {.seed = 1, .res = PLUMBROOK_ASSETS_DIR, .start = "MainScene2", .app = platform::makeApplication});
            if (!warm.start()) {
                state.SkipWithError(warm.error().c_str());
                return;
            }
        }
        platform::headless::Runner runner({.seed = 1, .res = PLUMBROOK_ASSETS_DIR, .start = scene, .app = platform::makeApplication});
        const double before = residentMb();
        state.ResumeTiming();
        if (!runner.start()) {
            state.SkipWithError(runner.error().c_str());
            return;
        }
        state.PauseTiming();
        textures = static_cast<double>(engine::TextureCache::instance().size());
        grewMb = residentMb() - before;
        for (int f = 0; f < 150; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.ResumeTiming();
    }
    state.counters["pictures"] = textures;
    state.counters["grew_mb"] = grewMb;
    state.counters["slowest_frame_ms"] = slowestMs;
    state.SetLabel(scene);
}

BENCHMARK(BM_PlaySceneOpen)->ArgName("scene")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
