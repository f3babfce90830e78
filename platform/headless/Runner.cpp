/*
 * Runs the app without a window: a Runner sets up the engine's shared state, launches the app or
 * one scene, then carries out script commands one at a time. Commands either act at once or go
 * through step() and frame(), where a single frame counter moves on and feeds both the simulated
 * seconds and, if configured, the real-time clock. Scene dumps and pictures read the state between
 * frames. start() must come before apply() or run(), and the destructor undoes the set-up. The
 * functions at the end load the script, open the event log and turn the outcome into an exit code.
 */
#include "platform/headless/Runner.hpp"

#include "engine/Application.hpp"
#include "engine/Clock.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Trace.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/Launch.hpp"
#include "platform/Options.hpp"
#include "platform/Paths.hpp"
#include "platform/Services.hpp"

#include <SDL_keyboard.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace platform::headless {
namespace {

// The same size as the runner's initial window, so without a "window" command the picture fills
// the whole shot.
constexpr float kDesignWidth = 768, kDesignHeight = 1280;
constexpr float kFrameDt = 1.0f / 60.0f;

// Enough digits to tell values apart, few enough that float noise (0.30000001) stays out.
double tidy(double v) {
    // For example 0.30000001 becomes 3000.0001, rounds to 3000 and comes back as 0.3; -0.00004
    // rounds to -0 and leaves as plain 0.
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0"
}

// The path of the picture the node draws now: a sprite's, the button's current state
// picture (the disabled one while it is dimmed), a loading bar's or a particle system's.
// Null for nodes that draw no picture loaded from a file.
const std::string* shownPicture(const engine::Node& node) {
    auto pathOf = [](const engine::Texture* t) { return t ? &t->path() : nullptr; };
    // The result points into the node or its texture, not at a copy, so it must be used while they
    // are alive.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return &sprite->getResourcePath();
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) return pathOf(button->getShownTexture());
    if (const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(&node)) return pathOf(bar->getTexture());
    if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(&node)) return pathOf(system->getTexture());
    return nullptr;
}

// Calls itself for each child, so one call on the scene gives the whole tree. The JSON type keeps
// keys in the order they are inserted here, which keeps two dumps comparable line by line.
json nodeJson(const engine::Node& node) {
    json j;
    j["class"] = std::string(node.className());
    j["name"] = node.getName();
    j["tag"] = node.getTag();
    engine::Vec2 p = node.getPosition();
    j["x"] = tidy(p.x);
    j["y"] = tidy(p.y);
    engine::Vec2 w = node.convertToWorldSpaceAR({0, 0});
    j["wx"] = tidy(w.x);
    j["wy"] = tidy(w.y);
    engine::Vec2 anchor = node.getAnchorPoint();
    j["ax"] = tidy(anchor.x);
    j["ay"] = tidy(anchor.y);
    engine::Size s = node.getContentSize();
    j["w"] = tidy(s.width);
    j["h"] = tidy(s.height);
    j["sx"] = tidy(node.getScaleX());
    j["sy"] = tidy(node.getScaleY());
    j["rot"] = tidy(node.getRotation());
    j["opacity"] = node.getOpacity();
    j["visible"] = node.isVisible();
    j["z"] = node.getLocalZOrder();
    const std::string* picture = shownPicture(node);
    // An empty path is written as null too, so a reader of the dump has one form to check for "no
    // picture".
    if (picture && !picture->empty()) j["texture"] = *picture;
    else j["texture"] = nullptr;
    j["actions"] = node.getNumberOfRunningActions();
    json children = json::array();
    for (const auto& child : node.getChildren()) children.push_back(nodeJson(*child));
    j["children"] = std::move(children);
    return j;
}

// The folder of an output file, made if needed. False when it cannot be.
bool makeParent(const std::string& path, std::string& why) {
    fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "a.png" has no parent and goes to the current folder, so there is
    // nothing to make.
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    // The error code is tested, not the return value: create_directories also returns false when
    // the folder already exists.
    if (ec) {
        why = ec.message();
        return false;
    }
    return true;
}

} // namespace

Runner::Runner(RunConfig config) : config_(std::move(config)) {}

