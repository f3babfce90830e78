// Benchmarks made for every registered scene, so each new game is measured as it lands:
//
// SceneFrame/<scene>: one whole frame of the scene (update and draw through the engine's
// renderer onto the off-screen software surface), beside its floor: the same frame's draw
// list issued straight to SDL, each quad by the cheapest call that draws it (a filled
// rectangle, a plain copy, the rotated copy; triangles for the rest). Counters: frame_us,
// floor_us and ratio = frame / floor. The renderer's own software ways (opaque pictures
// copied, stretched ones kept at their size, the whole-output dim) bring a frame under
// that floor. "MainScene+settings" is the menu page with its settings popup open.
//
// TapToSound/<scene>: a tap on each picture and button of the scene (the monkey's
// targets, each from a freshly opened scene when a tap led elsewhere), and for each tap
// that starts a sound, the time from the finger's event to the sound handed to the mixer
// (before_mixer_ms: decoding included, if it was not preloaded), and to its first audible
// sample leaving the device
// (heard_ms: the first mixed buffer holding a sample above -40 dBFS, plus the device
// buffer). The mixer plays into SDL's dummy device.
//
// MenuIconTap/<page>: each game icon of a menu page tapped, from the release to the opened
// game's first sound handed to the mixer (to_mixer_ms, median and max).
//
// A scene that does not load (a missing file, nothing drawn) fails the benchmark and the
// program's exit code.

#include "SceneBench.hpp"

#include "core/SettingLayer.hpp"
#include "engine/AudioBackend.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/ui/Widget.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Monkey.hpp"
#include "platform/headless/Runner.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "render/QuadPath.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <sstream>
#include <thread>

namespace scenebench {
namespace {

using Clock = std::chrono::steady_clock;
using platform::headless::Command;
constexpr float kDt = 1.0f / 60;

std::vector<std::string>& failureList() {
    static std::vector<std::string> f;
    return f;
}

// --- opening a scene ------------------------------------------------------------------

std::string shownScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return "";
    return std::string(scene->getChildren().front()->className());
}

std::size_t drawnNodes(const engine::Node& node) {
    std::size_t n = (dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::ui::Widget*>(&node)) ? 1 : 0;
    for (const auto& child : node.getChildren()) n += drawnNodes(*child);
    return n;
}

struct Opened {
    std::stringstream events;
    std::unique_ptr<platform::headless::Runner> runner;
    std::string problem;  // empty: the scene is up and drawn
};

// The scene opened as --start opens it, one second in; with the popup, the menu page's
// settings popup on it.
void open(Opened& o, const std::string& scene, bool settingsPopup) {
    o.runner.reset();
    o.events.str("");
    o.runner = std::make_unique<platform::headless::Runner>(platform::headless::RunConfig{
        .seed = 1, .clockNs = 0, .start = scene, .events = &o.events, .app = platform::makeApplication});
    if (!o.runner->start()) {
        o.problem = o.runner->error();
        return;
    }
    (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 60});
    if (settingsPopup) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        engine::RefPtr<SettingLayer> popup = SettingLayer::create();
        if (!running || running->getChildrenCount() == 0 || !popup) {
            o.problem = "the settings popup did not open";
            return;
        }
        running->getChildren().front()->addChild(popup, 5);
        (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 30});
    }
    const std::string log = o.events.str();
    if (auto at = log.find("\"ev\":\"missing\""); at != std::string::npos) {
        const std::size_t end = log.find('\n', at);
        o.problem = "missing: " + log.substr(at, end - at);
    } else if (shownScene() != scene) {
        o.problem = "the scene shown is \"" + shownScene() + "\"";
    } else if (drawnNodes(*engine::Director::getInstance()->getRunningScene()) == 0) {
        o.problem = "it draws almost nothing";
    }
}

bool opened(benchmark::State& state, Opened& o, const std::string& name) {
    if (o.problem.empty()) return true;
    failureList().push_back(name + ": " + o.problem);
    state.SkipWithError(o.problem.c_str());
    return false;
}

