#pragma once

#include <array>
#include <string>
#include <variant>

#include "game/game_state.h"

namespace saved_games {

/// The three blocks of the save line, in file order.
enum class Block {
    Caption,  ///< CaptionBlock: the caption of LabelN
    Timer,    ///< TimerBlock: the enabled flag of TimerN
    Button,   ///< ButtonBlock: the visible flag of CommandN
};

/// One position of the save line: its block and the number N of the control
/// whose value it carries.
struct SavePosition {
    Block block;
    int control;
};

inline constexpr int SavePositionCount =
    game::GameState::LabelCount + game::GameState::TimerCount + game::GameState::ButtonCount;

/// The order of the buttons' visible flags in the save line. Each position
/// belongs to the button named here and to no other, for writing and reading.
inline constexpr std::array<int, game::GameState::ButtonCount> ButtonSaveOrder{
    3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 33, 34, 2,  1,  28, 29, 30, 31, 32,
};

/// The 105 positions of the save line in file order: Label1 to Label55,
/// Timer1 to Timer16, then the buttons in ButtonSaveOrder.
inline constexpr std::array<SavePosition, SavePositionCount> SavePositions = [] {
    std::array<SavePosition, SavePositionCount> positions{};
    int i = 0;
    for (int n = 1; n <= game::GameState::LabelCount; ++n)
        positions[i++] = {Block::Caption, n};
    for (int n = 1; n <= game::GameState::TimerCount; ++n)
        positions[i++] = {Block::Timer, n};
    for (int n : ButtonSaveOrder)
        positions[i++] = {Block::Button, n};
    return positions;
}();

/// One value of a save record: a text or a truth value. A caption position
/// holds a text; a flag position holds a truth value, or, when a file gives
/// it something else, that text, which fails the load there.
using SaveValue = std::variant<std::string, bool>;

/// SaveRecord: the 105 values of a saved game, in SavePositions order.
using SaveRecord = std::array<SaveValue, SavePositionCount>;

}  // namespace saved_games
