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

    /// Replaces the real clock (milliseconds since some start), for tests.
    void setClock(std::function<engine::Millis()> clock);
    /// What the timer does when it fires: advance game time by the real time
    /// that passed.
    void fire();
    bool waiting() const { return timer_.isActive(); }

private:
    engine::Millis realNow() const { return clock_ ? clock_() : elapsed_.elapsed(); }

    game::Game& game_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    std::function<engine::Millis()> clock_;
    engine::Millis lastReal_ = 0;
    engine::Millis planned_ = 0;
    bool frozen_ = false;
};

}  // namespace ui
