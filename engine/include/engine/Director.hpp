#pragma once
// The director owns the frame loop and the running scene, and the scheduler, action
// manager and event dispatcher every node uses.
//
// One frame is mainLoop(dt): the event log's time is set, the scheduler ticks (functions
// queued for the main thread, per-frame updates, timers, then the action manager), then a
// pending scene change is applied, then the frame count advances. In a window the host
// steps it with real time; headless, exactly 1/60 s a frame. While the animation is stopped
// (the app is in the background) mainLoop does nothing at all: time is frozen.
//
// Scenes. Exactly one scene is alive: replaceScene() takes effect at the end of the frame,
// where the old scene exits, is cleaned up (its actions, timers and listeners stop) and is
// released; then the new one enters and, on stage, its nodes hear
// onEnterTransitionDidFinish (Node.hpp). Only during a transition are two scenes alive;
// input is ignored meanwhile, and the incoming scene goes on stage when it ends.
//
// A leaked singleton: nodes held by other singletons may be destroyed at exit and still
// reach it.

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// The output the director draws onto, as far as the app sees it: a name (the window
// title) and a frame rectangle in pixels. Hosts read it; the app only creates one.
class View {
public:
    static std::unique_ptr<View> createWithRect(std::string name, Rect frame, float zoom = 1.0f);
    [[nodiscard]] const std::string& getName() const { return name_; }
    [[nodiscard]] Rect getFrame() const { return frame_; }
    [[nodiscard]] float getZoom() const { return zoom_; }

private:
    View(std::string name, Rect frame, float zoom) : name_(std::move(name)), frame_(frame), zoom_(zoom) {}
    std::string name_;
    Rect frame_;
    float zoom_;
};

enum class ResolutionPolicy { EXACT_FIT };

class Director {
public:
    static Director* getInstance();

    // --- scenes -----------------------------------------------------------------------
    // The first scene, entered at once. Emits the "scene" event.
    void runWithScene(RefPtr<Scene> scene);
    // The scene (or transition) to show from the end of this frame. Emits the "scene"
    // event with the class of the scene's first child (the game layer), or of the scene
    // itself when it has none; for a transition, of its incoming scene.
    void replaceScene(RefPtr<Scene> scene);
    [[nodiscard]] Scene* getRunningScene() const { return running_.get(); }
    [[nodiscard]] bool isInTransition() const;

    // --- the view and the design resolution ---------------------------------------------
    void setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }
    [[nodiscard]] View* getOpenGLView() const { return view_.get(); }
    // Exact fit: the design rectangle is stretched onto the whole output.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy = ResolutionPolicy::EXACT_FIT);
    [[nodiscard]] Size getWinSize() const { return design_; }
    [[nodiscard]] Size getVisibleSize() const { return design_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    // The output's pixel size (window drawable or off-screen surface).
    void setFrameSize(float width, float height) { frame_ = {width, height}; }
    [[nodiscard]] Size getFrameSize() const { return frame_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }

    // --- the frame loop -----------------------------------------------------------------
    // Seconds per frame the host aims at.
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    [[nodiscard]] bool isAnimating() const { return animating_; }
    // One frame of dt seconds (see the top of this file).
    void mainLoop(float dt);
    // Draws the running scene.
    void drawScene(Renderer& renderer);
    [[nodiscard]] std::uint64_t getTotalFrames() const { return frames_; }
    [[nodiscard]] double getTotalTime() const { return time_; }
    // The dt of the last frame.
    [[nodiscard]] float getDeltaTime() const { return lastDt_; }

    // Ends the app: emits "end"; the host stops once hasEnded() is true.
    void end();
    [[nodiscard]] bool hasEnded() const { return ended_; }

    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_.get(); }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    // Drops the scenes and every timer, action and listener, and restores the defaults
    // (768 x 1280, 1/60 s, animating, frame 0). Between tests and runs.
    void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    friend class TransitionScene;
    Director();
    ~Director();

    // Swaps the pending scene in: the old one exits, is cleaned up and released.
    void applyPendingScene();
    void setNextSceneQuietly(RefPtr<Scene> scene);  // a transition handing over its scene

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<View> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    Size design_{768, 1280};
    Size frame_{768, 1280};
    double interval_ = 1.0 / 60;
    double time_ = 0;
    float lastDt_ = 0;
    std::uint64_t frames_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
};

} // namespace engine
