/*
 * Tests, through the UiTest fixture, the start window and the main window that replaces it. It
 * checks the handover after the start button, how the start and about labels wrap, the start
 * button's face colour, and that the about window is a single instance rebuilt after its close
 * box. It also checks the description box as the mouse moves over buttons, a frame and the bare
 * window, and which close requests are honoured. Windows are looked up with widget(FormId), which
 * yields nullptr once a window is gone, and startGame hands back the main view.
 */
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "text_layout.h"
#include "ui/small_windows.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::UiTest;

TEST_F(UiTest, StartButtonShowsTheMainWindowAndHidesTheStartWindowForGood)
{
    QWidget* start = widget(FormId::Form15);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    ui::MainWindowView* main = startGame();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(start->isEnabled());
    // The main window shows the game's values as soon as it appears: label 4 must already read
    // 200.
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("200"));
}

TEST_F(UiTest, TheStartNoteBreaksBeforeTheAddressAndSplitsNoWord)
{
    auto* note = widget(FormId::Form15)->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(note, nullptr);
    // LinesOf gives the label's text as it is displayed, one entry per line; at least two are
    // needed so the address line stands apart from the note before it.
    const QStringList lines = testing_support::LinesOf(note);
    ASSERT_GE(lines.size(), 2);
    const QString address = QStringLiteral("Мой e-mail:") + QString::fromLatin1(ui::MakerEmail);
    // The trimmed last line must equal the whole "Мой e-mail:" plus address, so the break falls
    // just before "Мой" and the address is never split; on failure every line is printed, joined
    // by '|'.
    EXPECT_EQ(lines.last().trimmed().toStdString(), address.toStdString()) << lines.join(QLatin1Char('|')).toStdString();
    for (const QString& line : lines.first(lines.size() - 1)) {
        EXPECT_FALSE(line.contains(QStringLiteral("Мой"))) << line.toStdString();
        // Each earlier line must end on whitespace, which shows the wrap happened at a space and
        // not inside a word.
        EXPECT_TRUE(line.back().isSpace()) << "a word split after \"" << line.toStdString() << "\"";
    }
    // Every line shows in the label.
    EXPECT_LE(lines.size() * note->fontMetrics().lineSpacing(), note->height());
}

TEST_F(UiTest, TheStartButtonWearsTheWindowsColour)
{
    auto* button = widget(FormId::Form15)->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    // Each of the four sample points lies a few pixels in from the middle of one edge, inside the
    // bevel and clear of the caption, so it reads only the face colour.
    const QImage face = button->grab().toImage();
    // Between the bevel and the caption.
    for (const QPoint at : {QPoint(5, face.height() / 2), QPoint(face.width() - 6, face.height() / 2),
                            QPoint(face.width() / 2, 4), QPoint(face.width() / 2, face.height() - 5)}) {
        // QColor built from the grabbed QRgb is opaque, so the face must match the opaque colour
        // exactly.
        EXPECT_EQ(QColor(face.pixel(at)), QColor(0xFF, 0xE0, 0xC0)) << at.x() << "," << at.y();
    }
}

