/*
 * Checks the entry point for events. Ending the program leaves the running handler at once and
 * lets no later click or timer through, and a handler showing a box gets no nested event or time
 * while it is up. A button takes a click only when visible and enabled, and the sync hook runs
 * before each box and after each event.
 */
#include <gtest/gtest.h>

#include "engine/program_end.h"
#include "support/game_fixture.h"

using game::EventKind;
using game::FormId;
using testing_support::GameTest;

using Door = GameTest;

TEST_F(Door, EndProgramUnwindsTheHandlerAndNothingIsHandledAfter)
{
    int ran = 0;
    game.onClick(FormId::Form1, "mnuItemExit", [&] {
        ++ran;
        game.endProgram();
        ++ran;  // never reached
    });
    int ends = 0;
    game.setEndHook([&] { ++ends; });
    click("mnuItemExit");
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(ends, 1);

    // The clock text before the wait; five more seconds must leave it unchanged once the program
    // has ended.
    const std::string minutes = state().clockMinutes;
    advance(5000);
    click("mnuItemExit");
    EXPECT_EQ(state().clockMinutes, minutes);  // no tick after the end
    EXPECT_EQ(ran, 1);
}

TEST_F(Door, NoEventEntersWhileAHandlerWaitsForItsBox)
{
    int inner = 0;
    game.onClick(FormId::Form1, "Command2", [&] { ++inner; });
    game.onClick(FormId::Form1, "Command28", [&] { game.showMessage("wait", "", engine::MessageStyle::Plain); });
    // The fake platform calls this while the box is up, and both the click and the second it
    // delivers must be dropped.
    platform.onMessage = [&](const engine::Message&) {
        click("Command2");  // what a nested event loop would deliver
        advance(1000);
    };
    const std::string minutes = state().clockMinutes;
    click("Command28");
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(state().clockMinutes, minutes);
}

TEST_F(Door, HiddenOrUnusableButtonsTakeNoInput)
{
    int clicks = 0;
    game.onClick(FormId::Form1, "Command4", [&] { ++clicks; });
    state().processorButton.enabled = false;
    click("Command4");
    // Of the three button states tried, only the last lets the click through, so the count ends at
    // 1.
    state().processorButton = {false, true};
    click("Command4");
    state().processorButton = {true, true};
    click("Command4");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Door, SyncRunsAfterEveryEventAndBeforeEveryBox)
{
    std::vector<std::string> log;
    game.setSyncHook([&] { log.push_back("sync"); });
    platform.onMessage = [&](const engine::Message& m) { log.push_back(m.text); };
    game.onClick(FormId::Form1, "Command2", [&] { game.showMessage("box", "", engine::MessageStyle::Plain); });
    click("Command2");
    // One sync before the box, the box itself, then one sync after the handler returns.
    EXPECT_EQ(log, (std::vector<std::string>{"sync", "box", "sync"}));
}
