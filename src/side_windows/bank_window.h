#pragma once

#include <string>

#include "engine/form_slot.h"
#include "engine/scheduler.h"
#include "game/game.h"

namespace side_windows {

/// The bank window Form9: the balance, the two amount boxes and the interest
/// timer. It lives until the program ends; nothing of it is saved.
struct BankState {
    explicit BankState(engine::Scheduler& scheduler);

    std::string balance = "0";         ///< Text3, the balance; not editable by the player
    std::string depositText = "0";     ///< Text2, the deposit amount as typed
    std::string withdrawalText = "0";  ///< Text1, the withdrawal amount as typed
    engine::Timer interestTimer;       ///< Timer1, 10 s, off until a deposit
};

/// The savings account: deposits of 100 to 1000 dollars, withdrawals of any
/// amount, 5 percent interest every 10 seconds while the balance is at least
/// 100. A negative balance ends the game.
class BankWindow : public game::Subsystem {
public:
    explicit BankWindow(game::Game& game);

    engine::FormSlot<BankState>& form() { return form_; }

    /// Shows the bank window, as it was left.
    void OpenBank();
    /// Moves the typed deposit from money into the balance when it is 100 to
    /// 1000 dollars, and starts the interest.
    void DepositMoney();
    /// Moves the typed amount from the balance into money. A text that is no
    /// number is refused with a box and changes nothing.
    void WithdrawMoney();
    /// Adds the interest, cut to whole dollars; stops it below 100.
    void AddInterest();
    /// Hides the window; the balance and a running interest stay.
    void LeaveBank();

private:
    /// Writes the balance; like every write of it, this runs the balance
    /// check at once.
    void setBalance(double value);
    /// Ends the game when the balance is negative.
    void CheckBankBalance();

    game::Game& game_;
    engine::FormSlot<BankState> form_;
};

}  // namespace side_windows
