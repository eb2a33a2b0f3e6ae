#pragma once

#include <string>

#include "engine/form_slot.h"
#include "game/game.h"

namespace side_windows {

/// The casino window Form7: the two dice as shown and the player's die of
/// the last throw.
struct CasinoState {
    std::string playerDie;    ///< Label3, empty until the first throw
    std::string computerDie;  ///< Label4, empty until the first throw
    int Number1 = 0;          ///< the player's die of the last throw
};

/// The dice game against the computer: 2 dollars to enter, +5 for a higher
/// die, -4 for a lower one, nothing for a draw.
class CasinoWindow : public game::Subsystem {
public:
    explicit CasinoWindow(game::Game& game);

    engine::FormSlot<CasinoState>& form() { return form_; }

    /// Shows the casino and takes the fee, also while it is already open.
    void EnterCasino();
    /// Throws the player's die, then the computer's, and settles the throw.
    void PlayDice();
    /// Destroys the casino window; the next visit starts with empty dice.
    void LeaveCasino();

private:
    game::Game& game_;
    engine::FormSlot<CasinoState> form_;
};

}  // namespace side_windows
