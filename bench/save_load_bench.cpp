// Saving and loading a played game: the line alone (state <-> text) and
// through the save file; and the refusal of an endless device as the save.
// A save through the file waits for the disk to hold it (the save file's sync
// before its rename), so its real time is mostly the disk's; with TMPDIR on a
// memory file system it is the program's own.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "rules/install_rules.h"
#include "saved_games/save_line.h"
#include "saved_games/save_load.h"
#include "support/fake_platform.h"
#include "support/played_game.h"
#include "ui/qt_platform.h"

namespace {

/// The real platform without its message boxes.
class SilentQtPlatform : public ui::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void showMessage(const engine::Message&) override {}
};

/// A started game in the state of a game played for a while.
void startPlayed(game::Game& game)
{
    game.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
    testing_support::PlayAWhile(game.state());
}

/// A played game whose save file lies in a folder of its own.
struct PlayedOnDisk {
    PlayedOnDisk() { startPlayed(game); }
    QTemporaryDir folder;
    SilentQtPlatform platform{folder.path()};
    rules::WholeGame game{platform};
};

void SaveLine(benchmark::State& bench)
{
    testing_support::FakePlatform platform;
    rules::WholeGame game(platform);
    startPlayed(game);
    for (auto _ : bench)
        benchmark::DoNotOptimize(saved_games::FormatSaveLine(saved_games::TakeSaveRecord(game.state())));
}
BENCHMARK(SaveLine)->Unit(benchmark::kMicrosecond);

void LoadLine(benchmark::State& bench)
{
    testing_support::FakePlatform platform;
    rules::WholeGame game(platform);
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
    PlayedOnDisk played;
    game::Game& game = played.game;
    for (auto _ : bench)
        saved_games::WriteSaveFile(game);
}
BENCHMARK(SaveThroughFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LoadThroughFile(benchmark::State& bench)
{
    PlayedOnDisk played;
    game::Game& game = played.game;
    saved_games::WriteSaveFile(game);
    for (auto _ : bench)
        saved_games::ReadSaveFile(game);
}
BENCHMARK(LoadThroughFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A load that finds a link to an endless device under the save's name and
/// answers it as no save.
void LoadOfALinkToDevZero(benchmark::State& bench)
{
    PlayedOnDisk played;
    game::Game& game = played.game;
    if (!QFile::link(QStringLiteral("/dev/zero"), played.platform.saveFilePath()))
        bench.SkipWithError("no link could be made");
    for (auto _ : bench)
        saved_games::ReadSaveFile(game);
}
BENCHMARK(LoadOfALinkToDevZero)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
