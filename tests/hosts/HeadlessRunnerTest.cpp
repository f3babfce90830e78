// The headless host as the program runs it: the script's reading and its errors, the
// command line, the event log's lines, how time advances, the scene dump. A small probe
// app stands in for the real one, so these run on the engine alone.

#include "engine/Application.hpp"
#include "engine/Clock.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Png.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/Options.hpp"
#include "platform/headless/Runner.hpp"
#include "platform/headless/Script.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::headless;
using nlohmann::json;

// The probe's page: logs each touch began with its point, logs "timer" 0.25 s after it
// enters, ends the app on the back key. It sits at (100, 50) with a child at (10, 20).
class ProbeLayer : public engine::Layer {
public:
    [[nodiscard]] std::string_view className() const override { return "ProbeLayer"; }
    // The values set here are the ones the dump test reads back, so position, anchor, size, tag
    // and z order are all picked to differ from one another. Changing one means changing the
    // expectations in DumpDescribesEveryNodeOfTheRunningScene as well.
    bool init() override {
        Layer::init();
        // An offset layer makes a node's own position differ from its world position: the child at
        // (10, 20) has to dump as wx 110, wy 70.
        setPosition(100, 50);
        auto child = engine::Node::create();
        child->setName("child");
        child->setTag(7);
        child->setContentSize({40, 30});
        child->setAnchorPoint({0.25f, 0.75f});
        child->setPosition(10, 20);
        addChild(child, 3);
        auto touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](engine::Touch* t, engine::Event*) {
            // The point is in world coordinates, not the layer's: a tap at 300 400 logs "began 300
            // 400" although the layer sits at (100, 50).
            engine::log("began %.0f %.0f", t->getLocation().x, t->getLocation().y);
            return true;
        };
        auto keys = engine::EventListenerKeyboard::create();
        // The app ends on the release, not the press, so a script has to let the back key go
        // before anything stops.
        keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::KEY_BACK) engine::Director::getInstance()->end();
        };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
        // At 1/60 s a frame, 0.25 s is 15 frames, which is why the event log test expects "timer"
        // in frame 15. The delay counts from when the layer enters the running scene, not from
        // this call.
        scheduleOnce([](float) { engine::log("timer"); }, 0.25f, "timer");
        return true;
    }
    // Builds a new scene on each call, since both the registry entry and the plain launch use it.
    // engine::make does not run init here, so it is called by hand before the layer is added.
    static engine::RefPtr<engine::Scene> scene() {
        auto layer = engine::make<ProbeLayer>();
        layer->init();
        auto s = engine::Scene::create();
        s->addChild(layer);
        return s;
    }
};

// Launches into the probe page; background and foreground stop and start the frame loop.
class ProbeApp : public engine::Application {
public:
    // The name registered is the one --start looks up, so it has to exist before a start scene is
    // chosen. The random number is drawn here, in the constructor, so that a test can tell whether
    // the seed was set before the app was made. It also makes this the first line of the log,
    // ahead of the "scene" event.
    ProbeApp() {
        engine::SceneRegistry::add("ProbeLayer", [] { return ProbeLayer::scene(); });
        engine::log("random %ld", ::lrand48());
    }
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(ProbeLayer::scene());
        return true;
    }
    // Stopping the animation is what holds the director's frame count still while the runner goes
    // on counting its own frames.
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

// Hands over a way to make the app rather than an app, so the runner decides when the constructor
// runs and can seed the random numbers first.
platform::AppFactory probeApp() {
    return [] { return std::make_unique<ProbeApp>(); };
}

// Parses strictly: a line that is not one whole JSON value, a blank one included, throws out of
// json::parse and fails the test that called it.
std::vector<json> parseLines(const std::string& log) {
    std::vector<json> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
}

// The "text" of every "log" event, with its frame.
std::vector<std::pair<std::string, int>> logged(const std::string& log) {
    // Keeps the log's order, so tests can pick entries by index; index 0 is the "random" line from
    // the ProbeApp constructor.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : parseLines(log))
        if (e["ev"] == "log") out.emplace_back(e["text"], e["f"]);
    return out;
}

