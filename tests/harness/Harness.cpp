/*
 * Drives a headless runner for scene tests and reads back what the run produced. Input helpers
 * such as taps, key presses and waits build a command and hand it to apply(), which passes it to
 * the runner and turns a refusal into a non-fatal test failure. Node lookups and the scene name
 * come from the global Director's running scene, while the event queries re-read the log stream
 * that the runner was given at construction. The looping-sound query instead asks the global audio
 * backend.
 */
#include "harness/Harness.hpp"

#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/Transition.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <set>

using platform::headless::Command;

namespace {

// Tests a node before its children and stops at the first match, so with duplicate tags or names
// the earliest in pre-order wins. A null root, as when no scene is running, yields null.
template <class Match>
engine::Node* findDepthFirst(engine::Node* node, const Match& match) {
    if (!node) return nullptr;
    if (match(*node)) return node;
    for (const auto& child : node->getChildren())
        if (engine::Node* found = findDepthFirst(child.get(), match)) return found;
    return nullptr;
}

// A transition is unwrapped by recursing into its incoming scene; a null scene gives an empty
// string.
std::string layerClassOf(const engine::Scene* scene) {
    if (!scene) return {};
    if (auto* transition = dynamic_cast<const engine::TransitionScene*>(scene))
        return layerClassOf(transition->getInScene());
    if (scene->getChildrenCount() > 0) return std::string(scene->getChildren().front()->className());
    return std::string(scene->className());
}

} // namespace

// Moves the strings, settings and app factory out of `options`, so the caller must not rely on
// those fields afterwards.
platform::headless::RunConfig Harness::configFor(std::string scene, HarnessOptions& options, std::ostream* events) {
    platform::headless::RunConfig c;
    c.seed = options.seed;
    c.clockNs = options.clockNs;
    c.settingsPath = std::move(options.settingsFile);
    c.settings = std::move(options.settings);
    c.res = options.res.empty() ? std::string(PLUMBROOK_BINARY_DIR) + "/assets" : std::move(options.res);
    c.start = std::move(scene);
    c.events = events;
    c.app = options.app ? std::move(options.app) : platform::AppFactory(platform::makeApplication);
    return c;
}

// log_ is declared before runner_ in the class, so the stream exists before the runner receives
// its address and is destroyed after the runner. Keep that order.
Harness::Harness(std::string scene, HarnessOptions options)
    : runner_(configFor(std::move(scene), options, &log_)) {
    // A failed start still leaves a constructed harness; started_ stays false and each later
    // apply() reports a failure without reaching the runner.
    started_ = runner_.start();
    if (!started_) ADD_FAILURE() << "harness: " << runner_.error();
}

Harness::~Harness() = default;

bool Harness::apply(const Command& command) {
    if (!started_) {
        ADD_FAILURE() << "harness: the scene did not start";
        return false;
    }
    if (runner_.apply(command)) return true;
    ADD_FAILURE() << "harness: " << runner_.error();
    return false;
}

bool Harness::script(std::string_view lines) {
    // The whole text is parsed before the first command runs, so a bad last line means none of the
    // script is carried out. A command that fails while running stops the script, but those before
    // it have taken effect.
    const platform::headless::Script parsed = platform::headless::parseScript(lines);
    if (parsed.error) {
        ADD_FAILURE() << "harness: " << platform::headless::describe(*parsed.error);
        return false;
    }
    for (const Command& c : parsed.commands)
        if (!apply(c)) return false;
    return true;
}

void Harness::tap(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "harness: tap on a null node";
        return;
    }
    engine::Rect box = node->getBoundingBox();
    engine::Vec2 centre{box.midX(), box.midY()};
    // The bounding box is in the parent's coordinates, so the parent does the conversion; a node
    // with no parent is tapped at its centre unchanged.
    if (const engine::Node* parent = node->getParent()) centre = parent->convertToWorldSpace(centre);
    tap(centre.x, centre.y);
}

void Harness::tap(float x, float y) { apply({.kind = Command::Kind::Tap, .a = {x, y}}); }
void Harness::down(float x, float y, int id) { apply({.kind = Command::Kind::Down, .a = {x, y}, .id = id}); }
void Harness::move(float x, float y, int id) { apply({.kind = Command::Kind::Move, .a = {x, y}, .id = id}); }
void Harness::up(float x, float y, int id) { apply({.kind = Command::Kind::Up, .a = {x, y}, .id = id}); }

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
    apply({.kind = Command::Kind::Drag, .frames = platform::headless::framesFor(seconds), .a = {x1, y1}, .b = {x2, y2}});
}

void Harness::keyBack() { apply({.kind = Command::Kind::KeyBack}); }
void Harness::background() { apply({.kind = Command::Kind::Background}); }
void Harness::foreground() { apply({.kind = Command::Kind::Foreground}); }
void Harness::set(std::string key, bool value) {
    apply({.kind = Command::Kind::Set, .text = std::move(key), .value = value});
}
void Harness::advance(double seconds) {
    apply({.kind = Command::Kind::Wait, .frames = platform::headless::framesFor(seconds)});
}
void Harness::frames(std::uint64_t n) { apply({.kind = Command::Kind::Frames, .frames = n}); }

engine::Node* Harness::nodeByTag(int tag) const {
    return findDepthFirst(engine::Director::getInstance()->getRunningScene(),
                          [tag](const engine::Node& n) { return n.getTag() == tag; });
}

engine::Node* Harness::nodeByName(std::string_view name) const {
    return findDepthFirst(engine::Director::getInstance()->getRunningScene(),
                          [name](const engine::Node& n) { return n.getName() == name; });
}

std::string Harness::sceneName() const { return layerClassOf(engine::Director::getInstance()->getRunningScene()); }

bool Harness::inTransition() const { return engine::Director::getInstance()->isInTransition(); }

std::vector<nlohmann::json> Harness::events(std::string_view ev) const {
    std::vector<nlohmann::json> out;
    // Works on a copy of the log, so repeated calls each start from the first event and leave the
    // runner's stream position alone.
    std::istringstream lines(log_.str());
    std::string line;
    while (std::getline(lines, line)) {
        // With exceptions turned off, a malformed line comes back discarded; it is reported and
        // skipped, and the lines after it are still read.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << "harness: an event line is not JSON: " << line;
            continue;
        }
        if (ev.empty() || j.value("ev", "") == ev) out.push_back(std::move(j));
    }
    return out;
}

std::vector<std::string> Harness::playedSounds() const {
    std::vector<std::string> out;
    // A play event without a path adds an empty string, keeping the result's size equal to the
    // number of play events.
    for (const auto& e : events("play")) out.push_back(e.value("path", ""));
    return out;
}

std::vector<int> Harness::playingLoops() const {
    auto* audio = dynamic_cast<engine::RecordingAudio*>(&engine::AudioEngine::backend());
    if (!audio) {
        ADD_FAILURE() << "harness: the audio backend is not the recording one";
        return {};
    }
    // The ids still playing don't say whether they loop, so those started with the loop flag are
    // gathered from the recorded calls first. If 1 and 3 were started looping and 2 was not, and 2
    // and 3 still play, the result is just 3.
    std::set<int> loops;
    for (const auto& call : audio->calls())
        if (call.op == engine::RecordingAudio::Call::Op::Play && call.loop) loops.insert(call.id);
    std::vector<int> out;
    for (int id : audio->playingIds())
        if (loops.count(id)) out.push_back(id);
    return out;
}

nlohmann::json Harness::dump() const { return nlohmann::json::parse(runner_.dumpScene()); }

bool Harness::shot(const std::string& path) { return apply({.kind = Command::Kind::Shot, .text = path}); }
