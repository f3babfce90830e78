/*
 * Plays random gestures into the app through a Runner, in simulated frames, and judges the run by
 * its event log, node counts and memory. The main loop collects the touchable boxes of the running
 * scene, has the generator turn them into one gesture of commands, applies these, and books the
 * frames they took to the scene then shown. The app is started again whenever it ends or strays
 * too long from the requested scene, until the frame budget is spent. The event log passes through
 * a stream buffer that fills in the same result. The tour repeats such runs scene by scene in one
 * process, and the command at the end turns the findings into an exit code.
 */
#include "platform/headless/Monkey.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/ui/ShownBox.hpp"
#include "platform/Options.hpp"
#include "platform/headless/Runner.hpp"

#include <SDL_keyboard.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <streambuf>

namespace platform::headless {
namespace {

constexpr float kWidth = 768, kHeight = 1280;
// Simulated time is counted in frames, and 60 of them make one second whatever the real speed of
// the run.
constexpr int kFps = 60;
// Gestures a second the monkey aims at; short gestures run faster, so after a hold or a
// trip to the background it catches up and the average stays in 3-6.
constexpr double kAimRate = 4.5;
constexpr double kAwayLimit = 0.5;  // seconds outside the start scene before it is opened again

Command cmd(Command::Kind kind) {
    Command c;
    c.kind = kind;
    return c;
}
// The id tells fingers apart: a Down, its Moves and its Up must carry the same one. Single-finger
// gestures use 0.
Command touch(Command::Kind kind, engine::Vec2 at, int id = 0) {
    Command c = cmd(kind);
    c.a = at;
    c.id = id;
    return c;
}
Command wait(std::uint64_t frames) {
    Command c = cmd(Command::Kind::Frames);
    c.frames = frames;
    return c;
}

// The largest coordinates are 767 and 1279, so a point pushed over the right or top edge still
// lies within the screen.
engine::Vec2 clampToScreen(engine::Vec2 p) {
    return {std::clamp(p.x, 0.0f, kWidth - 1), std::clamp(p.y, 0.0f, kHeight - 1)};
}

// Walks the tree from the top and collects boxes in tree order. A hidden node ends the walk for
// its whole subtree, since its children are not drawn either.
void visit(const engine::Node& node, bool shown, std::vector<TouchTarget>& out) {
    shown = shown && node.isVisible();
    if (!shown) return;
    if (const std::optional<engine::Rect> box = engine::ui::shownBox(node)) {
        // Only the part on screen can be tapped.
        const float x0 = std::max(box->minX(), 0.0f), y0 = std::max(box->minY(), 0.0f);
        const float x1 = std::min(box->maxX(), kWidth), y1 = std::min(box->maxY(), kHeight);
        const float area = (x1 - x0) * (y1 - y0);
        // A box wholly off screen has x1 <= x0 or y1 <= y0 after the cut and is dropped; the test
        // is needed because two negative sides would give a positive area. The limit is 491520
        // square units, half of 768 by 1280, which leaves out backgrounds. The cut area counts, so
        // a big picture that is mostly off screen can still be a target.
        if (x1 > x0 && y1 > y0 && area < 0.5f * kWidth * kHeight) out.push_back({engine::Rect{x0, y0, x1 - x0, y1 - y0}});
    }
    for (const auto& child : node.getChildren()) visit(*child, shown, out);
}

// Counts the node itself and all its descendants, hidden ones too, because nodes that pile up need
// not be visible.
std::size_t countNodes(const engine::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.getChildren()) n += countNodes(*child);
    return n;
}

// Gives the name under which figures are kept and which is compared with the configured start
// scene: the class of the scene's first child, or the scene's own class when it has no children.
std::string sceneShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "(none)";
    if (scene->getChildrenCount() > 0) return std::string(scene->getChildren().front()->className());
    return std::string(scene->className());
}