// A script written to a file in a fresh folder, and the paths next to it.
class ScriptFile {
public:
    explicit ScriptFile(const std::string& text) {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // apart the folders of one process, so several of these can be alive at once.
        dir_ = fs::temp_directory_path() / ("plumbrook-hosts-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        fs::create_directories(dir_);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the program under test opens the file.
        std::ofstream(path()) << text;
    }
    // Takes everything in the folder with it, such as event logs, pictures and pipes made under
    // file(). Whatever a test wants from them has to be read while this object is alive.
    ~ScriptFile() { fs::remove_all(dir_); }
    [[nodiscard]] std::string path() const { return (dir_ / "script.txt").string(); }
    // Only puts the path together; nothing is created.
    [[nodiscard]] std::string file(const std::string& name) const { return (dir_ / name).string(); }

private:
    static inline int count_ = 0;
    fs::path dir_;
};

// A file that cannot be opened reads as an empty string, so a caller has to check that it got
// something.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `plumbrook --headless` with these arguments: the exit code and what went to standard
// error. Without --events the log goes to a scratch file, not into the test's output.
std::pair<int, std::string> runProgram(std::vector<std::string_view> args) {
    // Static because args holds views, not strings: the text has to outlive both the parsing and
    // the run.
    static const std::string scratchLog = (fs::temp_directory_path() / ("plumbrook-hosts-" + std::to_string(::getpid()) + ".jsonl")).string();
    args.insert(args.begin(), "--headless");
    // Looks for "--events" as a word of its own, the form the tests here use, and leaves the
    // caller's choice of log alone when it finds one.
    if (std::find(args.begin(), args.end(), "--events") == args.end()) args.insert(args.end(), {"--events", scratchLog});
    platform::OptionsResult parsed = platform::parseOptions(args);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_EQ(parsed.error, "");
    ::testing::internal::CaptureStderr();
    // The exit code is kept in a variable so that the run is over before the captured text is
    // collected. Collecting it also ends the capture, which has to happen before the next call, as
    // GoogleTest allows one capture of standard error at a time.
    int code = runHeadless(parsed.options, probeApp());
    return {code, ::testing::internal::GetCapturedStderr()};
}

TEST(HeadlessScript, ALineThatCannotBeReadIsNamedByItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"tap 10 20\n\n# fine\nfly 1\n", 4, "unknown command \"fly\""},
        {"tap 10\n", 1, "usage: tap X Y"},
        {"wait 1\nwait soon\n", 2, "not a duration in seconds (0 or more): \"soon\""},
        {"wait -1\n", 1, "not a duration"},
        {"frames 1.5\n", 1, "not a frame count: \"1.5\""},
        {"tap 0x10 5\n", 1, "not a coordinate: \"0x10\""},
        {"down 1 2 10\n", 1, "not a touch id (0 to 9): \"10\""},
        {"drag 1 2 3 4 0\n", 1, "not a duration in seconds (more than 0)"},
        {"key nosuchkey\n", 1, "unknown key \"nosuchkey\""},
        {"key\n", 1, "usage: key NAME [down|up]"},
        {"window 0 768\n", 1, "not a window width"},
        {"window 1366\n", 1, "usage: window WIDTH HEIGHT"},
        {"click 5\n", 1, "usage: click X Y"},
        {"set Parent Mode maybe\n", 1, "not true or false: \"maybe\""},
        {"shot out/a.jpg\n", 1, "the file must end in .png"},
        {"quit now\n", 1, "\"quit\" takes no arguments"},
        {"wait 7200\n", 1, "longer than an hour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Script script = parseScript(c.text);
        // An ASSERT, since the checks below read through script.error and must not run when it is
        // empty.
        ASSERT_TRUE(script.error.has_value());
        EXPECT_EQ(script.error->line, c.line);
        EXPECT_NE(script.error->message.find(c.message), std::string::npos) << script.error->message;
        EXPECT_TRUE(script.commands.empty()) << "nothing of a script with an error runs";
        // rfind with position 0 tests for a prefix: for the first case the description has to
        // begin with "script:4: ".
        EXPECT_EQ(describe(*script.error).rfind("script:" + std::to_string(c.line) + ": ", 0), 0u);
    }

