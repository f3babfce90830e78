#pragma once
// Shared pieces of the scene-graph tests: a director reset around every test, a renderer
// that records what it is asked to draw, and nodes that count their destruction.

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Node.hpp"
#include "engine/Renderer.hpp"
#include "engine/Scene.hpp"
#include "engine/Trace.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace engine::testing {

struct DrawCall {
    const Texture* texture;
    std::vector<Vertex> vertices;
    BlendFunc blend;
};

class RecordingRenderer : public Renderer {
public:
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>,
                       BlendFunc blend) override {
        calls.push_back({texture, {vertices.begin(), vertices.end()}, blend});
    }
    std::vector<DrawCall> calls;
};

// A node that notes its name in `log` when drawn and raises `*destroyed` when freed.
class ProbeNode : public Node {
public:
    ProbeNode(std::string name, std::vector<std::string>* log = nullptr, int* destroyed = nullptr)
        : log_(log), destroyed_(destroyed) {
        setName(std::move(name));
        setContentSize({100, 100});
    }
    ~ProbeNode() override {
        if (destroyed_) ++*destroyed_;
    }
    void draw(Renderer&, const AffineTransform&, std::uint8_t) override {
        if (log_) log_->push_back(getName());
    }

private:
    std::vector<std::string>* log_;
    int* destroyed_;
};

// A game layer as the scenes write them: its own class name, a counter in its destructor.
class ProbeLayer : public Layer {
public:
    explicit ProbeLayer(int* destroyed = nullptr, std::string_view cls = "ProbeLayer") : destroyed_(destroyed), cls_(cls) {}
    ~ProbeLayer() override {
        if (destroyed_) ++*destroyed_;
    }
    [[nodiscard]] std::string_view className() const override { return cls_; }

private:
    int* destroyed_;
    std::string_view cls_;
};

inline RefPtr<Scene> sceneWith(RefPtr<Node> layer) {
    auto scene = Scene::create();
    scene->addChild(std::move(layer));
    return scene;
}

class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        trace::reset();
        trace::setSink(&events);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        trace::setSink(nullptr);
        trace::reset();
    }
    Director& director() { return *Director::getInstance(); }
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0f / 60);
    }
    // The event-log lines that contain `needle`.
    std::vector<std::string> eventLines(std::string_view needle) const {
        std::vector<std::string> out;
        std::istringstream in(events.str());
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) out.push_back(line);
        return out;
    }

    std::ostringstream events;
};

} // namespace engine::testing
