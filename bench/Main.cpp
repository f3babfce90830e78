// The benchmark program: Google Benchmark's own runner, plus the benchmarks made for
// every registered scene (SceneBench.cpp). It fails when a scene did not load, so a bench
// run on a tree without its assets cannot pass by measuring an empty page.

#include "SceneBench.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    // The mixer of the tap benchmarks plays into SDL's dummy device: real mixing at the
    // real pace, nothing heard.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    scenebench::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& f : scenebench::failures()) std::cerr << "bench: FAILED " << f << '\n';
    return scenebench::failures().empty() ? 0 : 1;
}
