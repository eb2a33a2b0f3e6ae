/*
 * Checks the start of a game. Before Start only the start window is shown; after it, every meter,
 * part, caption, button and timer holds its first value. The About and Aim windows open once and
 * are made anew after their close box. The Exit item and the main close box both end the program,
 * and the description text clears only on the main window's bare surface.
 */
#include <gtest/gtest.h>

#include "game/main_window.h"
#include "rules/install_rules.h"
#include "support/game_fixture.h"

using game::FormId;
using game::GameState;
using testing_support::GameTest;

TEST(NewGame, OnlyTheStartWindowExistsBeforeTheGameStarts)
{
    testing_support::FakePlatform platform;
    // Built without the fixture, so no event, not even Start, has been dispatched yet.
    rules::WholeGame game(platform);
    EXPECT_FALSE(game.started());
    EXPECT_TRUE(game.form(FormId::Form15)->shown());
    for (FormId id : {FormId::Form1, FormId::Form10, FormId::Form11})
        EXPECT_FALSE(game.form(id)->exists());
}

using NewGameTest = GameTest;

TEST_F(NewGameTest, StartsFromTheDesignState)
{
    const GameState& s = state();
    EXPECT_EQ(s.money, "200");
    EXPECT_EQ(s.day, "1");
    EXPECT_EQ(s.hunger, "20");
    EXPECT_EQ(s.fun, "20");
    EXPECT_EQ(s.clockHour + s.clockSeparator + s.clockMinutes, "0:0");
    for (const std::string* part : {&s.processor, &s.hardDisk, &s.monitor, &s.soundCard, &s.videoCard, &s.printer,
                                    &s.scanner, &s.modem, &s.cdRom, &s.ram, &s.operatingSystem, &s.antivirus})
        EXPECT_EQ(*part, "-");
    EXPECT_EQ(s.englishLearned, "Нет");
    EXPECT_EQ(s.programmingLevel + s.programmingOfWord + s.programmingMaximum, "0из4");
    EXPECT_EQ(s.graphicsLevel + s.graphicsOfWord + s.graphicsMaximum, "0из4");
    EXPECT_EQ(s.jobTitle, "Нет");
    EXPECT_EQ(s.payText, "0$");
    EXPECT_EQ(s.descriptionText, "Описание");
    EXPECT_EQ(s.studyProgress, 0);
    EXPECT_EQ(s.noticeText, "");
    EXPECT_EQ(s.eventDraw, "Label7");
    for (int n = 1; n <= GameState::ButtonCount; ++n) {
        EXPECT_TRUE(s.button(n).visible) << n;
        EXPECT_TRUE(s.button(n).enabled) << n;
    }
    // The expected enabled flag of each timer, with entry n - 1 for timer n.
    const bool on[] = {false, true, true, true, true, false, true, true, true, false, false, false, true, true, false, true};
    for (int n = 1; n <= GameState::TimerCount; ++n)
        EXPECT_EQ(s.timer(n).enabled(), on[n - 1]) << "Timer" << n;
}

TEST_F(NewGameTest, StartHidesTheStartWindowForGood)
{
    EXPECT_TRUE(game.form(FormId::Form1)->shown());
    const auto* start = game.form(FormId::Form15);
    EXPECT_TRUE(start->exists());
    EXPECT_FALSE(start->shown());
    EXPECT_FALSE(start->usable());
}

TEST_F(NewGameTest, AboutAndAimOpenOnceAndAfreshAfterTheirCloseBox)
{
    for (const char* item : {"mnuaboutprog", "Mnugame"}) {
        const FormId id = std::string(item) == "Mnugame" ? FormId::Form11 : FormId::Form10;
        click(item);
        // The second click opens no further window, so the generation, which counts creations,
        // stays at 1.
        click(item);
        const unsigned first = game.form(id)->generation();
        EXPECT_EQ(first, 1u);
        EXPECT_TRUE(game.form(id)->shown());
        // The close box destroys the window, and the next click makes a new one with generation 2.
        closeBox(id);
        EXPECT_FALSE(game.form(id)->exists());
        click(item);
        EXPECT_EQ(game.form(id)->generation(), 2u);
    }
}

TEST_F(NewGameTest, ExitAndTheMainCloseBoxEndTheProgram)
{
    click("mnuItemExit");
    EXPECT_TRUE(game.ended());

    testing_support::FakePlatform other;
    rules::WholeGame second(other);
    // Command1 on the start window starts this second game, and its main close box must end it
    // just as Exit did.
    second.dispatch({game::EventKind::Click, FormId::Form15, "Command1"});
    second.dispatch({game::EventKind::CloseBox, FormId::Form1, ""});
    EXPECT_TRUE(second.ended());
}

TEST_F(NewGameTest, DescriptionBoxClearsOnTheBareWindowOnly)
{
    game.describeButton(2, "Поесть стоит 10$$$");
    hover("Command2");
    EXPECT_EQ(state().descriptionText, "Поесть стоит 10$$$");
    hover("Frame2");  // a frame has no mouse handler
    EXPECT_EQ(state().descriptionText, "Поесть стоит 10$$$");
    // Only hovering the bare main window clears it.
    hover("Form1");
    EXPECT_EQ(state().descriptionText, "");
}
