/*
 * Drives the firework show from two tables. Each flight step moves both rockets and hands its
 * timer on to the next; the last step reveals the burst and starts the first flash. Each flash
 * swaps which picture group is shown and switches on the next flash timer. Member pointers into
 * SurpriseState let the tables name timers in whichever state the slot holds. The constructor
 * registers one tick handler per table row, keyed by timer name.
 */
#include "side_windows/surprise_window.h"

#include <optional>

namespace side_windows {

using game::FormId;
using engine::Timer;

namespace {

constexpr int Form8 = game::toInt(FormId::Form8);

/// One flight step: where both rockets go, and the timer that takes over.
struct FlightStep {
    const char* timer;
    Timer SurpriseState::*self;
    Timer SurpriseState::*next;
    Place left;
    Place right;
};

// The third step puts both rockets at the same place, where they meet, and hands over to Timer1,
// the first flash.
constexpr FlightStep Flight[] = {
    {"Timer2", &SurpriseState::timer2, &SurpriseState::timer3, {1320, 4200}, {5640, 4200}},
    {"Timer3", &SurpriseState::timer3, &SurpriseState::timer4, {2280, 3480}, {4800, 3480}},
    {"Timer4", &SurpriseState::timer4, &SurpriseState::timer1, {3480, 2520}, {3480, 2520}},
};
// This must stay the last index of Flight, because the constructor registers ticks for steps 0 up
// to this value.
constexpr int LastFlightStep = 2;

/// One flash: what it hides, what it shows and the timer it switches on.
/// No flash timer is ever switched off.
struct FlashStep {
    const char* timer;
    Flash hides;
    std::optional<Flash> shows;
    Timer SurpriseState::*next;
};

// Since flash timers stay on, the chain keeps repeating: Timer1 keeps hiding the burst and showing
// green, and Timer7 keeps hiding red-yellow.
constexpr FlashStep Flashes[] = {
    {"Timer1", Flash::Burst, Flash::GreenGroup, &SurpriseState::timer5},
    {"Timer5", Flash::GreenGroup, Flash::BlueGroup, &SurpriseState::timer6},
    {"Timer6", Flash::BlueGroup, Flash::RedYellowGroup, &SurpriseState::timer7},
    {"Timer7", Flash::RedYellowGroup, std::nullopt, nullptr},
};

}  // namespace

SurpriseState::SurpriseState(engine::Scheduler& s)
    : timer2(s, Form8, "Timer2", 10, false),
      timer3(s, Form8, "Timer3", 10, false),
      timer4(s, Form8, "Timer4", 10, false),
      timer1(s, Form8, "Timer1", 150, false),
      timer5(s, Form8, "Timer5", 300, false),
      timer6(s, Form8, "Timer6", 150, false),
      timer7(s, Form8, "Timer7", 300, false),
      timer10(s, Form8, "Timer10", 200, false)
{
}

engine::Millis SurpriseState::nextFlightStep() const
{
    engine::Millis first = -1;
    for (const FlightStep& step : Flight) {
        const Timer& timer = this->*step.self;
        // A timer that can't tick contributes -1, so the result is -1 only when none of the three
        // can tick.
        first = engine::EarlierDue(first, timer.canTick() ? timer.due() : -1);
    }
    return first;
}

SurpriseWindow::SurpriseWindow(game::Game& game)
    : game_(game), form_(Form8, [&game] { return std::make_unique<SurpriseState>(game.scheduler()); })
{
    game.registerForm(form_);
    game.onClick(FormId::Form8, "Command1", [this] { StartFireworks(); });
    for (int step = 0; step <= LastFlightStep; ++step)
        game.onTick(FormId::Form8, Flight[step].timer, [this, step] { FlyRockets(step); });
    for (int step = 0; step < static_cast<int>(std::size(Flashes)); ++step)
        game.onTick(FormId::Form8, Flashes[step].timer, [this, step] { FlashFireworks(step); });
    game.onTick(FormId::Form8, "Timer10", [this] { PlayExplosionSound(); });
    game.onClose(FormId::Form8, [this] { form_.unload(); });
}

void SurpriseWindow::StartFireworks()
{
    SurpriseState& w = *form_.get();
    w.timer10.setEnabled(true);
    w.timer2.setEnabled(true);
    w.labelShown = true;
}

void SurpriseWindow::FlyRockets(int step)
{
    SurpriseState& w = *form_.get();
    const FlightStep& s = Flight[step];
    w.leftRocket = s.left;
    w.rightRocket = s.right;
    if (step == LastFlightStep) {
        w.rocketsShown = false;
        // From here the rockets are hidden and only the burst shows, until Timer1 swaps it for the
        // green group.
        w.setShown(Flash::Burst, true);
    }
    (w.*s.self).setEnabled(false);
    (w.*s.next).setEnabled(true);
}

void SurpriseWindow::FlashFireworks(int step)
{
    SurpriseState& w = *form_.get();
    const FlashStep& s = Flashes[step];
    w.setShown(s.hides, false);
    if (s.shows)
        w.setShown(*s.shows, true);
    if (s.next)
        (w.*s.next).setEnabled(true);
}

void SurpriseWindow::PlayExplosionSound() { game_.platform().playSound(); }

}  // namespace side_windows
