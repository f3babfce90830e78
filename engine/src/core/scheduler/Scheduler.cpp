#include "engine/Scheduler.hpp"

#include "engine/ActionManager.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

// What the scheduler knows about one target: its live timers, its per-frame update and
// whether it is paused. The record goes away with the target's last timer or update.
struct Scheduler::Target {
    std::vector<Timer*> timers;
    Update* update = nullptr;
    bool paused = false;
};

struct Scheduler::Timer {
    Callback fn;
    void* target = nullptr;
    Ref* guard = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    unsigned repeat = 0;
    double elapsed = 0;
    unsigned fired = 0;
    bool waitingForDelay = false;
    bool dead = false;
    std::uint64_t startTick = 0;
    Target* owner = nullptr;

    [[nodiscard]] bool exhausted() const { return repeat != kRepeatForever && fired > repeat; }
};

struct Scheduler::Update {
    Callback fn;
    void* target = nullptr;
    Ref* guard = nullptr;
    int priority = 0;
    std::uint64_t order = 0;
    bool dead = false;
    std::uint64_t startTick = 0;
    Target* owner = nullptr;
};

namespace {

// Keeps a counted target alive while its own callback runs. A count of 0 means the
// object is still being built (its factory has not taken it yet): leave it alone.
RefPtr<Ref> guardOf(Ref* guard) {
    return guard && guard->referenceCount() > 0 ? RefPtr<Ref>(guard) : RefPtr<Ref>();
}

} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Callbacks may hold objects whose destruction calls back in here: take everything
    // out first, then let it go.
    auto timers = std::move(timers_);
    auto updates = std::move(updates_);
    targets_.clear();
}

Scheduler::Target& Scheduler::targetFor(void* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    return it->second;
}

void Scheduler::dropTargetIfEmpty(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.timers.empty() && !it->second.update) targets_.erase(it);
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                         std::string key) {
    scheduleTimer(std::move(fn), target, nullptr, interval, repeat, delay, paused, std::move(key));
}

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused, std::string key) {
    scheduleTimer(std::move(fn), target, nullptr, interval, kRepeatForever, 0.0f, paused, std::move(key));
}

void Scheduler::scheduleTimer(Callback fn, void* target, Ref* guard, float interval, unsigned repeat, float delay,
                              bool paused, std::string key) {
    assert(target && "a timer needs a target");
    assert(fn && "a timer needs a function");
    Target& owner = targetFor(target, paused);
    // The same key again: the new timer takes the old one's place, callback, timing and
    // all. The old callback may be the one running now (it stays until the sweep), and
    // is let go only once the new timer is in place, since what it held may call back in.
    Callback replaced;
    for (Timer* existing : owner.timers) {
        if (existing->key == key) {
            replaced = retireTimer(*existing);
            break;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->guard = guard;
    timer->key = std::move(key);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = timer->delay > 0;
    timer->startTick = tick_;
    timer->owner = &owner;
    owner.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
    ++liveTimers_;
}

Scheduler::Callback Scheduler::retireTimer(Timer& timer) {
    if (timer.dead) return {};
    timer.dead = true;
    dirty_ = true;
    --liveTimers_;
    auto& list = timer.owner->timers;
    list.erase(std::find(list.begin(), list.end(), &timer));
    // The callback (and what it captured) is freed by the caller unless it may be running.
    return ticking_ ? Callback{} : std::move(timer.fn);
}

void Scheduler::killTimer(Timer& timer) {
    Callback doomed = retireTimer(timer);
    dropTargetIfEmpty(timer.target);
}

void Scheduler::killUpdate(Update& update) {
    if (update.dead) return;
    update.dead = true;
    dirty_ = true;
    --liveUpdates_;
    update.owner->update = nullptr;
    Callback doomed;
    if (!ticking_) doomed = std::move(update.fn);
    dropTargetIfEmpty(update.target);
}

void Scheduler::unschedule(std::string_view key, const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (Timer* timer : it->second.timers) {
        if (timer->key == key) {
            killTimer(*timer);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Killing the last entry erases the record, so work from copies.
    std::vector<Timer*> timers = it->second.timers;
    Update* update = it->second.update;
    for (Timer* timer : timers) killTimer(*timer);
    if (update) killUpdate(*update);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) killTimer(*timer);
    for (auto& update : updates_) killUpdate(*update);
    {
        std::lock_guard lock(mainThreadMutex_);
        mainThreadFunctions_.clear();
    }
    if (!ticking_) sweep();
}

bool Scheduler::isScheduled(std::string_view key, const void* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [&](const Timer* timer) { return timer->key == key; });
}

void Scheduler::scheduleUpdateFunction(Callback fn, void* target, Ref* guard, int priority, bool paused) {
    assert(target && "an update needs a target");
    Target& owner = targetFor(target, paused);
    if (owner.update) {
        if (owner.update->priority == priority) return;
        // A new priority: the old entry dies, the new one takes its place in the order.
        Update* old = owner.update;
        old->dead = true;
        dirty_ = true;
        --liveUpdates_;
        owner.update = nullptr;
    }
    auto update = std::make_unique<Update>();
    update->fn = std::move(fn);
    update->target = target;
    update->guard = guard;
    update->priority = priority;
    update->order = ++updateOrder_;
    update->startTick = tick_;
    update->owner = &owner;
    owner.update = update.get();
    updates_.push_back(std::move(update));
    ++liveUpdates_;
    updatesUnsorted_ = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.update) killUpdate(*it->second.update);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.update;
}

void Scheduler::pauseTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard lock(mainThreadMutex_);
    mainThreadFunctions_.push_back(std::move(fn));
}

