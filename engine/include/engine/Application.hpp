#pragma once
// The application delegate: the app derives from it and the host drives it. The host
// constructs the one delegate, calls applicationDidFinishLaunching() once, and reports the
// app going to the background and back (window minimised and restored on the desktop,
// the script's "background" / "foreground" headless).


namespace engine {

// The bits the app asks for in its drawing surface. The desktop and headless hosts draw
// through SDL's renderer and ignore them.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The delegate constructed last (null before and after its life).
    static Application* getInstance();

    // Asked before the view is made; the override calls setGLContextAttrs.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // True while the app wants its window kept as it is against a child at the keyboard
    // (asked every frame): the desktop host then ignores the keys that change the window
    // and, in full screen, holds the keyboard and hides the mouse cursor while touches play.
    [[nodiscard]] virtual bool locksWindow() const { return false; }

    // Kept for the hosts to read; nothing else is done with them on the desktop.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    [[nodiscard]] static GLContextAttrs getGLContextAttrs();
};

} // namespace engine