// --- the floor: a frame's draw list straight to SDL -----------------------------------

class Recorder final : public engine::Renderer {
public:
    struct Call {
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendFunc blend;
    };
    std::vector<Call> calls;
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::BlendFunc blend) override {
        calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }
};

struct SdlCall {
    engine::quad::Path path;
    SDL_Texture* texture;
    SDL_BlendMode mode;
    engine::Color4B colour;
    SDL_Rect source;
    SDL_FRect dest;
    double angle;
    SDL_RendererFlip flip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_BlendMode modeOf(engine::BlendFunc b) { return b.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Output pixels of the 768 x 1280 surface: y down.
std::vector<SdlCall> plainCalls(const Recorder& rec, engine::SdlRenderer& renderer) {
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    std::vector<SdlCall> out;
    for (const Recorder::Call& c : rec.calls) {
        SdlCall s{};
        s.texture = c.texture ? renderer.deviceTexture(*c.texture) : nullptr;
        if (c.texture && !s.texture) continue;
        s.mode = modeOf(c.blend);
        s.colour = c.vertices.empty() ? engine::Color4B{} : c.vertices[0].color;
        s.path = engine::quad::Path::Geometry;
        const bool quad = c.vertices.size() == 4 && std::equal(c.indices.begin(), c.indices.end(), kQuad, kQuad + 6) &&
                          std::all_of(c.vertices.begin(), c.vertices.end(), [&](const engine::Vertex& v) { return v.color == s.colour; });
        if (quad) {
            std::array<engine::quad::Corner, 4> q;
            for (std::size_t i = 0; i < 4; ++i)
                q[i] = {c.vertices[i].position.x, 1280.0f - c.vertices[i].position.y, c.vertices[i].uv.x, c.vertices[i].uv.y};
            const auto plan = engine::quad::plan(q, c.texture ? c.texture->pixelsWide() : 0, c.texture ? c.texture->pixelsHigh() : 0);
            s.path = plan.path;
            s.source = {plan.source.x, plan.source.y, plan.source.w, plan.source.h};
            s.dest = {plan.dest.x, plan.dest.y, plan.dest.w, plan.dest.h};
            s.angle = plan.angle;
            s.flip = SDL_RendererFlip((plan.flipH ? SDL_FLIP_HORIZONTAL : 0) | (plan.flipV ? SDL_FLIP_VERTICAL : 0));
        }
        if (s.path == engine::quad::Path::Geometry) {
            for (const engine::Vertex& v : c.vertices)
                s.vertices.push_back({{v.position.x, 1280.0f - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
            s.indices = c.indices;
        }
        out.push_back(std::move(s));
    }
    return out;
}

void issue(SDL_Renderer* sdl, const std::vector<SdlCall>& calls) {
    for (const SdlCall& c : calls) {
        switch (c.path) {
        case engine::quad::Path::Fill:
            SDL_SetRenderDrawBlendMode(sdl, c.mode);
            SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(sdl, &c.dest);
            break;
        case engine::quad::Path::Copy:
        case engine::quad::Path::CopyRotated:
            SDL_SetTextureBlendMode(c.texture, c.mode);
            SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            if (c.path == engine::quad::Path::Copy) SDL_RenderCopyF(sdl, c.texture, &c.source, &c.dest);
            else SDL_RenderCopyExF(sdl, c.texture, &c.source, &c.dest, c.angle, nullptr, c.flip);
            break;
        case engine::quad::Path::Geometry:
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, c.mode);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, c.mode);
            }
            SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(), int(c.indices.size()));
            break;
        }
    }
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene, bool popup) {
    const std::string name = popup ? scene + "+settings" : scene;
    Opened o;
    open(o, scene, popup);
    if (!opened(state, o, "SceneFrame/" + name)) return;
    auto renderer = engine::SdlRenderer::offscreen(768, 1280);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto* director = engine::Director::getInstance();
    SDL_Renderer* sdl = renderer->sdlRenderer();
    constexpr engine::Color4B kClear{0, 0, 0, 255};
    auto engineFrame = [&] {
        renderer->beginFrame(kClear);
        director->mainLoop(kDt);
        director->drawScene(*renderer);
        renderer->endFrame();
        SDL_RenderFlush(sdl);
    };
    for (int warm = 0; warm < 3; ++warm) engineFrame();

    Clock::duration frameTime{}, floorTime{};
    std::size_t calls = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineFrame();
        const auto t1 = Clock::now();
        // The same frame's draw list, planned outside the clock.
        Recorder rec;
        director->drawScene(rec);
        const std::vector<SdlCall> plain = plainCalls(rec, *renderer);
        calls = plain.size();
        const auto t2 = Clock::now();
        renderer->beginFrame(kClear);
        issue(sdl, plain);
        SDL_RenderFlush(sdl);
        const auto t3 = Clock::now();
        frameTime += t1 - t0;
        floorTime += t3 - t2;
    }
    const double n = double(state.iterations());
    const double frameUs = std::chrono::duration<double, std::micro>(frameTime).count() / n;
    const double floorUs = std::chrono::duration<double, std::micro>(floorTime).count() / n;
    state.counters["frame_us"] = frameUs;
    state.counters["floor_us"] = floorUs;
    state.counters["ratio"] = floorUs > 0 ? frameUs / floorUs : 0;
    state.counters["draws"] = double(calls);
    state.counters["textures_MiB"] = double(engine::Texture::memory().total()) / (1024.0 * 1024.0);
}

