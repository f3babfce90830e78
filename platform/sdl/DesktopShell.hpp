#pragma once
// What the desktop does for the device (engine/DeviceBackend.hpp): a native dialog through SDL,
// and a web page through xdg-open. The address is handed to xdg-open as one argument of
// a spawned process, never through a shell, so no character of it is interpreted.

#include "engine/DeviceBackend.hpp"

#include <memory>
#include <string_view>

namespace engine::desktop {

// The device backend of the desktop program: showMessageBox and xdg-open below.
[[nodiscard]] std::unique_ptr<DeviceBackend> makeDevice();

// False, with one log line, when no dialog can be shown (no display).
bool showMessageBox(std::string_view title, std::string_view text);

// Starts `program` (looked up on PATH) with `argument` as its only argument and does not
// wait for it; the child is reaped in the background. False, with one log line, when it
// cannot be started.
bool spawnDetached(const char* program, std::string_view argument);

} // namespace engine::desktop
