#pragma once
// Start-up of the device services for the two hosts: which audio backend plays, how the
// device behaves, and the app's Java side on the platform bridge. The engine includes
// nothing of the hosts: without a call to either, audio is silent, the device behaves as
// headless and the bridge knows no method, which is what engine tests want.

#include <functional>

namespace platform {

// The desktop program: SDL2_mixer audio (silence, with one log line, when no sound
// device can be opened), real message boxes and the default browser.
void startDesktopServices();

// Headless runs: recorded audio, whose sounds end after their length by `now`
// (simulated seconds since the start; may be empty), and logged dialogs and pages.
void startHeadlessServices(std::function<double()> now);

// Closes the sound device; call before SDL_Quit.
void stopServices();

} // namespace platform