// --- tap to sound -----------------------------------------------------------------------

// The mixer, with a probe on each sound started: the audio thread notes when the first
// audible sample of it is mixed.
class TimedAudio final : public engine::AudioBackend {
public:
    struct Probe {
        Clock::time_point asked;    // play() called
        Clock::time_point started;  // play() returned: decoded if it had to be, handed to the mixer
        std::string path;
        std::atomic<std::int64_t> heardNs{-1};  // steady clock, when the first loud sample was mixed
        int rate = 44100;
    };

    TimedAudio() {
        if (auto mixer = engine::MixerAudio::open()) {
            mixer_ = mixer.get();
            inner_ = std::move(mixer);
        } else {
            inner_ = std::make_unique<engine::RecordingAudio>();
        }
    }
    [[nodiscard]] bool mixing() const { return mixer_ != nullptr; }
    [[nodiscard]] double bufferMs() const { return mixer_ ? mixer_->bufferLatencyMs() : 0; }

    int play(const std::string& path, bool loop, float volume) override {
        auto probe = std::make_unique<Probe>();
        probe->asked = Clock::now();
        probe->path = path;
        if (!mixer_) {
            const int id = inner_->play(path, loop, volume);
            probe->started = Clock::now();
            probes_.push_back(std::move(probe));
            return id;
        }
        probe->rate = mixer_->sampleRate();
        // Decoded (if it must be) outside the lock, as the mixer itself does it; then the
        // start and the probe together, so the mixer never sees the one without the other.
        inner_->preload(path);
        (void)mixer_->isDecoded(path);
        SDL_LockAudio();
        const int id = inner_->play(path, loop, volume);
        if (id >= 0) Mix_RegisterEffect(mixer_->channelOf(id), &TimedAudio::listen, nullptr, probe.get());
        SDL_UnlockAudio();
        probe->started = Clock::now();
        if (id >= 0) probes_.push_back(std::move(probe));
        return id;
    }
    // Music goes to the stream as in the game: timed to the mixer, not probed (the
    // stream has no channel to listen on).
    int playMusic(const std::string& path, bool loop, float volume) override {
        auto probe = std::make_unique<Probe>();
        probe->asked = Clock::now();
        probe->path = path;
        const int id = inner_->playMusic(path, loop, volume);
        probe->started = Clock::now();
        probe->heardNs.store(-2);
        if (id >= 0) probes_.push_back(std::move(probe));
        return id;
    }
    void preload(const std::string& p) override { inner_->preload(p); }
    void stop(int id) override { inner_->stop(id); }
    void stopAll() override { inner_->stopAll(); }
    void setVolume(int id, float v) override { inner_->setVolume(id, v); }
    [[nodiscard]] float volume(int id) const override { return inner_->volume(id); }
    [[nodiscard]] bool isPlaying(int id) const override { return inner_->isPlaying(id); }
    [[nodiscard]] std::vector<int> playingIds() const override { return inner_->playingIds(); }

