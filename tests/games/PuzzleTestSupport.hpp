#pragma once
// Helpers the memory cards' and find the difference's tests share: the running game
// layer, the event log from a point on, what a tap elsewhere leaves behind, the particle
// systems on the game layer.

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "harness/Harness.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace puzzle_test {

// The running scene's game layer as T, or null.
template <class T>
T* runningLayer() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front().get());
}

// The events after index `from`.
inline std::vector<nlohmann::json> since(const Harness& h, std::size_t from) {
    auto log = h.events();
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
}

inline std::size_t countEvents(const std::vector<nlohmann::json>& log, const char* ev) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const nlohmann::json& e) { return e.value("ev", "") == ev; }));
}

// The paths played in `log`, in order.
inline std::vector<std::string> plays(const std::vector<nlohmann::json>& log) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.value("ev", "") == "play") out.push_back(e.value("path", ""));
    return out;
}

inline bool isFunny(const std::string& path) { return path.rfind("sounds/FunnySounds/random", 0) == 0; }
inline bool isBang(const std::string& path) { return path.rfind("res/sounds/Firecracker/", 0) == 0; }

// The particle systems on `layer` at z.
inline std::vector<engine::Node*> particlesAt(const engine::Node* layer, int z) {
    std::vector<engine::Node*> out;
    for (const auto& child : layer->getChildren())
        if (child->getLocalZOrder() == z && dynamic_cast<engine::ParticleSystem*>(child.get())) out.push_back(child.get());
    return out;
}

// A tap elsewhere in `log`: one vibration, one funny sound and nothing else played.
inline bool wasTapElsewhere(const std::vector<nlohmann::json>& log) {
    const auto played = plays(log);
    return countEvents(log, "vibrate") == 1 && played.size() == 1 && isFunny(played[0]);
}

} // namespace puzzle_test