Runner::~Runner() {
    // The order matters. The director lets go of its state while the app still exists, and the
    // bands go before the renderer they were made for. The services and the clock hold callbacks
    // that read this runner's frame count, and the trace holds a stream the runner does not own,
    // so all three are detached before the members disappear.
    auto* director = engine::Director::getInstance();
    director->reset();
    app_.reset();
    bands_.reset();
    renderer_.reset();
    engine::TextureCache::instance().removeAllTextures();
    platform::stopServices();
    engine::clock::setSource({});
    engine::trace::setSink(nullptr);
    engine::trace::reset();
}

// Returns false so that a caller can record the reason and leave in one statement.
bool Runner::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool Runner::start() {
    if (started_) return fail("the runner was already started");
    // Set before anything can fail, so a runner whose start failed cannot be started again; make a
    // new one.
    started_ = true;

    // First of all, so that nothing (not even a constructor) draws a number before it.
    if (config_.seed) ::srand48(*config_.seed);

    auto* director = engine::Director::getInstance();
    director->reset();
    engine::trace::reset();
    // The log is connected and set to time 0 before the services, the settings and the app start,
    // so whatever they emit is recorded as frame 0.
    engine::trace::setSink(config_.events);
    engine::trace::setTime(0, 0);

    if (config_.clockNs) {
        std::int64_t base = *config_.clockNs;
        // The frame count is read at each call, not captured: after 90 frames the clock shows the
        // base plus 1,500,000,000 ns. The callback holds this runner, so the destructor has to
        // remove it.
        engine::clock::setSource([this, base] {
            // Integer arithmetic: 60 frames are exactly one second.
            return base + static_cast<std::int64_t>(frames_ * 1000000000ull / 60);
        });
    }
    platform::startHeadlessServices([this] { return seconds(); });

    auto& resources = engine::Resources::instance();
    resources.setAssetRoot(config_.res.empty() ? defaultAssetRoot() : config_.res);
    resources.setSearchPaths({});
    engine::TextureCache::instance().removeAllTextures();

    std::string settings = config_.settingsPath;
    if (settings.empty()) {
        // Kept in a member, because the settings file inside must stay usable for the whole run.
        scratch_ = std::make_unique<ScratchDir>();
        if (scratch_->path().empty()) return fail("cannot make a folder for the settings file");
        settings = (fs::path(scratch_->path()) / "settings.json").string();
    }
    engine::SettingsStore::instance().open(settings);

    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->setFrameSize(kDesignWidth, kDesignHeight);
    director->setAnimationInterval(1.0 / 60);

    // Must follow open(), so that the values land in this run's file, and precede the launch, so
    // that the app sees them from its first line.
    for (const auto& [key, value] : config_.settings) engine::SettingsStore::instance().setBool(key, value);

    // Without a factory app_ stays null; launch() is still called, and the background and
    // foreground commands then fail.
    if (config_.app) app_ = config_.app();
    std::string why;
    if (!launch(app_.get(), config_.start, why)) return fail(why);
    return true;
}

bool Runner::finished() const { return quit_ || engine::Director::getInstance()->hasEnded(); }

void Runner::frame() {
    auto* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);
    // Counted after the main loop, so code running inside the first frame still sees 0 simulated
    // seconds and the clock at its base.
    ++frames_;
    // Events between frames (input, settings) carry the time the frame ended at.
    engine::trace::setTime(director->getTotalFrames(), director->getTotalTime());
}

void Runner::step(std::uint64_t count) {
    // The end is checked before each frame, so a long wait stops as soon as the app ends.
    for (std::uint64_t i = 0; i < count && !finished(); ++i) frame();
}

void Runner::tapAt(engine::Vec2 at, int id) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouch(engine::TouchPhase::Began, id, at);
    step(1);
    // If the app ends during the first frame, the touch is never lifted. Otherwise a tap takes
    // exactly two frames.
    if (finished()) return;
    dispatcher->dispatchTouch(engine::TouchPhase::Ended, id, at);
    step(1);
}

void Runner::switchFullScreen() {
    // Only the flag changes; the window size, and so the letter-box, stay as they are.
    fullscreen_ = !fullscreen_;
    engine::trace::emit("fullscreen", {{"on", fullscreen_}});
}

// Worked out anew at each call, so a "window" command affects the very next click or shot.
LetterBox Runner::letterBox() const { return LetterBox::fit({kDesignWidth, kDesignHeight}, window_); }

