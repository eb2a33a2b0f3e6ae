#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shop/hardware_table.h"

using shop::HardwareParts;

namespace {

std::vector<char32_t> Decode(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

bool IsLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsCyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }

/// The Latin letter a Cyrillic letter looks like, or the letter itself.
char32_t LatinLookAlike(char32_t c)
{
    static const std::pair<char32_t, char32_t> pairs[] = {
        {U'а', 'a'}, {U'в', 'b'}, {U'е', 'e'}, {U'к', 'k'}, {U'м', 'm'}, {U'н', 'h'}, {U'о', 'o'}, {U'р', 'p'},
        {U'с', 'c'}, {U'т', 't'}, {U'у', 'y'}, {U'х', 'x'}, {U'і', 'i'}, {U'А', 'A'}, {U'В', 'B'}, {U'Е', 'E'},
        {U'К', 'K'}, {U'М', 'M'}, {U'Н', 'H'}, {U'О', 'O'}, {U'Р', 'P'}, {U'С', 'C'}, {U'Т', 'T'}, {U'У', 'Y'},
        {U'Х', 'X'}, {U'І', 'I'},
    };
    for (auto [cyrillic, latin] : pairs)
        if (c == cyrillic)
            return latin;
    return c;
}

/// The runs of letters of a text, as code points.
std::vector<std::u32string> Words(std::string_view text)
{
    std::vector<std::u32string> words(1);
    for (char32_t c : Decode(text)) {
        if (IsLatin(c) || IsCyrillic(c))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

/// Whether a word of the text is written in the wrong script. Model names and
/// units are Latin, every other word Cyrillic: a word that looks like a Latin
/// name must be that name in Latin letters, any other word must be Cyrillic
/// through and through.
bool HasWordInWrongScript(std::string_view text)
{
    static const std::set<std::u32string> latin = {U"x",  U"mb",  U"gb",      U"kb", U"hz",
                                                   U"P",  U"MMX", U"Pentium", U"II", U"III"};
    for (const std::u32string& word : Words(text)) {
        std::u32string skeleton;
        bool cyrillic = true;
        for (char32_t c : word) {
            skeleton += LatinLookAlike(c);
            cyrillic = cyrillic && IsCyrillic(c);
        }
        if (latin.count(skeleton) ? !latin.count(word) : !cyrillic)
            return true;
    }
    return false;
}

}  // namespace

TEST(HardwareTexts, EveryWordIsWrittenInItsOwnScript)
{
    for (const auto& part : HardwareParts)
        for (const auto& tier : part.tiers)
            for (std::string_view text : {tier.owned, tier.offer})
                EXPECT_FALSE(HasWordInWrongScript(text)) << text;
}

TEST(HardwareTexts, ALookAlikeLetterOfTheOtherScriptIsCaught)
{
    const char* wrong[] = {
        "Купить 4х, 10$",          // Cyrillic "х"
        "Купить Р133, 30$",        // Cyrillic "Р"
        "У вас 8мb",               // Cyrillic "м"
        "У вас Pentium ІІ",        // Cyrillic "І"
        "Kупить 8mb, 10$",         // Latin "K"
        "У вac 8mb",               // Latin "a" and "c"
        "У вас ч/б, цeна 20$",     // Latin "e"
    };
    for (const char* text : wrong)
        EXPECT_TRUE(HasWordInWrongScript(text)) << text;
    EXPECT_FALSE(HasWordInWrongScript("Купить P233MMX, 40$"));
}

TEST(HardwareTexts, OffersAndOwnedTextsHaveTheirForm)
{
    std::set<std::string_view> offers;
    std::set<std::string_view> owned;
    for (const auto& part : HardwareParts) {
        for (const auto& tier : part.tiers) {
            offers.insert(tier.offer);
            owned.insert(tier.owned);
            EXPECT_TRUE(tier.owned.starts_with("У вас ")) << tier.owned;
            EXPECT_TRUE(tier.offer.starts_with("Купить ")) << tier.offer;
            const std::string price = std::to_string(tier.price) + "$";
            EXPECT_TRUE(tier.offer.ends_with(", " + price) || tier.offer.ends_with(", цена " + price)) << tier.offer;
            for (std::string_view text : {tier.owned, tier.offer}) {
                EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
                EXPECT_NE(text.back(), ' ') << text;
            }
        }
    }
    EXPECT_EQ(offers.size(), 50u);
    EXPECT_EQ(owned.size(), 44u);
    EXPECT_EQ(shop::Hardware(shop::Part::Monitor).owned(3), "У вас 15''");
    EXPECT_EQ(shop::Hardware(shop::Part::Processor).owned(2), "У вас 133");
}
