#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/scheduler.h"

namespace game {
class Game;
}

namespace ui {

/// Drives the game's virtual time from the real clock with one precise
/// single-shot timer set to the next tick that falls due.
///
/// While a message box waits, game time stands still and the time spent in
/// the box is not caught up. After a stall (a suspended machine, a busy
/// system) the timers resume from the present instead of firing a burst of
/// missed ticks.
class Pump : public QObject {
    Q_OBJECT
public:
    explicit Pump(game::Game& game);

    /// Sets the timer for the next tick; call after every event.
    void reschedule();
    /// Game time stands still from freeze() to thaw().
    void freeze();
    void thaw();

    /// A delay longer than this beyond the planned one counts as a stall.
    static constexpr engine::Millis StallMs = 500;
    /// The shortest real time between two wake-ups.
    static constexpr engine::Millis WakeSpacingMs = 40;
    /// The shortest real time between two steps of an animation: a frame of
    /// a 60 Hz screen, with room for the time a paint takes.
    static constexpr engine::Millis FrameMs = 20;

    /// Tells the pump when the next tick falls due that moves an animation
    /// one step (-1: none). Such a tick gets a wake-up of its own, a frame
    /// after the last, so that every step is drawn; game time runs on at the
    /// step and catches up with the real time once the animation is over.
    void setFrameTicks(std::function<engine::Millis()> nextFrameTick);

    /// Replaces the real clock (milliseconds since some start), for tests.
    void setClock(std::function<engine::Millis()> clock);
    /// What the timer does when it fires: advance game time by the real time
    /// that passed.
    void fire();
    bool waiting() const { return timer_.isActive(); }
    /// How long the pump sleeps before its next wake-up, in ms.
    int sleepMs() const { return timer_.interval(); }

private:
    engine::Millis realNow() const { return clock_ ? clock_() : elapsed_.elapsed(); }
    engine::Millis nextFrameTick() const { return nextFrameTick_ ? nextFrameTick_() : -1; }

    game::Game& game_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    std::function<engine::Millis()> clock_;
    std::function<engine::Millis()> nextFrameTick_;
    engine::Millis lastReal_ = 0;
    engine::Millis planned_ = 0;
    engine::Millis behind_ = 0;  ///< game time owed to the real time
    bool frozen_ = false;
};

}  // namespace ui
