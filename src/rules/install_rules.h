#pragma once

#include "engine/platform.h"
#include "game/game.h"

namespace rules {

/// A game with every rule of the game installed: what the program plays and
/// what the tests, benchmarks and fuzzers drive. A bare game::Game has no
/// rules at all.
class WholeGame : public game::Game {
public:
    /// Makes the game and every subsystem of it, each registering its
    /// handlers, before its first event.
    explicit WholeGame(engine::Platform& platform);
};

}  // namespace rules