bool Runner::apply(const Command& c) {
    using K = Command::Kind;
    if (!started_) return fail("the runner was not started");
    // Commands after the end count as done, not as failures.
    if (finished()) return true;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    switch (c.kind) {
    case K::Wait:
    case K::Frames: step(c.frames); break;
    case K::Tap: tapAt(c.a, c.id); break;
    // The point is given in window pixels, so it is converted to design units first. A click
    // always uses touch id 0, whatever the command's id says.
    case K::Click: tapAt(letterBox().toDesign(c.a), 0); break;
    case K::Window:
        window_ = {c.a.x, c.a.y};
        // The renderer is left alone here; saveShot() notices the new size and replaces it.
        engine::Director::getInstance()->setFrameSize(window_.width, window_.height);
        break;
    // Down, move and up dispatch at once and run no frame, so a script can hold several touch ids
    // down together and decide itself when time passes.
    case K::Down: dispatcher->dispatchTouch(engine::TouchPhase::Began, c.id, c.a); break;
    case K::Move: dispatcher->dispatchTouch(engine::TouchPhase::Moved, c.id, c.a); break;
    case K::Up: dispatcher->dispatchTouch(engine::TouchPhase::Ended, c.id, c.a); break;
    case K::Drag: {
        dispatcher->dispatchTouch(engine::TouchPhase::Began, c.id, c.a);
        step(1);
        // At least one move is made, so the touch always travels to b before it is lifted. From x
        // 100 to x 400 with 3 frames, the moves are at 200, 300 and 400; with the frames after the
        // press and the release the drag takes 5.
        std::uint64_t n = c.frames == 0 ? 1 : c.frames;
        for (std::uint64_t i = 1; i <= n && !finished(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            dispatcher->dispatchTouch(engine::TouchPhase::Moved, c.id, c.a + (c.b - c.a) * t);
            step(1);
        }
        if (finished()) break;
        dispatcher->dispatchTouch(engine::TouchPhase::Ended, c.id, c.b);
        step(1);
        break;
    }
    case K::KeyBack:
        keys_.key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, true, false);
        keys_.key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, false, false);
        break;
    case K::Key:
        // Tap passes both tests and so presses and releases; Down and Up each pass one.
        if (c.keyAction != Command::KeyAction::Up) keys_.key(c.key, c.place, true, false);
        if (c.keyAction != Command::KeyAction::Down) keys_.key(c.key, c.place, false, false);
        break;
    case K::Background:
        if (!app_) return fail("background: no application is running");
        app_->applicationDidEnterBackground();
        break;
    case K::Foreground:
        if (!app_) return fail("foreground: no application is running");
        app_->applicationWillEnterForeground();
        break;
    case K::Set: engine::SettingsStore::instance().setBool(c.text, c.value); break;
    case K::Shot:
        if (!saveShot(c.text)) return false;
        break;
    case K::Dump: {
        std::string why;
        if (!makeParent(c.text, why)) return fail("dump " + c.text + ": " + why);
        std::ofstream out(c.text, std::ios::binary | std::ios::trunc);
        out << dumpScene() << '\n';
        // Closing flushes the buffer, so the single check below catches a failed open, a failed
        // write and a full disk alike.
        out.close();
        if (!out) return fail("dump " + c.text + ": cannot write the file");
        break;
    }
    case K::Quit: quit_ = true; break;
    }
    return true;
}

int Runner::run(const Script& script) {
    // A script with an unreadable line is refused before its first command.
    if (script.error) {
        error_ = describe(*script.error);
        return 2;
    }
    for (const Command& c : script.commands) {
        if (finished()) break;
        if (!apply(c)) {
            // apply() leaves only the reason in error_; the script line is added here.
            error_ = describe({c.line, error_});
            return 2;
        }
    }
    return 0;
}

std::string Runner::dumpScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "null";
    return nodeJson(*scene).dump(1);
}

