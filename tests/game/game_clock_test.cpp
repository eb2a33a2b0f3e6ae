/*
 * Checks the clock timers. Minutes read 20 at 500 ms and 60 at 1500 ms, then wrap to 20. The hour
 * steps every 1500 ms from 1 to 24 and back to 1, and the day rises once per 24 hour ticks.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"

using testing_support::GameTest;

using GameClockTest = GameTest;

TEST_F(GameClockTest, FirstTicks)
{
    advance(500);
    EXPECT_EQ(state().clockMinutes, "20");
    EXPECT_EQ(state().clockHour, "0");
    advance(1000);
    EXPECT_EQ(state().clockHour, "1");
    EXPECT_EQ(state().clockMinutes, "60");
    advance(500);
    EXPECT_EQ(state().clockMinutes, "20");  // 60 is followed by 20
}

TEST_F(GameClockTest, HourWrapsFrom24To1AndTheDayRisesOncePer24)
{
    std::vector<std::string> hours;
    for (int tick = 1; tick <= 24 * 3; ++tick) {
        advance(1500);
        hours.push_back(state().clockHour);
        EXPECT_NE(state().clockHour, "0");
        EXPECT_NE(state().clockHour, "25");
        // The day rises on each 24th hour tick, so it reads 2 after tick 24 and 4 after tick 72,
        // at 108 s.
        const int expectedDay = 1 + tick / 24;
        EXPECT_EQ(state().day, std::to_string(expectedDay)) << "tick " << tick;
    }
    EXPECT_EQ(hours[23], "24");
    EXPECT_EQ(hours[24], "1");
    EXPECT_EQ(game.scheduler().now(), 108000);  // day 4 at 108 s
}

TEST_F(GameClockTest, LoadedValuesOutOfRangeComeBackAtTheNextTick)
{
    // 30 and 50 lie outside both cycles; the next ticks replace them, the minutes with 20 and the
    // hour with 1.
    state().clockHour = "30";
    state().clockMinutes = "50";
    advance(500);
    EXPECT_EQ(state().clockMinutes, "20");
    advance(1000);
    EXPECT_EQ(state().clockHour, "1");
}

TEST_F(GameClockTest, DayTimerRestartedApartFromTheHourStillCountsEach24Once)
{
    advance(700);
    state().dayTimer.setEnabled(false);
    state().dayTimer.setEnabled(true);  // now 800 ms out of step with the hour
    int rises = 0;
    std::string day = state().day;
    // 1080 steps of 100 ms cover 108 s, three days of 36 s, so the shifted day timer must rise
    // exactly three times.
    for (int i = 0; i < 3 * 24 * 15; ++i) {
        advance(100);
        if (state().day != day) {
            ++rises;
            day = state().day;
        }
    }
    EXPECT_EQ(rises, 3);
}
