#pragma once
// Scenes by the class name of their layer ("AlphabetScene", "Match"), so that the hosts
// can open one directly: the headless runner's and the desktop's --start, and the test
// harness. The app adds its scenes once at start-up; tests add scenes of their own.
//
//   SceneRegistry::add("AlphabetScene", [] { return AlphabetScene::createScene(); });
//   RefPtr<Scene> s = SceneRegistry::create("AlphabetScene");
//
// Main thread only.

#include "engine/Ref.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Factory = std::function<RefPtr<Scene>()>;

    // Adding a name again replaces its factory.
    static void add(std::string name, Factory factory);
    [[nodiscard]] static bool has(std::string_view name);
    // A new scene, or null when the name is unknown or the factory fails.
    [[nodiscard]] static RefPtr<Scene> create(std::string_view name);
    // Every name, sorted.
    [[nodiscard]] static std::vector<std::string> names();
};

} // namespace engine
