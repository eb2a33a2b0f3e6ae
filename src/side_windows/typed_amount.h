#pragma once

#include <optional>
#include <string>

#include "game/game.h"

namespace side_windows {

/// Reads an amount that the player typed into a box. A text that is no number
/// (empty, letters, a lone sign, "nan", "inf") is refused with a box and gives
/// nothing, so the caller changes nothing.
std::optional<double> ReadTypedAmount(game::Game& game, const std::string& text);

}  // namespace side_windows
