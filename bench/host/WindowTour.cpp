// The desktop program's memory in a real window (under Xvfb on a machine with no screen):
// the app started as the program starts it (the splash and its preloads, then menu page
// one), then every registered scene in turn, SECONDS of real time each, in one process, so
// that what one scene leaves behind shows in the next. In each scene a finger taps its
// pictures and buttons one after the other, a tap every 0.3 s (a scene the tap left is
// opened again), so that its sounds are played and its animations run.
//
// Memory is sampled every frame: the resident set without the graphics driver's own code
// (its libraries' file-backed pages: the GL driver, its compiler, the GL dispatch),
// refreshed from /proc/self/smaps every half second; its private heap and anonymous memory
// count. One JSON line a scene, then one for the whole tour:
//   {"scene":"MainScene","peak_MiB":..,"resident_MiB":..}
//   {"tour":true,"peak_MiB":..,"driver_code_MiB":..,"peak_with_driver_code_MiB":..,"goal_MiB":100}
// The exit code is 1 when the tour's peak passes the goal.
//
//   plumbrook_window_tour ASSETS SECONDS

#include "bench/host/BenchWindow.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Node.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/SettingsStore.hpp"
#include "platform/AppFactory.hpp"
#include "platform/Launch.hpp"
#include "platform/Paths.hpp"
#include "platform/Services.hpp"
#include "platform/headless/Monkey.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalMiB = 100;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The graphics driver's libraries: the GL driver and what it brings (its shader compiler,
// the dispatch, the kernel interface).
bool driverLibrary(const std::string& path) {
    static const char* const kParts[] = {"/dri/", "libLLVM", "libgallium", "libGLX", "libGL.", "libGLdispatch",
                                         "libglapi", "libEGL", "libdrm", "libvulkan", "libOpenGL"};
    for (const char* p : kParts)
        if (path.find(p) != std::string::npos) return true;
    return false;
}

// Resident KiB of the driver libraries' file-backed mappings.
long driverCodeKiB() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool driver = false;
    long kib = 0;
    while (std::getline(smaps, line)) {
        // A mapping's header: "start-end perms offset dev inode [path]".
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17 &&
            line.find(':') > line.find(' ')) {
            const std::size_t slash = line.find('/');
            driver = slash != std::string::npos && driverLibrary(line.substr(slash));
        } else if (driver && line.rfind("Rss:", 0) == 0) {
            kib += std::atol(line.c_str() + 4);
        }
    }
    return kib;
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string shownScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return "";
    return std::string(scene->getChildren().front()->className());
}

