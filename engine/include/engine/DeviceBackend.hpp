#pragma once
// What the device does beyond writing to the event log: show a native dialog and open a
// web page. The engine starts with a headless device that does neither, so tests never
// raise a dialog or start a browser; the desktop host installs its own at start
// (platform/sdl/DesktopShell), the way it installs its audio backend. Device.hpp checks
// and logs every call before the backend sees it. Main thread only.

#include <string_view>

namespace engine {

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    // Shows the message and waits for the dialog to be closed.
    virtual void showMessageBox(std::string_view title, std::string_view text) = 0;
    // Opens an http or https address in the default browser; false when it cannot.
    [[nodiscard]] virtual bool openUrl(std::string_view url) = 0;
    // Buzzes for that long where the device can (a phone's browser); nothing elsewhere.
    virtual void vibrate(int /*milliseconds*/) {}
};

} // namespace engine
