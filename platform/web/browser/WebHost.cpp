// The web page's host: the app on a canvas, driven by the page (platform/web/page/plumbrook.js).
//
// The page fetches the asset tree into the file system under /assets before the program
// starts, makes the WebGL context, and then calls in: web_frame() every animation frame
// with the real time since the last one, web_pointer() for pointer events, web_key_back()
// for Escape and the browser's back gesture, web_visibility() when the page is hidden or
// shown, web_resize() when the canvas changes size. The host installs the engine's backends
// as the desktop does: Web Audio, the browser as the device, the settings in local
// storage, WebGL for drawing and for render textures.
//
// The test hooks (web_test_*) open a scene the way the headless runner does (a seed, a
// pinned clock, fresh settings kept in memory, exactly 1/60 s a frame) and draw a frame
// off-screen at the design size, so the browser tests compare pictures with the runner's.

#include "engine/Application.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Clock.hpp"
#include "engine/Content.hpp"
#include "engine/Device.hpp"
#include "engine/DeviceBackend.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/JavaBridge.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Trace.hpp"
#include "platform/AppFactory.hpp"
#include "platform/LetterBox.hpp"
#include "platform/Launch.hpp"
#include "platform/java/AppJavaSide.hpp"
#include "platform/web/PointerInput.hpp"
#include "platform/web/StorageSettings.hpp"
#include "platform/web/WebAudio.hpp"
#include "platform/web/browser/WebGlRenderer.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

// --- the page's side ------------------------------------------------------------------

EM_JS(void, js_audio_preload, (const char* path), { Module.webAudio.preload(UTF8ToString(path)); });
EM_JS(void, js_audio_start, (int id, const char* path, int loop, float volume),
      { Module.webAudio.start(id, UTF8ToString(path), !!loop, volume); });
EM_JS(void, js_audio_stop, (int id), { Module.webAudio.stop(id); });
EM_JS(void, js_audio_stop_all, (), { Module.webAudio.stopAll(); });
EM_JS(void, js_audio_volume, (int id, float volume), { Module.webAudio.setVolume(id, volume); });

// Local storage, which a browser may refuse (switched off, private, full): the reason
// comes back as the error.
EM_JS(char*, js_storage_get, (const char* key, int* refused), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        HEAP32[refused >> 2] = 0;
        if (v === null) return 0;
        var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
    } catch (e) {
        HEAP32[refused >> 2] = 1;
        var m = String(e && e.name ? e.name + ": " + e.message : e), k = lengthBytesUTF8(m) + 1, q = _malloc(k);
        stringToUTF8(m, q, k);
        return q;
    }
});
EM_JS(char*, js_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        var m = String(e && e.name ? e.name + ": " + e.message : e), k = lengthBytesUTF8(m) + 1, q = _malloc(k);
        stringToUTF8(m, q, k);
        return q;
    }
});

