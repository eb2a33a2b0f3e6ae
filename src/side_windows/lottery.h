#pragma once

#include <string>

#include "engine/form_slot.h"
#include "game/game.h"

namespace side_windows {

/// The lottery window's own values.
struct LotteryWindow {
    /// The guess box Number2, as typed and, after a play, as rewritten.
    std::string guess;
    /// Number1: the last draw, 0, 1 or 2.
    int lastDraw = 0;
};

/// The lottery window Form2: shown by the lottery invitation, it takes one
/// guess of the number drawn (0 to 2), pays 10 dollars for a right one and
/// takes 7 for a wrong one, then hides itself. It has no close box.
class Lottery : public game::Subsystem {
public:
    explicit Lottery(game::Game& game);

    engine::FormSlot<LotteryWindow>& window() { return window_; }

    /// The play button: draws, rewrites the guess as the number it begins
    /// with, tells the result, settles the money and hides the window.
    void drawLottery();

private:
    game::Game& game_;
    engine::FormSlot<LotteryWindow> window_;
};

}  // namespace side_windows
