/*
 * Tests the download window that the Internet window's program links open, under virtual time. The
 * fixture connects and then clicks Label7, so every test starts with Form13 shown and idle.
 * Command1 starts one ten-second download, whose progress, packet animation timers and final box
 * are read from the window state. The download keeps running when the Internet window closes.
 */
#include <gtest/gtest.h>

#include "internet_fixture.h"
#include "side_windows/download.h"

using game::FormId;
using side_windows::DownloadWindow;
using testing_support::InternetTest;

namespace {

class DownloadTest : public InternetTest {
protected:
    DownloadTest()
    {
        connect();
        click(FormId::Form14, "Label7");
    }

    // Dereferences without a check, so it is only valid while the subsystem holds a window.
    DownloadWindow& window() { return *game.subsystem<side_windows::Download>().window().get(); }

    /// Runs time in 50 ms steps and records where the packet moved.
    int movesDuring(engine::Millis ms)
    {
        int moves = 0;
        int place = window().packetLeft;
        // Counts a move whenever packetLeft differs from its value one 50 ms step earlier; 9850 ms
        // gives 197 steps to compare.
        for (engine::Millis t = 0; t < ms; t += 50) {
            advance(50);
            moves += window().packetLeft != place;
            place = window().packetLeft;
        }
        return moves;
    }
};

}  // namespace

TEST_F(DownloadTest, EveryProgramLinkOpensTheSameWindow)
{
    EXPECT_TRUE(shown(FormId::Form13));
    const unsigned generation = game.form(FormId::Form13)->generation();
    for (int n = 4; n <= 11; ++n)
        click(FormId::Form14, "Label" + std::to_string(n));
    // Links 4 to 11 reuse the shown window, so the generation is unchanged and no download starts.
    EXPECT_EQ(game.form(FormId::Form13)->generation(), generation);
    EXPECT_EQ(window().progress, 0);
    EXPECT_FALSE(window().downloadTimer.enabled());
}

TEST_F(DownloadTest, TwoPressesGiveOneTenSecondDownloadAndOneBoxAndChangeNothing)
{
    const std::string money = state().money;
    click(FormId::Form13, "Command1");
    advance(3000);
    // The second press does not restart the download: 3000 + 6900 ms after the first press the
    // progress is 99 with no box, and 100 ms later, at 10 s, it ends.
    click(FormId::Form13, "Command1");
    click(FormId::Form14, "Label5");  // a link during the download
    advance(6900);
    EXPECT_EQ(window().progress, 99);
    EXPECT_TRUE(platform.messages.empty());
    advance(100);
    EXPECT_EQ(window().progress, 0);
    EXPECT_EQ(platform.messages, (std::vector<engine::Message>{{"Вы скачали", "Cool", engine::MessageStyle::Information}}));
    EXPECT_FALSE(shown(FormId::Form13));
    // Ten more seconds bring no second box, and the money never changed.
    advance(10000);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(state().money, money);

    click(FormId::Form14, "Label11");  // a second download runs again
    EXPECT_TRUE(shown(FormId::Form13));
    click(FormId::Form13, "Command1");
    advance(10000);
    EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(DownloadTest, ThePacketMovesFromTheFirstStepToTheEndAndNotAfter)
{
    click(FormId::Form13, "Command1");
    advance(100);
    // After 100 ms the packet is at RightPlace with rightTimer running; 50 ms later it has swung
    // to LeftPlace.
    EXPECT_EQ(window().packetLeft, DownloadWindow::RightPlace);
    EXPECT_TRUE(window().rightTimer.enabled());
    advance(50);
    EXPECT_EQ(window().packetLeft, DownloadWindow::LeftPlace);
    EXPECT_GT(movesDuring(9850), 100);
    // At the end of the download both timers are off, so the later 5000 ms show no move.
    EXPECT_FALSE(window().rightTimer.enabled());
    EXPECT_FALSE(window().leftTimer.enabled());
    EXPECT_EQ(movesDuring(5000), 0);
}

TEST_F(DownloadTest, ClosingTheInternetWindowDoesNotStopADownload)
{
    click(FormId::Form13, "Command1");
    advance(5000);
    // The download started 5 s earlier finishes on schedule even though Form14 is closed.
    closeBox(FormId::Form14);
    advance(5000);
    EXPECT_EQ(platform.texts(), (std::vector<std::string>{"Вы скачали"}));
    EXPECT_FALSE(shown(FormId::Form13));
}