// Splits the event log into lines: each is passed on and looked at for what matters.
class EventWatch : public std::streambuf {
public:
    EventWatch(std::ostream* forward, MonkeyResult& result) : forward_(forward), result_(result) {}

protected:
    // Collects characters until a newline, which is not stored, and then handles the line whole.
    // The buffer sets up no put area, so single characters arrive here too, and an event split
    // over several writes is still seen in one piece.
    int_type overflow(int_type ch) override {
        if (ch == traits_type::eof()) return traits_type::not_eof(ch);
        if (ch == '\n') {
            line();
            line_.clear();
        } else {
            line_.push_back(static_cast<char>(ch));
        }
        return ch;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) overflow(traits_type::to_int_type(s[i]));
        return n;
    }

private:
    // Passes the line on first, whatever it holds. The plain text search then spares the JSON
    // parser the many lines that don't matter, and a line that fails to parse is dropped without
    // an exception.
    void line() {
        if (forward_) *forward_ << line_ << '\n';
        const bool missing = line_.find("\"ev\":\"missing\"") != std::string::npos;
        const bool log = line_.find("\"ev\":\"log\"") != std::string::npos;
        if (!missing && !log) return;
        const nlohmann::json j = nlohmann::json::parse(line_, nullptr, false);
        if (j.is_discarded()) return;
        if (missing) {
            const std::string path = j.value("path", "");
            if (seenMissing_.insert(path).second) result_.missing.push_back(path);
        } else if (j.value("level", "") != "debug") {
            // The count goes on after the 50th text, so the summary can tell how many more there
            // were. Debug lines are not counted and so don't spoil a run.
            ++result_.logCount;
            if (result_.logLines.size() < 50) result_.logLines.push_back(j.value("text", ""));
        }
    }
    std::ostream* forward_;
    MonkeyResult& result_;
    std::string line_;
    std::set<std::string> seenMissing_;
};

// Node counts of one scene per report interval: the floor and the ceiling.
struct Interval {
    // The minimum starts at the largest value so that the first sample replaces it.
    std::size_t samples = 0, min = SIZE_MAX, max = 0;
};

} // namespace

MonkeyInput::MonkeyInput(std::uint64_t seed) : rng_(seed) {}

// Every draw takes numbers from the one generator, so adding, removing or reordering a draw
// changes all gestures after it for the same seed. This range leaves out its upper end; the
// integer range below includes both ends.
double MonkeyInput::uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
int MonkeyInput::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

engine::Vec2 MonkeyInput::anywhere() {
    return {static_cast<float>(uniform(0, kWidth - 1)), static_cast<float>(uniform(0, kHeight - 1))};
}

engine::Vec2 MonkeyInput::point(std::span<const TouchTarget> targets) {
    // A quarter of the points ignore the targets; with no targets all of them do.
    if (targets.empty() || uniform(0, 1) < 0.25) return anywhere();
    // A bigger picture is hit more often: a target is picked in proportion to its size (the
    // square root of its area), so a scene of one big toy and its home button is mostly
    // played, not mostly left, and a page of icons is not left at every other touch.
    auto weight = [](const TouchTarget& t) { return std::sqrt(static_cast<double>(t.box.size.width) * t.box.size.height); };
    double total = 0;
    for (const TouchTarget& t : targets) total += weight(t);
    // The pick walks along the weights laid end to end. With boxes of 400 by 400 and 100 by 100
    // the weights are 400 and 100: a pick of 450 leaves 50 after the first and -50 after the
    // second, so the second is chosen, as it is one time in five. The last target is the preset
    // choice in case rounding keeps the pick from going below zero.
    double pick = uniform(0, total);
    const TouchTarget* chosen = &targets.back();
    for (const TouchTarget& t : targets) {
        pick -= weight(t);
        if (pick < 0) {
            chosen = &t;
            break;
        }
    }
    const TouchTarget& t = *chosen;
    // Keeps to the middle 70% of the box each way, away from edges and corners where a round or
    // irregular picture may not be hit.
    const double fx = uniform(0.15, 0.85), fy = uniform(0.15, 0.85);
    return clampToScreen({t.box.minX() + static_cast<float>(fx) * t.box.size.width,
                          t.box.minY() + static_cast<float>(fy) * t.box.size.height});
}

