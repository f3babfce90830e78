// Cold scene switches, made for every registered scene (SceneBench.hpp):
//
// ColdSwitch/<scene>: from a menu page with nothing of the scene in memory (no picture
// cached, no sound decoded, the decoding thread idle) to its first frame drawn: the scene
// made as a menu icon makes it, put in place, one frame stepped and drawn through the
// engine's renderer onto the off-screen software surface, and each picture that frame
// waited for decoded. Beside it, the decode of the same PNG files alone, one after the
// other on one thread: what the switch cannot do without. Counters: switch_ms, decode_ms,
// ratio = switch / decode (the median of each switch over the decode
// that follows it, which shares its moment's machine; the goal: at most 1.3 for every scene), make_ms (of the
// switch, the scene's creation before its first frame) and the PNGs decoded.
//
// The mixer plays into SDL's dummy device, so sounds a scene decodes count as they do in
// the program.

#include "SceneBench.hpp"

#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/TextureCache.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Runner.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "render/PictureFile.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>

namespace scenebench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_ColdSwitch(benchmark::State& state, const std::string& scene) {
    std::stringstream events;
    platform::headless::Runner runner(platform::headless::RunConfig{
        .seed = 1, .clockNs = 0, .start = "MainScene", .events = &events, .app = platform::makeApplication});
    if (!runner.start()) {
        state.SkipWithError(runner.error().c_str());
        return;
    }
    engine::MixerAudio* mixer = nullptr;
    if (auto opened = engine::MixerAudio::open()) {
        mixer = opened.get();
        engine::AudioEngine::setBackend(std::move(opened));
    }
    auto renderer = engine::SdlRenderer::offscreen(768, 1280);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto* director = engine::Director::getInstance();
    auto& cache = engine::TextureCache::instance();
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        director->mainLoop(kDt);
        director->drawScene(*renderer);
        renderer->endFrame();
        SDL_RenderFlush(renderer->sdlRenderer());
    };
    std::vector<double> switches, makes, decodes, ratios;
    std::size_t pngs = 0;
    for (auto _ : state) {
        // Back to an empty scene with nothing kept: the switch starts cold.
        director->replaceScene(engine::Scene::create());
        frame();
        engine::AudioEngine::stopAll();
        if (mixer) mixer->unloadAll();
        cache.removeAllTextures();
        frame();

        const auto t0 = Clock::now();
        engine::RefPtr<engine::Scene> made = engine::SceneRegistry::create(scene);
        if (!made) {
            state.SkipWithError("the scene could not be made");
            return;
        }
        const auto tMade = Clock::now();
        director->replaceScene(made);
        frame();
        const auto t1 = Clock::now();
        switches.push_back(ms(t1 - t0));
        makes.push_back(ms(tMade - t0));

        // The pictures that frame had: those still left to the decoding thread were not
        // on its path.
        std::vector<std::string> files;
        for (const std::string& key : cache.paths()) {
            const engine::Texture* t = cache.getTextureForKey(key);
            if (!t || t->pending() || key.size() < 4 || key.compare(key.size() - 4, 4, ".png") != 0) continue;
            if (auto full = engine::Resources::instance().fullPathFor(key)) files.push_back(*full);
        }
        state.PauseTiming();
        const auto d0 = Clock::now();
        for (const std::string& f : files) benchmark::DoNotOptimize(engine::picture::decode(f));
        decodes.push_back(ms(Clock::now() - d0));
        ratios.push_back(decodes.back() > 0 ? switches.back() / decodes.back() : 0);
        state.ResumeTiming();
        pngs = files.size();
    }
    const double sw = medianOf(switches), dec = medianOf(decodes);
    state.counters["switch_ms"] = sw;
    state.counters["make_ms"] = medianOf(makes);
    state.counters["decode_ms"] = dec;
    state.counters["ratio"] = medianOf(ratios);
    state.counters["pngs"] = double(pngs);
    director->replaceScene(engine::Scene::create());
    frame();
}

} // namespace

void registerSwitches(const std::vector<std::string>& scenes) {
    for (const std::string& s : scenes) {
        benchmark::RegisterBenchmark(("ColdSwitch/" + s).c_str(), [s](benchmark::State& st) { BM_ColdSwitch(st, s); })
            ->Iterations(9)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace scenebench
