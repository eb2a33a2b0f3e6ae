/*
 * Tests the study rules of the shop. Buying English (Command29) takes 60 of the starting 200 and
 * starts studyTimer, which adds one to studyProgress each second. At 100 one message appears, the
 * bar returns to 0 and the course buttons Command18 to Command25 are enabled again. A course needs
 * English and joins a running study only before its first tick.
 */
#include <gtest/gtest.h>

#include "shop/shop_fixture.h"

using engine::Message;
using engine::MessageStyle;
using testing_support::ShopTest;

namespace {

const char* const CourseButtons[] = {"Command18", "Command19", "Command20", "Command21",
                                     "Command22", "Command23", "Command24", "Command25"};

class StudyTest : public ShopTest {
protected:
    // True only when every course button from 18 to 25 is enabled.
    bool coursesUsable()
    {
        bool all = true;
        for (int n = 18; n <= 25; ++n)
            all = all && state().button(n).enabled;
        return all;
    }
};

}  // namespace

TEST_F(StudyTest, EnglishTakesAHundredSecondsOfStudyAndEndsWithOneMessage)
{
    click("Command29");
    EXPECT_EQ(state().money, "140");
    EXPECT_EQ(state().englishLearned, "Да");
    EXPECT_FALSE(state().englishButton.enabled);
    EXPECT_TRUE(state().englishButton.visible);
    EXPECT_TRUE(state().studyTimer.enabled());

    advance(1000);
    EXPECT_EQ(state().studyProgress, 1);
    EXPECT_FALSE(coursesUsable());
    advance(98'000);
    EXPECT_EQ(state().studyProgress, 99);
    EXPECT_TRUE(platform.messages.empty());

    int barAtMessage = -1;
    bool usableAtMessage = true;
    // Runs while the message box is open, so it records the bar at 100 and the courses still
    // locked; both are reset only after the box closes.
    platform.onMessage = [&](const Message&) {
        barAtMessage = state().studyProgress;
        usableAtMessage = coursesUsable();
    };
    advance(1000);
    EXPECT_EQ(platform.messages, (std::vector<Message>{{"Вы изучили!", "Cool", MessageStyle::Information}}));
    EXPECT_EQ(barAtMessage, 100);
    EXPECT_FALSE(usableAtMessage);
    EXPECT_EQ(state().studyProgress, 0);
    EXPECT_TRUE(coursesUsable());
    EXPECT_FALSE(state().studyTimer.enabled());
    advance(10'000);
    EXPECT_EQ(state().studyProgress, 0);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(StudyTest, ACourseBoughtBeforeTheFirstTickSharesTheStudyOfEnglish)
{
    testing_support::TopComputer(state());
    click("Command29");
    // At 500 ms no tick has passed, so Command18 is sold for 30 and the study keeps its single 100
    // s length.
    advance(500);
    click("Command18");
    EXPECT_EQ(state().money, "110");
    EXPECT_EQ(state().programmingLevel, "1");
    EXPECT_FALSE(state().programmingCourse1Button.visible);
    EXPECT_FALSE(state().programmingCourse1Button.enabled);
    advance(99'500);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Вы изучили!"});
    advance(100'000);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(StudyTest, CoursesWaitForTheEndOfARunningStudy)
{
    testing_support::TopComputer(state());
    click("Command29");
    // At 1500 ms the first tick has passed, so Command19 is ignored: no charge, no level and no
    // message.
    advance(1500);
    click("Command19");
    EXPECT_EQ(state().money, "140");
    EXPECT_EQ(state().programmingLevel, "0");
    advance(98'500);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Вы изучили!"});
    click("Command19");
    EXPECT_EQ(state().money, "115");
    EXPECT_EQ(state().programmingLevel, "1");
    EXPECT_TRUE(state().studyTimer.enabled());
}

TEST_F(StudyTest, EnglishAndAllEightCoursesGiveBothLevelsFourForAllTheirPrices)
{
    testing_support::TopComputer(state());
    // 375 pays exactly for English (60) and all eight courses (315).
    state().money = "375";
    click("Command29");
    for (const char* course : CourseButtons)
        click(course);
    EXPECT_EQ(state().money, "0");
    EXPECT_EQ(state().programmingLevel, "4");
    EXPECT_EQ(state().graphicsLevel, "4");
    advance(100'000);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Вы изучили!"});
    // Bought courses stay hidden, yet the end of the study enables them.
    for (int n = 18; n <= 25; ++n) {
        EXPECT_FALSE(state().button(n).visible) << n;
        EXPECT_TRUE(state().button(n).enabled) << n;
    }
}

TEST_F(StudyTest, EnglishBoughtDuringAStudyDoesNotLengthenIt)
{
    // A study running with English still to buy: a game saved during a study
    // and loaded.
    state().studyTimer.setEnabled(true);
    // Forty one-second ticks give 40; buying English must not reset the bar, so the message still
    // comes at 100 s in total.
    advance(40'000);
    EXPECT_EQ(state().studyProgress, 40);
    click("Command29");
    advance(59'000);
    EXPECT_TRUE(platform.messages.empty());
    advance(1000);
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Вы изучили!"});
}

TEST_F(StudyTest, AFailedCourseChangesNothing)
{
    click("Command19");
    EXPECT_EQ(platform.texts(), std::vector<std::string>{"Для начала изучите английский язык!"});
    EXPECT_EQ(state().money, "200");
    EXPECT_EQ(state().programmingLevel, "0");
    EXPECT_FALSE(state().studyTimer.enabled());
    EXPECT_TRUE(state().programmingCourse2Button.visible);
    EXPECT_TRUE(state().programmingCourse2Button.enabled);
}

TEST_F(StudyTest, EnglishIsSoldWithoutMoney)
{
    // English is sold from 10, leaving -50, and a negative balance does not end the game.
    state().money = "10";
    click("Command29");
    EXPECT_EQ(state().money, "-50");
    EXPECT_FALSE(game.ended());
}
