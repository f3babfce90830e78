#pragma once
// The desktop host: one portrait SDL window showing the director's running scene.
//
// The window is sized to fit the screen (90 % of the usable height, the design aspect)
// unless a size is given, and may be resized: the design area (768 x 1280) keeps its
// proportions, scaled to fit and centred, with the spare width or height painted as a
// calm continuation of the picture's edges (platform/LetterBox.hpp). Input becomes engine
// input through the same transform: the left mouse button is touch 0 (down, moves while
// held, up; in design units, origin bottom left); each finger on a touch screen is a touch
// of its own (ids from 1 up, the lowest free one), and fingers that moved in the same round
// of window events reach the app together, as a phone's screen reports them; the mouse
// events SDL makes up from fingers are left out. Keys as platform/DesktopKeys.hpp says
// (Escape and Backspace the back key, letters, digits, F11 full screen). Minimising the window
// sends the app to the background, restoring it brings it back. Frames run at the
// director's animation interval with real time; a long pause (a stalled machine, a
// debugger) counts as one short frame so that nothing jumps.
//
// Full screen covers the display the window is on; the window takes the display's size
// itself as well, so that the picture follows at once also where no window manager
// answers the request, and takes its old place and size back on the way out. While the
// app locks its window (Parent Mode) F11 does nothing, and in full screen the window holds
// the keyboard (the system's window-switching keys reach the app where the window system
// allows it) and the mouse cursor hides once touches play, until the mouse moves. The
// window's close button closes it always.
//
// Needs SDL's video subsystem initialised. The host does not own the app; it reaches it
// through engine::Application::getInstance().

#include "engine/Types.hpp"
#include "platform/DesktopKeys.hpp"
#include "platform/Launch.hpp"
#include "platform/LetterBox.hpp"

#include "engine/Events.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
}

namespace platform {
struct Options;
}

namespace platform::sdl {

struct WindowConfig {
    int width = 0, height = 0;  // pixels; 0: fit the screen
    bool fullscreen = false;
    std::string title = "Plumbrook";
};

class WindowHost {
public:
    // Null, with a log line, when SDL cannot make the window or a renderer for it.
    [[nodiscard]] static std::unique_ptr<WindowHost> create(const WindowConfig& config);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Handles the pending SDL events, then runs one director frame of `dt` seconds and
    // draws it. False once the window was closed or the app ended.
    bool frame(float dt);
    // Frames until the window is closed or the app ends.
    void run();

    // Window coordinates (pixels from the top left) to design units, through the
    // letter-box: the one mapping of the mouse and the fingers.
    [[nodiscard]] engine::Vec2 toDesign(float x, float y) const;
    // Where the design area lies in the window now (window pixels).
    [[nodiscard]] LetterBox letterBox() const;
    // Into full screen or out of it (what F11 does when the window is not locked).
    void switchFullScreen();
    void setTitle(const std::string& title);
    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] bool isFullscreen() const;
    [[nodiscard]] bool inBackground() const { return background_; }
    [[nodiscard]] bool quitRequested() const { return quit_; }

    // The longest step one frame may take, in seconds.
    static constexpr float kMaxFrameSeconds = 0.1f;

private:
    WindowHost(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer);
    void handle(const SDL_Event& event);
    // The picture in the letter-box of the drawable, and its bands.
    void drawFrame();
    // Keyboard hold and cursor by the lock and full screen, each frame.
    void applyLock();
    // Touches hide the cursor (when locked in full screen); the mouse shows it again.
    void watchPointer(const SDL_Event& event);

    void toBackground();
    void toForeground();
    void updateFrameSize();
    // Fingers: their engine ids, and the moves of this round of events not yet handed over.
    void fingerDown(std::int64_t device, std::int64_t finger, engine::Vec2 at);
    void fingerMoved(std::int64_t device, std::int64_t finger, engine::Vec2 at);
    void fingerUp(std::int64_t device, std::int64_t finger, engine::Vec2 at);
    void flushFingerMoves();
    // Every touch in progress is over (the window went to the background or lost focus).
    void cancelTouches();

    SDL_Window* window_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    bool mouseDown_ = false;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;  // (device, finger) -> touch id
    std::vector<engine::TouchPoint> fingerMoves_;
    bool background_ = false;
    bool quit_ = false;

    DesktopKeys keys_{[this] { switchFullScreen(); }};
    EdgeBands bands_;                     // freed before the renderer
    engine::Rect windowed_;               // the place and size to go back to from full screen
    bool keyboardHeld_ = false;
    bool cursorHidden_ = false;
    bool touchPlays_ = false;             // the last pointer input came from a touch screen
    const void* shownScene_ = nullptr;    // the running scene at the last frame, compared only
    int trimAfter_ = 0;                   // frames until freed memory goes back to the system
};

// Whether SDL's video driver `driver` shows windows on a display: its off-screen and dummy
// drivers do not, unless `asked` (SDL_VIDEODRIVER) names them.
[[nodiscard]] bool shownOnADisplay(const char* driver, const char* asked);

// The desktop program: no display gives exit code 2 with one line; else the window, desktop audio and device, the app (or the --start
// scene), frames until the window closes. Returns the exit code.
[[nodiscard]] int runDesktop(const Options& options, const AppFactory& makeApp);

} // namespace platform::sdl
