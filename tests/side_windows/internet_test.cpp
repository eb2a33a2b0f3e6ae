/*
 * Covers the Internet gate on the main window and the connection, Internet-window and page
 * behaviour behind it. InternetGate tests start from a plain game and set the operating system,
 * then give the gate timer 100 ms to react. InternetTest starts with Windows 98, the gate open and
 * random events off. Command34 shows the connection window, and ten seconds later it gives way to
 * the Internet window whether or not Command1 dialled. The page, the page-load bar and the online
 * clock are read from the window objects held by the Internet subsystem.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "internet_fixture.h"

using game::FormId;
using side_windows::InternetPage;
using testing_support::GameTest;
using testing_support::InternetTest;

using InternetGate = GameTest;

TEST_F(InternetGate, OpensOnlyForWindows98Or2000AndThenStops)
{
    // Systems below Windows 98 leave the button disabled and the gate timer still polling.
    for (const char* system : {"-", "Windows 3.11", "Windows 95"}) {
        state().operatingSystem = system;
        advance(100);
        EXPECT_FALSE(state().internetButton.enabled) << system;
        EXPECT_TRUE(state().internetGateTimer.enabled()) << system;
    }
    // With the button disabled the click creates no connection window.
    click("Command34");
    EXPECT_EQ(game.form(FormId::Form12)->exists(), false);

    state().operatingSystem = "Windows 98";
    advance(100);
    EXPECT_TRUE(state().internetButton.enabled);
    EXPECT_FALSE(state().internetGateTimer.enabled());

    // Once the gate opens it stops checking, so a lower system bought later does not close it
    // again.
    state().operatingSystem = "Windows 95";  // a lower system bought later
    advance(1000);
    EXPECT_TRUE(state().internetButton.enabled);
}

TEST_F(InternetGate, Windows2000OpensItToo)
{
    state().operatingSystem = "Windows 2000";
    advance(100);
    EXPECT_TRUE(state().internetButton.enabled);
    EXPECT_FALSE(state().internetGateTimer.enabled());
}

TEST_F(InternetGate, HoverTextOfTheButton)
{
    hover("Command34");
    EXPECT_EQ(state().descriptionText, "Здесь вы можите подключиться к интернету, один день стоит 1$");
}

TEST_F(InternetTest, InternetWindowComesTenSecondsAfterTheButtonWithOrWithoutDialling)
{
    for (bool dial : {false, true}) {
        SCOPED_TRACE(dial);
        // In the first round no Internet window exists yet; in the second, this closes the one the
        // first round opened.
        closeBox(FormId::Form14);
        platform.beeps = 0;
        click("Command34");
        EXPECT_TRUE(shown(FormId::Form12));
        advance(2000);
        if (dial)
            click(FormId::Form12, "Command1");
        // Dialling at 2000 ms beeps once per millisecond up to 9999 ms, giving 7999 beeps, and no
        // beep after the connection.
        advance(7999);
        EXPECT_FALSE(game.form(FormId::Form14)->exists());
        EXPECT_EQ(platform.beeps, dial ? 7999 : 0);
        advance(1);
        EXPECT_TRUE(shown(FormId::Form14));
        EXPECT_FALSE(shown(FormId::Form12));
        EXPECT_EQ(platform.beeps, dial ? 7999 : 0);  // the connection comes first at 10 s
        EXPECT_FALSE(connectionWindow()->beeper.enabled());
        EXPECT_FALSE(connectionWindow()->connectTimer.enabled());
        advance(5000);
        EXPECT_EQ(platform.beeps, dial ? 7999 : 0);
    }
}

TEST_F(InternetTest, ASecondConnectionLeavesAnOpenInternetWindowAsItWas)
{
    connect();
    clickInternet("Label1");
    // Thirty seconds on the bank page bring the online hour to 20, one hour per 1500 ms.
    advance(30000);
    EXPECT_EQ(internetWindow()->onlineHour, "20");

    // The second connection takes another ten seconds while the open Internet window keeps
    // running.
    click("Command34");
    EXPECT_TRUE(shown(FormId::Form12));
    advance(10000);
    EXPECT_FALSE(shown(FormId::Form12));
    EXPECT_EQ(internetWindow()->page, InternetPage::Bank);
    // The online clock ran on, neither restarted nor doubled: 20 + 6 hours.
    EXPECT_EQ(internetWindow()->onlineHour, "2");
    EXPECT_EQ(internetWindow()->onlineDays, "1");
    // One online day passed, so one dollar was charged: 200 becomes 199.
    EXPECT_EQ(state().money, "199");
}

TEST_F(InternetTest, ClosingTheConnectionWindowStopsTheCountdownAndTheBeeps)
{
    click("Command34");
    click(FormId::Form12, "Command1");
    advance(5000);
    // Closing the connection window 5 s after dialling stops both the beeper and the countdown; 20
    // s later neither window exists and the beep count is frozen.
    closeBox(FormId::Form12);
    const int beeps = platform.beeps;
    advance(20000);
    EXPECT_FALSE(game.form(FormId::Form12)->exists());
    EXPECT_FALSE(game.form(FormId::Form14)->exists());
    EXPECT_EQ(platform.beeps, beeps);

    click("Command34");  // a fresh window counts ten seconds again
    advance(9999);
    EXPECT_FALSE(game.form(FormId::Form14)->exists());
    advance(1);
    EXPECT_TRUE(shown(FormId::Form14));
}

TEST_F(InternetTest, LinksSwitchThePageAtOnceAndDoNotRestartTheBar)
{
    connect();
    EXPECT_EQ(internetWindow()->page, InternetPage::Download);
    clickInternet("Label1");
    EXPECT_EQ(internetWindow()->page, InternetPage::Bank);
    // The bar gains one step per 10 ms, so 500 ms gives 50; the page switch keeps it counting to
    // 99 after 490 ms more, then it drops to 0 and its timer stops.
    advance(500);
    EXPECT_EQ(internetWindow()->pageLoad, 50);
    clickInternet("Label2");
    EXPECT_EQ(internetWindow()->page, InternetPage::Download);
    advance(490);
    EXPECT_EQ(internetWindow()->pageLoad, 99);
    advance(10);
    EXPECT_EQ(internetWindow()->pageLoad, 0);
    EXPECT_FALSE(internetWindow()->pageLoadTimer.enabled());
    // Clicking the link of the page already shown still starts a new load (1 after 10 ms), and
    // page loads never cost money.
    clickInternet("Label2");  // its own page
    advance(10);
    EXPECT_EQ(internetWindow()->pageLoad, 1);
    EXPECT_EQ(state().money, "200");
}

TEST_F(InternetTest, ControlsOfAHiddenPageTakeNoInput)
{
    connect();
    clickInternet("Label4");  // download page: opens the download window
    EXPECT_TRUE(shown(FormId::Form13));
    // After Label3 the virus page is shown, so the typed amount and Command1 reach hidden
    // controls: amounts[0] stays "0" and the game does not end.
    clickInternet("Label3");
    type(FormId::Form14, "Text1", "100");
    clickInternet("Command1");
    clickInternet("Label4");
    EXPECT_EQ(internetWindow()->amounts[0], "0");
    EXPECT_FALSE(game.ended());
}

TEST_F(InternetTest, VirusSiteCostsAtEveryClickAfterItsBox)
{
    connect();
    std::vector<std::string> moneyAtBox;
    // Money at each box shows both clicks on Label3 cost 150 after their box, including the one
    // that switched to the page: 200, then 50, then -100.
    platform.onMessage = [&](const engine::Message&) { moneyAtBox.push_back(state().money); };
    clickInternet("Label3");
    EXPECT_EQ(internetWindow()->page, InternetPage::Virus);
    clickInternet("Label3");
    EXPECT_EQ(moneyAtBox, (std::vector<std::string>{"200", "50"}));
    EXPECT_EQ(state().money, "-100");
    EXPECT_EQ(platform.messages.back(),
              (engine::Message{"Ваш комп заразил супер вирус -150$", "Suck", engine::MessageStyle::Critical}));
}

TEST_F(InternetTest, OnlineClockChargesADollarPerOnlineDayUntilTheWindowCloses)
{
    connect();
    // The hour reaches 24 at 36 000 ms (24 ticks of 1500 ms), but the day only rolls on the next
    // tick, which turns hour 24 into day 1, hour 1, and charges a dollar.
    advance(36000 - 1);
    EXPECT_EQ(state().money, "200");
    EXPECT_EQ(internetWindow()->onlineHour, "23");
    advance(1);
    EXPECT_EQ(internetWindow()->onlineHour, "24");
    advance(1500);  // the day tick that finds the hour at 24
    EXPECT_EQ(internetWindow()->onlineDays, "1");
    EXPECT_EQ(internetWindow()->onlineHour, "1");
    EXPECT_EQ(state().money, "199");
    // Another 24 ticks add day 2 and a second dollar, giving 198.
    advance(36000);
    EXPECT_EQ(internetWindow()->onlineDays, "2");
    EXPECT_EQ(state().money, "198");

    // Closing the Internet window stops the charges for good.
    closeBox(FormId::Form14);
    advance(100000);
    EXPECT_EQ(state().money, "198");

    connect();  // a fresh window starts again at "0"
    EXPECT_EQ(internetWindow()->onlineDays, "0");
    EXPECT_EQ(internetWindow()->onlineHour, "0");
    EXPECT_EQ(internetWindow()->page, InternetPage::Download);
}
