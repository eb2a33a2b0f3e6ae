// How fast the rules run a game under virtual time.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "rules/install_rules.h"
#include "support/advanced_save.h"
#include "support/fake_platform.h"

namespace {

constexpr engine::Millis GameHourMs = 3600 * 1000;

/// Keeps the player alive and solvent for the next stretch of play.
void keepAlive(game::GameState& s)
{
    s.hunger = "20";
    s.fun = "20";
    s.money = "200";
}

/// The counter both benchmarks report: seconds of game time per second.
benchmark::Counter virtualPerReal(const benchmark::State& state)
{
    return benchmark::Counter(static_cast<double>(GameHourMs) / 1000.0 * static_cast<double>(state.iterations()),
                              benchmark::Counter::kIsRate);
}

/// One hour of virtual time of a new game with all its start timers running.
/// The player is kept alive and solvent between ten-second steps, so that
/// the whole hour is played.
void OneGameHour(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::FakePlatform platform;
        rules::WholeGame game(platform);
        game.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
        state.ResumeTiming();
        for (engine::Millis t = 0; t < GameHourMs; t += 10000) {
            keepAlive(game.state());
            game.advanceBy(10000);
        }
        benchmark::DoNotOptimize(game.state().day);
    }
    state.counters["virtual_per_real"] = virtualPerReal(state);
}
BENCHMARK(OneGameHour)->Unit(benchmark::kMillisecond);

using game::EventKind;
using game::FormId;

void click(game::Game& game, FormId form, const char* control) { game.dispatch({EventKind::Click, form, control}); }

/// Opens every window of the game and starts every timer that play can
/// start: a game near its end is loaded, every job taken from the top down,
/// the show of the surprise window started, the casino, bank (with
/// interest), lottery, password, about and aim windows shown, the Internet
/// connected with its online clock, a page loading and a download running.
void openEverything(game::Game& game, testing_support::FakePlatform& platform)
{
    platform.saveFile = testing_support::AdvancedSave();
    click(game, FormId::Form15, "Command1");
    click(game, FormId::Form1, "mnuload");
    for (const char* job : {"Command33", "Command32", "Command3", "Command1"})
        click(game, FormId::Form1, job);
    click(game, FormId::Form8, "Command1");
    click(game, FormId::Form1, "Command29");
    click(game, FormId::Form1, "Command18");
    click(game, FormId::Form1, "Command16");
    click(game, FormId::Form1, "Command26");
    click(game, FormId::Form1, "Command30");
    click(game, FormId::Form1, "Command31");
    game.dispatch({EventKind::TextEdited, FormId::Form9, "Text2", "100"});
    click(game, FormId::Form9, "Command1");
    click(game, FormId::Form1, "mnukode");
    click(game, FormId::Form1, "mnuaboutprog");
    click(game, FormId::Form1, "Mnugame");
    game.showForm(FormId::Form2);
    game.advanceBy(200);
    click(game, FormId::Form1, "Command34");
    click(game, FormId::Form12, "Command1");
    game.advanceBy(10000);
}

/// One hour of virtual time with every window open and every timer running.
void AllWindowsOneGameHour(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::FakePlatform platform;
        rules::WholeGame game(platform);
        openEverything(game, platform);
        for (FormId form : {FormId::Form2, FormId::Form5, FormId::Form7, FormId::Form8, FormId::Form9,
                            FormId::Form10, FormId::Form11, FormId::Form14})
            if (!game.form(form)->shown())
                state.SkipWithError("a window did not open");
        state.ResumeTiming();
        for (engine::Millis t = 0; t < GameHourMs; t += 10000) {
            keepAlive(game.state());
            platform.messages.clear();
            click(game, FormId::Form14, "Label2");  // a page loading
            click(game, FormId::Form14, "Label4");  // the download window
            click(game, FormId::Form13, "Command1");
            game.advanceBy(10000);
        }
        if (game.ended())
            state.SkipWithError("the game ended");
        benchmark::DoNotOptimize(game.state().day);
    }
    state.counters["virtual_per_real"] = virtualPerReal(state);
}
BENCHMARK(AllWindowsOneGameHour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
