#pragma once
// What the per-scene benchmarks share with the benchmark program's main: they are made
// for every scene the app registers, and a scene that did not load fails the run.

#include <string>
#include <vector>

namespace scenebench {

// Registers the frame and tap benchmarks of every registered scene (and of the menu page
// with its settings popup open).
void registerAll();
// The cold switch to each of `scenes` (SwitchBench.cpp).
void registerSwitches(const std::vector<std::string>& scenes);
// Scenes that did not load (a missing file, nothing drawn), with the reason.
[[nodiscard]] const std::vector<std::string>& failures();

} // namespace scenebench
