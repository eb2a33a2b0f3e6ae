/*
 * Checks the timed events. Every 10 s the event timer draws a value below 30 and shows it. Low
 * draws show a lottery invitation and then open the lottery window, 29 shows a tax box and then
 * takes 7$, and the middle draws do nothing. A virus check draws below 5 only when the computer is
 * exposed, and on a 2 it charges 15$ before its box. Money strictly below -100 shows a loss box
 * once and ends the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms.h"
#include "support/game_fixture.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;
using game::GameState;
using testing_support::GameTest;

namespace {

// Expected boxes, with text, title and style compared whole against what the fake platform
// records.
const Message Invitation{"Попытайтесь выйграте в лотерее 10$!", "Cool", MessageStyle::RightAligned};
const Message Tax{"Налоговая инспекция сняла у вас со счёта 7$", "Sucks", MessageStyle::RightAligned};
const Message Virus{"Ваш комп заразил вирус - 15$", "suck", MessageStyle::Critical};
const Message Lost{"Вы проиграли", "Loose", MessageStyle::Critical};

// A draw of the event timer that does nothing.
constexpr int Quiet = 10;

}  // namespace

using RandomEventsTest = GameTest;

// One scripted draw and what must follow it: the boxes, the money text and whether the lottery
// window is up.
struct EventDraw {
    const char* name;
    int draw;
    std::vector<Message> boxes;
    const char* money;
    bool lotteryShown;
};

void PrintTo(const EventDraw& c, std::ostream* out) { *out << c.name; }

class EventDrawTest : public GameTest, public ::testing::WithParamInterface<EventDraw> {};

TEST_P(EventDrawTest, OneDrawInThirty)
{
    game.random().script({GetParam().draw});
    advance(10'000);
    // The draw replaces the starting Label7 text.
    EXPECT_EQ(state().eventDraw, std::to_string(GetParam().draw));
    EXPECT_EQ(platform.messages, GetParam().boxes);
    EXPECT_EQ(state().money, GetParam().money);
    EXPECT_EQ(game.form(FormId::Form2)->shown(), GetParam().lotteryShown);
}

// The ends of each band: 0 and 4 invite, 5 and 28 do nothing, and 29 takes money from 200$ to
// 193$.
INSTANTIATE_TEST_SUITE_P(Draws, EventDrawTest,
                         ::testing::Values(EventDraw{"Draw0", 0, {Invitation}, "200", true},
                                           EventDraw{"Draw4", 4, {Invitation}, "200", true},
                                           EventDraw{"Draw5", 5, {}, "200", false},
                                           EventDraw{"Draw28", 28, {}, "200", false},
                                           EventDraw{"Draw29", 29, {Tax}, "193", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomEventsTest, InvitationBoxComesBeforeTheLotteryWindowAndTaxBoxBeforeTheCharge)
{
    std::vector<bool> lotteryAtBox;
    std::vector<std::string> moneyAtBox;
    platform.onMessage = [&](const Message&) {
        lotteryAtBox.push_back(game.form(FormId::Form2)->shown());
        moneyAtBox.push_back(state().money);
    };
    // Draw 0 at 10 s shows its box while the lottery is still closed. Draw 29 at 20 s shows its
    // box with the window open and money still at 200, and it charges only afterwards.
    game.random().script({0, 29});
    advance(20'000);
    EXPECT_EQ(lotteryAtBox, (std::vector<bool>{false, true}));
    EXPECT_EQ(moneyAtBox, (std::vector<std::string>{"200", "200"}));
    EXPECT_EQ(state().money, "193");
}

TEST_F(RandomEventsTest, InvitationWhileTheLotteryIsShownLeavesOneWindow)
{
    game.random().script({0, 0});
    advance(20'000);
    EXPECT_EQ(platform.messages, (std::vector<Message>{Invitation, Invitation}));
    EXPECT_TRUE(game.form(FormId::Form2)->shown());
    // The second invitation keeps the open window rather than making another, so its generation
    // stays 1.
    EXPECT_EQ(game.form(FormId::Form2)->generation(), 1u);
}

// Who the virus can reach: the parts owned and the antivirus; an exposed
// computer takes one draw in five and is struck on a 2.
struct VirusCase {
    const char* name;
    // Part fields that the case marks as owned by giving them a text other than '-'.
    std::vector<std::string GameState::*> parts;
    const char* antivirus;
    int draw;
    bool exposed;
};

void PrintTo(const VirusCase& c, std::ostream* out) { *out << c.name; }

class VirusTest : public GameTest, public ::testing::WithParamInterface<VirusCase> {};

TEST_P(VirusTest, ExposureAndOneDrawInFive)
{
    const VirusCase& c = GetParam();
    for (auto part : c.parts)
        state().*part = "У вас что-то";
    state().antivirus = c.antivirus;
    std::string moneyAtBox;
    platform.onMessage = [&](const Message&) { moneyAtBox = state().money; };
    // Quiet is spent on the event draw, and c.draw is left for the virus check.
    game.random().script({Quiet, c.draw});
    advance(10'000);
    EXPECT_EQ(game.random().scriptEmpty(), c.exposed);  // nothing drawn unless exposed
    if (c.exposed && c.draw == 2) {
        EXPECT_EQ(platform.messages, std::vector<Message>{Virus});
        EXPECT_EQ(moneyAtBox, "185");  // charged before the box
        EXPECT_EQ(state().money, "185");
    } else {
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(state().money, "200");
    }
}

const std::vector<std::string GameState::*> Everything{
    &GameState::processor, &GameState::hardDisk, &GameState::monitor, &GameState::soundCard, &GameState::videoCard,
    &GameState::printer,   &GameState::scanner,  &GameState::modem,   &GameState::cdRom,     &GameState::ram};
// All ten parts except the last, RAM.
const std::vector<std::string GameState::*> EverythingButRam(Everything.begin(), Everything.end() - 1);
const std::vector<std::string GameState::*> Smallest{&GameState::processor, &GameState::ram, &GameState::cdRom,
                                                     &GameState::videoCard};

// Lacking only RAM leaves a computer unexposed, while the four parts in Smallest expose it. AVP
// 100 shields the computer and Dr.Web does not. Draw 3 reaches the check but strikes nothing.
INSTANTIATE_TEST_SUITE_P(
    Computers, VirusTest,
    ::testing::Values(VirusCase{"NewGame", {}, "-", 2, false},
                      VirusCase{"EverythingButRam", EverythingButRam, "-", 2, false},
                      VirusCase{"ProcessorRamCdRomVideoCard", Smallest, "-", 2, true},
                      VirusCase{"OtherDraw", Smallest, "-", 3, true},
                      VirusCase{"Avp100Protects", Everything, "AVP 100", 2, false},
                      VirusCase{"DrWebDoesNot", Everything, "Dr.Web", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoneyCase {
    const char* name;
    const char* money;
    bool ends;
};

void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.name; }

class BankruptcyTest : public GameTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(BankruptcyTest, BelowMinus100Strictly)
{
    const bool ends = GetParam().ends;
    state().money = GetParam().money;
    int endCount = 0;
    game.setEndHook([&] { ++endCount; });
    // The check runs within the first 10 ms; the further 100 ms must not end the game again or
    // repeat the box.
    advance(10);
    EXPECT_EQ(game.ended(), ends);
    EXPECT_EQ(platform.messages, ends ? std::vector<Message>{Lost} : std::vector<Message>{});
    advance(100);
    EXPECT_EQ(endCount, ends ? 1 : 0);
    EXPECT_EQ(platform.messages.size(), ends ? 1u : 0u);
}

// -100 is not below -100, but -101 and -100.5 are, so fractions count and the bound is strict.
INSTANTIATE_TEST_SUITE_P(Money, BankruptcyTest,
                         ::testing::Values(MoneyCase{"Minus100", "-100", false}, MoneyCase{"Minus101", "-101", true},
                                           MoneyCase{"Minus100point5", "-100.5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomEventsTest, TaxCanBringBankruptcyWithinOneBankruptcyTick)
{
    // The 10 s tax takes money from -95$ to -102$, so the loss box follows the tax box and the end
    // comes within 10 ms.
    state().money = "-95";
    engine::Millis endedAt = -1;
    game.setEndHook([&] { endedAt = game.scheduler().now(); });
    game.random().script({29});
    advance(20'000);
    EXPECT_EQ(platform.messages, (std::vector<Message>{Tax, Lost}));
    EXPECT_GE(endedAt, 10'000);
    EXPECT_LE(endedAt, 10'010);
}
