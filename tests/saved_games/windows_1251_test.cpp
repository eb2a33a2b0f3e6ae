/*
 * Checks the windows-1251 converters in both directions. Every single byte except 0x98 turns into
 * UTF-8 that converts back to that same byte. Cyrillic letters take one byte each. UTF-8 that is
 * malformed, or that holds a character outside the code page, gives no result.
 */
#include <gtest/gtest.h>

#include "saved_games/windows_1251.h"

using saved_games::Utf8ToWindows1251;
using saved_games::Windows1251ToUtf8;

TEST(Windows1251, EveryByteButOneIsACharacterAndWritesBackTheSame)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto text = Windows1251ToUtf8(byte);
        // 0x98 is the only byte with no character, so it yields an empty result.
        if (b == 0x98) {
            EXPECT_FALSE(text);
            continue;
        }
        ASSERT_TRUE(text) << b;
        EXPECT_EQ(Utf8ToWindows1251(*text), byte) << b;
    }
}

TEST(Windows1251, RussianLettersAreOneByteEach)
{
    EXPECT_EQ(Windows1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
    EXPECT_EQ(Utf8ToWindows1251("Изучение чего-либо"),
              "\xC8\xE7\xF3\xF7\xE5\xED\xE8\xE5 \xF7\xE5\xE3\xEE-\xEB\xE8\xE1\xEE");
}

TEST(Windows1251, TextItCannotHoldIsRefused)
{
    const char* refused[] = {
        "\xC3\xA4",          // "ä": no such letter in windows-1251
        "\xF0\x9F\x98\x80",  // an emoji
        "\xD0",              // a UTF-8 sequence cut short
        "\xC0\x80",          // an overlong NUL
        "\xED\xA0\x80",      // a surrogate
        "\xFF",              // no UTF-8 at all
    };
    for (const char* text : refused)
        EXPECT_FALSE(Utf8ToWindows1251(text)) << text;
}
