/*
 * Builds the bonus password window Form5 as a FormView: a prompt label, an entry text box and the
 * button "Посмотрим". The constructor finishes the layout before its first sync(). sync() copies
 * the entry held by the BonusPassword subsystem's window into the box.
 */
#include "ui/password_window_view.h"

#include <QLabel>
#include <QPushButton>

#include "side_windows/bonus_password.h"
#include "ui/fonts.h"
#include "ui/text_box.h"

namespace ui {

PasswordWindowView::PasswordWindowView(game::Game& game)
    : FormView(game, game::FormId::Form5,
               {QStringLiteral("Пароль"), 3375, 3600, 4185, 2190, QColor(0, 255, 0), true, DesignFont(SansSerif, 8.25)}),
      rules_(game.subsystem<side_windows::BonusPassword>())
{
    QLabel* prompt = controls_.label(this, "Label1", QStringLiteral("Введи пароль сюда , если отгадаешь получишь 1000$"),
                                     360, 240, 3375, 975, QColor(128, 255, 128));
    prompt->setFont(DesignFont(ComicSans, 12));

    entry_ = controls_.textBox(this, "Text1", QString(), 840, 1440, 2535, 285);

    QPushButton* check = controls_.button(this, "Command1", QStringLiteral("Посмотрим"), 960, 1800, 2055, 375);
    SetBackground(check, QColor(192, 255, 192));

    finishLayout();
    sync();
}

const side_windows::PasswordWindow* PasswordWindowView::window()
{
    return rules_.window().get();
}

void PasswordWindowView::sync()
{
    // window() gives null while the rules hold no password window; the box is then left unchanged.
    if (const side_windows::PasswordWindow* w = window())
        SyncText(entry_, w->entry);
}

}  // namespace ui
