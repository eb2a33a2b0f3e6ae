/*
 * Runs the casino dice game. The constructor ties the main window's casino button, the casino's
 * two buttons and its close box to three handlers, and these share only the slot's state. Entering
 * shows the window and charges the fee. Each throw settles the money at once. Leaving destroys the
 * state.
 */
#include "side_windows/casino_window.h"

namespace side_windows {

using engine::MessageStyle;
using game::FormId;

namespace {

constexpr int EntryFee = 2;
constexpr int Win = 5;
constexpr int Loss = 4;

/// A die as the casino shows it: " 0" to " 5", one blank before the number.
std::string FormatWithLeadingBlank(int value) { return " " + std::to_string(value); }

}  // namespace

CasinoWindow::CasinoWindow(game::Game& game)
    : game_(game), form_(game::toInt(FormId::Form7), [] { return std::make_unique<CasinoState>(); })
{
    game.registerForm(form_);
    game.describeButton(30, "За вход казино нужно 2$ , если выйграешь получишь 5$ , а если проиграешь , то минус 4$");
    game.onClick(FormId::Form1, "Command30", [this] { EnterCasino(); });
    game.onClick(FormId::Form7, "Command1", [this] { PlayDice(); });
    game.onClick(FormId::Form7, "Command2", [this] { LeaveCasino(); });
    game.onClose(FormId::Form7, [this] { LeaveCasino(); });
}

void CasinoWindow::EnterCasino()
{
    form_.show();
    game_.addMoney(-EntryFee);
}

void CasinoWindow::PlayDice()
{
    // The state is dereferenced without a check, so the casino window must exist when a throw
    // runs.
    CasinoState& casino = *form_.get();
    casino.Number1 = game_.random().below(6);
    const int computerDie = game_.random().below(6);
    casino.playerDie = FormatWithLeadingBlank(casino.Number1);
    casino.computerDie = FormatWithLeadingBlank(computerDie);

    // Example: a player die of 3 against a computer die of 1 shows " 3" and " 1" and pays 5
    // dollars. A draw shows its box and changes no money.
    if (casino.Number1 > computerDie) {
        game_.showMessage("Поздравляю вас!Вы выйграли 5$", "Результат", MessageStyle::Information);
        game_.addMoney(Win);
    } else if (casino.Number1 < computerDie) {
        game_.showMessage("Проиграл!Минус 4$", "Suck", MessageStyle::Critical);
        game_.addMoney(-Loss);
    } else {
        game_.showMessage("Ничья!", "Suck", MessageStyle::Critical);
    }
}

void CasinoWindow::LeaveCasino() { form_.unload(); }

}  // namespace side_windows
