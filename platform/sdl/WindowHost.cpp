/*
 * Opens the game's window, turns SDL's events into engine touches and keys, and paces the frames
 * until the player or the director ends the program. runDesktop prepares SDL, the services and the
 * application, then hands over to run, which calls frame again and again. Each frame drains the
 * events, sends the finger moves still waiting, advances the director and then draws. Mouse and
 * fingers share one set of touch ids and are dropped together when the window loses focus or is
 * minimised. Window coordinates serve for input and output pixels for drawing, and both are fitted
 * to the same design size.
 */
#include "platform/sdl/WindowHost.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/SdlRenderer.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/TextureCache.hpp"
#include "platform/Options.hpp"
#include "platform/DesktopKeys.hpp"
#include "platform/LetterBox.hpp"
#include "platform/Paths.hpp"
#include "platform/Services.hpp"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace platform::sdl {
namespace {

constexpr double kDesignAspect = 768.0 / 1280.0;  // width / height
constexpr double kScreenShare = 0.9;              // of the usable height (or width)

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

} // namespace

std::unique_ptr<WindowHost> WindowHost::create(const WindowConfig& config) {
    int w = config.width, h = config.height;
    // A width or height of zero or less asks for a size worked out from the screen. With 1920 x
    // 1080 usable, h is 972 and w is 583. With 500 x 1000, h is 900 and w would be 540, over the
    // 450 allowed, so w becomes 450 and h 750.
    if (w <= 0 || h <= 0) {
        // Portrait, as tall as the screen comfortably allows, never wider than it.
        SDL_Rect usable{0, 0, 1280, 1024};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            engine::log("window: no display bounds (%s); assuming 1280 x 1024", SDL_GetError());
        h = static_cast<int>(usable.h * kScreenShare);
        w = static_cast<int>(h * kDesignAspect);
        if (w > usable.w * kScreenShare) {
            w = static_cast<int>(usable.w * kScreenShare);
            h = static_cast<int>(w / kDesignAspect);
        }
        // Rounding down on a tiny display could give 0, so each side is kept at 1 or more.
        w = std::max(w, 1);
        h = std::max(h, 1);
    }
    // Full screen comes after, the host's own way (switchFullScreen).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A held keyboard keeps Alt+Tab too, where the window system lets it.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        engine::log("window: cannot open a %d x %d window: %s", w, h, SDL_GetError());
        return nullptr;
    }
    // Until the host exists nothing else owns the window, so a failure here has to destroy it.
    // From the constructor on, the host's destructor does that.
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::forWindow(window, true);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto host = std::unique_ptr<WindowHost>(new WindowHost(window, std::move(renderer)));
    // Done on the finished host so that switchFullScreen can note the windowed place and size to
    // come back to.
    if (config.fullscreen) host->switchFullScreen();
    return host;
}

WindowHost::WindowHost(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {
    // Tells the director the output size before the first frame or touch needs it.
    updateFrameSize();
}

WindowHost::~WindowHost() {
    bands_.reset();     // its textures belong to the renderer
    renderer_.reset();  // before its window
    SDL_DestroyWindow(window_);
}

engine::Vec2 WindowHost::toDesign(float x, float y) const { return letterBox().toDesign({x, y}); }

// Uses the window's size, not the renderer's output size, because mouse positions are in window
// units. On a high-density display a 1000-wide window may have an output 2000 wide, and fitting
// input to that would put every touch in the wrong place.
LetterBox WindowHost::letterBox() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return LetterBox::fit(engine::Director::getInstance()->getWinSize(),
                          {static_cast<float>(w), static_cast<float>(h)});
}

void WindowHost::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// The desktop flag contains the plain full-screen bit, so either kind of full screen counts.
bool WindowHost::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void WindowHost::updateFrameSize() {
    engine::Director::getInstance()->setFrameSize(static_cast<float>(renderer_->outputWidth()),
                                                  static_cast<float>(renderer_->outputHeight()));
}

void WindowHost::cancelTouches() {
    // Noted before the state is cleared, so the engine hears of a cancel only when something was
    // held. Moves still waiting are discarded, and a later move or release of a cancelled touch
    // finds nothing held and is ignored.
    const bool any = mouseDown_ || !fingers_.empty();
    mouseDown_ = false;
    fingers_.clear();
    fingerMoves_.clear();
    if (any) dispatcher()->cancelAllTouches();
}

