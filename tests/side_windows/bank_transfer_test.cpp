/*
 * Tests the three transfer rows of the bank site on Form14, reached by connecting and clicking
 * Label1. Row N reads TextN when CommandN is clicked and needs English, its own skill levels and
 * an amount in its range. A passing transfer adds the amount to money, and any failed requirement
 * ends the game with the FBI message, leaving money at 200. English is checked before the amount
 * is parsed, so only a player with English gets the refusal for an amount that is no number.
 */
#include <gtest/gtest.h>

#include "internet_fixture.h"

using game::FormId;
using testing_support::InternetTest;

namespace {

struct TransferCase {
    const char* name;
    int row;  // 1 to 3
    const char* english;
    const char* programming;
    const char* graphics;
    const char* amount;
    const char* moneyAfter;  // nullptr: the FBI ends the game
};

// In these cases row 1 passes with graphics 3 but not 2 and takes above 0 up to 500, including
// 0.5; row 2 fails with programming 3, passes with 4 and takes up to 1200; row 3 needs programming
// 4, not 5, and graphics 4, not 3, and takes up to 50000.
const TransferCase Cases[] = {
    {"SberbankAtItsLimit", 1, "Да", "2", "3", "500", "700"},
    {"SberbankAboveItsLimit", 1, "Да", "2", "3", "501", nullptr},
    {"SberbankZero", 1, "Да", "2", "3", "0", nullptr},
    {"SberbankNegative", 1, "Да", "2", "3", "-5", nullptr},
    {"SberbankTooLittleGraphics", 1, "Да", "4", "2", "10", nullptr},
    {"SberbankHalf", 1, "Да", "2", "3", "0.5", "200.5"},
    {"AlfaWithProgramming3", 2, "Да", "3", "4", "100", nullptr},
    {"AlfaAtItsLimit", 2, "Да", "4", "3", "1200", "1400"},
    {"AlfaAboveItsLimit", 2, "Да", "4", "3", "1201", nullptr},
    {"SwissAtItsLimit", 3, "Да", "4", "4", "50000", "50200"},
    {"SwissAboveItsLimit", 3, "Да", "4", "4", "50001", nullptr},
    {"SwissProgrammingAboveFour", 3, "Да", "5", "4", "100", nullptr},
    {"SwissGraphics3", 3, "Да", "4", "3", "100", nullptr},
    {"NoEnglishSberbank", 1, "Нет", "4", "4", "100", nullptr},
    {"NoEnglishSwiss", 3, "Нет", "4", "4", "100", nullptr},
    {"NoEnglishAndNoNumber", 2, "Нет", "4", "4", "abc", nullptr},
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

/// Sets the player's English and skills, connects and opens the bank site.
class BankPageTest : public InternetTest {
protected:
    void openBankAs(const char* english, const char* programming, const char* graphics)
    {
        state().englishLearned = english;
        state().programmingLevel = programming;
        state().graphicsLevel = graphics;
        connect();
        click(FormId::Form14, "Label1");
    }
};

class BankTransfer : public BankPageTest, public ::testing::WithParamInterface<TransferCase> {};

}  // namespace

TEST_P(BankTransfer, AddsTheAmountOrEndsTheGame)
{
    const TransferCase& c = GetParam();
    openBankAs(c.english, c.programming, c.graphics);
    // The row number picks both controls, TextN and CommandN.
    const std::string box = "Text" + std::to_string(c.row);
    type(FormId::Form14, box, c.amount);
    click(FormId::Form14, "Command" + std::to_string(c.row));

    if (c.moneyAfter) {
        EXPECT_FALSE(game.ended());
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(state().money, c.moneyAfter);
        // amounts[row - 1] is the stored text of that row's box.
        EXPECT_EQ(internetWindow()->amounts[c.row - 1], c.amount);  // the box keeps its text
    } else {
        EXPECT_TRUE(game.ended());
        EXPECT_EQ(platform.messages,
                  (std::vector<engine::Message>{{"К вам вылетели из FBI", "Suck", engine::MessageStyle::Critical}}));
        EXPECT_EQ(state().money, "200");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BankTransfer, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankPageTest, EachTransferReadsItsOwnRowAndMayRepeat)
{
    // Programming 4 and graphics 3 satisfy rows 1 and 2; row 2 pays twice, 200 + 100 + 100, and
    // row 1 then fails on its own untouched 0.
    openBankAs("Да", "4", "3");
    type(FormId::Form14, "Text2", "100");
    click(FormId::Form14, "Command2");
    click(FormId::Form14, "Command2");
    EXPECT_EQ(state().money, "400");
    click(FormId::Form14, "Command1");  // its own box still reads "0"
    EXPECT_TRUE(game.ended());
}

TEST_F(BankPageTest, AnAmountThatIsNoNumberIsRefusedWithoutEndingTheGame)
{
    openBankAs("Да", "4", "4");
    for (const char* text : {"", "abc", "-", "+", "nan", "inf", "-inf", "1,5", "10$"}) {
        SCOPED_TRACE(text);
        platform.messages.clear();
        type(FormId::Form14, "Text3", text);
        click(FormId::Form14, "Command3");
        EXPECT_FALSE(game.ended());
        EXPECT_EQ(state().money, "200");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Сумма должна быть числом");
    }
}