    // What a good script reads as: keys with blanks, paths with blanks, CR LF line ends.
    Script good = parseScript("  # note\r\nset Parent Mode true\r\nshot out dir/a b.png\ndrag 0 0 10 0 0.5\n");
    ASSERT_FALSE(good.error.has_value());
    ASSERT_EQ(good.commands.size(), 3u);
    // The last word of a "set" line is the value and what stands before it is the key, which is
    // how a key can hold blanks.
    EXPECT_EQ(good.commands[0].text, "Parent Mode");
    EXPECT_TRUE(good.commands[0].value);
    EXPECT_EQ(good.commands[0].line, 2);
    EXPECT_EQ(good.commands[1].text, "out dir/a b.png");
    // Half a second at 60 frames a second is 30 frames. This is the length of the drag itself;
    // carrying it out takes two more, as the step table in the time test shows.
    EXPECT_EQ(good.commands[2].frames, 30u);
}

TEST(HeadlessProgram, FailuresStopTheRunWithExitCode2AndAClearMessage) {
    {
        ScriptFile script("tap 10 10\nwait 1\nbounce 3\n");
        auto [code, err] = runProgram({"--script", script.path()});
        EXPECT_EQ(code, 2);
        // The script's path comes before the description, so the user sees which file and which
        // line to look at.
        EXPECT_NE(err.find(script.path() + ": script:3: unknown command \"bounce\""), std::string::npos) << err;
    }
    {
        ScriptFile script("wait 1\n");
        auto [code, err] = runProgram({"--script", script.path(), "--start", "NoSuchScene"});
        EXPECT_EQ(code, 2);
        EXPECT_NE(err.find("no scene \"NoSuchScene\" (known: "), std::string::npos) << err;
        // The list can name ProbeLayer because the ProbeApp constructor has registered it by the
        // time the start scene is looked up.
        EXPECT_NE(err.find("ProbeLayer"), std::string::npos) << "the message lists the scenes there are: " << err;
    }
    {
        // Known, but its creation fails (a game whose init fails).
        engine::SceneRegistry::add("BrokenScene", [] { return engine::RefPtr<engine::Scene>(); });
        ScriptFile script("wait 1\n");
        auto [code, err] = runProgram({"--script", script.path(), "--start", "BrokenScene"});
        EXPECT_EQ(code, 2);
        EXPECT_NE(err.find("the scene \"BrokenScene\" could not be made"), std::string::npos) << err;
    }
    {
        // The proc file system lets nobody create folders or files of their own, root included, so
        // this shot fails whoever runs the tests. The script itself reads well; the failure comes
        // when the command is carried out, and the message repeats the command with its line.
        ScriptFile script("shot /proc/no/such/place/a.png\n");
        auto [code, err] = runProgram({"--script", script.path()});
        EXPECT_EQ(code, 2);
        EXPECT_NE(err.find("script:1: shot /proc/no/such/place/a.png"), std::string::npos) << err;
    }
}

