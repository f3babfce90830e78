/*
 * Brings up the first scene, either through the application's own launch or straight from the
 * scene registry by name. The direct way never touches the application object, so it sets up the
 * director and search path itself. A failure is told by the return value and a message in error,
 * which is left alone on success.
 */
#include "platform/Launch.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"

#include <ostream>

namespace platform {

bool launch(engine::Application* app, const std::string& start, std::string& error) {
    auto* director = engine::Director::getInstance();
    if (start.empty()) {
        if (!app) {
            error = "no application to launch";
            return false;
        }
        if (!app->applicationDidFinishLaunching()) {
            error = "the application did not finish launching";
            return false;
        }
        return true;
    }
    // Before the scene is made: its constructor already loads pictures by relative path.
    director->setDesignResolutionSize(768, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60);
    engine::Resources::instance().addSearchPath("res");
    engine::RefPtr<engine::Scene> scene = engine::SceneRegistry::create(start);
    // A null scene has two causes: a registered name whose creation failed, and an unknown name,
    // which is answered below with the list of known ones.
    if (!scene && engine::SceneRegistry::has(start)) {
        error = "the scene \"" + start + "\" could not be made";
        return false;
    }
    if (!scene) {
        std::string known;
        for (const auto& name : engine::SceneRegistry::names()) known += (known.empty() ? "" : ", ") + name;
        error = "no scene \"" + start + "\" (known: " + (known.empty() ? "none" : known) + ")";
        return false;
    }
    director->runWithScene(std::move(scene));
    return true;
}

int listScenes(const AppFactory& app, std::ostream& out) {
    // Must come before the names are read, because making the application registers the scenes.
    std::unique_ptr<engine::Application> made = app ? app() : nullptr;
    for (const std::string& name : engine::SceneRegistry::names()) out << name << '\n';
    return 0;
}

} // namespace platform
