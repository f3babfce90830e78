/*
 * Passes vibration, message boxes and web links to a replaceable backend, writing a trace event
 * before each call so that the request is recorded whichever backend is installed. A headless
 * backend, created on first use, stands in until another is set.
 */
#include "engine/Device.hpp"

#include "engine/Answers.hpp"
#include "engine/DeviceBackend.hpp"
#include "engine/Log.hpp"
#include "engine/Trace.hpp"

#include <cmath>
#include <algorithm>
#include <string>

namespace engine {
namespace {

// Headless: the event log is all there is.
class HeadlessDevice final : public DeviceBackend {
public:
    void showMessageBox(std::string_view /*title*/, std::string_view /*text*/) override {}
    bool openUrl(std::string_view /*url*/) override { return true; }
};

std::unique_ptr<DeviceBackend>& backend() {
    static std::unique_ptr<DeviceBackend> b = std::make_unique<HeadlessDevice>();
    return b;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

void Device::setBackend(std::unique_ptr<DeviceBackend> device) {
    // Null brings the headless backend back, so backend() never holds a null pointer for the
    // callers below.
    backend() = device ? std::move(device) : std::make_unique<HeadlessDevice>();
}

void Device::vibrate(float hundredths) {
    // The platform's value counts hundredths of a second: 3.0 is a 30 ms buzz.
    const long ms = std::lround(hundredths * 10.0f);
    trace::emit("vibrate", {{"ms", ms}});
    answers::note();
    // The trace keeps the uncapped value: 600.0 is logged as 6000 ms but passed on as 5000. Zero
    // and negative lengths are logged and go no further.
    if (ms > 0) backend()->vibrate(int(std::min(ms, 5000L)));
}

void Device::messageBox(std::string_view text, std::string_view title) {
    trace::emit("message_box", {{"title", title}, {"text", text}});
    backend()->showMessageBox(title, text);
}

bool Device::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
    // count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        // The copy supplies the terminating zero that %s needs, and limits the log line to 200
        // bytes of the address.
        std::string shown(url.substr(0, 200));
        log("device: not opening \"%s\": only http and https addresses are opened", shown.c_str());
        return false;
    }
    trace::emit("open_url", {{"url", url}});
    return backend()->openUrl(url);
}

} // namespace engine
