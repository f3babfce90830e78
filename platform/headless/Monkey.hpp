#pragma once
// The monkey: hours of toddler-like input in simulated time, to learn whether the app
// survives a child. It taps, double taps, presses long, drags, holds for seconds, puts
// two fingers down at once, and now and then presses the back key or sends the app to the
// background and back, at three to six gestures a simulated second. Most touches land on
// what a child sees to touch (buttons and pictures of the scene shown); the rest anywhere.
//
//   plumbrook --headless --monkey 3600 --seed 7 [--start Jigsaw] [--events FILE]
//
// When the back key ends the app on a menu page, the app starts again, so one run covers
// its whole time. With --start the monkey keeps to that scene: when the child has been
// elsewhere for a second, the scene is opened afresh.
//
// It reports, at intervals, the scene shown, its node count and the resident memory; at
// the end the scenes visited, the node counts and the events that matter (missing files,
// log lines). The exit code is 1 when something mattered (a missing file, a log line, a
// scene whose node count kept growing beyond its own churn), 0 otherwise, 2 when the run
// could not start. docs/headless.md describes the report.
//
// MonkeyInput is the generator alone: seeded, reproducible, independent of lrand48 (the
// app's own random draws stay as they would be without the monkey).

#include "engine/Types.hpp"
#include "platform/Launch.hpp"
#include "platform/headless/Script.hpp"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace platform {
struct Options;
}

namespace platform::headless {

// A box a child may touch, in design units (world space).
struct TouchTarget {
    engine::Rect box;
};

// Keys: a burst of printable keys banged by a flat hand; BackHold: the back key (Escape)
// held down for up to four seconds, long enough to pass Parent Mode's hold.
enum class Gesture { Tap, DoubleTap, LongPress, Drag, Hold, TwoFingers, Back, Away, Keys, BackHold };

struct MonkeyStep {
    Gesture gesture;
    std::vector<Command> commands;  // the gesture and the pause after it
    std::uint64_t frames = 0;       // the simulated frames they take
};

class MonkeyInput {
public:
    explicit MonkeyInput(std::uint64_t seed);

    // The next gesture as runner commands, aimed at one of `targets` most of the time.
    [[nodiscard]] MonkeyStep next(std::span<const TouchTarget> targets);

private:
    [[nodiscard]] engine::Vec2 point(std::span<const TouchTarget> targets);
    [[nodiscard]] engine::Vec2 anywhere();
    [[nodiscard]] double uniform(double lo, double hi);
    [[nodiscard]] int between(int lo, int hi);

    std::mt19937_64 rng_;
    std::uint64_t clock_ = 0, due_ = 0;  // frames generated so far; when the next gesture is due
};

// The visible pictures and buttons of the running scene that a finger can land on: every
// drawn node smaller than about half the screen whose box lies at least partly on it.
[[nodiscard]] std::vector<TouchTarget> touchTargets();

struct MonkeyConfig {
    double seconds = 60;
    long seed = 1;
    std::string start;               // keep to this scene; empty: the app's launch, wander freely
    std::string res, settingsPath;
    std::ostream* events = nullptr;  // the event log as well (not owned); null: none
    std::ostream* report = nullptr;  // report lines (not owned); null: none
    platform::AppFactory app;
};

struct SceneFigures {
    std::uint64_t visits = 0;
    double seconds = 0;
    std::size_t minNodes = SIZE_MAX, maxNodes = 0;
    bool grew = false;  // the floor of its node count rose above its first interval's ceiling
    // The most the live textures held (CPU pixels and device copies) while it was shown,
    // sampled with the node count.
    std::size_t peakTextureBytes = 0;
};

struct MonkeyResult {
    bool started = false;
    std::string error;
    std::uint64_t gestures = 0, lives = 0;
    std::map<std::string, SceneFigures> scenes;
    std::vector<std::string> missing;    // paths, once each
    std::vector<std::string> logLines;   // the text of every log event (at most 50 kept)
    std::uint64_t logCount = 0;
    long peakResidentKiB = 0;

    [[nodiscard]] bool clean() const;
};

[[nodiscard]] MonkeyResult runMonkey(const MonkeyConfig& config);

// The process's resident memory in KiB (0 where it cannot be read).
[[nodiscard]] long residentKiB();
// The most resident memory the process has had so far (the kernel's high-water mark), KiB.
[[nodiscard]] long peakResidentKiB();

// The tour: the monkey in every registered scene in turn, `secondsEach` in each, in one
// process, so that what one scene leaves behind shows in the next. The figures of each
// scene and the process's peak resident memory; `report` gets a table.
struct TourResult {
    struct Row {
        std::string scene;
        MonkeyResult run;
    };
    std::vector<Row> rows;
    long peakResidentKiB = 0;
    bool clean = true;
};
[[nodiscard]] TourResult runTour(const MonkeyConfig& base, const std::vector<std::string>& scenes);

// The memory goals the tour is held to: the whole tour's peak resident memory and the
// textures one scene may hold.
inline constexpr double kTourPeakGoalMiB = 150;
inline constexpr double kSceneTextureGoalMiB = 64;

// plumbrook --headless --monkey SECONDS: runs it and prints the report to standard error.
[[nodiscard]] int runMonkeyCommand(const Options& options, const platform::AppFactory& app);

} // namespace platform::headless