EM_JS(void, js_alert, (const char* title, const char* text), { Module.webShell.alert(UTF8ToString(title), UTF8ToString(text)); });
// A new tab with no way back to this page (noopener); false when the browser blocked it.
EM_JS(int, js_open_url, (const char* url), { return Module.webShell.openUrl(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, js_ended, (), { Module.webShell.ended(); });
EM_JS(void, js_vibrate, (int ms), { Module.webShell.vibrate(ms); });
EM_JS(void, js_cannot_start, (), { Module.webShell.cannotStart(); });
EM_JS(void, js_event_line, (const char* line), { Module.webShell.eventLine(UTF8ToString(line)); });

// The files that arrive while the app runs (the page's loader).
EM_JS(double, js_content_progress, (const char* group), {
    return Module.webContent ? Module.webContent.progress(UTF8ToString(group)) : 1;
});
EM_JS(void, js_content_request, (const char* group), {
    if (Module.webContent) Module.webContent.request(UTF8ToString(group));
});
// The scene the page asks to start at (a menu page, when it has just taken up a new build).
EM_JS(char*, js_start_scene, (), {
    var s = String(Module.startScene || "");
    var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});

namespace platform::web {
namespace {

std::string taken(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

class PageVoices final : public WebAudio::Voices {
public:
    void preload(const std::string& path) override { js_audio_preload(path.c_str()); }
    void start(int id, const std::string& path, bool loop, float volume) override {
        js_audio_start(id, path.c_str(), loop ? 1 : 0, volume);
    }
    void stop(int id) override { js_audio_stop(id); }
    void stopAll() override { js_audio_stop_all(); }
    void setVolume(int id, float volume) override { js_audio_volume(id, volume); }
};

class PageContent final : public engine::ContentBackend {
public:
    float progress(std::string_view group) override { return float(js_content_progress(std::string(group).c_str())); }
    void request(std::string_view group) override { js_content_request(std::string(group).c_str()); }
};

class LocalStorage final : public StorageSettings::Storage {
public:
    std::optional<std::string> get(const std::string& key, std::string& error) override {
        int refused = 0;
        char* got = js_storage_get(key.c_str(), &refused);
        if (refused) {
            error = taken(got);
            return std::nullopt;
        }
        if (!got) return std::nullopt;
        return taken(got);
    }
    std::string set(const std::string& key, const std::string& value) override {
        return taken(js_storage_set(key.c_str(), value.c_str()));
    }
};

// The test hooks' settings: fresh for every scene they open, never the player's.
class MemoryStorage final : public StorageSettings::Storage {
public:
    std::optional<std::string> get(const std::string& key, std::string&) override {
        auto it = items_.find(key);
        return it == items_.end() ? std::nullopt : std::optional(it->second);
    }
    std::string set(const std::string& key, const std::string& value) override {
        items_[key] = value;
        return {};
    }

private:
    std::map<std::string, std::string> items_;
};

class BrowserDevice final : public engine::DeviceBackend {
public:
    void showMessageBox(std::string_view title, std::string_view text) override {
        js_alert(std::string(title).c_str(), std::string(text).c_str());
    }
    bool openUrl(std::string_view url) override { return js_open_url(std::string(url).c_str()) != 0; }
    // Only asked for when the vibration setting is on (the games check it first).
    void vibrate(int milliseconds) override { js_vibrate(milliseconds); }
};

// The event log, line by line, to the page (which keeps the last few hundred for tests
// and for a look in the console).
class PageLog final : public std::streambuf {
protected:
    int overflow(int c) override {
        if (c == EOF) return 0;
        if (c == '\n') {
            js_event_line(line_.c_str());
            line_.clear();
        } else {
            line_.push_back(char(c));
        }
        return c;
    }

private:
    std::string line_;
};

// The bands beside the picture on a phone or a wide screen, painted as the desktop paints
// them: the scene's edges continued (platform/LetterBox.hpp).
class PageBands final : public EdgeBands::Canvas {
public:
    explicit PageBands(WebGlRenderer& renderer) : renderer_(renderer) {}
    void finishScene() override { renderer_.endFrame(); }
    bool read(int x, int y, int w, int h, std::uint8_t* rgba) override { return renderer_.readOutput(x, y, w, h, rgba); }
    bool upload(int band, int w, int h, const std::uint8_t* rgba) override {
        engine::RefPtr<engine::Texture>& picture = pictures_[std::size_t(band)];
        if (!picture || picture->pixelsWide() != w || picture->pixelsHigh() != h) {
            picture = engine::make<engine::Texture>(w, h, std::vector<std::uint8_t>(rgba, rgba + std::size_t(w) * h * 4));
            picture->keepPixels();
        } else {
            std::copy(rgba, rgba + std::size_t(w) * h * 4, picture->mutablePixels());
            picture->markDirty();
        }
        return true;
    }
    void draw(int band, float x, float y, float w, float h) override {
        if (const engine::Texture* picture = pictures_[std::size_t(band)].get()) renderer_.drawOnOutput(*picture, x, y, w, h);
    }

private:
    WebGlRenderer& renderer_;
    std::array<engine::RefPtr<engine::Texture>, 2> pictures_;
};

struct Host {
    std::unique_ptr<WebGlRenderer> renderer;
    std::unique_ptr<PageBands> bandCanvas;
    platform::EdgeBands bands;
    std::unique_ptr<engine::Application> app;
    WebAudio* audio = nullptr;  // owned by the audio engine
    PointerInput input{[](engine::TouchPhase phase, int id, engine::Vec2 at) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, at);
    }};
    PageLog logBuffer;
    std::ostream log{&logBuffer};
    bool hidden = false;
    bool ended = false;
    bool contextLost = false;  // nothing is drawn until the browser gives WebGL back
    // Test runs: frames counted for the pinned clock.
    std::uint64_t testFrames = 0;
    std::string text;  // the last string handed to the page
    std::vector<std::uint8_t> shot;
};

Host& host() {
    static Host* h = new Host();  // lives as long as the page
    return *h;
}

void startServices() {
    engine::JavaBridge::setAppMethods(engine::java_side::registerAppMethods);
    engine::Device::setBackend(std::make_unique<BrowserDevice>());
    engine::Content::setBackend(std::make_unique<PageContent>());
    auto audio = std::make_unique<WebAudio>(std::make_unique<PageVoices>());
    host().audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));
    engine::TargetRenderer::setFactory([] { return host().renderer->makeView(); });
}

void finishFrame() {
    auto* director = engine::Director::getInstance();
    engine::trace::setTime(director->getTotalFrames(), director->getTotalTime());
    if (director->hasEnded() && !host().ended) {
        host().ended = true;
        engine::AudioEngine::stopAll();
        js_ended();
    }
}

bool makeContext() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.premultipliedAlpha = false;
    attrs.preserveDrawingBuffer = false;
    attrs.majorVersion = 2;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attrs);
    if (context <= 0) {
        attrs.majorVersion = 1;
        context = emscripten_webgl_create_context("#canvas", &attrs);
    }
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::log("web: this browser gives the page no WebGL");
        return false;
    }
    return true;
}

} // namespace
} // namespace platform::web

