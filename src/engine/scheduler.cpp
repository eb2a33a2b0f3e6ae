/*
 * Keeps virtual time for timers: each timer joins the scheduler when built and leaves when
 * destroyed, and advanceTo fires due timers earliest first, ties by joining order, through the
 * sink.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(Timer* timer)
{
    timer->serial_ = nextSerial_++;
    timers_.push_back(timer);
}

void Scheduler::remove(Timer* timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

Timer* Scheduler::firstDue(Millis limit) const
{
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->canTick() || t->due_ > limit)
            continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->serial_ < best->serial_))
            best = t;
    }
    return best;
}

Millis Scheduler::nextDue() const
{
    Millis best = -1;
    for (const Timer* t : timers_)
        best = EarlierDue(best, t->canTick() ? t->due_ : -1);
    return best;
}

void Scheduler::advanceTo(Millis target)
{
    // Each pass searches afresh, so a timer whose next due time still lies within the target ticks
    // again in the same call.
    while (Timer* timer = firstDue(target)) {
        now_ = timer->due_;
        // The next tick is scheduled before the handler runs, so the handler
        // can switch the timer off or destroy it.
        timer->due_ += timer->interval_;
        if (sink_)
            sink_(*timer);
    }
    now_ = std::max(now_, target);
}

Timer::Timer(Scheduler& scheduler, int form, std::string name, Millis interval, bool enabled)
    : scheduler_(scheduler), form_(form), name_(std::move(name)), interval_(interval)
{
    scheduler_.add(this);
    setEnabled(enabled);
}

Timer::~Timer() { scheduler_.remove(this); }

void Timer::setEnabled(bool on)
{
    // Only a switch from off to on restarts the countdown; enabling a running timer keeps its due
    // time.
    if (on && !enabled_)
        due_ = scheduler_.now() + interval_;
    enabled_ = on;
}

}  // namespace engine
