#pragma once
// Scene tests through the headless runner, in the test's own process:
//
//   TEST(AnimalSounds, SoundsCycleAcrossAnimals) {
//     Harness h{"AnimalSounds", {.seed = 1}};
//     for (auto tag : {87, 88, 89, 90, 91}) h.tap(h.nodeByTag(tag));
//     EXPECT_EQ(h.playedSounds().size(), 5u);
//   }
//
// A harness is a platform::headless::Runner, driven with the same commands a script
// gives (a tap is a down in one frame and an up in the next, time goes 1/60 s a frame),
// so a passing test ran what `plumbrook --headless` runs. Each harness starts from a
// fresh engine (director, timers, actions, listeners, event log, textures, resource
// paths) and a new settings file; one harness at a time. The app is the program's own
// (platform/AppFactory.hpp) unless the options name another.
//
// A command that cannot be carried out (a shot that cannot be written, a null node to
// tap) is reported as a test failure, not thrown.

#include "platform/Launch.hpp"
#include "platform/headless/Runner.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

struct HarnessOptions {
    std::optional<long> seed;             // srand48 before anything runs
    std::optional<std::int64_t> clockNs;  // the real-time clock at frame 0
    // Written to the settings store before the scene starts (they appear as "setting" events).
    std::vector<std::pair<std::string, bool>> settings;
    std::string settingsFile;             // empty: a new file that goes with the harness
    std::string res;                      // asset root; empty: the build's assets
    platform::AppFactory app;             // empty: the program's application
};

class Harness {
public:
    // Opens the scene of layer class `scene` (as --start does), or with "" launches the
    // app as the program does (splash first).
    explicit Harness(std::string scene, HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // --- input and time (each one script command) ---------------------------------------
    // The world centre of the node's bounding box.
    void tap(const engine::Node* node);
    void tap(float x, float y);
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void keyBack();
    void background();
    void foreground();
    void set(std::string key, bool value);
    void advance(double seconds);
    void frames(std::uint64_t n);
    // Carries out any command; false (and a test failure) when it could not be done.
    bool apply(const platform::headless::Command& command);
    // Script lines, read and carried out one by one ("key escape down\nwait 2.4\n...");
    // false (and a test failure) when a line cannot be read or done.
    bool script(std::string_view lines);

    // --- what the child would see ---------------------------------------------------------
    // Depth first through the running scene; null when there is none.
    [[nodiscard]] engine::Node* nodeByTag(int tag) const;
    [[nodiscard]] engine::Node* nodeByName(std::string_view name) const;
    // The layer class of the scene shown: the running scene's first child (or the scene's
    // own class when it has none); during a transition, that of the incoming scene.
    [[nodiscard]] std::string sceneName() const;
    [[nodiscard]] bool inTransition() const;
    // The event log so far, every line parsed; with `ev`, only those events.
    [[nodiscard]] std::vector<nlohmann::json> events(std::string_view ev = {}) const;
    // The "path" of every "play" event, in order.
    [[nodiscard]] std::vector<std::string> playedSounds() const;
    // The ids of the looping sounds still playing, from the recorded audio, in the order
    // they started: the music loops a child hears at once.
    [[nodiscard]] std::vector<int> playingLoops() const;
    // The running scene, as the script's dump writes it.
    [[nodiscard]] nlohmann::json dump() const;
    // The current frame as a 768 x 1280 PNG.
    bool shot(const std::string& path);

    [[nodiscard]] std::uint64_t frame() const { return runner_.framesRun(); }
    [[nodiscard]] double seconds() const { return runner_.seconds(); }
    [[nodiscard]] bool finished() const { return runner_.finished(); }
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] platform::headless::Runner& runner() { return runner_; }

private:
    static platform::headless::RunConfig configFor(std::string scene, HarnessOptions& options,
                                                   std::ostream* events);

    std::stringstream log_;
    platform::headless::Runner runner_;
    bool started_ = false;
};
