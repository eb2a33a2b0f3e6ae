#include "ui/pump.h"

#include <algorithm>

#include "game/game.h"

namespace ui {

Pump::Pump(game::Game& game) : game_(game)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Pump::fire);
    elapsed_.start();
}

void Pump::reschedule()
{
    if (frozen_ || game_.ended() || game_.busy()) {
        timer_.stop();
        return;
    }
    const engine::Millis due = game_.scheduler().nextDue();
    if (due < 0) {
        timer_.stop();
        lastReal_ = realNow();
        return;
    }
    const engine::Millis now = game_.scheduler().now();
    // Real time already spent since the last advance counts towards the wait.
    const engine::Millis spent = realNow() - lastReal_;
    planned_ = std::max<engine::Millis>(0, due - now - behind_);
    // Ticks that fall due within one wake-up are fired together, in their
    // order, so a 10 ms timer does not wake the machine a hundred times a
    // second. While an animation runs, wake-ups come a frame apart.
    const engine::Millis spacing = nextFrameTick() >= 0 ? FrameMs : WakeSpacingMs;
    const engine::Millis wait = std::max(planned_ - spent, spacing - spent);
    timer_.start(static_cast<int>(std::clamp<engine::Millis>(wait, 0, 1 << 30)));
}

void Pump::fire()
{
    if (frozen_ || game_.busy() || game_.ended())
        return;
    const engine::Millis real = realNow();
    engine::Millis delta = real - lastReal_;
    lastReal_ = real;
    if (delta > std::max(planned_, WakeSpacingMs) + StallMs)
        delta = planned_;  // a stall: go on from the present
    engine::Millis target = game_.scheduler().now() + behind_ + delta;
    behind_ = 0;
    // One animation step a wake-up: the step is drawn before the next comes.
    const engine::Millis step = nextFrameTick();
    if (step >= 0 && step < target) {
        behind_ = std::min(target - step, StallMs);
        target = step;
    }
    game_.advanceTo(target);
    reschedule();
}

void Pump::setFrameTicks(std::function<engine::Millis()> nextFrameTick) { nextFrameTick_ = std::move(nextFrameTick); }

void Pump::setClock(std::function<engine::Millis()> clock)
{
    clock_ = std::move(clock);
    lastReal_ = realNow();
}

void Pump::freeze()
{
    frozen_ = true;
    timer_.stop();
}

void Pump::thaw()
{
    frozen_ = false;
    lastReal_ = realNow();  // the time in the box is not caught up
}

}  // namespace ui