// Draws a gesture, writes it out as commands with the waits between them, and ends with a pause.
// The targets are those of this moment: they are not looked up again while the gesture plays, so
// its later touches may meet a scene that has changed.
MonkeyStep MonkeyInput::next(std::span<const TouchTarget> targets) {
    using K = Command::Kind;
    MonkeyStep s;
    const double roll = uniform(0, 100);
    // The limits are running totals of percentages, so a gesture's share is the gap to the limit
    // before it: Keys has 52 - 47 = 5%, and a roll of 88 falls between 87 and 88.5 and gives Hold.
    // To change one share, shift the limits after it as well.
    s.gesture = roll < 47     ? Gesture::Tap
                : roll < 52   ? Gesture::Keys
                : roll < 64   ? Gesture::DoubleTap
                : roll < 69   ? Gesture::LongPress
                : roll < 87   ? Gesture::Drag
                : roll < 88.5 ? Gesture::Hold
                : roll < 96.5 ? Gesture::TwoFingers
                : roll < 98   ? Gesture::Back
                : roll < 99   ? Gesture::BackHold
                              : Gesture::Away;
    // Waits are summed here as they are added, so the step's frame count can't drift from its
    // commands. Commands must therefore go through this helper.
    auto add = [&s](Command c) {
        if (c.kind == K::Frames) s.frames += c.frames;
        s.commands.push_back(std::move(c));
    };
    // The finger stays down for 2 to 7 frames, so the press and the release fall in different
    // frames.
    auto tapAt = [&](engine::Vec2 p, int id) {
        add(touch(K::Down, p, id));
        add(wait(static_cast<std::uint64_t>(between(2, 7))));
        add(touch(K::Up, p, id));
    };
    // Moves one step per frame. Counting from 1 to steps skips the starting point, where the
    // finger already is, and makes t exactly 1 at the end, so the finger arrives where it will be
    // lifted.
    auto slide = [&](engine::Vec2 from, engine::Vec2 to, int steps, int id) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            add(touch(K::Move, from + (to - from) * t, id));
            add(wait(1));
        }
    };
    switch (s.gesture) {
    case Gesture::Tap: tapAt(point(targets), 0); break;
    case Gesture::DoubleTap: {
        const engine::Vec2 p = point(targets);
        tapAt(p, 0);
        add(wait(static_cast<std::uint64_t>(between(3, 8))));
        // The second tap lands up to 6 units away in each direction, as a real finger doesn't hit
        // the same spot twice.
        tapAt(clampToScreen(p + engine::Vec2{static_cast<float>(uniform(-6, 6)), static_cast<float>(uniform(-6, 6))}), 0);
        break;
    }
    case Gesture::LongPress: {
        const engine::Vec2 p = point(targets);
        add(touch(K::Down, p));
        add(wait(static_cast<std::uint64_t>(between(30, 60))));
        add(touch(K::Up, p));
        break;
    }
    case Gesture::Drag: {
        const engine::Vec2 from = point(targets);
        // Half of the drags aim at a second point drawn like the first, which can carry a thing
        // onto another; the rest go up to 250 units each way from the start.
        const engine::Vec2 to = uniform(0, 1) < 0.5 ? point(targets)
                                                    : clampToScreen(from + engine::Vec2{static_cast<float>(uniform(-250, 250)),
                                                                                        static_cast<float>(uniform(-250, 250))});
        add(touch(K::Down, from));
        add(wait(1));
        slide(from, to, between(8, 24), 0);
        add(touch(K::Up, to));
        break;
    }
    case Gesture::Hold: {
        const engine::Vec2 p = point(targets);
        add(touch(K::Down, p));
        // Between 120 and 300 frames, rounded up to whole rounds of 30 by the loop: 130 gives five
        // rounds, 150 frames. Each tremble is measured from the first point, not the last one, so
        // the finger doesn't wander off.
        const int frames = between(2 * kFps, 5 * kFps);
        for (int done = 0; done < frames; done += 30) {  // a child's finger is never quite still
            add(wait(30));
            add(touch(K::Move, clampToScreen(p + engine::Vec2{static_cast<float>(uniform(-3, 3)),
                                                              static_cast<float>(uniform(-3, 3))})));
        }
        add(touch(K::Up, p));
        break;
    }
    case Gesture::TwoFingers: {
        const engine::Vec2 a = point(targets), b = point(targets);
        add(touch(K::Down, a, 0));
        // A wait of 0 puts both fingers down with no frame between them. Finger 0 then moves while
        // finger 1 rests, and finger 1 is lifted first, so the app sees a touch that outlives a
        // later one.
        add(wait(static_cast<std::uint64_t>(between(0, 3))));
        add(touch(K::Down, b, 1));
        const engine::Vec2 a2 = clampToScreen(a + engine::Vec2{static_cast<float>(uniform(-80, 80)), static_cast<float>(uniform(-80, 80))});
        const int steps = between(3, 12);
        for (int i = 1; i <= steps; ++i) {
            add(touch(K::Move, a + (a2 - a) * (static_cast<float>(i) / static_cast<float>(steps)), 0));
            add(wait(1));
        }
        add(touch(K::Up, b, 1));
        add(touch(K::Up, a2, 0));
        break;
    }
    case Gesture::Back: add(cmd(K::KeyBack)); break;
    case Gesture::Keys: {
        // What a flat hand on the keyboard types: letters, digits, the space bar, marks.
        static constexpr std::string_view kPrintable = "abcdefghijklmnopqrstuvwxyz0123456789 -=[];',./`";
        const int count = between(1, 6);
        for (int i = 0; i < count; ++i) {
            Command c = cmd(K::Key);
            c.key = kPrintable[static_cast<std::size_t>(between(0, static_cast<int>(kPrintable.size()) - 1))];
            // SDL looks the physical key up in the current keyboard layout; the command carries
            // both the character and the key's place.
            c.place = SDL_GetScancodeFromKey(c.key);
            c.keyAction = Command::KeyAction::Down;
            // The helper takes a copy, so the same command can be changed to a release and added
            // again.
            add(c);
            add(wait(static_cast<std::uint64_t>(between(2, 6))));
            c.keyAction = Command::KeyAction::Up;
            add(c);
            add(wait(static_cast<std::uint64_t>(between(1, 4))));
        }
        break;
    }
    case Gesture::BackHold: {
        Command c = cmd(K::Key);
        c.key = SDLK_ESCAPE;
        c.place = SDL_SCANCODE_ESCAPE;
        c.keyAction = Command::KeyAction::Down;
        add(c);
        // From 30 to 240 frames, that is half a second to four seconds, so some holds are too
        // short to count as a long one and some are not.
        add(wait(static_cast<std::uint64_t>(between(kFps / 2, 4 * kFps))));
        c.keyAction = Command::KeyAction::Up;
        add(c);
        break;
    }
    case Gesture::Away:
        add(cmd(K::Background));
        add(wait(static_cast<std::uint64_t>(between(30, 120))));
        add(cmd(K::Foreground));
        break;
    }
    // The pause after it: a toddler's rhythm around the aimed rate. After a long gesture
    // (a hold, a trip to the background) the next ones come quicker until the rhythm has
    // caught up, by at most two seconds; never less than two frames, so that a gesture's
    // last event has been handled before the next one begins.
    clock_ += s.frames;
    // Each gesture moves the due time on by 9 to 17 frames, about 13 on average. At the start, a
    // tap of 5 frames with a due time of 13 gets a pause of 8, and both clocks then stand at 13.
    due_ += static_cast<std::uint64_t>(std::lround(uniform(0.7, 1.3) * kFps / kAimRate));
    // After a hold, with the clock at 1000 and the due time at 813, the due time is lifted to 880
    // and the pause is 2. The comparisons here and below come before the subtractions because the
    // values are unsigned and would wrap around.
    if (clock_ > due_ + 2 * kFps) due_ = clock_ - 2 * kFps;
    const std::uint64_t pause = due_ > clock_ + 2 ? due_ - clock_ : 2;
    // The gesture's own frames were added above, before the pause joins the step's total, so
    // nothing is counted twice.
    clock_ += pause;
    add(wait(pause));
    return s;
}

