#pragma once
// The application the program runs: the one place that chooses it, for the desktop
// window, the headless runner (platform/main.cpp) and the test harness alike, so tests
// run the same delegate as the program.

#include "app/AppDelegate.hpp"
#include "engine/Application.hpp"

#include <memory>

namespace platform {

inline std::unique_ptr<engine::Application> makeApplication() { return std::make_unique<AppDelegate>(); }

} // namespace platform
