/*
 * Moves the game state to and from the save file through a SaveRecord. Saving takes the captions,
 * timer flags and button flags in SavePositions order, formats them into one line and hands it to
 * the platform. Loading parses the platform's bytes and checks that every number field parses
 * before applying anything. So a file that does not parse or has a bad number field is rejected
 * before the state changes. ModSaveLoad ties both actions to Form1's menu items.
 */
#include "saved_games/save_load.h"

#include <algorithm>

#include "engine/numbers.h"
#include "saved_games/save_line.h"

namespace saved_games {
namespace {

using engine::MessageStyle;
using game::GameState;

/// Whether a caption field must hold a number for the game's rules to read
/// it. The event draw holds "Label7" until the first event, so it is free.
bool mustHoldNumber(std::string GameState::*member)
{
    // NumberFields holds member pointers, so the test compares the member itself, not its text.
    const auto& numbers = game::NumberFields();
    return member != &GameState::eventDraw && std::find(numbers.begin(), numbers.end(), member) != numbers.end();
}

void failLoad(game::Game& game)
{
    game.showMessage("У вас нет сохранённых игр!", "Sorry..", MessageStyle::Critical);
}

}  // namespace

SaveRecord TakeSaveRecord(const GameState& state)
{
    SaveRecord record;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const SavePosition& at = SavePositions[i];
        switch (at.block) {
        case Block::Caption: record[i] = state.label(at.control); break;
        case Block::Timer: record[i] = state.timer(at.control).enabled(); break;
        case Block::Button: record[i] = state.button(at.control).visible; break;
        }
    }
    return record;
}

bool NumberFieldsHoldNumbers(const SaveRecord& record)
{
    for (const game::CaptionField& field : game::CaptionFields) {
        if (!mustHoldNumber(field.member))
            continue;
        // field.label is the label number N counted from 1, and Label1 to Label55 take the first
        // positions, so LabelN sits at index N-1.
        const std::string* text = std::get_if<std::string>(&record[field.label - 1]);
        // A truth value where a number belongs, or a text that ParseNumber rejects, fails the
        // whole record.
        if (!text || !engine::ParseNumber(*text))
            return false;
    }
    return true;
}

bool ApplySaveRecord(GameState& state, const SaveRecord& record)
{
    for (std::size_t i = 0; i < record.size(); ++i) {
        const SavePosition& at = SavePositions[i];
        if (at.block == Block::Caption) {
            // ParseSaveLine never puts a truth value at a caption position, so this test fails
            // only for a record built some other way.
            const std::string* text = std::get_if<std::string>(&record[i]);
            if (!text)
                return false;
            state.label(at.control) = *text;
            continue;
        }
        const bool* flag = std::get_if<bool>(&record[i]);
        if (!flag)
            return false;
        if (at.block == Block::Timer)
            state.timer(at.control).setEnabled(*flag);
        else
            state.button(at.control).visible = *flag;
    }
    return true;
}

void WriteSaveFile(game::Game& game)
{
    const std::optional<std::string> line = FormatSaveLine(TakeSaveRecord(game.state()));
    // The success message needs both a formatted line and a write that the platform reports as
    // done.
    if (line && game.platform().writeSaveFile(*line))
        game.showMessage("Game Saved", "Save...", MessageStyle::Information);
    else
        game.showMessage("Игра не сохранена!", "Save...", MessageStyle::Critical);
}

void ReadSaveFile(game::Game& game)
{
    const std::optional<std::string> bytes = game.platform().readSaveFile();
    // A missing file, a parse failure and a failed apply all end in the same message.
    if (!bytes)
        return failLoad(game);
    const std::optional<SaveRecord> record = ParseSaveLine(*bytes);
    if (!record || !NumberFieldsHoldNumbers(*record))
        return failLoad(game);
    if (!ApplySaveRecord(game.state(), *record))
        return failLoad(game);
    game.showMessage("Load", "Load...", MessageStyle::Information);
    // Form1 is shown only after a load that applied in full.
    game.showForm(game::FormId::Form1);
}

ModSaveLoad::ModSaveLoad(game::Game& game)
{
    // SaveGame and LoadGame.
    game.onClick(game::FormId::Form1, "mnusave", [&game] { WriteSaveFile(game); });
    game.onClick(game::FormId::Form1, "mnuload", [&game] { ReadSaveFile(game); });
}

}  // namespace saved_games