// Reads the live scene, so the boxes hold only until the next frame runs. The list is empty when
// no scene is running.
std::vector<TouchTarget> touchTargets() {
    std::vector<TouchTarget> out;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) visit(*scene, true, out);
    return out;
}

long residentKiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    // The first number is the total size and the second the resident part, both in pages; a short
    // read counts as unreadable and gives 0.
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return read == 2 ? resident * 4 : 0;  // pages of 4 KiB
}

long peakResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(f);
    return kib;
}

// A run that never started is not clean, even though it found nothing.
bool MonkeyResult::clean() const {
    if (!started || !error.empty() || !missing.empty() || logCount > 0) return false;
    for (const auto& [name, figures] : scenes)
        if (figures.grew) return false;
    return true;
}

MonkeyResult runMonkey(const MonkeyConfig& config) {
    MonkeyResult result;
    // The buffer writes into the result and the stream into the buffer, and each Runner gets the
    // stream. They are declared in this order so that each outlives what uses it.
    EventWatch watch(config.events, result);
    std::ostream events(&watch);
    MonkeyInput input(static_cast<std::uint64_t>(config.seed));

    const auto budget = static_cast<std::uint64_t>(std::llround(config.seconds * kFps));
    // Report intervals: a minute, shorter for short runs so that growth can still be seen.
    const std::uint64_t interval =
        static_cast<std::uint64_t>(kFps) * static_cast<std::uint64_t>(std::clamp(config.seconds / 6, 10.0, 60.0));
    std::map<std::string, std::vector<Interval>> counts;
    std::uint64_t done = 0, nextSample = 0, nextReport = interval;

    while (done < budget) {
        RunConfig rc;
        // Each start gets its own seed, so a restart doesn't replay the app's first minutes, yet
        // the whole run can be repeated from one number. The gesture generator is not reseeded and
        // simply goes on.
        rc.seed = config.seed + static_cast<long>(result.lives);
        rc.settingsPath = config.settingsPath;
        // Every other start is under Parent Mode (as a parent who set it up once leaves
        // it): the home buttons and the back key then need their hold, which the monkey's
        // holds and held back key give now and then.
        rc.settings = {{"Parent Mode", result.lives % 2 == 1}};
        rc.res = config.res;
        rc.start = config.start;
        rc.events = &events;
        rc.app = config.app;
        // Lives for one round of the outer loop, so the old app is torn down before the next one
        // starts.
        Runner runner(std::move(rc));
        if (!runner.start()) {
            result.error = runner.error();
            break;
        }
        result.started = true;
        ++result.lives;
        std::string last;
        // Takes the frame count after the start, so frames run while starting are not charged to
        // the budget.
        std::uint64_t away = 0, before = runner.framesRun();
        while (done < budget && !runner.finished()) {
            const std::vector<TouchTarget> targets = touchTargets();
            const MonkeyStep step = input.next(targets);
            ++result.gestures;
            for (const Command& c : step.commands) {
                if (!runner.apply(c)) {
                    result.error = runner.error();
                    break;
                }
                if (runner.finished()) break;
            }
            if (!result.error.empty()) break;
            // Measures the frames really run instead of trusting the step's own total, since the
            // app may end halfway through a gesture.
            const std::uint64_t now = runner.framesRun(), delta = now - before;
            before = now;
            done += delta;

            const std::string shown = sceneShown();
            SceneFigures& fig = result.scenes[shown];
            // The last name is empty after each start, so opening a scene afresh counts as another
            // visit. All the frames of a gesture go to the scene shown at its end.
            if (shown != last) ++fig.visits;
            last = shown;
            fig.seconds += static_cast<double>(delta) / kFps;
            fig.peakTextureBytes = std::max(fig.peakTextureBytes, engine::Texture::memory().total());
            // Samples at most once a simulated second, and only between gestures, because counting
            // walks the whole tree.
            if (done >= nextSample) {
                nextSample = done + kFps;
                const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                const std::size_t nodes = scene ? countNodes(*scene) : 0;
                fig.minNodes = std::min(fig.minNodes, nodes);
                fig.maxNodes = std::max(fig.maxNodes, nodes);
                auto& per = counts[shown];
                // Intervals are numbered by the time of the whole run, not of the scene: with 600
                // frames each, frame 1300 falls in number 2. Intervals in which this scene wasn't
                // sampled are filled in with zero samples.
                const std::size_t index = static_cast<std::size_t>(done / interval);
                if (per.size() <= index) per.resize(index + 1);
                Interval& in = per[index];
                ++in.samples;
                in.min = std::min(in.min, nodes);
                in.max = std::max(in.max, nodes);
                result.peakResidentKiB = std::max(result.peakResidentKiB, residentKiB());
                if (config.report && done >= nextReport) {
                    nextReport += interval;
                    char line[256];
                    std::snprintf(line, sizeof line, "monkey %8.1f s  %-20s nodes %5zu  resident %7.1f MiB\n",
                                  static_cast<double>(done) / kFps, shown.c_str(), nodes,
                                  static_cast<double>(residentKiB()) / 1024.0);
                    *config.report << line << std::flush;
                }
            }
            if (!config.start.empty()) {
                // Time away adds up over gestures and is cleared on return: 13 and then 20 frames
                // make 33, over the limit of 30, and end this start. The frames already spent stay
                // spent.
                away = shown == config.start ? 0 : away + delta;
                if (static_cast<double>(away) > kAwayLimit * kFps) break;  // open it afresh
            }
        }
        if (!result.error.empty()) break;
    }
    events.flush();

    // A scene leaks when the floor of its node count, in some later interval, rises above
    // the ceiling of its first interval by more than a little: churn (particles, flyers,
    // bursts) moves between floor and ceiling, growth moves the floor.
    for (auto& [name, per] : counts) {
        const Interval* first = nullptr;
        for (const Interval& in : per) {
            // Too few samples give no fair floor or ceiling, for example when the scene was only
            // passed through. Growth can thus show only in a scene with at least two well-sampled
            // intervals.
            if (in.samples < 5) continue;
            if (!first) {
                first = &in;
                continue;
            }
            // The slack is a tenth of the first ceiling but at least 10 nodes: after a ceiling of
            // 80 a later floor must exceed 90, after one of 300 it must exceed 330.
            const std::size_t slack = std::max<std::size_t>(10, first->max / 10);
            if (in.min > first->max + slack) result.scenes[name].grew = true;
        }
    }
    return result;
}

