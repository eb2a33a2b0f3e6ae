// How fast the rules run a game under virtual time.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "support/fake_platform.h"

namespace {

constexpr engine::Millis GameHourMs = 3600 * 1000;

/// One hour of virtual time of a new game with all its start timers running.
/// The player is kept alive and solvent between ten-second steps, so that
/// the whole hour is played.
void OneGameHour(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::FakePlatform platform;
        game::Game game(platform);
        game.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
        state.ResumeTiming();
        for (engine::Millis t = 0; t < GameHourMs; t += 10000) {
            game::GameState& s = game.state();
            s.hunger = "20";
            s.fun = "20";
            s.money = "200";
            game.advanceBy(10000);
        }
        benchmark::DoNotOptimize(game.state().day);
    }
    state.counters["virtual_per_real"] = benchmark::Counter(
        static_cast<double>(GameHourMs) / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(OneGameHour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
