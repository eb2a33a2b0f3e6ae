#pragma once

#include "engine/form_slot.h"
#include "game/game.h"
#include "side_windows/internet_windows.h"

namespace side_windows {

/// The simulated Internet: the gate that opens the main window's button
/// "Интернет", the connection window and the Internet window with its three
/// sites, page bar and online clock.
class Internet : public game::Subsystem {
public:
    explicit Internet(game::Game& game);

    engine::FormSlot<ConnectionWindow>& connectionWindow() { return connection_; }
    engine::FormSlot<InternetWindow>& internetWindow() { return internet_; }

    void gateInternetButton();
    void openConnection();
    void startDialing();
    void beepWhileDialing();
    void finishConnecting();

    void openSite(InternetPage page);
    void advancePageLoad();
    void advanceOnlineHour();
    void advanceOnlineDay();

private:
    /// Writes the online-day counter; a change of its text charges the day.
    void setOnlineDays(InternetWindow& window, std::string text);
    void chargeOnlineDay();
    bool takesInput(const std::string& control) const;

    game::Game& game_;
    engine::FormSlot<ConnectionWindow> connection_;
    engine::FormSlot<InternetWindow> internet_;
};

}  // namespace side_windows
