// The painting page on the desktop's renderer path: SDL's accelerated renderer on a window
// (whatever video driver SDL picks; with no display, its off-screen one, drawing with GL).
//
//   - one moved-touch event's stroke: 40 brush stamps into the 768 x 1280 canvas inside one
//     begin/end pair, then the frame that shows the canvas;
//   - a whole painting frame: the real page (the app's delegate, the generated assets) with
//     a finger moving 40 units a frame, its update and its draw.
//
// The canvas is a picture the window's renderer keeps: a stroke draws into it there, so
// neither the stroke nor the frame after it sends the whole canvas to the device again.
// The counters give the bytes sent to (and read back from) the device per iteration: a
// stroke sends nothing, where the canvas used to go up whole (3.9 MB) every time.

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Node.hpp"
#include "engine/RenderTexture.hpp"
#include "engine/Scene.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Runner.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;
constexpr double kBudgetUs = 1e6 / 60;

// A window with the desktop host's renderer, made once for all the benchmarks here.
struct Desktop {
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::string name;

    static Desktop& get() {
        static Desktop d = [] {
            Desktop made;
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return made;
            made.window = SDL_CreateWindow("paint bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 768, 1280,
                                           SDL_WINDOW_HIDDEN);
            if (!made.window) return made;
            made.renderer = engine::SdlRenderer::forWindow(made.window, false);
            SDL_RendererInfo info{};
            if (made.renderer && SDL_GetRendererInfo(made.renderer->sdlRenderer(), &info) == 0)
                made.name = std::string(SDL_GetCurrentVideoDriver()) + " / " + info.name;
            return made;
        }();
        return d;
    }
};

engine::RefPtr<engine::Texture> brushDab(int side) {
    std::vector<std::uint8_t> px(size_t(side) * size_t(side) * 4);
    const float r = float(side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            std::uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * 4];
            p[0] = 240, p[1] = 77, p[2] = 77;
            p[3] = std::uint8_t(std::clamp((r - d) * 80.0f, 0.0f, 255.0f));
        }
    return engine::make<engine::Texture>(side, side, std::move(px));
}

void BM_PaintStrokeDesktop(benchmark::State& state) {
    Desktop& desk = Desktop::get();
    if (!desk.renderer) {
        state.SkipWithError("no window renderer");
        return;
    }
    engine::SdlRenderer& screen = *desk.renderer;
    auto canvas = engine::RenderTexture::create(768, 1280);
    canvas->setPosition({384, 640});
    auto brush = engine::Sprite::createWithTexture(brushDab(60));
    auto show = [&] {
        screen.beginFrame({255, 255, 255, 255});
        canvas->visit(screen, {}, 255);
        screen.present();
    };
    show();
    float x = 100;
    Clock::duration stroke{}, frame{};
    const std::uint64_t up0 = screen.uploadedBytes(), back0 = screen.readBackBytes();
    for (auto _ : state) {
        auto t0 = Clock::now();
        canvas->begin();
        for (int i = 0; i < 40; ++i) {
            brush->setPosition({x + float(i), 600 + float(i % 7)});
            canvas->draw(brush.get());
        }
        canvas->end();
        auto t1 = Clock::now();
        show();
        auto t2 = Clock::now();
        stroke += t1 - t0;
        frame += t2 - t1;
        x = x > 600 ? 100 : x + 1;
    }
    const double n = double(state.iterations());
    state.counters["stroke_us"] = std::chrono::duration<double, std::micro>(stroke).count() / n;
    state.counters["show_us"] = std::chrono::duration<double, std::micro>(frame).count() / n;
    state.counters["uploaded_bytes"] = double(screen.uploadedBytes() - up0) / n;
    state.counters["read_back_bytes"] = double(screen.readBackBytes() - back0) / n;
    state.SetLabel(desk.name);
}
BENCHMARK(BM_PaintStrokeDesktop)->Unit(benchmark::kMicrosecond);

std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    for (const auto& child : node->getChildren()) n += countNodes(child.get());
    return n;
}

void BM_PaintFrameDesktop(benchmark::State& state) {
    Desktop& desk = Desktop::get();
    if (!desk.renderer) {
        state.SkipWithError("no window renderer");
        return;
    }
    engine::SdlRenderer& screen = *desk.renderer;
    platform::headless::Runner runner({.seed = 1, .start = "PaintLayer", .app = platform::makeApplication});
    if (!runner.start()) {
        state.SkipWithError(runner.error().c_str());
        return;
    }
    auto* director = engine::Director::getInstance();
    auto* dispatcher = director->getEventDispatcher();
    // A finger on the page, going to and fro 40 units a frame.
    float x = 100, dx = 40;
    dispatcher->dispatchTouch(engine::TouchPhase::Began, 0, {x, 700});
    auto frame = [&] {
        screen.beginFrame({0, 0, 0, 255});
        director->drawScene(screen);
        screen.present();
    };
    frame();
    const std::size_t nodes = countNodes(director->getRunningScene());
    Clock::duration update{}, draw{};
    const std::uint64_t up0 = screen.uploadedBytes(), back0 = screen.readBackBytes();
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (x + dx > 700 || x + dx < 60) dx = -dx;
        x += dx;
        dispatcher->dispatchTouch(engine::TouchPhase::Moved, 0, {x, 700 + dx / 4});
        director->mainLoop(kDt);
        auto t1 = Clock::now();
        frame();
        auto t2 = Clock::now();
        update += t1 - t0;
        draw += t2 - t1;
    }
    const double n = double(state.iterations());
    const double updateUs = std::chrono::duration<double, std::micro>(update).count() / n;
    const double drawUs = std::chrono::duration<double, std::micro>(draw).count() / n;
    state.counters["update_us"] = updateUs;
    state.counters["draw_us"] = drawUs;
    state.counters["budget_share"] = (updateUs + drawUs) / kBudgetUs;
    state.counters["uploaded_bytes"] = double(screen.uploadedBytes() - up0) / n;
    state.counters["read_back_bytes"] = double(screen.readBackBytes() - back0) / n;
    state.counters["nodes"] = double(nodes);
    state.counters["nodes_after"] = double(countNodes(director->getRunningScene()));
    state.SetLabel(desk.name);
    dispatcher->dispatchTouch(engine::TouchPhase::Ended, 0, {x, 700});
}
BENCHMARK(BM_PaintFrameDesktop)->Unit(benchmark::kMicrosecond);

} // namespace