namespace {

void printSummary(const MonkeyResult& r, double seconds, std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "monkey: %.0f s simulated, %llu gestures (%.1f a second), %llu start(s), peak resident %.1f MiB\n",
                  seconds, static_cast<unsigned long long>(r.gestures), seconds > 0 ? static_cast<double>(r.gestures) / seconds : 0.0,
                  static_cast<unsigned long long>(r.lives), static_cast<double>(r.peakResidentKiB) / 1024.0);
    out << line;
    out << "  scene                  visits   seconds   nodes min-max   growth   textures MiB\n";
    for (const auto& [name, f] : r.scenes) {
        // A scene that was left before any sample still holds the starting minimum, which is
        // printed as 0.
        std::snprintf(line, sizeof line, "  %-22s %6llu %9.1f   %5zu-%-5zu     %-5s %9.1f\n", name.c_str(),
                      static_cast<unsigned long long>(f.visits), f.seconds, f.minNodes == SIZE_MAX ? 0 : f.minNodes,
                      f.maxNodes, f.grew ? "GROWS" : "flat", static_cast<double>(f.peakTextureBytes) / (1024.0 * 1024.0));
        out << line;
    }
    for (const std::string& p : r.missing) out << "  missing: " << p << '\n';
    for (const std::string& l : r.logLines) out << "  log: " << l << '\n';
    if (r.logCount > r.logLines.size()) out << "  (" << r.logCount - r.logLines.size() << " more log lines)\n";
    if (!r.error.empty()) out << "  error: " << r.error << '\n';
    out << (r.clean() ? "monkey: clean\n" : "monkey: FOUND PROBLEMS\n");
}

} // namespace

