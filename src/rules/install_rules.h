#pragma once

#include "game/game.h"

namespace rules {

/// Makes every subsystem of the game and lets it register its handlers.
/// Called once, right after the game is made and before its first event.
void InstallRules(game::Game& game);

}  // namespace rules
