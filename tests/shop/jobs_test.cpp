/*
 * Tests the four job buttons. Command1 hires at once. Command3, Command32 and Command33 first run
 * an entry test on English and both skill levels, then the computer checks. Each hire turns on its
 * own pay timer. JobsTest meets every requirement with qualify, measures pay over one
 * advance(3000), and lists which of pay timers 1, 10, 11 and 12 run.
 */
#include <gtest/gtest.h>

#include "shop/shop_fixture.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;
using testing_support::ShopTest;

namespace {

class JobsTest : public ShopTest {
protected:
    /// English, both skills at 4 and a top computer: every job admits.
    void qualify()
    {
        testing_support::TopComputer(state());
        state().englishLearned = "Да";
        state().programmingLevel = "4";
        state().graphicsLevel = "4";
    }
    /// What the pay timers bring in over one pay interval.
    double payPerInterval()
    {
        const double before = money();
        // 3000 is one pay interval: Command1's timer first pays at 3000 and then every 3000 after
        // that.
        advance(3000);
        return money() - before;
    }
    std::vector<int> payTimersOn()
    {
        std::vector<int> on;
        for (int n : {1, 10, 11, 12})
            if (state().timer(n).enabled())
                on.push_back(n);
        return on;
    }
};

}  // namespace

TEST_F(JobsTest, ShchegolIsTakenAtOnceAndPaysOneEveryTwoHours)
{
    click("Command1");
    EXPECT_EQ(state().money, "200");
    EXPECT_EQ(state().jobTitle, "Щегол");
    EXPECT_EQ(state().payText, "1$ в два часа");
    EXPECT_FALSE(state().job1Button.enabled);
    EXPECT_TRUE(platform.messages.empty());
    // Nothing arrives at 2999. The first dollar comes at 3000, and two more arrive by 9000.
    advance(2999);
    EXPECT_EQ(state().money, "200");
    advance(1);
    EXPECT_EQ(state().money, "201");
    advance(6000);
    EXPECT_EQ(state().money, "203");
}

TEST_F(JobsTest, TheEntryTestComesFirstAndAsksForEnglishAndBothSkills)
{
    struct Case {
        const char* english;
        const char* programming;
        const char* graphics;
        const char* button;
        const char* firstBox;
    };
    // The entry tests ask, with English, for programming and graphics of 2/2, 3/3 and 4/4
    // respectively. Passing moves on to the computer check, whose first box asks for a processor.
    const Case cases[] = {
        {"Да", "2", "2", "Command3", "Купи процессор"},  // admitted; the computer is missing
        {"Да", "2", "1", "Command3", "Вы не приняты"},
        {"Да", "1", "2", "Command3", "Вы не приняты"},
        {"Да", "3", "3", "Command32", "Купи процессор"},
        {"Да", "3", "2", "Command32", "Вы не приняты"},
        {"Да", "4", "4", "Command33", "Купи процессор"},
        {"Да", "4", "3", "Command33", "Вы не приняты"},
        {"Нет", "4", "4", "Command3", "Вы не приняты"},
        {"Нет", "4", "4", "Command32", "Вы не приняты"},
        {"Нет", "4", "4", "Command33", "Вы не приняты"},
        {"Нет", "0", "0", "Command3", "Вы не приняты"},
    };
    for (const Case& c : cases) {
        state().englishLearned = c.english;
        state().programmingLevel = c.programming;
        state().graphicsLevel = c.graphics;
        platform.messages.clear();
        click(c.button);
        ASSERT_EQ(platform.messages.size(), 1u) << c.button << ' ' << c.programming << c.graphics;
        EXPECT_EQ(platform.messages[0].text, c.firstBox) << c.button << ' ' << c.programming << c.graphics;
        EXPECT_EQ(state().jobTitle, "Нет");
    }
    // The refusal is a critical box titled Suck. No money changes and no pay timer starts.
    EXPECT_EQ(platform.messages.back(), (Message{"Вы не приняты", "Suck", MessageStyle::Critical}));
    EXPECT_EQ(state().money, "200");
    EXPECT_TRUE(payTimersOn().empty());
}

TEST_F(JobsTest, AHireSwitchesOffOnlyTheLowerJobsPay)
{
    qualify();
    click("Command1");
    click("Command3");
    // Taking Command3 after Command1 stops timer 1 and leaves timer 10 paying 5 per interval.
    EXPECT_EQ(payTimersOn(), std::vector<int>{10});
    EXPECT_EQ(payPerInterval(), 5);
    EXPECT_EQ(state().jobTitle, "Хакер");
    EXPECT_EQ(state().payText, "5$ в два часа");
    EXPECT_FALSE(state().job1Button.enabled);
    EXPECT_FALSE(state().job2Button.enabled);
    EXPECT_TRUE(state().job3Button.enabled);
}

TEST_F(JobsTest, ALowerJobAfterAHigherOneAddsItsPay)
{
    qualify();
    click("Command3");
    click("Command1");
    // A lower job taken after a higher one runs its timer alongside, giving 5 + 1 = 6 per
    // interval. The title and pay text show the last hire.
    EXPECT_EQ(payTimersOn(), (std::vector<int>{1, 10}));
    EXPECT_EQ(payPerInterval(), 6);
    EXPECT_EQ(state().jobTitle, "Щегол");
    EXPECT_EQ(state().payText, "1$ в два часа");
}

TEST_F(JobsTest, AllFourTakenFromTheTopDownAllPay)
{
    qualify();
    for (const char* button : {"Command33", "Command32", "Command3", "Command1"})
        click(button);
    EXPECT_EQ(state().money, "200");  // taking them cost nothing
    // 46 per interval: 30 from Command33, 5 from Command3 and 1 from Command1 leave 10 for
    // Command32.
    EXPECT_EQ(payPerInterval(), 46);
    EXPECT_EQ(state().jobTitle, "Щегол");
    EXPECT_EQ(state().payText, "1$ в два часа");
}

TEST_F(JobsTest, AllFourTakenFromTheBottomUpLeaveOnlyTheTopPay)
{
    qualify();
    for (const char* button : {"Command1", "Command3", "Command32", "Command33"})
        click(button);
    // Each hire stops the lower jobs' timers, so only timer 12 is left.
    EXPECT_EQ(payTimersOn(), std::vector<int>{12});
    EXPECT_EQ(payPerInterval(), 30);
    EXPECT_EQ(state().jobTitle, "Супер Хакер");
    EXPECT_EQ(state().payText, "30$ в два часа");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(JobsTest, SuperHackerShowsTheSurpriseAndThePayGoesOn)
{
    qualify();
    click("Command33");
    // Command33 opens Form8 without costing money. Pay goes on, and the clock hour moves over the
    // interval.
    EXPECT_TRUE(game.form(FormId::Form8)->shown());
    EXPECT_EQ(state().money, "200");
    const std::string hour = state().clockHour;
    EXPECT_EQ(payPerInterval(), 30);
    EXPECT_NE(state().clockHour, hour);
    EXPECT_FALSE(state().job4Button.enabled);
}

TEST_F(JobsTest, HiringAgainKeepsARunningPayTimersCountdown)
{
    // As after a load of a game in which "Хакер" was taken, in a run in which
    // its button is still usable.
    qualify();
    // Timer 10 was enabled at 0 and falls due at 3000. Hiring again at 2000 does not restart it,
    // so the 5 arrives at 3000 and money is 205.
    state().timer(10).setEnabled(true);
    advance(2000);
    click("Command3");
    advance(1000);
    EXPECT_EQ(state().money, "205");
}
