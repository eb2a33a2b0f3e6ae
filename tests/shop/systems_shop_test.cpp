/*
 * Tests the shop's system and antivirus products. A click runs the computer's part checks, then
 * charges the price even below zero, records the product, disables its button and shows an
 * installer window: Form6 for Windows, Form3 for Dr.Web, Form4 for AVP. The installer's timer
 * counts progress to 100 in 10 ms steps, then shows one message and hides the window. A lower
 * system bought after a higher one replaces it, and a purchase during an installation continues
 * from the current progress.
 */
#include <gtest/gtest.h>

#include "shop/shop_fixture.h"
#include "shop/installers.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;
using game::GameState;
using testing_support::ShopTest;

namespace {

class SystemsShopTest : public ShopTest {
protected:
    const shop::InstallerState* installer(FormId form)
    {
        return game.subsystem<shop::Installers>().window(form).get();
    }
    // False both for a form not yet created and for a hidden one.
    bool shown(FormId form) { return game.form(form) && game.form(form)->shown(); }
};

}  // namespace

TEST_F(SystemsShopTest, EachProductChargesRecordsLocksItsButtonAndRunsItsInstaller)
{
    struct Row {
        const char* button;
        int price;
        std::string GameState::*field;
        const char* recorded;
        int command;
        FormId installer;
    };
    // Listed from the dearest system down, so each lower system is bought after a higher one; the
    // total of 430 takes money from 200 below zero, which is no refusal.
    const Row rows[] = {
        {"Command17", 140, &GameState::operatingSystem, "Windows 2000", 17, FormId::Form6},
        {"Command16", 90, &GameState::operatingSystem, "Windows 98", 16, FormId::Form6},
        {"Command15", 50, &GameState::operatingSystem, "Windows 95", 15, FormId::Form6},
        {"Command14", 30, &GameState::operatingSystem, "Windows 3.11", 14, FormId::Form6},
        {"Command26", 30, &GameState::antivirus, "Dr.Web", 26, FormId::Form3},
        {"Command27", 90, &GameState::antivirus, "AVP 100", 27, FormId::Form4},
    };
    testing_support::TopComputer(state());
    for (const Row& row : rows) {
        const double before = money();
        click(row.button);
        EXPECT_EQ(before - money(), row.price) << row.button;
        EXPECT_EQ(state().*row.field, row.recorded);
        EXPECT_FALSE(state().button(row.command).enabled);
        EXPECT_TRUE(state().button(row.command).visible);
        EXPECT_TRUE(shown(row.installer));
        EXPECT_TRUE(installer(row.installer)->timer.enabled());
        // The button is now disabled, so a second click charges nothing.
        click(row.button);  // bought once
        EXPECT_EQ(before - money(), row.price);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SystemsShopTest, AFailedTestTakesNothingAndOpensNoInstaller)
{
    // Without TopComputer the computer fails every product's checks: one message each, no money
    // taken, nothing recorded.
    for (const char* button : {"Command14", "Command15", "Command16", "Command17", "Command26", "Command27"}) {
        platform.messages.clear();
        click(button);
        EXPECT_EQ(platform.messages.size(), 1u) << button;
        EXPECT_EQ(state().money, "200");
        EXPECT_EQ(state().operatingSystem, "-");
        EXPECT_EQ(state().antivirus, "-");
    }
    for (int command : {14, 15, 16, 17, 26, 27})
        EXPECT_TRUE(state().button(command).enabled) << command;
    // A failed check never creates an installer window.
    for (FormId form : {FormId::Form3, FormId::Form4, FormId::Form6})
        EXPECT_FALSE(game.form(form)->exists());

    // A home computer without a monitor: one box, no money.
    state().processor = "У вас 133";
    state().hardDisk = "У вас 500mb";
    platform.messages.clear();
    click("Command15");
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Купи монитор!"});
    EXPECT_EQ(state().money, "200");
}

TEST_F(SystemsShopTest, ALowerSystemAfterAHigherOneReplacesIt)
{
    testing_support::TopComputer(state());
    state().operatingSystem = "-";
    // With the English button disabled, Command20 gets past its English requirement and reaches
    // the system test.
    state().englishButton.enabled = false;
    click("Command16");
    click("Command14");
    EXPECT_EQ(state().operatingSystem, "Windows 3.11");
    // Buttons of the systems bought (3.11 and 98) stay disabled while Windows 95 and 2000 become
    // available again; 200 - 90 - 30 leaves 80.
    EXPECT_FALSE(state().os1Button.enabled);
    EXPECT_TRUE(state().os2Button.enabled);
    EXPECT_FALSE(state().os3Button.enabled);
    EXPECT_TRUE(state().os4Button.enabled);
    EXPECT_EQ(state().money, "80");

    click("Command20");  // "Visual Basic" now stops at its system test
    EXPECT_EQ(platform.messages.back(), (Message{"Купи систему", "", MessageStyle::Plain}));
    EXPECT_EQ(state().programmingLevel, "0");
}

TEST_F(SystemsShopTest, BothAntivirusesCanBeBoughtAndTheLastIsRecorded)
{
    testing_support::TopComputer(state());
    // 200 - 90 - 30 leaves 80; each antivirus has its own window, so both are shown.
    click("Command27");
    click("Command26");
    EXPECT_EQ(state().antivirus, "Dr.Web");
    EXPECT_EQ(state().money, "80");
    EXPECT_TRUE(shown(FormId::Form3));
    EXPECT_TRUE(shown(FormId::Form4));
}

TEST_F(SystemsShopTest, TooLittleMoneyIsNoRefusal)
{
    testing_support::TopComputer(state());
    state().money = "20";
    click("Command17");
    EXPECT_EQ(state().money, "-120");
    EXPECT_EQ(state().operatingSystem, "Windows 2000");
}

TEST_F(SystemsShopTest, InstallerRunsAHundredTicksThenShowsItsMessageAndHides)
{
    testing_support::TopComputer(state());
    click("Command26");
    const auto* drWeb = installer(FormId::Form3);
    // 99 ticks of 10 ms give 99; the 100th tick shows the message while the bar still reads 100,
    // then resets it, stops the timer and hides the window without destroying it.
    advance(990);
    EXPECT_EQ(drWeb->progress, 99);
    EXPECT_TRUE(platform.messages.empty());
    int barAtMessage = -1;
    platform.onMessage = [&](const Message&) { barAtMessage = drWeb->progress; };
    advance(10);
    EXPECT_EQ(platform.messages, (std::vector<Message>{{"Вы установили Dr.Web!", "Cool", MessageStyle::Information}}));
    EXPECT_EQ(barAtMessage, 100);
    EXPECT_EQ(drWeb->progress, 0);
    EXPECT_FALSE(drWeb->timer.enabled());
    EXPECT_FALSE(shown(FormId::Form3));
    EXPECT_TRUE(game.form(FormId::Form3)->exists());
    advance(5000);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(SystemsShopTest, ASecondSystemWhileTheInstallerRunsGoesOnFromWhereItStands)
{
    testing_support::TopComputer(state());
    click("Command15");
    advance(400);
    const auto* windows = installer(FormId::Form6);
    EXPECT_EQ(windows->progress, 40);
    // The running installer is not restarted: it goes on from 40, and its single message completes
    // both purchases, with the later one, Windows 98, recorded.
    click("Command16");
    EXPECT_EQ(windows->progress, 40);
    advance(600);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Вы установили Windows!"});
    EXPECT_EQ(state().operatingSystem, "Windows 98");
    EXPECT_FALSE(state().os2Button.enabled);
    EXPECT_FALSE(state().os3Button.enabled);
    EXPECT_FALSE(shown(FormId::Form6));

    click("Command17");  // a later purchase shows the hidden window from 0
    EXPECT_TRUE(shown(FormId::Form6));
    EXPECT_EQ(windows->progress, 0);
    EXPECT_EQ(game.form(FormId::Form6)->generation(), 1u);
    // A full 1000 ms run brings the second installer message.
    advance(1000);
    EXPECT_EQ(platform.texts().size(), 2u);
}