void WindowHost::toBackground() {
    // A repeated minimise event does nothing, so the application gets one call per change. Touches
    // are cancelled before it is told, and the flag set first keeps new ones from starting.
    if (background_) return;
    background_ = true;
    cancelTouches();
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void WindowHost::toForeground() {
    if (!background_) return;
    background_ = false;
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

void WindowHost::handle(const SDL_Event& e) {
    // Comes before the switch so that it also sees events ignored there, such as mouse motion with
    // no button held.
    watchPointer(e);
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != SDL_GetWindowID(window_)) break;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: toBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back either way; toForeground does nothing if it was not in
        // the background.
        case SDL_WINDOWEVENT_MAXIMIZED: toForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateFrameSize(); break;
        // The release may go to another window, which would leave a touch held for good.
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouches(); break;
        default: break;
        }
        break;
    // The mouse is touch 0. SDL also makes mouse events out of a touch screen's first
    // finger; the fingers themselves come below, so those are left out.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button != SDL_BUTTON_LEFT || background_ || mouseDown_) break;
        // Finger moves that came earlier are sent first, here and before each other touch event,
        // so the engine gets touches in the order they happened.
        flushFingerMoves();
        mouseDown_ = true;
        dispatcher()->dispatchTouch(engine::TouchPhase::Began, 0, toDesign(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        flushFingerMoves();
        dispatcher()->dispatchTouch(engine::TouchPhase::Moved, 0, toDesign(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // A release counts only for a press that was passed on and not cancelled since.
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        flushFingerMoves();
        mouseDown_ = false;
        dispatcher()->dispatchTouch(engine::TouchPhase::Ended, 0, toDesign(float(e.button.x), float(e.button.y)));
        break;
    // Fingers: positions come as shares of the window; touches SDL makes up from the mouse
    // are the mouse's own business.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        // A share of 0.5 in a window 800 wide is 400, which the letter-box then maps to the
        // design.
        const engine::Vec2 at = toDesign(e.tfinger.x * float(w), e.tfinger.y * float(h));
        if (e.type == SDL_FINGERDOWN) fingerDown(e.tfinger.touchId, e.tfinger.fingerId, at);
        else if (e.type == SDL_FINGERMOTION) fingerMoved(e.tfinger.touchId, e.tfinger.fingerId, at);
        else fingerUp(e.tfinger.touchId, e.tfinger.fingerId, at);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        keys_.key(e.key.keysym.sym, e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
    default: break;
    }
}

void WindowHost::fingerDown(std::int64_t device, std::int64_t finger, engine::Vec2 at) {
    if (background_) return;
    flushFingerMoves();
    // The device is part of the key because two touch devices may use the same finger id.
    const auto key = std::pair{device, finger};
    if (fingers_.contains(key)) return;  // a second down without an up: the first goes on
    // The lowest id no finger holds; 0 is the mouse's.
    auto held = [this](int n) {
        return std::any_of(fingers_.begin(), fingers_.end(), [n](const auto& f) { return f.second == n; });
    };
    // With fingers holding 1 and 3 the next one gets 2. An id is free again once its finger is
    // lifted, so ids stay small.
    int id = 1;
    while (held(id)) ++id;
    fingers_[key] = id;
    dispatcher()->dispatchTouch(engine::TouchPhase::Began, id, at);
}

void WindowHost::fingerMoved(std::int64_t device, std::int64_t finger, engine::Vec2 at) {
    auto it = fingers_.find({device, finger});
    // A finger whose press was ignored or cancelled has no id, so its moves are dropped.
    if (it == fingers_.end()) return;
    // A finger moving twice in one round: its first move goes over first.
    for (const engine::TouchPoint& p : fingerMoves_)
        if (p.id == it->second) {
            // This keeps at most one point per finger in a batch. If finger 1 moves, then 2, then
            // 1 again, the first two go together and the third starts a new batch.
            flushFingerMoves();
            break;
        }
    fingerMoves_.push_back({it->second, at});
}

void WindowHost::fingerUp(std::int64_t device, std::int64_t finger, engine::Vec2 at) {
    auto it = fingers_.find({device, finger});
    if (it == fingers_.end()) return;
    // The finger's last move has to reach the engine before its end does.
    flushFingerMoves();
    const int id = it->second;
    // Freed before the dispatch, so the finger no longer counts as held while the engine handles
    // its end.
    fingers_.erase(it);
    dispatcher()->dispatchTouch(engine::TouchPhase::Ended, id, at);
}

void WindowHost::flushFingerMoves() {
    if (fingerMoves_.empty()) return;
    // The batch is taken out before it is dispatched, so anything queued or flushed during the
    // dispatch starts from an empty list. The clear is there because a moved-from vector has no
    // promised contents.
    const std::vector<engine::TouchPoint> moves = std::move(fingerMoves_);
    fingerMoves_.clear();
    dispatcher()->dispatchTouches(engine::TouchPhase::Moved, moves);
}

// Runs one round and returns false when the loop should stop. The end is checked after the events
// and again after the director's step, so nothing is drawn once the director has ended.
bool WindowHost::frame(float dt) {
    auto* director = engine::Director::getInstance();
    SDL_Event e;
    while (!quit_ && !director->hasEnded() && SDL_PollEvent(&e)) handle(e);
    // Moves left from the last events go out now, so this step of the director already sees them.
    flushFingerMoves();
    if (quit_ || director->hasEnded()) return false;
    director->mainLoop(dt);
    if (director->hasEnded()) return false;
    applyLock();
    // In the background the director still advances; only the drawing is left out.
    if (!background_) drawFrame();
    // The frame after a new scene's first: what the scene left freed is handed back to the
    // system (the allocator keeps freed pages in the middle of its heap otherwise).
    if (director->getRunningScene() != shownScene_) {
        shownScene_ = director->getRunningScene();
        // The count drops by one in each later frame: 2 in the frame that sees the change, 1 in
        // the next, and the trim in the one after. Another change of scene meanwhile starts it
        // again.
        trimAfter_ = 2;
    } else if (trimAfter_ > 0 && --trimAfter_ == 0) {
        malloc_trim(0);
    }
    return true;
}

// --- the letter-box, full screen and the lock ------------------------------------------------

void WindowHost::drawFrame() {
    // Fitted to output pixels, since the viewport is set on the renderer; letterBox does the same
    // in window units for input.
    const LetterBox box = LetterBox::fit(engine::Director::getInstance()->getWinSize(),
                                         {static_cast<float>(renderer_->outputWidth()),
                                          static_cast<float>(renderer_->outputHeight())});
    renderer_->setViewport(box.viewport);
    renderer_->beginFrame({0, 0, 0, 255});
    engine::Director::getInstance()->drawScene(*renderer_);
    // The bands are made from the picture's edges, so the scene has to be drawn first, and they
    // have to be painted before present, after which the back buffer can no longer be relied on.
    bands_.paint(*renderer_, box);
    renderer_->present();
}

void WindowHost::switchFullScreen() {
    const bool entering = !isFullscreen();
    if (entering) {
        // Where it goes back to; then the display's place and size, for a window system
        // that does not resize a full-screen window itself.
        int x = 0, y = 0, w = 1, h = 1;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        // Saved before the window is moved below, or the display's own place and size would be
        // stored instead.
        windowed_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
        SDL_Rect display;
        // The display index is negative on failure; the first display is used then.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, entering ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::log("window: cannot switch full screen: %s", SDL_GetError());
    if (!entering) {
        // The old size and place are put back only after full screen has been left, so that they
        // apply to the ordinary window.
        SDL_SetWindowSize(window_, static_cast<int>(windowed_.size.width), static_cast<int>(windowed_.size.height));
        SDL_SetWindowPosition(window_, static_cast<int>(windowed_.origin.x), static_cast<int>(windowed_.origin.y));
    }
    // The director's frame size is refreshed at once rather than with the size event, which is
    // handled in a later round.
    updateFrameSize();
}

void WindowHost::applyLock() {
    const bool lockedFull = isFullscreen() && windowLocked();
    // Called every frame, so SDL is asked only when the wanted state differs from the one last
    // set. Leaving full screen or lifting the lock releases the keyboard and shows the cursor on
    // the next frame.
    if (lockedFull != keyboardHeld_) {
        SDL_SetWindowKeyboardGrab(window_, lockedFull ? SDL_TRUE : SDL_FALSE);
        keyboardHeld_ = lockedFull;
    }
    const bool hide = lockedFull && touchPlays_;
    if (hide != cursorHidden_) {
        SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
        cursorHidden_ = hide;
    }
}

void WindowHost::watchPointer(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // Remembered even while nothing is locked, so the cursor is right from the first locked
        // frame.
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) touchPlays_ = true;
        break;
    case SDL_MOUSEMOTION:
        // SDL also moves the mouse for the first finger; only a real mouse shows the cursor.
        if (e.motion.which != SDL_TOUCH_MOUSEID) touchPlays_ = false;
        break;
    default: break;
    }
}

void WindowHost::run() {
    auto* director = engine::Director::getInstance();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        Uint64 now = SDL_GetPerformanceCounter();
        // After a stall, such as the window being dragged, the game advances by at most
        // kMaxFrameSeconds instead of jumping the whole gap.
        float dt = std::min(static_cast<float>((now - last) / ticks), kMaxFrameSeconds);
        last = now;
        if (!frame(dt)) break;
        // Minimised, nothing is drawn; a slow beat is enough to notice the restore.
        double interval = background_ ? 0.05 : director->getAnimationInterval();
        double spent = (SDL_GetPerformanceCounter() - now) / ticks;
        // Only the rest of the interval is slept. At 60 frames a second, a frame that took 10 ms
        // leaves 6.67 ms, cut to 6 whole milliseconds. The next dt is measured, so the rounding
        // does not add up.
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
    }
}

// Any driver other than the two invisible ones counts as a display. "offscreen" with nothing asked
// gives false; "dummy" with "Dummy" asked gives true, since case is ignored.
bool shownOnADisplay(const char* driver, const char* asked) {
    if (!driver) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return true;
    return asked && SDL_strcasecmp(asked, driver) == 0;
}

// Returns 0 after a normal run, 1 when the window cannot be opened, and 2 when there is no display
// or the launch fails.
int runDesktop(const Options& options, const AppFactory& makeApp) {
    // Seeded before the application is made, so the same seed gives the same drand48 sequence from
    // the start.
    if (options.seed) ::srand48(*options.seed);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "plumbrook: no display could be opened (" << SDL_GetError() << ")\n";
        return 2;
    }
    // With no display to reach, SDL falls back to drawing off screen: a window nobody
    // sees. Only when that is asked for (SDL_VIDEODRIVER) is it a display.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !shownOnADisplay(driver, SDL_getenv("SDL_VIDEODRIVER"))) {
        std::cerr << "plumbrook: no display could be opened (no X11 or Wayland display is set: DISPLAY, "
                     "WAYLAND_DISPLAY; SDL found only its \""
                  << (driver ? driver : "") << "\" driver)\n";
        SDL_Quit();
        return 2;
    }
    engine::Resources::instance().setAssetRoot(options.res.empty() ? defaultAssetRoot() : options.res);
    if (!options.settings.empty()) engine::SettingsStore::instance().open(options.settings);
    startDesktopServices();

    std::unique_ptr<engine::Application> app = makeApp ? makeApp() : nullptr;
    // Called while there is no window yet, because context attributes affect only windows created
    // after them.
    if (app) app->initGLContextAttrs();
    int code = 0;
    std::unique_ptr<WindowHost> host =
        WindowHost::create({options.windowWidth, options.windowHeight, options.fullscreen, "Plumbrook"});
    if (!host) {
        std::cerr << "plumbrook: cannot open the window\n";
        code = 1;
    } else {
        std::string why;
        if (!launch(app.get(), options.start, why)) {
            std::cerr << "plumbrook: " << why << '\n';
            code = 2;
        } else {
            // Without a view the window keeps the title it was created with.
            if (auto* view = engine::Director::getInstance()->getOpenGLView()) host->setTitle(view->getName());
            host->run();
        }
    }

    // Reached after a failed window or launch too. The director lets go first, then the
    // application, then the host with its renderer and window. SDL_Quit comes last because the
    // host's destructor still calls SDL.
    engine::Director::getInstance()->reset();
    app.reset();
    host.reset();
    engine::TextureCache::instance().removeAllTextures();
    stopServices();
    SDL_Quit();
    return code;
}

} // namespace platform::sdl