// Neither a script nor an event log that is a pipe (which would hold the start until
// someone opened its other end) or a device: each is refused at once, with exit code 2.
TEST(HeadlessProgram, AScriptOrEventLogThatIsNotARegularFileIsRefused) {
    // Serves twice: its script is the good one for the event log cases, and its folder is both the
    // "is a folder" case and the home of the pipe.
    ScriptFile folder("wait 1\n");
    const std::string dir = fs::path(folder.path()).parent_path().string();
    const std::string fifo = folder.file("pipe");
    // Nothing in the test opens the pipe's other end, so a host that opened the file before
    // looking at its kind would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string script, events;
        std::string message;
    };
    const Case cases[] = {
        {"/nonexistent/script.txt", "", "cannot read the script /nonexistent/script.txt"},
        {dir, "", "the script " + dir + " is a folder, not a file"},
        {"/dev/zero", "", "the script /dev/zero is not a regular file"},  // an endless stream
        {fifo, "", "the script " + fifo + " is not a regular file"},
        {folder.path(), fifo, "the event log " + fifo + " is not a regular file"},
        {folder.path(), "/dev/full", "the event log /dev/full is not a regular file"},
        {folder.path(), "/dev/null", ""},  // a log nobody wants is taken at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + " " + c.events);
        // The views point into the strings of the case, which live in the table until the loop is
        // over.
        std::vector<std::string_view> args{"--script", c.script};
        if (!c.events.empty()) args.insert(args.end(), {"--events", c.events});
        auto [code, err] = runProgram(args);
        EXPECT_EQ(code, c.message.empty() ? 0 : 2) << err;
        // For the accepted case the message is empty and is found in any text, so there the exit
        // code above is what decides.
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST(HeadlessProgram, EventLogHasOneObjectALineWithTimeFrameAndEvent) {
    ScriptFile script("tap 300 400\nwait 0.5\nkey back\ntap 1 1\n");
    const std::string events = script.file("events.jsonl");
    auto [code, err] = runProgram({"--script", script.path(), "--events", events, "--start", "ProbeLayer"});
    EXPECT_EQ(code, 0) << err;
    const std::string log = readFile(events);
    std::istringstream lines(log);
    // Matched against the raw text, because parsing would lose what is checked here: the order t,
    // f, ev at the front and the three decimals of the time.
    const std::regex shape(R"(^\{"t":\d+\.\d{3},"f":\d+,"ev":"[a-z_]+".*\}$)");
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(std::regex_match(line, shape)) << line;
    // Without this an empty or missing log would pass, as the loop would have nothing to match.
    EXPECT_GT(count, 0);

    const auto all = parseLines(log);
    ASSERT_FALSE(all.empty());
    // The probe's own log line from its constructor comes first, then the scene.
    EXPECT_EQ(all[1]["ev"], "scene");
    EXPECT_EQ(all[1]["name"], "ProbeLayer");
    EXPECT_EQ(all[1]["f"], 0);
    // The touch went in before frame 1; the timer fired in frame 15 (0.25 s); the back
    // key ended the app after frame 32, and the last tap never happened.
    auto seen = logged(log);
    // The "random" line, the touch and the timer. A fourth entry would mean that the tap after the
    // back key still reached the layer.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], (std::pair<std::string, int>{"began 300 400", 0}));
    EXPECT_EQ(seen[2], (std::pair<std::string, int>{"timer", 15}));
    const json& last = all.back();
    EXPECT_EQ(last["ev"], "end");
    // The tap takes 2 frames and the half second 30; the back key adds none.
    EXPECT_EQ(last["f"], 32);
    // The log rounds the time to three decimals, so 32/60 = 0.53333 is written as 0.533. The
    // tolerance is half of the last decimal.
    EXPECT_NEAR(last["t"].get<double>(), 32 / 60.0, 5e-4);
}

TEST(HeadlessRunner, TimeMovesOnlyByTheScriptAndStandsStillInTheBackground) {
    std::ostringstream log;
    Runner runner({.seed = 42, .clockNs = 5'000'000'000, .start = "ProbeLayer", .events = &log, .app = probeApp()});
    ASSERT_TRUE(runner.start()) << runner.error();
    // Before a frame has run, the clock shows exactly the value it was given.
    EXPECT_EQ(engine::clock::realtimeNs(), 5'000'000'000);
    // The seed was set before the app was made.
    ::srand48(42);
    // Seeding again and drawing once gives the first number of seed 42. It equals the logged one
    // only if nothing drew from the generator between the runner's seeding and the app's
    // constructor.
    EXPECT_EQ(logged(log.str()).at(0).first, "random " + std::to_string(::lrand48()));

    struct Step {
        const char* line;
        std::uint64_t frames;  // frames this command runs
    };
    // A wait becomes a number of frames: 0.01 s is 0.6 of a frame and runs 1, while 0 runs none. A
    // tap or click takes 2, one for the down and one for the up, and a drag of 0.5 s takes 30 + 2.
    // Bare touch, key and window commands run no frame; their effect waits for whatever advances
    // time next.
    const Step steps[] = {
        {"wait 1", 60}, {"wait 0.01", 1}, {"wait 0", 0},       {"frames 5", 5},  {"tap 5 5", 2},
        {"drag 0 0 100 0 0.5", 32},       {"down 1 1 2", 0},   {"move 2 2 2", 0}, {"up 2 2 2", 0},
        {"key b", 0},      {"key F11 down", 0}, {"window 1366 768", 0}, {"click 700 10", 2},
        {"key back", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        const std::uint64_t before = runner.framesRun();
        ParsedLine parsed = parseLine(s.line, 1);
        ASSERT_TRUE(parsed.command.has_value());
        // This leaves the loop, so the back key has to stay the last row: steps placed after it
        // would not run.
        if (parsed.command->kind == Command::Kind::KeyBack) break;  // would end the app
        ASSERT_TRUE(runner.apply(*parsed.command)) << runner.error();
        EXPECT_EQ(runner.framesRun() - before, s.frames);
    }
    // 60 + 1 + 5 + 2 + 32 + 2 from the table above. A new step changes this sum, the clock check
    // and the total at the end of the test.
    EXPECT_EQ(runner.framesRun(), 102u);
    // 102 frames are 1.7 s, so the clock stands at 6.7 s. Multiplying before dividing matters: a
    // frame cut to 16,666,666 ns and taken 102 times would fall 68 ns short, and the comparison is
    // exact.
    EXPECT_EQ(engine::clock::realtimeNs(), 5'000'000'000 + 102 * 1'000'000'000ll / 60);

    // In the background the runner's frames go on, the director's time does not.
    auto* director = engine::Director::getInstance();
    const auto directorFrames = director->getTotalFrames();
    ASSERT_TRUE(runner.apply(*parseLine("background", 1).command));
    ASSERT_TRUE(runner.apply(*parseLine("wait 2", 1).command));
    EXPECT_EQ(director->getTotalFrames(), directorFrames);
    ASSERT_TRUE(runner.apply(*parseLine("foreground", 1).command));
    ASSERT_TRUE(runner.apply(*parseLine("frames 1", 1).command));
    // One frame more and not 121: the time spent in the background is not made up for afterwards.
    EXPECT_EQ(director->getTotalFrames(), directorFrames + 1);
    // 102 from the steps, 120 from the 2 s in the background and 1 after the return.
    EXPECT_EQ(runner.framesRun(), 223u);
}

TEST(HeadlessRunner, DumpDescribesEveryNodeOfTheRunningScene) {
    Runner runner({.start = "ProbeLayer", .app = probeApp()});
    ASSERT_TRUE(runner.start()) << runner.error();
    // An ordered_json keeps the keys as they were written, where plain json would sort them by
    // name and hide a change of order.
    const auto scene = nlohmann::ordered_json::parse(runner.dumpScene());
    const std::vector<std::string> keys = {"class", "name", "tag", "x",       "y",       "wx", "wy",      "ax",      "ay",
                                           "w",     "h",    "sx",  "sy",      "rot",     "opacity", "visible", "z",
                                           "texture", "actions", "children"};
    std::vector<std::string> sceneKeys;
    for (const auto& [k, v] : scene.items()) sceneKeys.push_back(k);
    // Compares names and order in full, so a key added to the dump has to be added to the list
    // above at the same place.
    EXPECT_EQ(sceneKeys, keys);
    EXPECT_EQ(scene["class"], "Scene");
    // at() throws when the child is not there, which ends the test with a failure; operator[] on a
    // const value would be undefined behaviour.
    const auto& layer = scene["children"].at(0);
    EXPECT_EQ(layer["class"], "ProbeLayer");
    EXPECT_EQ(layer["w"], 768.0);
    const auto& child = layer["children"].at(0);
    EXPECT_EQ(child["name"], "child");
    EXPECT_EQ(child["tag"], 7);
    EXPECT_EQ(child["z"], 3);
    EXPECT_EQ(child["x"], 10.0);
    EXPECT_EQ(child["y"], 20.0);
    // The world position of the anchor: the layer's offset plus the child's position.
    EXPECT_EQ(child["wx"], 110.0);
    EXPECT_EQ(child["wy"], 70.0);
    EXPECT_EQ(child["ax"], 0.25);
    EXPECT_EQ(child["ay"], 0.75);
    // The layer reports its lower left corner as its anchor, so its position (100, 50) is that
    // corner, the point from which the child's own position is measured.
    EXPECT_EQ(layer["ax"], 0.0);
    EXPECT_EQ(layer["ay"], 0.0);
    EXPECT_TRUE(child["texture"].is_null());
    EXPECT_EQ(child["actions"], 0);
    EXPECT_TRUE(child["children"].empty());
}

// "texture" names the picture each node draws right now, whatever kind of node draws it.
TEST(HeadlessRunner, DumpNamesThePictureEachNodeShows) {
    // Wanted for its folder alone, which serves as the asset root below; the script in it is not
    // run.
    ScriptFile folder("");
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    for (const char* name : {"up.png", "dim.png"}) ASSERT_TRUE(engine::writePng(folder.file(name), 1, 1, pixel));
    Runner runner({.res = fs::path(folder.path()).parent_path().string(), .start = "ProbeLayer", .app = probeApp()});
    ASSERT_TRUE(runner.start()) << runner.error();
    // Taken after start(), which puts the scene in place. The pointer does not own the layer, so
    // it is good only while that scene keeps it.
    engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildren().at(0).get();

    auto button = engine::ui::Button::create("up.png", "", "dim.png");
    auto particles = engine::ParticleSystem::createWithTotalParticles(1);
    particles->setTexture(engine::TextureCache::instance().addImage("up.png"));
    // The z orders rise from 4, above the probe child's 3, in the order the nodes are added. That
    // fixes each node's place in the list: 0 is the child, 1 this sprite, 2 the button.
    layer->addChild(engine::Sprite::create("dim.png"), 4);
    layer->addChild(button, 5);
    layer->addChild(engine::ui::LoadingBar::create("up.png", 50), 6);
    layer->addChild(particles, 7);
    // No such file was written to the folder. The sprite is still made and takes its place in the
    // dump, with null as its texture.
    layer->addChild(engine::Sprite::create("gone.png"), 8);

    // Makes a fresh dump on each call, so that the second call sees the button after it was
    // dimmed.
    auto textures = [&] {
        const json scene = json::parse(runner.dumpScene());
        std::vector<json> out;
        for (const auto& n : scene["children"].at(0)["children"]) out.push_back(n["texture"]);
        return out;
    };
    // The probe's own child draws nothing; a missing picture is no picture.
    EXPECT_EQ(textures(), (std::vector<json>{nullptr, "dim.png", "up.png", "up.png", "up.png", nullptr}));
    button->setBright(false);  // a dimmed button shows its disabled picture
    EXPECT_EQ(textures().at(2), "dim.png");
}

TEST(Options, CommandLineIsReadStrictly) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;  // "" when accepted
    };
    // The first case is read again at the end of the test through cases[0], so it has to stay
    // first.
    const std::vector<Case> cases = {
        {{"--headless", "--script", "s.txt", "--seed=3", "--clock", "0", "--start", "Match"}, ""},
        {{"--res", "assets", "--window", "600x1000", "--fullscreen"}, ""},
        {{"--debug-log", "--debug-log"}, "--debug-log given twice"},
        {{"--headless"}, "--headless needs --script FILE or --monkey SECONDS"},
        {{"--headless", "--monkey", "3600", "--seed", "4", "--start", "Jigsaw"}, ""},
        {{"--headless", "--monkey", "60", "--script", "s.txt"}, "--script and --monkey cannot be given together"},
        {{"--headless", "--monkey", "0"}, "--monkey needs whole seconds from 1 to 86400"},
        {{"--monkey", "60"}, "--monkey belongs to --headless"},
        {{"--list-scenes"}, ""},
        {{"--script", "s.txt"}, "--script belongs to --headless"},
        {{"--headless", "--script", "s.txt", "--window", "10x10"}, "--window is for the window, not --headless"},
        {{"--headless", "--script", "s.txt", "--seed", "7x"}, "--seed needs a whole number, not \"7x\""},
        {{"--headless", "--script", "s.txt", "--clock", "-1"}, "--clock needs nanoseconds"},
        {{"--window", "0x100"}, "--window needs WIDTHxHEIGHT"},
        {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
        {{"--start"}, "--start needs a value"},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"stray"}, "unexpected argument \"stray\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        platform::OptionsResult r = platform::parseOptions(c.args);
        // Accepted cases need a branch of their own: an empty text is a prefix of any error, so
        // the check below would pass whatever went wrong.
        if (std::string_view(c.error).empty()) {
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        }
    }
    platform::OptionsResult full = platform::parseOptions(cases[0].args);
    EXPECT_EQ(full.options.mode, platform::Options::Mode::Headless);
    // Given as "--seed=3", while --clock and --start have their values as separate words; both
    // forms have to be read alike.
    EXPECT_EQ(full.options.seed, 3);
    EXPECT_EQ(full.options.clockNs, 0);
    EXPECT_EQ(full.options.start, "Match");
    // Off unless asked for, as the next line does in a monkey run.
    EXPECT_FALSE(full.options.debugLog);
    EXPECT_TRUE(platform::parseOptions(std::vector<std::string_view>{"--headless", "--monkey", "5", "--debug-log"}).options.debugLog);
}

} // namespace
