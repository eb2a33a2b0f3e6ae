/*
 * Pins down the number text rules. FormatNumber writes whole values in full, fractions to 15
 * significant digits, infinity as the largest double and NaN as 0. ParseNumber takes only a
 * complete number and clamps overflow, while ParseLeadingNumber takes the longest leading number,
 * or 0 if there is none. Every written text must parse back to a finite value that writes the same
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>

#include "engine/numbers.h"

using engine::FormatNumber;
using engine::ParseLeadingNumber;
using engine::ParseNumber;

namespace {

/// The exact value of the largest finite double, all 309 digits.
const std::string LargestDouble =
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781715"
    "4045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850845"
    "5133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

// 2^53: above it doubles lie two apart, so 2^53 + 1 cannot be held and the sum rounds back to
// 2^53.
const double TwoTo53 = 9007199254740992.0;

}  // namespace

TEST(Numbers, FormatNumber)
{
    const double max = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e23 has no exact double, and its nearest, 99999999999999991611392, is written in full.
    // 123456789012345.67 has more than 15 significant digits, so it rounds to ...346.
    // 1234567890123456.75 at 15 digits would read ...460, so the nearest whole number, ...457, is
    // written instead.
    const struct {
        double value;
        std::string text;
    } cases[] = {
        // whole numbers: every digit, no exponent
        {185, "185"}, {-7, "-7"}, {0, "0"}, {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1e15 - 1, "999999999999999"}, {1e15, "1000000000000000"}, {1e15 + 1, "1000000000000001"},
        {2e15 - 10, "1999999999999990"}, {-(2e15 - 10), "-1999999999999990"},
        {TwoTo53 - 1, "9007199254740991"}, {TwoTo53, "9007199254740992"},
        {TwoTo53 + 1, "9007199254740992"},  // not a double: the sum is 2^53 again
        {TwoTo53 + 2, "9007199254740994"},
        {1e20, "100000000000000000000"}, {1e23, "99999999999999991611392"},
        {max, LargestDouble}, {-max, "-" + LargestDouble},
        {inf, LargestDouble}, {-inf, "-" + LargestDouble}, {std::nan(""), "0"},
        // fractions: 15 significant digits
        {0.5, "0.5"}, {-100.5, "-100.5"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {-0.00001, "-1e-05"}, {999999999999999.4, "999999999999999"},
        {123456789012345.67, "123456789012346"},
        // fractions that 15 digits would carry to 10^15 and up: the nearest whole number
        {999999999999999.9, "1000000000000000"}, {-999999999999999.9, "-1000000000000000"},
        {1e15 + 0.5, "1000000000000000"}, {1234567890123456.75, "1234567890123457"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << std::setprecision(17) << c.value;
}

TEST(Numbers, ParseNumberIsStrict)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // '9007199254740993' lies between doubles and lands on 2^53, '1e999' gives the largest double
    // rather than infinity, and '1e-999' gives 0. Surrounding blanks are allowed. Trailing text, a
    // bare sign, dot or exponent, a comma, hex, nan and inf all give nullopt.
    const Case cases[] = {
        {"200", 200.0}, {"-7", -7.0}, {"+5", 5.0}, {" 12 ", 12.0}, {"0.5", 0.5}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"1e+20", 1e20}, {"1e999", std::numeric_limits<double>::max()},
        {"-1e999", -std::numeric_limits<double>::max()}, {"1e-999", 0.0},
        {"1999999999999990", 1999999999999990.0}, {"9007199254740993", TwoTo53}, {"-0", 0.0},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
        {"abc", std::nullopt}, {"12abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"1,5", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, HugeDigitStringsStayFinite)
{
    // Ten thousand nines overflow any double, so the parse must clamp, and the same digits scaled
    // by e-400 fall to 0.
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
    // '1ez' stops before the e because no exponent digit follows, giving 1; '.5.' stops at its
    // second dot; a bare '-' is no number and gives 0.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {" 2", 2}, {"02", 2}, {"2.0", 2}, {"2abc", 2}, {"2.5", 2.5}, {"3", 3},
        {"150abc", 150}, {"-5x", -5}, {"1e2z", 100}, {"1ez", 1}, {"\t7", 7}, {".5.", 0.5}, {"-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, WhatFormatNumberWritesParsesBackToTheSameText)
{
    const double values[] = {0, 1, -1, 0.3, 1.0 / 3, -2.5e-7, 1e15, 123456.789, -1e300, 1e23,
                             999999999999999.9, 123456789012345.67, TwoTo53 + 2,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        const std::string text = FormatNumber(v);
        const std::optional<double> back = ParseNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(FormatNumber(*back), text);
        EXPECT_TRUE(std::isfinite(*back));
        // Fractions are written to 15 digits and may come back as a neighbouring double, and
        // infinity comes back as the largest double, so only finite whole values are compared
        // exactly.
        if (std::isfinite(v) && std::trunc(v) == v) {
            EXPECT_EQ(*back, v) << text;  // a whole number comes back exactly
        }
    }
    EXPECT_EQ(ParseNumber(LargestDouble), std::numeric_limits<double>::max());
    // '-0' parses to a positive zero, just as FormatNumber writes -0.0 as '0'.
    EXPECT_FALSE(std::signbit(*ParseNumber("-0")));
}
