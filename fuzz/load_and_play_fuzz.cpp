// libFuzzer target for a load into a running game: the bytes are the save
// file, loaded through the menu into a started game that then plays on, with
// input chosen by the bytes from the end backwards (which the loader never
// reads past a whole line) and virtual time running. Whatever was loaded, the
// number fields stay numbers, the study bar stays on its scale, and a save of
// the game that results reads back to the game as it stands.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/install_rules.h"
#include "saved_games/save_line.h"
#include "saved_games/save_load.h"
#include "support/fake_platform.h"
#include "support/save_messages.h"
#include "support/window_inputs.h"

namespace {

using game::EventKind;
using game::FormId;

/// At most this many inputs are played after the load.
constexpr std::size_t MaxSteps = 48;

/// Whether every number field holds a number and the study bar stands on its
/// scale.
bool NumbersHoldAndStudyBarOnScale(const game::GameState& s)
{
    return saved_games::NumberFieldsHoldNumbers(saved_games::TakeSaveRecord(s)) && s.studyProgress >= 0 &&
           s.studyProgress <= 100;
}

/// One input chosen by two bytes: time passing, or a click, a mouse move, a
/// typed text or a close box in one of the windows.
void play(game::Game& game, std::uint8_t what, std::uint8_t which)
{
    static const std::vector<testing_support::WindowInputs> windows = testing_support::WindowCatalogue();
    if (what < 64) {
        game.advanceBy(1 + engine::Millis{which} * 20);
        return;
    }
    const testing_support::WindowInputs& w = windows[what % windows.size()];
    switch ((what / windows.size()) % 4) {
    case 0:
        if (!w.clicks.empty())
            game.dispatch({EventKind::Click, w.form, w.clicks[which % w.clicks.size()]});
        break;
    case 1:
        game.dispatch({EventKind::MouseMove, FormId::Form1, "Command" + std::to_string(1 + which % 34)});
        break;
    case 2:
        if (!w.texts.empty()) {
            const auto& samples = testing_support::TypedSamples();
            game.dispatch({EventKind::TextEdited, w.form, w.texts[which % w.texts.size()],
                           samples[(which / w.texts.size()) % samples.size()]});
        }
        break;
    default:
        if (w.closeBox)
            game.dispatch({EventKind::CloseBox, w.form, ""});
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing_support::FakePlatform platform;
    platform.saveFile = std::string(reinterpret_cast<const char*>(data), size);
    rules::WholeGame game(platform);
    game.dispatch({EventKind::Click, FormId::Form15, "Command1"});
    game.dispatch({EventKind::Click, FormId::Form1, "mnuload"});

    for (std::size_t step = 0; step < MaxSteps && 2 * step + 1 < size && !game.ended(); ++step) {
        play(game, data[size - 1 - 2 * step], data[size - 2 - 2 * step]);
        if (!game.ended() && !NumbersHoldAndStudyBarOnScale(game.state()))
            std::abort();
    }
    // Long enough for every timer of the main window to tick at least once.
    game.advanceBy(12 * 1000);
    if (game.ended())
        return 0;
    if (!NumbersHoldAndStudyBarOnScale(game.state()))
        std::abort();

    platform.messages.clear();
    game.dispatch({EventKind::Click, FormId::Form1, "mnusave"});
    if (!platform.messages.empty() && platform.messages.front() == testing_support::Saved) {
        const auto saved = saved_games::ParseSaveLine(*platform.saveFile);
        if (!saved || *saved != saved_games::TakeSaveRecord(game.state()))
            std::abort();
    }
    return 0;
}
