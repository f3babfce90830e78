/*
 * Engine singletons outlive a single test, so the fixture resets them before and after each one
 * and routes trace output into its own stream. Tests advance a system in fixed time steps, then
 * search that stream by event kind or inspect the draws the renderer kept.
 */
#pragma once
// Shared pieces of the particle and render-texture tests: a clean director, resources
// rooted at the test data, the event log captured, and a renderer that records draws.

#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Renderer.hpp"
#include "engine/Resources.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Trace.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace particletest {

// Owns its vertices and indices, but the texture is a bare pointer that does not keep the texture
// alive.
struct DrawCall {
    const engine::Texture* texture;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    engine::BlendFunc blend;
};

class RecordingRenderer : public engine::Renderer {
public:
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::BlendFunc blend) override {
        // The spans only view the caller's memory, so their contents are copied to stay readable
        // after the call.
        calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }
    std::vector<DrawCall> calls;
};

class ParticleTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::trace::reset();
        engine::trace::setSink(&events);
        engine::Resources::instance().setAssetRoot(PLUMBROOK_TEST_DATA);
        engine::Resources::instance().setSearchPaths({});
        engine::TextureCache::instance().removeAllTextures();
        // A fixed seed makes random values repeat from run to run.
        engine::ParticleSystem::seedRandom(1);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::TextureCache::instance().removeAllTextures();
        engine::Resources::instance().setAssetRoot(".");
        // The sink points at a member of this fixture, so it must be detached before the fixture
        // is destroyed.
        engine::trace::setSink(nullptr);
        engine::trace::reset();
    }

    // Event-log lines of one kind ("log", "missing", ...).
    [[nodiscard]] std::vector<std::string> eventLines(std::string_view ev) const {
        std::vector<std::string> out;
        std::istringstream in(events.str());
        // The closing quote makes the match exact: "log" finds "ev":"log" but not "ev":"logger".
        const std::string needle = "\"ev\":\"" + std::string(ev) + "\"";
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) out.push_back(line);
        return out;
    }

    // Sixty frames advance the system by about one second.
    static void step(engine::ParticleSystem& system, int frames) {
        for (int i = 0; i < frames; ++i) system.update(kDt);
    }

    std::ostringstream events;
};

} // namespace particletest
