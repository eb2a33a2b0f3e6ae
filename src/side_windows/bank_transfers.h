#pragma once

#include "game/game.h"
#include "side_windows/internet_windows.h"

namespace side_windows {

/// What one bank of the Internet window's bank page asks of the player.
struct BankRow {
    const char* bank;
    double programmingMinimum;
    double graphicsMinimum;
    bool levelsExactly;  ///< the levels must equal the minimums, not reach them
    double limit;        ///< the largest amount; it must also be above 0
};

/// The three banks, in row order (Command1 to Command3, Text1 to Text3).
extern const BankRow BankRows[InternetWindow::BankRows];

/// TransferFromBank: the amount in the row's box goes to the player's money
/// when his English, his skills and the bank's limits allow it; otherwise the
/// FBI ends the game. An amount that is no number is refused with a box and
/// changes nothing.
void TransferFromBank(game::Game& game, const InternetWindow& window, int row);

}  // namespace side_windows
