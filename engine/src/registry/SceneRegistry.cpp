/*
 * Keeps scene factories by name and makes scenes from them on request.
 */
#include "engine/SceneRegistry.hpp"

#include "engine/Scene.hpp"

#include <map>

namespace engine {
namespace {

// Built on first use, so a static initialiser elsewhere can already add to it. std::less<> lets a
// string_view be looked up without making a string.
std::map<std::string, SceneRegistry::Factory, std::less<>>& factories() {
    static std::map<std::string, SceneRegistry::Factory, std::less<>> f;
    return f;
}

} // namespace

// A name added twice keeps the later factory.
void SceneRegistry::add(std::string name, Factory factory) { factories()[std::move(name)] = std::move(factory); }

bool SceneRegistry::has(std::string_view name) { return factories().find(name) != factories().end(); }

RefPtr<Scene> SceneRegistry::create(std::string_view name) {
    auto it = factories().find(name);
    if (it == factories().end() || !it->second) return nullptr;
    // A copy: the factory may add scenes itself, replacing its own entry.
    Factory factory = it->second;
    return factory();
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories()) out.push_back(name);
    return out;
}

} // namespace engine
