/*
 * Opens the casino window (Form7) with the main window's button 30 and checks its layout, one
 * scripted throw of the dice, and that its close box destroys the window so the next visit builds
 * a fresh one with empty dice.
 */
#include <QLabel>
#include <QPushButton>

#include "design_checks.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::ExpectControlsAsDesigned;
using testing_support::RendersSomething;
using testing_support::UiTest;

namespace {

class CasinoWindowTest : public UiTest {
protected:
    QWidget* enter(ui::MainWindowView* main)
    {
        QTest::mouseClick(main->button(30), Qt::LeftButton);
        QApplication::processEvents();
        return widget(FormId::Form7);
    }
    // The dice are shown in the labels Label3 and Label4, read through this helper.
    static QString text(QWidget* casino, const char* name)
    {
        return casino->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
};

TEST_F(CasinoWindowTest, ControlsSitWhereDesigned)
{
    QWidget* casino = enter(startGame());
    ASSERT_NE(casino, nullptr);
    EXPECT_EQ(casino->windowTitle(), QStringLiteral("Казино"));
    ExpectControlsAsDesigned(casino, {
        {"Frame1", 720, 960, 1455, 1215},
        {"Label3", 480, 240, 495, 615, ""},
        {"Frame2", 4800, 960, 1335, 1215},
        {"Label4", 480, 240, 495, 615, ""},
        {"Label1", 720, 2520, 1455, 375, "Ваша кость"},
        {"Label2", 4800, 2520, 1335, 375, "Кость компа"},
        {"Command1", 720, 3480, 2175, 615, "Кинуть кость "},
        {"Command2", 4080, 3480, 2175, 615, "Выход"},
    });
}

TEST_F(CasinoWindowTest, AThrowShowsTheDiceAndTheMoneyAfterItsBox)
{
    ui::MainWindowView* main = startGame();
    QWidget* casino = enter(main);
    EXPECT_TRUE(casino->isVisible());
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("198"));

    QString moneyAtBox;
    // The message hook records the money label at the moment the message box appears, which shows
    // whether the money changes before or after the box.
    platform.onMessage = [&](const engine::Message&) { moneyAtBox = main->label(4)->text(); };
    // The scripted draws 5 and 4 land in Label3 and Label4, each shown with a leading space.
    game().random().script({5, 4});
    QTest::mouseClick(casino->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(text(casino, "Label3"), QStringLiteral(" 5"));
    EXPECT_EQ(text(casino, "Label4"), QStringLiteral(" 4"));
    EXPECT_EQ(moneyAtBox, QStringLiteral("198"));
    // Only after the box does the money go from 198 to 203, five more.
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("203"));
}

TEST_F(CasinoWindowTest, TheCloseBoxDestroysTheWindowAndTheNextVisitHasEmptyDice)
{
    ui::MainWindowView* main = startGame();
    QWidget* first = enter(main);
    game().random().script({1, 2});
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    first->close();
    QApplication::processEvents();
    // No widget for Form7 is left once the close box has been used.
    EXPECT_EQ(widget(FormId::Form7), nullptr);

    QWidget* second = enter(main);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(text(second, "Label3"), QString());
    EXPECT_EQ(text(second, "Label4"), QString());
}

TEST_F(CasinoWindowTest, Renders)
{
    QWidget* casino = enter(startGame());
    EXPECT_TRUE(RendersSomething(casino));
}

}  // namespace
