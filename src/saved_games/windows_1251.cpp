/*
 * Converts between windows-1251 bytes and UTF-8 text, one character at a time, for the save file.
 * Decoding keeps bytes below 0x80 as they are, and maps 0xC0 to 0xFF onto a continuous range
 * starting at CapitalA. Every other byte goes through the HighBytes table. Encoding reads one
 * UTF-8 sequence with nextUtf8 and runs the same mapping backwards in toByte. Either direction
 * fails the whole string at the first character it cannot map.
 */
#include "saved_games/windows_1251.h"

#include <array>
#include <cstdint>

namespace saved_games {
namespace {

// The characters of bytes 0x80 to 0xBF; 0 where windows-1251 has none. Bytes
// 0xC0 to 0xFF are the Russian alphabet "А" to "я" in Unicode order.
constexpr std::array<char32_t, 64> HighBytes{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char32_t CapitalA = 0x0410;  // byte 0xC0
constexpr char32_t SmallYa = 0x044F;   // byte 0xFF

// Writes one to three bytes, and every value in this mapping is below 0x10000; for example 0x0410
// becomes 0xD0 0x90.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Reads one character of UTF-8 at \a pos and moves past it; nothing for a
/// malformed, overlong or surrogate sequence.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& pos)
{
    // pos must be below text.size() on entry; the loop in Utf8ToWindows1251 ensures this.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // The lead byte's high bits give the sequence length and its low bits start the value; least
    // is the smallest value that length may carry.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size())
            return std::nullopt;
        const auto next = static_cast<std::uint8_t>(text[pos++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: 0xD0 0x90 gives (0x10 << 6) | 0x10 = 0x410.
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms such as 0xC0 0x80 for zero, values beyond the Unicode range, and
    // surrogates.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

std::optional<char> toByte(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    // A letter in the continuous range is found by offset (0x0411 gives 0xC1); anything else is
    // searched in the table, and its index plus 0x80 is the byte.
    if (c >= CapitalA && c <= SmallYa)
        return static_cast<char>(0xC0 + (c - CapitalA));
    for (std::size_t i = 0; i < HighBytes.size(); ++i)
        if (HighBytes[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Windows1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto b = static_cast<std::uint8_t>(byte);
        char32_t c = b;
        if (b >= 0xC0)
            c = CapitalA + (b - 0xC0);
        else if (b >= 0x80)
            c = HighBytes[b - 0x80];
        // A zero from the table marks a byte with no character, while a zero byte itself decodes
        // to NUL.
        if (c == 0 && b != 0)
            return std::nullopt;
        appendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = nextUtf8(text, pos);
        if (!c)
            return std::nullopt;
        const std::optional<char> byte = toByte(*c);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

}  // namespace saved_games
