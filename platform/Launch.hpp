#pragma once
// The first scene, the same way for both hosts: the app's own launch, or (--start) the
// named scene with what the launch would have set up, so a scene opened directly sees
// the engine as it would after the splash.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class Application;
}

namespace platform {

// Makes the application delegate (see AppFactory.hpp for the one the program uses).
using AppFactory = std::function<std::unique_ptr<engine::Application>()>;

// With `start` empty, app->applicationDidFinishLaunching(); else the design resolution
// (768 x 1280, exact fit), a frame interval of 1/60 s, the "res" search path and the
// scene of that layer class from the scene registry. False, with `error`, when there is
// no such scene, it cannot be made, there is no app to launch, or the launch fails.
[[nodiscard]] bool launch(engine::Application* app, const std::string& start, std::string& error);

// plumbrook --list-scenes: makes the application (which registers its scenes) and writes
// every layer class --start accepts, one a line, sorted. Returns the exit code.
int listScenes(const AppFactory& app, std::ostream& out);

} // namespace platform
