#pragma once
// The debug log. Lines go to standard error and, in a headless run, to the event log
// as {"ev":"log","text":...}. Engine diagnostics (a missing file, a malformed layout)
// use it too, one line each, naming the path and what is wrong.

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

} // namespace engine
