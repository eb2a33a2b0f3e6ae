#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "ui/game_app.h"

namespace {

/// The pump over a started game, with a real clock the test sets.
struct PumpTest : ::testing::Test {
    PumpTest() : app(platform)
    {
        app.pump().setClock([this] { return realMs; });
        app.game().dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
    }
    engine::Millis now() { return app.game().scheduler().now(); }

    testing_support::FakePlatform platform;
    engine::Millis realMs = 0;
    ui::GameApp app;
};

}  // namespace

TEST_F(PumpTest, GameTimeFollowsRealTime)
{
    for (int i = 0; i < 50; ++i) {
        realMs += 10;
        app.pump().fire();
    }
    EXPECT_EQ(now(), 500);
    EXPECT_EQ(app.game().state().clockMinutes, "20");
    EXPECT_TRUE(app.pump().waiting());
}

TEST_F(PumpTest, AfterAStallTimersResumeFromThePresent)
{
    realMs += 10;
    app.pump().fire();
    realMs += 60 * 60 * 1000;  // the machine slept for an hour
    app.pump().fire();
    EXPECT_LE(now(), 20);  // no burst of missed ticks
    EXPECT_EQ(app.game().state().hunger, "20");
    realMs += 490;
    app.pump().fire();
    EXPECT_EQ(app.game().state().clockMinutes, "20");
}

TEST_F(PumpTest, TimeInAMessageBoxIsNotCaughtUp)
{
    app.pump().freeze();
    realMs += 5000;
    app.pump().fire();  // a tick that arrives while the box is open does nothing
    EXPECT_EQ(now(), 0);
    app.pump().thaw();
    app.pump().reschedule();
    realMs += 10;
    app.pump().fire();
    EXPECT_EQ(now(), 10);
}
