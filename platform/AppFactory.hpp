#pragma once
// The application the program runs: the one place that chooses it, for the desktop
// window, the headless runner (platform/main.cpp) and the test harness alike, so tests
// run the same delegate as the program.
//
// Until the app's own delegate exists this is the demo. To switch, include
// "app/AppDelegate.hpp" and return std::make_unique<AppDelegate>().

#include "engine/Application.hpp"
#include "platform/demo/DemoApp.hpp"

#include <memory>

namespace platform {

inline std::unique_ptr<engine::Application> makeApplication() {
    return std::make_unique<demo::DemoApp>();
}

} // namespace platform
