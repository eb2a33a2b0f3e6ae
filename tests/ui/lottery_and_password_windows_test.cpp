/*
 * Drives the lottery and password windows through their real widgets on a started game. It checks
 * when each window appears, what its box holds, how a close request is handled, and what a play or
 * an entry writes to the recorded messages and to the main window's label 4. Before each step that
 * draws a random number, the test scripts that number with game().random().script, so every
 * outcome is fixed. ExpectWholeAndDrawn is shared by both tests and checks that each window's
 * controls fit inside it and that the window is actually painted.
 */
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/lottery_window_view.h"
#include "ui/password_window_view.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::UiTest;

namespace {

/// Every control lies fully inside the window, and the window draws more
/// than one colour.
void ExpectWholeAndDrawn(QWidget* window)
{
    // Only direct children are checked, and a child whose dynamic "background" property is true is
    // exempt from the containment check.
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->property("background").toBool()) {
            EXPECT_TRUE(window->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
    }
    // grab() renders the window into a pixmap. Every third pixel in each direction is then
    // compared with the top-left one, and the scan stops at the first difference. A window painted
    // in one flat colour fails.
    const QImage image = window->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied);
}

}  // namespace

TEST_F(UiTest, LotteryWindowComesWithTheInvitationAndGoesWithThePlay)
{
    ui::MainWindowView* main = startGame();
    // A scripted 0 drawn while 10,000 ms pass is what brings the lottery window up in this test.
    game().random().script({0});
    advance(10'000);
    auto* lottery = view<ui::LotteryWindowView>(FormId::Form2);
    ASSERT_NE(lottery, nullptr);
    EXPECT_TRUE(lottery->isVisible());
    EXPECT_EQ(lottery->windowTitle(), QStringLiteral("Лотерея"));
    // Without the close-button hint, the window offers no close box.
    EXPECT_FALSE(lottery->windowFlags() & Qt::WindowCloseButtonHint);
    // The expected rectangle is given in twips and converted by ui::twipsRect, the same conversion
    // the view uses.
    EXPECT_EQ(lottery->guessBox()->geometry(), ui::twipsRect(1560, 720, 615, 570));
    ExpectWholeAndDrawn(lottery);

    lottery->close();  // no close box: a close request changes nothing
    QApplication::processEvents();
    EXPECT_TRUE(lottery->isVisible());

    QTest::keyClicks(lottery->guessBox(), QStringLiteral("02 "));
    // keyClicks cannot map a non-Latin character to a key, so it is sent as text with Key_unknown.
    // The box keeps the digits, the space and this character as typed.
    QTest::sendKeyEvent(QTest::Click, lottery->guessBox(), Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
    EXPECT_EQ(lottery->guessBox()->text(), QStringLiteral("02 ж"));
    game().random().script({2});
    // Command2 plays with the scripted 2. The window hides, a message is recorded, and label 4
    // becomes 210.
    QTest::mouseClick(lottery->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_FALSE(lottery->isVisible());
    EXPECT_EQ(platform.messages.back().text, "Поздравляю вас!");
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("210"));

    game().random().script({0});
    advance(10'000);
    // The next invitation reuses the same widget instead of making a new one, and its box now
    // reads "2" rather than the typed text.
    EXPECT_EQ(view<ui::LotteryWindowView>(FormId::Form2), lottery);
    EXPECT_TRUE(lottery->isVisible());
    EXPECT_EQ(lottery->guessBox()->text(), QStringLiteral("2"));
}

TEST_F(UiTest, PasswordWindowTakesAnyEntryAndItsCloseBoxDestroysIt)
{
    ui::MainWindowView* main = startGame();
    // The password window is reached only through this menu action, so a missing action ends the
    // test.
    QAction* menuItem = main->findChild<QAction*>(QStringLiteral("mnukode"));
    ASSERT_NE(menuItem, nullptr);
    menuItem->trigger();
    auto* password = view<ui::PasswordWindowView>(FormId::Form5);
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->isVisible());
    EXPECT_EQ(password->windowTitle(), QStringLiteral("Пароль"));
    EXPECT_EQ(password->entryBox()->text(), QStringLiteral("Ну давай!"));
    ExpectWholeAndDrawn(password);

    // A long paste in another script.
    const QString pasted(10'000, QChar(0x0436));
    // selectAll followed by insert replaces the default text with 10,000 copies of one non-Latin
    // character in a single edit.
    password->entryBox()->selectAll();
    password->entryBox()->insert(pasted);
    QTest::mouseClick(password->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // Any entry closes the window through Command1. An entry that is not the password only records
    // a message.
    EXPECT_FALSE(password->isVisible());
    EXPECT_EQ(platform.messages.back().text, "Не верно!Ха!");

    menuItem->trigger();
    // Hiding keeps the widget, so reopening it shows the long pasted text unchanged.
    EXPECT_EQ(view<ui::PasswordWindowView>(FormId::Form5), password);
    EXPECT_EQ(password->entryBox()->text(), pasted);

    password->entryBox()->selectAll();
    // With all text selected, the typed keys replace the whole entry.
    QTest::keyClicks(password->entryBox(), QStringLiteral("zip-quolta"));
    QTest::mouseClick(password->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(platform.messages.back().text, "Мои поздравления!!!");
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("1200"));

    // The window is shown again first, so the close request acts on a visible window.
    menuItem->trigger();
    password->close();  // the close box
    QApplication::processEvents();
    // Unlike Command1, which only hides, the close box destroys the view, so view() returns
    // nullptr.
    EXPECT_EQ(view<ui::PasswordWindowView>(FormId::Form5), nullptr);
    menuItem->trigger();
    auto* fresh = view<ui::PasswordWindowView>(FormId::Form5);
    ASSERT_NE(fresh, nullptr);
    // A newly built window starts from the default text. Nothing from the earlier entries
    // survives.
    EXPECT_EQ(fresh->entryBox()->text(), QStringLiteral("Ну давай!"));
}
