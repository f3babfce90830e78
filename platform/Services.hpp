#pragma once
// Start-up of the device services for the two hosts: which audio backend plays and how
// the device behaves. Without a call to either, audio is silent and recorded and the
// device behaves as headless, which is what tests want.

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
