// Saving and loading a played game: the line alone (state <-> text) and
// through the save file on disk.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "saved_games/save_line.h"
#include "saved_games/save_load.h"
#include "support/fake_platform.h"
#include "ui/qt_platform.h"

namespace {

/// The real platform without its message boxes.
class SilentQtPlatform : public ui::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void showMessage(const engine::Message&) override {}
};

/// A started game with its longest texts in place, as a played game has them.
void startPlayed(game::Game& game)
{
    game.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
    game::GameState& s = game.state();
    s.money = "123456";
    s.processor = "У вас Pentium III";
    s.scanner = "У вас со слайд адаптером";
    s.printer = "У вас универсальный";
    s.operatingSystem = "Windows 2000";
    s.payText = "30$ в два часа";
    s.jobTitle = "Супер Хакер";
    s.englishLearned = "Да";
    s.job4PayTimer.setEnabled(true);
    s.programmingCourse1Button.visible = false;
}

void SaveLine(benchmark::State& bench)
{
    testing_support::FakePlatform platform;
    game::Game game(platform);
    startPlayed(game);
    for (auto _ : bench)
        benchmark::DoNotOptimize(saved_games::FormatSaveLine(saved_games::TakeSaveRecord(game.state())));
}
BENCHMARK(SaveLine)->Unit(benchmark::kMicrosecond);

void LoadLine(benchmark::State& bench)
{
    testing_support::FakePlatform platform;
    game::Game game(platform);
    startPlayed(game);
    const std::string line = *saved_games::FormatSaveLine(saved_games::TakeSaveRecord(game.state()));
    for (auto _ : bench) {
        auto record = saved_games::ParseSaveLine(line);
        if (!record || !saved_games::NumberFieldsHoldNumbers(*record) ||
            !saved_games::ApplySaveRecord(game.state(), *record))
            bench.SkipWithError("the line did not load");
    }
}
BENCHMARK(LoadLine)->Unit(benchmark::kMicrosecond);

void SaveThroughFile(benchmark::State& bench)
{
    QTemporaryDir folder;
    SilentQtPlatform platform(folder.path());
    game::Game game(platform);
    startPlayed(game);
    for (auto _ : bench)
        saved_games::WriteSaveFile(game);
}
BENCHMARK(SaveThroughFile)->Unit(benchmark::kMicrosecond);

void LoadThroughFile(benchmark::State& bench)
{
    QTemporaryDir folder;
    SilentQtPlatform platform(folder.path());
    game::Game game(platform);
    startPlayed(game);
    saved_games::WriteSaveFile(game);
    for (auto _ : bench)
        saved_games::ReadSaveFile(game);
}
BENCHMARK(LoadThroughFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
