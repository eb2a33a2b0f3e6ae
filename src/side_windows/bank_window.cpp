/*
 * Runs the savings account window Form9. Deposits and withdrawals move dollars between the
 * player's money and a balance kept as text in BankState, and a 10-second timer adds interest.
 * Every balance write goes through setBalance, which checks for a negative balance right away. The
 * FormSlot creates the BankState through its factory, and the amount boxes are copied into it on
 * each edit.
 */
#include "side_windows/bank_window.h"

#include <cmath>

#include "engine/numbers.h"
#include "side_windows/typed_amount.h"

namespace side_windows {

using engine::MessageStyle;
using engine::NumberOrZero;
using game::FormId;

namespace {

constexpr double MinimumDeposit = 100;
constexpr double MaximumDeposit = 1000;
constexpr double InterestRate = 0.05;
constexpr double InterestThreshold = 100;

}  // namespace

// Timer1 of Form9 with a 10000 interval is created off; only DepositMoney turns it on.
BankState::BankState(engine::Scheduler& scheduler)
    : interestTimer(scheduler, game::toInt(FormId::Form9), "Timer1", 10000, false)
{
}

BankWindow::BankWindow(game::Game& game)
    : game_(game),
      form_(game::toInt(FormId::Form9), [&game] { return std::make_unique<BankState>(game.scheduler()); })
{
    game.registerForm(form_);
    game.describeButton(31, "В банке вы можите открывать счёт");
    game.onClick(FormId::Form1, "Command31", [this] { OpenBank(); });
    game.onClick(FormId::Form9, "Command1", [this] { DepositMoney(); });
    game.onClick(FormId::Form9, "Command2", [this] { WithdrawMoney(); });
    game.onClick(FormId::Form9, "Command3", [this] { LeaveBank(); });
    game.onTextEdited(FormId::Form9, "Text2", [this](const std::string& text) { form_.get()->depositText = text; });
    game.onTextEdited(FormId::Form9, "Text1", [this](const std::string& text) { form_.get()->withdrawalText = text; });
    game.onTick(FormId::Form9, "Timer1", [this] { AddInterest(); });
}

void BankWindow::OpenBank() { form_.show(); }

void BankWindow::LeaveBank() { form_.hide(); }

void BankWindow::DepositMoney()
{
    BankState& bank = *form_.get();
    const double amount = engine::ParseLeadingNumber(bank.depositText);
    // Both bounds are inclusive: 100 and 1000 are accepted, while 99 and 1001 are refused with a
    // box and change nothing.
    if (amount < MinimumDeposit) {
        game_.showMessage("Мало", "Suck", MessageStyle::Critical);
        return;
    }
    if (amount > MaximumDeposit) {
        game_.showMessage("Много", "Suck", MessageStyle::Critical);
        return;
    }
    bank.interestTimer.setEnabled(true);
    setBalance(NumberOrZero(bank.balance) + amount);
    game_.addMoney(-amount);
}

void BankWindow::WithdrawMoney()
{
    BankState& bank = *form_.get();
    const std::optional<double> amount = ReadTypedAmount(game_, bank.withdrawalText);
    if (!amount)
        return;
    // Withdrawals have no upper bound. Withdrawing 200 from a balance of 150 writes -50, and the
    // balance check ends the game.
    setBalance(NumberOrZero(bank.balance) - *amount);
    game_.addMoney(*amount);
}

void BankWindow::AddInterest()
{
    BankState& bank = *form_.get();
    const double balance = NumberOrZero(bank.balance);
    // Interest is added before the threshold test. A balance of 150 becomes 157 after truncating
    // 157.5. A balance of 96 becomes 100 from 100.8, which is not below 100, so interest keeps
    // running.
    setBalance(std::trunc(balance + balance * InterestRate));
    if (NumberOrZero(bank.balance) < InterestThreshold) {
        game_.showMessage("Мы не будем прибавлять деньги пока не станет 100$", "Suck", MessageStyle::Critical);
        bank.interestTimer.setEnabled(false);
    }
}

void BankWindow::setBalance(double value)
{
    form_.get()->balance = engine::FormatNumber(value);
    CheckBankBalance();
}

void BankWindow::CheckBankBalance()
{
    if (NumberOrZero(form_.get()->balance) < 0) {
        game_.showMessage("Вас засекли на денежных махинациях", "Suck", MessageStyle::Critical);
        game_.endProgram();
    }
}

}  // namespace side_windows
