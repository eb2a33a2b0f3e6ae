/*
 * Checks the lottery window that the main event timer offers, and how a play rewrites, compares
 * and settles a guess. invite() scripts a zero draw and lets ten seconds pass, which shows Form2.
 * play() types a guess, scripts the lottery draw and presses Command2. The guess is rewritten to
 * its number and the box appears while the money is still unchanged. A win then adds 10 or a loss
 * takes 7, and the window is hidden but kept.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/numbers.h"
#include "side_windows/lottery.h"
#include "support/game_fixture.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;
using testing_support::GameTest;

namespace {

const Message Won{"Поздравляю вас!", "Результат", MessageStyle::Information};
const Message Lost{"НЕ УГАДАЛ!", "Suck", MessageStyle::Information};

// Builds long inputs by concatenation; a count of zero or less gives an empty string.
std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

class LotteryTest : public GameTest {
protected:
    // Dereferences without a check, so it is valid only once an invitation has created the window.
    side_windows::LotteryWindow& window() { return *game.subsystem<side_windows::Lottery>().window().get(); }

    /// The invitation of the event timer, which shows the window.
    void invite()
    {
        // The draw is scripted before time runs, so the event timer reads 0 within these ten
        // seconds.
        game.random().script({0});
        advance(10'000);
    }

    void play(const std::string& guess, int draw)
    {
        type(FormId::Form2, "Number2", guess);
        // Scripted after typing and just before the press, so the play itself consumes this draw.
        game.random().script({draw});
        click(FormId::Form2, "Command2");
    }
};

// A typed guess, what the play rewrites it to, the draw and whether it wins.
struct Guess {
    const char* name;
    std::string typed;
    std::string rewritten;
    int draw;
    bool wins;
};

void PrintTo(const Guess& g, std::ostream* out) { *out << g.name; }

class GuessTest : public LotteryTest, public ::testing::WithParamInterface<Guess> {};

TEST_P(GuessTest, RewrittenThenComparedBoxBeforeMoneyThenHidden)
{
    const Guess& g = GetParam();
    invite();
    std::string moneyAtBox;
    platform.onMessage = [&](const Message&) { moneyAtBox = state().money; };
    platform.messages.clear();
    play(g.typed, g.draw);
    EXPECT_EQ(window().guess, g.rewritten);
    EXPECT_EQ(window().lastDraw, g.draw);
    EXPECT_EQ(platform.messages, std::vector<Message>{g.wins ? Won : Lost});
    EXPECT_EQ(moneyAtBox, "200");
    // From 200, a win gives 210 (+10) and a loss gives 193 (-7).
    EXPECT_EQ(state().money, g.wins ? "210" : "193");
    EXPECT_FALSE(game.form(FormId::Form2)->shown());
    EXPECT_TRUE(game.form(FormId::Form2)->exists());
}

// Empty text or letters become 0; leading blanks and zeros and a ".0" fraction drop; trailing
// letters are cut and 2.5 stays. An overlong digit run becomes the largest double as FormatNumber
// prints it, and the rewritten value is what meets the draw.
INSTANTIATE_TEST_SUITE_P(Guesses, GuessTest,
                         ::testing::Values(Guess{"Empty", "", "0", 0, true},
                                           Guess{"Letters", "abc", "0", 0, true},
                                           Guess{"LettersAgainst1", "abc", "0", 1, false},
                                           Guess{"LeadingBlank", " 2", "2", 2, true},
                                           Guess{"LeadingZero", "02", "2", 2, true},
                                           Guess{"ZeroFraction", "2.0", "2", 2, true},
                                           Guess{"LettersBehind", "2abc", "2", 2, true},
                                           Guess{"Fraction", "2.5", "2.5", 2, false},
                                           Guess{"Three", "3", "3", 2, false},
                                           Guess{"Wrong", "1", "1", 0, false},
                                           Guess{"LongCyrillic", repeat("ж", 10'000), "0", 0, true},
                                           Guess{"LongNumber", repeat("9", 10'000),
                                                 engine::FormatNumber(std::numeric_limits<double>::max()), 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LotteryTest, KeepsTheRewrittenGuessWhenShownAgain)
{
    invite();
    play("02", 1);
    // A second invitation shows the same kept window (generation 1) holding the rewritten "2", not
    // the typed "02".
    invite();
    EXPECT_TRUE(game.form(FormId::Form2)->shown());
    EXPECT_EQ(game.form(FormId::Form2)->generation(), 1u);
    EXPECT_EQ(window().guess, "2");
}

TEST_F(LotteryTest, ALossMayTakeMoneyBelowZero)
{
    // From 3, a loss of 7 gives -4, since nothing stops money at zero.
    state().money = "3";
    invite();
    play("1", 0);
    EXPECT_EQ(state().money, "-4");
}
