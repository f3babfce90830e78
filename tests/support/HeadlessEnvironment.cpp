// Every test program runs without a screen or a sound card: SDL's dummy video and audio
// drivers are chosen before any test starts, unless the caller chose a driver already.
// Set here rather than by ctest so that running a test program by hand behaves the same.

#include <cstdlib>

namespace {
const bool headlessDrivers = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
