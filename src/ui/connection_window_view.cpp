/*
 * Builds the connection window Form12 once: a background picture, a white frame with a label
 * naming ProviderHost, and a dial button whose click reaches the rules through Controls. Nothing
 * here changes after layout.
 */
#include "ui/connection_window_view.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/picture.h"

namespace ui {

ConnectionWindowView::ConnectionWindowView(game::Game& game)
    : FormView(game, game::FormId::Form12,
               {QStringLiteral("Соединение"), 5295, 4185, 4680, 3195,
                QGuiApplication::palette().color(QPalette::HighlightedText), true, DesignFont(ComicSans, 8.25)})
{
    // Marked as background, so the fitting in finishLayout does not grow the window to hold the
    // whole picture.
    MarkBackground(controls_.picture(this, "Image1", QStringLiteral(":/assets/connection_background.svg"), 0, 0, 4575, 3120));
    // The frame wears the colour of title-bar text, white.
    QGroupBox* frame = controls_.frame(this, QString(), 240, 120, 1335, 855, Qt::white);
    frame->setObjectName(QStringLiteral("Frame1"));
    controls_.label(frame, "Label1", QStringLiteral("Соединение с ") + QString::fromLatin1(ProviderHost), 120, 240, 1095,
                    495);
    QPushButton* dial = controls_.button(this, "Command1", QStringLiteral("Подключиться"), 1200, 2400, 2175, 615);
    // SetBackground also turns on autoFillBackground, so WrapButton paints a flat white face in a
    // raised bevel.
    SetBackground(dial, Qt::white);
    finishLayout();
}

}  // namespace ui
