#pragma once
// The command line of the plumbrook program.
//
//   plumbrook [--res DIR] [--settings FILE] [--start SCENE] [--seed N] [--debug-log] [--fullscreen] [--window WxH]
//   plumbrook --headless --script FILE [--events FILE] [--seed N] [--clock NS]
//             [--settings FILE] [--res DIR] [--start SCENE]
//   plumbrook --headless --monkey SECONDS [--seed N] [--start SCENE] [--events FILE]
//   plumbrook --headless --monkey SECONDS --tour [--seed N]
//   (headless, either way: [--files-used FILE])
//   plumbrook --list-scenes
//
// Every option takes its value as the next argument or after '=' (--seed=3). Numbers are
// read strictly; an option given twice, an unknown one or one of the other mode is an
// error. The options, the window's keys and its full screen are described in README.md and
// docs/headless.md; usage() says them too (--help).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct Options {
    enum class Mode { Desktop, Headless, Help, ListScenes };
    Mode mode = Mode::Desktop;

    // both modes
    std::string res;       // asset root; empty: the assets next to the build
    std::string settings;  // settings file; empty: the user's (desktop) or a fresh one (headless)
    std::string start;     // layer class of the first scene; empty: the app's launch
    std::optional<long> seed;
    bool debugLog = false;  // --debug-log: the games' trace lines (engine::debugLog) are written too

    // headless
    std::string script;
    std::optional<double> monkeySeconds;  // --monkey: simulated seconds of toddler input instead of a script
    bool tour = false;     // --tour: the monkey in every registered scene in turn, --monkey seconds each
    std::string events;    // empty: standard output
    std::optional<std::int64_t> clockNs;
    std::string filesUsed; // --files-used: where to list every asset file the run opens

    // desktop
    bool fullscreen = false;
    int windowWidth = 0, windowHeight = 0;  // 0: fit the screen
};

struct OptionsResult {
    Options options;
    std::string error;  // empty when the command line was read
};

// `args` without the program name.
[[nodiscard]] OptionsResult parseOptions(std::span<const std::string_view> args);

[[nodiscard]] std::string usage(std::string_view program);

} // namespace platform
