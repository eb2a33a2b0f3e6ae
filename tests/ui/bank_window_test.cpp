/*
 * Drives the bank window (Form9) through the main window's button 31 and real mouse and key
 * events, then checks its layout, how typed amounts move money between the balance box and the
 * money label (label 4), that only its exit button hides it, and how a long balance is shown. Each
 * helper processes pending events after its click, so the window and labels are up to date before
 * a test reads them.
 */
#include <QLineEdit>
#include <QPushButton>

#include "design_checks.h"
#include "side_windows/bank_window.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::ExpectControlsAsDesigned;
using testing_support::RendersSomething;
using testing_support::UiTest;

namespace {

class BankWindowTest : public UiTest {
protected:
    // Returns the bank's widget after the click, or null when no widget exists for Form9.
    QWidget* openBank(ui::MainWindowView* main)
    {
        QTest::mouseClick(main->button(31), Qt::LeftButton);
        QApplication::processEvents();
        return widget(FormId::Form9);
    }
    static QLineEdit* box(QWidget* bank, const char* name) { return bank->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static void press(QWidget* bank, const char* name)
    {
        QTest::mouseClick(bank->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Select-all and Backspace clear the box before typing, so the new text arrives keystroke by
    // keystroke as a player's edit instead of being set directly.
    static void retype(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

TEST_F(BankWindowTest, ControlsSitWhereDesigned)
{
    QWidget* bank = openBank(startGame());
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->windowTitle(), QStringLiteral("Банк"));
    ExpectControlsAsDesigned(bank, {
        {"Frame1", 120, 240, 1335, 615, "Ваш счёт"},
        {"Text3", 120, 240, 1095, 285, "0"},
        {"Text2", 1680, 240, 1455, 375, "0"},
        {"Command1", 1680, 720, 1455, 615, "Положить $ в банк"},
        {"Text1", 1680, 1680, 1455, 375, "0"},
        {"Command2", 1680, 2160, 1455, 615, "Забрать $ из банка"},
        {"Command3", 3480, 1320, 1215, 735, "Выход "},
        {"Frame2", 120, 2880, 4575, 495, ""},
        {"Label2", 120, 120, 4335, 255, "Сумма должна быть от 100$ до 1000$"},
    });
    // The balance box shows the balance but takes no typing.
    EXPECT_FALSE(box(bank, "Text3")->isEnabled());
}

TEST_F(BankWindowTest, TypedAmountsMoveMoneyAndTheBalanceShowsIt)
{
    ui::MainWindowView* main = startGame();
    QWidget* bank = openBank(main);
    // Depositing 150 puts 150 in the balance box, leaves the typed amount in its own box and takes
    // 150 from the money label.
    retype(box(bank, "Text2"), QStringLiteral("150"));
    press(bank, "Command1");
    EXPECT_EQ(box(bank, "Text3")->text(), QStringLiteral("150"));
    EXPECT_EQ(box(bank, "Text2")->text(), QStringLiteral("150"));
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("50"));

    // A non-numeric amount brings up exactly one message and leaves the balance at 150.
    retype(box(bank, "Text1"), QStringLiteral("abc"));
    press(bank, "Command2");
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Сумма должна быть числом"});
    EXPECT_EQ(box(bank, "Text3")->text(), QStringLiteral("150"));

    // Withdrawing 50 traces as 150 − 50 = 100 in the balance box and 50 + 50 = 100 in the money
    // label.
    retype(box(bank, "Text1"), QStringLiteral("50"));
    press(bank, "Command2");
    EXPECT_EQ(box(bank, "Text3")->text(), QStringLiteral("100"));
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("100"));
}

TEST_F(BankWindowTest, OnlyExitHidesItAndTheNextVisitFindsItAsItWas)
{
    ui::MainWindowView* main = startGame();
    QWidget* bank = openBank(main);
    bank->close();  // no close box: the window stays
    QApplication::processEvents();
    EXPECT_TRUE(bank->isVisible());

    retype(box(bank, "Text2"), QStringLiteral("100"));
    press(bank, "Command1");
    // Command3 is the exit button; time then passes while the window is hidden.
    press(bank, "Command3");
    EXPECT_FALSE(bank->isVisible());
    advance(10000);
    // The same widget comes back, so the window was hidden rather than rebuilt, and the deposit of
    // 100 has grown to 105 during advance(10000).
    EXPECT_EQ(openBank(main), bank);
    EXPECT_TRUE(bank->isVisible());
    EXPECT_EQ(box(bank, "Text3")->text(), QStringLiteral("105"));
}

TEST_F(BankWindowTest, ABalanceTooLongForItsBoxShowsItsFirstDigits)
{
    QWidget* bank = openBank(startGame());
    game().subsystem<side_windows::BankWindow>().form().get()->balance = "1999999999999990";
    advance(10);  // any event brings the rules' text to the box
    QLineEdit* balance = box(bank, "Text3");
    ASSERT_EQ(balance->text(), QStringLiteral("1999999999999990"));
    // Cursor position 0 keeps the box scrolled to its start, so the first digits are the ones in
    // view.
    EXPECT_EQ(balance->cursorPosition(), 0);
}

TEST_F(BankWindowTest, Renders)
{
    QWidget* bank = openBank(startGame());
    // RendersSomething samples every seventh pixel and asks for more than ten colours.
    EXPECT_TRUE(RendersSomething(bank));
}

}  // namespace
