#pragma once
// What the window benchmarks (HostFrames, WindowTour) set up before they run: SDL's video,
// settings in a scratch folder, the asset root, the desktop's services and a 768 x 1280
// window. Null, with a line on standard error, when there is no window to be had.

#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "platform/Paths.hpp"
#include "platform/Services.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <SDL.h>

#include <cstdio>
#include <memory>

namespace bench {

inline std::unique_ptr<platform::sdl::WindowHost> openBenchWindow(const char* assets, const char* title,
                                                                   platform::ScratchDir& scratch) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return nullptr;
    }
    engine::SettingsStore::instance().open(scratch.path() + "/settings.json");
    engine::Resources::instance().setAssetRoot(assets);
    platform::startDesktopServices();
    return platform::sdl::WindowHost::create({768, 1280, false, title});
}

} // namespace bench