TEST_F(UiTest, AboutTwiceGivesOneWindowAndAFreshOneAfterItsCloseBox)
{
    ui::MainWindowView* main = startGame();
    auto* about = main->findChild<QAction*>(QStringLiteral("mnuaboutprog"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    QWidget* first = widget(FormId::Form10);
    about->trigger();
    // The second trigger must hand back the same widget, not a second about window.
    EXPECT_EQ(widget(FormId::Form10), first);
    EXPECT_TRUE(first->isVisible());

    first->close();  // the close box
    // Processing events lets the close finish, after which widget() must report no window.
    QApplication::processEvents();
    EXPECT_EQ(widget(FormId::Form10), nullptr);
    // Once the old window is gone, a trigger must build and show a new one.
    about->trigger();
    QWidget* second = widget(FormId::Form10);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(UiTest, TheAboutWindowKeepsEachAddressOnOneLine)
{
    ui::MainWindowView* main = startGame();
    main->findChild<QAction*>(QStringLiteral("mnuaboutprog"))->trigger();
    auto* contact = widget(FormId::Form10)->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(contact, nullptr);
    const QStringList lines = testing_support::LinesOf(contact);
    // Each address must appear whole within a single displayed line.
    for (const char* address : {ui::MakerSite, ui::MakerEmail}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) { return line.contains(QString::fromLatin1(address)); }))
            << address << " in " << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(UiTest, DescriptionBoxFollowsRealMouseMoves)
{
    ui::MainWindowView* main = startGame();
    // The text is set in the game for button 2; moving onto the button's centre and processing
    // events lets the hover reach the description box.
    game().describeButton(2, "Поесть стоит 10$$$");
    QPushButton* eat = main->button(2);
    QTest::mouseMove(eat, eat->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(main->descriptionBox()->toPlainText(), QStringLiteral("Поесть стоит 10$$$"));

    // The empty part of a frame leaves the text.
    auto* frame = main->findChild<QGroupBox*>(QStringLiteral("Frame10"));
    // Five pixels in from Frame10's bottom-right corner is inside the group box but off its
    // controls, and the text must stay.
    QTest::mouseMove(frame, QPoint(frame->width() - 5, frame->height() - 5));
    QApplication::processEvents();
    EXPECT_EQ(main->descriptionBox()->toPlainText(), QStringLiteral("Поесть стоит 10$$$"));

    // The bare window clears it.
    QWidget* surface = main->surface();
    // A synthetic move is sent straight to the surface, so the box is cleared synchronously with
    // no event processing; the position is 5 px from the left and bottom edges.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, surface->height() - 5), surface->mapToGlobal(QPointF(5, surface->height() - 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    EXPECT_EQ(main->descriptionBox()->toPlainText(), QString());
}

TEST_F(UiTest, ButtonsOnTheBareWindowKeepTheirTextUnderTheMouse)
{
    ui::MainWindowView* main = startGame();
    // For each button the box must show a non-empty text that matches descriptionText in the game
    // state.
    for (int n : {29, 30, 31, 34}) {
        QPushButton* button = main->button(n);
        QTest::mouseMove(button, button->rect().center());
        QApplication::processEvents();
        EXPECT_FALSE(main->descriptionBox()->toPlainText().isEmpty()) << "Command" << n;
        EXPECT_EQ(main->descriptionBox()->toPlainText().toStdString(), game().state().descriptionText);
    }

    // An unusable button writes nothing and does not count as the bare window.
    advance(100);  // the Internet gate makes "Интернет" unusable without Windows 98
    QPushButton* internet = main->button(34);
    ASSERT_FALSE(internet->isEnabled());
    QPushButton* bank = main->button(31);
    QTest::mouseMove(bank, bank->rect().center());
    QTest::mouseMove(internet, internet->rect().center());
    QApplication::processEvents();
    // The box still shows the bank button's text, so the disabled button neither wrote its own
    // text nor cleared it.
    EXPECT_EQ(main->descriptionBox()->toPlainText(), QStringLiteral("В банке вы можите открывать счёт"));
}

TEST_F(UiTest, WindowsWithoutACloseBoxIgnoreACloseRequest)
{
    QWidget* start = widget(FormId::Form15);
    // close() returns false when the window refuses; it must stay the same visible object and the
    // game must not end.
    EXPECT_FALSE(start->close());
    QApplication::processEvents();
    EXPECT_EQ(widget(FormId::Form15), start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(game().ended());
}

TEST_F(UiTest, TheMainWindowsCloseBoxEndsTheGame)
{
    ui::MainWindowView* main = startGame();
    main->close();
    // Closing the main window ends the game at once, with no event processing.
    EXPECT_TRUE(game().ended());
    EXPECT_FALSE(main->isVisible());
}
