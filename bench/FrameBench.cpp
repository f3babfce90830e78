// Whole frames: K sprites, each turning under a running action, drawn through the engine
// (Director::mainLoop + drawScene into the SDL renderer on the off-screen software
// surface), against the same K quads turned and drawn by a plain SDL loop on the same
// renderer with the same texture (one rotated copy each). Both run interleaved in one benchmark, so they see the
// same machine state; the counters give each side's time a frame and engine / plain.
//
// The goal is engine / plain <= 1.15 at K = 200: the scene graph, the actions and the
// batching together may add at most 15 % to what drawing the quads costs anyway.

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;

constexpr float kTurnSeconds = 2.0f;       // one full turn
constexpr float kDt = 1.0f / 60;
constexpr engine::Color4B kClear{30, 60, 90, 255};

// A round, soft-edged ball: the kind of picture the scenes draw, with real alpha.
engine::RefPtr<engine::Texture> ballPicture(int side) {
    std::vector<std::uint8_t> px(size_t(side) * size_t(side) * 4);
    const float r = float(side) / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            std::uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * 4];
            p[0] = std::uint8_t(200 + x % 56); p[1] = std::uint8_t(80 + y % 44 * 4); p[2] = 60;
            p[3] = std::uint8_t(std::clamp((r - d) * 128.0f, 0.0f, 255.0f));
        }
    return engine::make<engine::Texture>(side, side, std::move(px));
}

// Where sprite i sits: spread over the whole design area, deterministic.
Vec2 placeOf(int i, int k) {
    const int cols = int(std::ceil(std::sqrt(float(k) * 768.0f / 1280.0f)));
    const int rows = (k + cols - 1) / cols;
    return {(float(i % cols) + 0.5f) * 768.0f / float(cols), (float(i / cols) + 0.5f) * 1280.0f / float(rows)};
}

// The plain loop: what a hand-written SDL program does for the same picture, by the
// cheapest call that draws a turned picture (the rotated copy).
struct PlainQuads {
    std::vector<Vec2> centres;
    std::vector<float> angles;  // degrees, clockwise
    float half = 0;             // half the side

    void frame(SDL_Renderer* sdl, SDL_Texture* texture, float dt) {
        const float side = 2 * half;
        for (size_t i = 0; i < centres.size(); ++i) {
            angles[i] = std::fmod(angles[i] + dt * 360.0f / kTurnSeconds, 360.0f);
            const SDL_FRect dest{centres[i].x - half, 1280.0f - centres[i].y - half, side, side};
            SDL_RenderCopyExF(sdl, texture, nullptr, &dest, angles[i], nullptr, SDL_FLIP_NONE);
        }
    }
};

void BM_FrameEngineVsPlain(benchmark::State& state) {
    const int k = int(state.range(0));
    const int side = int(state.range(1));
    auto renderer = engine::SdlRenderer::offscreen(768, 1280);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto picture = ballPicture(side);

    auto* director = engine::Director::getInstance();
    director->reset();
    auto scene = engine::Scene::create();
    for (int i = 0; i < k; ++i) {
        auto sprite = engine::Sprite::createWithTexture(picture);
        sprite->setPosition(placeOf(i, k));
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.0f)));
        scene->addChild(sprite);
    }
    director->runWithScene(scene);

    PlainQuads plain;
    plain.half = float(side) / 2.0f;
    for (int i = 0; i < k; ++i) {
        plain.centres.push_back(placeOf(i, k));
        plain.angles.push_back(0);
    }
    SDL_Renderer* sdl = renderer->sdlRenderer();
    SDL_Texture* texture = renderer->deviceTexture(*picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // Both sides end with SDL_RenderFlush, so every quad has been rasterised when the
    // clock stops.
    auto engineFrame = [&] {
        renderer->beginFrame(kClear);
        director->mainLoop(kDt);
        director->drawScene(*renderer);
        renderer->endFrame();
        SDL_RenderFlush(sdl);
    };
    auto plainFrame = [&] {
        renderer->beginFrame(kClear);
        plain.frame(sdl, texture, kDt);
        SDL_RenderFlush(sdl);
    };
    for (int warm = 0; warm < 3; ++warm) { engineFrame(); plainFrame(); }

    Clock::duration engineTime{}, plainTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        engineFrame();
        auto t1 = Clock::now();
        plainFrame();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        plainTime += t2 - t1;
    }
    const double n = double(state.iterations());
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double plainUs = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["engine_us"] = engineUs;
    state.counters["plain_us"] = plainUs;
    state.counters["ratio"] = engineUs / plainUs;
    state.counters["extra_ns_per_sprite"] = (engineUs - plainUs) * 1000.0 / double(k);
    state.SetLabel(std::to_string(k) + " sprites of " + std::to_string(side) + " px");

    director->reset();
}

// {K, sprite side in pixels}. 64 px is a small picture of the scenes (their icons and
// pieces are larger); 4 px makes drawing nearly free, so the ratio shows the engine's own
// cost with little to hide behind.
BENCHMARK(BM_FrameEngineVsPlain)
    ->ArgNames({"K", "px"})
    ->ArgsProduct({{50, 200, 1000}, {64, 4}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
