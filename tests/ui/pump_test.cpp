#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "support/fake_platform.h"
#include "ui/game_app.h"
#include "ui/twips.h"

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

/// Counts the times a widget is painted.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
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

// Each step of the rockets' flight comes in a wake-up of its own, a frame
// after the last, and is painted before the next; the ticks that draw
// nothing are gathered again after the flight, and game time catches up.
TEST_F(PumpTest, EveryStepOfTheRocketsFlightIsPainted)
{
    app.game().showForm(game::FormId::Form8);
    app.views().sync();
    QWidget* window = app.views().view(game::FormId::Form8)->widget();
    QWidget* rocket = window->findChild<QWidget*>(QStringLiteral("Shape42"));
    QWidget* burst = window->findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_TRUE(rocket && burst);
    PaintCounter counter(rocket);
    QApplication::processEvents();
    EXPECT_GE(app.pump().sleepMs(), ui::Pump::WakeSpacingMs);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    const engine::Millis pressed = realMs;
    std::vector<engine::Millis> steps;  // when the rockets moved, in real time
    std::vector<QPoint> painted;        // where the left one was painted
    while (!burst->isVisible() && realMs - pressed < 500) {
        realMs += app.pump().sleepMs();  // the pump's timer fires
        const QPoint before = rocket->pos();
        const int paints = counter.paints;
        app.pump().fire();
        QApplication::processEvents();
        if (rocket->pos() == before)
            continue;
        steps.push_back(realMs);
        if (rocket->isVisible()) {
            EXPECT_GT(counter.paints, paints);
            painted.push_back(rocket->pos());
        }
    }
    EXPECT_EQ(painted, (std::vector<QPoint>{{ui::px(1320), ui::px(4200)}, {ui::px(2280), ui::px(3480)}}));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_GE(steps[1] - steps[0], ui::Pump::FrameMs);
    EXPECT_GE(steps[2] - steps[1], ui::Pump::FrameMs);
    EXPECT_LE(steps[2] - pressed, 60);
    EXPECT_TRUE(burst->isVisible());
    EXPECT_FALSE(rocket->isVisible());

    EXPECT_GE(app.pump().sleepMs(), ui::Pump::WakeSpacingMs);
    realMs += app.pump().sleepMs();
    app.pump().fire();
    EXPECT_EQ(now(), realMs);
}
