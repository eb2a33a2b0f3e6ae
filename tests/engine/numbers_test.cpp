#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/numbers.h"

using engine::FormatNumber;
using engine::ParseLeadingNumber;
using engine::ParseNumber;

TEST(Numbers, FormatNumber)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {185, "185"}, {-7, "-7"}, {0, "0"}, {-0.0, "0"}, {0.5, "0.5"}, {-100.5, "-100.5"},
        {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"}, {1e20, "1e+20"},
        {std::numeric_limits<double>::infinity(), "1.79769313486232e+308"},
        {-std::numeric_limits<double>::infinity(), "-1.79769313486232e+308"},
        {std::nan(""), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(Numbers, ParseNumberIsStrict)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"200", 200.0}, {"-7", -7.0}, {"+5", 5.0}, {" 12 ", 12.0}, {"0.5", 0.5}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"1e+20", 1e20}, {"1e999", std::numeric_limits<double>::max()},
        {"-1e999", -std::numeric_limits<double>::max()}, {"1e-999", 0.0},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
        {"abc", std::nullopt}, {"12abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"1,5", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, HugeDigitStringsStayFinite)
{
    const std::string many(10000, '9');
    EXPECT_EQ(ParseNumber(many), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber("0." + many + "e-400"), 0.0);
    EXPECT_EQ(ParseLeadingNumber("-" + many + "x"), -std::numeric_limits<double>::max());
}

TEST(Numbers, ParseLeadingNumberNeverFails)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {" 2", 2}, {"02", 2}, {"2.0", 2}, {"2abc", 2}, {"2.5", 2.5}, {"3", 3},
        {"150abc", 150}, {"-5x", -5}, {"1e2z", 100}, {"1ez", 1}, {"\t7", 7}, {".5.", 0.5}, {"-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, WhatFormatNumberWritesParsesBackToTheSameText)
{
    const double values[] = {0, 1, -1, 0.3, 1.0 / 3, -2.5e-7, 1e15, 123456.789, -1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        const std::string text = FormatNumber(v);
        const std::optional<double> back = ParseNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(FormatNumber(*back), text);
        EXPECT_TRUE(std::isfinite(*back));
    }
}