    [[nodiscard]] const std::deque<std::unique_ptr<Probe>>& probes() const { return probes_; }
    void forget() {
        inner_->stopAll();
        probes_.clear();
    }

private:
    static void SDLCALL listen(int /*channel*/, void* stream, int len, void* udata) {
        auto* p = static_cast<Probe*>(udata);
        if (p->heardNs.load() != -1) return;
        const auto* s = static_cast<const Sint16*>(stream);
        const int n = len / int(sizeof(Sint16));
        for (int i = 0; i < n; ++i)
            if (s[i] > 328 || s[i] < -328) {  // -40 dBFS
                const auto offset = std::chrono::nanoseconds(std::int64_t(double(i / 2) * 1e9 / p->rate));
                p->heardNs.store((Clock::now() + offset).time_since_epoch().count());
                return;
            }
    }

    // Probes first: they outlive the mixer, which is closed (with its effects) before them.
    std::deque<std::unique_ptr<Probe>> probes_;
    std::unique_ptr<engine::AudioBackend> inner_;
    engine::MixerAudio* mixer_ = nullptr;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_TapToSound(benchmark::State& state, const std::string& scene) {
    Opened o;
    TimedAudio* audio = nullptr;
    auto reopen = [&] {
        open(o, scene, false);
        auto timed = std::make_unique<TimedAudio>();
        audio = timed.get();
        engine::AudioEngine::setBackend(std::move(timed));
    };
    reopen();
    if (!opened(state, o, "TapToSound/" + scene)) return;
    std::vector<double> before, heard;
    std::size_t taps = 0;
    double slowest = 0;
    std::string slowestPath;
    for (auto _ : state) {
        for (std::size_t k = 0; k < 48; ++k) {
            if (shownScene() != scene) reopen();
            if (!o.problem.empty()) break;
            const auto targets = platform::headless::touchTargets();
            if (k >= targets.size()) break;
            const engine::Vec2 at{targets[k].box.midX(), targets[k].box.midY()};
            audio->forget();
            ++taps;
            const auto down = Clock::now();
            (void)o.runner->apply({.kind = Command::Kind::Down, .a = at});
            (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 1});
            const auto up = Clock::now();
            (void)o.runner->apply({.kind = Command::Kind::Up, .a = at});
            (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 1});
            if (audio->probes().empty()) continue;
            const TimedAudio::Probe& first = *audio->probes().front();
            const Clock::time_point touch = first.asked >= up ? up : down;
            before.push_back(std::chrono::duration<double, std::milli>(first.started - touch).count());
            if (before.back() >= slowest) {
                slowest = before.back();
                slowestPath = first.path;
            }
            if (!audio->mixing() || first.heardNs.load() == -2) continue;
            for (int wait = 0; wait < 200 && first.heardNs.load() < 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (first.heardNs.load() < 0) continue;  // a sound quieter than -40 dBFS all through its first 200 ms
            const Clock::time_point mixed{Clock::duration(first.heardNs.load())};
            heard.push_back(std::chrono::duration<double, std::milli>(mixed - touch).count() + audio->bufferMs());
        }
    }
    state.counters["taps"] = double(taps);
    state.counters["sounded"] = double(before.size());
    state.counters["before_mixer_ms"] = median(before);
    state.counters["before_mixer_ms_max"] = before.empty() ? 0 : *std::max_element(before.begin(), before.end());
    state.counters["heard_ms"] = median(heard);
    state.counters["heard_ms_max"] = heard.empty() ? 0 : *std::max_element(heard.begin(), heard.end());
    const std::string slow = slowestPath.substr(slowestPath.rfind('/') + 1);
    state.SetLabel(std::string(audio && audio->mixing() ? "mixer on the dummy device" : "no mixer: before_mixer only") +
                   (slow.empty() ? "" : ", slowest " + slow));
}

