/*
 * Checks the meters. A meal and an amusement each raise their meter and cost money with no limit,
 * and every 10 s mood tick lowers hunger by 2 and fun by 1. A meter landing exactly on -20 shows
 * its death box, hunger's before fun's, and then the program ends; stepping past -20 ends nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_fixture.h"

using engine::Message;
using engine::MessageStyle;
using testing_support::GameTest;

namespace {

const Message Starved{"Ты сдох!", "Suck", MessageStyle::Information};
const Message Hanged{"Ты повесился!", "Suck", MessageStyle::Information};

}  // namespace

using HungerAndFunTest = GameTest;

TEST_F(HungerAndFunTest, MealsAndAmusementHaveNoBoundAndNoMoneyCheck)
{
    // Two meals at 10$ each add 7 hunger apiece, taking hunger from 20 to 34 and money from 5$ to
    // -15$; one amusement adds 5 fun for 9$.
    state().money = "5";
    click("Command2");
    click("Command2");
    EXPECT_EQ(state().hunger, "34");
    EXPECT_EQ(state().money, "-15");
    click("Command28");
    EXPECT_EQ(state().fun, "25");
    EXPECT_EQ(state().money, "-24");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(HungerAndFunTest, HoverTexts)
{
    hover("Command2");
    EXPECT_EQ(state().descriptionText, "Поесть стоит 10$$$");
    hover("Command28");
    EXPECT_EQ(state().descriptionText, "Повеселиться стоит 9$$$");
}

TEST_F(HungerAndFunTest, ANewGameStarvesAtTheTwentiethMoodTick)
{
    // After 19 ticks hunger is 20 - 38 = -18 and fun is 1; the 20th tick, at 200 s, brings hunger
    // to -20.
    advance(199'999);
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(state().hunger, "-18");
    EXPECT_EQ(state().fun, "1");
    advance(1);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(platform.messages.back(), Starved);
}

TEST_F(HungerAndFunTest, OneMealMakesHungerOddSoItPassesMinus20AndFunEndsTheGame)
{
    // Hunger 27 falls by 2 through odd values only, reaching -21 at tick 24, so it misses -20; fun
    // reaches -20 at tick 40, at 400 s.
    click("Command2");
    advance(240'000);
    EXPECT_EQ(state().hunger, "-21");
    EXPECT_FALSE(game.ended());
    advance(159'999);
    EXPECT_FALSE(game.ended());
    advance(1);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(platform.messages.back(), Hanged);
    for (const Message& m : platform.messages)
        EXPECT_NE(m, Starved);
}

// One mood tick from given meters: the death boxes it shows, in order, and
// whether the program ends after them.
struct MoodTick {
    const char* name;
    const char* hunger;
    const char* fun;
    std::vector<std::string> log;
};

void PrintTo(const MoodTick& c, std::ostream* out) { *out << c.name; }

class MoodTickTest : public GameTest, public ::testing::WithParamInterface<MoodTick> {};

TEST_P(MoodTickTest, BoxesComeBeforeTheEndHungerFirst)
{
    state().hunger = GetParam().hunger;
    state().fun = GetParam().fun;
    std::vector<std::string> log;
    platform.onMessage = [&](const Message& m) { log.push_back(m.text); };
    game.setEndHook([&] { log.push_back("end"); });
    // The event draw falls on this same tick, and scripting 10 keeps any box of its own out of the
    // log.
    game.random().script({10});  // an event draw that does nothing
    advance(10'000);
    EXPECT_EQ(log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Meters, MoodTickTest,
    ::testing::Values(MoodTick{"Both", "-18", "-19", {"Ты сдох!", "Ты повесился!", "end"}},
                      MoodTick{"Hunger", "-18", "5", {"Ты сдох!", "end"}},
                      MoodTick{"Fun", "5", "-19", {"Ты повесился!", "end"}},
                      MoodTick{"HungerStepsOver", "-19", "-18", {}},
                      MoodTick{"AlreadyPast", "-20", "-20", {}}),  // only equality counts
    [](const auto& info) { return std::string(info.param.name); });