using platform::web::host;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_resize(int width, int height) {
    auto& h = host();
    if (!h.renderer) return;
    h.renderer->setOutputSize(width, height);
    h.input.setLetterbox(h.renderer->letterbox());
    engine::Director::getInstance()->setFrameSize(float(width), float(height));
}

// One frame of `dt` seconds, drawn. 0 once the app has ended.
EMSCRIPTEN_KEEPALIVE int web_frame(double dt) {
    auto& h = host();
    auto* director = engine::Director::getInstance();
    if (!h.renderer || h.ended) return 0;
    director->mainLoop(float(std::clamp(dt, 0.0, 0.1)));
    platform::web::finishFrame();
    if (h.ended) return 0;
    // Lost before the page has heard of it: nothing to draw into either.
    if (!h.contextLost && emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context())) h.contextLost = true;
    if (!h.hidden && !h.contextLost) {
        h.renderer->beginFrame({0, 0, 0, 255});
        director->drawScene(*h.renderer);
        if (!h.bandCanvas) h.bandCanvas = std::make_unique<platform::web::PageBands>(*h.renderer);
        h.bands.paint(*h.bandCanvas, platform::LetterBox::fit(h.renderer->letterbox().design,
                                                              {float(h.renderer->outputWidth()), float(h.renderer->outputHeight())}));
        h.renderer->endFrame();
    }
    return 1;
}

// phase: 0 down, 1 move, 2 up, 3 cancel. x, y: canvas pixels from the top left.
EMSCRIPTEN_KEEPALIVE void web_pointer(int phase, int pointerId, int button, double x, double y) {
    auto& h = host();
    if (h.hidden || h.ended) return;
    const engine::Vec2 at{float(x), float(y)};
    switch (phase) {
    case 0: h.input.down(pointerId, button, at); break;
    case 1: h.input.move(pointerId, at); break;
    case 2: h.input.up(pointerId, at); break;
    default: h.input.cancel(pointerId); break;
    }
}

EMSCRIPTEN_KEEPALIVE void web_key_back(int pressed) {
    if (host().ended) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, pressed != 0);
    platform::web::finishFrame();
}

// The page was hidden (another tab, the phone locked) or shown again.
// The browser took the page's WebGL context (a GPU reset, memory pressure): the games and
// their sound go on, nothing is drawn.
EMSCRIPTEN_KEEPALIVE void web_context_lost() { host().contextLost = true; }

