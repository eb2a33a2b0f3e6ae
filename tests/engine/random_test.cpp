/*
 * Checks that two fresh Random objects give the same draws and that below(30) stays in [0, 30) and
 * reaches every value. Scripted values are returned first, and then the normal sequence resumes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"

TEST(Random, StartsTheSameWayEveryTimeAndStaysInRange)
{
    engine::Random a, b;
    std::vector<int> counts(30);
    for (int i = 0; i < 3000; ++i) {
        const int x = a.below(30);
        ASSERT_EQ(x, b.below(30));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 30);
        ++counts[x];
    }
    for (int c : counts)
        EXPECT_GT(c, 40);  // every value comes up
}

TEST(Random, ScriptedDrawsComeFirst)
{
    engine::Random r, plain;
    r.script({2, 0});
    EXPECT_EQ(r.below(3), 2);
    EXPECT_EQ(r.below(6), 0);
    EXPECT_EQ(r.below(100), plain.below(100));  // then the sequence resumes
    r.script({5});
    // A scripted value not below the bound throws logic_error rather than being used.
    EXPECT_THROW(r.below(5), std::logic_error);
}
