/*
 * Builds the bank window Form9 from twip-sized controls and mirrors the bank subsystem's state
 * into three text boxes. The constructor lays out the background, the balance frame, both amount
 * boxes with their buttons and the rule frame, then calls sync once. sync copies the balance,
 * deposit and withdrawal texts whenever the window's state exists.
 */
#include "ui/bank_window_view.h"

#include <QGroupBox>
#include <QLabel>

#include "side_windows/bank_window.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/text_box.h"

namespace ui {
namespace {

const QColor Cream(255, 255, 192);

}  // namespace

BankWindowView::BankWindowView(game::Game& game)
    : FormView(game, game::FormId::Form9,
               {QStringLiteral("Банк"), 3540, 2865, 4815, 3360, Cream, false, DesignFont(SansSerif, 8.25)}),
      rules_(game.subsystem<side_windows::BankWindow>())
{
    Picture* picture = controls_.picture(this, "Image1", QStringLiteral(":/assets/bank_background.svg"), -120, 0, 4935, 3375);
    MarkBackground(picture);

    QGroupBox* account = controls_.frame(this, QStringLiteral("Ваш счёт"), 120, 240, 1335, 615, Cream);
    account->setObjectName(QStringLiteral("Frame1"));
    // The balance box's coordinates are relative to Frame1, so it sits 120 twips in from the
    // frame's left edge.
    balance_ = controls_.textBox(account, "Text3", QStringLiteral("0"), 120, 240, 1095, 285);
    balance_->setEnabled(false);
    SetBackground(balance_, Cream);
    // QPalette::Base is the role a text field is painted with, so setting it as well makes the
    // disabled box's field cream too.
    QPalette palette = balance_->palette();
    palette.setColor(QPalette::Base, Cream);
    balance_->setPalette(palette);

    deposit_ = controls_.textBox(this, "Text2", QStringLiteral("0"), 1680, 240, 1455, 375);
    controls_.button(this, "Command1", QStringLiteral("Положить $ в банк"), 1680, 720, 1455, 615);
    withdrawal_ = controls_.textBox(this, "Text1", QStringLiteral("0"), 1680, 1680, 1455, 375);
    controls_.button(this, "Command2", QStringLiteral("Забрать $ из банка"), 1680, 2160, 1455, 615);
    controls_.button(this, "Command3", QStringLiteral("Выход "), 3480, 1320, 1215, 735);

    QGroupBox* rule = controls_.frame(this, QString(), 120, 2880, 4575, 495, Cream);
    rule->setObjectName(QStringLiteral("Frame2"));
    controls_.label(rule, "Label2", QStringLiteral("Сумма должна быть от 100$ до 1000$"), 120, 120, 4335, 255);

    finishLayout();
    sync();
}

void BankWindowView::sync()
{
    const auto* bank = rules_.form().get();
    // Until the window's state exists, the boxes keep their built-in "0" texts.
    if (!bank)
        return;
    SyncText(balance_, bank->balance);
    SyncText(deposit_, bank->depositText);
    SyncText(withdrawal_, bank->withdrawalText);
}

}  // namespace ui