// It came back: everything is uploaded again and the next frame shows the scene.
EMSCRIPTEN_KEEPALIVE int web_context_restored() {
    auto& h = host();
    h.contextLost = false;
    if (!h.renderer) return 0;
    h.bands.reset();
    h.bandCanvas.reset();
    return h.renderer->restoreContext() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_visibility(int visible) {
    auto& h = host();
    if (h.ended || (visible != 0) != h.hidden) return;
    h.hidden = !visible;
    auto* app = engine::Application::getInstance();
    if (h.hidden) {
        h.input.forgetAll();
        engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
        if (app) app->applicationDidEnterBackground();
    } else if (app) {
        app->applicationWillEnterForeground();
    }
}

EMSCRIPTEN_KEEPALIVE void web_audio_ended(int id) {
    if (host().audio) host().audio->ended(id);
}

// --- test hooks --------------------------------------------------------------------------

// Opens `scene` ("" for the app's launch) as the headless runner does: srand48(seed), the
// clock at clockNs and advancing 1/60 s a frame, fresh settings in memory. 1 when it opened.
EMSCRIPTEN_KEEPALIVE int web_test_open(const char* scene, double seed, double clockNs) {
    auto& h = host();
    auto* director = engine::Director::getInstance();
    director->reset();
    h.app.reset();
    engine::AudioEngine::stopAll();
    // Only now: the scene and the app just dropped may still draw numbers on their way out.
    ::srand48(long(seed));
    engine::ParticleSystem::resetRandom();
    engine::trace::reset();
    engine::trace::setTime(0, 0);
    h.testFrames = 0;
    h.ended = false;
    const auto base = std::int64_t(clockNs);
    engine::clock::setSource([base] { return base + std::int64_t(host().testFrames * 1000000000ull / 60); });
    auto& resources = engine::Resources::instance();
    resources.setSearchPaths({});
    engine::TextureCache::instance().removeAllTextures();
    engine::SettingsStore::instance().open(
        std::make_unique<platform::web::StorageSettings>(std::make_unique<platform::web::MemoryStorage>()),
        "test settings");
    director->setDesignResolutionSize(768, 1280);
    director->setAnimationInterval(1.0 / 60);
    h.app = platform::makeApplication();
    std::string why;
    if (!platform::launch(h.app.get(), scene, why)) {
        engine::log("web: %s", why.c_str());
        return 0;
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE void web_test_step(int frames) {
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames && !director->hasEnded(); ++i) {
        director->mainLoop(1.0f / 60.0f);
        ++host().testFrames;
        platform::web::finishFrame();
    }
}

// The touch a test makes, in design units: phase 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void web_test_touch(int phase, int id, double x, double y) {
    const auto p = phase == 0 ? engine::TouchPhase::Began : phase == 1 ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(p, id, {float(x), float(y)});
}

// The current frame drawn off-screen at 768 x 1280, RGBA rows from the top.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* web_test_shot() {
    auto& h = host();
    auto canvas = engine::make<engine::Texture>(768, 1280, std::vector<std::uint8_t>(768u * 1280u * 4u, 0));
    h.renderer->setSmoothing(false);
    h.renderer->beginTarget(*canvas, engine::Rect{0, 0, 768, 1280}, engine::Color4B{0, 0, 0, 255});
    engine::Director::getInstance()->drawScene(*h.renderer);
    h.renderer->endTarget();
    h.renderer->setSmoothing(true);
    h.shot.assign(canvas->pixels(), canvas->pixels() + 768u * 1280u * 4u);
    return h.shot.data();
}

// Bytes the renderer has read back from the GPU so far: a painting's strokes stay there.
EMSCRIPTEN_KEEPALIVE double web_test_read_back() { return double(host().renderer->readBackBytes()); }

// The director's time: seconds the app has run (frames of real time, at most 0.1 s each).
EMSCRIPTEN_KEEPALIVE double web_test_time() { return engine::Director::getInstance()->getTotalTime(); }

// The class of the running scene's game layer ("" when none).
EMSCRIPTEN_KEEPALIVE const char* web_test_scene() {
    auto& h = host();
    h.text.clear();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        const auto& children = scene->getChildren();
        h.text = std::string(children.empty() ? scene->className() : children.front()->className());
    }
    return h.text.c_str();
}

} // extern "C"

int main() {
    auto& h = host();
    engine::trace::setSink(&h.log);
    engine::Resources::instance().setAssetRoot("/assets");
    engine::SettingsStore::instance().open(
        std::make_unique<platform::web::StorageSettings>(std::make_unique<platform::web::LocalStorage>()),
        "local storage \"plumbrook-settings\"");
    if (!platform::web::makeContext() || !(h.renderer = platform::web::WebGlRenderer::create())) {
        js_cannot_start();
        return 1;
    }
    platform::web::startServices();
    h.app = platform::makeApplication();
    if (h.app) h.app->initGLContextAttrs();
    std::string why;
    // Only a menu page: the page asks for one when it has just taken up a new build.
    std::string start = platform::web::taken(js_start_scene());
    if (start != "MainScene" && start != "MainScene2") start.clear();
    if (!platform::launch(h.app.get(), start, why)) {
        engine::log("web: %s", why.c_str());
        js_cannot_start();
        return 1;
    }
    return 0;
}
