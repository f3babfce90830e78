// The scheduler on its own, ticked at 1/60 s: when timers fire and with what time, what
// re-scheduling replaces, what may be done from inside a callback, pausing, per-frame
// update order and functions queued for the main thread.

#include "engine/Scheduler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Scheduler;

constexpr float kFrame = 1.0f / 60;

struct Target {
    int id = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    // Ticks n frames; `frame` is the number of the frame being ticked (1 for the first).
    void tick(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            scheduler.update(dt);
        }
    }
    // A callback that notes the frame it ran in and the time it was handed.
    Scheduler::Callback recorder(std::vector<int>& frames, std::vector<float>* times = nullptr) {
        return [this, &frames, times](float dt) {
            frames.push_back(frame);
            if (times) times->push_back(dt);
        };
    }

    Scheduler scheduler;
    Target a, b, c;  // timer targets: only their addresses matter
    int frame = 0;
};

TEST_F(SchedulerTest, RepeatNFiresNPlusOneTimesAfterTheDelayThenEveryInterval) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> firedIn;
        std::vector<float> handed;  // the time each call receives
    };
    const auto forever = Scheduler::kRepeatForever;
    const std::vector<Case> cases = {
        {"repeat 2 fires three times", 0.5f, 2, 0, 300, {30, 60, 90}, {0.5f, 0.5f, 0.5f}},
        {"repeat 0 fires once, after its delay", 0.1f, 0, 1.0f, 300, {60}, {1.0f}},
        {"delay first, then the interval", 0.25f, forever, 0.5f, 120, {30, 45, 60, 75, 90, 105, 120},
         {0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
        {"interval 0 fires every frame", 0, 3, 0, 10, {1, 2, 3, 4}, {kFrame, kFrame, kFrame, kFrame}},
        {"delay then every frame", 0, 2, 0.05f, 10, {3, 4, 5}, {0.05f, kFrame, kFrame}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Scheduler s;
        int now = 0;
        std::vector<int> fired;
        std::vector<float> handed;
        s.schedule([&](float dt) { fired.push_back(now), handed.push_back(dt); }, &a, k.interval, k.repeat, k.delay,
                   false, "t");
        for (now = 1; now <= k.frames; ++now) s.update(kFrame);
        EXPECT_EQ(fired, k.firedIn);
        ASSERT_EQ(handed.size(), k.handed.size());
        for (std::size_t i = 0; i < handed.size(); ++i) EXPECT_NEAR(handed[i], k.handed[i], 1e-4) << "call " << i;
        EXPECT_EQ(s.isScheduled("t", &a), k.repeat == forever) << "a finished timer is unscheduled";
    }
}

TEST_F(SchedulerTest, TimeCarriesOverSoTimersDoNotDriftAndLongFramesCatchUp) {
    std::vector<int> tenth, long_;
    scheduler.schedule(recorder(tenth), &a, 0.1f, Scheduler::kRepeatForever, 0, false, "tenth");
    tick(600);
    EXPECT_EQ(tenth.size(), 100u);
    EXPECT_EQ(tenth.back(), 600);

    // One frame of 0.35 s covers three intervals of 0.1 s; the 0.05 s left counts toward the next.
    scheduler.schedule(recorder(long_), &b, 0.1f, Scheduler::kRepeatForever, 0, false, "long");
    tick(1, 0.35f);
    EXPECT_EQ(long_.size(), 3u);
    tick(3);  // 0.05 + 3/60 = 0.1
    EXPECT_EQ(long_.size(), 4u);
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyReplacesItsTimer) {
    std::vector<int> first, second;
    scheduler.schedule(recorder(first), &a, 0.25f, Scheduler::kRepeatForever, 0, false, "k");
    tick(30);
    // Another function, interval, repeat and delay: the new timer takes the old one's
    // place, counted from now. The old function never runs again.
    scheduler.schedule(recorder(second), &a, 0.5f, 1, 1.0f, false, "k");
    tick(300);
    EXPECT_EQ(first, (std::vector<int>{15, 30}));
    EXPECT_EQ(second, (std::vector<int>{90, 120}));
    EXPECT_EQ(scheduler.timerCount(), 0u);

    // The same key on another target is another timer.
    scheduler.schedule(recorder(first), &a, 0.25f, 0, 0, false, "k");
    scheduler.schedule(recorder(second), &b, 0.25f, 0, 0, false, "k");
    EXPECT_EQ(scheduler.timerCount(), 2u);

    // Replaced on a paused target, the timer stays paused with it.
    scheduler.schedule(recorder(first), &c, 0, Scheduler::kRepeatForever, 0, false, "p");
    scheduler.pauseTarget(&c);
    scheduler.schedule(recorder(second), &c, 0, Scheduler::kRepeatForever, 0, false, "p");
    EXPECT_TRUE(scheduler.isTargetPaused(&c));
}

TEST_F(SchedulerTest, ATimerReplacedFromItsOwnCallbackFinishesItsCallSafely) {
    // The running callback re-schedules its own key; what it captured must outlive the
    // call (the sanitizer build reads it after the replacement), then be freed.
    auto held = std::make_shared<std::vector<int>>();
    std::weak_ptr<std::vector<int>> watch = held;
    std::vector<int> next;
    scheduler.schedule(
        [this, held, &next](float) {
            scheduler.schedule(recorder(next), &a, 0, 0, 0, false, "self");
            held->push_back(frame);
        },
        &a, 0.1f, Scheduler::kRepeatForever, 0, false, "self");
    held.reset();
    tick(12);
    EXPECT_TRUE(watch.expired()) << "the replaced callback is let go after its call";
    EXPECT_EQ(next, (std::vector<int>{7}));
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleAnythingSafely) {
    std::vector<std::string> calls;
    // Frame 1: "a" unschedules itself and "c" (due later in the same tick), and schedules "d".
    scheduler.schedule(
        [&](float) {
            calls.push_back("a");
            scheduler.unschedule("a", &a);
            scheduler.unschedule("c", &c);
            scheduler.schedule([&](float) { calls.push_back("d"); }, &a, 0, 0, 0, false, "d");
        },
        &a, 0, Scheduler::kRepeatForever, 0, false, "a");
    scheduler.schedule([&](float) { calls.push_back("b"); }, &b, 0, 1, 0, false, "b");
    scheduler.schedule([&](float) { calls.push_back("c"); }, &c, 0, Scheduler::kRepeatForever, 0, false, "c");
    tick(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    tick(3);
    // "d" (added during frame 1) first ran in frame 2; "b" had its second and last call there.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "d"}));
    EXPECT_EQ(scheduler.timerCount(), 0u);

    // A callback that drops every timer and the update of its own target, itself included.
    int updates = 0, timers = 0;
    scheduler.scheduleUpdateFunction([&](float) { ++updates; }, &b, nullptr, 0, false);
    scheduler.schedule([&](float) { ++timers, scheduler.unscheduleAllForTarget(&b); }, &b, 0, Scheduler::kRepeatForever, 0,
                       false, "all");
    tick(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(timers, 1);
    EXPECT_FALSE(scheduler.isUpdateScheduled(&b));
}

TEST_F(SchedulerTest, PausedTargetsStandStillAndGoOnWhereTheyWere) {
    std::vector<int> fired;
    int updates = 0;
    scheduler.schedule(recorder(fired), &a, 0.5f, Scheduler::kRepeatForever, 0, false, "t");
    scheduler.scheduleUpdateFunction([&](float) { ++updates; }, &a, nullptr, 0, false);
    tick(15);
    scheduler.pauseTarget(&a);
    EXPECT_TRUE(scheduler.isTargetPaused(&a));
    tick(100);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(updates, 15);
    scheduler.resumeTarget(&a);
    tick(15);
    EXPECT_EQ(fired, (std::vector<int>{130}));
    EXPECT_EQ(updates, 30);

    // A target with nothing scheduled is not recorded as paused; a new one may start paused.
    scheduler.pauseTarget(&b);
    EXPECT_FALSE(scheduler.isTargetPaused(&b));
    scheduler.schedule(recorder(fired), &b, 0, 0, 0, true, "later");
    tick(5);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderBeforeTheTimers) {
    std::vector<std::string> order;
    auto note = [&](std::string what) { return [&order, what](float) { order.push_back(what); }; };
    scheduler.schedule(note("timer"), &c, 0, Scheduler::kRepeatForever, 0, false, "t");
    scheduler.scheduleUpdateFunction(note("a"), &a, nullptr, 5, false);
    scheduler.scheduleUpdateFunction(note("b"), &b, nullptr, -1, false);
    scheduler.scheduleUpdateFunction(note("c"), &c, nullptr, 5, false);
    tick(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "timer"}));
    // A new priority moves the update; the same priority again changes nothing.
    scheduler.scheduleUpdateFunction(note("a"), &a, nullptr, -5, false);
    scheduler.scheduleUpdateFunction(note("c2"), &c, nullptr, 5, false);
    EXPECT_EQ(scheduler.updateCount(), 3u);
    order.clear();
    tick(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "timer"}));
}

TEST_F(SchedulerTest, MainThreadFunctionsRunOnceAtTheStartOfTheNextTick) {
    std::vector<std::string> order;
    scheduler.scheduleUpdateFunction([&](float) { order.push_back("update"); }, &a, nullptr, 0, false);
    std::thread worker([&] { scheduler.performFunctionInMainThread([&] { order.push_back("queued"); }); });
    worker.join();
    EXPECT_TRUE(order.empty());
    tick(2);
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "update", "update"}));

    // unscheduleAll drops what is still queued.
    scheduler.performFunctionInMainThread([&] { order.push_back("dropped"); });
    scheduler.unscheduleAll();
    tick(1);
    EXPECT_EQ(order.size(), 3u);
}

} // namespace
