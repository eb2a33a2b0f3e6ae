/*
 * Checks a transfer from the Internet window's bank page against the player's English, skills and
 * the row's bank limits, and ends the game through caughtByTheFbi when any check fails.
 */
#include "side_windows/bank_transfers.h"

#include "engine/numbers.h"
#include "shop/names.h"
#include "side_windows/typed_amount.h"

namespace side_windows {

const BankRow BankRows[InternetWindow::BankRows] = {
    {"Сбербанк", 2, 3, false, 500},
    {"Альфа-банк", 4, 3, false, 1200},
    {"Swiss Bank", 4, 4, true, 50000},
};

namespace {

bool levelFails(const std::string& level, double minimum, bool exactly)
{
    const double value = engine::NumberOrZero(level);
    // Exact rows compare with !=, so Swiss Bank needs both levels exactly 4. The other rows need
    // at least their minimums; for example, Сбербанк passes programming 2 with graphics 3.
    return exactly ? value != minimum : value < minimum;
}

[[noreturn]] void caughtByTheFbi(game::Game& game)
{
    game.showMessage("К вам вылетели из FBI", "Suck", engine::MessageStyle::Critical);
    game.endProgram();
}

}  // namespace

void TransferFromBank(game::Game& game, const InternetWindow& window, int row)
{
    const BankRow& bank = BankRows[row];
    const game::GameState& s = game.state();
    // caughtByTheFbi never returns, so the first failing check ends the program and the later
    // checks never run.
    if (s.englishLearned != shop::Yes)
        caughtByTheFbi(game);
    if (levelFails(s.programmingLevel, bank.programmingMinimum, bank.levelsExactly))
        caughtByTheFbi(game);
    if (levelFails(s.graphicsLevel, bank.graphicsMinimum, bank.levelsExactly))
        caughtByTheFbi(game);
    const std::optional<double> amount = ReadTypedAmount(game, window.amounts[row]);
    if (!amount)
        return;
    // Example: Альфа-банк accepts 1200, but 1201 ends the game, as does 0 or a negative amount.
    if (*amount > bank.limit)
        caughtByTheFbi(game);
    if (*amount <= 0)
        caughtByTheFbi(game);
    game.addMoney(*amount);
}

}  // namespace side_windows
