/*
 * Drives the bonus-password window on a started game through menu clicks, typed text and the close
 * box, then checks the boxes shown, the money and the text the window keeps. The right password
 * comes from the fake platform's setting and pays 1000 every time it is sent; every other entry,
 * however close, is refused at no cost. Command1 hides the window but keeps it, so its text
 * survives into the next opening. Only the close box destroys it, and the next opening then starts
 * from the design text.
 */
#include <gtest/gtest.h>

#include <string>

#include "side_windows/bonus_password.h"
#include "support/game_fixture.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;
using testing_support::GameTest;

namespace {

// Expected boxes; the recorded messages are compared with them by text, title and style together.
const Message Paid{"Мои поздравления!!!", "Cooool", MessageStyle::Information};
const Message Refused{"Не верно!Ха!", "Suck", MessageStyle::Critical};

}  // namespace

class BonusPasswordTest : public GameTest {
protected:
    // Dereferences the window pointer without a check, so it is only usable while Form5 exists,
    // after open() and before any close box.
    const std::string& entry() { return game.subsystem<side_windows::BonusPassword>().window().get()->entry; }
    void open() { click("mnukode"); }
    // Types first and presses second, so the check reads the text just typed.
    void enter(const std::string& text)
    {
        type(FormId::Form5, "Text1", text);
        click(FormId::Form5, "Command1");
    }
};

TEST_F(BonusPasswordTest, TheMenuOpensOneWindowWithTheDesignText)
{
    open();
    // The second click must reuse the window already shown, which is why the generation stays at
    // 1.
    open();
    EXPECT_TRUE(game.form(FormId::Form5)->shown());
    EXPECT_EQ(game.form(FormId::Form5)->generation(), 1u);
    EXPECT_EQ(entry(), "Ну давай!");
}

TEST_F(BonusPasswordTest, TheRightPasswordPays1000BeforeTheBoxEveryTime)
{
    std::vector<std::string> moneyAtBox;
    // Records the money at the moment each box appears, showing the 1000 is paid before the box:
    // 200 becomes 1200, then 2200.
    platform.onMessage = [&](const Message&) { moneyAtBox.push_back(state().money); };
    open();
    enter("zip-quolta");
    EXPECT_FALSE(game.form(FormId::Form5)->shown());
    open();
    EXPECT_EQ(entry(), "zip-quolta");
    // Presses without typing again; the hidden window kept the password, so a second payment
    // follows.
    click(FormId::Form5, "Command1");
    EXPECT_EQ(platform.messages, (std::vector<Message>{Paid, Paid}));
    EXPECT_EQ(moneyAtBox, (std::vector<std::string>{"1200", "2200"}));
    EXPECT_EQ(state().money, "2200");
}

struct Entry {
    const char* name;
    std::string text;
};

// Names each parameter by its label in failure output instead of printing its text.
void PrintTo(const Entry& e, std::ostream* out) { *out << e.name; }

class WrongPasswordTest : public BonusPasswordTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(WrongPasswordTest, IsRefusedAndKeptInTheBox)
{
    open();
    enter(GetParam().text);
    EXPECT_EQ(platform.messages, std::vector<Message>{Refused});
    EXPECT_EQ(state().money, "200");
    EXPECT_FALSE(game.form(FormId::Form5)->shown());
    open();
    EXPECT_EQ(entry(), GetParam().text);
}

// Each entry misses the password only by case, a surrounding blank or newline, one look-alike
// letter, emptiness or length, so only an exact match pays.
INSTANTIATE_TEST_SUITE_P(Entries, WrongPasswordTest,
                         ::testing::Values(Entry{"DesignText", "Ну давай!"}, Entry{"Capital", "Zip-quolta"},
                                           Entry{"UpperCase", "ZIP-QUOLTA"}, Entry{"BlankBefore", " zip-quolta"},
                                           Entry{"BlankAfter", "zip-quolta "}, Entry{"NewLineAfter", "zip-quolta\n"},
                                           Entry{"CyrillicA", "zip-quoltа"}, Entry{"Empty", ""},
                                           Entry{"Long", std::string(10'000, 'z')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusPasswordTest, TheSettingDecides)
{
    // Changing the platform's password moves the accepted text, so the default is then refused.
    platform.password = "abc-defghi";
    open();
    enter("zip-quolta");
    open();
    enter("abc-defghi");
    EXPECT_EQ(platform.messages, (std::vector<Message>{Refused, Paid}));
    EXPECT_EQ(state().money, "1200");
}

TEST_F(BonusPasswordTest, TheCloseBoxDestroysTheWindowAndTheNextOpeningStartsAfresh)
{
    open();
    type(FormId::Form5, "Text1", "something");
    // The close box destroys Form5, so the next opening builds a new window (generation 2) holding
    // the design text rather than "something".
    closeBox(FormId::Form5);
    EXPECT_FALSE(game.form(FormId::Form5)->exists());
    open();
    EXPECT_EQ(game.form(FormId::Form5)->generation(), 2u);
    EXPECT_EQ(entry(), "Ну давай!");
}