// Runs the scenes one after another with the same seed and duration, each on its own copy of the
// settings. The per-run report is switched off so that its lines don't break up the table, and one
// run with problems marks the whole tour.
TourResult runTour(const MonkeyConfig& base, const std::vector<std::string>& scenes) {
    TourResult tour;
    for (const std::string& scene : scenes) {
        MonkeyConfig config = base;
        config.start = scene;
        config.report = nullptr;
        TourResult::Row row{scene, runMonkey(config)};
        tour.clean = tour.clean && row.run.clean();
        tour.rows.push_back(std::move(row));
    }
    // Read after the last run: this is the kernel's mark for the whole process, which also catches
    // peaks between the samples behind each row's figure.
    tour.peakResidentKiB = peakResidentKiB();
    if (base.report) {
        std::ostream& out = *base.report;
        char line[256];
        out << "tour: each scene for " << base.seconds << " s of the monkey, one process\n";
        out << "  scene                  gestures   textures MiB   resident MiB   result\n";
        for (const TourResult::Row& r : tour.rows) {
            std::size_t textures = 0;
            // Only the figures under the scene's own name count, not those of scenes the monkey
            // strayed into; if it was never shown under that name, the table says 0.
            if (auto it = r.run.scenes.find(r.scene); it != r.run.scenes.end()) textures = it->second.peakTextureBytes;
            const double texMiB = static_cast<double>(textures) / (1024.0 * 1024.0);
            std::snprintf(line, sizeof line, "  %-22s %8llu %11.1f%s %14.1f   %s\n", r.scene.c_str(),
                          static_cast<unsigned long long>(r.run.gestures), texMiB,
                          texMiB > kSceneTextureGoalMiB ? "!" : " ", static_cast<double>(r.run.peakResidentKiB) / 1024.0,
                          r.run.clean() ? "clean" : "FOUND PROBLEMS");
            out << line;
        }
        const double peak = static_cast<double>(tour.peakResidentKiB) / 1024.0;
        std::snprintf(line, sizeof line, "tour: peak resident %.1f MiB (goal %.0f MiB), textures per scene goal %.0f MiB\n",
                      peak, kTourPeakGoalMiB, kSceneTextureGoalMiB);
        out << line;
    }
    return tour;
}