void pushMouse(Uint32 type, engine::Vec2 window) {
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
        e.motion.type = type;
        e.motion.x = int(window.x);
        e.motion.y = int(window.y);
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(window.x);
        e.button.y = int(window.y);
    }
    SDL_PushEvent(&e);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS SECONDS\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the mixer mixes at its pace, nothing is heard
    platform::ScratchDir scratch;
    auto host = bench::openBenchWindow(argv[1], "Plumbrook tour", scratch);
    if (!host) return 1;
    std::unique_ptr<engine::Application> app = platform::makeApplication();
    std::string why;
    if (!platform::launch(app.get(), "", why)) {
        std::fprintf(stderr, "launch: %s\n", why.c_str());
        return 1;
    }

    long driverKiB = driverCodeKiB(), peakKiB = 0;
    Clock::time_point lastDriverRead = Clock::now(), last = Clock::now();
    // One paced frame, and the memory after it.
    auto frame = [&]() -> bool {
        const Clock::time_point t0 = Clock::now();
        const float dt = std::min(float(ms(t0 - last) / 1000), platform::sdl::WindowHost::kMaxFrameSeconds);
        last = t0;
        if (!host->frame(dt)) return false;
        if (ms(Clock::now() - lastDriverRead) > 500) {
            driverKiB = driverCodeKiB();
            lastDriverRead = Clock::now();
        }
        peakKiB = std::max(peakKiB, residentKiB() - driverKiB);
        const double spent = ms(Clock::now() - t0);
        if (spent < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - spent));
        return true;
    };
    auto runFor = [&](double s, const std::string& scene) -> bool {
        const Clock::time_point start = Clock::now();
        Clock::time_point nextTap = start, away = start;
        std::size_t k = 0;
        bool down = false;
        engine::Vec2 at;
        while (ms(Clock::now() - start) < s * 1000) {
            if (!scene.empty() && Clock::now() >= nextTap) {
                if (down) {
                    pushMouse(SDL_MOUSEBUTTONUP, at);
                    down = false;
                    nextTap = Clock::now() + std::chrono::milliseconds(250);
                } else if (shownScene() == scene) {
                    const auto targets = platform::headless::touchTargets();
                    if (!targets.empty()) {
                        const auto& box = targets[k++ % targets.size()].box;
                        at = host->letterBox().toWindow({box.midX(), box.midY()});
                        pushMouse(SDL_MOUSEBUTTONDOWN, at);
                        down = true;
                        nextTap = Clock::now() + std::chrono::milliseconds(50);
                    }
                }
            }
            if (!scene.empty()) {
                // A tap that led elsewhere: back to the scene toured after a second.
                if (shownScene() == scene || engine::Director::getInstance()->isInTransition()) away = Clock::now();
                else if (ms(Clock::now() - away) > 1000) {
                    if (auto again = engine::SceneRegistry::create(scene)) engine::Director::getInstance()->replaceScene(again);
                    away = Clock::now();
                }
            }
            if (!frame()) return false;
        }
        if (down) pushMouse(SDL_MOUSEBUTTONUP, at);
        return true;
    };

    int code = 0;
    bool open = runFor(6, "");  // the splash, its preloads and menu page one
    std::printf("{\"scene\":\"(start)\",\"peak_MiB\":%.1f,\"resident_MiB\":%.1f}\n", double(peakKiB) / 1024,
                double(residentKiB() - driverKiB) / 1024);
    for (const std::string& scene : engine::SceneRegistry::names()) {
        if (!open) break;
        if (scene == "SplashScene") continue;  // seen at the start
        engine::RefPtr<engine::Scene> made = engine::SceneRegistry::create(scene);
        if (!made) {
            std::fprintf(stderr, "%s: could not be made\n", scene.c_str());
            code = 1;
            continue;
        }
        engine::Director::getInstance()->replaceScene(made);
        open = runFor(seconds, scene);
        auto* mixer = dynamic_cast<engine::MixerAudio*>(&engine::AudioEngine::backend());
        std::printf("{\"scene\":\"%s\",\"peak_MiB\":%.1f,\"resident_MiB\":%.1f,\"textures_MiB\":%.1f,\"cached_MiB\":%.1f,"
                    "\"sounds_MiB\":%.1f}\n",
                    scene.c_str(), double(peakKiB) / 1024, double(residentKiB() - driverKiB) / 1024,
                    double(engine::Texture::memory().total()) / (1 << 20),
                    double(engine::TextureCache::instance().bytesHeld()) / (1 << 20),
                    mixer ? double(mixer->decodedBytes()) / (1 << 20) : 0.0);
        std::fflush(stdout);
    }
    driverKiB = driverCodeKiB();
    long hwm = 0;
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) hwm = std::atol(line.c_str() + 6);
    }
    const double peak = double(peakKiB) / 1024;
    std::printf("{\"tour\":true,\"peak_MiB\":%.1f,\"driver_code_MiB\":%.1f,\"peak_with_driver_code_MiB\":%.1f,\"goal_MiB\":%.0f}\n",
                peak, double(driverKiB) / 1024, double(hwm) / 1024, kGoalMiB);
    if (peak > kGoalMiB) code = 1;
    engine::Director::getInstance()->reset();
    app.reset();
    host.reset();
    platform::stopServices();
    SDL_Quit();
    return code;
}
