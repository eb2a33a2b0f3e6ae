#pragma once

#include <array>
#include <string>

#include "engine/scheduler.h"
#include "game/forms.h"

namespace side_windows {

/// The connection window Form12: a ten-second countdown to the connection
/// and a beeper that sounds while the player dials.
struct ConnectionWindow {
    explicit ConnectionWindow(engine::Scheduler& scheduler)
        : connectTimer(scheduler, game::toInt(game::FormId::Form12), "Timer1", 10000, true),
          beeper(scheduler, game::toInt(game::FormId::Form12), "Timer2", 1, false)
    {
    }

    engine::Timer connectTimer;  ///< Timer1
    engine::Timer beeper;        ///< Timer2
};

/// The page that the Internet window shows.
enum class InternetPage { Download, Bank, Virus };

/// The Internet window Form14: its page, the online clock, the page-loading
/// bar and the three amount boxes of the bank page.
struct InternetWindow {
    explicit InternetWindow(engine::Scheduler& scheduler)
        : onlineDayTimer(scheduler, game::toInt(game::FormId::Form14), "Timer1", 1500, false),
          onlineHourTimer(scheduler, game::toInt(game::FormId::Form14), "Timer2", 1500, false),
          pageLoadTimer(scheduler, game::toInt(game::FormId::Form14), "Timer3", 10, false)
    {
    }

    static constexpr int BankRows = 3;

    InternetPage page = InternetPage::Download;
    std::string onlineDays = "0";  ///< Label14, the online-day counter
    std::string onlineHour = "0";  ///< Label15, never shown
    int pageLoad = 0;              ///< ProgressBar1, 0 to 100
    std::array<std::string, BankRows> amounts{"0", "0", "0"};  ///< Text1 to Text3

    engine::Timer onlineDayTimer;   ///< Timer1
    engine::Timer onlineHourTimer;  ///< Timer2
    engine::Timer pageLoadTimer;    ///< Timer3
};

}  // namespace side_windows
