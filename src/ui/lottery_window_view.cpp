/*
 * Builds the lottery window Form2 as a FormView: a background picture, a framed rule label, a
 * guess text box and a play button, each placed in twips through controls_. The constructor
 * finishes the layout before its first sync(). sync() copies the guess held by the Lottery
 * subsystem's window into the box.
 */
#include "ui/lottery_window_view.h"

#include <QGroupBox>
#include <QPushButton>

#include "side_windows/lottery.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/text_box.h"

namespace ui {

namespace {
// One colour serves as the form's background, the frame's background and the play button's
// background.
const QColor LightGreen(128, 255, 128);
}

LotteryWindowView::LotteryWindowView(game::Game& game)
    : FormView(game, game::FormId::Form2,
               {QStringLiteral("Лотерея"), 3885, 3345, 4020, 2490, LightGreen, false, DesignFont(SansSerif, 8.25)}),
      rules_(game.subsystem<side_windows::Lottery>())
{
    Picture* picture =
        controls_.picture(this, "Image1", QStringLiteral(":/assets/lottery_background.svg"), 0, 0, 4095, 2535);
    // The picture covers the whole form at 0, 0 and is marked as the background.
    MarkBackground(picture);

    QGroupBox* frame = controls_.frame(this, QString(), 240, 0, 1575, 615, LightGreen);
    frame->setObjectName(QStringLiteral("Frame1"));
    controls_.label(frame, "Label1", QStringLiteral("Отгадайте число от 0 до 3"), 120, 120, 1335, 375);

    guess_ = controls_.textBox(this, "Number2", QString(), 1560, 720, 615, 570);
    guess_->setFont(DesignFont(ArialBlack, 15.75, Italic));

    QPushButton* play = controls_.button(this, "Command2", QStringLiteral("Нажми , если  хочешь  выйграть  10$"), 960,
                                         1680, 2055, 735);
    SetBackground(play, LightGreen);

    // Layout is finished before sync(), so the first text lands in a fully placed box.
    finishLayout();
    sync();
}

const side_windows::LotteryWindow* LotteryWindowView::window()
{
    return rules_.window().get();
}

void LotteryWindowView::sync()
{
    // window() gives null while the rules hold no lottery window; the box is then left as it
    // stands.
    if (const side_windows::LotteryWindow* w = window())
        SyncText(guess_, w->guess);
}

}  // namespace ui
