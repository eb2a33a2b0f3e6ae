/*
 * Tests the bank window Form9, opened by Command31 with quiet random events. Deposits (Text2,
 * Command1) accept 100 to 1000, read from the leading number of the text, and start an interest
 * timer that adds 5 % every 10 s, cut to whole dollars, stopping once the result is below 100.
 * Withdrawals (Text1, Command2) need the whole text to be a number; more than the balance ends the
 * game, and a negative amount moves money in without limits. Balance and money texts stay finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "side_windows/bank_window.h"
#include "support/game_fixture.h"

using engine::MessageStyle;
using game::FormId;

namespace {

const char* const TooLittle = "Мало";
const char* const TooMuch = "Много";
const char* const NoInterest = "Мы не будем прибавлять деньги пока не станет 100$";
const char* const Fraud = "Вас засекли на денежных махинациях";
const char* const NotANumber = "Сумма должна быть числом";

class BankTest : public testing_support::GameTest {
protected:
    BankTest()
    {
        quietRandomEvents();
        click("Command31");
    }

    side_windows::BankState& bank() { return *game.subsystem<side_windows::BankWindow>().form().get(); }
    const std::string& balance() { return bank().balance; }
    bool interestOn() { return bank().interestTimer.enabled(); }

    void deposit(const std::string& text)
    {
        type(FormId::Form9, "Text2", text);
        click(FormId::Form9, "Command1");
    }
    void withdraw(const std::string& text)
    {
        type(FormId::Form9, "Text1", text);
        click(FormId::Form9, "Command2");
    }
    /// A balance under 100 with the interest on: a deposit of 100, then a
    /// withdrawal.
    void startWithBalance(int amount)
    {
        // Depositing 100 turns the interest on; withdrawing the rest, for example 4 for 96, leaves
        // the balance below 100 while the timer still runs.
        deposit("100");
        withdraw(std::to_string(100 - amount));
    }
};

TEST_F(BankTest, OpensWithAnEmptyAccountAndTellsWhatItIsOnHover)
{
    EXPECT_TRUE(game.form(FormId::Form9)->shown());
    EXPECT_EQ(balance(), "0");
    EXPECT_EQ(bank().depositText, "0");
    EXPECT_EQ(bank().withdrawalText, "0");
    EXPECT_FALSE(interestOn());
    hover("Command31");
    EXPECT_EQ(state().descriptionText, "В банке вы можите открывать счёт");
}

TEST_F(BankTest, DepositsFrom100To1000AreTakenAndOthersRefused)
{
    // 10000 nines overflow a double just like 1e999 and count as too much rather than as
    // unreadable.
    const std::string manyDigits(10000, '9');
    // "150abc" and "  100.5$" show that a deposit reads the leading number, skipping spaces before
    // it and ignoring text after it; "abc150", "" and "-500" read as too little, and 1000 taken
    // from 200 leaves -800.
    const struct {
        std::string text;
        const char* refusal;  // null when accepted
        const char* balance;
        const char* money;
    } cases[] = {
        {"99", TooLittle, "0", "200"},        {"100", nullptr, "100", "100"},
        {"1000", nullptr, "1000", "-800"},    {"1001", TooMuch, "0", "200"},
        {"", TooLittle, "0", "200"},          {"150abc", nullptr, "150", "50"},
        {"  100.5$", nullptr, "100.5", "99.5"}, {"abc150", TooLittle, "0", "200"},
        {"-500", TooLittle, "0", "200"},      {"1e999", TooMuch, "0", "200"},
        {manyDigits, TooMuch, "0", "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        bank().balance = "0";
        bank().interestTimer.setEnabled(false);
        state().money = "200";
        platform.messages.clear();
        deposit(c.text);
        EXPECT_EQ(balance(), c.balance);
        EXPECT_EQ(state().money, c.money);
        EXPECT_EQ(interestOn(), c.refusal == nullptr);
        EXPECT_EQ(bank().depositText, c.text);
        if (c.refusal)
            EXPECT_EQ(platform.messages, (std::vector<engine::Message>{{c.refusal, "Suck", MessageStyle::Critical}}));
        else
            EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(BankTest, InterestFrom100GrowsEveryTenSecondsCutToWholeDollars)
{
    deposit("100");
    advance(9999);
    EXPECT_EQ(balance(), "100");
    std::vector<std::string> seen;
    advance(1);
    seen.push_back(balance());
    for (int i = 0; i < 5; ++i) {
        advance(10000);
        seen.push_back(balance());
    }
    // Each step is trunc(b * 1.05): 100 to 105, 110.25 to 110, 115.5 to 115, 120.75 to 120, then
    // 126, and 132.3 to 132.
    EXPECT_EQ(seen, (std::vector<std::string>{"105", "110", "115", "120", "126", "132"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BankTest, AnotherDepositDoesNotRestartTheInterestCountdown)
{
    // The timer started by the first deposit fires at 10 s on the combined 200, giving 210.
    deposit("100");
    advance(5000);
    deposit("100");
    advance(5000);
    EXPECT_EQ(balance(), "210");
}

TEST_F(BankTest, InterestIsAddedFirstAndStopsOnlyWhenTheBalanceStaysBelow100)
{
    // 96 grows to 100.8 and is cut to 100, which is not below 100, so the interest goes on; the
    // check comes after the interest is added.
    startWithBalance(96);
    advance(10000);
    EXPECT_EQ(balance(), "100");
    EXPECT_TRUE(interestOn());
    EXPECT_TRUE(platform.messages.empty());

    // 95 grows to 99.75, cut to 99, so the timer stops with one message and the balance stays put.
    withdraw("5");
    advance(10000);
    EXPECT_EQ(balance(), "99");
    EXPECT_FALSE(interestOn());
    EXPECT_EQ(platform.messages, (std::vector<engine::Message>{{NoInterest, "Suck", MessageStyle::Critical}}));
    advance(60000);
    EXPECT_EQ(balance(), "99");
}

TEST_F(BankTest, WithdrawingTheWholeBalanceLeavesZeroAndTheNextTickStopsTheInterest)
{
    deposit("100");
    withdraw("100");
    EXPECT_EQ(balance(), "0");
    EXPECT_EQ(state().money, "200");
    EXPECT_TRUE(platform.messages.empty());
    advance(10000);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{NoInterest});
    EXPECT_FALSE(interestOn());
}

TEST_F(BankTest, WithdrawingMoreThanTheBalanceEndsTheGameBeforeMoneyIsCredited)
{
    deposit("100");
    std::string balanceAtBox;
    // The box opens with the balance already at -1, and the game ends before the 101 reaches the
    // player's money.
    platform.onMessage = [&](const engine::Message&) { balanceAtBox = balance(); };
    withdraw("101");
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(balanceAtBox, "-1");
    EXPECT_EQ(platform.messages, (std::vector<engine::Message>{{Fraud, "Suck", MessageStyle::Critical}}));
    EXPECT_EQ(state().money, "100");
}

TEST_F(BankTest, ANegativeWithdrawalMovesMoneyInWithoutLimitsOrInterest)
{
    // A negative amount is checked against no limit: the balance grows by 1500, money drops to
    // -1300, and no interest starts.
    withdraw("-1500");
    EXPECT_EQ(balance(), "1500");
    EXPECT_EQ(state().money, "-1300");
    EXPECT_FALSE(interestOn());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BankTest, AWithdrawalThatIsNoNumberIsRefusedAndChangesNothing)
{
    deposit("100");
    // Unlike a deposit, a withdrawal refuses any text that is not wholly a finite number,
    // including "10$" and "1,5".
    for (const char* text : {"", " ", "abc", "-", "+", ".", "nan", "inf", "-inf", "1e", "10$", "1,5"}) {
        SCOPED_TRACE(text);
        platform.messages.clear();
        withdraw(text);
        EXPECT_FALSE(game.ended());
        EXPECT_EQ(balance(), "100");
        EXPECT_EQ(state().money, "100");
        EXPECT_EQ(platform.messages, (std::vector<engine::Message>{{NotANumber, "Suck", MessageStyle::Critical}}));
        EXPECT_EQ(bank().withdrawalText, text);
    }
}

TEST_F(BankTest, AbsurdWithdrawalsFollowTheRulesWithFiniteTexts)
{
    const std::string manyDigits(10000, '7');
    for (const std::string& huge : {std::string("1e999"), manyDigits}) {
        SCOPED_TRACE(huge.substr(0, 10));
        state().money = "200";
        // Withdrawing minus an overflowing amount holds the balance above 1e308 and money below
        // -1e308, neither printed as inf or nan.
        withdraw("-" + huge);
        ASSERT_FALSE(game.ended());
        for (const std::string& field : {balance(), state().money}) {
            EXPECT_EQ(field.find("inf"), std::string::npos) << field;
            EXPECT_EQ(field.find("nan"), std::string::npos) << field;
        }
        EXPECT_GT(engine::NumberOrZero(balance()), 1e308);
        EXPECT_LT(engine::NumberOrZero(state().money), -1e308);

        // Interest on a balance at the top of the range stays finite.
        state().money = "200";
        bank().interestTimer.setEnabled(true);
        const std::string top = balance();
        // Interest on the top balance leaves it unchanged rather than overflowing.
        advance(10000);
        EXPECT_EQ(balance(), top);

        withdraw(top);
        ASSERT_FALSE(game.ended());
        EXPECT_EQ(balance(), "0");
        bank().interestTimer.setEnabled(false);
    }
}

TEST_F(BankTest, AWithdrawalTooLargeForAnyBalanceEndsTheGame)
{
    // 1e999 exceeds any balance, so it ends the game as fraud and money is untouched.
    withdraw("1e999");
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(platform.texts(), std::vector<std::string>{Fraud});
    EXPECT_EQ(state().money, "200");
}

TEST_F(BankTest, ABalanceGrownPast10To15KeepsEveryDigitAndCanBeWithdrawnAsShown)
{
    state().moodTimer.setEnabled(false);  // about 105 minutes of play
    state().money = "1000";
    deposit("1000");
    double expected = 1000;
    bool passed10To15 = false;
    // Mirrors the bank's rule with trunc(b + b * 0.05); from 1000 about 630 ticks pass before
    // 2e16, and each balance must print as plain digits equal to the expected double.
    while (expected < 2e16) {
        advance(10000);
        expected = std::trunc(expected + expected * 0.05);
        const std::string shown = balance();
        ASSERT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
        ASSERT_EQ(engine::ParseNumber(shown), expected) << shown;
        passed10To15 = passed10To15 || expected >= 1e15;
    }
    EXPECT_TRUE(passed10To15);
    EXPECT_TRUE(platform.messages.empty());

    // The player types the balance as he reads it and takes it all out.
    const std::string all = balance();
    // Typing the shown text back takes out exactly the stored balance, and money, 0 after the
    // deposit, becomes that text.
    withdraw(all);
    EXPECT_EQ(balance(), "0");
    EXPECT_EQ(state().money, all);
}

TEST_F(BankTest, TheBalanceSurvivesLeavingAndKeepsEarning)
{
    deposit("100");
    type(FormId::Form9, "Text1", "7");
    // Command3 hides the window; the typed but unsent 7 stays in its box and the interest timer
    // keeps running.
    click(FormId::Form9, "Command3");
    EXPECT_FALSE(game.form(FormId::Form9)->shown());
    advance(10000);
    EXPECT_EQ(balance(), "105");
    click("Command31");
    EXPECT_TRUE(game.form(FormId::Form9)->shown());
    EXPECT_EQ(game.form(FormId::Form9)->generation(), 1u);
    EXPECT_EQ(balance(), "105");
    EXPECT_EQ(bank().withdrawalText, "7");
    EXPECT_EQ(bank().depositText, "100");
}

}  // namespace
