#pragma once
// The device: vibration, a native message box and opening a web page. On the desktop
// there is nothing to shake, a message box is a real dialog and a page opens in the
// default browser; headless, the dialog and the page are only written to the event log.
// Each call is logged: "vibrate" ("ms", milliseconds), "message_box" ("title", "text"),
// "open_url" ("url"). Only http and https addresses are opened; anything else is
// refused with one log line.
//
// What a dialog and a page do is the device backend's (DeviceBackend.hpp): headless by
// default, so that tests never raise a dialog or start a browser; the desktop program
// installs its own at start-up. Main thread only.

#include <memory>
#include <string_view>

namespace engine {

class DeviceBackend;

class Device {
public:
    // A buzz of `hundredths` hundredths of a second (the platform's unit: 3.0 is 30 ms,
    // 50.0 is half a second). Nothing vibrates on a desktop computer; the request is logged
    // in milliseconds.
    static void vibrate(float hundredths);
    // Shows the message and waits for the dialog to be closed (desktop).
    static void messageBox(std::string_view text, std::string_view title);
    // Opens the page in the default browser (desktop). Returns false, with one log line,
    // when the address is not http(s) or the browser cannot be started.
    static bool openUrl(std::string_view url);

    // Replaces the backend (null restores the headless one).
    static void setBackend(std::unique_ptr<DeviceBackend> backend);

    // True for an http:// or https:// address with a host and no spaces or control
    // characters.
    [[nodiscard]] static bool isWebAddress(std::string_view url);
};

} // namespace engine