std::size_t Scheduler::timerCount() const { return liveTimers_; }
std::size_t Scheduler::updateCount() const { return liveUpdates_; }

void Scheduler::runTimer(Timer& timer, double dt) {
    auto fire = [&](double passed) {
        ++timer.fired;
        RefPtr<Ref> keep = guardOf(timer.guard);
        // The timer stays allocated until the sweep, so its function may unschedule it.
        timer.fn(static_cast<float>(passed));
    };

    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.waitingForDelay = false;
        fire(timer.delay);
        if (timer.dead) return;
        if (timer.exhausted()) {
            killTimer(timer);
            return;
        }
        // An every-frame timer fires once a tick, the delayed call included.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            return;
        }
    }
    if (timer.interval <= 0) {
        double passed = timer.elapsed;
        timer.elapsed = 0;
        fire(passed);
        if (!timer.dead && timer.exhausted()) killTimer(timer);
        return;
    }
    // Catch up when a long frame covers several intervals; leftover time carries over.
    while (!timer.dead && timer.interval > 0 && timer.elapsed + kTimeEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        fire(timer.interval);
        if (!timer.dead && timer.exhausted()) killTimer(timer);
    }
}

void Scheduler::update(float dt) {
    assert(!ticking_ && "Scheduler::update called from inside a tick");
    ++tick_;
    ticking_ = true;

    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(mainThreadMutex_);
        functions.swap(mainThreadFunctions_);
    }
    for (auto& fn : functions) fn();

    if (updatesUnsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        updatesUnsorted_ = false;
    }
    // Entries appended during the loop (started this tick) are skipped by their tick.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Update* update = updates_[i].get();
        if (update->dead || update->startTick == tick_ || update->owner->paused) continue;
        RefPtr<Ref> keep = guardOf(update->guard);
        update->fn(dt);
    }

    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->startTick == tick_ || timer->owner->paused) continue;
        runTimer(*timer, dt);
    }

    if (actionManager_) actionManager_->update(dt);

    ticking_ = false;
    if (dirty_) sweep();
}

void Scheduler::sweep() {
    dirty_ = false;
    // Dead entries leave the lists first; their callbacks are destroyed afterwards, when
    // the lists are consistent again, since a destructor may call back in here.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<Update>> deadUpdates;
    auto split = [](auto& list, auto& graveyard) {
        auto keep = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->dead; });
        graveyard.insert(graveyard.end(), std::make_move_iterator(keep), std::make_move_iterator(list.end()));
        list.erase(keep, list.end());
    };
    split(timers_, deadTimers);
    split(updates_, deadUpdates);
}

} // namespace engine