// A widget of the running scene by its tag, searched through the whole tree.
engine::Node* byTag(engine::Node& node, int tag) {
    for (const auto& child : node.getChildren()) {
        if (child->getTag() == tag && dynamic_cast<engine::ui::Widget*>(child.get())) return child.get();
        if (engine::Node* found = byTag(*child, tag)) return found;
    }
    return nullptr;
}

// Each icon of a menu page (tags 21 to 29), tapped on the page freshly opened with no
// picture of the game cached: the time from the finger's release (the icon acts then) to
// the opened game's first sound handed to the mixer. Goal: at most 5 ms for every icon.
void BM_MenuIconTap(benchmark::State& state, const std::string& page) {
    Opened o;
    TimedAudio* audio = nullptr;
    std::vector<double> taps;
    std::string slowest;
    double worst = 0;
    for (auto _ : state) {
        for (int tag = 21; tag <= 29; ++tag) {
            open(o, page, false);
            if (!opened(state, o, "MenuIconTap/" + page)) return;
            auto timed = std::make_unique<TimedAudio>();
            audio = timed.get();
            engine::AudioEngine::setBackend(std::move(timed));
            engine::TextureCache::instance().removeUnusedTextures();
            engine::Node* icon = byTag(*engine::Director::getInstance()->getRunningScene(), tag);
            if (!icon || !icon->getParent()) continue;
            const engine::Rect box = icon->getBoundingBox();
            const engine::Vec2 at = icon->getParent()->convertToWorldSpace({box.midX(), box.midY()});
            (void)o.runner->apply({.kind = Command::Kind::Down, .a = at});
            (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 1});
            audio->forget();
            const auto up = Clock::now();
            (void)o.runner->apply({.kind = Command::Kind::Up, .a = at});
            (void)o.runner->apply({.kind = Command::Kind::Frames, .frames = 1});
            if (audio->probes().empty()) continue;  // a game that starts no sound as it opens (no music)
            const TimedAudio::Probe& first = *audio->probes().front();
            taps.push_back(std::chrono::duration<double, std::milli>(first.started - up).count());
            if (taps.back() >= worst) {
                worst = taps.back();
                slowest = shownScene();
            }
        }
    }
    state.counters["icons"] = double(taps.size());
    state.counters["to_mixer_ms"] = median(taps);
    state.counters["to_mixer_ms_max"] = worst;
    state.SetLabel("slowest " + slowest);
}

} // namespace

void registerAll() {
    std::vector<std::string> scenes;
    {
        auto app = platform::makeApplication();  // registers the scenes
        scenes = engine::SceneRegistry::names();
    }
    for (const std::string& s : scenes) {
        benchmark::RegisterBenchmark(("SceneFrame/" + s).c_str(), [s](benchmark::State& st) { BM_SceneFrame(st, s, false); })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.5);
    }
    benchmark::RegisterBenchmark("SceneFrame/MainScene+settings",
                                 [](benchmark::State& st) { BM_SceneFrame(st, "MainScene", true); })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5);
    registerSwitches(scenes);
    for (const char* page : {"MainScene", "MainScene2"})
        benchmark::RegisterBenchmark((std::string("MenuIconTap/") + page).c_str(),
                                     [page](benchmark::State& st) { BM_MenuIconTap(st, page); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& s : scenes) {
        benchmark::RegisterBenchmark(("TapToSound/" + s).c_str(), [s](benchmark::State& st) { BM_TapToSound(st, s); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

const std::vector<std::string>& failures() { return failureList(); }

} // namespace scenebench
