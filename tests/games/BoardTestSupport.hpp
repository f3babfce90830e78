#pragma once
// Helpers the board and puzzle tests share: the running layer, a press on a node, time, the event log from a point on, the buttons' looks, the bursts.

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Widget.hpp"
#include "harness/Harness.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace board_test {

// The running scene's game layer as T, or null.
template <class T>
T* runningLayer() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front().get());
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

// A finger down on a node's centre and up a frame later, then `settle` frames more: the
// times of the down and of the up.
struct Press {
    double down, up;
};
inline Press press(Harness& h, const engine::Node* node, std::uint64_t settle = 0) {
    const engine::Vec2 p = centreOf(node);
    h.down(p.x, p.y);
    const double down = h.seconds();
    h.frames(1);
    const double up = h.seconds();
    h.up(p.x, p.y);
    h.frames(settle);
    return {down, up};
}

inline void advanceTo(Harness& h, double t) {
    h.frames(static_cast<std::uint64_t>(std::max(0.0, std::round((t - h.seconds()) * 60))));
}

// Every button tagged first … last other than `dimmed` is bright and enabled; `dimmed` is
// dimmed and is disabled or not as `dimmedEnabled` says. Returns the first mismatch.
template <class ButtonOf>
std::string buttonsDiffer(int first, int last, ButtonOf button, int dimmed, bool dimmedEnabled) {
    for (int tag = first; tag <= last; ++tag) {
        const engine::ui::Widget* w = button(tag);
        const bool wantBright = tag != dimmed, wantEnabled = tag != dimmed || dimmedEnabled;
        if (w->isBright() != wantBright || w->isEnabled() != wantEnabled)
            return "button " + std::to_string(tag) + (w->isBright() ? " bright" : " dimmed") +
                   (w->isEnabled() ? " enabled" : " disabled");
    }
    return "";
}

// The events logged from index `from` on; with `ev`, only those.
inline std::vector<nlohmann::json> since(const Harness& h, std::size_t from, std::string_view ev = {}) {
    std::vector<nlohmann::json> out, all = h.events();
    for (std::size_t i = from; i < all.size(); ++i)
        if (ev.empty() || all[i].value("ev", "") == ev) out.push_back(all[i]);
    return out;
}

inline std::vector<std::string> evsSince(const Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (const auto& e : since(h, from)) out.push_back(e.value("ev", ""));
    return out;
}

// The particle systems that are children of `layer`.
inline std::vector<engine::ParticleSystem*> burstsOn(const engine::Node* layer) {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& child : layer->getChildren())
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(child.get())) out.push_back(ps);
    return out;
}

} // namespace board_test