// Needs the number of seconds to be set, since it is read without a check. Returns 2 when the log
// can't be opened or nothing started, 1 when there were findings, and 0 otherwise.
int runMonkeyCommand(const Options& options, const platform::AppFactory& app) {
    std::ofstream file;
    std::ostream* events = nullptr;  // none unless asked for: the monkey's log is long
    if (!openEventLog(options.events, file, events)) return 2;
    MonkeyConfig config;
    config.seconds = *options.monkeySeconds;
    config.seed = options.seed.value_or(1);
    config.start = options.start;
    config.res = options.res;
    config.settingsPath = options.settings;
    config.events = events;
    config.report = &std::cerr;
    config.app = app;
    if (options.tour) {
        // Every registered scene, as --list-scenes gives them (the app registers them).
        std::vector<std::string> scenes;
        {
            // Making the app fills the registry. It is kept until the names are read and destroyed
            // at the end of this block, before the tour makes apps of its own.
            std::unique_ptr<engine::Application> made = app ? app() : nullptr;
            scenes = engine::SceneRegistry::names();
        }
        const TourResult tour = runTour(config, scenes);
        // Only the first scene decides whether the tour could start; a later one that fails to
        // start makes the tour unclean and gives 1.
        if (tour.rows.empty() || !tour.rows.front().run.started) return 2;
        // The goals are checked apart from the findings: a tour with no missing file, log line or
        // growth still returns 1 when the process or a single scene held too much memory.
        bool withinGoals = static_cast<double>(tour.peakResidentKiB) / 1024.0 <= kTourPeakGoalMiB;
        for (const TourResult::Row& r : tour.rows) {
            auto it = r.run.scenes.find(r.scene);
            if (it != r.run.scenes.end() &&
                static_cast<double>(it->second.peakTextureBytes) / (1024.0 * 1024.0) > kSceneTextureGoalMiB)
                withinGoals = false;
        }
        if (!withinGoals) std::cerr << "tour: OVER THE MEMORY GOALS\n";
        return tour.clean && withinGoals ? 0 : 1;
    }
    const MonkeyResult result = runMonkey(config);
    printSummary(result, config.seconds, std::cerr);
    if (!result.started) return 2;
    return result.clean() ? 0 : 1;
}

} // namespace platform::headless
