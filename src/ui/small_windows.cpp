/*
 * Builds three fixed windows (start, about, aim) whose controls show only set text and pictures
 * and never read game state, which is why each view's sync does nothing. Each constructor passes
 * its window id and design (title, size, colour and font) to FormView, then makes its controls
 * through controls_ with left, top, width and height in the design's units, and calls finishLayout
 * last, once every control exists.
 */
#include "ui/small_windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/picture.h"

namespace ui {

using game::FormId;

StartWindowView::StartWindowView(game::Game& game)
    : FormView(game, FormId::Form15,
               {QStringLiteral("Kvorrel v.3.00 new"), -1, -1, 4680, 3195, QColor(0xFF, 0xE0, 0xC0), false,
                DesignFont(ComicSans, 9)})
{
    Picture* picture = controls_.picture(this, "Image1", QStringLiteral(":/assets/start_picture.svg"), 240, 1560, 1905, 1935);
    MarkBackground(picture);
    // The frame is made with an empty title, so its object name is set separately.
    QGroupBox* frame = controls_.frame(this, QString(), 120, 120, 4455, 1455);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The blanks fill the rest of their line and carry the address onto a
    // line of its own. The toolkit lets blanks at a line's end shrink to
    // nothing, so the break they stand for is written after them.
    const QString note = QStringLiteral(" Напишите мне письмо и я  вышлю вам  пароль на 1000$") + QString(42, QLatin1Char(' ')) +
                         QChar(QChar::LineSeparator) + QStringLiteral("Мой e-mail:") + QString::fromLatin1(MakerEmail);
    // The label's place is inside the frame, not the window.
    controls_.label(frame, "Label1", note, 120, 240, 4095, 1095);
    QPushButton* start = controls_.button(this, "Command1", QStringLiteral("Начать игру"), 2160, 2040, 2295, 615);
    // The button takes the window's own background colour from the design.
    SetBackground(start, design_.background);
    // Marks the button as the window's default button.
    start->setDefault(true);
    finishLayout();
}

AboutWindowView::AboutWindowView(game::Game& game)
    : FormView(game, FormId::Form10,
               {QStringLiteral("О программе"), -1, -1, 6075, 4665, Qt::white, true, DesignFont(ComicSans, 8.25)})
{
    // The picture starts at the window's top edge (top 0).
    controls_.picture(this, "Image1", QStringLiteral(":/assets/about_picture.svg"), 840, 0, 4695, 3375);
    QGroupBox* greeting = controls_.frame(this, QString(), 3720, 3480, 2175, 1095);
    greeting->setObjectName(QStringLiteral("Frame1"));
    // The label fills the frame with a 120 margin each side: 120 + 1935 + 120 = 2175, the frame's
    // width.
    controls_.label(greeting, "Label1",
                    QStringLiteral("Здравствуйте я очень рад , что вы скачали мою программу - она моя первая!"), 120, 120,
                    1935, 915);
    QGroupBox* contact = controls_.frame(this, QString(), 120, 3480, 3255, 1095);
    contact->setObjectName(QStringLiteral("Frame2"));
    // Each address on a line of its own, where it never breaks.
    controls_.label(contact, "Label2",
                    QStringLiteral("Мой сайт:\n") + QString::fromLatin1(MakerSite) + QStringLiteral("\nМоя почта:\n") +
                        QString::fromLatin1(MakerEmail),
                    120, 120, 3015, 915);
    finishLayout();
}

AimWindowView::AimWindowView(game::Game& game)
    : FormView(game, FormId::Form11,
               {QStringLiteral("Цель игры"), -1, -1, 5085, 1545, QColor(0xFF, 0x80, 0x80), true,
                DesignFont(ComicSans, 8.25)})
{
    // The 13 blanks belong to the text, so they take up room on the line and change where the
    // label wraps.
    QLabel* aim = controls_.label(
        this, "Label1",
        QStringLiteral("Для того чтобы пройдти игру нужно стать Супер Хакером") + QString(13, QLatin1Char(' ')) +
            QStringLiteral("(в конце игры сюрпиз!)"),
        360, 120, 4455, 1455);
    // The label's font is set larger (14.25) than the window's 8.25.
    aim->setFont(DesignFont(ComicSans, 14.25));
    finishLayout();
}

}  // namespace ui
