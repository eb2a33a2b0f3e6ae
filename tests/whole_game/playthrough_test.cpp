// A new game played to the top job by the rules alone, through the door.
#include <gtest/gtest.h>

#include <string>

#include "engine/numbers.h"
#include "support/game_fixture.h"

using game::FormId;
using testing_support::GameTest;

namespace {

class Playthrough : public GameTest {
protected:
    double money() { return engine::NumberOrZero(state().money); }

    /// Lets time pass in steps, eating and amusing himself now and then and
    /// answering a lottery invitation, so that the player lives on.
    void live(engine::Millis ms)
    {
        for (engine::Millis spent = 0; spent < ms && !game.ended(); spent += 5000) {
            if (engine::NumberOrZero(state().hunger) < 10)
                click("Command2");
            if (engine::NumberOrZero(state().fun) < 10)
                click("Command28");
            if (game.form(FormId::Form2)->shown())
                click(FormId::Form2, "Command2");
            advance(5000);
        }
        ASSERT_FALSE(game.ended()) << platform.messages.back().text;
    }

    void redeemBonus()
    {
        click("mnukode");
        type(FormId::Form5, "Text1", platform.password);
        const double before = money();
        click(FormId::Form5, "Command1");
        EXPECT_EQ(money(), before + 1000);
    }

    /// Mouse over a part's button, then a click: one tier up.
    void buyTier(int command)
    {
        hover("Command" + std::to_string(command));
        click("Command" + std::to_string(command));
    }
};

}  // namespace

TEST_F(Playthrough, FromANewGameToSuperHacker)
{
    redeemBonus();
    redeemBonus();

    // The computer: every part at its top tier, a printer and a scanner.
    for (int part : {4, 5, 8, 9, 10, 11, 12, 13})
        for (int tier = 0; tier < 5; ++tier)
            buyTier(part);
    buyTier(6);
    buyTier(7);
    EXPECT_EQ(state().processor, "У вас Pentium III");
    EXPECT_EQ(state().ram, "У вас 126mb");
    EXPECT_FALSE(state().processorButton.enabled);

    // The system and the antivirus, each with its installer.
    click("Command17");
    click("Command27");
    EXPECT_EQ(state().operatingSystem, "Windows 2000");
    EXPECT_EQ(state().antivirus, "AVP 100");
    live(5000);
    EXPECT_FALSE(game.form(FormId::Form6)->shown());
    EXPECT_FALSE(game.form(FormId::Form4)->shown());

    // English, then every course before the study's first tick: one study.
    redeemBonus();
    click("Command29");
    for (int course = 18; course <= 25; ++course)
        click("Command" + std::to_string(course));
    EXPECT_EQ(state().programmingLevel, "4");
    EXPECT_EQ(state().graphicsLevel, "4");
    live(100000);
    EXPECT_EQ(state().studyProgress, 0);
    EXPECT_FALSE(state().studyTimer.enabled());

    // Money from the Internet bank: the gate opened with Windows 2000.
    EXPECT_TRUE(state().internetButton.enabled);
    click("Command34");
    live(10000);
    ASSERT_TRUE(game.form(FormId::Form14)->shown());
    click(FormId::Form14, "Label1");
    type(FormId::Form14, "Text1", "500");
    const double before = money();
    click(FormId::Form14, "Command1");
    EXPECT_EQ(money(), before + 500);

    // The career, from the bottom up.
    for (const char* job : {"Command1", "Command3", "Command32"})
        click(job);
    EXPECT_EQ(state().jobTitle, "Юзер");
    click("Command33");
    EXPECT_EQ(state().jobTitle, "Супер Хакер");
    EXPECT_EQ(state().payText, "30$ в два часа");
    EXPECT_TRUE(state().job4PayTimer.enabled());
    EXPECT_FALSE(state().job3PayTimer.enabled());
    ASSERT_TRUE(game.form(FormId::Form8)->shown());

    // The surprise: the show runs while the game and its pay go on.
    click(FormId::Form8, "Command1");
    const double paid = money();
    live(30000);
    EXPECT_GE(money(), paid + 30 * 10 - 60);  // pay, less meals, taxes and the online days
    EXPECT_GT(platform.sounds, 100);
    EXPECT_FALSE(game.ended());
}
