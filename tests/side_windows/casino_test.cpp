/*
 * Exercises the casino window on a started game. Entering through Command30 costs 2. Each roll
 * takes both dice from the game's scripted random source and shows the result box before the win
 * or loss is applied. The dice faces are read from the window state reached through the
 * subsystem's form pointer. Leaving by Command2 or the close box destroys the window, so the next
 * visit starts with empty dice.
 */
#include <gtest/gtest.h>

#include <set>

#include "side_windows/casino_window.h"
#include "support/game_fixture.h"

using engine::MessageStyle;
using game::FormId;

namespace {

class CasinoTest : public testing_support::GameTest {
protected:
    // Returns the window state, which is null while Form7 does not exist, so tests enter before
    // reading it.
    const side_windows::CasinoState* casino() { return game.subsystem<side_windows::CasinoWindow>().form().get(); }
    void enter() { click("Command30"); }
    void roll() { click(FormId::Form7, "Command1"); }
};

struct Throw {
    int player;
    int computer;
    engine::Message box;
    const char* money;
};

TEST_F(CasinoTest, AThrowShowsBothDiceAndSettlesAfterItsBox)
{
    // Money starts at 200 and entry takes 2, so every box sees 198; then a win adds 5 (203), a
    // loss takes 4 (194) and a tie leaves 198.
    const Throw throws[] = {
        {5, 4, {"Поздравляю вас!Вы выйграли 5$", "Результат", MessageStyle::Information}, "203"},
        {0, 5, {"Проиграл!Минус 4$", "Suck", MessageStyle::Critical}, "194"},
        {0, 0, {"Ничья!", "Suck", MessageStyle::Critical}, "198"},
    };
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.box.text);
        // Reset each round so every expected value starts from 200.
        state().money = "200";
        enter();
        // Drops the boxes of earlier rounds so each round compares exactly one.
        platform.messages.clear();
        std::string moneyAtBox;
        platform.onMessage = [&](const engine::Message&) { moneyAtBox = state().money; };
        game.random().script({t.player, t.computer});
        roll();
        EXPECT_EQ(casino()->playerDie, " " + std::to_string(t.player));
        EXPECT_EQ(casino()->computerDie, " " + std::to_string(t.computer));
        EXPECT_EQ(platform.messages, std::vector<engine::Message>{t.box});
        EXPECT_EQ(moneyAtBox, "198");
        EXPECT_EQ(state().money, t.money);
        // Leaves the casino so the next round's entry creates a fresh window.
        click(FormId::Form7, "Command2");
    }
}

TEST_F(CasinoTest, EveryPressOfTheButtonCostsTwoAndKeepsAnOpenCasinoAsItIs)
{
    enter();
    EXPECT_TRUE(game.form(FormId::Form7)->shown());
    EXPECT_EQ(state().money, "198");
    game.random().script({3, 3});
    roll();
    // A second entry charges again (196) but keeps the rolled face and the same window generation.
    enter();
    EXPECT_EQ(state().money, "196");
    EXPECT_EQ(casino()->playerDie, " 3");
    EXPECT_EQ(game.form(FormId::Form7)->generation(), 1u);
}

TEST_F(CasinoTest, LeavingByTheButtonOrTheCloseBoxEmptiesTheDiceOfTheNextVisit)
{
    for (bool byCloseBox : {false, true}) {
        enter();
        game.random().script({2, 1});
        roll();
        if (byCloseBox)
            closeBox(FormId::Form7);
        else
            click(FormId::Form7, "Command2");
        EXPECT_FALSE(game.form(FormId::Form7)->exists());
        enter();
        EXPECT_EQ(casino()->playerDie, "");
        EXPECT_EQ(casino()->computerDie, "");
        EXPECT_EQ(casino()->Number1, 0);
    }
}

TEST_F(CasinoTest, DiceShowEveryFaceFromZeroToFiveAndNoOther)
{
    enter();
    std::set<std::string> faces;
    // Three hundred unscripted rolls are meant to show every face, and the set comparison also
    // fails on any face outside 0 to 5; money is reset so the entry price never drains it.
    for (int i = 0; i < 300; ++i) {
        state().money = "200";
        roll();
        faces.insert(casino()->playerDie);
        faces.insert(casino()->computerDie);
    }
    EXPECT_EQ(faces, (std::set<std::string>{" 0", " 1", " 2", " 3", " 4", " 5"}));
}

TEST_F(CasinoTest, HoverTellsThePrices)
{
    hover("Command30");
    EXPECT_EQ(state().descriptionText,
              "За вход казино нужно 2$ , если выйграешь получишь 5$ , а если проиграешь , то минус 4$");
}

}  // namespace
