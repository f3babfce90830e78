#pragma once
// The headless runner: the app with no window and no sound device, stepped exactly
// 1/60 s a frame by a script (plumbrook --headless) or by a test (tests/harness). Both
// drive the same object, so a test that passes ran what the program runs.
//
//   Runner runner({.seed = 1, .start = "AlphabetScene", .events = &log, .app = makeApplication});
//   if (!runner.start()) fail(runner.error());
//   runner.apply({.kind = Command::Kind::Tap, .a = {120, 1100}});
//
// The runner owns the engine's process-wide state for its lifetime: start() resets the
// director, the event log, the clock, the texture cache and the resource paths, opens the
// settings file and starts the recorded audio; the destructor puts them back to rest. One
// runner at a time. Commands run between frames; only wait, frames, tap, click and drag advance
// time (the timing of each is in docs/headless.md). Nothing here throws across a frame.

#include "platform/DesktopKeys.hpp"
#include "platform/Launch.hpp"
#include "platform/LetterBox.hpp"
#include "platform/headless/Script.hpp"

#include <cstdint>
#include <functional>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Application;
class Node;
class SdlRenderer;
} // namespace engine

namespace platform {
class ScratchDir;
struct Options;
} // namespace platform

namespace platform::headless {

struct RunConfig {
    std::optional<long> seed;             // srand48 before anything runs; unset: left alone
    std::optional<std::int64_t> clockNs;  // the real-time clock at frame 0; unset: the system's
    std::string settingsPath;             // empty: a new file in a scratch folder
    // Written to the settings store at frame 0, before the app starts (they are logged).
    std::vector<std::pair<std::string, bool>> settings;
    std::string res;                      // asset root; empty: defaultAssetRoot()
    std::string start;                    // layer class of the first scene; empty: the app's launch
    std::ostream* events = nullptr;       // event log (not owned); null: none
    platform::AppFactory app;                       // the application delegate; may be empty
};

class Runner {
public:
    explicit Runner(RunConfig config);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Sets the engine up and launches the app, or opens the `start` scene (without the
    // app's launch, but with its set-up: design size, frame interval, "res" search path).
    // False, with error(), when the scene is unknown or the app does not launch.
    [[nodiscard]] bool start();

    // Carries out one command. False, with error(), when it could not be done (a shot
    // that cannot be written, "background" with no app). After quit or the app's end,
    // further commands do nothing.
    [[nodiscard]] bool apply(const Command& command);

    // The whole script: 0 when it ran to its end, hit quit or the app ended; 2 (with the
    // line and the reason in error()) when a command failed.
    [[nodiscard]] int run(const Script& script);

    // True after quit or once the app ended (Director::end()).
    [[nodiscard]] bool finished() const;
    [[nodiscard]] const std::string& error() const { return error_; }

    // Frames run and simulated seconds since start(), counted by the runner: they go on
    // while the app is in the background, when the director's own time stands still.
    [[nodiscard]] std::uint64_t framesRun() const { return frames_; }
    [[nodiscard]] double seconds() const { return static_cast<double>(frames_) * kFrameSeconds; }

    // The running scene as JSON ("null" when there is none); keys in docs/headless.md.
    [[nodiscard]] std::string dumpScene() const;
    // The current frame drawn off-screen and saved as PNG: 768 x 1280, or the size of the
    // window a "window" command set, the picture in its letter-box as the desktop shows it.
    [[nodiscard]] bool saveShot(const std::string& path);

    // The window the run pretends to have (pixels; 768 x 1280 until a "window" command),
    // and whether F11 has put it in full screen.
    [[nodiscard]] LetterBox letterBox() const;
    [[nodiscard]] bool fullscreen() const { return fullscreen_; }

    [[nodiscard]] engine::Application* app() const { return app_.get(); }

private:
    void frame();
    void step(std::uint64_t count);
    // F11: the flag flips and the event log says so ("fullscreen").
    void switchFullScreen();
    // A touch down at `at`, a frame, up, a frame.
    void tapAt(engine::Vec2 at, int id);
    bool fail(std::string message);

    RunConfig config_;
    std::unique_ptr<ScratchDir> scratch_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    EdgeBands bands_;  // made for renderer_; reset before it goes
    DesktopKeys keys_{[this] { switchFullScreen(); }};
    engine::Size window_{768, 1280};
    bool fullscreen_ = false;
    std::uint64_t frames_ = 0;
    bool started_ = false;
    bool quit_ = false;
    std::string error_;
};

// The longest script read: far more than any script a person writes, small enough that
// an endless input is refused at once.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

// The script file's text; empty, with `why`, when it is missing, a folder, unreadable or
// larger than kMaxScriptBytes.
[[nodiscard]] std::optional<std::string> readScriptFile(const std::string& path, std::string& why);

// With a path, opens it for the event log and points `events` at it; without one leaves
// `events` as it is. False, with the message on standard error, when it cannot be written.
[[nodiscard]] bool openEventLog(const std::string& path, std::ofstream& file, std::ostream*& events);

// plumbrook --headless: reads the script and runs it. Messages go to standard error;
// the result is the exit code (0, or 2 for anything that stopped the run).
[[nodiscard]] int runHeadless(const Options& options, const platform::AppFactory& app);

} // namespace platform::headless
