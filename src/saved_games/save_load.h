#pragma once

#include "game/game.h"
#include "saved_games/save_record.h"

namespace saved_games {

/// The record of the game as it stands: each caption as its text, each
/// timer's enabled flag and each button's visible flag as a truth value.
SaveRecord TakeSaveRecord(const game::GameState& state);

/// Whether every number field of a record (money, hunger, fun, the clock, the
/// two levels and the day) holds a number.
bool NumberFieldsHoldNumbers(const SaveRecord& record);

/// Applies a record in file order: the captions unchanged, then the timers'
/// enabled flags (a timer switched on while on keeps its countdown), then the
/// buttons' visible flags. Stops at the first flag position that holds no
/// truth value and gives false; what was applied before it stays applied.
bool ApplySaveRecord(game::GameState& state, const SaveRecord& record);

/// WriteSaveFile: saves the game to the save file and says so; a save that
/// cannot be written is reported and leaves the earlier save as it was.
void WriteSaveFile(game::Game& game);

/// ReadSaveFile: loads the game from the save file. Every value is read and
/// the number fields checked before anything is applied; a failure shows
/// "У вас нет сохранённых игр!".
void ReadSaveFile(game::Game& game);

/// The module modSaveLoad: "&Сохранить" (mnusave) saves, "&Загрузить"
/// (mnuload) loads.
class ModSaveLoad : public game::Subsystem {
public:
    explicit ModSaveLoad(game::Game& game);
};

}  // namespace saved_games
