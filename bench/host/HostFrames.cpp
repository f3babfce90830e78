// The desktop host's frames, for the browser benchmark's other column (bench/web): each
// scene named runs in a real window (under Xvfb on a machine with no screen) for SECONDS
// of real time, paced as the program paces it (1/60 s a frame at most), and one JSON line
// a scene gives its frames a second and the time a frame takes to update and draw
// (WindowHost::frame: events, the director's step, drawing, present).
//
//   plumbrook_host_bench ASSETS SECONDS SCENE...

#include "bench/host/BenchWindow.hpp"
#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/TextureCache.hpp"
#include "platform/AppFactory.hpp"
#include "platform/Launch.hpp"
#include "platform/Paths.hpp"
#include "platform/Services.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ASSETS SECONDS SCENE...\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    platform::ScratchDir scratch;
    auto host = bench::openBenchWindow(argv[1], "Plumbrook frames", scratch);
    if (!host) return 1;
    int code = 0;
    for (int i = 3; i < argc; ++i) {
        auto* director = engine::Director::getInstance();
        director->reset();
        engine::TextureCache::instance().removeAllTextures();
        std::unique_ptr<engine::Application> app = platform::makeApplication();
        std::string why;
        if (!platform::launch(app.get(), argv[i], why)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], why.c_str());
            code = 1;
            continue;
        }
        std::vector<double> busy;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        while (ms(Clock::now() - start) < seconds * 1000) {
            const Clock::time_point t0 = Clock::now();
            const float dt = std::min(float(ms(t0 - last) / 1000), platform::sdl::WindowHost::kMaxFrameSeconds);
            last = t0;
            if (!host->frame(dt)) break;
            const double spent = ms(Clock::now() - t0);
            busy.push_back(spent);
            if (spent < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - spent));
        }
        const double elapsed = ms(Clock::now() - start) / 1000;
        std::sort(busy.begin(), busy.end());
        double sum = 0;
        for (double b : busy) sum += b;
        const double mean = busy.empty() ? 0 : sum / double(busy.size());
        const double p95 = busy.empty() ? 0 : busy[std::min(busy.size() - 1, busy.size() * 95 / 100)];
        std::printf("{\"scene\":\"%s\",\"frames\":%zu,\"fps\":%.1f,\"frame_ms\":%.3f,\"frame_ms_p95\":%.3f}\n", argv[i],
                    busy.size(), double(busy.size()) / elapsed, mean, p95);
        std::fflush(stdout);
        director->reset();
        app.reset();
    }
    host.reset();
    engine::TextureCache::instance().removeAllTextures();
    platform::stopServices();
    SDL_Quit();
    return code;
}
