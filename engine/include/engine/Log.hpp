#pragma once
// The debug log. Lines go to standard error and, in a headless run, to the event log
// as {"ev":"log","text":...}. Engine diagnostics (a missing file, a malformed layout)
// use it too, one line each, naming the path and what is wrong.
//
// debugLog is for a game's own trace lines (what a developer follows while playing, not
// a fault; some come on every touch): off unless asked for (setDebugLogging, the
// program's --debug-log), then the same two places, marked {"level":"debug"} in the
// event log, so that the monkey and the soak tell them from diagnostics.

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);
// Whether debugLog writes anything; off to start with.
void setDebugLogging(bool on);
[[nodiscard]] bool debugLogging();

} // namespace engine
