#pragma once

#include <array>

#include "engine/form_slot.h"
#include "engine/scheduler.h"
#include "game/game.h"

namespace side_windows {

/// A control's top-left place in twips.
struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};

/// What the show flashes: the burst picture and the three groups of circles.
enum class Flash { Burst, GreenGroup, BlueGroup, RedYellowGroup };
constexpr int FlashCount = 4;

/// The surprise window Form8 in the rules: what its show changes (the rockets,
/// the label, the burst picture and the circle groups) and its timers.
struct SurpriseState {
    explicit SurpriseState(engine::Scheduler& scheduler);

    Place leftRocket{240, 5040};   ///< Shape42
    Place rightRocket{6840, 5040}; ///< Shape43
    bool rocketsShown = true;
    bool labelShown = false;       ///< Label1
    std::array<bool, FlashCount> flashShown{};

    bool shown(Flash f) const { return flashShown[static_cast<int>(f)]; }
    void setShown(Flash f, bool on) { flashShown[static_cast<int>(f)] = on; }
    /// When the next flight step falls due, -1 when none is on its way.
    engine::Millis nextFlightStep() const;

    // In design order, which is the order of ticks that fall due together.
    engine::Timer timer2;   ///< first flight step, 10 ms
    engine::Timer timer3;   ///< second flight step, 10 ms
    engine::Timer timer4;   ///< third flight step, 10 ms
    engine::Timer timer1;   ///< green flash, 150 ms
    engine::Timer timer5;   ///< blue flash, 300 ms
    engine::Timer timer6;   ///< red-yellow flash, 150 ms
    engine::Timer timer7;   ///< red-yellow off, 300 ms
    engine::Timer timer10;  ///< the explosion sound, 200 ms
};

/// The surprise window: its button starts a firework show (two rockets fly
/// up and meet, a burst, then the circle groups flash in turn with an
/// explosion every 200 ms) that runs until the close box destroys the window.
class SurpriseWindow : public game::Subsystem {
public:
    explicit SurpriseWindow(game::Game& game);

    engine::FormSlot<SurpriseState>& form() { return form_; }

    /// The button: starts the sound, the flight and shows the label.
    void StartFireworks();
    /// One flight step, 0 to 2 (Timer2, Timer3, Timer4).
    void FlyRockets(int step);
    /// One flash, 0 to 3 (Timer1, Timer5, Timer6, Timer7).
    void FlashFireworks(int step);
    void PlayExplosionSound();

private:
    game::Game& game_;
    engine::FormSlot<SurpriseState> form_;
};

}  // namespace side_windows
