/*
 * Registers, for each game form, a factory that builds that form's Qt view from the game. One
 * installer view class serves three forms, which are told apart by the form id each factory
 * captures.
 */
#include "ui/bank_window_view.h"
#include "ui/casino_window_view.h"
#include "ui/connection_window_view.h"
#include "ui/download_window_view.h"
#include "ui/installer_window.h"
#include "ui/internet_window_view.h"
#include "ui/lottery_window_view.h"
#include "ui/main_window_view.h"
#include "ui/password_window_view.h"
#include "ui/small_windows.h"
#include "ui/surprise_window_view.h"
#include "ui/views.h"

namespace ui {

using game::FormId;

void AddAllViews(Views& views)
{
    // Every factory takes only the game, and each view looks up its own subsystem from it, as the
    // bank and casino views do.
    views.add(FormId::Form15, [](game::Game& g) { return new StartWindowView(g); });
    views.add(FormId::Form1, [](game::Game& g) { return new MainWindowView(g); });
    views.add(FormId::Form10, [](game::Game& g) { return new AboutWindowView(g); });
    views.add(FormId::Form11, [](game::Game& g) { return new AimWindowView(g); });
    views.add(FormId::Form7, [](game::Game& g) { return new CasinoWindowView(g); });
    views.add(FormId::Form9, [](game::Game& g) { return new BankWindowView(g); });
    // The form id is captured by value on each loop pass, so Form3, Form4 and Form6 each get a
    // view built for that form.
    for (FormId installer : {FormId::Form3, FormId::Form4, FormId::Form6})
        views.add(installer, [installer](game::Game& g) { return new InstallerWindowView(g, installer); });
    views.add(FormId::Form12, [](game::Game& g) { return new ConnectionWindowView(g); });
    views.add(FormId::Form14, [](game::Game& g) { return new InternetWindowView(g); });
    views.add(FormId::Form13, [](game::Game& g) { return new DownloadWindowView(g); });
    views.add(FormId::Form8, [](game::Game& g) { return new SurpriseWindowView(g); });
    views.add(FormId::Form2, [](game::Game& g) { return new LotteryWindowView(g); });
    views.add(FormId::Form5, [](game::Game& g) { return new PasswordWindowView(g); });
}

}  // namespace ui
