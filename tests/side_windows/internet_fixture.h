#pragma once

#include <string>

#include "side_windows/internet.h"
#include "support/game_fixture.h"

namespace testing_support {

/// A started game with the system "Windows 98" and the gate opened.
class InternetTest : public GameTest {
protected:
    InternetTest()
    {
        quietRandomEvents();
        state().operatingSystem = "Windows 98";
        advance(100);
    }

    side_windows::Internet& internet() { return game.subsystem<side_windows::Internet>(); }
    side_windows::ConnectionWindow* connectionWindow() { return internet().connectionWindow().get(); }
    side_windows::InternetWindow* internetWindow() { return internet().internetWindow().get(); }
    bool shown(game::FormId form) const { return game.form(form)->shown(); }

    /// "Интернет", then the ten seconds until the Internet window opens.
    void connect()
    {
        click("Command34");
        advance(10000);
    }

    void clickInternet(const std::string& control) { click(game::FormId::Form14, control); }
};

}  // namespace testing_support
