#pragma once
// The scheduler: every timed function of the app runs from its tick, once a frame.
//
// A tick (`update(dt)`, called by the director's frame) runs, in this order:
//   1. the functions queued with performFunctionInMainThread(),
//   2. the per-frame updates (scheduleUpdate), lowest priority first, equal priorities
//      in the order they were scheduled,
//   3. the timers, in the order they were scheduled,
//   4. the action manager wired in with setActionManager().
//
// Timers are keyed by (target, key). The target is only an identity: the scheduler
// never dereferences it, except that a `Ref` target scheduled through the typed
// overloads is retained while its own callback runs, so a callback that removes its
// node from the scene cannot pull the node out from under itself. Whoever schedules for
// a target unschedules it when the target goes away; Node::cleanup() does so for nodes.
//
// Timing: time accumulates in double precision, and a timer fires in the tick where its
// accumulated time reaches its due time within kTimeEpsilon, so at 1/60 s a frame a
// 1.0 s delay fires in exactly the 60th tick. A timer first waits `delay`, then fires
// every `interval`; with repeat n it fires n + 1 times (kRepeatForever: without end).
// Interval 0 fires every tick. Leftover time carries over to the next interval, so a
// repeating timer does not drift.
//
// Safety: timers and updates added, removed or re-scheduled from inside any callback are
// safe. One added during a tick first runs in the next tick; one removed during a tick
// never runs again, not even later in the same tick.

#include "engine/Ref.hpp"

#include <climits>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

// Tolerance of every time comparison of the timing core (timers, actions, animations):
// a due time counts as reached when the accumulated time is within this of it.
inline constexpr double kTimeEpsilon = 1e-4;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls fn every `interval` seconds after a first `delay`, repeat + 1 times in all.
    // If (target, key) is already scheduled, this one replaces it: the new callback,
    // interval, repeat and delay, counted from now. `paused` is the
    // target's pause state when this is its first timer or update; a target that already
    // has some keeps the state it has. The callback receives the time since its last
    // call (the delay for the first call, the interval after; the frame time for
    // interval 0).
    void schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string key);
    // Repeats without end, first call after one interval.
    void schedule(Callback fn, void* target, float interval, bool paused, std::string key);
    // Typed targets: the same, and the target is retained while its callback runs.
    template <class T>
        requires std::derived_from<T, Ref>
    void schedule(Callback fn, T* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string key) {
        scheduleTimer(std::move(fn), static_cast<void*>(target), static_cast<Ref*>(target), interval, repeat,
                      delay, paused, std::move(key));
    }
    template <class T>
        requires std::derived_from<T, Ref>
    void schedule(Callback fn, T* target, float interval, bool paused, std::string key) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0.0f, paused, std::move(key));
    }

    void unschedule(std::string_view key, const void* target);
    // Every timer and the per-frame update of the target.
    void unscheduleAllForTarget(const void* target);
    // Everything, and the queued main-thread functions.
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(std::string_view key, const void* target) const;

    // Per-frame update: calls target->update(dt) every tick. Scheduling it again for the
    // same target only changes its priority. A target whose isRunning() is false starts
    // paused.
    template <class T>
    void scheduleUpdate(T* target, int priority) {
        bool paused = false;
        if constexpr (requires { target->isRunning(); }) paused = !target->isRunning();
        scheduleUpdate(target, priority, paused);
    }
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        Ref* guard = nullptr;
        if constexpr (std::derived_from<T, Ref>) guard = static_cast<Ref*>(target);
        scheduleUpdateFunction([target](float dt) { target->update(dt); }, static_cast<void*>(target), guard,
                               priority, paused);
    }
    void scheduleUpdateFunction(Callback fn, void* target, Ref* guard, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    [[nodiscard]] bool isUpdateScheduled(const void* target) const;

    // Paused targets keep their timers and update but do not advance: their time stands
    // still. Node::onExit pauses a node's target, Node::onEnter resumes it. Pausing a
    // target that has nothing scheduled does nothing.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    // Runs fn once at the start of the next tick. Safe to call from any thread.
    void performFunctionInMainThread(std::function<void()> fn);

    // The action manager the tick advances after the timers (not owned).
    void setActionManager(ActionManager* manager) { actionManager_ = manager; }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_; }

    // One frame's tick.
    void update(float dt);

    // Counts, for tests and benchmarks.
    [[nodiscard]] std::size_t timerCount() const;
    [[nodiscard]] std::size_t updateCount() const;

private:
    struct Target;
    struct Timer;
    struct Update;

    void scheduleTimer(Callback fn, void* target, Ref* guard, float interval, unsigned repeat, float delay,
                       bool paused, std::string key);
    Target& targetFor(void* target, bool paused);
    void dropTargetIfEmpty(const void* target);
    void killTimer(Timer& timer);
    Callback retireTimer(Timer& timer);
    void killUpdate(Update& update);
    void runTimer(Timer& timer, double dt);
    void sweep();

    // Timers and updates live in these lists in the order they were scheduled; removal
    // marks an entry dead and the sweep at the end of a tick (or at once, outside a
    // tick) erases it, so no entry is freed while its callback may be running.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;  // sorted by priority, then age
    std::unordered_map<const void*, Target> targets_;
    std::size_t liveTimers_ = 0;
    std::size_t liveUpdates_ = 0;
    bool ticking_ = false;
    bool dirty_ = false;
    bool updatesUnsorted_ = false;
    std::uint64_t tick_ = 0;
    std::uint64_t updateOrder_ = 0;

    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadFunctions_;

    ActionManager* actionManager_ = nullptr;
};

} // namespace engine
