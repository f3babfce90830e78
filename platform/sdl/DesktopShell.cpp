#include "platform/sdl/DesktopShell.hpp"

#include "engine/Log.hpp"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace engine::desktop {

bool showMessageBox(std::string_view title, std::string_view text) {
    std::string t(title), m(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), SDL_GetKeyboardFocus()) != 0) {
        log("device: cannot show the message box \"%s\": %s", t.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool spawnDetached(const char* program, std::string_view argument) {
    std::string arg(argument);
    std::string name(program);
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (err != 0) {
        log("device: cannot start %s: %s", program, std::strerror(err));
        return false;
    }
    // The browser launcher may run for as long as the browser does; it is waited for
    // off the main thread so that it leaves no zombie and the frame loop never blocks.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

namespace {

class DesktopDevice final : public DeviceBackend {
public:
    void showMessageBox(std::string_view title, std::string_view text) override {
        (void)desktop::showMessageBox(title, text);  // it has said why when it cannot
    }
    bool openUrl(std::string_view url) override { return spawnDetached("xdg-open", url); }
};

} // namespace

std::unique_ptr<DeviceBackend> makeDevice() { return std::make_unique<DesktopDevice>(); }

} // namespace engine::desktop