bool Runner::saveShot(const std::string& path) {
    std::string why;
    if (!makeParent(path, why)) return fail("shot " + path + ": " + why);
    const int w = static_cast<int>(window_.width), h = static_cast<int>(window_.height);
    // The renderer is kept from shot to shot and made again only when the window size has changed.
    if (renderer_ && (renderer_->outputWidth() != w || renderer_->outputHeight() != h)) {
        bands_.reset();
        renderer_.reset();
    }
    if (!renderer_) {
        renderer_ = engine::SdlRenderer::offscreen(w, h);
        if (!renderer_) return fail("shot " + path + ": no off-screen surface");
    }
    const LetterBox box = letterBox();
    renderer_->setViewport(box.viewport);
    renderer_->beginFrame({0, 0, 0, 255});
    // Draws the scene as it stands without running a frame, so a shot does not move simulated
    // time. The bands come after the scene and so lie on top of it.
    engine::Director::getInstance()->drawScene(*renderer_);
    bands_.paint(*renderer_, box, true);
    renderer_->endFrame();
    if (!renderer_->savePng(path)) return fail("shot " + path + ": cannot write the picture");
    return true;
}

std::optional<std::string> readScriptFile(const std::string& path, std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        why = "cannot read the script " + path + ": no such file";
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        why = "the script " + path + " is a folder, not a file";
        return std::nullopt;
    }
    // A pipe would hold the start until someone writes to it, a device may never end.
    if (!fs::is_regular_file(status)) {
        why = "the script " + path + " is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read the script " + path;
        return std::nullopt;
    }
    // Read in pieces up to the limit, so that an endless stream (a device, a pipe that
    // never closes) is refused instead of filling the memory.
    std::string text;
    char buffer[65536];
    // The last piece is usually short: read() then fails but gcount() is above 0, so it is still
    // appended. A file of 70,000 bytes gives 65,536, then 4,464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each piece, so the text exceeds the limit by at most one buffer; exactly
        // 16 MiB is accepted.
        if (text.size() > kMaxScriptBytes) {
            why = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
            return std::nullopt;
        }
    }
    // Reaching the end sets the fail and end flags as well, so only bad() tells a real read error
    // apart.
    if (in.bad()) {
        why = "cannot read the script " + path;
        return std::nullopt;
    }
    return text;
}

namespace {

bool isNullDevice(const std::string& path) {
    struct stat given{}, null{};
    // Compares device numbers, not names, so a link to the null device is recognised too.
    return ::stat(path.c_str(), &given) == 0 && ::stat("/dev/null", &null) == 0 && S_ISCHR(given.st_mode) &&
           given.st_rdev == null.st_rdev;
}

} // namespace

bool openEventLog(const std::string& path, std::ofstream& file, std::ostream*& events) {
    if (path.empty()) return true;
    // Opening a pipe for writing waits for a reader: only a regular file (or a new one),
    // or the null device, which takes everything at once (a log nobody wants).
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A path that does not exist or cannot be examined passes on to open(), which creates it or
    // reports the failure.
    if (!ec && fs::exists(status) && !fs::is_regular_file(status) && !isNullDevice(path)) {
        std::cerr << "plumbrook: the event log " << path << " is not a regular file\n";
        return false;
    }
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cerr << "plumbrook: cannot write the event log " << path << '\n';
        return false;
    }
    events = &file;
    return true;
}

int runHeadless(const Options& options, const platform::AppFactory& app) {
    std::string why;
    const std::optional<std::string> text = readScriptFile(options.script, why);
    if (!text) {
        std::cerr << "plumbrook: " << why << '\n';
        return 2;
    }
    // Parsed before the event log is opened, because opening empties the file: a faulty script
    // leaves an earlier log intact.
    Script script = parseScript(*text);
    if (script.error) {
        std::cerr << "plumbrook: " << options.script << ": " << describe(*script.error) << '\n';
        return 2;
    }

    // Declared before the runner and so destroyed after it: the runner's destructor detaches the
    // log while the stream still exists.
    std::ofstream file;
    std::ostream* events = &std::cout;
    if (!openEventLog(options.events, file, events)) return 2;

    RunConfig config;
    config.seed = options.seed;
    config.clockNs = options.clockNs;
    config.settingsPath = options.settings;
    config.res = options.res;
    config.start = options.start;
    config.events = events;
    config.app = app;

    Runner runner(std::move(config));
    if (!runner.start()) {
        std::cerr << "plumbrook: " << runner.error() << '\n';
        return 2;
    }
    int code = runner.run(script);
    if (code != 0) std::cerr << "plumbrook: " << options.script << ": " << runner.error() << '\n';
    return code;
}

} // namespace platform::headless
