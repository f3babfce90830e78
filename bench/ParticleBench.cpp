// Particle systems: 10 endless systems of 100 live particles each (the most a busy scene
// shows at once), one frame of update and draw. Three measures:
//   - update only (emission, motion, ageing),
//   - update + building the quads into a renderer that drops them (the engine's own cost),
//   - update + draw into the SDL renderer on the off-screen software surface (a whole frame,
//     rasterising included).
// And the render texture: one painting event of 40 brush stamps inside one begin/end pair.

#include "engine/ParticleSystem.hpp"
#include "engine/RenderTexture.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kSystems = 10;
constexpr int kParticles = 100;

engine::RefPtr<engine::Texture> dot(int side) {
    std::vector<std::uint8_t> px(size_t(side) * size_t(side) * 4);
    const float r = float(side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            std::uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(std::clamp((r - d) * 64.0f, 0.0f, 255.0f));
        }
    return engine::make<engine::Texture>(side, side, std::move(px));
}

class DroppingRenderer final : public engine::Renderer {
public:
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex> v, std::span<const int>,
                       engine::BlendFunc) override {
        benchmark::DoNotOptimize(v.data());
    }
};

// Ten systems, full: each at its own place, half gravity mode and half radius mode.
std::vector<engine::RefPtr<engine::ParticleSystem>> fullSystems() {
    auto texture = dot(32);
    std::vector<engine::RefPtr<engine::ParticleSystem>> systems;
    for (int i = 0; i < kSystems; ++i) {
        auto s = engine::ParticleSystem::createWithTotalParticles(kParticles);
        s->setTexture(texture);
        s->setLife(2);
        s->setLifeVar(0.5f);
        s->setEmissionRate(200);  // more than enough to stay full
        s->setSpeed(80);
        s->setSpeedVar(20);
        s->setAngleVar(180);
        s->setStartSize(24);
        s->setStartSizeVar(8);
        s->setEndSize(8);
        s->setStartColor({1, 0.8f, 0.2f, 1});
        s->setEndColor({1, 0.2f, 0.1f, 0});
        s->setEndSpin(180);
        s->setRadialAccel(-20);
        s->setTangentialAccel(30);
        s->setGravity({0, -40});
        if (i % 2) {
            s->setEmitterMode(engine::ParticleSystem::Mode::RADIUS);
            s->setStartRadius(120);
            s->setEndRadius(10);
            s->setRotatePerSecond(90);
        }
        s->setBlendAdditive(i % 3 == 0);
        s->setPosition({float(100 + (i % 3) * 280), float(200 + (i / 3) * 280)});
        s->resetSystem();
        for (int f = 0; f < 120; ++f) s->update(kDt);
        systems.push_back(s);
    }
    return systems;
}

int liveParticles(const std::vector<engine::RefPtr<engine::ParticleSystem>>& systems) {
    int n = 0;
    for (auto& s : systems) n += s->getParticleCount();
    return n;
}

void BM_ParticlesUpdate(benchmark::State& state) {
    auto systems = fullSystems();
    for (auto _ : state)
        for (auto& s : systems) s->update(kDt);
    state.counters["particles"] = liveParticles(systems);
    state.counters["ns_per_particle"] =
        benchmark::Counter(double(liveParticles(systems)), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);

void BM_ParticlesUpdateAndBuildQuads(benchmark::State& state) {
    auto systems = fullSystems();
    DroppingRenderer renderer;
    for (auto _ : state)
        for (auto& s : systems) {
            s->update(kDt);
            s->visit(renderer, {}, 255);
        }
    state.counters["particles"] = liveParticles(systems);
}
BENCHMARK(BM_ParticlesUpdateAndBuildQuads)->Unit(benchmark::kMicrosecond);

void BM_ParticlesFrameOffscreen(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::offscreen(768, 1280);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto systems = fullSystems();
    for (auto _ : state) {
        renderer->beginFrame({20, 30, 60, 255});
        for (auto& s : systems) {
            s->update(kDt);
            s->visit(*renderer, {}, 255);
        }
        renderer->endFrame();
    }
    state.counters["particles"] = liveParticles(systems);
}
BENCHMARK(BM_ParticlesFrameOffscreen)->Unit(benchmark::kMicrosecond);

// One moved-touch event of the painting page: 40 stamps along a stroke into a 768 x 1280 canvas.
void BM_RenderTextureStroke(benchmark::State& state) {
    auto canvas = engine::RenderTexture::create(768, 1280);
    auto brush = engine::Sprite::createWithTexture(dot(48));
    float x = 100;
    for (auto _ : state) {
        canvas->begin();
        for (int i = 0; i < 40; ++i) {
            brush->setPosition({x + float(i), 600});
            canvas->draw(brush);
        }
        canvas->end();
        x = x > 600 ? 100 : x + 1;
    }
}
BENCHMARK(BM_RenderTextureStroke)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The same event when a renderer also shows the canvas every frame (as the window does): the
// device copy moves between the two renderers, so each side uploads the whole picture again.
void BM_RenderTextureStrokeWhileShown(benchmark::State& state) {
    auto screen = engine::SdlRenderer::offscreen(768, 1280);
    if (!screen) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto canvas = engine::RenderTexture::create(768, 1280);
    canvas->setPosition({384, 640});
    auto brush = engine::Sprite::createWithTexture(dot(48));
    float x = 100;
    for (auto _ : state) {
        canvas->begin();
        for (int i = 0; i < 40; ++i) {
            brush->setPosition({x + float(i), 600});
            canvas->draw(brush);
        }
        canvas->end();
        screen->beginFrame({255, 255, 255, 255});
        canvas->visit(*screen, {}, 255);
        screen->endFrame();
        x = x > 600 ? 100 : x + 1;
    }
}
BENCHMARK(BM_RenderTextureStrokeWhileShown)->Unit(benchmark::kMicrosecond);

} // namespace
