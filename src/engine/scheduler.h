#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Virtual time in milliseconds since the program started.
using Millis = std::int64_t;

class Timer;

/// The earlier of two instants, where -1 stands for never.
constexpr Millis EarlierDue(Millis a, Millis b) { return a < 0 ? b : b < 0 ? a : (a < b ? a : b); }

/// Keeps virtual time and fires the timers that fall due.
///
/// Timers due at the same instant fire in the order in which they were
/// created, so a run repeats exactly. Time moves only through advanceTo and
/// advanceBy: tests move it at will, the program from the real clock.
class Scheduler {
public:
    /// Called for every tick; the game routes it to the tick's handler.
    using TickSink = std::function<void(Timer&)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Millis now() const { return now_; }

    /// Fires every timer due up to and including \a target, in time order,
    /// and leaves now() at \a target. A handler may switch timers on and off,
    /// create and destroy them; the changes take effect at once.
    void advanceTo(Millis target);
    void advanceBy(Millis delta) { advanceTo(now_ + delta); }

    /// The instant at which the next tick falls due, or -1 when none will.
    Millis nextDue() const;

    void setTickSink(TickSink sink) { sink_ = std::move(sink); }

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    Timer* firstDue(Millis limit) const;

    Millis now_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::vector<Timer*> timers_;
    TickSink sink_;
};

/// A window's timer: an interval, an enabled flag and a name that routes its
/// ticks to a handler.
///
/// Switching on a timer that is off starts its countdown at now(); switching
/// on a timer that is on leaves its countdown running. An interval of 0 never
/// ticks. Destroying a timer stops it.
class Timer {
public:
    Timer(Scheduler& scheduler, int form, std::string name, Millis interval, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    Millis interval() const { return interval_; }

    /// The window that owns the timer (a FormId value) and the timer's name.
    int form() const { return form_; }
    const std::string& name() const { return name_; }

    /// When the next tick falls due; meaningful only while it can tick.
    Millis due() const { return due_; }
    bool canTick() const { return enabled_ && interval_ > 0; }

private:
    friend class Scheduler;
    Scheduler& scheduler_;
    int form_;
    std::string name_;
    Millis interval_;
    bool enabled_ = false;
    Millis due_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
