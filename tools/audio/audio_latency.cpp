// audio_latency: what a tap costs before its sound is heard, on this machine's audio
// device (or SDL's dummy driver with SDL_AUDIODRIVER=dummy).
//
//   audio_latency SOUND.mp3 [REPEATS]
//
// Prints the output buffer the mixer was opened with (frames / rate, in ms), and the
// median time of a play() of a sound that has not been decoded yet (it decodes first),
// of preload(), and of a play() of a preloaded sound.

#include "platform/sdl/MixerAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double msOf(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOUND.mp3 [REPEATS]\n", argv[0]);
        return 2;
    }
    std::string path = argv[1];
    int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    auto mixer = engine::MixerAudio::open();
    if (!mixer) return 1;
    const char* driver = SDL_GetCurrentAudioDriver();
    std::printf("driver %s, %d Hz, buffer %d frames: %.1f ms\n", driver ? driver : "?", mixer->sampleRate(),
                mixer->bufferFrames(), mixer->bufferLatencyMs());

    std::vector<double> cold, preload, warm;
    for (int i = 0; i < repeats; ++i) {
        mixer->unloadAll();
        int id = -1;
        cold.push_back(msOf([&] { id = mixer->play(path, false, 1.0f); }));
        if (id < 0) {
            std::fprintf(stderr, "%s does not play\n", path.c_str());
            return 1;
        }
        mixer->unloadAll();
        preload.push_back(msOf([&] { mixer->preload(path); }));
        warm.push_back(msOf([&] { id = mixer->play(path, false, 1.0f); }));
        mixer->stop(id);
    }
    std::printf("play, not decoded yet: %.3f ms (median of %d)\n", median(cold), repeats);
    std::printf("preload:               %.3f ms\n", median(preload));
    std::printf("play, preloaded:       %.3f ms\n", median(warm));
    std::printf("tap to sound, preloaded: about %.1f ms plus the device's own buffering\n",
                median(warm) + mixer->bufferLatencyMs());
    return 0;
}
