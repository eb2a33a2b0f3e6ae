// Random but legal input to every window over many hours of virtual time,
// with the invariants that must hold whatever the player does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "game/game.h"
#include "rules/install_rules.h"
#include "support/advanced_save.h"
#include "support/fake_platform.h"
#include "support/window_inputs.h"

using game::EventKind;
using game::FormId;

namespace {

/// Texts a player might type, the harmless and the hostile, and now and then
/// a very long one.
std::string typedText(std::mt19937& rng)
{
    const std::vector<std::string>& samples = testing_support::TypedSamples();
    // The range runs one past the last sample, so with N samples the long text comes with chance
    // 1/(N+1); with no samples it always comes.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(samples.size()));
    const int i = pick(rng);
    if (i < static_cast<int>(samples.size()))
        return samples[i];
    return std::string(10000, '9');
}

const std::set<std::string>& losingMessages()
{
    // The only messages a game may end on by itself; an end after any other message fails the
    // test.
    static const std::set<std::string> texts = {"Ты сдох!", "Ты повесился!", "Вы проиграли",
                                                "Вас засекли на денежных махинациях", "К вам вылетели из FBI"};
    return texts;
}

engine::Millis soakMillis()
{
    // Hours come from the environment, 24 by default; 0.5 gives 1,800,000 ms, and an unparsable
    // value gives 0, so no game runs and the final check fails.
    const char* hours = std::getenv("KVORREL_SOAK_HOURS");
    const double h = hours ? std::atof(hours) : 24.0;
    return static_cast<engine::Millis>(h * 3600.0 * 1000.0);
}

void expectNumbersHold(const game::GameState& s)
{
    for (auto field : game::NumberFields()) {
        const std::string& text = s.*field;
        // The draw field holds the control's name until the first draw.
        if (field == &game::GameState::eventDraw && text == "Label7")
            continue;  // no draw yet
        const auto value = engine::ParseNumber(text);
        // A failed assertion here leaves only this helper, so the caller checks for a fatal
        // failure after each step.
        ASSERT_TRUE(value.has_value()) << "a number field holds \"" << text << '"';
        ASSERT_TRUE(std::isfinite(*value));
    }
    ASSERT_EQ(s.money.find("nan"), std::string::npos);
    ASSERT_EQ(s.money.find("inf"), std::string::npos);
    ASSERT_GE(s.studyProgress, 0);
    ASSERT_LE(s.studyProgress, 100);
}

}  // namespace

TEST(Monkey, RandomPlayKeepsTheGameSound)
{
    const std::vector<testing_support::WindowInputs> windows = testing_support::WindowCatalogue();
    // A fixed seed makes every run play the same moves.
    std::mt19937 rng(20261214);
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    auto pickIndex = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng); };

    // Every new game finds a save close to the end of the game, so that a
    // load takes random play to the Internet and the top job.
    const std::string advanced = testing_support::AdvancedSave();
    ASSERT_FALSE(advanced.empty());
    const engine::Millis target = soakMillis();
    engine::Millis played = 0;
    int games = 0;
    while (played < target) {
        testing_support::FakePlatform platform;
        // Each new game finds the advanced save in its platform, ready to be loaded.
        platform.saveFile = advanced;
        rules::WholeGame game(platform);
        ++games;
        game.dispatch({EventKind::Click, FormId::Form15, "Command1"});
        bool quitByPlayer = false;
        engine::Millis start = game.scheduler().now();
        // Time already played plus this game's time so far is set against the target, so the last
        // game stops as soon as the target is reached.
        while (!game.ended() && played + (game.scheduler().now() - start) < target) {
            // 45% of steps let time pass; 30% of the rest (16.5% of all) eat or play; the
            // remainder give input to a window.
            if (chance(45)) {
                game.advanceBy(std::uniform_int_distribution<int>(1, 4000)(rng));
            } else if (chance(30)) {
                // A hungry monkey still eats and plays now and then.
                game.dispatch({EventKind::Click, FormId::Form1, chance(60) ? "Command2" : "Command28"});
            } else {
                const testing_support::WindowInputs& w = windows[pickIndex(windows.size())];
                const auto* slot = game.form(w.form);
                // A hidden or absent window costs the step; `continue` skips that step's number
                // checks.
                if (!slot || !slot->shown())
                    continue;
                const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
                // The roll picks one branch in order: main-window hover below 25, typing below 45,
                // close box below 52, quitting only on 99 and a further 10%, else a click.
                if (w.form == FormId::Form1 && roll < 25) {
                    game.dispatch({EventKind::MouseMove, FormId::Form1,
                                   chance(80) ? "Command" + std::to_string(1 + pickIndex(34)) : std::string("Form1")});
                } else if (!w.texts.empty() && roll < 45) {
                    game.dispatch({EventKind::TextEdited, w.form, w.texts[pickIndex(w.texts.size())], typedText(rng)});
                } else if (w.closeBox && roll < 52) {
                    game.dispatch({EventKind::CloseBox, w.form, ""});
                } else if (w.form == FormId::Form1 && roll == 99 && chance(10)) {
                    // Set before the dispatch, so a quit that ends the game is not held to the
                    // losing messages.
                    quitByPlayer = true;
                    if (chance(50))
                        game.dispatch({EventKind::Click, FormId::Form1, "mnuItemExit"});
                    else
                        game.dispatch({EventKind::CloseBox, FormId::Form1, ""});
                } else if (!w.clicks.empty()) {
                    game.dispatch({EventKind::Click, w.form, w.clicks[pickIndex(w.clicks.size())]});
                }
            }
            if (game.ended())
                break;
            expectNumbersHold(game.state());
            if (HasFatalFailure())
                return;
        }
        // Time is counted from this game's own scheduler start.
        played += game.scheduler().now() - start;
        if (game.ended() && !quitByPlayer) {
            ASSERT_FALSE(platform.messages.empty());
            EXPECT_TRUE(losingMessages().count(platform.messages.back().text))
                << "the game ended after \"" << platform.messages.back().text << '"';
        }
    }
    EXPECT_GT(games, 0);
}
