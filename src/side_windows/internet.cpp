/*
 * Simulates dialing up and browsing. A main-window timer enables the button "Интернет" only for
 * the two Windows systems. That button shows the connection window, whose ten-second countdown
 * ends by hiding it, showing the Internet window and starting the online clock. In the Internet
 * window the site links pick the page and restart the loading bar. An input filter lets the bank
 * rows and the download links act only on their own page. The online clock charges one dollar per
 * day.
 */
#include "side_windows/internet.h"

#include "engine/numbers.h"
#include "shop/names.h"
#include "side_windows/bank_transfers.h"
#include "side_windows/progress_bar.h"

namespace side_windows {

using engine::NumberOrZero;
using game::FormId;
using shop::Windows2000;
using shop::Windows98;

namespace {

/// The controls of each page of the Internet window; a control of a hidden
/// page takes no input.
bool onBankPage(const std::string& control)
{
    // Command1 to Command3 and Text1 to Text3 are the three bank rows that the constructor wires
    // to transfers and to the amount texts.
    return control == "Command1" || control == "Command2" || control == "Command3" || control == "Text1" ||
           control == "Text2" || control == "Text3";
}

// The download links are Label4 to Label11. Label1 to Label3 fall through to the final true in
// takesInput, so the site links work on every page.
bool onDownloadPage(const std::string& control)
{
    for (int n = 4; n <= 11; ++n)
        if (control == "Label" + std::to_string(n))
            return true;
    return false;
}

}  // namespace

Internet::Internet(game::Game& game)
    : game_(game),
      connection_(game::toInt(FormId::Form12), [&game] { return std::make_unique<ConnectionWindow>(game.scheduler()); }),
      internet_(game::toInt(FormId::Form14), [&game] { return std::make_unique<InternetWindow>(game.scheduler()); })
{
    game.registerForm(connection_);
    game.registerForm(internet_);

    game.onTick(FormId::Form1, "Timer16", [this] { gateInternetButton(); });
    game.onClick(FormId::Form1, "Command34", [this] { openConnection(); });
    game.describeButton(34, "Здесь вы можите подключиться к интернету, один день стоит 1$");

    game.onClick(FormId::Form12, "Command1", [this] { startDialing(); });
    game.onTick(FormId::Form12, "Timer2", [this] { beepWhileDialing(); });
    game.onTick(FormId::Form12, "Timer1", [this] { finishConnecting(); });
    game.onClose(FormId::Form12, [this] { connection_.unload(); });

    game.onClick(FormId::Form14, "Label1", [this] { openSite(InternetPage::Bank); });
    game.onClick(FormId::Form14, "Label2", [this] { openSite(InternetPage::Download); });
    game.onClick(FormId::Form14, "Label3", [this] { openSite(InternetPage::Virus); });
    game.onTick(FormId::Form14, "Timer3", [this] { advancePageLoad(); });
    game.onTick(FormId::Form14, "Timer1", [this] { advanceOnlineDay(); });
    game.onTick(FormId::Form14, "Timer2", [this] { advanceOnlineHour(); });
    // Row 0 takes Command1 and Text1, and row 2 takes Command3 and Text3. Each edit is stored as
    // the row's entry in amounts.
    for (int row = 0; row < InternetWindow::BankRows; ++row) {
        const std::string n = std::to_string(row + 1);
        game.onClick(FormId::Form14, "Command" + n, [this, row] { TransferFromBank(game_, *internet_.get(), row); });
        game.onTextEdited(FormId::Form14, "Text" + n,
                          [this, row](const std::string& text) { internet_.get()->amounts[row] = text; });
    }
    game.onClose(FormId::Form14, [this] { internet_.unload(); });
    game.setInputFilter(FormId::Form14, [this](const std::string& control) { return takesInput(control); });
}

bool Internet::takesInput(const std::string& control) const
{
    // Example: on the Virus page a click on Command1 or Label4 is refused, while Label2 still
    // switches to the download page.
    const InternetPage page = internet_.get()->page;
    if (onBankPage(control))
        return page == InternetPage::Bank;
    if (onDownloadPage(control))
        return page == InternetPage::Download;
    return true;
}

// Every step reads the system afresh: after any tick the button is usable
// exactly when the system is one of the two, and the first such tick stops
// the gate.
void Internet::gateInternetButton()
{
    game::GameState& s = game_.state();
    // For Windows98 the second test switches the button off and the third switches it back on. The
    // disabling pair must therefore stay ahead of the enabling pair, or the button would end up
    // disabled.
    if (s.operatingSystem != Windows98)
        s.internetButton.enabled = false;
    if (s.operatingSystem != Windows2000)
        s.internetButton.enabled = false;
    if (s.operatingSystem == Windows98)
        s.internetButton.enabled = true;
    if (s.operatingSystem == Windows2000)
        s.internetButton.enabled = true;
    if (s.operatingSystem == Windows98)
        s.internetGateTimer.setEnabled(false);
    if (s.operatingSystem == Windows2000)
        s.internetGateTimer.setEnabled(false);
}

// A countdown that runs already keeps going; one that has connected before
// counts its ten seconds afresh.
void Internet::openConnection() { connection_.show().connectTimer.setEnabled(true); }

void Internet::startDialing() { connection_.get()->beeper.setEnabled(true); }

void Internet::beepWhileDialing() { game_.platform().beep(); }

void Internet::finishConnecting()
{
    ConnectionWindow& connection = *connection_.get();
    connection.beeper.setEnabled(false);
    // show hands back the Internet window's state, which the following lines use to start both
    // clock timers after the connection window is hidden.
    InternetWindow& internet = internet_.show();
    connection_.hide();
    internet.onlineDayTimer.setEnabled(true);
    internet.onlineHourTimer.setEnabled(true);
    connection.connectTimer.setEnabled(false);
}

void Internet::openSite(InternetPage page)
{
    InternetWindow& window = *internet_.get();
    // The page changes even for the virus site, so after it the bank and download controls take no
    // input. Each further virus click costs another 150.
    window.pageLoadTimer.setEnabled(true);
    window.page = page;
    if (page != InternetPage::Virus)
        return;
    game_.showMessage("Ваш комп заразил супер вирус -150$", "Suck", engine::MessageStyle::Critical);
    game_.addMoney(-150);
}

void Internet::advancePageLoad()
{
    InternetWindow& window = *internet_.get();
    // Timer3 ticks every 10 ms, so the bar reaches 100 after about a hundred ticks. It then drops
    // to 0 and stays there until the next site click.
    StepBar(window.pageLoad, window.pageLoadTimer);
}

void Internet::advanceOnlineHour()
{
    std::string& hour = internet_.get()->onlineHour;
    engine::AddToNumber(hour, 1);
    // The hour runs 1 to 24 and wraps: one more than "24" is 25, which resets the text to "1".
    if (NumberOrZero(hour) > 24)
        hour = "1";
}

void Internet::advanceOnlineDay()
{
    InternetWindow& window = *internet_.get();
    // A day is counted only on a tick that finds the hour at exactly 24, so hours 1 to 23 leave
    // the days alone.
    if (NumberOrZero(window.onlineHour) == 24)
        setOnlineDays(window, engine::FormatNumber(NumberOrZero(window.onlineDays) + 1));
}

void Internet::setOnlineDays(InternetWindow& window, std::string text)
{
    // Example: days "3" becomes "4" and charges one dollar. Writing the same text again charges
    // nothing.
    if (window.onlineDays == text)
        return;
    window.onlineDays = std::move(text);
    chargeOnlineDay();
}

void Internet::chargeOnlineDay() { game_.addMoney(-1); }

}  // namespace side_windows
