#pragma once

#include "engine/platform.h"
#include "game/game.h"

namespace rules {

/// Makes every subsystem of the game and lets it register its handlers.
/// Called once, right after the game is made and before its first event.
void InstallRules(game::Game& game);

/// A game with every rule of the game installed: what the program plays and
/// what the tests, benchmarks and fuzzers drive. A bare game::Game has no
/// rules at all.
class WholeGame : public game::Game {
public:
    explicit WholeGame(engine::Platform& platform) : game::Game(platform) { InstallRules(*this); }
};

}  // namespace rules
