/*
 * Follows the surprise show of Form8 millisecond by millisecond under virtual time. The fixture
 * shows the window at time 0 and turns its state into words, namely the label, the rocket places
 * and each shown flash, so one string compares everything visible. Command1 starts the show: the
 * rockets climb in 10 ms steps, give way to the burst, then green, blue and red-yellow flashes
 * follow. A sound plays every 200 ms until the close box destroys the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "side_windows/surprise_window.h"
#include "support/game_fixture.h"

using game::FormId;
using side_windows::Flash;
using side_windows::SurpriseState;
using side_windows::SurpriseWindow;

namespace {

class SurpriseWindowTest : public testing_support::GameTest {
protected:
    SurpriseWindowTest() { game.showForm(FormId::Form8); }

    // Returns null after the close box; sight() dereferences it, so tests check it first.
    SurpriseState* window() { return game.subsystem<SurpriseWindow>().form().get(); }
    void press() { click(FormId::Form8, "Command1"); }
    void advanceTo(engine::Millis t) { game.advanceTo(t); }

    /// What the player sees in the window, as words.
    std::string sight()
    {
        const SurpriseState& w = *window();
        std::string out;
        // Joins the words with single spaces and no leading blank.
        auto add = [&out](const std::string& word) { out += (out.empty() ? "" : " ") + word; };
        if (w.labelShown)
            add("label");
        if (w.rocketsShown)
            add("rockets " + std::to_string(w.leftRocket.left) + "," + std::to_string(w.leftRocket.top) + " " +
                std::to_string(w.rightRocket.left) + "," + std::to_string(w.rightRocket.top));
        // Names indexed by each Flash value cast to int.
        const char* names[] = {"burst", "green", "blue", "red-yellow"};
        for (int f = 0; f < side_windows::FlashCount; ++f)
            if (w.shown(static_cast<Flash>(f)))
                add(names[f]);
        return out;
    }
};

// Rocket places before any press: left at 240,5040 and right at 6840,5040.
constexpr const char* DesignSight = "rockets 240,5040 6840,5040";

TEST_F(SurpriseWindowTest, ShowFollowsItsTimelineFromThePressAtZero)
{
    ASSERT_EQ(game.scheduler().now(), 0);
    EXPECT_EQ(sight(), DesignSight);
    press();

    struct Moment {
        engine::Millis at;
        const char* sight;
    };
    const Moment timeline[] = {
        {0, "label rockets 240,5040 6840,5040"},
        {9, "label rockets 240,5040 6840,5040"},
        {10, "label rockets 1320,4200 5640,4200"},
        {20, "label rockets 2280,3480 4800,3480"},
        {30, "label burst"},
        {179, "label burst"},
        {180, "label green"},
        {479, "label green"},
        {480, "label blue"},  // a Timer5 restarted by every green flash would never get here
        {629, "label blue"},
        {630, "label green red-yellow"},
        {780, "label red-yellow"},
        {929, "label red-yellow"},
        {930, "label green"},
        {1079, "label green"},
        {1080, "label red-yellow"},
    };
    for (const Moment& m : timeline) {
        advanceTo(m.at);
        EXPECT_EQ(sight(), m.sight) << "at " << m.at << " ms";
        // One sound per full 200 ms since the press at 0, so 1080 ms gives 5.
        EXPECT_EQ(platform.sounds, m.at / 200) << "at " << m.at << " ms";
    }
    // After the climb both rockets rest at 3480,2520, though hidden.
    EXPECT_EQ(window()->leftRocket, (side_windows::Place{3480, 2520}));
    EXPECT_EQ(window()->rightRocket, (side_windows::Place{3480, 2520}));

    // 60 000 ms at one sound per 200 ms gives 300 sounds.
    advanceTo(60000);  // the show never ends by itself
    EXPECT_EQ(platform.sounds, 300);
}

TEST_F(SurpriseWindowTest, SecondPressBringsTheBurstBackForAMomentButNeverTheRockets)
{
    press();
    advanceTo(1100);
    ASSERT_EQ(sight(), "label red-yellow");
    // Pressed again at 1100 ms, the burst shows only from 1130 to 1229 ms, and the rockets stay
    // hidden throughout.
    press();
    for (engine::Millis t = 1101; t <= 1300; ++t) {
        advanceTo(t);
        EXPECT_FALSE(window()->rocketsShown) << "at " << t << " ms";
        EXPECT_EQ(window()->shown(Flash::Burst), t >= 1130 && t < 1230) << "at " << t << " ms";
        EXPECT_EQ(platform.sounds, t / 200) << "at " << t << " ms";  // the sound keeps its countdown
    }
    EXPECT_EQ(window()->leftRocket, (side_windows::Place{3480, 2520}));
    EXPECT_EQ(sight(), "label green");
}

TEST_F(SurpriseWindowTest, CloseBoxStopsTheShowAndTheNextShowStartsFromTheDesign)
{
    advanceTo(5000);  // nothing moves before the press
    EXPECT_EQ(sight(), DesignSight);
    press();
    advanceTo(6000);
    const int sounds = platform.sounds;
    // The press at 5000 ms plus 1000 ms at one sound per 200 ms gives 5.
    ASSERT_EQ(sounds, 5);

    // The close box destroys the state and freezes the sound count.
    closeBox(FormId::Form8);
    EXPECT_EQ(window(), nullptr);
    advanceTo(8000);
    EXPECT_EQ(platform.sounds, sounds);

    // A new window starts from the design places and, unpressed, stays still and silent.
    game.showForm(FormId::Form8);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(game.form(FormId::Form8)->shown());
    advanceTo(10000);
    EXPECT_EQ(sight(), DesignSight);
    EXPECT_EQ(platform.sounds, sounds);
}

}  // namespace
