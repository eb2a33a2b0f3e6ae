/*
 * Checks how Scheduler drives Timers as time advances. Switching an enabled timer on again keeps
 * its countdown, while switching it off and on restarts it from now. An interval of 0 never ticks,
 * timers due together fire in creation order, and a timer destroyed or switched off inside the
 * tick sink fires no more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scheduler.h"

using engine::Scheduler;
using engine::Timer;

namespace {

struct Recorder {
    Scheduler scheduler;
    std::vector<std::string> fired;
    Recorder()
    {
        // Logs each tick as name@time so a test can compare the whole firing order.
        scheduler.setTickSink([this](Timer& t) { fired.push_back(t.name() + "@" + std::to_string(scheduler.now())); });
    }
};

}  // namespace

TEST(Scheduler, SwitchingOnARunningTimerKeepsItsCountdown)
{
    Recorder r;
    Timer t(r.scheduler, 0, "T", 300, true);
    r.scheduler.advanceTo(250);
    t.setEnabled(true);  // on while on: nothing changes
    r.scheduler.advanceTo(300);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"T@300"}));

    t.setEnabled(false);
    r.scheduler.advanceTo(400);
    // Back on at 400 with a 300 ms interval, so the next ticks fall at 700 and 1000.
    t.setEnabled(true);  // off, then on: a new countdown from now
    r.scheduler.advanceTo(1000);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"T@300", "T@700", "T@1000"}));
}

TEST(Scheduler, IntervalZeroNeverTicks)
{
    Recorder r;
    Timer t(r.scheduler, 0, "Z", 0, true);
    r.scheduler.advanceTo(100000);
    EXPECT_TRUE(r.fired.empty());
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(r.scheduler.nextDue(), -1);
}

TEST(Scheduler, TimersDueTogetherFireInTheOrderTheyWereMade)
{
    Recorder r;
    Timer b(r.scheduler, 0, "B", 1500, true);
    Timer a(r.scheduler, 0, "A", 500, true);
    r.scheduler.advanceTo(1500);
    // Both are due at 1500, and B was made first, so B fires before A.
    EXPECT_EQ(r.fired, (std::vector<std::string>{"A@500", "A@1000", "B@1500", "A@1500"}));
}

TEST(Scheduler, DestroyedTimerStopsEvenFromInsideAHandler)
{
    Scheduler scheduler;
    auto victim = std::make_unique<Timer>(scheduler, 0, "V", 100, true);
    Timer killer(scheduler, 0, "K", 50, true);
    int victimTicks = 0;
    scheduler.setTickSink([&](Timer& t) {
        if (t.name() == "V")
            ++victimTicks;
        // K ticks every 50 ms; at 150 it destroys V, whose next tick was due at 200.
        if (t.name() == "K" && scheduler.now() == 150)
            victim.reset();
    });
    scheduler.advanceTo(1000);
    EXPECT_EQ(victimTicks, 1);  // at 100; at 150 it is gone before its 200
}

TEST(Scheduler, AHandlerCanSwitchItsOwnTimerOff)
{
    Recorder r;
    Timer t(r.scheduler, 0, "T", 10, true);
    r.scheduler.setTickSink([&](Timer& timer) {
        r.fired.push_back(std::to_string(r.scheduler.now()));
        timer.setEnabled(false);
    });
    r.scheduler.advanceTo(100);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"10"}));
    // Time still reaches the target with no timer left on.
    EXPECT_EQ(r.scheduler.now(), 100);
}
